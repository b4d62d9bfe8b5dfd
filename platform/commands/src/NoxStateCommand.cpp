#include "NoxStateCommand.h"

#include "NoxCheck.h"
#include "NoxCommandSelector.h"
#include "NoxDiaNoEngine.h"
#include "NoxMsgCatalog.h"
#include "ScopedValue.h"

#include <algorithm>
#include <optional>
#include <utility>

struct NoxStateCondition {
    NoxStateCommand::Method test;
    std::uint64_t evaluation = 0; ///< The one in which it gave `answer`.
    bool answer = false;
};

struct NoxStateAction {
    NoxStateCommand::Method run;
    NoxStateCommand::Method undo;
    NoxStateCommand::Method redo;
};

namespace {

using ActivationType = NoxStateActivateNotification::Type;

NoxCommandSelector& SelectorOf(const NoxFrmEditor* editor) {
    NoxCommandSelector* const selector = NoxCommandSelector::FindByEditor(editor);
    return selector ? *selector : *NoxCommandSelector::GetDefaultCommandSelectorInstance();
}

} // namespace

/// One firing of an action that has an undo method. Select makes one per click and never drops any, so it holds the
/// agent's value and no notification.
class NoxStateCommand::LocalStep final : public NoxUndoStep {
public:
    LocalStep(NoxStateCommand& command, const NoxStateAction& action, NoxDialogAgent* agent, std::any value)
        : _command(&command), _action(action), _otherState(command._lastWaiting), _agent(agent),
          _value(std::move(value)),
          _agentStaysValued(agent && agent->IsOutputSet() && !agent->HasBehavior(NoxBehavior::kAutoRearm)) {}

    void Undo() override {
        Replay([this](NoxStateCommand&) {
            _action.undo();
            Rearm();
        });
    }

    void Redo() override {
        Replay([this](NoxStateCommand& command) {
            const nox::ScopedValue redoing(command._redoing, true);
            RestoreAgent();
            if (_action.redo) {
                _action.redo();
            }
            // It may have been a condition that re-armed the agent, and conditions are not asked again.
            if (!_agentStaysValued) {
                Rearm();
            }
        });
    }

private:
    template <class Work>
    void Replay(Work work) {
        const NoxHandle<NoxStateCommand> command = _command.lock();
        if (!command || command->HasReachedItsEnd()) {
            return;
        }
        {
            const nox::ScopedValue busy(command->_busy, true);
            work(*command);
            if (_otherState) {
                std::swap(command->_current, _otherState);
                command->_lastWaiting = command->_current;
                command->ShowStatePrompt();
            }
        }
        command->RunEvaluations();
    }

    void Rearm() {
        if (_agent) {
            _agent->InitializeAcquisition();
        }
    }

    void RestoreAgent() {
        if (const NoxHandle<NoxDialogAgent> agent = _agent.lock()) {
            agent->InitializeAcquisition();
            agent->RestoreValue(_value);
            agent->_outputSet = true;
        }
    }

    NoxWeak<NoxStateCommand> _command;
    const NoxStateAction& _action;
    NoxDialogState* _otherState; ///< Where the command waited on the other side of this step.
    NoxWeak<NoxDialogAgent> _agent;
    std::any _value;
    bool _agentStaysValued;
};

NoxStateCommand::NoxStateCommand(NoxString name, NoxBehaviorBits behavior, NoxCommandMode mode, NoxFrmEditor* editor)
    : NoxDialogAgent(std::move(name), behavior, mode, SelectorOf(editor)) {}

NoxStateCommand::~NoxStateCommand() {
    DropLocalSteps();
}

void NoxStateCommand::BuildGraph() {}

NoxHandle<NoxCommandGlobalUndo> NoxStateCommand::GetGlobalUndo() {
    return nullptr;
}

NoxDialogState* NoxStateCommand::GetInitialState(NoxString name) {
    if (!_initial) {
        _initial = AddDialogState(std::move(name));
    }
    return _initial;
}

