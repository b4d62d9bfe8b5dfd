/*
 * Runs the reordering as a state machine: the first state waits for a pick in the graph, the
 * second for the buttons of the dialog. The dialog sends its gestures as notifications, and each
 * one fills an agent whose output fires a transition. TakePick sets _father and _children, on
 * which all later moves and sorts work. The father carries out the change, while _names repeats
 * the order for display, with positions that count from 1.
 */
#include "NoxReorderGraphCmd.h"

#include "NoxDlgDocument.h"
#include "NoxDlgNotify.h"
#include "NoxFrmLayout.h"
#include "NoxMsgCatalog.h"
#include "NoxPathElementAgent.h"
#include "NoxReorderGraphDlg.h"

#include <algorithm>
#include <utility>

namespace {

using namespace NoxBehavior;

constexpr const char* kName = "NoxReorderGraphCmd";
constexpr NoxDlgStyle kWarningStyle = 0x8100200;

/// Models know the ascending sort by either name.
constexpr const char* kAlphabetSort = "alphabet";
constexpr const char* kAscendingSort = "ascending sort";
constexpr const char* kDescendingSort = "descending sort";

NoxUnicodeString GetMessage(std::string_view key) {
    return NoxMsgCatalog::BuildMessage(NoxReorderGraphDlg::kCatalog, key);
}

// The selection agent filters by type name and not by IID, so the identifier is turned into a name
// here; an unknown one gives an empty name.
NoxString GetInterfaceName(const IID& id) {
    const NoxMetaClass* const interface = NoxMetaClass::Find(id);
    return interface ? interface->IsA() : "";
}

} // namespace

NoxReorderGraphCmd::NoxReorderGraphCmd(Mode mode, const NoxReorderInterfaces* interfaces)
    : NoxStateCommand(kName), _mode(mode), _interfaces(interfaces ? *interfaces : NoxReorderInterfaces()) {}

NoxReorderGraphCmd::~NoxReorderGraphCmd() {
    NoxCommandDeletion(_dialog.get());
    NoxCommandDeletion(_selectionAgent);
    std::ranges::for_each(_agents, NoxCommandDeletion);
}

NoxString NoxReorderGraphCmd::GetResourceFilename(int level) const {
    return level == 0 ? kName : NoxStateCommand::GetResourceFilename(level - 1);
}

void NoxReorderGraphCmd::BuildGraph() {
    _selectionAgent = new NoxPathElementAgent("SelectionAgent", {}, kFollowsPointer | kMarksCandidate);
    _selectionAgent->SetElementType(GetInterfaceName(_interfaces.move));
    _selectionAgent->AddElementType(GetInterfaceName(_interfaces.navigation));
    AddCSOClient(_selectionAgent);
    NoxDialogState* const selecting = GetInitialState("Selection");
    selecting->AddDialogAgent(_selectionAgent);

    // The dialog must exist before the agents of the second state, because AddDialogAgent
    // subscribes them to its notifications.
    _dialog = new NoxReorderGraphDlg(*this);
    NoxDialogState& moving = *AddDialogState("MoveState");
    // OK and Apply fill the same agent, so Apply also ends the command.
    auto* const end =
        AddDialogAgent(moving, "AcqEnd", kNone, {_dialog->GetApplyNotification(), _dialog->GetOKNotification()});
    auto* const up = AddDialogAgent(moving, "AcqUp", kNoUndo, {NoxReorderOneUpNotification::ClassName()});
    auto* const down = AddDialogAgent(moving, "AcqDown", kNoUndo, {NoxReorderOneDownNotification::ClassName()});
    auto* const cancel = AddDialogAgent(moving, "AcqCancel", kNone,
                                        {_dialog->GetCancelNotification(), _dialog->GetWindCloseNotification()});
    auto* const ascending = AddDialogAgent(moving, "AcqAlphabet", kNone, {NoxReorderAlphabetNotification::ClassName()});
    auto* const descending =
        AddDialogAgent(moving, "AcqAlphabet", kNone, {NoxReorderAlphabetInverseNotification::ClassName()});

    AddTransition(selecting, &moving, IsOutputSetCondition(_selectionAgent), Action(&NoxReorderGraphCmd::TakePick));
    Loop(moving, up, [this] { MoveSelectedChild(-1); });
    Loop(moving, down, [this] { MoveSelectedChild(+1); });
    Loop(moving, ascending, [this] { Sort({kAlphabetSort, kAscendingSort}); });
    Loop(moving, descending, [this] { Sort({kDescendingSort}); });
    AddTransition(&moving, nullptr, IsOutputSetCondition(end));
    AddTransition(&moving, GetCancelState(), IsOutputSetCondition(cancel));
}

// The agent is kept in _agents for the destructor to delete. Any one of the triggers fills it,
// which lets a single transition serve two buttons.
NoxDialogAgent* NoxReorderGraphCmd::AddDialogAgent(NoxDialogState& state, const char* name, NoxBehaviorBits behavior,
                                                   std::initializer_list<NoxNotificationClass> triggers) {
    NoxDialogAgent* const agent = _agents.emplace_back(new NoxDialogAgent(name, behavior));
    for (const NoxNotificationClass& trigger : triggers) {
        agent->AcceptOnNotify(_dialog.get(), trigger);
    }
    state.AddDialogAgent(agent);
    return agent;
}

