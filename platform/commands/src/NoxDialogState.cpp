/*
 * Holds the agents and the message of one state of a command. Agents are held weakly, so their
 * owners must keep them alive, and dead or doomed ones are passed over when the state is asked for
 * its agents.
 */
#include "NoxDialogState.h"

#include "NoxCheck.h"
#include "NoxStateCommand.h"

#include <algorithm>

namespace {

bool IsLiving(const NoxWeak<NoxDialogAgent>& agent) {
    return agent && !agent->IsDoomed();
}

} // namespace

NoxDialogState::NoxDialogState(NoxStateCommand& command, NoxString name) : _command(command), _name(std::move(name)) {}

void NoxDialogState::AddDialogAgent(NoxDialogAgent* agent) {
    // The command itself is refused as its own agent, and an agent already held is not added
    // again, so it is listed once. The null test must come first, since Holds takes a reference.
    if (NOX_CHECK(agent && agent != &_command) && !Holds(*agent)) {
        agent->_command = &_command;
        _agents.emplace_back(agent);
    }
}

void NoxDialogState::SetMessage(NoxUnicodeString message) {
    _message = std::move(message);
    // A state that is not the current one of a listening command just stores its message.
    if (IsActivated()) {
        _command.ShowStatePrompt();
    }
}

bool NoxDialogState::IsActivated() const {
    return _command.IsListening() && _command.GetCurrentState() == this;
}

std::vector<NoxHandle<NoxDialogAgent>> NoxDialogState::GetAgents() const {
    std::vector<NoxHandle<NoxDialogAgent>> living;
    living.reserve(_agents.size());
    for (const NoxWeak<NoxDialogAgent>& agent : _agents) {
        if (IsLiving(agent)) {
            living.push_back(agent.lock());
        }
    }
    return living;
}

bool NoxDialogState::HasAgents() const {
    return std::ranges::any_of(_agents, IsLiving);
}

bool NoxDialogState::Holds(const NoxDialogAgent& agent) const {
    return !agent.IsDoomed() && std::ranges::any_of(_agents, [&](const auto& held) { return held.get() == &agent; });
}
