#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxMathTransformation.h"

#include <array>
#include <span>

/// A single-precision placement that is also counted, so that it can be handed over as an object. A copy has a count
/// of its own. The last row is always 0 0 0 1.
/// Products and inverses are plain `NoxMathTransformationf` values, which convert back. Store and pass that type
/// wherever no count is needed.
class NOX_API Nox4x4Matrix : public virtual NoxBaseUnknown, public NoxMathTransformationf {
    NOX_CLASS(Nox4x4Matrix, NoxBaseUnknown);

public:
    Nox4x4Matrix() = default;
    Nox4x4Matrix(const NoxMathTransformationf& placement) : NoxMathTransformationf(placement) {}
    explicit Nox4x4Matrix(const NoxMathTransformation& placement) : NoxMathTransformationf(placement) {}
    explicit Nox4x4Matrix(const NoxMathAxis& axis) : NoxMathTransformationf(axis) {}
    Nox4x4Matrix(const NoxMathVectorf& u, const NoxMathVectorf& v, const NoxMathVectorf& w,
                 const NoxMathVectorf& translation)
        : NoxMathTransformationf(NoxMath3x3Matrixf(u, v, w), translation) {}

    /// Column by column, the translation last. The fourth value of each column is not read.
    explicit Nox4x4Matrix(std::span<const float, 16> values);
    std::array<float, 16> GetValues() const;

    void GetComponents(NoxMathVectorf& u, NoxMathVectorf& v, NoxMathVectorf& w, NoxMathPointf& origin) const;
    void SetComponents(const NoxMathVectorf& u, const NoxMathVectorf& v, const NoxMathVectorf& w,
                       const NoxMathPointf& origin);

    NoxMathPointf multiply(const NoxMathPointf& point) const { return *this * point; }
    NoxMathVectorf multiply(const NoxMathVectorf& vector) const { return *this * vector; }
};