// Adds a transition from the state to itself. The agent is reset before the reaction runs; with
// its output still set, the condition would hold again on return to the state without a new click.
void NoxReorderGraphCmd::Loop(NoxDialogState& state, NoxDialogAgent* agent, std::function<void()> reaction) {
    AddTransition(&state, &state, IsOutputSetCondition(agent), Action([agent, reaction = std::move(reaction)] {
        agent->InitializeAcquisition();
        reaction();
        return true;
    }));
}

bool NoxReorderGraphCmd::TakePick() {
    // The handle keeps the path for the rest of the function, while the agent is made ready for
    // another pick.
    const NoxHandle<NoxPathElement> path = _selectionAgent->GetValue();
    _selectionAgent->InitializeAcquisition();
    if (!path) {
        return false;
    }
    // For a path of root, A and B, the pick is B. Children mode reorders what is under B; Element
    // mode takes index 3 - 2 = 1, which is A, and so reorders B among its siblings.
    NoxBaseUnknown* const father = _mode == Mode::Children ? path->GetLeaf() : (*path)[path->GetSize() - 2];
    _father = father ? NoxCast<NoxINavigateObjectMove>(father->FindAdapter(_interfaces.move)) : nullptr;
    // A father without the move interface cannot reorder anything, so the command ends before the
    // dialog is built.
    if (!_father) {
        RequestDelayedDestruction();
        return true;
    }
    if (NoxINavigateObject* const navigation = FindNavigation(father)) {
        _children = NoxListValNoxBaseUnknown_var(navigation->GetChildren());
    }
    OpenDialog(path->GetLeaf());
    return true;
}

void NoxReorderGraphCmd::OpenDialog(const NoxBaseUnknown* picked) {
    const NoxListValNoxUnicodeString sorts = _father->GetSortNames();
    // Build comes first, because it creates the list that ReadNames and SelectPosition fill.
    _dialog->Build(sorts.Contains(kAlphabetSort) || sorts.Contains(kAscendingSort), sorts.Contains(kDescendingSort));
    _dialog->SetVisibility(NoxDialog::Visibility::Shown);
    ReadNames();

    const auto found =
        std::ranges::find_if(_children, [picked](const auto& child) { return NoxSameObject(child.get(), picked); });
    // If the pick is the third child, its index 2 becomes position 3. In Children mode the pick is
    // the father itself, which is not expected among its own children, so the first line is
    // selected.
    _dialog->SelectPosition(found == _children.end() ? 1 : static_cast<int>(found - _children.begin()) + 1);
}

NoxINavigateObject* NoxReorderGraphCmd::FindNavigation(NoxBaseUnknown* object) const {
    return object ? NoxCast<NoxINavigateObject>(object->FindAdapter(_interfaces.navigation)) : nullptr;
}

void NoxReorderGraphCmd::ReadNames() {
    _names.RemoveAll();
    for (const NoxBaseUnknown_var& child : _children) {
        NoxINavigateObject* const navigation = FindNavigation(child.get());
        const auto texts = navigation ? navigation->GetIdentifiers() : std::vector<NoxUnicodeString>();
        // A child without a text gets a placeholder instead of being skipped, so that position n
        // in _names still stands for child n.
        _names.Append(texts.empty() ? "No identificator" : texts.front());
    }
    _dialog->ShowNames(_names);
}

void NoxReorderGraphCmd::MoveSelectedChild(int offset) {
    const int from = _dialog->GetSelectedPosition();
    const int to = from + offset;
    // With four children, moving the first up gives 0 and moving the last down gives 5, and both
    // are refused. An empty list is refused too: the dialog then reports position 1, which is
    // above the size 0.
    if (std::min(from, to) < 1 || std::max(from, to) > _names.Size()) {
        ShowRefusal(GetMessage("outOfLimit"));
        return;
    }
    NoxUnicodeString reason;
    // The father can refuse here before anything is changed. Only if it agrees does Move run, and
    // its result then replaces that of the check.
    HRESULT result = _father->CheckMove(from, to, _children, reason);
    if (Succeeded(result)) {
        result = _father->Move(from, to, _children);
    }
    if (result == S_OK) {
        // A move is by one place, so swapping two neighbours in _names is enough, and the names
        // need not be read again. The selection follows the child, so that it can be moved on with
        // the next click.
        _names.Swap(from, to);
        _dialog->ShowNames(_names);
        _dialog->SelectPosition(to);
    } else if (result == E_FAIL) {
        ShowRefusal(reason);
    } else if (result == S_FALSE) {
        ShowRefusal(GetMessage("ReorderFailure"));
        ExecuteUndoAtEnd();
    }
}

/// Uses the first of the sorts that the father accepts.
void NoxReorderGraphCmd::Sort(std::initializer_list<const char*> sortNames) {
    // The search stops at the first accepted name, so "ascending sort" is tried only after
    // "alphabet" has failed. A sort can change every position, hence the full reading of the
    // names.
    if (std::ranges::any_of(sortNames,
                            [this](const char* name) { return Succeeded(_father->Sort(name, _children)); })) {
        ReadNames();
    }
}

void NoxReorderGraphCmd::ShowRefusal(const NoxUnicodeString& reason) const {
    auto* const box = new NoxDlgNotify(NoxFrmLayout::applicationWindow, "ReorderGraphNotify", kWarningStyle);
    box->DisplayBlocked(GetMessage("cannotMove") + "\n" + reason, GetMessage("Warning"));
    box->RequestDelayedDestruction();
}
