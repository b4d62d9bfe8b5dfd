#pragma once

/// The figures that hold our searches against the peer library's search by type, on a model of the same shape.
namespace peer {

inline constexpr const char* kByTypeTitle = "finding by type among 1,000,000, against Coin's search by type";
inline constexpr const char* kByNameTitle = "finding by name among 1,000,000, against Coin's search by type";
inline constexpr double kLimit = 1;

} // namespace peer
