#pragma once

#include "NoxSettingRepository.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nox {

/// The values of one attribute, at least one.
struct SettingValue {
    NoxSettingType type = NoxSettingType::Int;
    /// A double holds every numeric type exactly.
    std::vector<double> numbers = {};
    std::vector<std::string> texts = {};

    std::size_t Count() const { return numbers.size() + texts.size(); }
    bool CanBeReadAs(NoxSettingType wanted) const;

    /// Numbers are compared bit for bit: a NaN equals itself, and -0 is not 0.
    bool operator==(const SettingValue& other) const;
};

std::string_view NameOf(NoxSettingType type);

/// The values between blanks, with texts quoted: `1 2 3`.
std::string FormatElements(const SettingValue& value);
std::optional<SettingValue> ParseElements(NoxSettingType type, std::string_view text);

/// The type and count as well: `int[3] = 1 2 3`. Without a count, any number of values is read.
std::string FormatTypedValue(const SettingValue& value);
std::optional<SettingValue> ParseTypedValue(std::string_view text);

} // namespace nox
