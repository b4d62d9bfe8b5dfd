#pragma once

#include "NoxAutomation.h"
#include "NoxJournal.h"

#include <array>
#include <functional>
#include <span>
#include <string_view>

/// The base of an extension that shows its object to scripts and journals every call.
class NOX_API NoxAutomationObject : public virtual OrbexBase {
    NOX_CLASS(NoxAutomationObject, NoxBaseUnknown, OrbexBase);

    /// Fails while no application runs.
    HRESULT get_Application(OrbexBase_var& application) override;
    /// The application, unless a derived class says otherwise.
    HRESULT get_Parent(OrbexBase_var& parent) override;
    /// The extended object's class, until a script names it.
    HRESULT get_Name(BSTR& name) override;
    HRESULT put_Name(const BSTR& name) override;
    HRESULT GetItem(const BSTR& name, OrbexBase_var& item) override;

protected:
    /// The derived classes' methods have the numbers from 1 to `methodCount`; those above follow on.
    NoxAutomationObject(std::string_view interfaceName, int methodCount);

    /// Does some work on an interface of the extended object, between the journal's two hooks.
    template <class Interface, class Work, class... Outputs>
    HRESULT Call(NoxMethod method, std::span<const NoxLogArgument> inputs, Work work, const Outputs&... outputs) {
        const NoxCallContext context = ExitBeforeCall(_interfaceName, method, inputs);
        const NoxHandle<Interface> target = NoxQuery<Interface>(this);
        const HRESULT result = target ? std::invoke(work, *target) : E_NOINTERFACE;
        if (context.journal && Succeeded(result)) {
            ExitAfterCall(context, result, std::array<NoxLogArgument, sizeof...(outputs)>{ToLog(outputs)...});
        } else {
            ExitAfterCall(context, result);
        }
        return result;
    }

    template <class Number>
    static NoxLogArgument ToLog(Number number) {
        return number;
    }
    static NoxLogArgument ToLog(VARIANT_BOOL on) { return on != kVariantFalse; }
    static NoxLogArgument ToLog(const BSTR& text);

private:
    enum class Inherited;
    NoxMethod MethodOf(Inherited operation, std::string_view name) const;

    std::string_view _interfaceName;
    int _methodCount;
    BSTR _name;
};
