/*
 * Collects what one pixel's ray hits while the NoxRender traversal draws a viewpoint. The draw
 * overrides turn faces, lines, markers and annotations into hits and pass them to Offer, which
 * keeps the best one of the current representation as the candidate. EnterRep and LeaveRep close
 * that candidate into a result, so hits of two representations never mix. Pick then sorts the
 * results from front to back. With _nearestOnly, at most one result is held, and its rank also
 * serves to skip boxes behind it.
 */
#include "RayPicker.h"

#include "Nox3DPrimitives.h"
#include "Nox3DViewpoint.h"
#include "NoxSupport.h"
#include "scene/Geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nox {
namespace {

/// Keeps rounding from culling a face that the ray only grazes, in pixels.
constexpr double kGrazingReach = 1e-4;

/// How far lines and markers reach out of the depth of what they lie on, in pixels.
constexpr double kLineLead = 6;
// Twice the line lead: a marker's lead fades from 12 to 6 pixels across its reach and a line's
// from 6 to about 3, so a marker wins over a line at the same depth.
constexpr double kMarkerLead = 12;

/// A face with fewer triangles is tested sooner than its extent.
constexpr std::size_t kLargeFace = 8;

// The largest change of an affine function between a box's centre and any point of the box, `half`
// being half its size.
double Spread(const NoxMathVector& slope, const NoxMathVector& half) {
    return std::abs(slope.x) * half.x + std::abs(slope.y) * half.y + std::abs(slope.z) * half.z;
}

/// Whether a box holds a point where both affine functions, which are `a0` and `b0` at its centre, lie within `slack`
/// of 0. The planes through the ray that are parallel to an axis are the only ones that can separate the two.
bool RayMeetsBox(const NoxMathVector& a, double a0, const NoxMathVector& b, double b0, const NoxMathVector& half,
                 double slack) {
    // With a = (1, 0, 0), half = (2, 1, 1) and a0 = 3, the function runs from 1 to 5 over the box
    // and cannot reach 0 unless the slack is at least 1.
    if (std::abs(a0) > Spread(a, half) + slack || std::abs(b0) > Spread(b, half) + slack) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        // This combination of both functions has no slope along axis i, so it describes the plane
        // through the ray parallel to that axis. The slack grows by the same factors as the
        // functions.
        const double reach = Spread(a * b[i] - b * a[i], half) + slack * (std::abs(a[i]) + std::abs(b[i]));
        if (std::abs(a0 * b[i] - b0 * a[i]) > reach) {
            return false;
        }
    }
    return true;
}

} // namespace

// The options are held by reference and must outlive the picker.
RayPicker::RayPicker(const NoxSupport& support, const NoxMathPoint2D& pixel, const NoxPickOptions& options,
                     bool nearestOnly)
    : NoxRender(support), _pixel(pixel), _options(options), _nearestOnly(nearestOnly) {}

std::vector<NoxPickPath> RayPicker::Pick(NoxViewpoint& viewpoint) {
    Draw(viewpoint);
    // Sorting has to come before the paths are moved out, since it works on whole results.
    std::sort(_results.begin(), _results.end(), [this](const Result& a, const Result& b) { return Covers(a, b); });
    std::vector<NoxPickPath> paths;
    paths.reserve(_results.size());
    for (Result& result : _results) {
        paths.push_back(std::move(result.path));
    }
    return paths;
}

bool RayPicker::Covers(const Result& a, const Result& b) const {
    if (a.rank != b.rank) {
        return a.rank < b.rank;
    }
    // At equal rank the drawing order decides: in 3D what was drawn first covers, in 2D what was
    // drawn last.
    return _is3D ? a.order < b.order : b.order < a.order;
}

void RayPicker::BeginViewpoint() {
    const Nox3DViewpoint* const camera = Get3DViewpoint();
    _is3D = camera != nullptr;
    _towardsEye = camera ? -camera->GetSightDirection() : NoxMathK;
}

bool RayPicker::EnterRep(NoxRep& rep) {
    // Comes before the pickable and filter tests, so the hits gathered so far are filed under the
    // representation they belong to even if the new one is refused.
    CloseCandidate();
    return GetCurrentAttribute().IsPickable() && (!_options.enter || _options.enter(rep));
}

