/*
 * Keeps the number of words a power of two, so that a mask, not a division, picks the word of an
 * address.
 */
#include "AddressFilter.h"

#include <algorithm>
#include <bit>

namespace nox {

void AddressFilter::Reset(std::size_t addresses) {
    // 1000 addresses need 16000 bits, or 250 words, which round up to 256; zero addresses still
    // get one word.
    const std::size_t words = std::bit_ceil(std::max<std::size_t>(addresses * kBitsPerAddress / kBitsPerWord, 1));
    _words.assign(words, 0);
    _wordMask = words - 1;
}

void AddressFilter::Add(const void* address) {
    const std::uint64_t mixed = Mix(address);
    _words[mixed & _wordMask] |= BitsOf(mixed);
}

} // namespace nox
