/*
 * Turns bytes into quoted, escaped text and back. Two tables pair an escaped byte with its letter
 * by position, one way for Quote and the other for TakeQuoted; other bytes that need it go as \x
 * and two digits. Reading shortens the caller's view as it goes, so a failure may leave it
 * part-way.
 */
#include "TextScan.h"

#include "NoxUnicodeString.h"

namespace nox {
namespace {

constexpr std::string_view kEscapedBytes = "\"\\\n\t";
constexpr std::string_view kEscapeLetters = "\"\\nt";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr unsigned char kDelete = 0x7F;

/// Takes what follows a backslash.
std::optional<char> TakeEscape(std::string_view& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (const std::size_t known = kEscapeLetters.find(text.front()); known != std::string_view::npos) {
        text.remove_prefix(1);
        return kEscapedBytes[known];
    }
    unsigned char byte = 0;
    // Both digits must be read: \x4 before a closing quote fails, while \x41 gives 0x41.
    if (text.front() != 'x' || text.size() < 3 ||
        std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr != &text[1] + 2) {
        return std::nullopt;
    }
    text.remove_prefix(3);
    return static_cast<char>(byte);
}

} // namespace

std::string HexText(char byte) {
    // A negative char would give a negative index. Byte 0xE9 is 233: 233 / 16 = 14 gives E, and
    // the remainder 9 gives 9.
    const auto value = static_cast<unsigned char>(byte);
    return {kHexDigits[value / 16], kHexDigits[value % 16]};
}

std::string Quote(std::string_view bytes) {
    const bool isUtf8 = NoxUnicodeString::IsValidUtf8(bytes);
    std::string quoted = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (const std::size_t known = kEscapedBytes.find(c); known != std::string_view::npos) {
            quoted += {'\\', kEscapeLetters[known]};
        } else if (byte < ' ' || byte == kDelete || (byte > kDelete && !isUtf8)) {
            // One malformed sequence makes the whole text count as bytes, so even its well-formed
            // characters are escaped.
            quoted += "\\x" + HexText(c);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::optional<std::string> TakeQuoted(std::string_view& text) {
    if (!TakeToken(text, "\"")) {
        return std::nullopt;
    }
    std::string bytes;
    while (true) {
        bytes += TakeUntil(text, "\"\\");
        // TakeUntil stopped at a delimiter or the end, so TakeToken finds no white space to drop
        // here.
        if (TakeToken(text, "\"")) {
            return bytes;
        }
        const std::optional<char> escaped = TakeToken(text, "\\") ? TakeEscape(text) : std::nullopt;
        if (!escaped) {
            return std::nullopt;
        }
        bytes += *escaped;
    }
}

} // namespace nox
