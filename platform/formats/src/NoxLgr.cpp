/*
 * Reads the text records of a light-weight file into a tree of representations, from a path, a
 * text or a stream. All entry points wrap their input in a Source and hand it to a fresh Reader,
 * which takes one line at a time and keeps the nodes made so far in Nodes. A surface or a buffer
 * spans several records, so it stays pending until its parts have come, and becomes a numbered
 * node only then. Bags name earlier nodes by number, which makes the order of creation part of the
 * format. When a read fails, Nodes destroys what was built; otherwise the last node goes to the
 * caller.
 */
#include "NoxLgr.h"

#include "Nox3DBagRep.h"
#include "Nox3DFilterBagRep.h"
#include "Nox3DPrimitives.h"
#include "NoxFileReader.h"
#include "NoxILockBytes2.h"
#include "NoxLgrFraming.h"
#include "NoxLgrMesh.h"
#include "NoxLgrStream.h"
#include "NoxSurfacicRep.h"
#include "NoxVizVertexBufferRep.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using nox_lgr::Source;
using nox_lgr::Words;

constexpr std::size_t kMatrixSize = 12;
constexpr int kMinCorners = 3;
constexpr int kMaxChannel = 255;
constexpr int kLgrReadAll = 0x20;

struct Color {
    int red, green, blue, alpha;
};

/// The nodes read so far. It destroys them all unless the root is taken.
class Nodes {
public:
    Nodes() = default;
    Nodes(const Nodes&) = delete;
    Nodes& operator=(const Nodes&) = delete;
    // Does the cleaning up for a failed read. After TakeRoot the list is empty and there is
    // nothing left to destroy.
    ~Nodes() {
        for (Nox3DRep* const node : _nodes) {
            node->Destroy();
        }
    }

    void Add(Nox3DRep* node) { _nodes.push_back(node); }
    Nox3DRep* Find(std::size_t index) const { return index < _nodes.size() ? _nodes[index] : nullptr; }
    std::size_t GetCount() const { return _nodes.size(); }

    /// The last node; the others go, and those that it holds stay with it.
    Nox3DRep* TakeRoot() {
        Nox3DRep* const root = _nodes.empty() ? nullptr : _nodes.back();
        if (root) {
            _nodes.pop_back();
        }
        for (Nox3DRep* const node : _nodes) {
            // A node with a parent is held by a bag and must survive. With surfaces 0 and 1 and a
            // bag 2 that names 0 alone, 2 is returned, 0 stays inside it and 1 is destroyed.
            if (!node->HasParent()) {
                node->Destroy();
            }
        }
        // Without this the destructor would destroy nodes that the root still holds.
        _nodes.clear();
        return root;
    }

private:
    std::vector<Nox3DRep*> _nodes;
};

std::optional<Color> ReadColor(Words& words) {
    Color color{};
    for (int* const channel : {&color.red, &color.green, &color.blue, &color.alpha}) {
        const std::optional<int> value = words.Number<int>();
        if (!value || *value < 0 || *value > kMaxChannel) {
            return std::nullopt;
        }
        *channel = *value;
    }
    return color;
}

/// The values are read in full, but a placed node keeps them in single precision: one beyond its range could be
/// read, and then written as a file that no longer reads.
std::optional<NoxMathTransformation> ReadMatrix(Words& words) {
    std::array<double, kMatrixSize> values{};
    for (double& value : values) {
        const std::optional<double> number = words.Number<double>();
        if (!number || std::abs(*number) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        value = *number;
    }
    const auto& v = values;
    // The file gives the matrix by rows, and the values are regrouped here by columns: the first
    // triple is A11, A21, A31. The last three values are the translation.
    const NoxMath3x3Matrix matrix({v[0], v[3], v[6]}, {v[1], v[4], v[7]}, {v[2], v[5], v[8]});
    return NoxMathTransformation(matrix, {v[9], v[10], v[11]});
}

// The first three numbers are the normal, and the rest of the line is corners. A line of 15
// numbers gives a normal and four corners; one of 14 fails, because the last corner lacks a
// coordinate.
std::optional<NoxHandle<NoxGraphicPrimitive>> ReadFace(Words& words) {
    NoxMathVectorf normal;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> value = words.Number<float>();
        if (!value) {
            return std::nullopt;
        }
        normal[axis] = *value;
    }
    // The points grow with the words present, never with a count that the file claims.
    std::vector<NoxMathPointf> corners;
    while (!words.AtEnd()) {
        NoxMathPointf corner;
        for (int axis = 0; axis < 3; ++axis) {
            const std::optional<float> value = words.Number<float>();
            if (!value) {
                return std::nullopt;
            }
            corner[axis] = *value;
        }
        corners.push_back(corner);
    }
    if (corners.size() < kMinCorners) {
        return std::nullopt;
    }
    return NoxHandle<NoxGraphicPrimitive>(NoxNew<Nox3DPlanarFaceGP>(corners, normal));
}

