#include "NoxAutomationObject.h"

#include "NoxObject.h"

#include <optional>

/// The numbers of the methods of OrbexBase, counted from the last of the derived classes'.
enum class NoxAutomationObject::Inherited {
    GetApplication = 1,
    GetParent,
    GetName,
    PutName,
    GetItem,
};

namespace {

HRESULT FindApplication(OrbexBase_var& application) {
    application = NoxInstantiateComponent<OrbexBase>(OrbexBase::kApplicationComponent);
    return application ? S_OK : E_FAIL;
}

} // namespace

NoxAutomationObject::NoxAutomationObject(std::string_view interfaceName, int methodCount)
    : _interfaceName(interfaceName), _methodCount(methodCount), _name(NoxToBSTR(GetImpl()->IsA())) {}

HRESULT NoxAutomationObject::get_Application(OrbexBase_var& application) {
    return Call<OrbexBase>(MethodOf(Inherited::GetApplication, __func__), {},
                           [&](OrbexBase&) { return FindApplication(application); });
}

HRESULT NoxAutomationObject::get_Parent(OrbexBase_var& parent) {
    return Call<OrbexBase>(MethodOf(Inherited::GetParent, __func__), {},
                           [&](OrbexBase&) { return FindApplication(parent); });
}

HRESULT NoxAutomationObject::get_Name(BSTR& name) {
    const auto read = [&](OrbexBase&) {
        name = _name;
        return S_OK;
    };
    return Call<OrbexBase>(MethodOf(Inherited::GetName, __func__), {}, read, name);
}

HRESULT NoxAutomationObject::put_Name(const BSTR& name) {
    return Call<OrbexBase>(MethodOf(Inherited::PutName, __func__), std::array{ToLog(name)}, [&](OrbexBase&) {
        _name = name;
        return S_OK;
    });
}

HRESULT NoxAutomationObject::GetItem(const BSTR& name, OrbexBase_var& item) {
    return Call<OrbexBase>(MethodOf(Inherited::GetItem, __func__), std::array{ToLog(name)}, [&](OrbexBase& object) {
        const std::optional<NoxUnicodeString> interfaceName = NoxFromBSTR(name);
        item = interfaceName ? NoxCast<OrbexBase>(object.FindAdapter(interfaceName->View())) : nullptr;
        return item ? S_OK : E_FAIL;
    });
}

NoxLogArgument NoxAutomationObject::ToLog(const BSTR& text) {
    return NoxFromBSTR(text).value_or(NoxUnicodeString(NoxUnicodeChar(NoxUnicodeChar::kReplacement)));
}

NoxMethod NoxAutomationObject::MethodOf(Inherited operation, std::string_view name) const {
    return {_methodCount + static_cast<int>(operation), name};
}
