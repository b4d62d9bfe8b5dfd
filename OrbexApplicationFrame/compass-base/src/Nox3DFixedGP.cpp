/*
 * Draws shapes whose size follows a factor asked of the render at every draw. Constructors keep
 * positions as offsets from an anchor, and Draw places those offsets with the factor before
 * handing them to the render. The arc differs in that it keeps its angles and works out its points
 * while drawing. Lines, markers and sectors write into a buffer shared by their kind and reserved
 * in the constructor, so two draws of one kind must not overlap. Sectors and triangles also choose
 * between two colours by the side that faces the viewer.
 */
#include "Nox3DFixedGP.h"

#include "FixedTessellation.h"
#include "Nox3DViewpoint.h"
#include "NoxPixelImage.h"
#include "NoxRender.h"

#include <array>
#include <cmath>
#include <memory>

namespace {

/// Points that draws write into, shared by all primitives of one kind. It grows to exactly what a new primitive needs
/// and never shrinks.
class Scratch {
public:
    explicit Scratch(int capacity) : _points(std::make_unique<NoxMathPointf[]>(Size(capacity))), _capacity(capacity) {}

    // Growing drops the old contents, which is harmless because a draw rewrites the points it
    // uses. With a capacity of 10, a line of 12 points raises it to 12, and a later one of 11
    // changes nothing.
    void Reserve(int count) {
        if (count > _capacity) {
            // Freed first, so that the old and the new array are never held together.
            _points.reset();
            _points = std::make_unique<NoxMathPointf[]>(Size(count));
            _capacity = count;
        }
    }

    int GetCapacity() const { return _capacity; }

    /// `count` is at most the capacity: every constructor reserved its own.
    std::span<NoxMathPointf> Get(std::size_t count) { return {_points.get(), count}; }

private:
    static std::size_t Size(int count) { return static_cast<std::size_t>(count); }