void RayPicker::LeaveRep(NoxRep&) {
    CloseCandidate();
}

bool RayPicker::IsDrawable(const NoxGraphicAttributeSet& attributes) {
    return NoxRender::IsDrawable(attributes) && attributes.IsPickable();
}

bool RayPicker::IsDrawable(const NoxExtent& extent) {
    if (extent.box.IsEmpty() || extent.IsUnbounded()) {
        // An unbounded extent has to be drawn because no box can rule it out, while an empty
        // bounded one holds nothing to hit.
        return extent.IsUnbounded();
    }
    const NoxMathTransformation frame = GetRayFrame();
    const NoxMath3x3Matrix& slopes = frame.GetMatrix();
    const NoxMathBox box = extent.box;
    const NoxMathPoint center = frame * box.GetCenter();
    const NoxMathVector half = box.GetSize() / 2;
    const double halfDepth = Spread(slopes.GetRow(2), half);

    const NoxProjection& projection = GetProjection();
    // Depth grows away from the eye, so centre plus half depth is the far side. Its weight turns
    // the reach in pixels into a slack in homogeneous units.
    const double weight = projection.GetWeight(center.z + halfDepth);
    const bool facesOnly = extent.screenRadius == 0;
    // Only boxes with nothing but faces can be skipped by depth, since lines and markers are moved
    // towards the eye by their lead. With the centre at 50 and a half depth of 5, a result at
    // depth 40 rules the box out, but one at 47 does not.
    if (facesOnly && _nearestOnly && _is3D && !_results.empty()) {
        const double margin = kGrazingReach * projection.GetUnitsPerPixel(center.z + halfDepth);
        if (_results.front().rank < Rank{0, center.z - halfDepth - margin}) {
            return false;
        }
    }
    const double reach =
        facesOnly ? kGrazingReach : _options.tolerance + extent.screenRadius * NoxSupport::kPixelsPerMM;
    return !projection.IsClipped(center.z + halfDepth) &&
           RayMeetsBox(slopes.GetRow(0), center.x, slopes.GetRow(1), center.y, half, reach * weight);
}

bool RayPicker::WantsEdges() const {
    // faceRank stays empty while only lines, markers or annotations were hit, so edges are wanted
    // only after a face of the same representation.
    return _options.edges && _candidate && _candidate->faceRank;
}

NoxMathTransformation RayPicker::GetRayFrame() const {
    const NoxProjection& projection = GetProjection();
    NoxMath3x3Matrix matrix = projection.GetTransformation().GetMatrix();
    NoxMathVector shift = projection.GetTransformation().GetVector();
    const NoxMathVector picked(_pixel.x, _pixel.y, 0);
    if (projection.IsPerspective()) {
        // In perspective the weight changes with depth, so the picked pixel times the depth row is
        // taken off the x and y rows. The picked vector's z is 0, which leaves the depth row
        // unchanged. Without perspective the weight is constant and the shift below is enough.
        matrix = matrix - NoxMath3x3Matrix::OuterProduct(picked, matrix.GetRow(2));
    }
    return {matrix, shift - picked * projection.GetWeight(shift.z)};
}

void RayPicker::Draw3DFace(const Nox3DFaceGP& face) {
    const NoxMesh mesh = face.GetMesh();
    // Elements drawn out of Z mode bypass the extent test, because its depth comparison assumes
    // layer 0 and could drop a face that is drawn on top.
    if (mesh.triangles.size() < kLargeFace || !GetAllElementInZMode() || IsDrawable(face.GetExtent())) {
        DrawMesh(mesh);
    }
}

void RayPicker::DrawMesh(const NoxMesh& mesh) {
    const NoxMathTransformation frame = GetRayFrame();
    _vertices.clear();
    for (const NoxMathPointf& vertex : mesh.vertices) {
        // Each vertex is transformed once and keeps its index, so HitTriangle can use the
        // triangle's indices in both _vertices and the mesh.
        _vertices.push_back(frame * NoxMathPoint(vertex));
    }
    for (const NoxTriangle& triangle : mesh.triangles) {
        HitTriangle(mesh, triangle);
    }
}

