#pragma once

#include "NoxApi.h"
#include "NoxString.h"

#include <compare>
#include <concepts>
#include <string>
#include <string_view>
#include <utility>

/// One code point. Classes and case are Unicode's, whatever the locale of the process.
class NOX_API NoxUnicodeChar {
public:
    /// Stands for whatever is not a character: a surrogate, a code out of range, a stray byte of UTF-8.
    static constexpr char32_t kReplacement = 0xFFFD;

    constexpr NoxUnicodeChar() = default;
    constexpr NoxUnicodeChar(char32_t code) noexcept : _code(IsCharacter(code) ? code : kReplacement) {}
    constexpr NoxUnicodeChar(char ascii) noexcept
        : _code(static_cast<unsigned char>(ascii) < 0x80 ? static_cast<char32_t>(ascii) : kReplacement) {}

    static constexpr bool IsCharacter(char32_t code) noexcept {
        return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
    }

    constexpr char32_t Code() const noexcept { return _code; }

    /// Only "0" to "9".
    constexpr bool IsDigit() const noexcept { return _code >= U'0' && _code <= U'9'; }
    bool IsAlpha() const;
    bool IsSpace() const;
    bool IsUpper() const;
    bool IsLower() const;
    [[nodiscard]] NoxUnicodeChar ToUpper() const;
    [[nodiscard]] NoxUnicodeChar ToLower() const;

    friend constexpr auto operator<=>(NoxUnicodeChar, NoxUnicodeChar) = default;

private:
    char32_t _code = 0;
};

/// Text for people. It is stored as UTF-8 and is always valid: each byte that is not becomes U+FFFD on the way in.
///
/// Positions and lengths count characters, from 0, and a range is clipped to the text. Reaching a position takes
/// constant time in ASCII text and linear time in any other, so scan long text through ToUtf32().
class NOX_API NoxUnicodeString : public NoxText {
public:
    enum class NoxSearchMode { Forward = 1, Backward = 2 };
    enum class NoxStripMode { Leading = 1, Trailing = 2, Both = 3, All = 4 };
    enum class NoxSortMode { Exact = 1, IgnoreCase = 2 };

    static constexpr int kNotFound = -1;
    static constexpr int kToEnd = 0x7FFFFFFF;

    NoxUnicodeString() = default;
    NoxUnicodeString(std::string&& utf8);
    template <NoxTextLike T>
    NoxUnicodeString(const T& utf8) : NoxUnicodeString(std::string(NoxViewOf(utf8))) {}
    explicit NoxUnicodeString(NoxUnicodeChar character, int count = 1);
    explicit NoxUnicodeString(std::u32string_view characters);

    NoxUnicodeString(const NoxUnicodeString&) = default;
    NoxUnicodeString& operator=(const NoxUnicodeString&) = default;
    NoxUnicodeString(NoxUnicodeString&& other) noexcept { Swap(other); }
    NoxUnicodeString& operator=(NoxUnicodeString&& other) noexcept {
        Swap(other);
        return *this;
    }

    static bool IsValidUtf8(std::string_view bytes) noexcept;

    int GetLengthInChar() const noexcept { return _length; }
    std::u32string ToUtf32() const;

    /// The character 0 outside the text.
    NoxUnicodeChar operator[](int position) const;
    [[nodiscard]] NoxUnicodeString SubString(int start, int count = kToEnd) const;

    /// The position of the first (or last) occurrence that begins at or after `start`. Empty text is never found.
    int SearchSubString(const NoxUnicodeString& text, int start = 0, NoxSearchMode mode = NoxSearchMode::Forward) const;
    int SearchSubString(NoxUnicodeChar character, int start = 0, NoxSearchMode mode = NoxSearchMode::Forward) const;

    NoxUnicodeString& Append(const NoxUnicodeString& text);
    NoxUnicodeString& Append(NoxUnicodeChar character);
    NoxUnicodeString& operator+=(const NoxUnicodeString& text) { return Append(text); }
    NoxUnicodeString& operator+=(NoxUnicodeChar character) { return Append(character); }
    void Insert(int position, const NoxUnicodeString& text) { ReplaceSubString(position, 0, text); }
    void Remove(int start, int count = 1) { ReplaceSubString(start, count, {}); }
    void ReplaceSubString(int start, int count, const NoxUnicodeString& text);
    /// Replaced text is not searched again.
    void ReplaceAll(const NoxUnicodeString& from, const NoxUnicodeString& to);

    [[nodiscard]] NoxUnicodeString Strip(NoxStripMode mode = NoxStripMode::Both, NoxUnicodeChar character = ' ') const;
    /// Case is mapped one character to one, so positions are kept.
    [[nodiscard]] NoxUnicodeString ToUpper() const;
    [[nodiscard]] NoxUnicodeString ToLower() const;

    /// -1, 0 or 1, by code point.
    int SortCompare(const NoxUnicodeString& other, NoxSortMode mode = NoxSortMode::Exact) const;

    /// Numbers are written and read with a full stop, whatever the locale.
    template <std::integral T>
    static NoxUnicodeString FromNumber(T value) {
        return std::to_string(value);
    }
    /// As "%g" with that many significant digits.
    static NoxUnicodeString FromNumber(double value, int digits = 6);
    /// As "%f" with that many decimals.
    static NoxUnicodeString FromFixed(double value, int decimals);

    /// The whole text, but for white space around it, must be one finite decimal number that fits. Otherwise the
    /// answer is false and `value` is left alone.
    [[nodiscard]] bool ConvertToNum(int& value) const;
    [[nodiscard]] bool ConvertToNum(unsigned& value) const;
    [[nodiscard]] bool ConvertToNum(long& value) const;
    [[nodiscard]] bool ConvertToNum(float& value) const;
    [[nodiscard]] bool ConvertToNum(double& value) const;

    template <std::same_as<NoxUnicodeString> Self, NoxTextLike T>
    friend NoxUnicodeString operator+(Self left, const T& right) {
        left.Append(right);
        return left;
    }
    template <NoxTextLike T, std::same_as<NoxUnicodeString> Self>
    requires(!std::is_base_of_v<NoxText, T>) friend NoxUnicodeString operator+(const T& left, const Self& right) {
        return NoxUnicodeString(left) + right;
    }
    friend NoxUnicodeString operator+(NoxUnicodeString left, NoxUnicodeChar right) {
        left.Append(right);
        return left;
    }

private:
    void Swap(NoxUnicodeString& other) noexcept {
        _bytes.swap(other._bytes);
        std::swap(_length, other._length);
    }
    bool IsAscii() const noexcept { return _bytes.size() == static_cast<std::size_t>(_length); }
    /// The offset of the byte that lies `count` characters after the offset `from`, at most the end.
    std::size_t Advance(std::size_t from, int count) const noexcept;
    /// The offset and size in bytes of a range of characters.
    std::pair<std::size_t, std::size_t> BytesOf(int start, int count) const noexcept;

    int _length = 0;
};

template <>
struct std::hash<NoxUnicodeString> : NoxTextHash {};
