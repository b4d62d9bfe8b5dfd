/*
 * Rasterises convex polygons by solving for the columns a scanline covers, separately for each
 * sample place in a pixel. The constructor paints the background, BeginLayer sets the clip and
 * forgets depths, fills test and blend samples inside that clip, and CopyTo averages them into an
 * image. Samples of one pixel lie side by side in `_samples`, so IndexOf and the number of
 * `_offsets` must agree for the canvas's whole life.
 */
#include "Canvas.h"

#include "NoxPixelImage.h"

#include <array>
#include <utility>

namespace nox {
namespace {

constexpr int kFull = 255;

/// No two samples share a row or a column, so nearly level edges get as many steps as oblique ones.
constexpr NoxMathPoint2D kRotatedGrid[] = {{0.375, 0.125}, {0.875, 0.375}, {0.125, 0.625}, {0.625, 0.875}};
constexpr NoxMathPoint2D kCenterOnly[] = {{0.5, 0.5}};

/// Larger pictures give up smooth edges to save memory.
constexpr int kMostSmoothedPixels = 2048 * 2048;

// Rounds to nearest, and weights 0 and 255 give `from` and `to` exactly. Mix(0, 255, 128) is
// (32640 + 127) / 255 = 128.
std::uint8_t Mix(int from, int to, int weight) {
    return static_cast<std::uint8_t>((from * (kFull - weight) + to * weight + kFull / 2) / kFull);
}

NoxRGBA Mix(NoxRGBA from, NoxRGBA to, int weight, std::uint8_t alpha) {
    return {Mix(from.red, to.red, weight), Mix(from.green, to.green, weight), Mix(from.blue, to.blue, weight), alpha};
}

} // namespace

Canvas::Canvas(int width, int height, NoxRGBA top, NoxRGBA bottom)
    : _width(std::clamp(width, 1, NoxPixelImage::kMaxSide)), _height(std::clamp(height, 1, NoxPixelImage::kMaxSide)),
      _offsets(kRotatedGrid), _clip({}, {_width, _height}) {
    // This must come before the first IndexOf, which multiplies by the number of offsets. A
    // picture of exactly 2048 by 2048 still gets four samples.
    if (_width * _height > kMostSmoothedPixels) {
        _offsets = kCenterOnly;
    }
    _samples.reserve(IndexOf(0, _height));
    for (int y = 0; y < _height; ++y) {
        Sample background;
        // The first row has weight 0 and the last 255. A canvas one row high divides by 1 instead
        // of 0 and shows `top`.
        background.color = Mix(top, bottom, kFull * y / std::max(_height - 1, 1), 0);
        _samples.resize(IndexOf(0, y + 1), background);
    }
}

void Canvas::BeginLayer(const NoxMathBox2D& area) {
    const auto within = [this](const NoxMathPoint2D& point) {
        return NoxMathPoint2D(std::clamp<double>(point.x, 0, _width), std::clamp<double>(point.y, 0, _height));
    };
    // An empty area becomes a box without extent, for which IntegersIn finds no integers, so
    // nothing is drawn. Clamping the rest keeps sample indices inside the buffer.
    _clip = area.IsEmpty() ? NoxMathBox2D({}, {}) : NoxMathBox2D(within(area.GetLow()), within(area.GetHigh()));
    for (Sample& sample : _samples) {
        // Colour stays, while depth returns to infinity and rank to 0.
        sample = {.color = sample.color};
    }
}

void Canvas::FillConvex(std::span<const NoxMathPoint2D> corners, const DepthPlane& plane, const Paint& paint) {
    FillConvex(corners, plane, paint, [&](double, double) { return paint.color; });
}

void Canvas::FillRectangle(const NoxMathPoint2D& topLeft, const NoxMathVector2D& size, double depth,
                           const Paint& paint) {
    const NoxMathPoint2D far = topLeft + size;
    const std::array<NoxMathPoint2D, 4> corners{{topLeft, {far.x, topLeft.y}, far, {topLeft.x, far.y}}};
    FillConvex(corners, DepthPlane::Level(depth), paint);
}

void Canvas::CopyTo(NoxPixelImage& image) const {
    const std::size_t count = _offsets.size();
    // Adding half the count rounds to nearest: two samples of 255 and two of 0 give (510 + 2) / 4
    // = 128.
    const auto mean = [count](std::size_t sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    for (int y = 0; y < image.GetHeight(); ++y) {
        // Image rows run upwards and canvas rows downwards. With both 100 high, image row 0 reads
        // canvas row 99.
        const int row = _height - 1 - y * _height / image.GetHeight();
        for (int x = 0; x < image.GetWidth(); ++x) {
            std::size_t red = 0, green = 0, blue = 0, alpha = 0;
            for (const Sample& sample : std::span(&_samples[IndexOf(x * _width / image.GetWidth(), row)], count)) {
                red += sample.color.red;
                green += sample.color.green;
                blue += sample.color.blue;
                alpha += sample.color.alpha;
            }
            image.SetPixel(x, y, {mean(red), mean(green), mean(blue), mean(alpha)});
        }
    }
}

Canvas::Range Canvas::IntegersIn(double low, double high, int axis) const {
    const double first = std::max(low, _clip.GetLow()[axis]);
    const double end = std::min(high, _clip.GetHigh()[axis]);
    // Written as a negation so that NaN also gives an empty range.
    if (!(first < end)) {
        return {};
    }
    // Rounding both ends up lets adjoining ranges meet without sharing an integer: 2.2 to 5 gives
    // 3 and 4, and a range from 5 begins with 5.
    return {static_cast<int>(std::ceil(first)), static_cast<int>(std::ceil(end))};
}

Canvas::Range Canvas::ColumnsInside(std::span<const NoxMathPoint2D> corners, double y, double offset) const {
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    const NoxMathPoint2D* previous = &corners.back();
    for (const NoxMathPoint2D& corner : corners) {
        // Always from the upper end, so that both polygons along a side round its crossing alike.
        const auto [upper, lower] =
            previous->y < corner.y ? std::pair(previous, &corner) : std::pair(&corner, previous);
        // Counting the upper end but not the lower one skips level sides, which would divide by
        // zero.
        if (upper->y <= y && y < lower->y) {
            const double x = upper->x + (y - upper->y) / (lower->y - upper->y) * (lower->x - upper->x);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        previous = &corner;
    }
    // A row that crosses no side leaves `left` above `right`, which yields an empty range.
    return IntegersIn(left - offset, right - offset, 0);
}

void Canvas::Blend(NoxRGBA& below, NoxRGBA color) {
    // Alpha gathers as coverage: 128 laid on 0 gives 128, and another 128 on that gives 192.
    below = color.alpha == kFull ? color : Mix(below, color, color.alpha, Mix(below.alpha, kFull, color.alpha));
}

} // namespace nox