// Neighbouring triangles work out the weight of their common side from the same numbers, so no ray slips between them.
void RayPicker::HitTriangle(const NoxMesh& mesh, const NoxTriangle& triangle) {
    std::array<double, 3> weights{};
    for (std::size_t i = 0; i < 3; ++i) {
        const NoxMathPoint& from = _vertices[triangle[(i + 1) % 3]];
        const NoxMathPoint& to = _vertices[triangle[(i + 2) % 3]];
        // Twice the signed area between the ray, which is the origin here, and the side opposite
        // corner i. Corners (-1, -1), (1, -1) and (0, 1) give 1, 1 and 2, which become 0.25, 0.25
        // and 0.5.
        weights[i] = from.x * to.y - from.y * to.x;
    }
    const double sum = weights[0] + weights[1] + weights[2];
    // Zero weights pass, so a ray on a shared side hits both triangles, and comparing signs with
    // the sum accepts either winding. isnormal rejects triangles seen edge-on, as well as
    // infinities and NaN, before the division.
    if (!std::isnormal(sum) || std::any_of(weights.begin(), weights.end(), [sum](double w) { return w * sum < 0; })) {
        return;
    }

    NoxMathVector point;
    NoxMathVector normal;
    double depth = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double weight = weights[i] / sum;
        // The weights come from homogeneous coordinates, so they hold in the mesh's own space and
        // need no perspective correction.
        point += weight * NoxMathVector(mesh.vertices[triangle[i]].AsVector());
        normal += mesh.normals.empty() ? NoxMathVector() : weight * NoxMathVector(mesh.GetNormal(triangle[i]));
        depth += weight * _vertices[triangle[i]].z;
    }
    if (!GetProjection().IsClipped(depth)) {
        Offer({.kind = NoxPickHit::Kind::Face,
               .point = GetMatrix() * NoxMathPoint(point),
               .normal = GetMatrix().TransformNormal(normal),
               .depth = depth},
              0);
    }
}

void RayPicker::DrawLines(NoxPoints points, NoxLineMode mode) {
    const NoxProjection& projection = GetProjection();
    const double reach = std::max(_options.tolerance, GetCurrentAttribute().GetThickness() / 2.0);
    NoxForEachSegment(points, mode, [&](const NoxMathPoint& from, const NoxMathPoint& to) {
        const NoxScreenShape segment = projection.Project(from, to);
        if (segment.count < 2) {
            return;
        }
        const NoxScreenPoint& start = segment.corners[0];
        const NoxScreenPoint& end = segment.corners[1];
        const NoxMathVector2D run = end.pixel - start.pixel;
        const double nearerEnd = end.depth < start.depth ? 1 : 0;
        // A line seen end-on has no length on the screen, so its nearer end is taken instead of
        // dividing by 0.
        const double fraction = run.SquareNorm() > 0 ? run.Dot(_pixel - start.pixel) / run.SquareNorm() : nearerEnd;
        const NoxScreenPoint closest = projection.Interpolate(start, end, std::clamp(fraction, 0.0, 1.0));
        if (const double distance = closest.pixel.DistanceTo(_pixel); distance <= reach) {
            // A line hit has no surface normal and carries the line's direction in that field.
            Offer({.kind = NoxPickHit::Kind::Line,
                   .point = GetViewpoint()->GetProjection(GetWidth(), GetHeight()).Unproject(closest),
                   .normal = (GetMatrix() * (to - from)).Normalized(),
                   .depth = closest.depth},
                  kLineLead * (1 - distance / (2 * reach + kGrazingReach)));
        }
    });
}

void RayPicker::DrawMarkers(NoxPoints points, NoxSymbolType) {
    const double reach = std::max<double>(_options.tolerance, kNoxMarkerRadius + 1);
    for (const NoxMathPoint point : points) {
        const std::optional<NoxScreenPoint> drawn = GetProjection().Project(point);
        if (drawn && drawn->pixel.DistanceTo(_pixel) <= reach) {
            Offer({.kind = NoxPickHit::Kind::Point, .point = GetMatrix() * point, .depth = drawn->depth},
                  kMarkerLead * (1 - drawn->pixel.DistanceTo(_pixel) / (2 * reach)));
        }
    }
}