NoxDialogState* NoxStateCommand::AddDialogState(NoxString name) {
    std::unique_ptr<NoxDialogState> state(new NoxDialogState(*this, std::move(name)));
    return _states.emplace_back(std::move(state)).get();
}

NoxDialogState* NoxStateCommand::GetCancelState() {
    if (!_cancelState) {
        _cancelState = AddDialogState("Cancel");
    }
    return _cancelState;
}

void NoxStateCommand::AddTransition(NoxDialogState* source, NoxDialogState* target, NoxStateCondition* condition,
                                    NoxStateAction* action) {
    if (NOX_CHECK(source)) {
        source->_transitions.push_back({target, condition, action});
    }
}

NoxStateCondition* NoxStateCommand::Condition(Method test) {
    return _conditions.emplace_back(std::make_unique<NoxStateCondition>(NoxStateCondition{std::move(test)})).get();
}

NoxStateCondition* NoxStateCommand::IsOutputSetCondition(NoxDialogAgent* agent) {
    return Condition([watched = NoxWeak(agent)] { return watched && !watched->IsDoomed() && watched->IsOutputSet(); });
}

NoxStateCondition* NoxStateCommand::IsLastModifiedAgentCondition(NoxDialogAgent* agent) {
    return Condition([this, watched = NoxWeak(agent)] { return watched && watched.get() == _evaluatedAgent; });
}

NoxStateCondition* NoxStateCommand::NotCondition(NoxStateCondition* condition) {
    return Condition([this, condition] { return !ConditionHolds(condition); });
}

NoxStateCondition* NoxStateCommand::AndCondition(NoxStateCondition* left, NoxStateCondition* right) {
    return Condition([this, left, right] { return ConditionHolds(left) && ConditionHolds(right); });
}

NoxStateAction* NoxStateCommand::Action(Method run, Method undo, Method redo) {
    NoxStateAction action{std::move(run), std::move(undo), std::move(redo)};
    return _actions.emplace_back(std::make_unique<NoxStateAction>(std::move(action))).get();
}

void NoxStateCommand::AddCSOClient(NoxDialogAgent* agent) {
    if (NOX_CHECK(agent)) {
        agent->_selectionClient = true;
    }
}

void NoxStateCommand::RunStart() {
    {
        const nox::ScopedValue busy(_busy, true);
        BuildGraph();
        if (IsDoomed()) {
            return;
        }
        Activate(_selector.get(), NoxNew<NoxStateActivateNotification>(ActivationType::Start).get());
    }
    FollowTransition(_initial);
    RunEvaluations();
}

void NoxStateCommand::RunResume() {
    {
        const nox::ScopedValue busy(_busy, true);
        Activate(_selector.get(), NoxNew<NoxStateActivateNotification>(ActivationType::Resume).get());
    }
    ShowStatePrompt();
    RunEvaluations();
}

void NoxStateCommand::RunEnd(bool withCancel) {
    _finished = true;
    _causes.clear();
    HandOverUndo(withCancel ? GetGlobalUndo() : nullptr);
    NoxCommand::RunEnd(withCancel);
}

bool NoxStateCommand::RunDelivery(NoxCommand& sender, NoxNotification& notification) {
    if (_finished) {
        return false;
    }
    if (RunCallback(sender, notification)) {
        return true;
    }
    if (IsListening()) {
        for (const NoxHandle<NoxDialogAgent>& agent : _current->GetAgents()) {
            if (OfferToAgent(*agent, sender, notification)) {
                return true;
            }
        }
    }
    return AnalyseNotification(&sender, &notification);
}

bool NoxStateCommand::RunOverhearing(NoxCommand& sender, NoxNotification& notification) {
    return !_finished && NoxDialogAgent::RunOverhearing(sender, notification);
}

bool NoxStateCommand::IsListening() const {
    return _current && !HasReachedItsEnd() && GetCommandState() == NoxCommandState::Active;
}

bool NoxStateCommand::IsWaitingFor(const NoxDialogAgent& agent) const {
    return _current && !HasReachedItsEnd() && _current->Holds(agent);
}