    std::unique_ptr<NoxMathPointf[]> _points;
    int _capacity;
};

constexpr int kFirstLineCapacity = 10;
constexpr int kFirstSectorCapacity = 20;
constexpr int kFirstMarkerCapacity = 3;

/// Draws a line in the line type of its representation.
constexpr int kRepresentationLineType = 0;
/// An arrow's head, as a part of its length.
constexpr float kArrowHead = 0.25F;

Scratch lineScratch(kFirstLineCapacity);
Scratch sectorScratch(kFirstSectorCapacity);
Scratch markerScratch(kFirstMarkerCapacity);

// Keeps the order of the points, one offset for each. The anchor must be the one given to the base
// class, since Draw scales about that.
std::vector<NoxMathVectorf> OffsetsFrom(std::span<const NoxMathPointf> points, const NoxMathPointf& anchor) {
    std::vector<NoxMathVectorf> offsets;
    offsets.reserve(points.size());
    for (const NoxMathPointf& point : points) {
        offsets.push_back(point - anchor);
    }
    return offsets;
}

/// A unit vector square to a unit direction; for the Z axis, the X axis.
NoxMathVectorf AnyNormal(const NoxMathVectorf& direction) {
    // From this value on, X lies too close to the direction to leave a usable remainder, so Y
    // serves. The remainder is then never shorter than about 0.43, and normalizing it is well
    // defined.
    constexpr float kNearlyAlong = 0.9F;
    const NoxMathVectorf reference =
        std::abs(direction.x) < kNearlyAlong ? NoxMathVectorf(1, 0, 0) : NoxMathVectorf(0, 1, 0);
    // Taking away the part along the direction leaves the perpendicular part. This holds only for
    // a direction of length 1.
    return (reference - direction.Dot(reference) * direction).Normalized();
}

// One unbroken stroke: anchor, tip, first barb, tip again, second barb. For a size of 8 the tip is
// at 8, and the barbs end at 6 along the direction and 1 to either side.
Nox3DFixedStrokeGP::Offsets ArrowOffsets(const NoxMathVectorf& direction, float size) {
    const NoxMathVectorf tip = size * direction;
    const NoxMathVectorf back = tip - kArrowHead * size * direction;
    const NoxMathVectorf side = kArrowHead / 2 * size * AnyNormal(direction);
    return {NoxMathVectorf(), tip, back + side, tip, back - side};
}

/// The frame in which a curve's angles are measured, at the anchor.
Nox4x4Matrix PlaneFrame(const NoxMathVectorf& normal, const NoxMathVectorf& reference, const NoxMathPointf& anchor) {
    Nox4x4Matrix frame;
    // X is the reference and Y is the normal crossed with it, so angles grow from the reference
    // counterclockwise about the normal. Both vectors must be unit and perpendicular, or circles
    // come out distorted.
    frame.SetComponents(reference, normal.Cross(reference), normal, anchor);
    return frame;
}

/// The attributes of the render with another colour, current while it lives.
class ColorScope {
public:
    ColorScope(NoxRender& render, NoxPackedRGBA color) : _render(render), _saved(render.GetCurrentAttribute()) {
        // Starts from the current attributes so that everything but the colour stays as it was.
        // Red is in the top byte and alpha in the lowest: 0x00A7B180 gives 0, 167, 177, 128.
        NoxGraphicAttributeSet colored = _saved;
        colored.SetColorRGBA(static_cast<int>(color >> 24), static_cast<int>(color >> 16 & 0xFF),
                             static_cast<int>(color >> 8 & 0xFF), static_cast<int>(color & 0xFF));
        _render.SetCurrentAttribute(colored, NoxInheritance::kColor);
    }
    // A copy would put the saved attributes back a second time, possibly over newer ones.
    ColorScope(const ColorScope&) = delete;
    ColorScope& operator=(const ColorScope&) = delete;
    ~ColorScope() { _render.SetCurrentAttribute(_saved); }

private:
    NoxRender& _render;
    NoxGraphicAttributeSet _saved;
};

/// The front colour where the normal, in the current coordinates, faces the viewer; else the back one.
NoxPackedRGBA ChooseSideColor(const NoxRender& render, const NoxMathVectorf& normal, NoxPackedRGBA front,
                              NoxPackedRGBA back) {
    // Without a viewpoint there is no sight direction to compare with, so the back colour is
    // taken.
    const Nox3DViewpoint* const viewpoint = render.Get3DViewpoint();
    if (!viewpoint) {
        return back;
    }
    // The normal goes through the render's current matrix before it meets the sight direction.
    // Looking along (0, 0, -1), a normal of (0, 0, 1) gives -1 and the front colour; a face seen
    // exactly edge-on gives 0 and the back one.
    const NoxMathVector seen = render.GetMatrix().TransformNormal(NoxMathVector(normal));
    return viewpoint->GetSightDirection().Dot(seen) < 0 ? front : back;
}

void DrawFan(NoxRender& render, std::span<const NoxMathPointf> vertices, std::span<const NoxTriangle> fan,
             const NoxMathVectorf& normal, NoxPackedRGBA color) {
    // Needs a name: an unnamed scope would end with this statement, and the mesh would be drawn in
    // the old colour.
    const ColorScope scope(render, color);
    render.ImmediateDrawMesh({vertices, {&normal, 1}, fan});
}

} // namespace

// Depends on the render and on where the anchor lies, so each Draw asks for it again instead of
// storing it.
float Nox3DFixedGP::GetFactor(const NoxRender& render) const {
    return render.GetMMFromModelRatio(_anchor) * _scale;
}

Nox3DFixedAnnotationTextGP::Nox3DFixedAnnotationTextGP(const NoxMathPointf& position, const NoxUnicodeString& text,
                                                       const NoxMathPointf& anchor, int anchorKind, float height,
                                                       int flag)
    : Nox3DFixedGP(anchor), _offset(position - anchor), _height(height), _flag(flag), _text(text),
      _anchorKind(static_cast<NoxAnchorPoint>(anchorKind)) {}

void Nox3DFixedAnnotationTextGP::Draw(NoxRender& render) {
    // Only the position is scaled; the text height is passed on as it was given.
    render.ImmediateDraw3DAnnotationText(Place(_offset, GetFactor(render)), _text.Str(), _anchorKind, _height);
}

Nox3DFixedLineGP::Nox3DFixedLineGP(std::span<const NoxMathPointf> points, const NoxMathPointf& anchor, int lineType)
    : Nox3DFixedGP(anchor), _offsets(OffsetsFrom(points, anchor)), _lineType(lineType) {
    // Reserving here keeps allocation out of Draw and guarantees that the span taken there fits.
    lineScratch.Reserve(GetPointCount());
}

void Nox3DFixedLineGP::Draw(NoxRender& render) {
    const float factor = GetFactor(render);
    // These points hold only for this draw, since the next line writes into the same buffer.
    const std::span<NoxMathPointf> points = lineScratch.Get(_offsets.size());
    for (std::size_t i = 0; i < _offsets.size(); ++i) {
        points[i] = Place(_offsets[i], factor);
    }
    render.ImmediateDraw3DLine(points, _lineType);
}

