/*
 * Picks by drawing: the walk over a viewpoint calls EnterRep, the Draw methods and LeaveRep, which
 * note for each object whether it has parts inside and outside the outline. `_levels` and
 * `_openObjects` follow the walk as stacks, while `_found` grows with each object that draws. When
 * covered objects are to be left out, the shapes are also painted into `_coverage`. Pick then
 * filters `_found` by visibility, rule and the caller's `accept`.
 */
#include "AreaPicker.h"

#include "NoxProjection.h"
#include "scene/Geometry.h"

#include <algorithm>
#include <array>
#include <utility>

namespace nox {
namespace {

constexpr int kNobody = CoverageMap::kNobody;

} // namespace

// Crossing sets both flags, Inside and Outside one each.
void AreaPicker::Found::Add(Side side) {
    partlyInside = partlyInside || side != Side::Outside;
    partlyOutside = partlyOutside || side != Side::Inside;
}

AreaPicker::AreaPicker(const NoxSupport& support, const NoxTrap& trap, const NoxPickOptions& options)
    : NoxRender(support), _trap(trap), _options(options), _outline(trap.outline) {}

// A picker serves one call, because nothing clears `_found` and its paths are moved out. `accept`
// is asked last, only about shown objects that the rule takes.
std::vector<NoxPickPath> AreaPicker::Pick(NoxViewpoint& viewpoint) {
    Draw(viewpoint);
    const std::vector<bool> shown =
        _coverage ? _coverage->FindShown(_outline, _found.size()) : std::vector<bool>(_found.size(), true);
    std::vector<NoxPickPath> paths;
    paths.reserve(_found.size());
    for (std::size_t i = 0; i < _found.size(); ++i) {
        if (shown[i] && Takes(_found[i]) && (!_options.accept || _options.accept(_found[i].path))) {
            paths.push_back(std::move(_found[i].path));
        }
    }
    return paths;
}

bool AreaPicker::Takes(const Found& found) const {
    switch (_trap.rule) {
    case NoxTrapRule::Inside:
        return found.partlyInside && !found.partlyOutside;
    case NoxTrapRule::Intersecting:
        return found.partlyInside;
    case NoxTrapRule::Outside:
        return found.partlyOutside && !found.partlyInside;
    case NoxTrapRule::NotInside:
        return found.partlyOutside;
    }
    return false;
}

bool AreaPicker::WantsOutsiders() const {
    return _trap.rule == NoxTrapRule::Outside || _trap.rule == NoxTrapRule::NotInside;
}

void AreaPicker::BeginViewpoint() {
    if (_trap.withoutCovered) {
        _coverage.emplace(Intersect(_outline.GetBounds(), GetProjection().GetViewport()), GetProjection());
    }
}

NoxRender::Traversal AreaPicker::GetTraversal() const {
    // An object is not inside if any part of it is outside, so none of its parts may be culled unseen.
    const bool wantsAllParts = _trap.rule == NoxTrapRule::Inside && !_openObjects.empty();
    return WantsOutsiders() || wantsAllParts || _levels.back().side == Side::Inside ? Traversal::All
                                                                                    : Traversal::Culled;
}

bool AreaPicker::IsDrawable(const NoxExtent& extent) {
    return GetTraversal() == Traversal::All || _outline.GetBounds().Intersects(GetProjection().GetPixelBounds(extent));
}

// Pushes a level exactly when it returns true, so LeaveRep must be called for just those
// representations. One that `enter` refuses is skipped whole and covers nothing either.
bool AreaPicker::EnterRep(NoxRep& rep) {
    // What cannot be picked still covers.
    if ((!_coverage && !GetCurrentAttribute().IsPickable()) || (_options.enter && !_options.enter(rep))) {
        return false;
    }
    const Level& parent = _levels.back();
    const bool stamped = rep.GetIdentificator().GetId() != nullptr;
    // A stamped representation below another stamped one starts an object of its own, even within
    // an open object. With none open, one without a container does too.
    Level level{parent.side, parent.underStamp || stamped,
                (stamped && parent.underStamp) || (_openObjects.empty() && !rep.GetContainer())};
    // A side settled higher up holds for everything below; only Crossing is looked at again, with
    // this extent.
    if (level.side == Side::Crossing) {
        level.side = _outline.Classify(GetProjection().GetPixelBounds(rep.GetExtent()));
    }
    // A part that lies outside is still entered while its object is open, since its primitives
    // must set `partlyOutside`. Otherwise an object with one part inside and one outside would
    // pass as Inside.
    const bool partOfOpenObject = !level.startsObject && !_openObjects.empty();
    if (level.side == Side::Outside && !WantsOutsiders() && !partOfOpenObject) {
        return false;
    }
    if (level.startsObject) {
        // Stays kNobody until something pickable is drawn, so an object that draws nothing never
        // reaches the results.
        _openObjects.push_back(kNobody);
    }
    _levels.push_back(level);
    return true;
}

void AreaPicker::LeaveRep(NoxRep&) {
    if (_levels.back().startsObject) {
        _openObjects.pop_back();
    }
    _levels.pop_back();
}

bool AreaPicker::BeginPrimitive() {
    _owner = kNobody;
    // Such a primitive belongs to nobody, but with a coverage map its shapes still hide what lies
    // behind.
    if (_openObjects.empty() || !GetCurrentAttribute().IsPickable() || !GetColorMask()) {
        return _coverage.has_value();
    }
    if (_openObjects.back() == kNobody) {
        // An index rather than a pointer, because `_found` may reallocate as it grows.
        _openObjects.back() = static_cast<int>(_found.size());
        _found.push_back({NoxPickPath(*GetViewpoint(), GetRepStack(), GetMatrix(), {})});
    }
    _owner = _openObjects.back();
    Found& found = _found[static_cast<std::size_t>(_owner)];
    const Side side = _levels.back().side;
    if (side != Side::Crossing) {
        found.Add(side);
    }
    // Once an object has parts on both sides, no further shape can change that, so without a
    // coverage map the geometry is skipped.
    return _coverage || (side == Side::Crossing && !(found.partlyInside && found.partlyOutside));
}

void AreaPicker::AddShape(const NoxScreenShape& shape) {
    if (_coverage) {
        // Outside z mode, or in a viewpoint that is not 3D, the order of drawing decides what
        // covers, not depth.
        _coverage->Paint(shape, _owner, !GetAllElementInZMode() || !GetViewpoint()->Is3D());
    }
    // Sides other than Crossing were already counted by BeginPrimitive.
    if (_owner != kNobody && _levels.back().side == Side::Crossing) {
        std::array<NoxMathPoint2D, std::tuple_size_v<decltype(shape.corners)>> pixels;
        std::transform(shape.corners.begin(), shape.corners.end(), pixels.begin(),
                       [](const NoxScreenPoint& corner) { return corner.pixel; });
        _found[static_cast<std::size_t>(_owner)].Add(_outline.Classify(std::span(pixels).first(shape.count)));
    }
}

void AreaPicker::DrawMesh(const NoxMesh& mesh) {
    if (!mesh.triangles.empty() && BeginPrimitive()) {
        for (const auto& [a, b, c] : mesh.triangles) {
            AddShape(GetProjection().Project(mesh.vertices[a], mesh.vertices[b], mesh.vertices[c]));
        }
    }
}

void AreaPicker::DrawLines(NoxPoints points, NoxLineMode mode) {
    if (points.size() > 1 && BeginPrimitive()) {
        NoxForEachSegment(points, mode, [this](const NoxMathPoint& from, const NoxMathPoint& to) {
            AddShape(GetProjection().Project(from, to));
        });
    }
}

void AreaPicker::DrawMarkers(NoxPoints points, NoxSymbolType) {
    if (!points.empty() && BeginPrimitive()) {
        for (const NoxMathPoint point : points) {
            AddShape(GetProjection().Project(point, point));
        }
    }
}

void AreaPicker::DrawText(const NoxMathPointf& position, const NoxTextRun& run) {
    AddAnnotation(position, run.GetPixelBox());
}

void AreaPicker::DrawImage(const NoxMathPointf& lowerLeft, const NoxPixelImage& image, bool) {
    AddAnnotation(lowerLeft, GetPixelBox(image));
}

void AreaPicker::AddAnnotation(const NoxMathPointf& position, const NoxMathBox2D& pixels) {
    if (pixels.IsEmpty() || !BeginPrimitive()) {
        return;
    }
    NoxScreenShape shape;
    if (const std::optional<NoxScreenPoint> drawn = GetProjection().Project(position)) {
        // Paint fans triangles out from the first corner, so the corners have to run round the box
        // rather than in index order. All four share the depth of the projected position.
        for (const int corner : {0, 1, 3, 2}) {
            shape.corners[shape.count++] = {drawn->pixel + pixels.GetCorner(corner).AsVector(), drawn->depth};
        }
    }
    AddShape(shape);
}

} // namespace nox
