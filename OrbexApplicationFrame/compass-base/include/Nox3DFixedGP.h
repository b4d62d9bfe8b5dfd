#pragma once

#include "Nox4x4Matrix.h"
#include "NoxApi.h"
#include "NoxDrawing.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxGraphicPrimitive.h"
#include "NoxHandle.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"
#include "NoxUnicodeString.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class NoxPixelImage;
class NoxRender;

// Primitives that keep their size on the screen whatever the zoom. Each stands at an anchor, a point of its
// representation's coordinates, and its geometry is given relative to the anchor in screen millimetres. At every draw
// it asks the render how many units one screen millimetre covers at the anchor, multiplies that by its own scale, and
// draws its geometry scaled by the product about the anchor.
//
// Curves are cut into points once, at construction, with the accuracy of `NoxGet3DFixedAccuracy`. Lines, markers and
// sectors draw through buffers that all primitives of their kind share; they are only used on the user-interface
// thread.

/// Colours of the fixed faces are packed as red, green, blue and alpha, red in the top byte.
using NoxPackedRGBA = std::uint32_t;

constexpr NoxPackedRGBA NoxPackRGBA(int red, int green, int blue, int alpha = 255) {
    return static_cast<NoxPackedRGBA>((red & 0xFF) << 24 | (green & 0xFF) << 16 | (blue & 0xFF) << 8 | (alpha & 0xFF));
}

class NOX_API Nox3DFixedGP : public NoxDynamicGP {
    NOX_CLASS(Nox3DFixedGP, NoxDynamicGP);

public:
    const NoxMathPointf& GetAnchor() const { return _anchor; }

    /// 1 at first. The drawn size is multiplied by it about the anchor.
    float GetScale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

protected:
    explicit Nox3DFixedGP(const NoxMathPointf& anchor) : _anchor(anchor) {}

    /// Units of the current coordinates for each millimetre of the geometry, at this draw.
    float GetFactor(const NoxRender& render) const;
    /// Where an offset lands for that factor.
    NoxMathPointf Place(const NoxMathVectorf& offset, float factor) const { return _anchor + factor * offset; }

private:
    NoxMathPointf _anchor;
    float _scale = 1;
};

/// One line of text that faces the viewer, placed at a fixed distance from the anchor.
class NOX_API Nox3DFixedAnnotationTextGP : public Nox3DFixedGP {
    NOX_CLASS(Nox3DFixedAnnotationTextGP, Nox3DFixedGP);

public:
    /// `height` is the text's height in pixels (0 the default); `flag` is kept for whoever reads the primitive back.
    Nox3DFixedAnnotationTextGP(const NoxMathPointf& position, const NoxUnicodeString& text, const NoxMathPointf& anchor,
                               int anchorKind, float height, int flag);

    const NoxUnicodeString& GetText() const { return _text; }
    const NoxMathVectorf& GetOffset() const { return _offset; }
    NoxAnchorPoint GetAnchorKind() const { return _anchorKind; }
    float GetHeight() const { return _height; }
    int GetFlag() const { return _flag; }

    void Draw(NoxRender& render) override;

private:
    NoxMathVectorf _offset;
    float _height;
    int _flag;
    NoxUnicodeString _text;
    NoxAnchorPoint _anchorKind;
};

/// An open line through its points, in a line type of the graphic attributes (1 solid, 2 dotted, 3 dashed, ...);
/// 0 draws it in that of its representation.
class NOX_API Nox3DFixedLineGP : public Nox3DFixedGP {
    NOX_CLASS(Nox3DFixedLineGP, Nox3DFixedGP);

public:
    Nox3DFixedLineGP(std::span<const NoxMathPointf> points, const NoxMathPointf& anchor, int lineType);

    int GetPointCount() const { return static_cast<int>(_offsets.size()); }
    std::span<const NoxMathVectorf> GetOffsets() const { return _offsets; }

    void Draw(NoxRender& render) override;

    /// How many points the buffer that all fixed lines draw through holds: 10 at first, and at least as many as the
    /// longest fixed line made so far.
    static int GetBufferCapacity();

private:
    std::vector<NoxMathVectorf> _offsets;
    int _lineType;
};

/// A marker on each of its points. Markers themselves have a size in pixels.
class NOX_API Nox3DFixedMarkerGP : public Nox3DFixedGP {
    NOX_CLASS(Nox3DFixedMarkerGP, Nox3DFixedGP);

public:
    Nox3DFixedMarkerGP(std::span<const NoxMathPointf> points, const NoxMathPointf& anchor, int symbol);

    int GetPointCount() const { return static_cast<int>(_offsets.size()); }
    NoxSymbolType GetSymbol() const { return _symbol; }

    void Draw(NoxRender& render) override;

    /// As for lines; 3 at first.
    static int GetBufferCapacity();

private:
    std::vector<NoxMathVectorf> _offsets;
    NoxSymbolType _symbol;
};

/// Five points joined in one stroke, in the line type of its representation: what a square and an arrow are drawn as.
///
/// Its `IsA` is that of the family.
class NOX_API Nox3DFixedStrokeGP : public Nox3DFixedGP {
public:
    using Offsets = std::array<NoxMathVectorf, 5>;

