#pragma once

#include "NoxMathFwd.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"

#include <algorithm>
#include <limits>

/// A box along the axes, faces included. It starts empty, which is not the same as a box around the origin.
template <class T, int N>
class NoxBasicBox {
public:
    using Point = NoxBasicPoint<T, N>;
    using Vector = NoxBasicVector<T, N>;

    static constexpr int kCornerCount = 1 << N;

    constexpr NoxBasicBox() {
        for (int i = 0; i < N; ++i) {
            _low[i] = std::numeric_limits<T>::infinity();
            _high[i] = -std::numeric_limits<T>::infinity();
        }
    }

    /// From any two opposite corners.
    NoxBasicBox(const Point& corner, const Point& opposite) : NoxBasicBox() {
        AddInside(corner);
        AddInside(opposite);
    }

    template <class U>
    constexpr explicit(nox::kNarrows<U, T>) NoxBasicBox(const NoxBasicBox<U, N>& other)
        : _low(other.GetLow()), _high(other.GetHigh()) {}

    constexpr bool IsEmpty() const { return _low.x > _high.x; }

    /// The corners of an empty box mean nothing.
    constexpr const Point& GetLow() const { return _low; }
    constexpr const Point& GetHigh() const { return _high; }

    /// Bit i of `index` chooses the high side along axis i.
    constexpr Point GetCorner(int index) const {
        Point corner;
        for (int i = 0; i < N; ++i) {
            corner[i] = ((index >> i) & 1) != 0 ? _high[i] : _low[i];
        }
        return corner;
    }

    constexpr Point GetCenter() const { return IsEmpty() ? Point() : Midpoint(_low, _high); }
    constexpr Vector GetSize() const { return IsEmpty() ? Vector() : _high - _low; }

    /// A point that is not finite is left out, so that one bad vertex cannot spoil the bounds of a model.
    void AddInside(const Point& point) {
        if (point.IsFinite()) {
            Extend(point, point);
        }
    }
    constexpr void AddInside(const NoxBasicBox& other) { Extend(other._low, other._high); }

    /// Moves every face outwards by `margin`, which is not negative. An empty box stays empty.
    constexpr void Inflate(T margin) {
        for (int i = 0; i < N; ++i) {
            _low[i] -= margin;
            _high[i] += margin;
        }
    }

    constexpr bool Contains(const Point& point) const { return Overlaps(point, point); }
    constexpr bool Contains(const NoxBasicBox& other) const { return Contains(other._low) && Contains(other._high); }
    constexpr bool Intersects(const NoxBasicBox& other) const { return Overlaps(other._low, other._high); }

    bool operator==(const NoxBasicBox&) const = default;

private:
    constexpr void Extend(const Point& low, const Point& high) {
        for (int i = 0; i < N; ++i) {
            _low[i] = std::min(_low[i], low[i]);
            _high[i] = std::max(_high[i], high[i]);
        }
    }

    constexpr bool Overlaps(const Point& low, const Point& high) const {
        for (int i = 0; i < N; ++i) {
            if (!(low[i] <= _high[i] && _low[i] <= high[i])) {
                return false;
            }
        }
        return true;
    }

    Point _low;
    Point _high;
};
