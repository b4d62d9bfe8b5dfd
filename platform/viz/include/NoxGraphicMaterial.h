#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"

#include <array>

/// How a surface answers light: its ambient, diffuse and specular colours, and six coefficients whose meaning is the
/// graphics card's. Representations keep it and hand it on; pictures here are lit from the attributes' colour alone,
/// so the colours are not kept.
class NOX_API NoxGraphicMaterial : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxGraphicMaterial, NoxBaseUnknown);

public:
    /// Red, green and blue, from 0 to 1.
    using Color = std::array<float, 3>;
    static constexpr int kCoefficientCount = 6;
    using Coefficients = std::array<float, kCoefficientCount>;

    NoxGraphicMaterial(const Color& /*ambient*/, const Color& /*diffuse*/, const Color& /*specular*/,
                       const Coefficients& coefficients)
        : _coefficients(coefficients) {}

    /// 0 for an index that names no coefficient.
    float GetCoefficient(int index) const { return IsCoefficient(index) ? _coefficients[index] : 0; }
    /// Ignores an index that names no coefficient.
    void SetCoefficient(int index, float value) {
        if (IsCoefficient(index)) {
            _coefficients[index] = value;
        }
    }

private:
    static bool IsCoefficient(int index) { return index >= 0 && index < kCoefficientCount; }

    Coefficients _coefficients;
};
