/*
 * Finds interface ids by text in two separate ways: through aliases added at run time, and through
 * the meta classes by name.
 */
#include "NoxInterfaceNames.h"

#include "NoxImmortal.h"
#include "NoxMetaClass.h"

#include <map>
#include <string>

namespace {

struct Aliases : std::map<std::string, IID, std::less<>> {};

} // namespace

void NoxAddInterfaceAlias(std::string_view alias, const IID& interface) {
    // Adding a known alias again replaces its id.
    NoxImmortal<Aliases>().insert_or_assign(std::string(alias), interface);
}

std::optional<IID> QueryByAlias(std::string_view alias) {
    const Aliases& aliases = NoxImmortal<Aliases>();
    const auto found = aliases.find(alias);
    return found != aliases.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<IID> QueryDicoIIDNameByName(std::string_view interfaceName) {
    const NoxMetaClass* const type = NoxMetaClass::Find(interfaceName);
    // A known type that isn't an interface gives nothing, just as an unknown name does.
    return type && type->GetKind() == NoxMetaClass::Kind::Interface ? std::optional(type->GetClassId()) : std::nullopt;
}
