/*
 * Converts between sixteen floats, stored column after column, and a transformation kept as a 3x3
 * matrix and a translation vector. The last float of every column is ignored on reading and
 * written as 0, 0, 0, 1, so a projective bottom row does not survive a round trip.
 */
#include "Nox4x4Matrix.h"

#include <cstddef>

namespace {

NoxMathVectorf Column(std::span<const float, 16> values, std::size_t index) {
    return {values[4 * index], values[4 * index + 1], values[4 * index + 2]};
}

} // namespace

Nox4x4Matrix::Nox4x4Matrix(std::span<const float, 16> values)
    : Nox4x4Matrix(Column(values, 0), Column(values, 1), Column(values, 2), Column(values, 3)) {}

std::array<float, 16> Nox4x4Matrix::GetValues() const {
    const auto c = GetCoefficients();
    return {c[0], c[1], c[2], 0, c[3], c[4], c[5], 0, c[6], c[7], c[8], 0, c[9], c[10], c[11], 1};
}

void Nox4x4Matrix::GetComponents(NoxMathVectorf& u, NoxMathVectorf& v, NoxMathVectorf& w, NoxMathPointf& origin) const {
    u = GetMatrix().GetColumn(0);
    v = GetMatrix().GetColumn(1);
    w = GetMatrix().GetColumn(2);
    origin = NoxMathPointf(GetVector());
}

void Nox4x4Matrix::SetComponents(const NoxMathVectorf& u, const NoxMathVectorf& v, const NoxMathVectorf& w,
                                 const NoxMathPointf& origin) {
    SetMatrix({u, v, w});
    SetVector(origin.AsVector());
}
