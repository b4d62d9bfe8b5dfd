#pragma once

// The numbers of the text formats: each written after a space, as the shortest text that reads back equal, whatever
// the locale.

#include <array>
#include <charconv>
#include <cstddef>
#include <string>

namespace nox_text {

template <class Number>
void AppendNumber(std::string& text, Number number) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    text += ' ';
    text.append(buffer.data(), end);
}

/// The three coordinates of a point or a direction.
template <class Vector>
void AppendVector(std::string& text, const Vector& vector) {
    constexpr int kAxes = 3;
    for (int axis = 0; axis < kAxes; ++axis) {
        AppendNumber(text, vector[axis]);
    }
}

} // namespace nox_text
