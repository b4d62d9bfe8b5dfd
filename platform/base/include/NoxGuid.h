#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>

/// The 16-byte identifier of an interface or a class.
struct NoxGuid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// Reads the usual form, "00000001-0000-0000-C000-000000000046". Any other text does not compile.
    static consteval NoxGuid Parse(std::string_view text) {
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        constexpr int kDigitsPerHalf = 16;
        NoxGuid id;
        int count = 0;
        for (const char character : text) {
            if (const auto digit = kDigits.find(character); digit != std::string_view::npos) {
                std::uint64_t& half = count++ < kDigitsPerHalf ? id.high : id.low;
                half = half * kDigits.size() + digit;
            }
        }
        return count == 2 * kDigitsPerHalf ? id : throw std::invalid_argument("not an identifier");
    }

    /// The identifier of a type that publishes none of its own: two FNV-1a hashes of its name.
    static constexpr NoxGuid FromName(std::string_view name) {
        constexpr std::uint64_t kPrime = 0x100000001B3;
        NoxGuid id{0xCBF29CE484222325, 0x9E3779B97F4A7C15};
        for (const char character : name) {
            id.high = (id.high ^ static_cast<unsigned char>(character)) * kPrime;
            id.low = (id.low ^ (id.high >> 32)) * kPrime;
        }
        return id;
    }

    friend constexpr bool operator==(const NoxGuid&, const NoxGuid&) = default;
};

using IID = NoxGuid;
using CLSID = NoxGuid;

template <>
struct std::hash<NoxGuid> {
    std::size_t operator()(const NoxGuid& id) const noexcept { return id.high ^ id.low; }
};