int Nox3DFixedLineGP::GetBufferCapacity() {
    return lineScratch.GetCapacity();
}

Nox3DFixedMarkerGP::Nox3DFixedMarkerGP(std::span<const NoxMathPointf> points, const NoxMathPointf& anchor, int symbol)
    : Nox3DFixedGP(anchor), _offsets(OffsetsFrom(points, anchor)), _symbol(static_cast<NoxSymbolType>(symbol)) {
    markerScratch.Reserve(GetPointCount());
}

void Nox3DFixedMarkerGP::Draw(NoxRender& render) {
    const float factor = GetFactor(render);
    const std::span<NoxMathPointf> points = markerScratch.Get(_offsets.size());
    for (std::size_t i = 0; i < _offsets.size(); ++i) {
        points[i] = Place(_offsets[i], factor);
    }
    render.ImmediateDraw3DMarker(points, _symbol);
}

int Nox3DFixedMarkerGP::GetBufferCapacity() {
    return markerScratch.GetCapacity();
}

void Nox3DFixedStrokeGP::Draw(NoxRender& render) {
    const float factor = GetFactor(render);
    // A stroke has a fixed number of points, known from the type of its offsets, so a local array
    // does instead of a shared buffer.
    std::array<NoxMathPointf, std::tuple_size_v<Offsets>> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = Place(_offsets[i], factor);
    }
    render.ImmediateDraw3DLine(points, kRepresentationLineType);
}

// Returns to the anchor to close the outline. With a size of 5 and the X and Y axes it runs
// through (0,0), (5,0), (5,5), (0,5) and (0,0).
Nox3DFixedPlanGP::Nox3DFixedPlanGP(const NoxMathPointf& anchor, const NoxMathVectorf& first,
                                   const NoxMathVectorf& second, float size)
    : Nox3DFixedStrokeGP(anchor,
                         {NoxMathVectorf(), size * first, size * (first + second), size * second, NoxMathVectorf()}) {}

// The direction must have length 1, because the size alone sets the arrow's length.
Nox3DFixedArrowGP::Nox3DFixedArrowGP(const NoxMathPointf& anchor, const NoxMathVectorf& direction, float size)
    : Nox3DFixedStrokeGP(anchor, ArrowOffsets(direction, size)) {}

Nox3DFixedArcGP::Nox3DFixedArcGP(const NoxMathPointf& center, const NoxMathVectorf& normal, float radius,
                                 const NoxMathVectorf& reference, const NoxMathPointf& anchor, float startAngle,
                                 float endAngle)
    : Nox3DFixedGP(anchor), _center(center - anchor), _radius(radius), _plane(PlaneFrame(normal, reference, anchor)) {
    // A range from -45 to 135 degrees becomes 315 to 495, which is the same half turn with a start
    // that is not negative.
    const nox::compass::Sweep<double> sweep = nox::compass::NormalizeSweep<double>(startAngle, endAngle);
    _startAngle = sweep.start;
    _endAngle = sweep.end;
    // The count is never below 2, which keeps the division by size minus one in Draw valid. It is
    // fixed here from the unscaled radius.
    _points.resize(static_cast<std::size_t>(nox::compass::CountArcPoints(radius, _endAngle - _startAngle)));
}

void Nox3DFixedArcGP::Draw(NoxRender& render) {
    const double factor = GetFactor(render);
    const double radius = _radius * factor;
    const NoxMathVectorf center = static_cast<float>(factor) * _center;
    // A start within the tiny angle of 0 is put exactly on the reference axis, without sine or
    // cosine.
    NoxMathVector point = std::abs(_startAngle) < nox::compass::kTinyAngle
                              ? NoxMathVector(radius, 0, 0)
                              : NoxMathVector(std::cos(_startAngle) * radius, std::sin(_startAngle) * radius, 0);
    // The points enclose one gap fewer than their number, so the last one lands on the end angle.
    // Seven points over a half turn are 30 degrees apart.
    const double step = (_endAngle - _startAngle) / static_cast<double>(_points.size() - 1);
    const double cosine = std::cos(step);
    const double sine = std::sin(step);
    for (NoxMathPointf& drawn : _points) {
        // The frame already has its origin at the anchor, so only the scaled offset of the centre
        // is added.
        drawn = _plane.multiply(NoxMathPointf(NoxMathPoint(point))) + center;
        // Turns the point by one step, which spares a sine and cosine per point. Both new
        // coordinates are computed from the old x and y before the assignment.
        point = {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine, 0};
    }
    render.ImmediateDraw3DPolyline(_points);
}

