#pragma once

#include "NoxApi.h"
#include "NoxMathBox.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// What primitives hand to a render, and the sizes on which pictures and picks must agree.

using NoxPoints = std::span<const NoxMathPointf>;

/// Three vertex numbers.
using NoxTriangle = std::array<std::uint32_t, 3>;

/// Triangles, seen from both sides.
struct NoxMesh {
    NoxPoints vertices;
    /// One for each vertex, or one for all; none when the mesh is drawn flat, without lighting.
    std::span<const NoxMathVectorf> normals;
    std::span<const NoxTriangle> triangles;

    /// The mesh must have normals.
    const NoxMathVectorf& GetNormal(std::uint32_t vertex) const { return normals[normals.size() == 1 ? 0 : vertex]; }
};

enum class NoxLineMode { Segments = 1, Strip = 2, Loop = 3 };

/// Calls `visit(from, to)` for each segment.
template <class Visit>
void NoxForEachSegment(NoxPoints points, NoxLineMode mode, const Visit& visit) {
    for (std::size_t i = 1; i < points.size(); i += mode == NoxLineMode::Segments ? 2 : 1) {
        visit(points[i - 1], points[i]);
    }
    if (mode == NoxLineMode::Loop && points.size() > 2) {
        visit(points.back(), points.front());
    }
}

/// A marker fits in the square of this half side, in pixels.
inline constexpr int kNoxMarkerRadius = 4;

/// The point of a text's box that lies at its position.
enum class NoxAnchorPoint {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// One line of text that faces the viewer and keeps its size. Every character has the same cell.
struct NOX_API NoxTextRun {
    static constexpr float kDefaultHeight = 13;
    static constexpr float kDefaultAdvance = 7;

    /// UTF-8.
    std::string_view text;
    NoxAnchorPoint anchor = NoxAnchorPoint::MiddleLeft;
    /// In pixels; 0 is the default.
    float height = 0;

    /// The pixels that it covers, relative to its position, y downwards. Empty for an empty text.
    NoxMathBox2D GetPixelBox() const;
};
