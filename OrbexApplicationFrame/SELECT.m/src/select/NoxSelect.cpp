/*
 * Runs selection as a graph with one state: every transition loops back to it, except the one that
 * ends the command. Picks and clicks on nothing are steps with an undo, while OnValued wires the
 * other reactions and re-arms their agents. Activate subscribes, wakes the handles and looks up
 * the partners for dragging; Desactivate reverses this for a pause, and Cancel also gives up what
 * outlasts a pause. The handles, the history, the menu and the drag partners are shared by these
 * reactions, which check for an editor before they touch it.
 */
#include "NoxSelect.h"

#include "MouseAgents.h"
#include "NoxApplication.h"
#include "NoxApplicationFrame.h"
#include "NoxCmdWorkshop.h"
#include "NoxCommandSelector.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgDocument.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxEditTranslateHeader.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmSwitches.h"
#include "NoxGestureNotifications.h"
#include "NoxIInSelect.h"
#include "NoxOtherSelections.h"
#include "NoxScopeGuard.h"
#include "NoxSelectArrowHeader.h"
#include "NoxSelectNotifications.h"
#include "NoxSettingRepository.h"
#include "NoxXSO.h"
#include "PickAgents.h"
#include "SelectModule.h"
#include "StatusLine.h"
#include "WorkbenchFilters.h"

#include <utility>

using namespace NoxBehavior;
using nox::select::FindTranslationHeader;

namespace {

constexpr NoxBehaviorBits kPickBehavior = kFollowsPointer | kMultiSelection | kMarksValue;
constexpr NoxBehaviorBits kEditBehavior = kOnDoubleClick | kMarksCandidate | kNoUndo;
constexpr NoxBehaviorBits kDropBehavior = kOnDrop | kMarksTarget | kMarksCandidate | kNoUndo;

/// How far, in pixels, the mouse must move from the press before the selection is dragged out.
constexpr float kDragThreshold = 15;

constexpr int kDragOff = 0;
constexpr int kDragOn = 1;

// Dragging is on when the setting is absent. It is read when the graph is built and again at each
// drag, so switching it off works at once, while switching it on needs a new graph.
int ReadDragSetting() {
    return NoxSettingRepository::GetRepository("FrameGeneral")->ReadSettingOr("DragAndDrop", kDragOn);
}

void AllowDragging(bool allowed) {
    if (NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication()) {
        application->SetDragAvailability(allowed);
    }
}

// Ctrl with Shift adds, Ctrl alone toggles, and Shift alone replaces like a plain click. A pending
// click on nothing makes even a plain click toggle.
NoxCSO::AddMode ChooseAddMode(NoxModifiers keys, bool voidClickPending) {
    const bool control = (keys & NoxMouseEvent::kControl) != 0;
    if (control && (keys & NoxMouseEvent::kShift) != 0) {
        return NoxCSO::AddMode::Add;
    }
    return control || voidClickPending ? NoxCSO::AddMode::Toggle : NoxCSO::AddMode::Replace;
}

// The group goes before the selection it was made from. Whoever fills the selection again has to
// call SetGroup afterwards, as AddToSelection and StepBack do.
void Deselect(NoxFrmEditor& editor) {
    editor.ResetGroup();
    editor.GetCSO()->Empty();
    editor.GetHSO()->CloseAdditions();
}

void AddToSelection(NoxFrmEditor& editor, NoxPathElement* path) {
    editor.GetCSO()->AddElement(path);
    editor.SetGroup();
}

// An activation without these details counts as no start, so Activate then records nothing.
bool IsStart(NoxNotification* activation) {
    const auto* const details = NoxCast<NoxStateActivateNotification>(activation);
    return details && details->GetType() == NoxStateActivateNotification::Type::Start;
}

/// The toolkit's notification, whether it comes bare or wrapped by a viewer; null when it is no step of a drag.
NoxDlgDragNotification* AsDragStep(NoxNotification* notification) {
    const auto* const gesture = NoxCast<NoxManipulatorNotification>(notification);
    return NoxCast<NoxDlgDragNotification>(gesture ? gesture->GetBasicNotification() : notification);
}

} // namespace

