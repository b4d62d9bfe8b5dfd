#pragma once

#include "ContextualMenu.h"
#include "DragAndDrop.h"
#include "NoxCallbackManager.h"
#include "NoxPathElement.h"
#include "NoxStateCommand.h"
#include "SelectionHistory.h"
#include "move/SelectionHandles.h"

#include <initializer_list>
#include <optional>
#include <vector>

class NoxModifierNotifAgent;
class NoxNoCustomFilterAgent;
class NoxPathElementAgent;
class NoxPositionNotifAgent;
class NoxSelectObjectAgent;

/// The command that an editor runs when no other does. It turns picks into the current selection, keeps their history
/// for undo, describes the selection in the status line, opens the contextual menu, starts the edition of an object on
/// a double click, serves drag and drop, and lets the selected objects be moved.
///
/// It has one state, to which every agent loops back, and one way out: the agent "Exit".
class NoxSelect final : public NoxStateCommand {
    NOX_CLASS(NoxSelect, NoxStateCommand);

    /// The argument may be null, "Rotate" (handles turn the selected objects) or "NoMove" (there are no handles).
    NoxSelect(NoxFrmEditor* editor, const NoxString* argument);

    /// For creation by class name: it works on the current editor, and does nothing without one.
    explicit NoxSelect(const NoxString* argument);

    ~NoxSelect() override;

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Desactivate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    NoxString GetResourceFilename(int level) const override;
    void BuildGraph() override;

private:
    using Reaction = void (NoxSelect::*)();

    NoxSelect(NoxFrmEditor* editor, const NoxString* argument, NoxBehaviorBits withoutLocalUndo);

    // The graph.
    void AddPickAgents();
    void AddManipulationAgents();
    void AddDropAgents();
    template <class Agent>
    Agent* AddAgent(Agent* agent, NoxBehaviorBits behavior);
    NoxDialogAgent* AddListener(const char* name, NoxBehaviorBits behavior, std::initializer_list<const char*> classes);
    void Loop(NoxStateCondition* condition, NoxStateAction* action);
    void OnValued(NoxDialogAgent* agent, Reaction reaction);

    // The surroundings.
    void Subscribe(NoxFrmEditor& editor);
    void InstallFilters();
    void EnterActiveObject(NoxFrmEditor& editor);
    void LeaveActiveObject();
    void OnWorkbenchChanged();
    void OnActiveObjectChanged();
    void OnSelectorDeleted(const NoxEvent& event);
    void AnnounceReady();

    // Picking.
    bool Pick();
    bool IsEmptyingClick();
    bool EmptySelection();
    bool StepBack();
    void OnSearchResults() { EmptySelection(); }
    void ShowStatus();
    bool IsUndoSuspended() const;

    // The menu and edition.
    void OpenMenu();
    void CloseMenu();
    void Edit();

    // Drag and drop.
    void DragOut();
    void EndManipulation();
    void DragOverViewer();
    bool DragOverObject();
    void DropOnObject();
    void EndDrop();
    void CancelDrag() { _dragAndDrop.CancelDrag(); }

    std::vector<NoxDialogAgent*> _agents; ///< Owned. Those below are among them.
    NoxSelectObjectAgent* _pickAgent = nullptr;
    NoxNoCustomFilterAgent* _editAgent = nullptr;
    NoxSelectObjectAgent* _menuAgent = nullptr;
    NoxModifierNotifAgent* _emptyAgent = nullptr;
    NoxDialogAgent* _exitAgent = nullptr;
    NoxDialogAgent* _moveUndoAgent = nullptr;
    NoxPositionNotifAgent* _pressAgent = nullptr; ///< Null, like the next, when the user has turned dragging off.
    NoxPositionNotifAgent* _dragAgent = nullptr;
    NoxPathElementAgent* _dropAgent = nullptr;

    std::optional<nox::select::SelectionHistory> _history; ///< Exists when there is an editor.
    nox::select::ContextualMenu _menu;
    nox::select::DragAndDrop _dragAndDrop;
    NoxPathElement _activePath; ///< The UI-active path that was entered last.

    /// The two lifetimes of the command's subscriptions.
    NoxEventSubscriber _untilCancelled;
    NoxEventSubscriber _whileActive;
    bool _subscribed = false;
    NoxRouteId _escapeRoute = 0;

    std::optional<nox::select::SelectionHandles> _handles; ///< Exists while the command moves objects.

    /// A Control-click in empty space is under way: until the release, picks toggle and no drag starts.
    bool _voidClickPending = false;
};