Nox3DFixedSectorGP::Nox3DFixedSectorGP(const NoxMathVectorf& apex, const NoxMathVectorf& normal, float radius,
                                       const NoxMathVectorf& reference, const NoxMathPointf& anchor, float startAngle,
                                       float endAngle)
    : Nox3DFixedGP(anchor), _normal(normal), _frontColor(NoxPackRGBA(0, 0, 0)), _backColor(NoxPackRGBA(0, 0, 0)) {
    // The apex is already an offset from the anchor, unlike the centre of an arc, which is given
    // as a point.
    const nox::compass::Sweep<float> sweep = nox::compass::NormalizeSweep<float>(startAngle, endAngle);
    _startAngle = sweep.start;
    _endAngle = sweep.end;
    // At least 3, so that the division by count minus 2 below stays valid.
    const int count = nox::compass::CountSectorVertices(radius, _endAngle - _startAngle);
    const Nox4x4Matrix plane = PlaneFrame(normal, reference, anchor);
    const float step = (_endAngle - _startAngle) / static_cast<float>(count - 2);
    _offsets.push_back(apex);
    // One vertex is the apex, which leaves count minus 1 for the arc. With 7 vertices there are 6
    // arc points and 5 steps between them.
    for (int i = 0; i + 1 < count; ++i) {
        const float angle = _startAngle + static_cast<float>(i) * step;
        const NoxMathPointf onArc(std::cos(angle) * radius, std::sin(angle) * radius, 0);
        _offsets.push_back(apex + (plane.multiply(onArc) - anchor));
    }
    // Each triangle joins the apex to two neighbouring arc points. Five vertices give (0,1,2),
    // (0,2,3) and (0,3,4).
    for (std::uint32_t i = 2; i < static_cast<std::uint32_t>(count); ++i) {
        _fan.push_back({0, i - 1, i});
    }
    sectorScratch.Reserve(count);
}

void Nox3DFixedSectorGP::Draw(NoxRender& render) {
    const float factor = GetFactor(render);
    const std::span<NoxMathPointf> vertices = sectorScratch.Get(_offsets.size());
    for (std::size_t i = 0; i < _offsets.size(); ++i) {
        vertices[i] = Place(_offsets[i], factor);
    }
    // The side is chosen at each draw because the viewpoint and the matrix may have changed since
    // the last one.
    DrawFan(render, vertices, _fan, _normal, ChooseSideColor(render, _normal, _frontColor, _backColor));
}

int Nox3DFixedSectorGP::GetBufferCapacity() {
    return sectorScratch.GetCapacity();
}

Nox3DFixedTriangleGP::Nox3DFixedTriangleGP(std::span<const NoxMathPointf, 3> vertices, const NoxMathVectorf& normal,
                                           const NoxMathPointf& anchor)
    : Nox3DFixedGP(anchor), _offsets{vertices[0] - anchor, vertices[1] - anchor, vertices[2] - anchor}, _normal(normal),
      _frontColor(NoxPackRGBA(0, 0, 0)), _backColor(NoxPackRGBA(0, 0, 0)) {}

void Nox3DFixedTriangleGP::Draw(NoxRender& render) {
    static constexpr std::array<NoxTriangle, 1> kWhole{{{0, 1, 2}}};
    const float factor = GetFactor(render);
    const std::array<NoxMathPointf, 3> vertices{Place(_offsets[0], factor), Place(_offsets[1], factor),
                                                Place(_offsets[2], factor)};
    DrawFan(render, vertices, kWhole, _normal, ChooseSideColor(render, _normal, _frontColor, _backColor));
}

Nox3DFixedImageGP::Nox3DFixedImageGP(const NoxMathPointf& position, NoxPixelImage* image, const NoxMathPointf& anchor)
    : Nox3DFixedGP(anchor), _offset(position - anchor), _image(image) {}

void Nox3DFixedImageGP::Draw(NoxRender& render) {
    // An image primitive without an image draws nothing.
    if (_image) {
        render.ImmediateDraw3DImagePixel(Place(_offset, GetFactor(render)), *_image, true);
    }
}
