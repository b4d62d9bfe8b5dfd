/*
 * Carries a set of property values between callers and the properties object, one slot per
 * property type. Each slot tells apart a missing value, a given one and one marked as default, and
 * keeps an optional inheritance flag independently of the value. Setters check the type with
 * NOX_CHECK and ignore one that is no value; getters report it as missing.
 */
#include "NoxVisPropertiesValues.h"

#include "NoxCheck.h"
#include "NoxPackedColor.h"

#include <algorithm>

void NoxVisPropertiesValues::SetColor(unsigned red, unsigned green, unsigned blue, Flag imposed) {
    // Keeps a channel from spilling into its neighbours when packed: 300 becomes 255.
    const auto clamp = [](unsigned component) { return std::min(component, kNoxColorChannelMask); };
    Set(NoxVPColor, NoxPackColor(clamp(red), clamp(green), clamp(blue)), imposed);
}

HRESULT NoxVisPropertiesValues::GetColor(unsigned& red, unsigned& green, unsigned& blue) const {
    const std::optional<unsigned> color = Get(NoxVPColor);
    if (!color) {
        return E_FAIL;
    }
    std::tie(red, green, blue) = NoxUnpackColor(*color);
    return S_OK;
}

void NoxVisPropertiesValues::SetInheritance(NoxVisPropertyType type, bool imposed) {
    if (NOX_CHECK(IsValue(type))) {
        _hasFlag[type] = true;
        _flags[type] = imposed;
    }
}

NoxVisPropertiesValues::Flag NoxVisPropertiesValues::GetInheritance(NoxVisPropertyType type) const {
    return IsValue(type) && _hasFlag[type] ? Flag(_flags[type]) : std::nullopt;
}

HRESULT NoxVisPropertiesValues::GetInheritance(NoxVisPropertyType type, unsigned& flag) const {
    const Flag imposed = GetInheritance(type);
    if (!imposed) {
        return E_FAIL;
    }
    flag = *imposed;
    return S_OK;
}

void NoxVisPropertiesValues::Set(NoxVisPropertyType type, unsigned value, Flag imposed) {
    if (!NOX_CHECK(IsValue(type))) {
        return;
    }
    _values[type] = value;
    _hasValue[type] = true;
    // A plain Set() ends the default state, which is why SetDefault() marks the slot only after
    // calling it.
    _isDefault[type] = false;
    if (imposed) {
        SetInheritance(type, *imposed);
    }
}

std::optional<unsigned> NoxVisPropertiesValues::Get(NoxVisPropertyType type) const {
    return IsValue(type) && _hasValue[type] ? std::optional(_values[type]) : std::nullopt;
}

void NoxVisPropertiesValues::SetDefault(NoxVisPropertyType type, unsigned value) {
    if (NOX_CHECK(IsValue(type))) {
        Set(type, value);
        _isDefault[type] = true;
    }
}
