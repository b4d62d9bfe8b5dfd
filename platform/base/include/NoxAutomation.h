#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The boolean of scripts. Any value but 0 is taken for true; only -1 is ever given.
using VARIANT_BOOL = std::int16_t;

inline constexpr VARIANT_BOOL kVariantTrue = -1;
inline constexpr VARIANT_BOOL kVariantFalse = 0;

constexpr VARIANT_BOOL NoxToVariantBool(bool value) {
    return value ? kVariantTrue : kVariantFalse;
}

/// The text of scripts: 16-bit units, which need not be well-formed. Like the array, it frees itself.
using BSTR = std::u16string;
using NoxSafeArrayVariant = std::vector<BSTR>;

NOX_API BSTR NoxToBSTR(const NoxUnicodeString& text);
/// Nothing when a surrogate lacks its other half.
NOX_API std::optional<NoxUnicodeString> NoxFromBSTR(std::u16string_view text);
NOX_API NoxSafeArrayVariant BuildSafeArrayVariant(std::span<const std::string_view> texts);

NOX_DECLARE_INTERFACE(OrbexBase);

/// What every object that scripts can reach answers.
class NOX_API OrbexBase : public virtual NoxBaseUnknown {
    NOX_INTERFACE(OrbexBase, NoxBaseUnknown);

    /// The name under which NoxInstantiateComponent gives the root of all such objects, while an application runs.
    static constexpr std::string_view kApplicationComponent = "OrbexApplicationRoot";

    virtual HRESULT get_Application(OrbexBase_var& application) = 0;
    virtual HRESULT get_Parent(OrbexBase_var& parent) = 0;
    virtual HRESULT get_Name(BSTR& name) = 0;
    virtual HRESULT put_Name(const BSTR& name) = 0;
    /// The side of this object that the automation interface of that name shows.
    virtual HRESULT GetItem(const BSTR& name, OrbexBase_var& item) = 0;
};
