#include "NoxAutomation.h"

#include <cstddef>

namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesPerHalf = 0x400;
constexpr char32_t kFirstPairedCode = 0x10000;

constexpr bool IsSurrogate(char32_t unit, char32_t firstOfHalf) {
    return unit >= firstOfHalf && unit < firstOfHalf + kSurrogatesPerHalf;
}

} // namespace

BSTR NoxToBSTR(const NoxUnicodeString& text) {
    BSTR units;
    for (const char32_t code : text.ToUtf32()) {
        if (code < kFirstPairedCode) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(kFirstHighSurrogate + (code - kFirstPairedCode) / kSurrogatesPerHalf);
            units += static_cast<char16_t>(kFirstLowSurrogate + (code - kFirstPairedCode) % kSurrogatesPerHalf);
        }
    }
    return units;
}

std::optional<NoxUnicodeString> NoxFromBSTR(std::u16string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (IsSurrogate(code, kFirstHighSurrogate) && i + 1 < text.size() &&
            IsSurrogate(text[i + 1], kFirstLowSurrogate)) {
            const char32_t low = text[++i];
            code = kFirstPairedCode + (code - kFirstHighSurrogate) * kSurrogatesPerHalf + (low - kFirstLowSurrogate);
        }
        if (!NoxUnicodeChar::IsCharacter(code)) {
            return std::nullopt;
        }
        codes += code;
    }
    return NoxUnicodeString(std::u32string_view(codes));
}

NoxSafeArrayVariant BuildSafeArrayVariant(std::span<const std::string_view> texts) {
    NoxSafeArrayVariant array;
    for (const std::string_view text : texts) {
        array.push_back(NoxToBSTR(text));
    }
    return array;
}
