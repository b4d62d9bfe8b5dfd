/*
 * Builds the box, sphere and cylinder of unit size, centred on the origin, that representations
 * share as geometry. The box is assembled from flat faces and lines, while the sphere and the
 * cylinder's side are made by Revolve, which joins rings about the X axis into one mesh. Shared
 * makes each shape on its first request and hands out the same object afterwards.
 */
#include "Nox3DPrimitives.h"
#include "NoxMathConstants.h"
#include "NoxSurfacicRep.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Groups = NoxSurfaceGeometry::Groups;

constexpr float kHalf = 0.5F;
/// A multiple of 4, so that the facets reach the full width along each axis.
constexpr std::uint32_t kSegmentsPerTurn = 32;

/// The point with these coordinates along `axis` and the two axes after it.
NoxMathPointf Along(int axis, float first, float second, float third) {
    NoxMathPointf point;
    point[axis] = first;
    // Taking the axes in cyclic order keeps the system right-handed for every axis, so one corner
    // order in MakeBox serves all three directions.
    point[(axis + 1) % 3] = second;
    point[(axis + 2) % 3] = third;
    return point;
}

Groups MakeBox() {
    Groups box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-kHalf, kHalf}) {
            // The sign of side flips the third coordinate, which turns the winding round, so both
            // opposite faces run counter-clockwise when seen from outside.
            const std::array corners{Along(axis, side, -kHalf, -side), Along(axis, side, kHalf, -side),
                                     Along(axis, side, kHalf, side), Along(axis, side, -kHalf, side)};
            box.faces.push_back(NoxNew<Nox3DPlanarFaceGP>(corners, Along(axis, 2 * side, 0, 0).AsVector()));
            for (const float other : {-kHalf, kHalf}) {
                // The edge runs along axis, while side and other place it on the two remaining
                // axes: four edges per axis, twelve in all.
                const std::array ends{Along(axis, -kHalf, side, other), Along(axis, kHalf, side, other)};
                box.edges.push_back(NoxNew<Nox3DLineGP>(ends));
            }
        }
    }
    return box;
}

double AngleOf(std::uint32_t segment) {
    return 2 * NoxPI * segment / kSegmentsPerTurn;
}

/// A circle about the X axis, with the normal that the surface has where the circle crosses the half plane y > 0.
struct Ring {
    double x;
    double radius;
    NoxMathVector2D normal;

    std::vector<NoxMathPointf> GetPoints() const {
        std::vector<NoxMathPointf> points;
        // The first point is not repeated at the end, so users of a ring have to close it
        // themselves.
        for (std::uint32_t i = 0; i < kSegmentsPerTurn; ++i) {
            points.emplace_back(x, radius * std::cos(AngleOf(i)), radius * std::sin(AngleOf(i)));
        }
        return points;
    }
};

NoxHandle<Nox3DFaceGP> Revolve(const std::vector<Ring>& rings) {
    std::vector<NoxMathPointf> vertices;
    std::vector<NoxMathVectorf> normals;
    std::vector<NoxTriangle> triangles;
    for (const Ring& ring : rings) {
        const auto start = static_cast<std::uint32_t>(vertices.size());
        const std::vector<NoxMathPointf> points = ring.GetPoints();
        vertices.insert(vertices.end(), points.begin(), points.end());
        for (std::uint32_t i = 0; i < kSegmentsPerTurn; ++i) {
            const double angle = AngleOf(i);
            normals.emplace_back(ring.normal.x, ring.normal.y * std::cos(angle), ring.normal.y * std::sin(angle));
            // The first ring has no predecessor to join. Rings must come in order of increasing x,
            // or the triangles would face inwards.
            if (start > 0) {
                const std::uint32_t here = start + i;
                // The modulo closes the ring. In the second ring, where start is 32, segment 31
                // has here = 63 and next = 32, giving the triangles {31, 0, 32} and {31, 32, 63}.
                const std::uint32_t next = start + (i + 1) % kSegmentsPerTurn;
                triangles.push_back({here - kSegmentsPerTurn, next - kSegmentsPerTurn, next});
                triangles.push_back({here - kSegmentsPerTurn, next, here});
            }
        }
    }
    return NoxNew<Nox3DFaceGP>(std::move(vertices), std::move(normals), std::move(triangles));
}

Groups MakeSphere() {
    std::vector<Ring> rings;
    for (std::uint32_t i = 0; i <= kSegmentsPerTurn / 2; ++i) {
        // Segments 0 and 16 are the poles. The sine of pi is not exactly zero in floating point,
        // so their radius is set to 0 to close the surface.
        const bool pole = i % (kSegmentsPerTurn / 2) == 0;
        const NoxMathVector2D normal(-std::cos(AngleOf(i)), pole ? 0 : std::sin(AngleOf(i)));
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): see NoxMathCoordinates.h
        rings.push_back({kHalf * normal.x, kHalf * normal.y, normal});
    }
    return {.faces = {Revolve(rings)}};
}

Groups MakeCylinder() {
    const std::vector<Ring> ends{{-kHalf, kHalf, NoxMathJ2D}, {kHalf, kHalf, NoxMathJ2D}};
    Groups cylinder{.faces = {Revolve(ends)}};
    for (const Ring& end : ends) {
        // Each cap has its own flat normal, -1 or 1 along X, instead of sharing the side's radial
        // ones, which keeps the rim sharp.
        cylinder.faces.push_back(NoxNew<Nox3DPlanarFaceGP>(end.GetPoints(), NoxMathVectorf(2 * end.x, 0, 0)));
        cylinder.edges.push_back(NoxNew<Nox3DLineGP>(end.GetPoints(), NoxLineMode::Loop));
    }
    return cylinder;
}

/// Made once and never freed, so that representations may outlive static destruction.
template <Groups (*make)()>
NoxHandle<NoxSurfaceGeometry> Shared() {
    // Each make function has its own instance of this template, and so its own static.
    static NoxSurfaceGeometry* const geometry = new NoxSurfaceGeometry(make());
    return geometry;
}

} // namespace

NoxHandle<NoxSurfaceGeometry> NoxSurfaceGeometry::GetUnitBox() {
    return Shared<MakeBox>();
}

NoxHandle<NoxSurfaceGeometry> NoxSurfaceGeometry::GetUnitSphere() {
    return Shared<MakeSphere>();
}

NoxHandle<NoxSurfaceGeometry> NoxSurfaceGeometry::GetUnitCylinder() {
    return Shared<MakeCylinder>();
}
