#pragma once

#include "NoxCallbackManager.h"
#include "NoxI3DCompass.h"
#include "NoxIEditMove2D.h"
#include "NoxList.h"
#include "NoxSelectMoveAgent.h"
#include "NoxWeak.h"

#include <functional>
#include <unordered_map>
#include <vector>

class NoxCSOChangeNotification;
class NoxEditTranslateHeader;
class NoxFrmEditor;
class NoxManipulatorAgent;
class NoxPathElement;

namespace nox::select {

/// The editor's header "EditTranslation"; null when there is none.
NoxEditTranslateHeader* FindTranslationHeader(const NoxFrmEditor* editor);

/// Keeps, for the Select command, an agent for each selected object that can be moved: a move agent, or else the
/// manipulator agent that the object brings through NoxIEditMove2D. There are none while the command is not active.
class SelectionHandles {
public:
    /// Which manipulator agent objects are asked for.
    enum class Kind { Translation, Rotation };

    SelectionHandles(NoxFrmEditor& editor, Kind kind, std::function<void()> onMoveEnded);
    SelectionHandles(const SelectionHandles&) = delete;
    SelectionHandles& operator=(const SelectionHandles&) = delete;
    ~SelectionHandles();

    void Activate();
    void Desactivate();

    /// Makes the agents anew if the new workbench moves objects in another way.
    void FollowWorkbench();

    /// Stops following the selection, until Thaw or the next activation. Thaw answers whether it was frozen.
    void Freeze() { _frozen = true; }
    bool Thaw();

    /// Readies "EditTranslation" for the object that a path moves. False when its menu is not to have that entry.
    bool OfferTranslationPanel(const NoxPathElement& path) const;

    const NoxListPtrNoxBaseUnknown& GetManipulatorAgents() const { return _manipulatorAgents; }

private:
    void FollowCompassState(NoxFrmEditor& editor);
    void FollowUndo(NoxFrmEditor& editor);
    void OnCompassStateChanged(NoxI3DCompass& compass);
    void OnSelectionChanged(const NoxCSOChangeNotification& change);

    void AddAll();
    void RemoveAll();
    void Add(const NoxPathElement& path);

    NoxIEditMove2D_var FindEditMove(const NoxPathElement& path) const;
    void AddManipulatorAgent(NoxIEditMove2D& object);
    void DeleteManipulatorAgents(const std::vector<NoxManipulatorAgent*>& agents);

    NoxWeak<NoxFrmEditor> _editor;
    Kind _kind;
    std::function<void()> _onMoveEnded;
    NoxHandle<NoxSelectMoveAgent> _selectMoveAgent; ///< Made at the first activation.

    NoxListPtrNoxBaseUnknown _manipulatorAgents; ///< Owned.
    std::unordered_multimap<const NoxBaseUnknown*, NoxManipulatorAgent*> _manipulatorAgentsByElement;

    NoxEventSubscriber _onAgents;
    NoxEventSubscriber _whileActive;
    bool _active = false;
    bool _frozen = false;
    bool _compassMovesItself = false;
};

} // namespace nox::select
