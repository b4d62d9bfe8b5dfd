#include "NoxLgr.h"

#include "Nox3DBagRep.h"
#include "Nox3DPrimitives.h"
#include "NoxFileReader.h"
#include "NoxLgrMesh.h"
#include "NoxSurfacicRep.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kSignature = "NOXLGR";
constexpr int kVersion = 1;
constexpr std::size_t kMatrixSize = 12;
constexpr int kMinCorners = 3;
constexpr int kMaxChannel = 255;
constexpr int kMaxLayer = 1023;
constexpr int kLgrReadAll = 0x20;

/// The words of one line, read one at a time.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) {}

    std::optional<std::string_view> Next() {
        // A plain loop: a mesh's data is one long word, which a search for any of a set of characters would walk
        // with a call per character.
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        const char* position = _rest.data();
        const char* const end = position + _rest.size();
        while (position != end && blank(*position)) {
            ++position;
        }
        const char* const start = position;
        while (position != end && !blank(*position)) {
            ++position;
        }
        _rest = std::string_view(position, static_cast<std::size_t>(end - position));
        if (start == position) {
            return std::nullopt;
        }
        return std::string_view(start, static_cast<std::size_t>(position - start));
    }

    template <class T>
    std::optional<T> Number() {
        const std::optional<std::string_view> word = Next();
        if (!word) {
            return std::nullopt;
        }
        T value{};
        const char* const end = word->data() + word->size();
        if (const auto [last, error] = std::from_chars(word->data(), end, value); error != std::errc{} || last != end) {
            return std::nullopt;
        }
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) {
                return std::nullopt;
            }
        }
        return value;
    }

    bool AtEnd() {
        Words copy = *this;
        return !copy.Next();
    }

private:
    std::string_view _rest;
};

struct Color {
    int red, green, blue, alpha;
};

/// The nodes read so far. It destroys them all unless the root is taken.
class Nodes {
public:
    Nodes() = default;
    Nodes(const Nodes&) = delete;
    Nodes& operator=(const Nodes&) = delete;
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
            if (!node->HasParent()) {
                node->Destroy();
            }
        }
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

std::optional<NoxMathTransformation> ReadMatrix(Words& words) {
    std::array<double, kMatrixSize> values{};
    for (double& value : values) {
        const std::optional<double> number = words.Number<double>();
        if (!number) {
            return std::nullopt;
        }
        value = *number;
    }
    const auto& v = values;
    const NoxMath3x3Matrix matrix({v[0], v[3], v[6]}, {v[1], v[4], v[7]}, {v[2], v[5], v[8]});
    return NoxMathTransformation(matrix, {v[9], v[10], v[11]});
}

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

/// The options of a node's line: `color R G B A`, `layer N`, `hidden` and `matrix ...`, each at most once.
struct Options {
    std::optional<Color> color;
    std::optional<int> layer;
    std::optional<NoxMathTransformation> matrix;
    bool hidden = false;
};

/// Reads options up to the end of the line, or up to the word `until`, which it takes.
std::optional<Options> ReadOptions(Words& words, std::string_view until = {}) {
    Options options;
    for (std::optional<std::string_view> word = words.Next(); word; word = words.Next()) {
        if (*word == until) {
            return options;
        }
        bool good = false;
        if (*word == "color" && !options.color) {
            options.color = ReadColor(words);
            good = options.color.has_value();
        } else if (*word == "layer" && !options.layer) {
            options.layer = words.Number<int>();
            good = options.layer && *options.layer >= 0 && *options.layer <= kMaxLayer;
        } else if (*word == "matrix" && !options.matrix) {
            options.matrix = ReadMatrix(words);
            good = options.matrix.has_value();
        } else if (*word == "hidden" && !options.hidden) {
            options.hidden = good = true;
        }
        if (!good) {
            return std::nullopt;
        }
    }
    return until.empty() ? std::optional(options) : std::nullopt;
}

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
    rep.SetShowMode(options.hidden);
}

/// A surface under construction: its faces come on the lines that follow.
struct PendingSurface {
    NoxSurfaceGeometry::Primitives faces;
    NoxSurfaceGeometry::Primitives edges;
    NoxSurfaceGeometry::Primitives wires;
    Options options;
};

