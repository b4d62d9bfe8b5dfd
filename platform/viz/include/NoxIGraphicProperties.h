#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIGraphicProperties);

/// The older access to the global graphic properties of an object, from before NoxIVisProperties.
class NOX_API NoxIGraphicProperties : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIGraphicProperties, NoxBaseUnknown);

    static constexpr int kHidden = 0;
    static constexpr int kShown = 1;

    /// kShown or kHidden; 2 and more mean that the object gives no answer.
    virtual int GetShow() = 0;

    /// 0 when the object cannot be picked.
    virtual int GetPick() { return 1; }
};

NOX_DECLARE_INTERFACE(NoxIGeometryGraphicProperties);
NOX_DECLARE_INTERFACE(NoxIMeshGraphicProperties);
NOX_DECLARE_INTERFACE(NoxIEdgeGraphicProperties);
NOX_DECLARE_INTERFACE(NoxILineicGraphicProperties);
NOX_DECLARE_INTERFACE(NoxIPointGraphicProperties);
NOX_DECLARE_INTERFACE(NoxIAsmGraphicProperties);

/// What the older forms for one kind of geometry share. A component of kUnset is not set.
class NOX_API NoxIGeometryGraphicProperties : public virtual NoxIGraphicProperties {
    NOX_INTERFACE(NoxIGeometryGraphicProperties, NoxIGraphicProperties);

    static constexpr int kUnset = -1;

    virtual void GetColor(int& red, int& green, int& blue) = 0;
};

class NOX_API NoxIMeshGraphicProperties : public virtual NoxIGeometryGraphicProperties {
    NOX_INTERFACE(NoxIMeshGraphicProperties, NoxIGeometryGraphicProperties);
};

class NOX_API NoxIEdgeGraphicProperties : public virtual NoxIGeometryGraphicProperties {
    NOX_INTERFACE(NoxIEdgeGraphicProperties, NoxIGeometryGraphicProperties);
};

class NOX_API NoxIAsmGraphicProperties : public virtual NoxIGeometryGraphicProperties {
    NOX_INTERFACE(NoxIAsmGraphicProperties, NoxIGeometryGraphicProperties);
};

/// Line types 1 to 63 and width indices 0 to 63, as the newer properties number them.
class NOX_API NoxILineicGraphicProperties : public virtual NoxIGeometryGraphicProperties {
    NOX_INTERFACE(NoxILineicGraphicProperties, NoxIGeometryGraphicProperties);

    virtual unsigned GetLineType() = 0;
    virtual unsigned GetWidth() = 0;
};

/// Symbols 1 to 9, as the newer properties number them.
class NOX_API NoxIPointGraphicProperties : public virtual NoxIGeometryGraphicProperties {
    NOX_INTERFACE(NoxIPointGraphicProperties, NoxIGeometryGraphicProperties);

    virtual unsigned GetSymbol() = 0;
};
