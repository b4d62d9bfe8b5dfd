/*
 * Implements a Unicode string that stores UTF-8 bytes beside their number of characters. The
 * constructor from bytes repairs what is not valid, so the other methods decode without checking.
 * Callers give positions and counts in characters; Advance and BytesOf turn these into byte
 * offsets, and CountCharacters turns bytes back into characters. Whatever changes the bytes must
 * keep the length in step, since the bounds checks rely on it.
 */
#include "NoxUnicodeString.h"

#include "TextScan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

// POSIX declares newlocale and the classifiers that take a locale in these C headers, not in <clocale> and <cwctype>.
#include <locale.h> // NOLINT(modernize-deprecated-headers)
#include <wctype.h> // NOLINT(modernize-deprecated-headers)

namespace {

constexpr int kBitsPerContinuation = 6;
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationBits = 0x3F;

/// The forms of UTF-8, by their number of continuation bytes.
struct Form {
    // What the first byte must equal once leadBits are masked out.
    unsigned leadMark;
    unsigned leadBits;
    // The smallest code that needs this form; a smaller one in this form is overlong and is
    // refused.
    char32_t firstCode;
};
// The index of a form is its number of continuation bytes. The first codes must rise from 0, which
// is where the search in Encode stops at the latest.
constexpr Form kForms[] = {{0x00, 0x7F, 0}, {0xC0, 0x1F, 0x80}, {0xE0, 0x0F, 0x800}, {0xF0, 0x07, 0x10000}};

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & ~kContinuationBits) == kContinuationMark;
}

// In valid text each character has exactly one byte that is not a continuation.
int CountCharacters(std::string_view valid) {
    return static_cast<int>(std::count_if(valid.begin(), valid.end(), [](char byte) { return !IsContinuation(byte); }));
}

/// Takes one character from text that is not empty; or one byte, answering nothing, where no character begins.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const unsigned lead = static_cast<unsigned char>(text.front());
    // Taken before any check, so that a caller's loop moves on even at a bad byte.
    text.remove_prefix(1);
    // The lead 0xE2 without its low four bits is 0xE0, so it takes the third form, with two
    // continuations. A stray continuation byte fits no form.
    const Form* form =
        std::ranges::find_if(kForms, [lead](const Form& each) { return (lead & ~each.leadBits) == each.leadMark; });
    const auto continuations = static_cast<std::size_t>(form - kForms);
    if (form == std::end(kForms) || text.size() < continuations) {
        return std::nullopt;
    }
    char32_t code = lead & form->leadBits;
    for (const char byte : text.substr(0, continuations)) {
        if (!IsContinuation(byte)) {
            return std::nullopt;
        }
        // The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
        code = code << kBitsPerContinuation | (static_cast<unsigned char>(byte) & kContinuationBits);
    }
    // C0 80 would decode to 0, which is below 0x80 and so overlong.
    if (code < form->firstCode || !NoxUnicodeChar::IsCharacter(code)) {
        return std::nullopt;
    }
    // Only now, so that a broken character costs one byte and those after it are decoded afresh.
    text.remove_prefix(continuations);
    return code;
}

void Encode(char32_t code, std::string& bytes) {
    int continuations = static_cast<int>(std::size(kForms)) - 1;
    // The code 0x20AC is below 0x10000 but not below 0x800, so it gets two continuations and
    // becomes E2 82 AC.
    while (code < kForms[continuations].firstCode) {
        --continuations;
    }
    bytes += static_cast<char>(kForms[continuations].leadMark | code >> (continuations * kBitsPerContinuation));
    while (continuations-- > 0) {
        const char32_t bits = code >> (continuations * kBitsPerContinuation) & kContinuationBits;
        bytes += static_cast<char>(kContinuationMark | bits);
    }
}

// Each byte where no character begins becomes one replacement: E2 82 41 gives two of them and then
// the letter A.
std::string Repaired(std::string_view bytes) {
    std::string valid;
    while (!bytes.empty()) {
        Encode(TakeCharacter(bytes).value_or(NoxUnicodeChar::kReplacement), valid);
    }
    return valid;
}

/// The C library's Unicode tables, without touching the locale of the process. Only ASCII where they are missing.
locale_t UnicodeTables() {
    static const locale_t tables = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return tables;
}

template <class Map>
NoxUnicodeString Mapped(std::string_view text, Map map) {
    NoxUnicodeString mapped;
    while (!text.empty()) {
        // Dereferenced unchecked, so the text must be valid UTF-8.
        mapped.Append(map(*TakeCharacter(text)));
    }
    return mapped;
}

