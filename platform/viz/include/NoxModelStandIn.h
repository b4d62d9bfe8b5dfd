#pragma once

#include "NoxBaseUnknown.h"

#include <cstddef>

/// An object made at each pick to stand, in a path, for something that has no model object of its own. Paths and sets
/// compare stand-ins by what they stand for, so one must be complete before it enters either.
class NOX_API NoxModelStandIn : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxModelStandIn, NoxBaseUnknown);

    /// Equal for two stand-ins of the same thing, and constant even when that thing dies.
    virtual std::size_t Hash() const = 0;

    /// `other` is of the same class as this one.
    virtual bool StandsForSameAs(const NoxModelStandIn& other) const = 0;
};