/// The points of a line: two or more.
std::optional<NoxHandle<NoxGraphicPrimitive>> ReadLine(Words& words) {
    std::vector<NoxMathPointf> points;
    while (!words.AtEnd()) {
        NoxMathPointf point;
        for (int axis = 0; axis < 3; ++axis) {
            const std::optional<float> value = words.Number<float>();
            if (!value) {
                return std::nullopt;
            }
            point[axis] = *value;
        }
        points.push_back(point);
    }
    if (points.size() < 2) {
        return std::nullopt;
    }
    return NoxHandle<NoxGraphicPrimitive>(NoxNew<Nox3DLineGP>(points));
}

/// The options of a node's line: `color R G B A`, `layer N`, `hidden`, `matrix ...`, `level N` and, for a filter bag,
/// `filter N`, each at most once.
struct Options {
    std::optional<Color> color;
    std::optional<int> layer;
    std::optional<NoxMathTransformation> matrix;
    std::optional<int> level;
    std::optional<int> filter;
    bool hidden = false;
};

/// Reads options up to the end of the line, or up to the word `until`, which it takes.
std::optional<Options> ReadOptions(Words& words, std::string_view until = {}) {
    Options options;
    for (std::optional<std::string_view> word = words.Next(); word; word = words.Next()) {
        if (*word == until) {
            return options;
        }
        // Stays false for an unknown word and for an option given twice, since a branch is entered
        // only while its option is unset. Either refuses the whole line.
        bool good = false;
        if (*word == "color" && !options.color) {
            options.color = ReadColor(words);
            good = options.color.has_value();
        } else if (*word == "layer" && !options.layer) {
            options.layer = words.Number<int>();
            good = options.layer && *options.layer >= 0 && *options.layer <= nox_lgr::kMaxLayer;
        } else if (*word == "matrix" && !options.matrix) {
            options.matrix = ReadMatrix(words);
            good = options.matrix.has_value();
        } else if (*word == "hidden" && !options.hidden) {
            options.hidden = good = true;
        } else if (*word == "level" && !options.level) {
            options.level = words.Number<int>();
            good = options.level.has_value();
        } else if (*word == "filter" && !options.filter) {
            options.filter = words.Number<int>();
            // Zero is refused because ReadBag uses it for a filter bag without a filter number.
            good = options.filter && *options.filter > 0;
        }
        if (!good) {
            return std::nullopt;
        }
    }
    return until.empty() ? std::optional(options) : std::nullopt;
}

// Options that the line left out keep what the new node started with, except the show mode, which
// is set in every case: true hides the node.
void Apply(Nox3DPlacedRep& rep, const Options& options) {
    if (options.color) {
        rep.SetColorRGBA(options.color->red, options.color->green, options.color->blue, options.color->alpha);
    }
    if (options.layer) {
        rep.SetLayerNumber(*options.layer);
    }
    if (options.matrix) {
        rep.SetMatrix(*options.matrix);
    }
    if (options.level) {
        rep.SetOwnSemanticLevel(*options.level);
    }
    rep.SetShowMode(options.hidden);
}

/// A vertex buffer whose triangles come in the mesh that follows its line.
struct PendingBuffer {
    std::vector<std::uint32_t> runs;
    // The sum of the runs, to be compared with the mesh once it is read.
    std::size_t triangles = 0;
    Options options;
};

/// A surface under construction: its faces come on the lines that follow.
struct PendingSurface {
    NoxSurfaceGeometry::Primitives faces;
    NoxSurfaceGeometry::Primitives edges;
    NoxSurfaceGeometry::Primitives wires;
    Options options;
};

