#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The small pieces of reading and writing text that catalogs, settings files and the journal share.
namespace nox {

constexpr std::string_view kWhiteSpace = " \t\r\n";

constexpr std::string_view TrimFront(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

constexpr std::string_view Trim(std::string_view text) {
    text = TrimFront(text);
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

/// Takes from the front of `text` all that comes before the first of `delimiters`.
constexpr std::string_view TakeUntil(std::string_view& text, std::string_view delimiters) {
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(taken.size());
    return taken;
}

/// Takes `token`, and the white space before it, if that is what comes next.
constexpr bool TakeToken(std::string_view& text, std::string_view token) {
    const std::string_view rest = TrimFront(text);
    if (!rest.starts_with(token)) {
        return false;
    }
    text = rest.substr(token.size());
    return true;
}

constexpr std::string_view TakeWord(std::string_view& text) {
    text = TrimFront(text);
    return TakeUntil(text, kWhiteSpace);
}

/// Takes all up to the next separator, which is dropped.
constexpr std::string_view TakeField(std::string_view& text, char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

constexpr std::string_view TakeLine(std::string_view& text) {
    return TakeField(text, '\n');
}

/// Some editors put one at the start of a UTF-8 file.
constexpr void SkipByteOrderMark(std::string_view& text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    text.remove_prefix(text.starts_with(kMark) ? kMark.size() : 0);
}

/// An ASCII letter, a digit or the underscore.
constexpr bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// The number that is all of `text`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// The shortest text that ParseNumber reads back as exactly `value`.
template <class T>
std::string ExactText(T value) {
    char buffer[32];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), value).ptr};
}

/// Two digits.
std::string HexText(char byte);

/// One line of valid UTF-8 between double quotes, with \" \\ \n \t and \xHH for what could not stand there.
std::string Quote(std::string_view bytes);

/// Takes what Quote wrote, and the white space before it. Nothing if it is not well formed.
std::optional<std::string> TakeQuoted(std::string_view& text);

} // namespace nox