bool NoxStateCommand::OfferToAgent(NoxDialogAgent& agent, NoxCommand& sender, NoxNotification& notification) {
    if (!IsListening() || !IsWaitingFor(agent)) {
        return false;
    }
    bool taken = false;
    {
        const nox::ScopedValue busy(_busy, true);
        const nox::ScopedValue offering(_offered, &notification);
        taken = agent.Receive(sender, notification);
    }
    RunEvaluations();
    return taken;
}

void NoxStateCommand::NoteAgentChange(NoxDialogAgent& agent, NoxNotification* notification, bool valued) {
    if (!HasReachedItsEnd()) {
        _causes.push_back({&agent, notification ? notification : _offered, valued});
        RunEvaluations();
    }
}

void NoxStateCommand::RunEvaluations() {
    if (_busy) {
        return;
    }
    const NoxHandle<NoxStateCommand> self(this);
    const nox::ScopedValue busy(_busy, true);
    while (IsListening() && (_justEntered || !_causes.empty())) {
        if (std::exchange(_justEntered, false)) {
            EvaluateEntry();
        } else {
            EvaluateNextCause();
        }
    }
}

void NoxStateCommand::EvaluateEntry() {
    if (!_current->HasAgents()) {
        EvaluateTransitions(nullptr);
        return;
    }
    _lastWaiting = _current;
    if (!std::exchange(_current->_visited, true)) {
        OfferCurrentSelection();
    }
}

/// Each client in turn, and what one takes is evaluated before the next is offered anything: once a transition has
/// fired, the state and its later clients are left alone.
void NoxStateCommand::OfferCurrentSelection() {
    const NoxDialogState* const state = _current;
    for (const NoxHandle<NoxDialogAgent>& agent : _current->GetAgents()) {
        if (!agent->_selectionClient || agent->IsOutputSet()) {
            continue;
        }
        agent->TakeCurrentSelection();
        while (IsListening() && !_justEntered && !_causes.empty()) {
            EvaluateNextCause();
        }
        if (!IsListening() || _justEntered || _current != state) {
            return;
        }
    }
}

void NoxStateCommand::EvaluateNextCause() {
    const Cause cause = _causes.front();
    _causes.pop_front();
    // While the cause waited, the state may have changed or the agent may have been re-armed.
    const NoxHandle<NoxDialogAgent> agent = cause.agent.lock();
    if (!agent || !_current->Holds(*agent) || (cause.valued && !agent->IsOutputSet())) {
        return;
    }
    _lastNotification = cause.notification;
    const bool transitionFound = EvaluateTransitions(agent.get());
    if (!transitionFound && cause.valued && !agent->HasBehavior(NoxBehavior::kNoUndo)) {
        RequestLocalUndo();
    }
    // A value given meanwhile, by an action or a condition, waits for an evaluation of its own, after which it goes.
    if (agent->HasBehavior(NoxBehavior::kAutoRearm) && !IsValuationWaiting(*agent)) {
        agent->InitializeAcquisition();
    }
}

bool NoxStateCommand::IsValuationWaiting(const NoxDialogAgent& agent) const {
    return std::ranges::any_of(_causes,
                               [&](const Cause& cause) { return cause.valued && cause.agent.get() == &agent; });
}

/// Answers whether the condition of a transition held.
bool NoxStateCommand::EvaluateTransitions(NoxDialogAgent* agent) {
    ++_evaluation;
    const nox::ScopedValue evaluating(_evaluatedAgent, agent);

    // Saved first, since conditions and actions re-arm the agent.
    const bool undoable = KeepsLocalSteps() && !(agent && agent->HasBehavior(NoxBehavior::kNoUndo));
    std::any value = undoable && agent ? agent->SaveValue() : std::any();

    // A copy, since they may also add transitions.
    const std::vector<NoxDialogState::Transition> transitions = _current->_transitions;
    for (const auto& [target, condition, action] : transitions) {
        if (HasReachedItsEnd() || !ConditionHolds(condition)) {
            continue;
        }
        const bool succeeded = !action || !action->run || action->run();
        if ((succeeded || !condition) && !HasReachedItsEnd()) {
            if (undoable && action && action->undo) {
                PushLocalStep(NoxNew<LocalStep>(*this, *action, agent, std::move(value)));
            }
            FollowTransition(target);
        }
        return true;
    }
    return false;
}

