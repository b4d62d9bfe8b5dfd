/*
 * Creates a component by name: the creator found for that late type makes the instance, which is
 * then asked for the wanted interface.
 */
#include "NoxObject.h"

HRESULT NoxInstantiateComponent(std::string_view name, const IID& id, void** result) {
    if (!result) {
        return E_INVALIDARG;
    }
    *result = nullptr;
    const NoxICreateInstance_var creator = NoxQueryLateType<NoxICreateInstance>(name);
    if (!creator) {
        return E_FAIL;
    }
    NoxBaseUnknown_var instance;
    if (const HRESULT created = creator->CreateInstance(instance); Failed(created)) {
        return created;
    }
    // A creator may report success and still give no instance, which counts as failure.
    return instance ? instance->QueryInterface(id, result) : E_FAIL;
}