template <class T>
bool Convert(std::string_view text, T& value) {
    const std::optional<T> number = nox::ParseNumber<T>(nox::Trim(text));
    // Infinities and NaN count as failures, and a failure leaves the caller's value as it was.
    if (!number || !std::isfinite(*number)) {
        return false;
    }
    value = *number;
    return true;
}

std::string RealText(double value, std::chars_format format, int precision) {
    constexpr int kMaxPrecision = 64;
    // The longest text is the largest negative double in fixed form: a sign, 309 digits, a point
    // and 64 decimals make 375 characters, and the buffer holds 376.
    char buffer[std::numeric_limits<double>::max_exponent10 + kMaxPrecision + sizeof("-0.")];
    precision = std::clamp(precision, 0, kMaxPrecision);
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), value, format, precision).ptr};
}

} // namespace

bool NoxUnicodeChar::IsAlpha() const {
    return iswalpha_l(_code, UnicodeTables()) != 0;
}

bool NoxUnicodeChar::IsSpace() const {
    return iswspace_l(_code, UnicodeTables()) != 0;
}

bool NoxUnicodeChar::IsUpper() const {
    return iswupper_l(_code, UnicodeTables()) != 0;
}

bool NoxUnicodeChar::IsLower() const {
    return iswlower_l(_code, UnicodeTables()) != 0;
}

NoxUnicodeChar NoxUnicodeChar::ToUpper() const {
    return static_cast<char32_t>(towupper_l(_code, UnicodeTables()));
}

NoxUnicodeChar NoxUnicodeChar::ToLower() const {
    return static_cast<char32_t>(towlower_l(_code, UnicodeTables()));
}

// The base is initialized first, so the count is taken from the bytes as stored, repaired or not.
NoxUnicodeString::NoxUnicodeString(std::string&& utf8)
    : NoxText(IsValidUtf8(utf8) ? std::move(utf8) : Repaired(utf8)), _length(CountCharacters(_bytes)) {}

NoxUnicodeString::NoxUnicodeString(NoxUnicodeChar character, int count) {
    // Append raises the length and so ends the loop; a count of zero or less adds nothing.
    while (_length < count) {
        Append(character);
    }
}

NoxUnicodeString::NoxUnicodeString(std::u32string_view characters) {
    for (const char32_t code : characters) {
        Append(code);
    }
}

bool NoxUnicodeString::IsValidUtf8(std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        // ASCII bytes are skipped without the cost of decoding.
        if (static_cast<unsigned char>(bytes.front()) < kContinuationMark) {
            bytes.remove_prefix(1);
        } else if (!TakeCharacter(bytes)) {
            return false;
        }
    }
    return true;
}

std::u32string NoxUnicodeString::ToUtf32() const {
    std::u32string characters;
    characters.reserve(_length);
    for (std::string_view rest = _bytes; !rest.empty();) {
        characters += *TakeCharacter(rest);
    }
    return characters;
}

std::size_t NoxUnicodeString::Advance(std::size_t from, int count) const noexcept {
    // Here a character is one byte. On both paths a negative count moves nowhere and a large one
    // stops at the end.
    if (IsAscii()) {
        return std::min(from + std::max(count, 0), _bytes.size());
    }
    for (; count > 0 && from < _bytes.size(); --count) {
        // Steps off the lead byte and over its continuations, to the next character or the end.
        do {
            ++from;
        } while (from < _bytes.size() && IsContinuation(_bytes[from]));
    }
    return from;
}

std::pair<std::size_t, std::size_t> NoxUnicodeString::BytesOf(int start, int count) const noexcept {
    const std::size_t first = Advance(0, start);
    // The part before the text uses up some of the count: a start of -2 with a count of 5 covers
    // the first three characters.
    const int countInText = start < 0 && count > 0 ? count + start : count;
    return {first, Advance(first, countInText) - first};
}

NoxUnicodeChar NoxUnicodeString::operator[](int position) const {
    if (position < 0 || position >= _length) {
        // A position outside the text gives a default character rather than an error.
        return {};
    }
    std::string_view rest = View().substr(Advance(0, position));
    return *TakeCharacter(rest);
}

NoxUnicodeString NoxUnicodeString::SubString(int start, int count) const {
    const auto [offset, size] = BytesOf(start, count);
    // Both ends lie between characters, so the piece is valid UTF-8 again.
    return View().substr(offset, size);
}