bool NoxStateCommand::ConditionHolds(NoxStateCondition* condition) {
    if (!condition || !condition->test) {
        return true;
    }
    if (std::exchange(condition->evaluation, _evaluation) != _evaluation) {
        condition->answer = condition->test();
    }
    return condition->answer;
}

void NoxStateCommand::FollowTransition(NoxDialogState* target) {
    if (target && target != _cancelState) {
        EnterState(*target);
    } else if (!target && Repeats()) {
        StartNextRun();
    } else {
        _undoAtEnd = _undoAtEnd || target;
        _finished = true;
        RequestCancel();
    }
}

void NoxStateCommand::EnterState(NoxDialogState& state) {
    _current = &state;
    _justEntered = true;
    ShowStatePrompt();
}

bool NoxStateCommand::Repeats() const {
    return _repeat && !HasBehavior(NoxBehavior::kSelectCommand) && _initial && _initial->HasAgents();
}

void NoxStateCommand::StartNextRun() {
    HandOverUndo(GetGlobalUndo());
    _causes.clear();
    for (const std::unique_ptr<NoxDialogState>& state : _states) {
        state->_visited = true;
        for (const NoxHandle<NoxDialogAgent>& agent : state->GetAgents()) {
            agent->InitializeAcquisition();
        }
    }
    EnterState(*_initial);
}

void NoxStateCommand::ShowStatePrompt() {
    if (IsListening() && _selector) {
        _selector->SetPrompt(_current->_message ? *_current->_message : FindStatePrompt(*_current));
    }
}

NoxUnicodeString NoxStateCommand::FindStatePrompt(const NoxDialogState& state) const {
    for (int level = 0;; ++level) {
        const NoxString file = GetResourceFilename(level);
        if (file.IsEmpty()) {
            return {};
        }
        const NoxString owner = IsOtherResourceFile(level) ? GetResourceClass(level) : file;
        NoxMsgCatalog catalog;
        if (catalog.LoadMsgCatalog(file)) {
            if (std::optional prompt = catalog.GetCatalogMsg(owner + "." + state.GetName() + ".Message")) {
                return *std::move(prompt);
            }
        }
    }
}

NoxDiaNoEngine* NoxStateCommand::GetUndoEngine() const {
    return _selector ? _selector->GetNoEngine() : nullptr;
}

void NoxStateCommand::RequestLocalUndo() {
    if (NoxDiaNoEngine* const engine = GetUndoEngine()) {
        engine->CommitPendingRecords();
    }
}

bool NoxStateCommand::KeepsLocalSteps() const {
    const NoxDiaNoEngine* const engine = GetUndoEngine();
    return engine && !engine->IsSuspended() &&
           !HasBehavior(NoxBehavior::kNoLocalUndo | NoxBehavior::kNoLocalUndoByName);
}

void NoxStateCommand::PushLocalStep(NoxHandle<NoxUndoStep> step) {
    if (NoxDiaNoEngine* const engine = GetUndoEngine()) {
        _hasLocalSteps = true;
        engine->Push(std::move(step), this);
    }
}

void NoxStateCommand::DropLocalSteps() {
    NoxDiaNoEngine* const engine = GetUndoEngine();
    if (std::exchange(_hasLocalSteps, false) && engine) {
        engine->DropLocalSteps(this);
    }
}

void NoxStateCommand::HandOverUndo(NoxHandle<NoxCommandGlobalUndo> globalUndo) {
    DropLocalSteps();
    const bool rollBack = std::exchange(_undoAtEnd, false);
    if (const NoxHandle<NoxDiaNoEngine> engine = GetUndoEngine()) {
        engine->TakeBackParkedRecords(this);
        if (rollBack) {
            engine->RollBackPendingRecords();
        }
        engine->AddPendingRecord(std::move(globalUndo));
        engine->CommitPendingRecords();
    }
}