NoxSelect::NoxSelect(NoxFrmEditor* editor, const NoxString* argument) : NoxSelect(editor, argument, kNoLocalUndo) {}

NoxSelect::NoxSelect(const NoxString* argument) : NoxSelect(nullptr, argument, kNoLocalUndoByName) {}

NoxSelect::NoxSelect(NoxFrmEditor* editor, const NoxString* argument, NoxBehaviorBits withoutLocalUndo)
    : NoxStateCommand(NoxSelectArrowHeader::kSelect, kSelectCommand, NoxCommandMode::Exclusive, editor) {
    SetRole(Role::Selection);
    // The parameter may be null; from here on the editor that the base class settled on counts.
    // Without one, neither the history nor the handles come into being.
    editor = GetEditor();
    if (!editor) {
        return;
    }
    if (editor->GetNoEngine() && NoxDiaNoEngine::GetCmdUndoMax() == 0) {
        SetBehavior(GetBehavior() | withoutLocalUndo);
    }
    editor->InitSelect();
    _history.emplace(editor->GetCSO());
    SetRepeatMode(true);

    // No argument gives Translation, as does any text other than "Rotate" and "NoMove". "NoMove"
    // leaves `_handles` empty, so each use of them must test for that.
    const std::string_view request = argument ? argument->View() : std::string_view();
    if (request != "NoMove") {
        using enum nox::select::SelectionHandles::Kind;
        _handles.emplace(*editor, request == "Rotate" ? Rotation : Translation, [this] { _moveUndoAgent->Accept(); });
    }
}

NoxSelect::~NoxSelect() {
    // AddAgent has listed each agent here.
    for (NoxDialogAgent* const agent : _agents) {
        NoxCommandDeletion(agent);
    }
}

NoxString NoxSelect::GetResourceFilename(int level) const {
    return level == 0 ? nox::select::kCatalog : NoxStateCommand::GetResourceFilename(level - 1);
}

// The graph. The order of the agents matters, since the first that takes a notification stops it: a click on an object
// values "Element" and never "Empty", and a drop on an object values "ElementTarget" and never "DragVisu".

void NoxSelect::BuildGraph() {
    GetInitialState("SelElem");
    AddPickAgents();

    _exitAgent = AddListener("Exit", kNone, {NoxExitSelectNotif::ClassName()});
    // With no target state this transition ends the command. The agent is valued by its
    // notification, or directly by Accept after a drop.
    AddTransition(GetInitialState(), nullptr, IsOutputSetCondition(_exitAgent));

    // It has no transition: valuing it makes one undo step of what a move has changed.
    _moveUndoAgent = AddListener("MoveUndo", kNone, {});

    AddManipulationAgents();
    AddDropAgents();
    OnValued(AddListener("SearchAgent", kNone, {NoxSearchNotificationBeforeResults::ClassName()}),
             &NoxSelect::OnSearchResults);
    // Comes last because it sets filters on the pick, edit and menu agents, which must exist by
    // then.
    InstallFilters();
}

