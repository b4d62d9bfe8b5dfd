#pragma once

#include <cstddef>

class NoxBaseUnknown;

namespace nox {

/// Objects are identical when they are one object, through whichever interfaces, or stand-ins of one thing.
bool AreIdentical(const NoxBaseUnknown& left, const NoxBaseUnknown& right);
std::size_t HashIdentity(const NoxBaseUnknown& object);

/// Depends on the order of the values, and spreads addresses over all the bits.
std::size_t CombineHash(std::size_t seed, std::size_t value);

} // namespace nox
