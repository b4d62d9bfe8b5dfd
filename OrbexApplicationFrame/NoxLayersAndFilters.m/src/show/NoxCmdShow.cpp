/*
 * Shows or hides a set of objects as one undoable command. The objects come from a contextual
 * selection, from a caller's preset or from an agent that waits for the user, and Select passes
 * them to a ShowAction. That action resolves each path to an element through an adapter, writes
 * and notifies the new state, then runs post-processing and the journal. A preset imposes its
 * state; otherwise the first suitable element decides for all. The elements that really changed go
 * into an UndoRecord, which GetGlobalUndo hands over.
 */
#include "NoxCmdShow.h"

#include "NoxApplicationFrame.h"
#include "NoxCmdWorkshop.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxGraphicPropertiesTransactionManager.h"
#include "NoxIModelEvents.h"
#include "NoxISelectShow.h"
#include "NoxIVisProperties.h"
#include "NoxJournal.h"
#include "NoxPathElement.h"
#include "NoxPathElementAgent.h"
#include "NoxSO.h"
#include "NoxScopeGuard.h"
#include "NoxVisContextualManager.h"
#include "NoxVisManager.h"
#include "NoxVisSwitches.h"
#include "OrbexDocument.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using namespace NoxBehavior;

constexpr const char* kCommandName = "Show";
constexpr const char* kResourceFile = "NoxCmdShow";
constexpr const char* kStateName = "SelElem";
constexpr const char* kAgentName = "Element";
constexpr std::string_view kContextualArgument = "contextual";
constexpr std::string_view kModelEditorWorkshop = "OrbexModelEditor";
constexpr NoxBehaviorBits kAgentBehavior = kFollowsPointer | kMultiSelection | kMarksValue;

// Only these two states are toggled. In any other one an element cannot decide the action, and the
// journal writes SetShow without an argument.
bool IsSwapped(NoxShowAttribut state) {
    return state == NoxShowAttribut::Shown || state == NoxShowAttribut::Hidden;
}

NoxShowAttribut Opposite(NoxShowAttribut state) {
    return state == NoxShowAttribut::Shown ? NoxShowAttribut::Hidden : NoxShowAttribut::Shown;
}

std::optional<NoxShowAttribut> ReadShow(NoxIVisProperties& properties) {
    NoxVisPropertiesValues values;
    NoxShowAttribut show = NoxShowAttribut::Shown;
    if (Failed(properties.GetPropertiesAtt(values, NoxVPShow)) || Failed(values.GetShowAttr(show))) {
        // An unreadable state is returned as none, so that it is not mistaken for Shown, the value
        // that the variable starts with.
        return std::nullopt;
    }
    return show;
}

/// A model transaction that begins through the first element that can carry it, and ends through the last one that
/// received a notification.
class ModelTransaction {
public:
    bool HasBegun() const { return _begun; }

    void Begin(NoxIModelEvents& events) {
        if (!_begun) {
            _begun = true;
            const auto begin = NoxNew<NoxBeginTransaction>();
            events.Dispatch(*begin);
        }
        _last = &events;
    }

    void Dispatch(NoxIModelEvents& events, NoxNotification& notification) {
        // Opens the transaction if needed, so that no notification can go out ahead of its
        // beginning.
        Begin(events);
        events.Dispatch(notification);
    }

    /// The end goes through those events.
    void SetLast(NoxIModelEvents& events) { _last = &events; }

    void End() {
        // Without a beginning there is nothing to close, as when no element offered model events.
        if (_begun && _last) {
            const auto end = NoxNew<NoxEndTransaction>();
            _last->Dispatch(*end);
        }
        _begun = false;
    }

private:
    NoxHandle<NoxIModelEvents> _last;
    bool _begun = false;
};

/// The interfaces under which the adapters are looked up on a path: that of the current workbench when it has one of
/// its own, then that of the adapter of the UI-active object.
std::pair<IID, IID> FindAdapterInterfaces() {
    const IID standard = NoxISelectShow::ClassId();
    IID workbench = standard;
    if (const NoxCmdWorkbench* const current = NoxCmdWorkbench::GetCurrent()) {
        workbench = current->GetCustomIID(standard);
    }
    IID active = standard;
    if (const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
        const NoxPathElement path = editor->GetUIActiveObject();
        if (const auto adapter = NoxQuery<NoxISelectShow>(path.GetLeaf())) {
            active = adapter->GetSelectShowInterface();
        }
    }
    // With a workbench interface W and an active one A this gives {W, A}; a workbench without its
    // own gives {A, A}. FindAdapter tries them in this order.
    return {workbench != standard ? workbench : active, active};
}

} // namespace

