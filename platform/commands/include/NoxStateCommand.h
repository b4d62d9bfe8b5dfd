#pragma once

#include "NoxCommandInterfaces.h"
#include "NoxDialogAgent.h"
#include "NoxDialogState.h"
#include "NoxUndoStep.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <type_traits>
#include <vector>

class NoxDiaNoEngine;

/// What `Activate` of a state command receives.
class NOX_API NoxStateActivateNotification : public NoxNotification {
    NOX_CLASS(NoxStateActivateNotification, NoxNotification);

    enum class Type { Start = 0, Resume = 1 };

    explicit NoxStateActivateNotification(Type type) : _type(type) {}

    Type GetType() const { return _type; }

private:
    Type _type;
};

/// A command described by a graph of states, whose agents wait for the user.
///
/// Starting is `BuildGraph`, `Activate`, then entering the initial state. A state without agents is evaluated once,
/// on entry; one with agents only each time that one of them is valued or modified. An evaluation fires the first
/// transition, in the order added, whose condition holds. Evaluations never nest: what is valued meanwhile is
/// evaluated next. A started command gets `Cancel` once, whether it reached its end or was displaced.
class NOX_API NoxStateCommand : public NoxDialogAgent, public NoxIInteractiveCommand, public NoxICCHelp {
    NOX_CLASS(NoxStateCommand, NoxDialogAgent, NoxIInteractiveCommand, NoxICCHelp);

    /// A condition, or an action with its undo and redo.
    using Method = std::function<bool()>;
    template <class Self>
    using MethodOf = bool (Self::*)();

    /// Queues the command on the selector of `editor`, or of the current editor.
    explicit NoxStateCommand(NoxString name, NoxBehaviorBits behavior = NoxBehavior::kNone,
                             NoxCommandMode mode = NoxCommandMode::Exclusive, NoxFrmEditor* editor = nullptr);
    ~NoxStateCommand() override;

    /// Called once, when the command starts. A graph without an initial state ends at once.
    virtual void BuildGraph();

    /// What the run leaves on the undo stack, as one step with the pending records; null for nothing. Asked once per
    /// run, just before `Cancel`. A command that dooms itself is not asked.
    virtual NoxHandle<NoxCommandGlobalUndo> GetGlobalUndo();

    /// The first call makes the state; the name may be empty.
    NoxDialogState* GetInitialState(NoxString name = {});
    NoxDialogState* AddDialogState(NoxString name);
    /// A transition to it ends the command and undoes the pending records.
    NoxDialogState* GetCancelState();
    /// Null until the first `Activate` has returned.
    NoxDialogState* GetCurrentState() const { return _current; }

    /// A null target is the end, and a missing condition holds. An action that answers false holds back a transition
    /// that has a condition; one without completes all the same.
    void AddTransition(NoxDialogState* source, NoxDialogState* target, NoxStateCondition* condition = nullptr,
                       NoxStateAction* action = nullptr);

    /// A condition may act: it is asked at most once per evaluation, however many transitions use it.
    NoxStateCondition* Condition(Method test);
    template <std::derived_from<NoxStateCommand> Self>
    NoxStateCondition* Condition(MethodOf<Self> test) {
        return Condition(Bind(test));
    }
    template <std::derived_from<NoxStateCommand> Self>
    NoxStateCondition* Condition(bool (Self::*test)() const) {
        return Condition(Bind(test));
    }
    NoxStateCondition* IsOutputSetCondition(NoxDialogAgent* agent);
    /// Holds only in the evaluation that this agent caused.
    NoxStateCondition* IsLastModifiedAgentCondition(NoxDialogAgent* agent);
    NoxStateCondition* NotCondition(NoxStateCondition* condition);
    /// The right one is not asked when the left one fails.
    NoxStateCondition* AndCondition(NoxStateCondition* left, NoxStateCondition* right);

    /// With an undo method, each firing is a local undo step, which lasts until the command ends. Redoing it gives the
    /// agent that caused it its value back and then runs the redo method.
    NoxStateAction* Action(Method run, Method undo = {}, Method redo = {});
    template <std::derived_from<NoxStateCommand> Self>
    NoxStateAction* Action(MethodOf<Self> run, std::type_identity_t<MethodOf<Self>> undo = nullptr,
                           std::type_identity_t<MethodOf<Self>> redo = nullptr) {
        return Action(Bind(run), Bind(undo), Bind(redo));
    }