void RayPicker::DrawText(const NoxMathPointf& position, const NoxTextRun& run) {
    HitAnnotation(position, run.GetPixelBox());
}

void RayPicker::DrawImage(const NoxMathPointf& lowerLeft, const NoxPixelImage& image, bool) {
    HitAnnotation(lowerLeft, GetPixelBox(image));
}

void RayPicker::HitAnnotation(const NoxMathPointf& position, const NoxMathBox2D& pixels) {
    const NoxMathPoint point = position;
    const std::optional<NoxScreenPoint> drawn = GetProjection().Project(point);
    // The box is relative to the projected anchor and in pixels, so the picked pixel is shifted
    // rather than the box scaled.
    if (drawn && pixels.Contains(NoxMathPoint2D(_pixel - drawn->pixel))) {
        Offer({.kind = NoxPickHit::Kind::Annotation, .point = GetMatrix() * point, .depth = drawn->depth}, kLineLead);
    }
}

void RayPicker::Offer(NoxPickHit hit, double lead) {
    // An empty stack would leave CloseCandidate without a representation to report.
    if (!GetColorMask() || !GetCurrentAttribute().IsPickable() || GetRepStack().empty()) {
        return;
    }
    hit.subElement = GetSubElement();
    hit.onTop = !GetAllElementInZMode();
    if (hit.normal.IsZero()) {
        hit.normal = _towardsEye;
    }
    // Priority 0 on top gives layer -1 and priority 3 gives -4, so a higher priority covers a
    // lower one, and both cover layer 0 whatever their depth.
    const Rank rank{hit.onTop ? -1 - GetCurrentAttribute().GetPriority() : 0,
                    hit.depth - lead * GetProjection().GetUnitsPerPixel(hit.depth)};

    // The best face rank is tracked apart from the best hit, because an edge may replace the face
    // as the hit while the face still decides how the body ranks.
    std::optional<Rank> faceRank = _candidate ? _candidate->faceRank : std::nullopt;
    if (hit.kind == NoxPickHit::Kind::Face && (!faceRank || rank < *faceRank)) {
        faceRank = rank;
    }
    if (!_candidate || rank < _candidate->rank) {
        _candidate = {hit, rank, faceRank, GetMatrix(), GetRepStack().size()};
    }
    // Written back last, since a replaced candidate must keep the face rank found earlier.
    _candidate->faceRank = faceRank;
}

void RayPicker::CloseCandidate() {
    if (!_candidate) {
        return;
    }
    // Empties the candidate first, so no return below can leave it to the next representation. The
    // stack may have grown since the hit, hence the cut to pathSize.
    const Candidate candidate = *std::exchange(_candidate, std::nullopt);
    const std::span<NoxRep* const> reps = GetRepStack().first(candidate.pathSize);
    const std::span<const std::uint32_t> order = GetDrawingOrder().first(candidate.pathSize);

    // A body competes with its face even when an edge is reported, or it would win over a body that covers it.
    const bool byFace = candidate.faceRank && reps.back()->GetExtent().screenRadius == 0;
    Result result{byFace ? *candidate.faceRank : candidate.rank, {order.begin(), order.end()}, {}};
    if (!_is3D) {
        // In 2D depth means nothing, so only layer and drawing order count.
        result.rank.depth = 0;
    }
    // Tested before the accept filter, which is thus asked only about hits that would win. A
    // refused hit leaves the earlier result in place.
    if (_nearestOnly && !_results.empty() && !Covers(result, _results.front())) {
        return;
    }
    result.path = NoxPickPath(*GetViewpoint(), reps, candidate.placement, candidate.hit);
    if (!_options.accept || _options.accept(result.path)) {
        if (_nearestOnly) {
            _results.clear();
        }
        _results.push_back(std::move(result));
    }
}

} // namespace nox
