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
    virtual void SetShow(int show) = 0;

    /// 0 when the object cannot be picked.
    virtual int GetPick() { return 1; }
    virtual void SetPick(int pick) = 0;
};

NOX_DECLARE_INTERFACE(NoxIGeometryGraphicProperties);
NOX_DECLARE_INTERFACE(NoxIMeshGraphicProperties);
NOX_DECLARE_INTERFACE(NoxICurveGraphicProperties);
NOX_DECLARE_INTERFACE(NoxIEdgeGraphicProperties);
NOX_DECLARE_INTERFACE(NoxILineicGraphicProperties);
NOX_DECLARE_INTERFACE(NoxIPointGraphicProperties);
NOX_DECLARE_INTERFACE(NoxIAsmGraphicProperties);

/// What the older forms for one kind of geometry share. A component of kUnset is not set. The values are numbered as
/// the newer properties number them. A class that derives from two of the forms has one colour for both: an object
/// whose kinds have colours of their own serves each form with an extension of its own.
class NOX_API NoxIGeometryGraphicProperties : public virtual NoxIGraphicProperties {
    NOX_INTERFACE(NoxIGeometryGraphicProperties, NoxIGraphicProperties);

    static constexpr int kUnset = -1;

    virtual void GetColor(int& red, int& green, int& blue) = 0;
    virtual void SetColor(int red, int green, int blue) = 0;
};

/// Opacity 0 (transparent) to 255 (opaque).
class NOX_API NoxIMeshGraphicProperties : public virtual NoxIGeometryGraphicProperties {
    NOX_INTERFACE(NoxIMeshGraphicProperties, NoxIGeometryGraphicProperties);

    virtual unsigned GetOpacity() = 0;
    virtual void SetOpacity(unsigned opacity) = 0;
};

/// What edges and lines share: line types 1 to 63 and width indices 0 to 63.
class NOX_API NoxICurveGraphicProperties : public virtual NoxIGeometryGraphicProperties {
    NOX_INTERFACE(NoxICurveGraphicProperties, NoxIGeometryGraphicProperties);

    virtual unsigned GetLineType() = 0;
    virtual unsigned GetWidth() = 0;
    virtual void SetLineType(unsigned lineType) = 0;
    virtual void SetWidth(unsigned width) = 0;
};

class NOX_API NoxIEdgeGraphicProperties : public virtual NoxICurveGraphicProperties {
    NOX_INTERFACE(NoxIEdgeGraphicProperties, NoxICurveGraphicProperties);
};

class NOX_API NoxILineicGraphicProperties : public virtual NoxICurveGraphicProperties {
    NOX_INTERFACE(NoxILineicGraphicProperties, NoxICurveGraphicProperties);
};

/// Symbols 1 to 9.
class NOX_API NoxIPointGraphicProperties : public virtual NoxIGeometryGraphicProperties {
    NOX_INTERFACE(NoxIPointGraphicProperties, NoxIGeometryGraphicProperties);

    virtual unsigned GetSymbol() = 0;
    virtual void SetSymbol(unsigned symbol) = 0;
};

/// An assembly's colour, line type and width come each with an inheritance: kNotImposed when its children keep their
/// own, else the value is imposed on them, which the setters write as kImposed. The opacity goes with the colour.
/// SetColor without an inheritance keeps the one that the colour has.
class NOX_API NoxIAsmGraphicProperties : public virtual NoxIGeometryGraphicProperties {
    NOX_INTERFACE(NoxIAsmGraphicProperties, NoxIGeometryGraphicProperties);

    static constexpr int kNotImposed = -1;
    static constexpr int kImposed = 0;

    using NoxIGeometryGraphicProperties::SetColor;
    virtual int GetColorInheritance() = 0;
    virtual void SetColor(int red, int green, int blue, int inheritance) = 0;
    virtual unsigned GetLineType(int& inheritance) = 0;
    virtual void SetLineType(unsigned lineType, int inheritance) = 0;
    virtual unsigned GetWidth(int& inheritance) = 0;
    virtual void SetWidth(unsigned width, int inheritance) = 0;
    virtual unsigned GetOpacity() = 0;
    virtual void SetOpacity(unsigned opacity) = 0;
};
