/*
 * Collects the corners of a trap while the pointer moves, draws them as a closed line in the
 * overlay and turns them into a NoxTrap. The start is pinned on construction, so the list of
 * pinned corners is never empty, which Pin, Close and GetCorners rely on. Lasso styles pin every
 * new pointer position, while the other styles keep the pointer as a loose last corner until Pin
 * is called.
 */
#include "TrapOutline.h"

#include "Nox2DViewpoint.h"
#include "NoxViewer.h"

#include <algorithm>
#include <cstdlib>

namespace nox {
namespace {

/// How many pixels an unsteady hand may move during a click.
constexpr int kClickSlack = 3;
constexpr std::size_t kLeastCornerCount = 3;

} // namespace

TrapOutline::TrapOutline(NoxViewer& viewer, NoxTrapStyle style, NoxPixel start)
    : _viewer(viewer), _style(style), _pinned{start}, _pointer(start) {}

TrapOutline::~TrapOutline() {
    if (_feedback) {
        _viewer.Draw();
    }
}

void TrapOutline::Follow(NoxPixel pointer) {
    if (pointer == _pointer) {
        return;
    }
    _pointer = pointer;
    if (_style == NoxTrapStyle::Lasso || _style == NoxTrapStyle::LassoWithoutCovered) {
        Pin();
    }
    Show();
}

void TrapOutline::Pin() {
    // A second call at the same pixel adds no doubled corner.
    if (_pointer != _pinned.back()) {
        _pinned.push_back(_pointer);
    }
}

std::optional<NoxTrap> TrapOutline::Close(NoxTrapRule rule) const {
    const std::vector<NoxPixel> corners = GetCorners();
    const auto isAway = [start = corners.front()](NoxPixel corner) {
        // The larger of the two offsets counts. From a start at (10, 10), a corner at (13, 13) is
        // still within the slack, while (14, 10) is away.
        return std::max(std::abs(corner.x - start.x), std::abs(corner.y - start.y)) > kClickSlack;
    };
    if (corners.size() < kLeastCornerCount || std::ranges::none_of(corners, isAway)) {
        return std::nullopt;
    }
    NoxTrap trap{{}, rule, _style == NoxTrapStyle::LassoWithoutCovered};
    for (const NoxPixel corner : corners) {
        trap.outline.push_back(corner.GetCenter());
    }
    return trap;
}

std::vector<NoxPixel> TrapOutline::GetCorners() const {
    if (_style == NoxTrapStyle::Rectangle) {
        const NoxPixel start = _pinned.front();
        // The corners go round the edge: from (2, 3) to (8, 9) they are (2, 3), (8, 3), (8, 9) and
        // (2, 9). There are four even when the pointer has not moved, so only the slack test in
        // Close rejects a mere click.
        return {start, {_pointer.x, start.y}, _pointer, {start.x, _pointer.y}};
    }
    std::vector<NoxPixel> corners = _pinned;
    if (_pointer != corners.back()) {
        corners.push_back(_pointer);
    }
    return corners;
}

void TrapOutline::Show() {
    Nox2DViewpoint& overlay = *_viewer.GetOverlayViewpoint();
    std::vector<NoxMathPoint2Df> points;
    for (const NoxPixel corner : GetCorners()) {
        points.emplace_back(_viewer.GetViewpointCoordinatesFromPixel(corner, overlay));
    }
    _feedback = NoxMakeRep<Nox2DLineRep>(points, NoxLineMode::Loop);
    _feedback->SetColor(NoxColorIndex::Feedback);
    overlay.AddFurtiveRep(*_feedback);
    _viewer.Draw();
}

} // namespace nox
