#include "settings/SettingValue.h"

#include "TextScan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace nox {
namespace {

enum class Family { Integer, Real, Text };

struct TypeTraits {
    NoxSettingType type;
    std::string_view name;
    Family family;
    double lowest = 0;
    double highest = 0;
};

template <class T>
constexpr TypeTraits Numeric(NoxSettingType type, std::string_view name) {
    using Limits = std::numeric_limits<T>;
    return {type, name, Limits::is_integer ? Family::Integer : Family::Real, Limits::lowest(), Limits::max()};
}

constexpr TypeTraits kTypes[] = {
    Numeric<char>(NoxSettingType::Char, "char"),
    Numeric<unsigned char>(NoxSettingType::Byte, "byte"),
    Numeric<short>(NoxSettingType::Short, "short"),
    Numeric<int>(NoxSettingType::Int, "int"),
    Numeric<unsigned>(NoxSettingType::Unsigned, "unsigned"),
    Numeric<float>(NoxSettingType::Float, "float"),
    Numeric<double>(NoxSettingType::Double, "double"),
    {NoxSettingType::Text, "text", Family::Text},
};

const TypeTraits& TraitsOf(NoxSettingType type) {
    return *std::ranges::find(kTypes, type, &TypeTraits::type);
}

std::string FormatNumber(NoxSettingType type, double number) {
    switch (type) {
    case NoxSettingType::Double:
        return ExactText(number);
    case NoxSettingType::Float:
        return ExactText(static_cast<float>(number));
    default:
        return ExactText(static_cast<std::int64_t>(number));
    }
}

std::optional<double> ParseNumberAs(NoxSettingType type, std::string_view word) {
    switch (type) {
    case NoxSettingType::Double:
        return ParseNumber<double>(word);
    case NoxSettingType::Float:
        return ParseNumber<float>(word);
    default:
        return ParseNumber<std::int64_t>(word);
    }
}

bool TakeElement(std::string_view& text, SettingValue& value) {
    if (value.type == NoxSettingType::Text) {
        std::optional<std::string> element = TakeQuoted(text);
        if (element) {
            value.texts.push_back(std::move(*element));
        }
        return element.has_value();
    }
    const std::optional<double> element = ParseNumberAs(value.type, TakeWord(text));
    if (element) {
        value.numbers.push_back(*element);
    }
    return element.has_value();
}

} // namespace

bool SettingValue::CanBeReadAs(NoxSettingType wanted) const {
    const TypeTraits& traits = TraitsOf(wanted);
    const auto fits = [&traits](double number) {
        return !std::isfinite(number) || (number >= traits.lowest && number <= traits.highest);
    };
    return traits.family == TraitsOf(type).family && std::ranges::all_of(numbers, fits);
}

bool SettingValue::operator==(const SettingValue& other) const {
    const auto bits = [](double number) { return std::bit_cast<std::uint64_t>(number); };
    return type == other.type && texts == other.texts && std::ranges::equal(numbers, other.numbers, {}, bits, bits);
}

std::string_view NameOf(NoxSettingType type) {
    return TraitsOf(type).name;
}

std::string FormatElements(const SettingValue& value) {
    std::string text;
    for (std::size_t i = 0; i < value.Count(); ++i) {
        text += i > 0 ? " " : "";
        text += value.type == NoxSettingType::Text ? Quote(value.texts[i]) : FormatNumber(value.type, value.numbers[i]);
    }
    return text;
}

std::optional<SettingValue> ParseElements(NoxSettingType type, std::string_view text) {
    SettingValue value{type};
    do {
        if (!TakeElement(text, value)) {
            return std::nullopt;
        }
    } while (!TrimFront(text).empty());
    return value.CanBeReadAs(type) ? std::optional(std::move(value)) : std::nullopt;
}

std::string FormatTypedValue(const SettingValue& value) {
    return std::string(NameOf(value.type)) + '[' + std::to_string(value.Count()) + "] = " + FormatElements(value);
}

std::optional<SettingValue> ParseTypedValue(std::string_view text) {
    const TypeTraits* traits = std::ranges::find(kTypes, Trim(TakeUntil(text, "[=")), &TypeTraits::name);
    std::optional<std::size_t> count;
    if (TakeToken(text, "[")) {
        count = ParseNumber<std::size_t>(TakeUntil(text, "]"));
        if (!count || !TakeToken(text, "]")) {
            return std::nullopt;
        }
    }
    if (traits == std::end(kTypes) || !TakeToken(text, "=")) {
        return std::nullopt;
    }
    std::optional<SettingValue> value = ParseElements(traits->type, text);
    if (value && count && value->Count() != *count) {
        return std::nullopt;
    }
    return value;
}

} // namespace nox
