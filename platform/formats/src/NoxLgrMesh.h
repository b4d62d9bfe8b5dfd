#pragma once

// The `mesh` record of the light-weight files: a whole triangle mesh, its numbers as bytes that follow the record's
// line, so that a large mesh reads with no number to parse:
//
//     mesh VERTICES NORMALS TRIANGLES
//     DATA
//
// DATA holds the vertices (three floats each), then the normals (three floats each; none, one for all or one a
// vertex), then the triangles (three unsigned 32-bit vertex numbers each), all little-endian, and a newline.

#include "NoxDrawing.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nox_lgr {

inline constexpr std::string_view kMeshKeyword = "mesh";

/// What a record gives.
struct Mesh {
    std::vector<NoxMathPointf> vertices;
    std::vector<NoxMathVectorf> normals;
    std::vector<NoxTriangle> triangles;
};

struct MeshCounts {
    std::size_t vertices = 0;
    std::size_t normals = 0;
    std::size_t triangles = 0;

    /// The length of the data. Each count must be at most the length of the file, so that this cannot overflow.
    std::size_t GetDataSize() const;
};

/// Appends the counts, each after a space, the newline and the data, without its final newline.
void WriteMesh(const NoxMesh& mesh, std::string& text);

/// The mesh of `data`, which has the length of the counts, or nothing when a number is not finite, the normals are
/// neither none, one nor one a vertex, or a triangle names a missing vertex.
std::optional<Mesh> ReadMesh(const MeshCounts& counts, std::string_view data);

} // namespace nox_lgr
