#pragma once

#include "NoxApi.h"

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// A literal, a C string, a standard string or view, or one of the platform's two strings.
template <class T>
concept NoxTextLike = std::is_convertible_v<const T&, std::string_view> && !std::is_null_pointer_v<T>;

/// The bytes of any text. A null C string is empty.
template <NoxTextLike T>
constexpr std::string_view NoxViewOf(const T& text) noexcept {
    if constexpr (std::is_pointer_v<T>) {
        return text ? std::string_view(text) : std::string_view();
    } else {
        return text;
    }
}

/// What NoxString and NoxUnicodeString share: their bytes, and comparison with any other text without a copy.
class NoxText {
public:
    const std::string& Str() const noexcept { return _bytes; }
    const char* CStr() const noexcept { return _bytes.c_str(); }
    std::string_view View() const noexcept { return _bytes; }
    operator std::string_view() const noexcept { return _bytes; }

    bool IsEmpty() const noexcept { return _bytes.empty(); }
    bool StartsWith(std::string_view text) const noexcept { return View().starts_with(text); }
    bool EndsWith(std::string_view text) const noexcept { return View().ends_with(text); }
    bool Contains(std::string_view text) const noexcept { return View().find(text) != std::string_view::npos; }

    /// The answers of Compare. There is no weaker equality between them.
    static constexpr int kDifferent = 0;
    static constexpr int kIdentical = 2;

    /// Equality, not order: use `<` or `<=>` to sort.
    int Compare(std::string_view other) const noexcept { return View() == other ? kIdentical : kDifferent; }

protected:
    NoxText() = default;
    explicit NoxText(std::string bytes) noexcept : _bytes(std::move(bytes)) {}

    std::string _bytes;
};

template <NoxTextLike A, NoxTextLike B>
requires std::is_base_of_v<NoxText, A> || std::is_base_of_v<NoxText, B>
bool operator==(const A& a, const B& b) noexcept {
    return NoxViewOf(a) == NoxViewOf(b);
}

/// The order of bytes, which for UTF-8 is the order of code points.
template <NoxTextLike A, NoxTextLike B>
requires std::is_base_of_v<NoxText, A> || std::is_base_of_v<NoxText, B>
auto operator<=>(const A& a, const B& b) noexcept {
    return NoxViewOf(a) <=> NoxViewOf(b);
}

NOX_API std::ostream& operator<<(std::ostream& stream, const NoxText& text);

/// With std::equal_to<>, lets an unordered container keyed by any string be searched with any other, without a copy.
struct NoxTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};

/// A string of bytes, for identifiers: class names, keys, catalog names. Text for people is a NoxUnicodeString.
/// Exported, although all of it is inline, so that clang exports what a library instantiates for it.
class NOX_API NoxString : public NoxText {
public:
    NoxString() = default;
    NoxString(std::string&& text) noexcept : NoxText(std::move(text)) {}
    template <NoxTextLike T>
    NoxString(const T& text) : NoxText(std::string(NoxViewOf(text))) {}

    int GetLengthInChar() const noexcept { return static_cast<int>(_bytes.size()); }

    NoxString& Append(std::string_view text) {
        _bytes += text;
        return *this;
    }
    NoxString& operator+=(std::string_view text) { return Append(text); }

    template <std::same_as<NoxString> Self, NoxTextLike T>
    friend NoxString operator+(Self left, const T& right) {
        left.Append(NoxViewOf(right));
        return left;
    }
    template <NoxTextLike T, std::same_as<NoxString> Self>
    requires(!std::is_base_of_v<NoxText, T>) friend NoxString operator+(const T& left, const Self& right) {
        return NoxString(left) + right;
    }
};

template <>
struct std::hash<NoxString> : NoxTextHash {};
