#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nox {

/// Addresses filed by two bits of one word each: it never answers "no" for an address that was added, and seldom
/// "maybe" for one that was not. It answers from a few bits an address where a hash table of as many would miss the
/// cache, so most of a large model's objects are told at once that they are not there. An address cannot be taken
/// out: its owner starts again from the true set now and then.
class AddressFilter {
public:
    /// With that many bits for each address that it is sized for, about one "maybe" in fifty is wrong.
    static constexpr std::size_t kBitsPerAddress = 16;

    /// Empties it and sizes it for that many addresses.
    void Reset(std::size_t addresses);
    void Add(const void* address);
    bool MayHold(const void* address) const {
        const std::uint64_t mixed = Mix(address);
        const std::uint64_t bits = BitsOf(mixed);
        return (_words[mixed & _wordMask] & bits) == bits;
    }
    /// How many addresses it can hold before wrong answers grow common.
    std::size_t GetCapacity() const { return _words.size() * kBitsPerWord / kBitsPerAddress; }

private:
    static constexpr std::size_t kBitsPerWord = 64;
    static constexpr unsigned kFirstBitAt = 52;
    static constexpr unsigned kSecondBitAt = 58;
    static constexpr std::uint64_t kBitIndexMask = kBitsPerWord - 1;

    /// The finishing step of splitmix64, so that addresses that differ only in a few bits part.
    static std::uint64_t Mix(const void* address) {
        constexpr std::uint64_t kFirstMultiplier = 0xBF58476D1CE4E5B9ULL;
        constexpr std::uint64_t kSecondMultiplier = 0x94D049BB133111EBULL;
        auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
        mixed = (mixed ^ (mixed >> 30U)) * kFirstMultiplier;
        mixed = (mixed ^ (mixed >> 27U)) * kSecondMultiplier;
        return mixed ^ (mixed >> 31U);
    }
    /// The word comes from the low bits, the two bits in it from the high ones.
    static std::uint64_t BitsOf(std::uint64_t mixed) {
        return (std::uint64_t{1} << ((mixed >> kFirstBitAt) & kBitIndexMask)) |
               (std::uint64_t{1} << ((mixed >> kSecondBitAt) & kBitIndexMask));
    }

    std::vector<std::uint64_t> _words = std::vector<std::uint64_t>(1);
    std::uint64_t _wordMask = 0;
};

} // namespace nox