// Gives 1 only while the model editor is the current workshop; without a frame it gives 0.
int NoxPreCondShow() {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return frame && frame->GetCurrentWorkshop() == kModelEditorWorkshop ? 1 : 0;
}

/// The elements that an action changed, and the state that the next undo or redo gives them. Each of them had the
/// other state before the action, so undoing it puts back what was there.
class NoxCmdShow::UndoRecord {
public:
    UndoRecord(std::vector<NoxBaseUnknown_var> elements, NoxShowAttribut applied)
        : _elements(std::move(elements)), _next(Opposite(applied)) {}

    /// Undo and redo alike: each element gets the state, and the next replay goes the other way.
    void Replay() {
        ModelTransaction transaction;
        for (const NoxBaseUnknown_var& element : _elements) {
            if (const auto events = NoxQuery<NoxIModelEvents>(element.get())) {
                // The state travels in the notification alone; no property is written here, and
                // elements without model events are passed over.
                const auto change = NoxNew<NoxModifyShowAttribut>(element.get(), _next, true);
                transaction.Dispatch(*events, *change);
            }
        }
        transaction.End();
        // After an action that hid the elements, the first replay sends Shown and leaves Hidden
        // for the second. This relies on undo and redo taking turns on the same record.
        _next = Opposite(_next);
    }

private:
    std::vector<NoxBaseUnknown_var> _elements;
    NoxShowAttribut _next;
};

/// One run over the objects: it decides the state, writes it, and gathers what the notifications, the
/// post-processing, the journal and the undo record need.
class NoxCmdShow::ShowAction {
public:
    // Without an imposed state the action starts out deciding, with Shown as a provisional state.
    // Elements that are notified before any has decided carry that Shown.
    ShowAction(NoxSO& objects, std::optional<NoxShowAttribut> imposed)
        : _objects(objects), _interfaces(FindAdapterInterfaces()), _deciding(!imposed),
          _state(imposed.value_or(NoxShowAttribut::Shown)) {
        _changed.reserve(objects.GetSize());
        _before.reserve(objects.GetSize());
        _seen.reserve(objects.GetSize());
    }

    void Run() {
        NoxGraphicPropertiesTransactionManager::DispatchBeginShowCmd(&_objects);
        // Taken once, so that the beginning and the end of the transaction below are sent either
        // both or not at all.
        const bool several = _objects.GetSize() > 1;
        if (several) {
            NoxGraphicPropertiesTransactionManager::DispatchBeginTransaction();
        }
        for (const NoxHandle<NoxPathElement>& path : _objects.GetPaths()) {
            Change(*path);
        }
        // The queued notifications must go out before the graphic transaction closes and before
        // post-processing. This step may also open the model transaction that is ended further
        // down.
        CommitBatch();
        if (several) {
            NoxGraphicPropertiesTransactionManager::DispatchEndTransaction();
        }
        // Whatever queues a post-processing or a notification also adds to _changed, so an empty
        // list means that nothing is left to finish.
        if (!_changed.empty()) {
            PostProcess();
            // Ended after the post-processing, so that what the adapters do there still falls
            // inside the model transaction.
            _transaction.End();
            WriteJournal();
        }
        NoxGraphicPropertiesTransactionManager::DispatchEndShowCmd();
    }

    /// Null when nothing changed, or when every element had the new state already. The state is the one that the
    /// action ended with: an element met while a post-processed one decided for a while may end where it began.
    std::unique_ptr<UndoRecord> TakeUndoRecord() {
        std::vector<NoxBaseUnknown_var> undone;
        for (std::size_t index = 0; index < _changed.size(); ++index) {
            // Take A shown and B hidden: A decides on Hidden and both are written, but B was
            // hidden before, so only A is recorded. An element whose earlier state could not be
            // read is recorded as well.
            if (!_before[index] || *_before[index] != _state) {
                undone.push_back(_changed[index]);
            }
        }
        return undone.empty() ? nullptr : std::make_unique<UndoRecord>(std::move(undone), _state);
    }

private:
    struct PostProcessing {
        NoxHandle<NoxPathElement> path;
        NoxHandle<NoxISelectShow> adapter;
    };