void NoxSelect::AddPickAgents() {
    _pickAgent = AddAgent(new NoxSelectObjectAgent("Element"), kPickBehavior);
    _pickAgent->NoSoDuplication();
    // The three actions are do, undo and redo: a redo runs Pick again.
    Loop(IsOutputSetCondition(_pickAgent), Action(&NoxSelect::Pick, &NoxSelect::StepBack, &NoxSelect::Pick));

    _editAgent = AddAgent(new NoxNoCustomFilterAgent("ElementEdit"), kEditBehavior);
    OnValued(_editAgent, &NoxSelect::Edit);

    const NoxBehaviorBits recording = nox::select::kRecordIsCurrent ? kRecorded : kNone;
    _menuAgent = AddAgent(new NoxSelectObjectAgent("ElementCtx"), kOnRightClick | recording);
    OnValued(_menuAgent, &NoxSelect::OpenMenu);
    OnValued(AddListener("EndCtx", kNoUndo, {NoxEndContext::ClassName()}), &NoxSelect::CloseMenu);

    _emptyAgent = AddAgent(new NoxModifierNotifAgent("Empty", NoxActivate::MetaObject()), kNone);
    // The condition re-arms the agent itself, so this loop does not go through OnValued.
    Loop(AndCondition(IsOutputSetCondition(_emptyAgent), Condition(&NoxSelect::IsEmptyingClick)),
         Action(&NoxSelect::EmptySelection, &NoxSelect::StepBack, &NoxSelect::EmptySelection));
}

void NoxSelect::AddManipulationAgents() {
    // With dragging off, `_pressAgent` stays null and DragOut is never wired. The press agent gets
    // no reaction of its own: it stays valued, with the place of the press, until EndManipulation.
    if (ReadDragSetting() == kDragOn) {
        _pressAgent = AddAgent(new NoxPositionNotifAgent("BeginManipulate", NoxBeginManipulate::MetaObject()), kNoUndo);
        _dragAgent = AddAgent(new NoxPositionNotifAgent("Manipulate", NoxManipulate::MetaObject()), kNoUndo);
        OnValued(_dragAgent, &NoxSelect::DragOut);
    }
    // Listened to even with dragging off, since it also clears the pending click on nothing.
    OnValued(AddListener("EndManipulate", kNoUndo, {NoxEndManipulate::ClassName()}), &NoxSelect::EndManipulation);
}

void NoxSelect::AddDropAgents() {
    const auto listen = [this](const char* name, std::initializer_list<const char*> classes, Reaction reaction) {
        OnValued(AddListener(name, kNoUndo, classes), reaction);
    };
    listen("DragEnter", {NoxDlgDragEnterNotification::ClassName()}, &NoxSelect::DragOverViewer);
    listen("DragOver", {NoxDlgDragOverNotification::ClassName()}, &NoxSelect::DragOverViewer);

    _dropAgent = AddAgent(new NoxPathElementAgent("ElementTarget"), kDropBehavior);
    // One agent serves two reactions: valued, it means a drop on the object; merely modified, it
    // means that the drag moves over one.
    OnValued(_dropAgent, &NoxSelect::DropOnObject);
    Loop(IsLastModifiedAgentCondition(_dropAgent), Action(&NoxSelect::DragOverObject));

    listen("DragVisu",
           {NoxBeginPreDrop::ClassName(), NoxPreDrop::ClassName(), NoxEndPreDrop::ClassName(), NoxDrop::ClassName()},
           &NoxSelect::DragOverViewer);
    listen("DragLeave", {NoxDlgDragLeaveNotification::ClassName()}, &NoxSelect::DragOverViewer);
    listen("Drop", {NoxDlgDropNotification::ClassName()}, &NoxSelect::DragOverViewer);
    listen("EndDrop", {NoxDlgEndDropNotification::ClassName()}, &NoxSelect::EndDrop);
    listen("CancelDrag", {NoxDlgCancelDragNotification::ClassName()}, &NoxSelect::CancelDrag);
}

// Lists the agent for the destructor and adds it to the state, so the order of the calls is the
// order in which agents are offered a notification. The pointer comes back with its own type.
template <class Agent>
Agent* NoxSelect::AddAgent(Agent* agent, NoxBehaviorBits behavior) {
    _agents.push_back(agent);
    agent->SetBehavior(behavior);
    GetInitialState()->AddDialogAgent(agent);
    return agent;
}

