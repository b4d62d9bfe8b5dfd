#pragma once

#include "NoxAutomationObject.h"
#include "NoxJournal.h"
#include "NoxSettingInfo.h"
#include "OrbexSettingController.h"

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

/// The base of a controller's automation twin: an extension of the controller that shows its attributes to scripts and
/// journals every call. A twin has one NOX_AUTOMATION_PROPERTY line for each property.
class NOX_API NoxSysAutoSettingController : public NoxAutomationObject, public virtual OrbexSettingController {
    NOX_CLASS(NoxSysAutoSettingController, NoxAutomationObject, OrbexSettingController);

    HRESULT Commit() override;
    HRESULT Rollback() override;
    HRESULT ResetToAdminValues() override;
    HRESULT ResetToAdminValuesByName(const NoxSafeArrayVariant& names) override;
    HRESULT SaveRepository() override;

protected:
    /// What a script's variable holds after a read that fails.
    enum class FailedRead { KeepsVariable, GivesDefault };

    /// The twin's own methods have the numbers from 1 to `methodCount`; those above follow on, and then those of
    /// OrbexBase.
    NoxSysAutoSettingController(std::string_view interfaceName, int methodCount);

    /// The default of an attribute that has none is 0.
    template <class Attributes, class Value, class Script>
    HRESULT Read(NoxMethod method, HRESULT (Attributes::*get)(Value*), Script& output, FailedRead failedRead) {
        const auto read = [&](Attributes& attributes) {
            Value value{};
            const HRESULT result = (attributes.*get)(&value);
            if (Succeeded(result) || failedRead == FailedRead::GivesDefault) {
                output = ToScript(value);
            }
            return result;
        };
        return Call<Attributes>(method, {}, read, output);
    }

    template <class Attributes, class Value, class Script>
    HRESULT Write(NoxMethod method, HRESULT (Attributes::*set)(const Value&), const Script& input) {
        return Call<Attributes>(method, std::array{ToLog(input)}, [&](Attributes& attributes) {
            const std::optional<Value> value = FromScript(input);
            return value ? (attributes.*set)(*value) : E_FAIL;
        });
    }

    template <class Attributes>
    HRESULT Describe(NoxMethod method, HRESULT (Attributes::*getInfo)(NoxSettingInfo*), BSTR& level, BSTR& lock,
                     VARIANT_BOOL& changed) {
        const auto describe = [&](Attributes& attributes) {
            NoxSettingInfo info;
            const HRESULT result = (attributes.*getInfo)(&info);
            return Failed(result) ? result : ToScript(info, level, lock, changed);
        };
        return Call<Attributes>(method, {}, describe, level, lock, changed);
    }

    template <class Attributes>
    HRESULT Lock(NoxMethod method, HRESULT (Attributes::*setLock)(bool), VARIANT_BOOL locked) {
        return Call<Attributes>(method, std::array{ToLog(locked)},
                                [&](Attributes& attributes) { return (attributes.*setLock)(locked != kVariantFalse); });
    }

private:
    // An attribute of one byte is a boolean. A number is the same on all three sides.
    template <class Number>
    static Number ToScript(Number number) {
        return number;
    }
    static VARIANT_BOOL ToScript(unsigned char on) { return NoxToVariantBool(on != 0); }
    static BSTR ToScript(const NoxUnicodeString& text) { return NoxToBSTR(text); }
    static HRESULT ToScript(const NoxSettingInfo& info, BSTR& level, BSTR& lock, VARIANT_BOOL& changed);

    template <class Number>
    static Number FromScript(Number number) {
        return number;
    }
    static unsigned char FromScript(VARIANT_BOOL on) { return on != kVariantFalse; }
    static std::optional<NoxUnicodeString> FromScript(const BSTR& text) { return NoxFromBSTR(text); }

    enum class Inherited;
    NoxMethod MethodOf(Inherited operation, std::string_view name) const;

    int _methodCount;
};

/// How an automation operation takes an input of that type.
template <class T>
using NoxScriptInput = std::conditional_t<std::is_arithmetic_v<T>, T, const T&>;

// These go in a twin's class, which names the controller's interface `Attributes`. `number` is the first method's.

/// Defines get_<Property> and put_<Property>.
#define NOX_AUTOMATION_VALUE(number, Property, Type, Attribute, failedRead)                                            \
    HRESULT get_##Property(Type& value) override {                                                                     \
        return Read({number, __func__}, &Attributes::Get##Attribute, value, FailedRead::failedRead);                   \
    }                                                                                                                  \
    HRESULT put_##Property(NoxScriptInput<Type> value) override {                                                      \
        return Write({number + 1, __func__}, &Attributes::Set##Attribute, value);                                      \
    }                                                                                                                  \
    static_assert(true)

/// Defines those two, Get<Property>Info and Set<Property>Lock.
#define NOX_AUTOMATION_PROPERTY(number, Property, Type, Attribute, failedRead)                                         \
    HRESULT Get##Property##Info(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) override {                             \
        return Describe({number + 2, __func__}, &Attributes::Get##Attribute##Info, level, lock, changed);              \
    }                                                                                                                  \
    HRESULT Set##Property##Lock(VARIANT_BOOL locked) override {                                                        \
        return Lock({number + 3, __func__}, &Attributes::Set##Attribute##Lock, locked);                                \
    }                                                                                                                  \
    NOX_AUTOMATION_VALUE(number, Property, Type, Attribute, failedRead)