    NoxHandle<NoxISelectShow> FindAdapter(const NoxPathElement& path) const {
        // The path is searched by the interface found at construction, but the adapter is always
        // used as NoxISelectShow. The second interface is tried only when the first leads to no
        // adapter.
        if (auto adapter = NoxQuery<NoxISelectShow>(path.FindElement(_interfaces.first).get())) {
            return adapter;
        }
        return NoxQuery<NoxISelectShow>(path.FindElement(_interfaces.second).get());
    }

    void Change(NoxPathElement& path) {
        const NoxHandle<NoxISelectShow> adapter = FindAdapter(path);
        if (!adapter) {
            return;
        }
        NoxBaseUnknown* element = nullptr;
        bool postProcess = false;
        // Only E_NOTIMPL leads to the simpler GetElement. After any other result the element stays
        // as the adapter left it, and a null one ends the work on this path below.
        if (adapter->GetElementForHideShow(&path, element, postProcess) == E_NOTIMPL) {
            element = adapter->GetElement(&path);
        }
        // Elements are compared by implementation, so two paths to the same one cause a single
        // change and a single notification.
        if (!element || !_seen.insert(element->GetImpl()).second) {
            return;
        }
        std::optional<NoxShowAttribut> before;
        // An element without visual properties is not written, yet it is still recorded and
        // notified with the state as it stands.
        if (const auto properties = NoxQuery<NoxIVisProperties>(element)) {
            before = ReadShow(*properties);
            if (ChangeProperties(path, *adapter, *properties, before, postProcess) == Outcome::Unchanged) {
                // Forgotten again, so that a later path to the same element is handled afresh.
                _seen.erase(element->GetImpl());
                return;
            }
        }
        // Both lists must grow together, since TakeUndoRecord pairs them by index.
        _changed.emplace_back(element);
        _before.push_back(before);
        Notify(path, *element);
    }

    enum class Outcome { Notified, Unchanged };

    Outcome ChangeProperties(NoxPathElement& path, NoxISelectShow& adapter, NoxIVisProperties& properties,
                             std::optional<NoxShowAttribut> before, bool postProcess) {
        // Once the state is imposed or decided, every further element gets it whatever its own
        // state, so a mixed selection ends up uniform.
        if (_deciding) {
            return Decide(path, adapter, properties, before, postProcess);
        }
        if (postProcess) {
            PostProcessLater(path, adapter);
        }
        Write(properties);
        return Outcome::Notified;
    }

    /// The first element in a swapped state decides. When its adapter post-processes it, nothing is written and the
    /// next element decides again. An element in another state stays as it is.
    Outcome Decide(NoxPathElement& path, NoxISelectShow& adapter, NoxIVisProperties& properties,
                   std::optional<NoxShowAttribut> before, bool postProcess) {
        // An unknown state cannot decide. The element is notified with the current state, and the
        // decision passes to the next one.
        if (!before) {
            return Outcome::Notified;
        }
        if (!IsSwapped(*before)) {
            if (postProcess) {
                adapter.SelectShowPostProcess(&path, *before);
            }
            return Outcome::Unchanged;
        }
        // Set even when the decision stays open. Say A is hidden and post-processed, and B is
        // shown and is not: A sets Shown and is queued, then B sets Hidden, is written and ends
        // the deciding. PostProcess later hands A the final Hidden, which A had at the start, so A
        // is left out of the undo record.
        _state = Opposite(*before);
        if (postProcess) {
            _postProcessing.push_back({&path, &adapter});
            return Outcome::Notified;
        }
        _deciding = false;
        Write(properties);
        return Outcome::Notified;
    }

    /// A state that is swapped waits for the end of the action; another one is post-processed at once.
    void PostProcessLater(NoxPathElement& path, NoxISelectShow& adapter) {
        if (IsSwapped(_state)) {
            _postProcessing.push_back({&path, &adapter});
        } else {
            adapter.SelectShowPostProcess(&path, _state);
        }
    }

    void Write(NoxIVisProperties& properties) const {
        NoxVisPropertiesValues values;
        values.SetShow(_state);
        properties.SetPropertiesAtt(values, NoxVPShow);
    }

