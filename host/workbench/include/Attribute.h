#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace orbex {

/// What a unit measures.
enum class Quantity { Length, Angle };

struct Unit {
    std::string_view symbol;
    /// In metres or radians.
    double size;
    Quantity quantity;
};

/// A number with its unit, as it was written.
struct Magnitude {
    double number;
    const Unit* unit;

    double GetMksValue() const { return number * unit->size; }
};

/// One value of an enumeration.
struct Enumerator {
    std::string name;
};

/// A named value of a model object, for queries to find it by.
struct Attribute {
    using Value = std::variant<bool, int, double, Magnitude, std::string, Enumerator>;

    std::string name;
    Value value;
};

} // namespace orbex