// Good for one read: nodes, containers and pending records are members that Read does not reset,
// so each caller makes a new one. At most one of `_surface` and `_buffer` is set, because an open
// surface is finished before a buffer starts, and a pending buffer lets no surface start.
class Reader {
public:
    /// The root, or null with the reason.
    Nox3DRep* Read(Source& source, int& status) {
        // Every line ends with its newline, so a file that was cut anywhere but between two lines is seen to be.
        const std::optional<char> last = source.GetLastByte();
        if (source.HasFailed() || last != '\n') {
            status = source.HasFailed() ? kLgrCannotOpen : kLgrCutShort;
            return nullptr;
        }
        _source = &source;
        const std::optional<NoxLgrHeader> header = nox_lgr::ReadStart(source, status);
        if (!header) {
            return nullptr;
        }
        _version = header->version;
        while (source.GetLeft() != 0) {
            const std::optional<std::string_view> line = source.NextLine();
            if (!line) {
                // The file changed or failed since it was opened.
                status = source.HasFailed() ? kLgrCannotOpen : kLgrCutShort;
                return nullptr;
            }
            Words words(*line);
            const std::optional<std::string_view> keyword = words.Next();
            // Blank lines and comment lines are skipped before any record is looked at, so they
            // may stand anywhere between records, even between a `buffer` line and its mesh.
            if (keyword && !keyword->starts_with('#') && !ReadRecord(*keyword, words)) {
                status = kLgrDamaged;
                return nullptr;
            }
        }
        // No later record closes the last surface, so it is finished here, before the root is
        // taken; otherwise it would be missing from the nodes. A buffer still waiting for its mesh
        // makes the file damaged.
        if (!FinishSurface() || _buffer) {
            status = kLgrDamaged;
            return nullptr;
        }
        Nox3DRep* const root = _nodes.TakeRoot();
        status = root ? kLgrGood : kLgrEmpty;
        return root;
    }

private:
    // The order of the tests matters. Records that add to an open surface come first, and the
    // pending buffer is tested before the surface's meshes, so that its mesh is not taken for a
    // face. What remains starts a new node, and so ends the open surface.
    bool ReadRecord(std::string_view keyword, Words& words) {
        if (keyword == nox_lgr::kContainerKeyword) {
            // The containers come before the tree; a storage reads them.
            return _version >= nox_lgr::kFramedSince && _nodes.GetCount() == 0 && !_surface &&
                   _containers.ReadRecord(words, *_source, false);
        }
        if (keyword == "edge" || keyword == "wire") {
            // A line needs an open surface. None is open while a buffer is pending, so an edge
            // between a `buffer` line and its mesh is refused here.
            std::optional<NoxHandle<NoxGraphicPrimitive>> line = _surface ? ReadLine(words) : std::nullopt;
            if (!line) {
                return false;
            }
            (keyword == "edge" ? _surface->edges : _surface->wires).push_back(*line);
            return true;
        }
        if (_buffer) {
            return keyword == nox_lgr::kMeshKeyword && FinishBuffer(words);
        }
        if (keyword == nox_lgr::kMeshKeyword) {
            std::optional<nox_lgr::Mesh> mesh = _surface ? ReadMesh(words) : std::nullopt;
            if (!mesh) {
                return false;
            }
            _surface->faces.push_back(
                NoxNew<Nox3DFaceGP>(std::move(mesh->vertices), std::move(mesh->normals), std::move(mesh->triangles)));
            return true;
        }
        if (keyword == "face") {
            const std::optional<NoxHandle<NoxGraphicPrimitive>> face = _surface ? ReadFace(words) : std::nullopt;
            if (!face) {
                return false;
            }
            _surface->faces.push_back(*face);
            return true;
        }
        // The open surface gets its number here, before the next node is made. A bag right after
        // surface 0 can thus name 0, and is itself node 1.
        if (!FinishSurface()) {
            return false;
        }
        if (keyword == "surface") {
            return StartSurface(words);
        }
        if (keyword == "bag" || keyword == "filterbag") {
            return ReadBag(words, keyword == "filterbag");
        }
        if (keyword == "buffer") {
            return StartBuffer(words);
        }
        return false;
    }

