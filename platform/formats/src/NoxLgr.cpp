#include "NoxLgr.h"

#include "Nox3DBagRep.h"
#include "Nox3DPrimitives.h"
#include "NoxFile.h"
#include "NoxSurfacicRep.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

/// The words of one line, read one at a time.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) {}

    std::optional<std::string_view> Next() {
        const std::size_t start = _rest.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) {
            _rest = {};
            return std::nullopt;
        }
        _rest.remove_prefix(start);
        const std::size_t end = std::min(_rest.find_first_of(" \t\r"), _rest.size());
        const std::string_view word = _rest.substr(0, end);
        _rest.remove_prefix(end);
        return word;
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

/// A surface under construction: its faces come on the lines that follow.
struct PendingSurface {
    NoxSurfaceGeometry::Primitives faces;
    std::optional<Color> color;
};

void Paint(Nox3DRep& rep, const std::optional<Color>& color) {
    if (color) {
        rep.SetColorRGBA(color->red, color->green, color->blue, color->alpha);
    }
}

class Reader {
public:
    Nox3DRep* Read(std::string_view contents) {
        bool first = true;
        while (!contents.empty()) {
            const std::size_t end = std::min(contents.find('\n'), contents.size());
            const std::string_view line = contents.substr(0, end);
            contents.remove_prefix(std::min(end + 1, contents.size()));
            Words words(line);
            const std::optional<std::string_view> keyword = words.Next();
            if (first) {
                if (keyword != kSignature || words.Number<int>() != kVersion || !words.AtEnd()) {
                    return nullptr;
                }
                first = false;
            } else if (keyword && !keyword->starts_with('#') && !ReadRecord(*keyword, words)) {
                return nullptr;
            }
        }
        return !first && FinishSurface() ? _nodes.TakeRoot() : nullptr;
    }

private:
    bool ReadRecord(std::string_view keyword, Words& words) {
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

    bool StartSurface(Words& words) {
        _surface.emplace();
        if (const std::optional<std::string_view> option = words.Next()) {
            _surface->color = option == "color" ? ReadColor(words) : std::nullopt;
            return _surface->color && words.AtEnd();
        }
        return true;
    }

    bool FinishSurface() {
        if (!_surface) {
            return true;
        }
        const std::optional<PendingSurface> surface = std::exchange(_surface, std::nullopt);
        if (surface->faces.empty()) {
            return false;
        }
        auto* const rep = new NoxSurfacicRep(NoxNew<NoxSurfaceGeometry>(NoxSurfaceGeometry::Groups{surface->faces}));
        Paint(*rep, surface->color);
        _nodes.Add(rep);
        return true;
    }

    bool ReadBag(Words& words) {
        std::optional<Color> color;
        std::optional<NoxMathTransformation> matrix;
        std::optional<std::string_view> word = words.Next();
        if (word == "color") {
            color = ReadColor(words);
            if (!color) {
                return false;
            }
            word = words.Next();
        }
        if (word == "matrix") {
            matrix = ReadMatrix(words);
            if (!matrix) {
                return false;
            }
            word = words.Next();
        }
        if (word != "children") {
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
        if (matrix) {
            bag->SetMatrix(*matrix);
        }
        Paint(*bag, color);
        for (Nox3DRep* const child : children) {
            bag->AddChild(*child);
        }
        return true;
    }

    Nodes _nodes;
    std::optional<PendingSurface> _surface;
};

} // namespace

Nox3DRep* NoxReadLgr(std::string_view path, int setting, int mode) {
    static_cast<void>(setting); // Every setting and mode reads the whole file.
    static_cast<void>(mode);
    std::string contents;
    if (NoxReadFile(path, contents)) {
        return nullptr;
    }
    return Reader().Read(contents);
}
