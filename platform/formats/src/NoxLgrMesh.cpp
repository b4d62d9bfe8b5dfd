/*
 * Turns a triangle mesh into the counts line and raw bytes of a record, and back. WriteMesh puts
 * out coordinates bit for bit through AppendWord, and ReadMesh takes them in the same order,
 * vertices, normals, triangles, through WordReader. That reader does not know where its data ends,
 * so the caller must pass as many bytes as GetDataSize gives.
 */
#include "NoxLgrMesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace nox_lgr {

namespace {

constexpr std::size_t kAxes = 3;
constexpr std::size_t kWordBytes = sizeof(std::uint32_t);
constexpr std::size_t kVectorBytes = kAxes * kWordBytes;
constexpr unsigned kByteBits = 8;
constexpr std::uint32_t kByteMask = 0xFF;

/// The file's order of bytes, low first, whatever the machine's.
std::uint32_t ToLittleEndian(std::uint32_t word) {
    if constexpr (std::endian::native == std::endian::little) {
        return word;
    } else {
        // Reverses the bytes: 0x11223344 becomes 0x44332211. A second pass restores the word, so
        // writing and reading can share this function.
        return (word & kByteMask) << (3 * kByteBits) | (word >> kByteBits & kByteMask) << (2 * kByteBits) |
               (word >> (2 * kByteBits) & kByteMask) << kByteBits | word >> (3 * kByteBits);
    }
}

void AppendWord(std::uint32_t word, std::string& text) {
    const std::uint32_t little = ToLittleEndian(word);
    char bytes[kWordBytes];
    std::memcpy(bytes, &little, kWordBytes);
    text.append(bytes, kWordBytes);
}

template <class Vector>
void AppendVectors(std::span<const Vector> vectors, std::string& text) {
    for (const Vector& vector : vectors) {
        for (std::size_t axis = 0; axis < kAxes; ++axis) {
            AppendWord(std::bit_cast<std::uint32_t>(vector[static_cast<int>(axis)]), text);
        }
    }
}

/// Reads 32-bit words in the file's order.
class WordReader {
public:
    explicit WordReader(std::string_view data) : _bytes(data.data()) {}

    std::uint32_t Next() {
        std::uint32_t word = 0;
        // Copied instead of cast, since the bytes in the text may lie at any alignment.
        std::memcpy(&word, _bytes, kWordBytes);
        _bytes += kWordBytes;
        return ToLittleEndian(word);
    }

    /// False when a coordinate is not finite.
    template <class Vector>
    bool NextVectors(std::vector<Vector>& vectors, std::size_t count) {
        // Reserved, not resized: zeroing what is then overwritten costs as much as the reading.
        vectors.reserve(count);
        bool finite = true;
        for (std::size_t i = 0; i < count; ++i) {
            Vector& vector = vectors.emplace_back();
            for (std::size_t axis = 0; axis < kAxes; ++axis) {
                const float value = std::bit_cast<float>(Next());
                // A bad value does not end the loop; the flag stays false from then on.
                finite &= std::isfinite(value);
                vector[static_cast<int>(axis)] = value;
            }
        }
        return finite;
    }

private:
    const char* _bytes;
};

} // namespace

std::size_t MeshCounts::GetDataSize() const {
    // A triangle's three vertex numbers take the same 12 bytes as a vector, so 4 vertices, 1
    // normal and 2 triangles give 12 * 7 = 84.
    return kVectorBytes * (vertices + normals + triangles);
}

void WriteMesh(const NoxMesh& mesh, std::string& text) {
    for (const std::size_t count : {mesh.vertices.size(), mesh.normals.size(), mesh.triangles.size()}) {
        text += ' ';
        text += std::to_string(count);
    }
    text += '\n';
    // The extra byte leaves room for the final newline, which the caller adds.
    text.reserve(text.size() +
                 MeshCounts{mesh.vertices.size(), mesh.normals.size(), mesh.triangles.size()}.GetDataSize() + 1);
    AppendVectors(mesh.vertices, text);
    AppendVectors(mesh.normals, text);
    for (const NoxTriangle& triangle : mesh.triangles) {
        for (const std::uint32_t vertex : triangle) {
            AppendWord(vertex, text);
        }
    }
}

std::optional<Mesh> ReadMesh(const MeshCounts& counts, std::string_view data) {
    // Checked first, before memory is reserved for any of the counts.
    if (counts.normals != 0 && counts.normals != 1 && counts.normals != counts.vertices) {
        return std::nullopt;
    }
    Mesh mesh;
    WordReader reader(data);
    if (!reader.NextVectors(mesh.vertices, counts.vertices) || !reader.NextVectors(mesh.normals, counts.normals)) {
        return std::nullopt;
    }
    mesh.triangles.reserve(counts.triangles);
    std::uint32_t highest = 0;
    for (std::size_t i = 0; i < counts.triangles; ++i) {
        NoxTriangle& triangle = mesh.triangles.emplace_back();
        for (std::uint32_t& vertex : triangle) {
            vertex = reader.Next();
            highest = std::max(highest, vertex);
        }
    }
    // One comparison covers every vertex number: with 4 vertices, a highest of 3 passes and 4
    // fails. Without triangles `highest` is still 0, which would refuse a mesh with no vertices,
    // hence the first condition.
    if (counts.triangles != 0 && highest >= counts.vertices) {
        return std::nullopt;
    }
    return mesh;
}

} // namespace nox_lgr
