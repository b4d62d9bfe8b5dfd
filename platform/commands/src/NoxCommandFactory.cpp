/*
 * Keeps a shared registry from class names to creators and builds commands and other objects by
 * name. Registrations enter and leave the registry with their own lifetime, so it holds bare
 * pointers to them. Where several share a name, the newest one decides both what is created and
 * which argument type is reported. Commands made here are also remembered weakly, so that those
 * not yet stacked can be asked to cancel later.
 */
#include "NoxCommandFactory.h"

#include "NoxCommand.h"
#include "NoxImmortal.h"

#include <iterator>
#include <map>
#include <vector>

namespace {

struct Creators {
    /// Registrations of one name stay in the order in which they came.
    std::multimap<std::string_view, const NoxCreatorRegistration*> byName;
    std::vector<NoxWeak<NoxCommand>> created;
};

auto& TheCreators() {
    return NoxImmortal<Creators>().byName;
}

} // namespace

NoxCreatorRegistration::NoxCreatorRegistration(const char* className, Creator creator,
                                               const std::type_info& argumentType)
    : _creator(creator), _argumentType(argumentType) {
    // The key is a view of className, not a copy, so the string must outlive the registration.
    TheCreators().emplace(className, this);
}

NoxCreatorRegistration::~NoxCreatorRegistration() {
    std::erase_if(TheCreators(), [this](const auto& entry) { return entry.second == this; });
}

NoxBaseUnknown* NoxCreateExternalObject(std::string_view className, NoxCreationArgument argument) {
    // The newest registration comes last in its range: with A and then B under one name, B
    // creates, and A takes over again once B is destroyed.
    const auto [first, last] = TheCreators().equal_range(className);
    return first == last ? nullptr : std::prev(last)->second->Create(argument);
}

NoxCommand* NoxCreateCommand(std::string_view className, NoxCreationArgument argument) {
    NoxBaseUnknown* const object = NoxCreateExternalObject(className, argument);
    NoxCommand* const command = NoxCast<NoxCommand>(object);
    if (command) {
        std::vector<NoxWeak<NoxCommand>>& created = NoxImmortal<Creators>().created;
        std::erase_if(created, [](const NoxWeak<NoxCommand>& earlier) { return !earlier; });
        created.emplace_back(command);
    } else if (object) {
        // The caller will get null for an object that is not a command, so it must be released
        // here or nobody could.
        object->Release();
    }
    return command;
}

void NoxCancelUnstackedCommands() {
    for (const NoxWeak<NoxCommand>& command : NoxImmortal<Creators>().created) {
        if (command && command->GetCommandState() == NoxCommandState::Unstacked && !command->GetFather()) {
            command->RequestCancel();
        }
    }
}

bool NoxIsCreatableByName(std::string_view className) {
    return TheCreators().contains(className);
}

bool NoxIsCreatedWith(std::string_view className, const std::type_info& argumentType) {
    const auto [first, last] = TheCreators().equal_range(className);
    return first != last && std::prev(last)->second->GetArgumentType() == argumentType;
}
