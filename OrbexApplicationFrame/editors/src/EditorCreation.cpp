/*
 * Turns a class name into a new editor: its first factory token names a factory interface, and the
 * manager's own adapter to that interface does the making.
 */
#include "EditorCreation.h"

#include "NoxFactoryToken.h"
#include "NoxIGenericFactory.h"
#include "NoxMetaClass.h"

namespace nox {

NoxBaseUnknown_var CreateEditor(NoxBaseUnknown& manager, std::string_view className, std::string_view interfaceName) {
    const NoxListPtr<const NoxFactoryToken> tokens = NoxFactoryToken::GetTokensFromObject(className);
    // Lists count from 1, so tokens[1] is the first token, read only after the emptiness test.
    const NoxMetaClass* const factoryInterface =
        tokens.IsEmpty() ? nullptr : NoxMetaClass::Find(tokens[1]->GetFactory());
    NoxIGenericFactory* const factory =
        factoryInterface ? NoxCast<NoxIGenericFactory>(manager.FindAdapter(factoryInterface->GetClassId())) : nullptr;
    return factory ? factory->Create(NoxString(interfaceName)) : nullptr;
}

} // namespace nox