NoxDialogAgent* NoxSelect::AddListener(const char* name, NoxBehaviorBits behavior,
                                       std::initializer_list<const char*> classes) {
    NoxDialogAgent* const agent = AddAgent(new NoxDialogAgent(name), behavior);
    for (const char* const notificationClass : classes) {
        agent->AcceptOnNotify(nullptr, notificationClass);
    }
    return agent;
}

void NoxSelect::Loop(NoxStateCondition* condition, NoxStateAction* action) {
    AddTransition(GetInitialState(), GetInitialState(), condition, action);
}

/// Runs `reaction`, which is no undo step, whenever the agent is valued, and then re-arms the agent.
void NoxSelect::OnValued(NoxDialogAgent* agent, Reaction reaction) {
    const auto react = [this, agent, reaction] {
        // Re-arming waits until the reaction is over, since reactions such as DropOnObject still
        // read the agent's value. The guard does it even if the reaction throws.
        const NoxScopeGuard rearm([agent] { agent->InitializeAcquisition(); });
        (this->*reaction)();
        return true;
    };
    Loop(IsOutputSetCondition(agent), Action(react));
}

// Coming and going.

HRESULT NoxSelect::Activate(NoxCommand*, NoxNotification* notification) {
    NoxFrmEditor* const editor = GetEditor();
    if (!editor || !NoxFrmLayout::GetCurrentLayout()) {
        _handles.reset();
        return S_OK;
    }
    if (_handles) {
        _handles->Activate();
    }
    // Follows the activation of the handles, whose agent list the header receives as a pointer.
    // Cancel takes that pointer back before it destroys the handles.
    if (NoxEditTranslateHeader* const header = FindTranslationHeader(editor)) {
        header->SetAgentList(_handles ? &_handles->GetManipulatorAgents() : nullptr);
        header->SetSelectedIndex(0);
        header->SetSelectCommand(this);
    }
    Subscribe(*editor);
    editor->SetGroup();
    EnterActiveObject(*editor);

    // So that undoing the first pick brings back what was selected before the command started.
    if (IsStart(notification) && !IsUndoSuspended() && !editor->GetCSO()->IsEmpty()) {
        _history->Record();
    }
    AllowDragging(true);
    AnnounceReady();
    ShowStatus();
    return S_OK;
}

HRESULT NoxSelect::Desactivate(NoxCommand*, NoxNotification*) {
    if (_handles) {
        _handles->Desactivate();
    }
    // The id is zeroed so that a second Desactivate, which Cancel can bring, does not hand in a
    // spent one.
    RemoveAnalyseNotificationCB(std::exchange(_escapeRoute, 0));
    _menu.Dismiss();

    // The release, or the end of the drag, will go to another command.
    EndManipulation();
    _dragAndDrop.ForgetDrag();

    if (NoxFrmEditor* const editor = GetEditor()) {
        editor->ResetGroup();
        editor->ResetSelect();
        LeaveActiveObject();
    }
    RemoveSubscriberCallbacks(&_whileActive);
    AllowDragging(false);
    return S_OK;
}

HRESULT NoxSelect::Cancel(NoxCommand* sender, NoxNotification* notification) {
    // Must come first, as it still needs the handles that are destroyed below.
    Desactivate(sender, notification);
    if (NoxEditTranslateHeader* const header = FindTranslationHeader(GetEditor())) {
        header->QueryStopCommand();
        header->SetSelectCommand(nullptr);
        header->SetAgentList(nullptr);
        header->SetSelectedIndex(0);
        header->BecomeUnavailable();
    }
    RemoveSubscriberCallbacks(&_untilCancelled);
    _handles.reset();
    NoxOtherSelections::CloseDialogOf(GetEditor());
    return S_OK;
}