    void Notify(NoxPathElement& path, NoxBaseUnknown& element) {
        // Carries the state as it is now; a later decision does not reach a notification already
        // made.
        auto change = NoxNew<NoxModifyShowAttribut>(&element, _state);
        // With the switch at 0 notifications are gathered for one commit at the end of the run.
        // Otherwise each is sent at once, through the element's own events or else through those
        // found on its path.
        if (_NoxVisShowOptimStep2 == 0) {
            _batch.push_back(std::move(change));
            _batchPaths.Append(&path);
            return;
        }
        auto events = NoxQuery<NoxIModelEvents>(&element);
        if (!events) {
            events = path.FindElement<NoxIModelEvents>();
        }
        if (events) {
            _transaction.Dispatch(*events, *change);
        }
    }

    void CommitBatch() {
        NoxVisManager* const manager = NoxVisManager::GetVisManager();
        // The batch is empty when notifications were sent one by one. Without a manager the queue
        // is emptied unsent.
        if (_batch.empty() || !manager) {
            _batch.clear();
            _batchPaths = {};
            return;
        }
        // The transaction has to be open before the manager commits, so the first element with
        // model events is looked for and begins it.
        for (int index = 0; index < std::ssize(_batch) && !_transaction.HasBegun(); ++index) {
            if (const auto events = NoxQuery<NoxIModelEvents>(_batch[index]->GetObject())) {
                _transaction.Begin(*events);
            }
        }
        manager->SearchAndCommit(_batch, _batchPaths);
        // The manager sent the batch without going through the transaction object, so the last
        // receiver is set by hand. If only the second and third of three elements have events, the
        // beginning goes through the second and the end through the third.
        for (auto last = _batch.rbegin(); last != _batch.rend(); ++last) {
            if (const auto events = NoxQuery<NoxIModelEvents>((*last)->GetObject())) {
                _transaction.SetLast(*events);
                break;
            }
        }
        _batch.clear();
        _batchPaths = {};
    }

    void PostProcess() {
        for (const PostProcessing& entry : _postProcessing) {
            entry.adapter->SelectShowPostProcess(entry.path.get(), _state);
        }
        _postProcessing.clear();
    }

    /// One selection of the changed elements, one call of SetShow and the emptying of the selection. The objects
    /// asked for on the way write nothing themselves.
    void WriteJournal() const {
        const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
        const auto document = NoxQuery<OrbexDocument>(editor ? editor->GetDocument() : nullptr);
        if (!NoxIExecLogEnv::IsLogActive() || !document) {
            return;
        }
        std::vector<NoxLogItem> items;
        {
            // Logging is off while the automation objects are asked for, and the guard turns it on
            // again on every way out of this block, the early return included.
            NoxIExecLogEnv::LogForbidden();
            const NoxScopeGuard authorize([] { NoxIExecLogEnv::LogAuthorized(); });
            OrbexSelection_var selection;
            OrbexVisPropertySet_var properties;
            if (Failed(document->get_Selection(selection)) || !selection ||
                Failed(selection->get_VisProperties(properties)) || !properties) {
                return;
            }
            const NoxLogObject selectionObject{OrbexSelection::ClassName()};
            for (const NoxBaseUnknown_var& element : _changed) {
                BSTR name;
                const auto automation = NoxQuery<OrbexBase>(element.get());
                // An element without an automation object or a name is left out of the journal,
                // although it did change.
                if (automation && Succeeded(automation->get_Name(name))) {
                    const NoxLogObject object{OrbexBase::ClassName(), NoxFromBSTR(name).value_or(NoxUnicodeString())};
                    items.push_back({selectionObject, "Add", {object}});
                }
            }
            // Two named elements thus give four entries in all: Add, Add, SetShow, Clear.
            NoxLogItem setShow{{OrbexVisPropertySet::ClassName()}, "SetShow"};
            if (IsSwapped(_state)) {
                setShow.arguments.emplace_back(static_cast<int>(_state));
            }
            items.push_back(std::move(setShow));
            items.push_back({selectionObject, "Clear"});
        }
        // Must stay outside the block above, because logging is authorized again only once the
        // guard is gone.
        for (const NoxLogItem& item : items) {
            NoxIExecLogEnv::InsertLogItem(item);
        }
    }

