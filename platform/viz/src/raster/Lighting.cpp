#include "Lighting.h"

#include "NoxMathVector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace nox {
namespace {

// The key light stands above and to the left, so that the three faces of a box in an oblique view all differ.
constexpr NoxMathVector kToKeyLight(-0.36, 0.60, 0.7144);
constexpr NoxMathVector kToFillLight(0.70, -0.10, 0.7071);
/// Half way between the key light and the eye.
constexpr NoxMathVector kBrightestNormal(-0.1944, 0.3240, 0.9258);

constexpr double kAmbient = 0.30;
constexpr double kKeyStrength = 0.66;
constexpr double kFillStrength = 0.20;
constexpr double kSheenStrength = 0.22;
constexpr double kSheenExponent = 48;

double Facing(const NoxMathVector& normal, const NoxMathVector& direction) {
    return std::max(0.0, normal.Dot(direction));
}

} // namespace

NoxRGBA Illuminate(NoxRGBA color, const NoxMathVector& normal) {
    constexpr double kFull = 255;
    const NoxMathVector unit = normal.Normalized();
    const double diffuse =
        std::min(1.0, kAmbient + kKeyStrength * Facing(unit, kToKeyLight) + kFillStrength * Facing(unit, kToFillLight));
    const double sheen = kSheenStrength * std::pow(Facing(unit, kBrightestNormal), kSheenExponent);
    const auto lit = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(channel * diffuse, kFull, sheen)));
    };
    return {lit(color.red), lit(color.green), lit(color.blue), color.alpha};
}

} // namespace nox