    const Offsets& GetOffsets() const { return _offsets; }

    void Draw(NoxRender& render) final;

protected:
    Nox3DFixedStrokeGP(const NoxMathPointf& anchor, const Offsets& offsets) : Nox3DFixedGP(anchor), _offsets(offsets) {}

private:
    Offsets _offsets;
};

/// The outline of a square with one corner on the anchor and its sides along two unit directions, `size` millimetres
/// long, from the anchor round and back.
class NOX_API Nox3DFixedPlanGP : public Nox3DFixedStrokeGP {
public:
    Nox3DFixedPlanGP(const NoxMathPointf& anchor, const NoxMathVectorf& first, const NoxMathVectorf& second,
                     float size);
};

/// An arrow from the anchor along a unit direction, `size` millimetres long: the shaft to the tip, then each barb
/// through the tip, the head a quarter of the length.
class NOX_API Nox3DFixedArrowGP : public Nox3DFixedStrokeGP {
public:
    Nox3DFixedArrowGP(const NoxMathPointf& anchor, const NoxMathVectorf& direction, float size);
};

/// An arc of a circle, drawn as a polyline. Its centre, given in the coordinates of the representation, lies in
/// millimetres from the anchor as far as it lies in units. Angles run from `reference` towards `normal` × `reference`,
/// in radians; both directions are unit vectors. A start beyond the end goes round through 2π, and the angles are
/// brought to start within [0, 2π).
///
/// Its `IsA` is that of the family.
class NOX_API Nox3DFixedArcGP : public Nox3DFixedGP {
public:
    Nox3DFixedArcGP(const NoxMathPointf& center, const NoxMathVectorf& normal, float radius,
                    const NoxMathVectorf& reference, const NoxMathPointf& anchor, float startAngle, float endAngle);

    int GetPointCount() const { return static_cast<int>(_points.size()); }
    double GetStartAngle() const { return _startAngle; }
    double GetEndAngle() const { return _endAngle; }

    void Draw(NoxRender& render) override;

private:
    NoxMathVectorf _center;
    double _radius;
    double _startAngle;
    double _endAngle;
    Nox4x4Matrix _plane;
    std::vector<NoxMathPointf> _points;
};

/// A filled sector of a disc: a fan from its apex, which is already an offset from the anchor, over an arc as for
/// `Nox3DFixedArcGP`. It is drawn in its front colour where its normal faces the viewer, else in its back colour.
///
/// Its `IsA` is that of the family.
class NOX_API Nox3DFixedSectorGP : public Nox3DFixedGP {
public:
    Nox3DFixedSectorGP(const NoxMathVectorf& apex, const NoxMathVectorf& normal, float radius,
                       const NoxMathVectorf& reference, const NoxMathPointf& anchor, float startAngle, float endAngle);

    /// The apex and the points of the arc.
    int GetVertexCount() const { return static_cast<int>(_offsets.size()); }
    std::span<const NoxMathVectorf> GetOffsets() const { return _offsets; }
    float GetStartAngle() const { return _startAngle; }
    float GetEndAngle() const { return _endAngle; }

    /// Both are black at first.
    void SetFrontColor(NoxPackedRGBA color) { _frontColor = color; }
    void SetBackColor(NoxPackedRGBA color) { _backColor = color; }

    void Draw(NoxRender& render) override;

    /// As for lines; 20 at first.
    static int GetBufferCapacity();

private:
    std::vector<NoxMathVectorf> _offsets;
    std::vector<NoxTriangle> _fan;
    NoxMathVectorf _normal;
    float _startAngle;
    float _endAngle;
    NoxPackedRGBA _frontColor;
    NoxPackedRGBA _backColor;
};

/// A filled triangle, coloured by its side as a sector is.
///
/// Its `IsA` is that of the family.
class NOX_API Nox3DFixedTriangleGP : public Nox3DFixedGP {
public:
    Nox3DFixedTriangleGP(std::span<const NoxMathPointf, 3> vertices, const NoxMathVectorf& normal,
                         const NoxMathPointf& anchor);

    void SetFrontColor(NoxPackedRGBA color) { _frontColor = color; }
    void SetBackColor(NoxPackedRGBA color) { _backColor = color; }

    void Draw(NoxRender& render) override;

private:
    std::array<NoxMathVectorf, 3> _offsets;
    NoxMathVectorf _normal;
    NoxPackedRGBA _frontColor;
    NoxPackedRGBA _backColor;
};

/// A picture of its own size in pixels, its lower left corner at a fixed distance from the anchor. It holds a count on
/// the image; without one it draws nothing.
///
/// Its `IsA` is that of the family.
class NOX_API Nox3DFixedImageGP : public Nox3DFixedGP {
public:
    Nox3DFixedImageGP(const NoxMathPointf& position, NoxPixelImage* image, const NoxMathPointf& anchor);

    NoxPixelImage* GetImage() const { return _image.get(); }

    void Draw(NoxRender& render) override;

private:
    NoxMathVectorf _offset;
    NoxHandle<NoxPixelImage> _image;
};