void NoxSelect::Subscribe(NoxFrmEditor& editor) {
    NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    if (NoxDlgDocument* const window = NoxFrmLayout::applicationWindow) {
        _escapeRoute = AddAnalyseNotificationCB(window, window->GetEscapeNotification(), &NoxSelect::EmptySelection);
    }
    // `_whileActive` is emptied by each Desactivate and so filled again here each time.
    AddCallback(&_whileActive, layout, NoxFrmEditor::UIACTIVEOBJECT_CHANGED(), [this] { OnActiveObjectChanged(); });

    // What follows is subscribed once and lasts through pauses until Cancel, so the status message
    // keeps up with the selection while another command runs.
    if (std::exchange(_subscribed, true)) {
        return;
    }
    if (_handles) {
        AddCallback(&_untilCancelled, layout, NoxWorkbenchChanged::ClassName(), [this] { OnWorkbenchChanged(); });
    }
    AddCallback(&_untilCancelled, editor.GetCSO(), NoxCSOChangeNotification::ClassName(), [this] { ShowStatus(); });
    AddCallback(&_untilCancelled, NoxCommandSelector::GetCommandSelectorInstance(this), NoxCommand::Delete(),
                [this](const NoxEvent& event) { OnSelectorDeleted(event); });
}

void NoxSelect::InstallFilters() {
    // Runs when the graph is built and again after a workbench change. The edit agent takes the
    // custom filter but no preference for products.
    const auto [custom, typeFilterOn] = nox::select::FindWorkbenchFilters(GetEditor());
    _editAgent->SetFilter(custom);
    for (NoxSelectObjectAgent* const agent : {_pickAgent, _menuAgent}) {
        agent->SetFilter(custom);
        if (typeFilterOn) {
            agent->PreferProducts();
        }
    }
}

void NoxSelect::EnterActiveObject(NoxFrmEditor& editor) {
    // Kept so that LeaveActiveObject tells the listener that was entered here, even when the
    // editor has moved on to another active object.
    _activePath = editor.GetUIActiveObject();
    if (const NoxIInSelect_var listener = _activePath.FindElement<NoxIInSelect>()) {
        listener->EnterSelect(&editor);
    }
    _dragAndDrop.LookUp(editor);
}

void NoxSelect::LeaveActiveObject() {
    if (const NoxIInSelect_var listener = _activePath.FindElement<NoxIInSelect>()) {
        listener->LeaveSelect(GetEditor());
    }
}

void NoxSelect::OnWorkbenchChanged() {
    if (_handles) {
        _handles->FollowWorkbench();
    }
    NoxFrmEditor* const editor = GetEditor();
    // During a pause the drag partners can wait, as Activate looks them up again. The handles have
    // followed the workbench already.
    if (!editor || !GetInitialState()->IsActivated()) {
        return;
    }
    _dragAndDrop.LookUp(*editor);
    if (editor == NoxFrmEditor::GetCurrentEditor()) {
        InstallFilters();
    }
}

void NoxSelect::OnActiveObjectChanged() {
    if (NoxFrmEditor* const editor = GetEditor(); editor && editor == NoxFrmEditor::GetCurrentEditor()) {
        // Leaving comes first, because entering overwrites the path by which the old listener is
        // found.
        LeaveActiveObject();
        EnterActiveObject(*editor);
    }
}

void NoxSelect::OnSelectorDeleted(const NoxEvent& event) {
    // The publisher is going away, so its callbacks are dropped now and not left for Cancel.
    RemoveCallbacksOn(&_untilCancelled, event.publisher);
    RequestDelayedDestruction();
}

void NoxSelect::AnnounceReady() {
    NoxSelectEndActivate ready;
    NoxPublish(*this, ready);
}

// Picking. While the editor's undo is suspended, steps are neither recorded nor replayed.