    /// A whole mesh: its counts, then the data that follows the line.
    std::optional<nox_lgr::Mesh> ReadMesh(Words& words) {
        // No count is larger than what is left, so the data's length does not overflow, and a mesh never outgrows
        // its file.
        nox_lgr::MeshCounts counts;
        for (std::size_t* const count : {&counts.vertices, &counts.normals, &counts.triangles}) {
            const std::optional<std::size_t> value = words.Number<std::size_t>();
            if (!value || *value > _source->GetLeft()) {
                return std::nullopt;
            }
            *count = *value;
        }
        const std::size_t size = counts.GetDataSize();
        if (!words.AtEnd()) {
            return std::nullopt;
        }
        // The extra byte is the newline after the data, and finding it there confirms the counts.
        // With three vertices, one normal and one triangle, at 12 bytes each, the data is 60 bytes
        // and 61 are taken.
        const std::optional<std::string_view> data = _source->Take(size + 1);
        if (!data || data->back() != '\n') {
            return std::nullopt;
        }
        return nox_lgr::ReadMesh(counts, data->substr(0, size));
    }

    bool StartSurface(Words& words) {
        std::optional<Options> options = ReadOptions(words);
        // A filter number belongs to a filter bag, so it is an error here, although ReadOptions
        // accepts it.
        if (!options || options->filter) {
            return false;
        }
        _surface.emplace();
        _surface->options = *options;
        return true;
    }

    bool FinishSurface() {
        if (!_surface) {
            return true;
        }
        // Takes the surface out first, so that none is open afterwards, whether or not this one
        // turns out good.
        const std::optional<PendingSurface> surface = std::exchange(_surface, std::nullopt);
        // Edges lie on faces, so a surface of edges alone is refused; wires alone are enough.
        if (surface->faces.empty() && surface->wires.empty()) {
            return false;
        }
        NoxSurfaceGeometry::Groups groups{.faces = surface->faces, .edges = surface->edges, .wires = surface->wires};
        auto* const rep = new NoxSurfacicRep(NoxNew<NoxSurfaceGeometry>(std::move(groups)));
        // From here on Nodes owns the representation, and destroys it if a later record fails.
        _nodes.Add(rep);
        Apply(*rep, surface->options);
        return true;
    }

    /// The number of triangles of each sub-element, which add up to those of the mesh.
    bool StartBuffer(Words& words) {
        std::optional<Options> options = ReadOptions(words, "runs");
        if (!options || options->filter) {
            return false;
        }
        PendingBuffer buffer;
        buffer.options = *options;
        while (!words.AtEnd()) {
            const std::optional<std::uint32_t> run = words.Number<std::uint32_t>();
            // The sum so far is at most what is left, so the subtraction cannot wrap and the sum
            // cannot overflow. With 1000 bytes left and 600 triangles counted, a run of 500 is
            // refused, being more than 400.
            if (!run || *run > _source->GetLeft() - buffer.triangles) {
                return false;
            }
            buffer.runs.push_back(*run);
            buffer.triangles += *run;
        }
        _buffer = std::move(buffer);
        return true;
    }

    bool FinishBuffer(Words& words) {
        const PendingBuffer buffer = *std::exchange(_buffer, std::nullopt);
        std::optional<nox_lgr::Mesh> mesh = ReadMesh(words);
        // Runs of 2 and 3 need a mesh of exactly 5 triangles; otherwise the sub-elements would not
        // cover it, or would reach past its end.
        if (!mesh || mesh->triangles.size() != buffer.triangles) {
            return false;
        }
        auto* const rep = new NoxVizVertexBufferRep(std::move(mesh->vertices), std::move(mesh->normals),
                                                    std::move(mesh->triangles), buffer.runs);
        _nodes.Add(rep);
        Apply(*rep, buffer.options);
        return true;
    }

    bool ReadBag(Words& words, bool filters) {
        const std::optional<Options> options = ReadOptions(words, "children");
        if (!options || (options->filter && !filters)) {
            return false;
        }
        std::vector<Nox3DRep*> children;
        while (!words.AtEnd()) {
            const std::optional<std::size_t> index = words.Number<std::size_t>();
            // The bag is not yet among the nodes, so it can find neither itself nor a later node:
            // if it is to be node 3, it can name 0 to 2. All children are found before the bag is
            // made, so a bad number leaves no half-built bag behind.
            Nox3DRep* const child = index ? _nodes.Find(*index) : nullptr;
            if (!child) {
                return false;
            }
            children.push_back(child);
        }
        Nox3DBagRep* bag = nullptr;
        if (filters) {
            auto* const filterBag = new Nox3DFilterBagRep;
            // The type comes from the layer filter in force, and the file gives just the number, 0
            // when it has none.
            filterBag->SetFilterNumber(NoxVisLayerFilter::GetFilterType(), options->filter.value_or(0));
            bag = filterBag;
        } else {
            bag = new Nox3DBagRep;
        }
        _nodes.Add(bag);
        Apply(*bag, *options);
        for (Nox3DRep* const child : children) {
            bag->AddChild(*child);
        }
        return true;
    }

