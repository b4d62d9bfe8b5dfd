#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

/// An object that is nothing but a late type: it answers the extensions of that name. This is how a library finds what
/// another has registered under an agreed name.
class NOX_API NoxObject : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxObject, NoxBaseUnknown);

    explicit NoxObject(std::string_view lateType) { SetLateType(lateType); }
};

/// Asks a new object of a late type for an interface, which then keeps that object alive.
template <class Interface>
NoxHandle<Interface> NoxQueryLateType(std::string_view lateType) {
    return NoxQuery<Interface>(NoxNew<NoxObject>(lateType));
}

NOX_DECLARE_INTERFACE(NoxICreateInstance);

/// Bound to the name of a component, it lets other libraries make that component by name.
class NOX_API NoxICreateInstance : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxICreateInstance, NoxBaseUnknown);

    virtual HRESULT CreateInstance(NoxBaseUnknown_var& instance) = 0;
};

/// Makes a component by name and gives a new reference to one of its interfaces. E_FAIL for an unknown name.
NOX_API HRESULT NoxInstantiateComponent(std::string_view name, const IID& id, void** result);

template <class Interface>
NoxHandle<Interface> NoxInstantiateComponent(std::string_view name) {
    void* result = nullptr;
    NoxInstantiateComponent(name, Interface::ClassId(), &result);
    return NoxAdopt(static_cast<Interface*>(result));
}
