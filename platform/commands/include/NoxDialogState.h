#pragma once

#include "NoxHandle.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <optional>
#include <vector>

class NoxDialogAgent;
class NoxDialogState;
class NoxStateCommand;

/// A state command makes and owns its conditions and actions: see NoxStateCommand::Condition and Action.
struct NoxStateCondition;
struct NoxStateAction;

/// A state of a NoxStateCommand, which owns it.
class NOX_API NoxDialogState {
public:
    NoxDialogState(const NoxDialogState&) = delete;
    NoxDialogState& operator=(const NoxDialogState&) = delete;

    const NoxString& GetName() const { return _name; }

    /// Agents are offered notifications in the order added, and the first taker stops them. The state does not own
    /// the agent, which may be in several states of one command.
    void AddDialogAgent(NoxDialogAgent* agent);

    /// Replaces the prompt from the catalog. It shows at once when the state is activated.
    void SetMessage(NoxUnicodeString message);

    /// Whether this is the current state of an active command.
    bool IsActivated() const;

private:
    friend class NoxStateCommand;

    struct Transition {
        NoxDialogState* target;
        NoxStateCondition* condition;
        NoxStateAction* action;
    };

    NoxDialogState(NoxStateCommand& command, NoxString name);

    /// The living agents. A copy, since whatever is done with one may add or destroy others.
    std::vector<NoxHandle<NoxDialogAgent>> GetAgents() const;
    bool HasAgents() const;
    bool Holds(const NoxDialogAgent& agent) const;

    NoxStateCommand& _command;
    NoxString _name;
    std::optional<NoxUnicodeString> _message;
    std::vector<NoxWeak<NoxDialogAgent>> _agents;
    std::vector<Transition> _transitions;
    bool _visited = false;
};