/// The bytes of a file or of a text, taken a line or a mesh's data at a time. A file comes in pieces through a buffer
/// that grows to the longest line or data, so that a large file is never held whole.
class Source {
public:
    explicit Source(std::string_view text) : _window(text), _size(text.size()) {}
    explicit Source(const NoxFileReader& file) : _file(&file), _size(file.GetSize()) {}

    /// What is left to take.
    std::size_t GetLeft() const { return _size - _taken; }
    bool HasFailed() const { return _failed; }

    /// Nothing for an empty or unreadable source.
    std::optional<char> GetLastByte() {
        if (_size == 0) {
            return std::nullopt;
        }
        if (!_file) {
            return _window.back();
        }
        char byte = 0;
        if (_file->ReadAt(_size - 1, &byte, 1)) {
            _failed = true;
            return std::nullopt;
        }
        return byte;
    }

    /// The next line, without its newline; nothing when it has none. It lasts until the next call.
    std::optional<std::string_view> NextLine() {
        std::size_t searched = 0;
        for (;;) {
            if (const std::size_t end = _window.find('\n', searched); end != std::string_view::npos) {
                const std::string_view line = _window.substr(0, end);
                Consume(end + 1);
                return line;
            }
            searched = _window.size();
            if (!Fill(std::max(2 * _window.size(), kPiece))) {
                return std::nullopt;
            }
        }
    }

    /// The next `size` bytes, or nothing when fewer are left. They last until the next call.
    std::optional<std::string_view> Take(std::size_t size) {
        if (size > GetLeft() || (_window.size() < size && !Fill(size))) {
            return std::nullopt;
        }
        const std::string_view bytes = _window.substr(0, size);
        Consume(size);
        return bytes;
    }

private:
    static constexpr std::size_t kPiece = std::size_t{1} << 20;

    void Consume(std::size_t size) {
        _window.remove_prefix(size);
        _taken += size;
    }

    /// Makes the window `size` bytes long, or as long as what is left; false when it cannot grow.
    bool Fill(std::size_t size) {
        const std::size_t left = GetLeft();
        if (!_file || _window.size() == left) {
            return false;
        }
        const std::size_t target = std::min(size, left);
        const std::size_t kept = _window.size();
        if (kept != 0) {
            std::memmove(_buffer.data(), _window.data(), kept);
        }
        if (_buffer.size() < target) {
            _buffer.resize(target);
        }
        if (_file->ReadAt(_taken + kept, _buffer.data() + kept, target - kept)) {
            _failed = true;
            return false;
        }
        _window = std::string_view(_buffer.data(), target);
        return true;
    }

    const NoxFileReader* _file = nullptr;
    std::string _buffer;
    /// What is read and not yet taken.
    std::string_view _window;
    std::size_t _size = 0;
    /// Before the window.
    std::size_t _taken = 0;
    bool _failed = false;
};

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
        bool first = true;
        while (source.GetLeft() != 0) {
            const std::optional<std::string_view> line = source.NextLine();
            if (!line) {
                // The file changed or failed since it was opened.
                status = source.HasFailed() ? kLgrCannotOpen : kLgrCutShort;
                return nullptr;
            }
            Words words(*line);
            const std::optional<std::string_view> keyword = words.Next();
            if (first) {
                if (keyword != kSignature) {
                    status = kLgrNotLgr;
                    return nullptr;
                }
                const std::optional<int> version = words.Number<int>();
                if (!version || *version != kVersion || !words.AtEnd()) {
                    status = version && *version > kVersion ? kLgrNewerVersion : kLgrDamaged;
                    return nullptr;
                }
                first = false;
            } else if (keyword && !keyword->starts_with('#') && !ReadRecord(*keyword, words)) {
                status = kLgrDamaged;
                return nullptr;
            }
        }
        if (!FinishSurface()) {
            status = kLgrDamaged;
            return nullptr;
        }
        Nox3DRep* const root = _nodes.TakeRoot();
        status = root ? kLgrGood : kLgrEmpty;
        return root;
    }