    // A reference, so the set must outlive the action; Select holds a handle to it for that time.
    NoxSO& _objects;
    const std::pair<IID, IID> _interfaces;
    bool _deciding;
    NoxShowAttribut _state;
    // Used for identity only; the pointers are never followed.
    std::unordered_set<const NoxBaseUnknown*> _seen;
    std::vector<NoxBaseUnknown_var> _changed;
    /// The state of each changed element before the action; none when it could not be read.
    std::vector<std::optional<NoxShowAttribut>> _before;
    std::vector<PostProcessing> _postProcessing;
    // Filled in step with _batchPaths, one path for each notification, and handed over together
    // with it.
    NoxSOVisuEvents _batch;
    NoxSetOfObject _batchPaths;
    ModelTransaction _transaction;
};

NoxCmdShow::NoxCmdShow(const NoxString* argument)
    : NoxStateCommand(kCommandName, NoxBehavior::kNone, NoxCommandMode::Shared) {
    const NoxVisContextualManager* const contextual = NoxVisContextualManager::GetContextualManager();
    // Any other argument, or no contextual manager, leaves the object unset, and the command then
    // falls back on a preset or the agent.
    if (argument && std::string_view(argument->Str()) == kContextualArgument && contextual) {
        _contextualObject = contextual->GetSelection();
    }
}

NoxCmdShow::~NoxCmdShow() {
    // The agent exists only when BuildGraph had to ask for a selection.
    if (_agent) {
        NoxCommandDeletion(_agent);
    }
}

// To be called before BuildGraph, which creates the agent and waits for a selection when it finds
// no objects. A contextual object takes precedence over the preset.
void NoxCmdShow::SetPathAndState(NoxSO* objects, NoxShowAttribut state) {
    _presetObjects = objects;
    _presetState = state;
}

void NoxCmdShow::RepeatCommand() {
    SetRepeatMode(true);
}

HRESULT NoxCmdShow::Cancel(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    return S_OK;
}

void NoxCmdShow::BuildGraph() {
    NoxDialogState* const state = GetInitialState(kStateName);
    if (_contextualObject || _presetObjects) {
        // The objects are known already, so this transition has neither an agent nor a condition.
        AddTransition(state, nullptr, nullptr, Action(&NoxCmdShow::Select));
        return;
    }
    _agent = new NoxPathElementAgent(kAgentName);
    _agent->SetBehavior(kAgentBehavior);
    AddCSOClient(_agent);
    state->AddDialogAgent(_agent);
    AddTransition(state, nullptr, IsOutputSetCondition(_agent), Action(&NoxCmdShow::Select));
}

NoxHandle<NoxSO> NoxCmdShow::TakeObjects() const {
    if (_contextualObject) {
        auto objects = NoxNew<NoxSO>();
        objects->AddElement(_contextualObject.get());
        return objects;
    }
    if (_presetObjects) {
        return _presetObjects;
    }
    return _agent ? _agent->GetListOfValues() : nullptr;
}

bool NoxCmdShow::Select() {
    const NoxHandle<NoxSO> objects = TakeObjects();
    if (!objects) {
        return true;
    }
    // The preset state goes only with the preset objects. When a contextual object takes their
    // place, its own state decides instead.
    const std::optional<NoxShowAttribut> imposed =
        _presetObjects && !_contextualObject ? std::optional(_presetState) : std::nullopt;
    ShowAction action(*objects, imposed);
    action.Run();
    // A run that changed nothing keeps the record that is already there.
    if (auto record = action.TakeUndoRecord()) {
        _undoRecord = std::move(record);
    }
    return true;
}

NoxHandle<NoxCommandGlobalUndo> NoxCmdShow::GetGlobalUndo() {
    if (!_undoRecord) {
        return nullptr;
    }
    // Moved out, so a second call without a new action gives null. Both callbacks share this one
    // record because each replay flips the state that the next one applies.
    const std::shared_ptr<UndoRecord> record = std::move(_undoRecord);
    auto undo = NoxNew<NoxCommandGlobalUndo>(std::function<void()>(), std::function<void()>());
    undo->SetAfterUndoMeth([record](void*) { record->Replay(); });
    undo->SetAfterRedoMeth([record](void*) { record->Replay(); });
    return undo;
}

NoxString NoxCmdShow::GetResourceFilename(int level) const {
    // Level 0 is this command's own file; higher levels go to the base class one lower, so 2 asks
    // it for 1.
    return level == 0 ? NoxString(kResourceFile) : NoxStateCommand::GetResourceFilename(level - 1);
}
