/*
 * Keeps a matrix as N column vectors and works column by column: products, sums, scalings and
 * transposes pass FromColumns a function that yields column i. The product with a vector is the
 * base of the product of matrices, and Determinant and Cofactors supply what TryInverse needs. A
 * matrix that cannot be inverted gives an empty optional, not an exception.
 */
#pragma once

#include "NoxMathFwd.h"
#include "NoxMathVector.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

/// A square matrix, the identity by default. Vectors are columns, so A * B applies B first.
template <class T, int N>
class NoxBasicMatrix {
public:
    using Matrix = NoxBasicMatrix;
    using Vector = NoxBasicVector<T, N>;

    constexpr NoxBasicMatrix() {
        for (int i = 0; i < N; ++i) {
            (*this)(i, i) = 1;
        }
    }
    constexpr NoxBasicMatrix(const Vector& first, const Vector& second) requires(N == 2) : _columns{first, second} {}
    constexpr NoxBasicMatrix(const Vector& first, const Vector& second, const Vector& third) requires(N == 3)
        : _columns{first, second, third} {}

    template <class U>
    constexpr explicit(nox::kNarrows<U, T>) NoxBasicMatrix(const NoxBasicMatrix<U, N>& other) {
        for (int i = 0; i < N; ++i) {
            SetColumn(i, Vector(other.GetColumn(i)));
        }
    }

    /// The matrix that maps v to u (w . v).
    static constexpr Matrix OuterProduct(const Vector& u, const Vector& w) {
        // Column i is u scaled by w[i]. With u = (1, 0) and w = (0, 2) the columns are (0, 0) and
        // (2, 0), so v = (3, 4) goes to (8, 0).
        return FromColumns([&](int i) { return u * w[i]; });
    }

    static constexpr Matrix Diagonal(const Vector& factors) {
        return FromColumns([&](int i) { return Matrix().GetColumn(i) * factors[i]; });
    }

    /// Indices count from 0.
    constexpr const Vector& GetColumn(int index) const { return _columns[static_cast<std::size_t>(index)]; }
    constexpr void SetColumn(int index, const Vector& column) { _columns[static_cast<std::size_t>(index)] = column; }
    constexpr T operator()(int row, int column) const { return GetColumn(column)[row]; }
    constexpr T& operator()(int row, int column) { return _columns[static_cast<std::size_t>(column)][row]; }

    constexpr Vector GetRow(int index) const {
        Vector row;
        for (int i = 0; i < N; ++i) {
            row[i] = (*this)(index, i);
        }
        return row;
    }

    friend constexpr Vector operator*(const Matrix& m, const Vector& v) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        Vector image = m._columns[0] * v.x + m._columns[1] * v.y;
        if constexpr (N == 3) {
            image += m._columns[2] * v.z;
        }
        return image;
    }
    friend constexpr Matrix operator*(const Matrix& a, const Matrix& b) {
        // Column i of the product is where a sends column i of b, which is why b acts first.
        return FromColumns([&](int i) { return a * b.GetColumn(i); });
    }
    friend constexpr Matrix operator*(T factor, const Matrix& m) {
        return FromColumns([&](int i) { return factor * m.GetColumn(i); });
    }
    friend constexpr Matrix operator+(const Matrix& a, const Matrix& b) {
        return FromColumns([&](int i) { return a.GetColumn(i) + b.GetColumn(i); });
    }
    friend constexpr Matrix operator*(const Matrix& m, T factor) { return factor * m; }
    friend constexpr Matrix operator-(const Matrix& a, const Matrix& b) { return a + T(-1) * b; }
    bool operator==(const NoxBasicMatrix&) const = default;

    constexpr Matrix Transposed() const {
        return FromColumns([this](int i) { return GetRow(i); });
    }

    constexpr T Determinant() const {
        if constexpr (N == 2) {
            return _columns[0].Cross(_columns[1]);
        } else {
            return _columns[0].Cross(_columns[1]).Dot(_columns[2]);
        }
    }

    /// The determinant times the transposed inverse. It carries normals, and exists for a singular matrix too.
    constexpr Matrix Cofactors() const {
        const auto& c = _columns;
        // Each result column is square to the other column of the matrix, and its dot product with
        // the column of the same index is the determinant: (1, 2), (3, 4) give (4, -3), (-2, 1),
        // where (4, -3) . (1, 2) = -2 and (4, -3) . (3, 4) = 0.
        if constexpr (N == 2) {
            return {Vector(c[1].y, -c[1].x), Vector(-c[0].y, c[0].x)};
        } else {
            return {c[1].Cross(c[2]), c[2].Cross(c[0]), c[0].Cross(c[1])};
        }
    }

    /// Judged by the directions of the columns alone, so that a tiny scale is not mistaken for a collapse.
    bool IsSingular() const {
        constexpr T kRoundingNoise = 16 * std::numeric_limits<T>::epsilon();
        // Unit columns take the scale out: a uniform scale of 1e-5 in space has determinant 1e-15,
        // yet its directions give 1.
        const Matrix directions = FromColumns([this](int i) { return GetColumn(i).Normalized(); });
        return std::abs(directions.Determinant()) <= kRoundingNoise;
    }

    /// Nothing when the matrix is singular.
    std::optional<Matrix> TryInverse() const {
        // The determinant multiplies N coefficients together, so it is taken in double: a float
        // scale of 1e-20 in space would underflow to 0 in single precision.
        const NoxBasicMatrix<double, N> precise(*this);
        const double determinant = precise.Determinant();
        // Good directions can still come with an unusable determinant: a scale of 1e-110 in space
        // gives 1e-330, which underflows to 0 even in double. isnormal also rejects NaN, infinity
        // and subnormal values before the division.
        if (IsSingular() || !std::isnormal(determinant)) {
            return std::nullopt;
        }
        const auto cofactors = precise.Cofactors();
        // Taking rows transposes the cofactors. The result is rounded to T only after the
        // division.
        return FromColumns([&](int i) { return Vector(cofactors.GetRow(i) / determinant); });
    }

private:
    template <class Column>
    static constexpr Matrix FromColumns(const Column& column) {
        if constexpr (N == 2) {
            return {column(0), column(1)};
        } else {
            return {column(0), column(1), column(2)};
        }
    }

    std::array<Vector, N> _columns;
};