int NoxUnicodeString::SearchSubString(const NoxUnicodeString& text, int start, NoxSearchMode mode) const {
    // The start limits both modes: a backward search finds the last occurrence at or after it.
    const std::string_view searched = View().substr(Advance(0, start));
    const std::size_t found = mode == NoxSearchMode::Forward ? searched.find(text) : searched.rfind(text);
    if (found == std::string_view::npos || text.IsEmpty()) {
        return kNotFound;
    }
    // The byte offset becomes a character position in the whole text: in "é-b" the b is at byte 3
    // but position 2.
    return std::max(start, 0) + CountCharacters(searched.substr(0, found));
}

int NoxUnicodeString::SearchSubString(NoxUnicodeChar character, int start, NoxSearchMode mode) const {
    return SearchSubString(NoxUnicodeString(character), start, mode);
}

NoxUnicodeString& NoxUnicodeString::Append(const NoxUnicodeString& text) {
    _bytes += text._bytes;
    // Also right when a string is appended to itself, since both parts double.
    _length += text._length;
    return *this;
}

NoxUnicodeString& NoxUnicodeString::Append(NoxUnicodeChar character) {
    Encode(character.Code(), _bytes);
    ++_length;
    return *this;
}

void NoxUnicodeString::ReplaceSubString(int start, int count, const NoxUnicodeString& text) {
    const auto [offset, size] = BytesOf(start, count);
    // Worked out before the bytes change, while the part to be removed can still be counted.
    const int length = _length - CountCharacters(View().substr(offset, size)) + text._length;
    _bytes.replace(offset, size, text._bytes);
    _length = length;
}

void NoxUnicodeString::ReplaceAll(const NoxUnicodeString& from, const NoxUnicodeString& to) {
    // An empty string is found at once and consumes nothing, so the loop below would not end.
    if (from.IsEmpty()) {
        return;
    }
    std::string replaced;
    std::string_view rest = _bytes;
    // The search goes on behind each match in the old text, so inserted text is not searched:
    // replacing "a" by "aa" ends.
    for (std::size_t found = rest.find(from); found != std::string_view::npos; found = rest.find(from)) {
        replaced.append(rest.substr(0, found)).append(to._bytes);
        rest.remove_prefix(found + from._bytes.size());
    }
    *this = std::move(replaced.append(rest));
}

NoxUnicodeString NoxUnicodeString::Strip(NoxStripMode mode, NoxUnicodeChar character) const {
    const NoxUnicodeString unwanted(character);
    if (mode == NoxStripMode::All) {
        NoxUnicodeString stripped = *this;
        stripped.ReplaceAll(unwanted, {});
        return stripped;
    }
    std::string_view rest = _bytes;
    // A mode that is neither Leading nor Trailing runs both loops and trims both ends.
    while (mode != NoxStripMode::Trailing && rest.starts_with(unwanted.View())) {
        rest.remove_prefix(unwanted._bytes.size());
    }
    while (mode != NoxStripMode::Leading && rest.ends_with(unwanted.View())) {
        rest.remove_suffix(unwanted._bytes.size());
    }
    return rest;
}

NoxUnicodeString NoxUnicodeString::ToUpper() const {
    return Mapped(_bytes, [](NoxUnicodeChar character) { return character.ToUpper(); });
}

NoxUnicodeString NoxUnicodeString::ToLower() const {
    return Mapped(_bytes, [](NoxUnicodeChar character) { return character.ToLower(); });
}

int NoxUnicodeString::SortCompare(const NoxUnicodeString& other, NoxSortMode mode) const {
    if (mode == NoxSortMode::IgnoreCase) {
        return ToLower().SortCompare(other.ToLower());
    }
    // UTF-8 bytes sort in the order of the character codes. The clamp reduces the difference to
    // -1, 0 or 1.
    return std::clamp(_bytes.compare(other._bytes), -1, 1);
}

NoxUnicodeString NoxUnicodeString::FromNumber(double value, int digits) {
    // Counts significant digits: 1234.5 with 3 digits gives 1.23e+03.
    return RealText(value, std::chars_format::general, digits);
}

NoxUnicodeString NoxUnicodeString::FromFixed(double value, int decimals) {
    // Counts digits after the point, zeros included: 2.5 with 2 decimals gives 2.50.
    return RealText(value, std::chars_format::fixed, decimals);
}

bool NoxUnicodeString::ConvertToNum(int& value) const {
    return Convert(_bytes, value);
}

bool NoxUnicodeString::ConvertToNum(unsigned& value) const {
    return Convert(_bytes, value);
}

bool NoxUnicodeString::ConvertToNum(long& value) const {
    return Convert(_bytes, value);
}

bool NoxUnicodeString::ConvertToNum(float& value) const {
    return Convert(_bytes, value);
}

bool NoxUnicodeString::ConvertToNum(double& value) const {
    return Convert(_bytes, value);
}
