/*
 * Turns meshes, lines, markers, text and images into fills on the canvas, using the projection and
 * attributes current at each call. Opaque facets are filled at once, whereas translucent ones in a
 * 3D view wait in `_transparent` until EndViewpoint sorts and blends them. GetPaint settles colour
 * and rank for every primitive, and Place pulls lines and stamps towards the eye so that the faces
 * they lie on do not hide them. BeginViewpoint has to run first, because it sets the clip, the
 * camera axes and the count of representations.
 */
#include "RasterRender.h"

#include "Nox3DViewpoint.h"
#include "NoxProjection.h"
#include "Pen.h"
#include "Stamps.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace nox {
namespace {

constexpr int kOpaque = 255;

/// A rank holds the priority above the number of the representation.
constexpr int kPriorityShift = 23;
// The number wraps within its 23 bits and so never spills into the priority.
constexpr std::uint32_t kRepNumberMask = (1U << kPriorityShift) - 1;

/// In pixels, for each pixel of a line's width.
constexpr double kLineLift = 0.75;
constexpr double kStampLift = 2 * kNoxMarkerRadius;

/// In perspective a lift never takes more than this share of the way to the eye.
constexpr double kLongestLift = 0.5;

NoxMathTransformation ToCamera(const Nox3DViewpoint& viewpoint) {
    // Transposing puts the directions in the rows, so a product with a point gives its components
    // along right, up and towards the eye. The translation then brings the viewpoint's origin to
    // zero, which Light relies on in perspective.
    const NoxMath3x3Matrix axes =
        NoxMath3x3Matrix(viewpoint.GetRightDirection(), viewpoint.GetUpDirection(), -viewpoint.GetSightDirection())
            .Transposed();
    return {axes, -(axes * viewpoint.GetOrigin().AsVector())};
}

/// The matrix that turns a pixel (x, y, 1) into weights of the triangle's vertices, true to the perspective and up to
/// a positive factor. It holds for the whole triangle even when a vertex lies behind the eye.
NoxMath3x3Matrix VertexWeights(const NoxProjection& projection, const NoxMesh& mesh, const NoxTriangle& triangle) {
    NoxMath3x3Matrix vertices;
    for (int i = 0; i < 3; ++i) {
        const NoxMathPoint vertex = mesh.vertices[triangle[static_cast<std::size_t>(i)]];
        const NoxMathPoint projected = projection.GetTransformation() * vertex;
        vertices.SetColumn(i, {projected.x, projected.y, projection.GetWeight(projected.z)});
    }
    // The transposed cofactors are the inverse times the determinant, so nothing is divided and a
    // determinant of zero does no harm. Multiplying by the determinant's sign keeps the factor
    // positive; a negative one would turn the blended normals round.
    return vertices.Cofactors().Transposed() * (vertices.Determinant() < 0 ? -1.0 : 1.0);
}

} // namespace

void RasterRender::BeginViewpoint() {
    _canvas.BeginLayer(GetProjection().GetViewport());
    _toCamera = Get3DViewpoint() ? ToCamera(*Get3DViewpoint()) : NoxMathTransformation();
    // Numbers restart for each viewpoint, since BeginLayer has reset the ranks they are compared
    // with.
    _repCount = 0;
}

void RasterRender::EndViewpoint() {
    // Blending needs the farthest facet first, after the opaque ones have left their depths. The
    // stable sort keeps drawing order among facets of equal rank and mean depth.
    std::stable_sort(_transparent.begin(), _transparent.end(),
                     [](const Facet& a, const Facet& b) { return a.LiesBehind(b); });
    for (const Facet& facet : _transparent) {
        facet.Fill(_canvas);
    }
    // Without this the facets would be drawn again in the next viewpoint.
    _transparent.clear();
}

bool RasterRender::EnterRep(NoxRep& /*rep*/) {
    ++_repCount;
    return true;
}

void RasterRender::DrawMesh(const NoxMesh& mesh) {
    const NoxProjection& projection = GetProjection();
    const NoxMathTransformation toCamera = _toCamera * GetMatrix();
    Paint paint = GetPaint();
    // Outside a 3D view translucent triangles blend at once, in drawing order. With colour masked
    // off alpha has no effect, so such a mesh writes its depth immediately.
    const bool waits = Get3DViewpoint() && paint.writesColor && paint.color.alpha < kOpaque;
    // A waiting facet leaves no depth, so translucent facets that cross do not cut pieces out of
    // each other.
    paint.writesDepth = !waits;
    for (const NoxTriangle& triangle : mesh.triangles) {
        const NoxScreenShape shape =
            projection.Project(mesh.vertices[triangle[0]], mesh.vertices[triangle[1]], mesh.vertices[triangle[2]]);
        std::optional<Facet> facet = Facet::Make(shape, projection, paint);
        if (!facet) {
            continue;
        }
        // A mesh without normals keeps its plain colour.
        if (!mesh.normals.empty()) {
            Light(*facet, mesh, triangle, toCamera);
        }
        if (waits) {
            _transparent.push_back(*facet);
        } else {
            facet->Fill(_canvas);
        }
    }
}