bool NoxSelect::Pick() {
    // Values and keys are read before the agent is re-armed, which would lose them.
    const NoxHandle<NoxSO> paths = _pickAgent->GetListOfValues();
    const NoxCSO::AddMode mode = ChooseAddMode(_pickAgent->GetModifier(), _voidClickPending);
    _pickAgent->InitializeAcquisition();

    NoxFrmEditor* const editor = GetEditor();
    if (!editor) {
        return false;
    }
    // A pick made under suspended undo was not recorded, so its redo reports success and changes
    // nothing.
    if (IsRedoMode() && IsUndoSuspended()) {
        return true;
    }
    editor->ResetGroup();
    if (IsUndoSuspended()) {
        editor->GetCSO()->AddSO(*paths, mode);
    } else {
        // Changes the selection and adds the history entry in one call, whereas AddSO above only
        // changes the selection.
        _history->AddAndRecord(paths, mode);
    }
    editor->SetGroup();
    return true;
}

/// Whether a click that picked nothing has a selection to empty.
bool NoxSelect::IsEmptyingClick() {
    // Read before Reset, which sets the keys to 0.
    const bool control = (_emptyAgent->GetModifiers() & NoxMouseEvent::kControl) != 0;
    _emptyAgent->Reset();
    // A Ctrl-click on nothing keeps the selection. Until EndManipulation clears the flag, a pick
    // toggles even without Ctrl, and DragOut starts nothing.
    if (control) {
        _voidClickPending = true;
        return false;
    }
    // With nothing selected the transition does not fire, so no empty undo step arises.
    return GetEditor() && !GetEditor()->GetCSO()->IsEmpty();
}

// Escape and a search come here too. They add an entry to the history but no undo step, so undoing the pick before them
// selects what that pick had selected.
bool NoxSelect::EmptySelection() {
    NoxFrmEditor* const editor = GetEditor();
    if (!editor) {
        return false;
    }
    if (IsRedoMode() && IsUndoSuspended()) {
        return true;
    }
    Deselect(*editor);
    if (!IsUndoSuspended()) {
        // Recorded after the emptying, so the entry holds the empty selection.
        _history->Record();
    }
    return true;
}

bool NoxSelect::StepBack() {
    NoxFrmEditor* const editor = GetEditor();
    // With entries {A} and {A, B}, one step back leaves A selected. At the oldest entry nothing
    // changes, and the undo still counts as done.
    if (editor && !IsUndoSuspended() && _history->CanStepBack()) {
        Deselect(*editor);
        _history->StepBack();
        editor->SetGroup();
    }
    return editor != nullptr;
}

void NoxSelect::ShowStatus() {
    if (const NoxFrmEditor* const editor = GetEditor()) {
        GetInitialState()->SetMessage(nox::select::DescribeSelection(*editor->GetCSO()));
    }
}

bool NoxSelect::IsUndoSuspended() const {
    // Needs an editor: each caller has tested for one before it asks. An editor without an engine
    // counts as not suspended.
    const NoxDiaNoEngine* const engine = GetEditor()->GetNoEngine();
    return engine && engine->IsSuspended();
}

// The contextual menu and edition.

void NoxSelect::OpenMenu() {
    // Takes out the entries of the menu before, even if the checks below end the method.
    _menu.Clear();
    NoxFrmEditor* const editor = GetEditor();
    NoxDlgContextualMenu* const menu = _menuAgent->GetContextualMenu();
    if (!editor || !menu) {
        return;
    }
    // The flag is up only while the menu is being filled; the guard lowers it however the method
    // ends.
    NoxFrmCtxMenu = true;
    const NoxScopeGuard filled([] { NoxFrmCtxMenu = false; });
    // Frozen before the selection changes below; CloseMenu thaws them.
    if (_handles) {
        _handles->Freeze();
    }
    // A right click on a selected object keeps the whole selection, so the menu can be the one its
    // members share. On any other object it first selects that object alone.
    if (!editor->GetCSO()->IsMember(_menuAgent->GetValue())) {
        Deselect(*editor);
        AddToSelection(*editor, _menuAgent->GetValue());
    }
    // Without handles the flag is false, and Fill leaves out the entry for the translation panel.
    _menu.Fill(*menu, *editor, _handles && _handles->OfferTranslationPanel(*_menuAgent->GetValue()));
}