    /// Offers the agent the current selection when its state is first entered.
    void AddCSOClient(NoxDialogAgent* agent);

    /// In repeat mode the end hands over the global undo, re-arms the agents and leads back to the initial state,
    /// which the selection no longer feeds. It does not apply to Select, nor when that state has no agents.
    void SetRepeatMode(bool repeat) { _repeat = repeat; }

    /// The notification behind the latest evaluation; null when code caused it.
    NoxNotification* GetLastNotification() const { return _lastNotification.get(); }

    /// True while a redo method runs.
    bool IsRedoMode() const { return _redoing; }

    /// Makes one undo step of the pending records now.
    void RequestLocalUndo();

    /// The records that are pending when the command ends are undone and dropped.
    void ExecuteUndoAtEnd() { _undoAtEnd = true; }

    void SetRole(Role role) override { _role = role; }
    Role GetRole() const override { return _role; }
    void SetHelpId(NoxString id) override { _helpId = std::move(id); }
    const NoxString& GetHelpId() const override { return _helpId; }

private:
    friend class NoxDialogAgent;
    friend class NoxDialogState;

    class LocalStep;

    /// A change of an agent that waits for its evaluation.
    struct Cause {
        NoxWeak<NoxDialogAgent> agent;
        nox::KeptNotification notification;
        bool valued = false;
    };

    template <class Self, class Signature>
    Method Bind(Signature Self::*method) {
        return method ? Method([self = static_cast<Self*>(this), method] { return (self->*method)(); }) : Method();
    }

    void RunStart() final;
    void RunResume() final;
    void RunEnd(bool withCancel) final;
    bool RunDelivery(NoxCommand& sender, NoxNotification& notification) final;
    bool RunOverhearing(NoxCommand& sender, NoxNotification& notification) final;
    bool MayUndoItsRecords() const final { return _cancelState || _undoAtEnd; }

    bool HasReachedItsEnd() const { return _finished || IsDoomed(); }
    bool IsListening() const;
    bool IsWaitingFor(const NoxDialogAgent& agent) const;
    bool OfferToAgent(NoxDialogAgent& agent, NoxCommand& sender, NoxNotification& notification);
    void NoteAgentChange(NoxDialogAgent& agent, NoxNotification* notification, bool valued);

    void RunEvaluations();
    void EvaluateEntry();
    void OfferCurrentSelection();
    void EvaluateNextCause();
    bool IsValuationWaiting(const NoxDialogAgent& agent) const;
    bool EvaluateTransitions(NoxDialogAgent* agent);
    bool ConditionHolds(NoxStateCondition* condition);
    void FollowTransition(NoxDialogState* target);
    void EnterState(NoxDialogState& state);
    bool Repeats() const;
    void StartNextRun();
    void ShowStatePrompt();
    NoxUnicodeString FindStatePrompt(const NoxDialogState& state) const;

    NoxDiaNoEngine* GetUndoEngine() const;
    bool KeepsLocalSteps() const;
    void PushLocalStep(NoxHandle<NoxUndoStep> step);
    void DropLocalSteps();
    void HandOverUndo(NoxHandle<NoxCommandGlobalUndo> globalUndo);

    std::vector<std::unique_ptr<NoxDialogState>> _states;
    std::vector<std::unique_ptr<NoxStateCondition>> _conditions;
    std::vector<std::unique_ptr<NoxStateAction>> _actions;
    NoxDialogState* _initial = nullptr;
    NoxDialogState* _cancelState = nullptr;
    NoxDialogState* _current = nullptr;
    NoxDialogState* _lastWaiting = nullptr; ///< The latest state with agents: where an undo leads back to.

    std::list<Cause> _causes;
    NoxNotification* _offered = nullptr;
    nox::KeptNotification _lastNotification;
    const NoxDialogAgent* _evaluatedAgent = nullptr;
    std::uint64_t _evaluation = 0;

    NoxString _helpId;
    Role _role = Role::Ordinary;
    bool _busy = false; ///< Code of the command or of an agent is running: evaluations wait.
    bool _justEntered = false;
    bool _finished = false;
    bool _repeat = false;
    bool _redoing = false;
    bool _undoAtEnd = false;
    bool _hasLocalSteps = false;
};