void RasterRender::DrawLines(NoxPoints points, NoxLineMode mode) {
    const NoxGraphicAttributeSet& attributes = GetCurrentAttribute();
    // Wider lines reach further over a sloping face and need more lift: a thickness of 3 gives
    // 2.25 pixels.
    const double lift = kLineLift * std::max(attributes.GetThickness(), 1);
    // One pen serves the whole call, as it carries the dash pattern from segment to segment.
    Pen pen(_canvas, GetPaint(), attributes.GetThickness(), attributes.GetLineType());
    NoxForEachSegment(points, mode, [&](const NoxMathPointf& from, const NoxMathPointf& to) {
        if (const NoxScreenShape segment = GetProjection().Project(from, to); segment.count == 2) {
            pen.Stroke(Place(segment.corners[0], lift), Place(segment.corners[1], lift));
        }
    });
}

void RasterRender::DrawMarkers(NoxPoints points, NoxSymbolType symbol) {
    const Paint paint = GetPaint();
    for (const NoxMathPointf& point : points) {
        if (const std::optional<NoxScreenPoint> center = GetProjection().Project(point)) {
            StampMarker(_canvas, Place(*center, kStampLift), symbol, paint);
        }
    }
}

void RasterRender::DrawText(const NoxMathPointf& position, const NoxTextRun& run) {
    // The text hangs on this one point: if it does not project, none of the run is drawn.
    if (const std::optional<NoxScreenPoint> anchor = GetProjection().Project(position)) {
        StampText(_canvas, Place(*anchor, kStampLift), run, GetPaint());
    }
}

void RasterRender::DrawImage(const NoxMathPointf& lowerLeft, const NoxPixelImage& image, bool blended) {
    if (const std::optional<NoxScreenPoint> corner = GetProjection().Project(lowerLeft)) {
        StampImage(_canvas, Place(*corner, kStampLift), image, blended, GetPaint());
    }
}

/// Without the depth test each representation takes a rank of its own. It then covers all before it, and its own
/// faces still hide each other.
Paint RasterRender::GetPaint() const {
    Paint paint{.color = GetCurrentAttribute().GetDisplayColor(), .writesColor = GetColorMask()};
    if (const NoxHighlight highlight = GetHighlight(); highlight != NoxHighlight::None) {
        const NoxRGBA mark = NoxGetPaletteColor(highlight == NoxHighlight::Selected ? NoxColorIndex::Selected
                                                                                    : NoxColorIndex::Preselected);
        // Keeps the object's own alpha, so a highlighted translucent mesh still waits for
        // EndViewpoint.
        paint.color = {mark.red, mark.green, mark.blue, paint.color.alpha};
    }
    if (!Get3DViewpoint() || !GetAllElementInZMode()) {
        const auto priority = static_cast<std::uint32_t>(GetCurrentAttribute().GetPriority());
        // Adding 1 keeps even priority 0 above the depth-tested rank 0. Priority 5 in the third
        // representation gives 6 << 23 | 3 = 50331651, which covers the second at the same
        // priority, and any lower priority.
        paint.rank = (priority + 1) << kPriorityShift | (_repCount & kRepNumberMask);
    }
    return paint;
}

NoxMathPoint RasterRender::Place(const NoxScreenPoint& point, double lift) const {
    const NoxProjection& projection = GetProjection();
    double depth = point.depth;
    if (Get3DViewpoint()) {
        const double length = lift * projection.GetUnitsPerPixel(depth);
        // The cap keeps the depth positive, as ToCanvasDepth divides by it: at depth 10 a lift of
        // 8 is cut to 5. A parallel projection has no such limit.
        depth -= projection.IsPerspective() ? std::min(length, kLongestLift * depth) : length;
    }
    return {point.pixel.x, point.pixel.y, ToCanvasDepth(projection, depth)};
}

/// A triangle is lit on the side that is seen, whichever way its normals point.
void RasterRender::Light(Facet& facet, const NoxMesh& mesh, const NoxTriangle& triangle,
                         const NoxMathTransformation& toCamera) const {
    const auto vertex = [&](std::size_t i) { return toCamera * NoxMathPoint(mesh.vertices[triangle[i]]); };
    const auto normal = [&](std::size_t i) { return toCamera.TransformNormal(mesh.GetNormal(triangle[i])); };
    const NoxMathPoint first = vertex(0);
    const NoxMathVector across = (vertex(1) - first).Cross(vertex(2) - first);
    // In camera axes the eye is the origin in perspective; in a parallel view it lies along z from
    // everywhere.
    const NoxMathVector toEye = GetProjection().IsPerspective() ? -first.AsVector() : NoxMathVector(NoxMathK);
    const auto side = [&](const NoxMathVector& outward) {
        // Gives 1 when the normal and the eye are on the same side of the triangle, whatever its
        // winding. Products of 2 and -3 with `across` differ in sign, so the normal is reversed.
        return (across.Dot(outward) < 0) == (across.Dot(toEye) < 0) ? 1.0 : -1.0;
    };
    const NoxMathVectorf& flat = mesh.GetNormal(triangle[0]);
    // Equal normals need lighting only once for the facet instead of at each sample.
    if (flat == mesh.GetNormal(triangle[1]) && flat == mesh.GetNormal(triangle[2])) {
        const NoxMathVector outward = normal(0);
        facet.Light(outward * side(outward));
    } else {
        const NoxMath3x3Matrix normals(normal(0), normal(1), normal(2));
        // The sum of the three normals picks one sign for the whole triangle, so the shading
        // cannot flip within it.
        const double sign = side(normals * NoxMathVector(1, 1, 1));
        // Read from the right, a pixel becomes vertex weights and these blend the normals. The
        // result has no unit length, which Illuminate allows for.
        facet.Light(normals * VertexWeights(GetProjection(), mesh, triangle) * sign);
    }
}

} // namespace nox