void NoxSelect::CloseMenu() {
    NoxEditTranslateHeader* const header = FindTranslationHeader(GetEditor());
    if (header) {
        header->BecomeUnavailable();
    }
    _menu.Clear();
    // The entries are gone before the handles wake. Only if Thaw answers true is the command
    // announced as ready again, with or without a header.
    if (_handles && _handles->Thaw()) {
        if (header) {
            header->SetSelectedIndex(1);
        }
        AnnounceReady();
    }
}

void NoxSelect::Edit() {
    NoxFrmEditor* const editor = GetEditor();
    if (!editor) {
        return;
    }
    Deselect(*editor);
    if (_handles) {
        _handles->Freeze();
    }
    // The command started below is given no object, so the one double-clicked becomes the whole
    // selection first.
    AddToSelection(*editor, _editAgent->GetValue());
    if (NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame()) {
        frame->SetBusyCursor();
    }
    if (NoxCommandHeader* const header = NoxCommandHeader::GetHeaderFromList("FrmActivate")) {
        header->StartCommand();
    }
}

// Drag and drop.

void NoxSelect::DragOut() {
    // Without its press, the drag is what is left of the click that ended the command before this one.
    if (_pressAgent->IsOutputSet() && !_voidClickPending && ReadDragSetting() != kDragOff &&
        _dragAgent->GetPosition().DistanceTo(_pressAgent->GetPosition()) >= kDragThreshold) {
        // From a press at (100, 100), the point (109, 112) is exactly 15 pixels away and starts
        // the drag, while (108, 112) is about 14.4 away and does not. Later moves come here too,
        // and StartDrag ignores them.
        _dragAndDrop.StartDrag();
    }
}

void NoxSelect::EndManipulation() {
    // Ends what a press began: the next pick goes by its own keys again, and the next drag needs a
    // new press. Desactivate calls this too, even when there is no press agent.
    _voidClickPending = false;
    if (_pressAgent) {
        _pressAgent->InitializeAcquisition();
    }
}

void NoxSelect::DragOverViewer() {
    const NoxDlgDragNotification* const step = AsDragStep(GetLastNotification());
    // Deliver answers true only for a drop that had an effect, so entering, moving and leaving do
    // not end the command.
    if (step && _dragAndDrop.Deliver(*step)) {
        _exitAgent->Accept();
    }
}

bool NoxSelect::DragOverObject() {
    if (const NoxDlgDragNotification* const step = AsDragStep(GetLastNotification())) {
        // The answer is not needed here, as a drop on an object is handled by DropOnObject.
        _dragAndDrop.Deliver(*step, _dropAgent->GetValue());
    }
    return true;
}

void NoxSelect::DropOnObject() {
    const auto* const drop = NoxCast<NoxDlgDropNotification>(AsDragStep(GetLastNotification()));
    if (!drop) {
        return;
    }
    const bool dropped = _dragAndDrop.Deliver(*drop, _dropAgent->GetValue());
    // Asked after the delivery and whatever its outcome, so a refused drop can request the local
    // undo as well.
    if (_dragAndDrop.WantsLocalUndo()) {
        RequestLocalUndo();
    }
    // Last, because it ends the command. A source that wants to keep the command holds it open
    // even after a successful drop.
    if (dropped && !_dragAndDrop.KeepsCommandAfterDrop()) {
        _exitAgent->Accept();
    }
}

void NoxSelect::EndDrop() {
    const auto* const end = NoxCast<NoxDlgEndDropNotification>(GetLastNotification());
    // Having a source to tell is enough to end the command; the effect of the drop, even none,
    // does not matter.
    if (end && _dragAndDrop.EndDrop(end->GetResult())) {
        _exitAgent->Accept();
    }
}
