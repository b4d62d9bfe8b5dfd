/*
 * Draws markers, text and images onto the canvas as small filled rectangles, so that their size
 * does not depend on the zoom. Each stamp first snaps its anchor to a whole pixel with PixelOf and
 * then adds offsets to it; the anchor's z serves as the depth of all its rectangles. Markers ask
 * IsInMarker about each pixel of a square, text asks the bitmap font about each dot of a glyph,
 * and images give one rectangle per visible image pixel. Nothing is kept between calls.
 */
#include "Stamps.h"

#include "BitmapFont.h"
#include "NoxPixelImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace nox {
namespace {

/// Where a glyph lies in a character's cell of the default size, from its top left.
constexpr int kGlyphLeft = 1;
constexpr int kBaseline = 10;

// Works on offsets from the marker's centre. `reach` measures in squares and `radius` in circles,
// rounded to whole pixels: at (1, 1) the distance 1.41 gives radius 1, so the inner ring of
// DoubleRing is all eight neighbours of the centre.
bool IsInMarker(NoxSymbolType symbol, int x, int y) {
    const int reach = std::max(std::abs(x), std::abs(y));
    const long radius = std::lround(std::hypot(x, y));
    // The diagonals stop one pixel short of the corners of the marker's square.
    const bool onDiagonal = std::abs(x) == std::abs(y) && reach < kNoxMarkerRadius;
    const bool onAxis = x == 0 || y == 0;
    switch (symbol) {
    case NoxSymbolType::None:
        return false;
    case NoxSymbolType::Plus:
        return onAxis;
    case NoxSymbolType::Ring:
        return radius == kNoxMarkerRadius - 1;
    case NoxSymbolType::DoubleRing:
        return radius == kNoxMarkerRadius || (radius == 1 && reach == 1);
    case NoxSymbolType::Disc:
        return radius < kNoxMarkerRadius;
    case NoxSymbolType::Square:
        return reach <= kNoxMarkerRadius / 2;
    case NoxSymbolType::Star:
        return onAxis || onDiagonal;
    case NoxSymbolType::Dot:
        return radius <= kNoxMarkerRadius / 2;
    case NoxSymbolType::SmallDot:
        return reach <= 1 && onAxis;
    case NoxSymbolType::Ball:
        return radius <= kNoxMarkerRadius;
    // Fills the whole square that StampMarker scans, so its size is set by that loop.
    case NoxSymbolType::Block:
        return true;
    // Any symbol without a case of its own becomes a diagonal cross.
    default:
        return onDiagonal;
    }
}

// Font rows count upwards from the baseline while canvas rows count downwards, hence the minus
// before y. At scale 1, row 0 lands 9 pixels below the cell's top and row -1, a descender, lands
// 10 below it.
void StampGlyph(Canvas& canvas, const NoxMathPoint& cell, char32_t character, double scale, const Paint& paint) {
    for (int y = -BitmapFont::kDescent; y < BitmapFont::kAscent; ++y) {
        for (int x = 0; x < BitmapFont::kGlyphWidth; ++x) {
            if (BitmapFont::IsInked(character, x, y)) {
                // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): see NoxMathCoordinates.h
                const NoxMathPoint2D dot(cell.x + (kGlyphLeft + x) * scale, cell.y + (kBaseline - 1 - y) * scale);
                // Each dot is as large as the step between dots, so that an enlarged glyph has no
                // gaps.
                canvas.FillRectangle(dot, {scale, scale}, cell.z, paint);
            }
        }
    }
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Of 0xC3 0xA9 the first
// gives 0xC0 and starts a character, the second gives 0x80 and continues it.
bool ContinuesCharacter(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

double PixelOf(double coordinate) {
    constexpr double kRoundingNoise = 1e-3;
    // With the noise added, 11.9995 gives 12 but 11.998 still gives 11. Rounding down instead of
    // towards zero keeps pixels left of the origin equally wide: -0.5 gives -1.
    return std::floor(coordinate + kRoundingNoise);
}

void StampMarker(Canvas& canvas, const NoxMathPoint& center, NoxSymbolType symbol, const Paint& paint) {
    for (int y = -kNoxMarkerRadius; y <= kNoxMarkerRadius; ++y) {
        for (int x = -kNoxMarkerRadius; x <= kNoxMarkerRadius; ++x) {
            if (IsInMarker(symbol, x, y)) {
                canvas.FillRectangle({PixelOf(center.x) + x, PixelOf(center.y) + y}, {1, 1}, center.z, paint);
            }
        }
    }
}

void StampText(Canvas& canvas, const NoxMathPoint& position, const NoxTextRun& run, const Paint& paint) {
    const NoxMathBox2D box = run.GetPixelBox();
    const double scale = box.GetSize().y / NoxTextRun::kDefaultHeight;
    // Only the start of the run is snapped. At a fractional scale the later cells may begin
    // between pixels, which keeps their spacing even.
    NoxMathPoint cell(PixelOf(position.x + box.GetLow().x), PixelOf(position.y + box.GetLow().y), position.z);
    for (const char byte : run.text) {
        // The font has ASCII only, so the first byte of any other character is enough to choose the fallback.
        if (const auto first = static_cast<unsigned char>(byte); !ContinuesCharacter(first)) {
            StampGlyph(canvas, cell, first, scale, paint);
            // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.Assign): see NoxMathCoordinates.h
            cell.x += NoxTextRun::kDefaultAdvance * scale;
        }
    }
}

void StampImage(Canvas& canvas, const NoxMathPoint& lowerLeft, const NoxPixelImage& image, bool blended, Paint paint) {
    constexpr int kOpaque = 255;
    const NoxMathVector2D size(image.GetXPixelSize(), image.GetYPixelSize());
    const NoxMathPoint2D corner(PixelOf(lowerLeft.x), PixelOf(lowerLeft.y));
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const NoxRGBA pixel = image.GetPixel(x, y);
            // Multiplying before dividing keeps the integer result from collapsing to 0: alpha 200
            // with transparency 55 gives 200 * 200 / 255 = 156. Without blending, both the pixel's
            // alpha and the image's transparency are ignored.
            const int alpha = blended ? pixel.alpha * (kOpaque - image.GetTransparency()) / kOpaque : kOpaque;
            if (alpha > 0) {
                // Only the colour changes from pixel to pixel; the rest of the caller's paint
                // applies to the whole image.
                paint.color = {pixel.red, pixel.green, pixel.blue, static_cast<std::uint8_t>(alpha)};
                // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): see NoxMathCoordinates.h
                canvas.FillRectangle({corner.x + x * size.x, corner.y - (y + 1) * size.y}, size, lowerLeft.z, paint);
            }
        }
    }
}

} // namespace nox
