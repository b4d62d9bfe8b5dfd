#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxBounds.h"

class NoxRender;

/// A piece of geometry, without attributes or a place in the scene.
class NOX_API NoxGraphicPrimitive : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxGraphicPrimitive, NoxBaseUnknown);

public:
    /// Hands its geometry to the render, under the render's current attributes and matrix.
    virtual void Draw(NoxRender& render) = 0;
    virtual NoxExtent GetExtent() const = 0;
};

/// A primitive that works out its geometry at every walk, for pictures and picks alike. It is never culled unless its
/// representation is given bounds.
class NOX_API NoxDynamicGP : public NoxGraphicPrimitive {
    NOX_CLASS(NoxDynamicGP, NoxGraphicPrimitive);

public:
    NoxExtent GetExtent() const override { return NoxExtent::Unbounded(); }
};
