#include "Pen.h"

#include "Stamps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <numeric>
#include <utility>

namespace nox {
namespace {

constexpr int kFirstBrokenType = 2;
constexpr int kDotted[] = {2, 3};
constexpr int kDashed[] = {8, 4};
constexpr int kDotDashed[] = {10, 3, 2, 3};
constexpr int kTwoDotsDashed[] = {10, 3, 2, 3, 2, 3};
constexpr int kFinelyDotted[] = {1, 2};
constexpr int kLongDashed[] = {18, 4};
constexpr std::span<const int> kBrokenTypes[] = {kDotted,        kDashed,       kDotDashed,
                                                 kTwoDotsDashed, kFinelyDotted, kLongDashed};

/// In pixels: ends that differ by less along an axis make a level or upright line.
constexpr double kSameCoordinate = 1e-3;

std::span<const int> DashesOf(int lineType) {
    if (lineType < kFirstBrokenType) {
        return {};
    }
    return kBrokenTypes[static_cast<std::size_t>(lineType - kFirstBrokenType) % std::size(kBrokenTypes)];
}

} // namespace

Pen::Pen(Canvas& canvas, const Paint& paint, int width, int lineType)
    : _canvas(canvas), _paint(paint), _width(std::max(width, 1)), _dashes(DashesOf(lineType)) {}

void Pen::Stroke(NoxMathPoint from, NoxMathPoint to) {
    if (!Clip(from, to)) {
        return;
    }
    AlignWithPixels(from, to);
    const NoxMathVector2D run(to.x - from.x, to.y - from.y);
    const double length = run.Norm();
    if (length == 0) {
        return;
    }
    const NoxMathVector2D along = run / length;
    // Only a line that runs across the screen has a depth slope that can be carried on beyond its ends.
    const double rise = length < _width ? 0 : (to.z - from.z) / length;
    const DepthPlane plane{{from.x, from.y}, length < _width ? std::midpoint(from.z, to.z) : from.z, along * rise};
    if (_dashes.empty()) {
        FillStretch(plane, along, -_width / 2.0, length + _width / 2.0);
        return;
    }
    const int scale = (_width + 1) / 2;
    double start = -std::fmod(_travelled, scale * std::accumulate(_dashes.begin(), _dashes.end(), 0));
    for (std::size_t i = 0; start < length; ++i) {
        const double end = start + scale * _dashes[i % _dashes.size()];
        if (i % 2 == 0 && end > 0) {
            FillStretch(plane, along, std::max(start, 0.0), std::min(end, length));
        }
        start = end;
    }
    _travelled += length;
}

/// A level or upright line is moved onto whole pixels, where it comes out sharp and in its exact colour. One that
/// frames the viewport stays inside it.
void Pen::AlignWithPixels(NoxMathPoint& from, NoxMathPoint& to) const {
    for (const int axis : {0, 1}) {
        if (std::abs(from[axis] - to[axis]) < kSameCoordinate) {
            const bool onFarBorder = std::abs(from[axis] - _canvas.GetClip().GetHigh()[axis]) < kSameCoordinate;
            const double pixel = PixelOf(from[axis]) - (onFarBorder ? 1 : 0);
            from[axis] = to[axis] = pixel + (_width % 2) / 2.0;
        }
    }
}

/// Keeps what can touch the clip, which bounds the number of dashes.
bool Pen::Clip(NoxMathPoint& from, NoxMathPoint& to) const {
    NoxMathBox2D reach = _canvas.GetClip();
    reach.Inflate(_width);
    for (const int axis : {0, 1}) {
        const double low = reach.GetLow()[axis];
        const double high = reach.GetHigh()[axis];
        if (std::max(from[axis], to[axis]) < low || std::min(from[axis], to[axis]) > high) {
            return false;
        }
        for (const auto& [end, other] : {std::pair(&from, &to), std::pair(&to, &from)}) {
            if (const double limit = std::clamp((*end)[axis], low, high); limit != (*end)[axis]) {
                *end = *other + (*end - *other) * ((limit - (*other)[axis]) / ((*end)[axis] - (*other)[axis]));
                (*end)[axis] = limit;
            }
        }
    }
    return from.IsFinite() && to.IsFinite();
}

void Pen::FillStretch(const DepthPlane& plane, const NoxMathVector2D& along, double start, double end) {
    const NoxMathVector2D side = NoxMathVector2D(-along.y, along.x) * (_width / 2.0);
    const NoxMathPoint2D first = plane.anchor + along * start;
    const NoxMathPoint2D last = plane.anchor + along * end;
    _canvas.FillConvex(std::array{first - side, last - side, last + side, first + side}, plane, _paint);
}

} // namespace nox
