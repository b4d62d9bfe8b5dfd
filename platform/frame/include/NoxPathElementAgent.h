#pragma once

#include "NoxDialogAgent.h"
#include "NoxMouseEvent.h"
#include "NoxPathElement.h"
#include "NoxSO.h"
#include "NoxString.h"

#include <any>
#include <cstdint>
#include <utility>
#include <vector>

/// How a path comes to be offered to an agent.
enum class NoxAcquisitionMode : std::uint32_t {
    Pick = 0,             ///< By a gesture, or as the result of a search.
    CurrentSelection = 1, ///< It was selected when the agent's state was entered.
    DragOver = 2,         ///< Something is being dragged over it.
};

/// An agent that is valued with the paths of picked objects. Its behaviour bits choose the gesture (NoxBehavior).
///
/// Each path offered goes through PrecheckPath, the test of its types, and CheckPath. When none is left the agent does
/// not take the notification, so a later agent sees it.
class NOX_API NoxPathElementAgent : public NoxAcquisitionAgent {
    NOX_CLASS(NoxPathElementAgent, NoxAcquisitionAgent);

    explicit NoxPathElementAgent(NoxString name, const NoxString& elementType = {},
                                 NoxBehaviorBits behavior = NoxBehavior::kNone);

    /// Types are names of interfaces. Without any, a path stays whole. With some, it is cut at the element nearest its
    /// leaf that answers any of them, or else refused. An empty name is no type.
    void SetElementType(const NoxString& type);
    void AddElementType(const NoxString& type);

    /// A preference that refuses nothing: the first of these types that is found on a path cuts it.
    const std::vector<NoxString>& GetOrderedTypeList() const { return _preferredTypes; }
    void SetOrderedTypeList(std::vector<NoxString> types) { _preferredTypes = std::move(types); }

    /// Makes the list of values drop a path that it already holds, as when two faces are cut back to one body.
    void NoSoDuplication() { _dropsDuplicates = true; }

    /// Kept for subclasses that filter by themselves; the agent gives it no meaning.
    void SetFilterLevel(int level) { _filterLevel = level; }

    /// The first path of the latest acquisition, and its leaf. Both are borrowed, and null once the agent is re-armed.
    NoxPathElement* GetValue() const { return _value.path.get(); }
    NoxBaseUnknown* GetElementValue() const { return _value.path ? _value.path->GetLeaf() : nullptr; }

    /// Borrowed, in order of arrival, and never null. An agent that takes several objects gathers them until it is
    /// re-armed; any other holds one. Re-arming starts a new set, so a reference to this one keeps its contents.
    NoxSO* GetListOfValues() const { return _value.paths.get(); }

    /// The keys held during the gesture; 0 when it had no mouse event.
    NoxModifiers GetModifier() const { return _value.modifiers; }

    /// Both give the path to go on with, or null to refuse it. By default they accept it as it is. The path given may
    /// be held elsewhere, in the selection for one: to change it, answer a copy.
    virtual NoxHandle<NoxPathElement> PrecheckPath(NoxPathElement* path);
    virtual NoxHandle<NoxPathElement> CheckPath(NoxPathElement* path, NoxAcquisitionMode mode);

    void InitializeAcquisition() override;
    bool AnalyseNotification(NoxCommand* sender, NoxNotification* notification) override;

protected:
    void TakeCurrentSelection() override;
    std::any SaveValue() const override;
    void RestoreValue(const std::any& value) override;

private:
    using Paths = std::vector<NoxHandle<NoxPathElement>>;

    struct Value {
        NoxHandle<NoxSO> paths = NoxNew<NoxSO>();
        NoxHandle<NoxPathElement> path;
        NoxModifiers modifiers = 0;
    };

    /// A value as an undo step keeps it. The set goes on gathering, so the step keeps how much of it was its own.
    struct SavedValue {
        Value value;
        int size = 0;
    };

    bool IsValuedBy(const NoxNotification& notification) const;
    bool Acquire(Paths offered, NoxAcquisitionMode mode);
    NoxHandle<NoxPathElement> Filter(NoxPathElement& path, NoxAcquisitionMode mode);
    NoxHandle<NoxPathElement> CutToTypes(NoxPathElement& path) const;
    NoxHandle<NoxPathElement> CutToElementTypes(NoxPathElement& path) const;

    std::vector<NoxString> _elementTypes;
    std::vector<NoxString> _preferredTypes;
    Value _value;
    bool _dropsDuplicates = false;
    int _filterLevel = 0;
};