private:
    bool ReadRecord(std::string_view keyword, Words& words) {
        if (keyword == "edge" || keyword == "wire") {
            std::optional<NoxHandle<NoxGraphicPrimitive>> line = _surface ? ReadLine(words) : std::nullopt;
            if (!line) {
                return false;
            }
            (keyword == "edge" ? _surface->edges : _surface->wires).push_back(*line);
            return true;
        }
        if (keyword == nox_lgr::kMeshKeyword) {
            const std::optional<NoxHandle<NoxGraphicPrimitive>> mesh = _surface ? ReadMesh(words) : std::nullopt;
            if (!mesh) {
                return false;
            }
            _surface->faces.push_back(*mesh);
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
        if (!FinishSurface()) {
            return false;
        }
        if (keyword == "surface") {
            return StartSurface(words);
        }
        if (keyword == "bag") {
            return ReadBag(words);
        }
        return false;
    }

    /// A whole mesh: its counts, then the data that follows the line.
    std::optional<NoxHandle<NoxGraphicPrimitive>> ReadMesh(Words& words) {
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
        const std::optional<std::string_view> data = _source->Take(size + 1);
        if (!data || data->back() != '\n') {
            return std::nullopt;
        }
        std::optional<nox_lgr::Mesh> mesh = nox_lgr::ReadMesh(counts, data->substr(0, size));
        if (!mesh) {
            return std::nullopt;
        }
        return NoxHandle<NoxGraphicPrimitive>(
            NoxNew<Nox3DFaceGP>(std::move(mesh->vertices), std::move(mesh->normals), std::move(mesh->triangles)));
    }

    bool StartSurface(Words& words) {
        std::optional<Options> options = ReadOptions(words);
        if (!options) {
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
        const std::optional<PendingSurface> surface = std::exchange(_surface, std::nullopt);
        if (surface->faces.empty() && surface->wires.empty()) {
            return false;
        }
        NoxSurfaceGeometry::Groups groups{.faces = surface->faces, .edges = surface->edges, .wires = surface->wires};
        auto* const rep = new NoxSurfacicRep(NoxNew<NoxSurfaceGeometry>(std::move(groups)));
        _nodes.Add(rep);
        Apply(*rep, surface->options);
        return true;
    }

    bool ReadBag(Words& words) {
        const std::optional<Options> options = ReadOptions(words, "children");
        if (!options) {
            return false;
        }
        std::vector<Nox3DRep*> children;
        while (!words.AtEnd()) {
            const std::optional<std::size_t> index = words.Number<std::size_t>();
            Nox3DRep* const child = index ? _nodes.Find(*index) : nullptr;
            if (!child) {
                return false;
            }
            children.push_back(child);
        }
        auto* const bag = new Nox3DBagRep;
        _nodes.Add(bag);
        Apply(*bag, *options);
        for (Nox3DRep* const child : children) {
            bag->AddChild(*child);
        }
        return true;
    }

    /// What follows the line being read.
    Source* _source = nullptr;
    Nodes _nodes;
    std::optional<PendingSurface> _surface;
};

} // namespace

Nox3DRep* NoxReadLgr(std::string_view path, int setting, int mode) {
    int status = kLgrGood;
    return NoxReadLgrWithStatus(path, setting, mode, status);
}

Nox3DRep* CreateSmartRep(std::string_view path) {
    return NoxReadLgr(path, 0, kLgrReadAll);
}

Nox3DRep* NoxReadLgrWithStatus(std::string_view path, int setting, int mode, int& status) {
    static_cast<void>(setting); // Every setting and mode reads the whole file.
    static_cast<void>(mode);
    NoxFileReader file;
    if (file.Open(path)) {
        status = kLgrCannotOpen;
        return nullptr;
    }
    Source source(file);
    return Reader().Read(source, status);
}

Nox3DRep* NoxDecodeLgr(std::string_view text, int& status) {
    Source source(text);
    return Reader().Read(source, status);
}

std::vector<lgrFileStatus> NoxReadLgrWithStatus(std::span<const std::string> paths, int setting) {
    std::vector<lgrFileStatus> records(paths.size());
    for (std::size_t index = 0; index < paths.size(); ++index) {
        records[index].rep = NoxReadLgrWithStatus(paths[index], setting, kLgrReadAll, records[index].status);
    }
    return records;
}
