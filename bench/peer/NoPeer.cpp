// Built when Coin (Debian's libcoin-dev) is not installed: the comparisons with its search are listed as skipped.
#include "Figure.h"
#include "PeerFigures.h"

namespace {

constexpr const char* kReason = "libcoin-dev is not installed";

const Figure kByType(peer::kByTypeTitle, peer::kLimit, kReason);
const Figure kByName(peer::kByNameTitle, peer::kLimit, kReason);

} // namespace