    /// What follows the line being read.
    Source* _source = nullptr;
    int _version = 0;
    nox_lgr::ContainerTable _containers;
    Nodes _nodes;
    std::optional<PendingSurface> _surface;
    std::optional<PendingBuffer> _buffer;
};

} // namespace

Nox3DRep* NoxReadLgr(std::string_view path, int setting, int mode) {
    int status = kLgrGood;
    Nox3DRep* const rep = NoxReadLgrWithStatus(path, setting, mode, status);
    // NoxReadLgrWithStatus can give a representation together with a bad status. This function has
    // no way to report the status, so it destroys the tree and gives null, as for a real failure.
    if (rep && status != kLgrGood) {
        // A status that the host forced.
        rep->Destroy();
        return nullptr;
    }
    return rep;
}

Nox3DRep* CreateSmartRep(std::string_view path) {
    return NoxReadLgr(path, 0, kLgrReadAll);
}

Nox3DRep* NoxReadLgrWithStatus(std::string_view path, int setting, int mode, int& status) {
    static_cast<void>(setting); // Every setting and mode reads the whole file.
    static_cast<void>(mode);
    // Taken before the file is opened, so that a path that does not open uses up its forced status
    // too, and the following reads keep theirs.
    const std::optional<int> forced = nox_lgr::TakeForcedReadStatus();
    NoxFileReader file;
    Nox3DRep* rep = nullptr;
    if (file.Open(path)) {
        status = kLgrCannotOpen;
    } else {
        Source source(file);
        rep = Reader().Read(source, status);
    }
    // A forced status replaces the real one, even that of a file that did not open, while a forced
    // 0 leaves the real one in place. The representation is returned either way.
    if (forced && *forced != kLgrGood) {
        status = *forced;
    }
    return rep;
}

// Takes no forced status: those are kept for reads of files by path.
Nox3DRep* NoxDecodeLgr(std::string_view text, int& status) {
    Source source(text);
    return Reader().Read(source, status);
}

HRESULT NoxReadUVR(NoxILockBytes2* stream, const NoxVizUVRStreamOptions& options, NoxRep*& rep) {
    static_cast<void>(options); // Every mode reads the whole stream.
    rep = nullptr;
    std::uint64_t size = 0;
    // The last test matters where std::size_t is narrower than 64 bits: the cast below would cut
    // the size.
    if (!stream || Failed(stream->GetSize(size)) || size > std::numeric_limits<std::size_t>::max()) {
        return E_FAIL;
    }
    // The stream is read in pieces of at most what one call can give, and a short piece inside it is a failure.
    Source source(static_cast<std::size_t>(size), [stream](std::size_t offset, char* data, std::size_t wanted) {
        while (wanted != 0) {
            // ReadAt counts in 32 bits, so a request of 5 GiB starts with a piece of 4294967295
            // bytes and the loop asks for the rest.
            const auto piece =
                static_cast<std::uint32_t>(std::min<std::size_t>(wanted, std::numeric_limits<std::uint32_t>::max()));
            std::uint32_t read = 0;
            // A call that gives fewer bytes than asked is carried on from where it stopped: with
            // 100 wanted and 60 read, the next one asks for 40, 60 bytes further. One that gives
            // nothing would loop for ever, and a count above the piece cannot be true, so both
            // fail the read.
            if (Failed(stream->ReadAt(offset, data, piece, read)) || read == 0 || read > piece) {
                return false;
            }
            offset += read;
            data += read;
            wanted -= read;
        }
        return true;
    });
    int status = kLgrGood;
    rep = Reader().Read(source, status);
    // The reason in `status` is dropped here. A well-formed stream without a node is a failure
    // too, since it gives no root.
    return rep ? S_OK : E_FAIL;
}

std::vector<lgrFileStatus> NoxReadLgrWithStatus(std::span<const std::string> paths, int setting) {
    std::vector<lgrFileStatus> records(paths.size());
    for (std::size_t index = 0; index < paths.size(); ++index) {
        // Each path takes the next forced status in turn. A record may then hold both a bad status
        // and a representation, which the caller must still destroy.
        records[index].rep = NoxReadLgrWithStatus(paths[index], setting, kLgrReadAll, records[index].status);
    }
    return records;
}
