#include "Nox3DBagRep.h"
#include "Nox3DPrimitives.h"
#include "NoxFile.h"
#include "NoxMathConstants.h"
#include "NoxNumberText.h"
#include "NoxSurfacicRep.h"
#include "NoxVrml.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kHeader = "#VRML V2.0";
constexpr std::string_view kVersion1Header = "#VRML V1.0";
/// VRML 1.0 nodes hold their children directly, and the parser gathers them under this name, which no field has.
constexpr std::string_view kChildren;
/// Reading may build no more representations, visit no more nodes and take no more corners of faces and lines than
/// this many a byte of the file: nodes used again can multiply what a few bytes make.
constexpr std::size_t kBuildsPerByte = 8;
constexpr std::size_t kLeastBuilds = 4096;
/// Deeper nesting than any tool writes; the reader recurses, so it stops there.
constexpr int kMaxDepth = 200;
constexpr int kConeSides = 32;
constexpr int kEndOfPolygon = -1;
/// What a Switch chooses when it shows none of its children.
constexpr int kNoChoice = -1;
constexpr float kDefaultGrey = 0.8F;
constexpr double kChannel = 255.0;

struct Node;

/// The value of a field, whatever its type: numbers, strings, booleans, words of enumerations and nodes in the order
/// of the file.
struct Value {
    std::vector<double> numbers;
    std::vector<Node*> nodes;
    std::vector<bool> booleans;
    std::vector<std::string_view> words;
};

struct Node {
    std::string_view type;
    std::vector<std::pair<std::string_view, Value>> fields;

    const Value* Find(std::string_view name) const {
        const auto found = std::ranges::find(fields, name, &std::pair<std::string_view, Value>::first);
        return found == fields.end() ? nullptr : &found->second;
    }
    const Node* FindNode(std::string_view name) const {
        const Value* const value = Find(name);
        return value && !value->nodes.empty() ? value->nodes.front() : nullptr;
    }
    std::span<const double> Numbers(std::string_view name) const {
        const Value* const value = Find(name);
        return value ? std::span<const double>(value->numbers) : std::span<const double>();
    }
    /// The first word of an enumeration, or `otherwise`.
    std::string_view Word(std::string_view name, std::string_view otherwise) const {
        const Value* const value = Find(name);
        return value && !value->words.empty() ? value->words.front() : otherwise;
    }
    bool Boolean(std::string_view name, bool otherwise) const {
        const Value* const value = Find(name);
        return value && !value->booleans.empty() ? value->booleans.front() : otherwise;
    }
    /// The numbers, or `otherwise` when the field has fewer than `count`.
    template <std::size_t count>
    std::array<double, count> Fixed(std::string_view name, std::array<double, count> otherwise) const {
        const std::span<const double> numbers = Numbers(name);
        if (numbers.size() >= count) {
            std::copy_n(numbers.begin(), count, otherwise.begin());
        }
        return otherwise;
    }
};

/// Where in the text the reader stopped, null when no place is known yet, and what it found there.
struct Failure {
    const char* where = nullptr;
    std::string what;
};

Failure Unexpected(std::string_view word, std::string_view place = "here") {
    constexpr std::size_t kShownLength = 40;
    return {word.data(), '"' + std::string(word.substr(0, kShownLength)) + "\" is not expected " + std::string(place)};
}

Failure TooDeep(const char* where) {
    return {where, "the nodes nest deeper than " + std::to_string(kMaxDepth)};
}

/// The words of the file, one at a time. Commas are blanks and `#` starts a comment.
class Tokens {
public:
    explicit Tokens(std::string_view text) : _rest(text) {}

    /// Empty at the end.
    std::string_view Peek() {
        if (!_peeked) {
            _next = Read();
            _peeked = true;
        }
        return _next;
    }
    std::string_view Next() {
        const std::string_view word = Peek();
        _peeked = false;
        return word;
    }
    std::string_view Expect() {
        const std::string_view word = Next();
        if (word.empty()) {
            throw EndOfFile();
        }
        return word;
    }
    void Expect(std::string_view wanted) {
        if (const std::string_view word = Next(); word != wanted) {
            throw word.empty() ? EndOfFile() : Unexpected(word, "where " + std::string(wanted) + " belongs");
        }
    }

    /// The file ends where more is needed.
    Failure EndOfFile() const { return {_rest.data(), "the file ends inside a node"}; }

    /// What follows the current word: for telling a node's type from a field's name.
    char PeekCharacterAfter() {
        Peek();
        SkipBlanks();
        return _rest.empty() ? '\0' : _rest.front();
    }

private:
    void SkipBlanks() {
        while (!_rest.empty()) {
            const char c = _rest.front();
            if (c == '#') {
                const std::size_t end = _rest.find('\n');
                _rest.remove_prefix(end == std::string_view::npos ? _rest.size() : end);
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',') {
                _rest.remove_prefix(1);
            } else {
                return;
            }
        }
    }

    std::string_view Read() {
        SkipBlanks();
        if (_rest.empty()) {
            return {};
        }
        std::size_t length = 1;
        if (_rest.front() == '"') {
            while (length < _rest.size() && _rest[length] != '"') {
                length += _rest[length] == '\\' ? 2 : 1;
            }
            if (length >= _rest.size()) {
                throw Failure{_rest.data(), "a string is not closed"};
            }
            ++length;
        } else if (std::string_view("{}[]").find(_rest.front()) == std::string_view::npos) {
            while (length < _rest.size() &&
                   std::string_view(" \t\r\n,#{}[]\"").find(_rest[length]) == std::string_view::npos) {
                ++length;
            }
        }
        const std::string_view word = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return word;
    }

    std::string_view _rest;
    std::string_view _next;
    bool _peeked = false;
};

bool IsNumber(std::string_view word) {
    const char c = word.front();
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

/// A word such as "nan" or "inf", which the file cannot mean as a name.
bool IsNonFinite(std::string_view word) {
    double value = 0;
    const char* const end = word.data() + word.size();
    const auto [last, error] = std::from_chars(word.data(), end, value);
    return error == std::errc{} && last == end && !std::isfinite(value);
}

double ToNumber(std::string_view word) {
    if (word.front() == '+') {
        word.remove_prefix(1);
    }
    double value = 0;
    const char* const end = word.data() + word.size();
    const auto [last, error] = std::from_chars(word.data(), end, value);
    // Coordinates are kept in single precision, so a number beyond its range is as bad as one that is not finite.
    if (error != std::errc{} || last != end || !(std::abs(value) <= std::numeric_limits<float>::max())) {
        throw Failure{word.data(), '"' + std::string(word) + "\" is no number that a coordinate holds"};
    }
    return value;
}

/// A placement that single precision holds, or a failed read.
NoxMathTransformation Checked(const NoxMathTransformation& placement) {
    for (const double coefficient : placement.GetCoefficients()) {
        if (!(std::abs(coefficient) <= std::numeric_limits<float>::max())) {
            throw Failure{nullptr, "a placement is too large for its coordinates"};
        }
    }
    return placement;
}

/// The nodes of the file, each held here, with the names that DEF gave them.
class Parser {
public:
    explicit Parser(std::string_view text) : _tokens(text) {}

    std::vector<Node*> ReadFile() {
        std::vector<Node*> roots;
        while (!_tokens.Peek().empty()) {
            const std::string_view word = _tokens.Peek();
            if (word == "PROTO" || word == "EXTERNPROTO") {
                SkipPrototype();
            } else if (word == "ROUTE") {
                for (int i = 0; i < 4; ++i) {
                    _tokens.Expect();
                }
            } else if (Node* const node = ReadNode(0)) {
                roots.push_back(node);
            }
        }
        return roots;
    }

private:
    /// Null for NULL.
    Node* ReadNode(int depth) {
        const std::string_view word = _tokens.Expect();
        if (depth > kMaxDepth) {
            throw TooDeep(word.data());
        }
        if (word == "NULL") {
            return nullptr;
        }
        if (word == "USE") {
            // Only what is defined already: a node cannot hold itself.
            const std::string_view used = _tokens.Expect();
            const auto found = _names.find(used);
            if (found == _names.end()) {
                throw Failure{used.data(), "USE " + std::string(used) + " names no node defined before"};
            }
            return found->second;
        }
        std::string_view name;
        std::string_view type = word;
        if (word == "DEF") {
            name = _tokens.Expect();
            type = _tokens.Expect();
        }
        Node& node = _nodes.emplace_back();
        node.type = type;
        _tokens.Expect("{");
        while (_tokens.Peek() != "}") {
            ReadMember(node, depth);
        }
        _tokens.Expect("}");
        if (!name.empty()) {
            _names[name] = &node;
        }
        return &node;
    }

    /// One child, field, declaration or route between a node's braces.
    void ReadMember(Node& node, int depth) {
        if (IsChildNode()) {
            // A VRML 1.0 group's child, which no VRML 2.0 node has.
            Value& children = FindOrAdd(node, kChildren);
            if (Node* const child = ReadNode(depth + 1)) {
                children.nodes.push_back(child);
            }
            return;
        }
        const std::string_view field = _tokens.Expect();
        if (IsNumber(field) || IsNonFinite(field) || field == "{" || field == "[") {
            throw Unexpected(field, "where a field's name belongs");
        }
        if (field == "PROTO" || field == "EXTERNPROTO") {
            SkipPrototype();
            return;
        }
        if (field == "ROUTE") {
            for (int i = 0; i < 3; ++i) {
                _tokens.Expect();
            }
            return;
        }
        // The interface of a script: its events have a type and a name, its fields a value too.
        if (field == "eventIn" || field == "eventOut" || field == "field" || field == "exposedField") {
            _tokens.Expect();
            const std::string_view declared = _tokens.Expect();
            if (field == "field" || field == "exposedField") {
                ReadValue(node.fields.emplace_back(declared, Value{}).second, depth);
            }
            return;
        }
        ReadValue(node.fields.emplace_back(field, Value{}).second, depth);
    }

    bool IsChildNode() {
        const std::string_view word = _tokens.Peek();
        return word == "DEF" || word == "USE" || (!word.empty() && _tokens.PeekCharacterAfter() == '{');
    }

    static Value& FindOrAdd(Node& node, std::string_view name) {
        const auto found = std::ranges::find(node.fields, name, &std::pair<std::string_view, Value>::first);
        return found != node.fields.end() ? found->second : node.fields.emplace_back(name, Value{}).second;
    }

    void ReadValue(Value& value, int depth) {
        if (_tokens.Peek() == "[") {
            _tokens.Next();
            while (_tokens.Peek() != "]") {
                ReadItem(value, depth);
            }
            _tokens.Next();
            return;
        }
        ReadItem(value, depth);
        // The further numbers of a vector, a colour or a rotation; strings and nodes stand alone.
        while (!_tokens.Peek().empty() && IsNumber(_tokens.Peek()) && !value.numbers.empty()) {
            value.numbers.push_back(ToNumber(_tokens.Next()));
        }
    }

    void ReadItem(Value& value, int depth) {
        const std::string_view word = _tokens.Peek();
        if (word.empty()) {
            throw _tokens.EndOfFile();
        }
        if (word == "}" || word == "]") {
            throw Unexpected(word, "where a value belongs");
        }
        if (IsNumber(word)) {
            value.numbers.push_back(ToNumber(_tokens.Next()));
        } else if (word.front() == '"') {
            _tokens.Next();
        } else if (word == "TRUE" || word == "FALSE") {
            value.booleans.push_back(_tokens.Next() == "TRUE");
        } else if (word == "IS") {
            _tokens.Next();
            _tokens.Expect();
        } else if (word == "[") {
            ReadValue(value, depth + 1);
        } else if (word == "{") {
            throw Unexpected(word, "where a value belongs");
        } else if (word == "USE" || word == "DEF" || word == "NULL" || _tokens.PeekCharacterAfter() == '{') {
            if (Node* const node = ReadNode(depth + 1)) {
                value.nodes.push_back(node);
            }
        } else {
            // A word of an enumeration, such as a binding of VRML 1.0.
            value.words.push_back(_tokens.Next());
        }
    }

    /// A prototype's interface and body are read past, never instantiated; an external one is never fetched.
    void SkipPrototype() {
        const bool external = _tokens.Next() == "EXTERNPROTO";
        _tokens.Expect();
        if (external) {
            SkipBalanced();
            Value urls;
            ReadValue(urls, 0);
            return;
        }
        SkipBalanced();
        SkipBalanced();
    }

    /// A bracketed or braced list, whatever it holds.
    void SkipBalanced() {
        const std::string_view open = _tokens.Expect();
        if (open != "[" && open != "{") {
            throw Unexpected(open, "where a prototype's [ or { belongs");
        }
        for (int depth = 1; depth > 0;) {
            const std::string_view word = _tokens.Expect();
            depth += word == "[" || word == "{" ? 1 : word == "]" || word == "}" ? -1 : 0;
        }
    }

    Tokens _tokens;
    std::deque<Node> _nodes;
    std::unordered_map<std::string_view, Node*> _names;
};

using Rgba = std::array<int, 4>;

Rgba ToRgba(std::span<const double> rgb, double transparency) {
    Rgba color{};
    for (std::size_t i = 0; i < 3; ++i) {
        color[i] = static_cast<int>(std::lround(std::clamp(rgb[i], 0.0, 1.0) * kChannel));
    }
    color[3] = static_cast<int>(std::lround((1 - std::clamp(transparency, 0.0, 1.0)) * kChannel));
    return color;
}

std::vector<NoxMathPointf> ToPoints(std::span<const double> numbers) {
    if (numbers.size() % 3 != 0) {
        throw Failure{nullptr, "a list of points or vectors does not hold three numbers each"};
    }
    std::vector<NoxMathPointf> points(numbers.size() / 3);
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = NoxMathPointf(static_cast<float>(numbers[3 * i]), static_cast<float>(numbers[3 * i + 1]),
                                  static_cast<float>(numbers[3 * i + 2]));
    }
    return points;
}

/// An index of the file, checked against the list that it points into.
std::size_t ToIndex(double number, std::size_t size) {
    if (number < 0 || number >= static_cast<double>(size) || number != std::floor(number)) {
        std::string shown = "the index";
        nox_text::AppendNumber(shown, number);
        throw Failure{nullptr, shown + " lies outside its list of " + std::to_string(size)};
    }
    return static_cast<std::size_t>(number);
}

/// The polygons of an index list, each as its range in the list; -1 ends one, and the last may lack it.
std::vector<std::pair<std::size_t, std::size_t>> SplitPolygons(std::span<const double> indexes) {
    std::vector<std::pair<std::size_t, std::size_t>> polygons;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= indexes.size(); ++i) {
        if (i == indexes.size() || indexes[i] == kEndOfPolygon) {
            if (i > start) {
                polygons.emplace_back(start, i);
            }
            start = i + 1;
        }
    }
    return polygons;
}

/// A mesh under construction: each corner has its own vertex, for its own normal.
struct MeshBuilder {
    std::vector<NoxMathPointf> vertices;
    std::vector<NoxMathVectorf> normals;
    std::vector<NoxTriangle> triangles;

    NoxHandle<NoxGraphicPrimitive> Take() {
        return NoxNew<Nox3DFaceGP>(std::move(vertices), std::move(normals), std::move(triangles));
    }
};

NoxMathVectorf FaceNormal(std::span<const NoxMathPointf> corners) {
    // Newell's normal, which holds for any planar polygon, convex or not; in double precision, where the products of
    // coordinates stay finite. A polygon without area faces +Z.
    NoxMathVector normal;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const NoxMathPointf& a = corners[i];
        const NoxMathPointf& b = corners[(i + 1) % corners.size()];
        normal[0] += (double{a[1]} - b[1]) * (double{a[2]} + b[2]);
        normal[1] += (double{a[2]} - b[2]) * (double{a[0]} + b[0]);
        normal[2] += (double{a[0]} - b[0]) * (double{a[1]} + b[1]);
    }
    const double length = normal.Norm();
    return std::isnormal(length) ? NoxMathVectorf(normal * (1 / length)) : NoxMathVectorf(0, 0, 1);
}

/// What a face set is made of, wherever it comes from: its own fields in VRML 2.0, the properties in force in VRML 1.0.
struct FaceSet {
    std::span<const NoxMathPointf> points = {};
    std::span<const double> coordIndex = {};
    std::span<const NoxMathPointf> normals = {};
    std::span<const double> normalIndex = {};
    std::span<const NoxMathPointf> colors = {};
    std::span<const double> colorIndex = {};
    bool normalPerVertex = true;
    bool colorPerVertex = true;
    bool counterClockwise = true;
};

/// An index list of VRML 1.0 that holds -1 alone says that there is none.
std::span<const double> IndexList(const Node& node, std::string_view field) {
    const std::span<const double> list = node.Numbers(field);
    return list.size() == 1 && list[0] == kEndOfPolygon ? std::span<const double>() : list;
}

/// The number of each corner in the order of the file, for a binding to each vertex without indexes.
std::vector<double> CornerNumbers(std::span<const double> coordIndex) {
    std::vector<double> numbers(coordIndex.size(), kEndOfPolygon);
    double next = 0;
    for (std::size_t i = 0; i < coordIndex.size(); ++i) {
        if (coordIndex[i] != kEndOfPolygon) {
            numbers[i] = next++;
        }
    }
    return numbers;
}

/// Turns the file's nodes into representations; a node used twice gives one representation.
class Builder {
public:
    /// It may build, visit and take corners at most `budget` times.
    explicit Builder(std::size_t budget) : _budget(budget) {}
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    /// Those with a parent stay with it; the others go, with what only they hold.
    ~Builder() {
        for (const NoxHandle<NoxRep>& rep : _made) {
            if (!rep->IsDestroyed() && !rep->HasParent()) {
                rep->Destroy();
            }
        }
    }

    /// VRML 2.0: a node and what it holds.
    void AddTo(Nox3DBagRep& bag, const Node& node, int depth) {
        if (depth > kMaxDepth) {
            throw TooDeep(node.type.data());
        }
        const Within within(*this, node);
        if (const auto found = _built.find(&node); found != _built.end()) {
            if (found->second) {
                bag.AddChild(*found->second);
            }
            return;
        }
        NoxRep* const rep = Build(node, depth);
        _built.emplace(&node, rep);
        if (rep) {
            bag.AddChild(*rep);
        }
    }

    /// VRML 1.0: the nodes in order, each property or transformation holding for the shapes after it, up to the end
    /// of the separator around it.
    void AddVersion1(Nox3DBagRep& bag, std::span<Node* const> roots) {
        State state;
        for (const Node* const root : roots) {
            Visit(bag, *root, state, 0);
        }
    }

private:
    /// The property nodes of VRML 1.0 in force.
    struct Properties {
        const Node* material = nullptr;
        const Node* materialBinding = nullptr;
        const Node* coordinates = nullptr;
        const Node* normals = nullptr;
        const Node* normalBinding = nullptr;
        const Node* hints = nullptr;

        // clang-tidy 14 takes the zero that a defaulted comparison is measured against for a null pointer.
        auto operator<=>(const Properties&) const = default; // NOLINT(modernize-use-nullptr)
    };

    struct State {
        /// From the coordinates of the shapes to come to those of the bag being filled.
        NoxMathTransformation placement;
        Properties properties;
    };

    /// A node of VRML 1.0 used again is shared when the same properties are in force.
    struct Use {
        const Node* node;
        Properties properties;

        auto operator<=>(const Use&) const = default; // NOLINT(modernize-use-nullptr): as above
    };

    void Spend(std::size_t amount = 1) {
        _spent += amount;
        if (_spent > _budget) {
            throw Failure{nullptr, "the nodes used again make more than a file of this size may"};
        }
    }

    void Visit(Nox3DBagRep& bag, const Node& node, State& state, int depth) {
        if (depth > kMaxDepth) {
            throw TooDeep(node.type.data());
        }
        const Within within(*this, node);
        Spend();
        const std::string_view type = node.type;
        if (type == "Separator" || type == "WWWAnchor" || IsShape1(type)) {
            Place(bag, BuildOnce(node, state.properties, depth), state.placement);
        } else if (type == "Group") {
            VisitChildren(bag, node, state, depth);
        } else if (type == "TransformSeparator") {
            const NoxMathTransformation kept = state.placement;
            VisitChildren(bag, node, state, depth);
            state.placement = kept;
        } else if (type == "Switch" || type == "LOD") {
            VisitChoice(bag, node, state, depth);
        } else if (type == "Transform" || type == "Translation" || type == "Rotation" || type == "Scale") {
            state.placement = Checked(state.placement * TransformOf(node, "scaleFactor"));
        } else if (type == "MatrixTransform") {
            state.placement = Checked(state.placement * MatrixOf(node));
        } else if (const Node** const property = PropertyOf(state.properties, type)) {
            *property = &node;
        }
    }

    void VisitChildren(Nox3DBagRep& bag, const Node& group, State& state, int depth) {
        if (const Value* const children = group.Find(kChildren)) {
            for (const Node* const child : children->nodes) {
                Visit(bag, *child, state, depth + 1);
            }
        }
    }

    /// The chosen child of a switch (-3 for all of them) or the first level of detail. A switch that chooses none
    /// (-1) keeps its children out of sight: they are read hidden, as what the user hid is written.
    void VisitChoice(Nox3DBagRep& bag, const Node& node, State& state, int depth) {
        constexpr int kAllChildren = -3;
        const Value* const children = node.Find(kChildren);
        const int chosen = node.type == "LOD" ? 0 : static_cast<int>(node.Fixed<1>("whichChild", {kNoChoice})[0]);
        if (chosen == kAllChildren) {
            VisitChildren(bag, node, state, depth);
        } else if (chosen == kNoChoice) {
            // What they set holds for them alone, as nothing of theirs is shown.
            State inner = state;
            auto* const hidden = Keep(new Nox3DBagRep);
            hidden->SetShowMode(true);
            VisitChildren(*hidden, node, inner, depth);
            bag.AddChild(*hidden);
        } else if (children && chosen >= 0 && chosen < static_cast<int>(children->nodes.size())) {
            Visit(bag, *children->nodes[static_cast<std::size_t>(chosen)], state, depth + 1);
        }
    }

    /// Where a property node of that type goes; null for any other type.
    static const Node** PropertyOf(Properties& properties, std::string_view type) {
        const std::pair<std::string_view, const Node**> slots[] = {
            {"Material", &properties.material},           {"MaterialBinding", &properties.materialBinding},
            {"Coordinate3", &properties.coordinates},     {"Normal", &properties.normals},
            {"NormalBinding", &properties.normalBinding}, {"ShapeHints", &properties.hints},
        };
        const auto* const found = std::ranges::find(slots, type, &std::pair<std::string_view, const Node**>::first);
        return found == std::end(slots) ? nullptr : found->second;
    }

    static bool IsShape1(std::string_view type) {
        return type == "IndexedFaceSet" || type == "IndexedLineSet" || type == "Cube" || type == "Sphere" ||
               type == "Cylinder" || type == "Cone";
    }

    /// Puts it under the placement in force, in a bag of its own unless there is none.
    void Place(Nox3DBagRep& bag, NoxRep* rep, const NoxMathTransformation& placement) {
        if (!rep) {
            return;
        }
        if (placement.IsIdentity()) {
            bag.AddChild(*rep);
            return;
        }
        auto* const placed = Keep(new Nox3DBagRep);
        placed->SetMatrix(placement);
        placed->AddChild(*rep);
        bag.AddChild(*placed);
    }

    NoxRep* BuildOnce(const Node& node, const Properties& properties, int depth) {
        const auto [found, added] = _uses.try_emplace(Use{&node, properties}, nullptr);
        if (added) {
            found->second = node.type == "Separator" || node.type == "WWWAnchor"
                                ? BuildSeparator(node, properties, depth)
                                : BuildShape1(node, properties);
        }
        return found->second;
    }

    NoxRep* BuildSeparator(const Node& node, const Properties& properties, int depth) {
        auto* const bag = Keep(new Nox3DBagRep);
        State inner{{}, properties};
        VisitChildren(*bag, node, inner, depth);
        return bag;
    }

    /// Its 16 numbers are the rows of a matrix that multiplies row vectors, the translation last.
    static NoxMathTransformation MatrixOf(const Node& node) {
        constexpr std::size_t kSize = 16;
        const auto m = node.Fixed<kSize>("matrix", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
        const NoxMath3x3Matrix matrix({m[0], m[1], m[2]}, {m[4], m[5], m[6]}, {m[8], m[9], m[10]});
        return NoxMathTransformation(matrix, NoxMathVector(m[12], m[13], m[14]));
    }

    /// The points, vectors or colours of a node, converted once however many shapes use them.
    std::span<const NoxMathPointf> PointsOf(const Node* node, std::string_view field) {
        if (!node) {
            return {};
        }
        const auto [found, added] = _points.try_emplace(node);
        if (added) {
            found->second = ToPoints(node->Numbers(field));
        }
        return found->second;
    }

    NoxRep* BuildShape1(const Node& shape, const Properties& properties) {
        const Rgba color = MaterialColor(properties.material);
        const std::span<const NoxMathPointf> points = PointsOf(properties.coordinates, "point");
        if (shape.type == "IndexedFaceSet") {
            return BuildFaceSet1(shape, properties, points, color);
        }
        if (shape.type == "IndexedLineSet") {
            return BuildLines(points, shape.Numbers("coordIndex"), color);
        }
        return BuildPrimitive(shape, color);
    }

    /// The colour of the first material, which holds for a whole shape.
    static Rgba MaterialColor(const Node* material) {
        const std::array<double, 3> grey{kDefaultGrey, kDefaultGrey, kDefaultGrey};
        if (!material) {
            return ToRgba(grey, 0);
        }
        return ToRgba(material->Fixed<3>("diffuseColor", grey), material->Fixed<1>("transparency", {0})[0]);
    }

    /// How a binding of VRML 1.0 picks an entry: for each vertex or each face, and through which indexes.
    struct Binding {
        bool perVertex = true;
        std::span<const double> indexes;
    };

    /// Null for one entry for the whole shape.
    static std::optional<Binding> BindingOf(const Node* binding, const Node& set, std::string_view indexField,
                                            const std::vector<double>& corners) {
        const std::string_view value = binding ? binding->Word("value", "DEFAULT") : "DEFAULT";
        if (value == "PER_VERTEX") {
            return Binding{true, corners};
        }
        if (value == "PER_VERTEX_INDEXED") {
            return Binding{true, IndexList(set, indexField)};
        }
        if (value == "PER_FACE" || value == "PER_PART") {
            return Binding{false, {}};
        }
        if (value == "PER_FACE_INDEXED" || value == "PER_PART_INDEXED") {
            return Binding{false, IndexList(set, indexField)};
        }
        return std::nullopt;
    }

    NoxRep* BuildFaceSet1(const Node& set, const Properties& properties, std::span<const NoxMathPointf> points,
                          const Rgba& color) {
        FaceSet faces{.points = points, .coordIndex = set.Numbers("coordIndex")};
        const std::vector<double> corners = CornerNumbers(faces.coordIndex);
        // Normals are bound to the vertices through their indexes unless the file says otherwise.
        const Node* const binding = properties.normalBinding;
        const std::optional<Binding> normals = !binding || binding->Word("value", "DEFAULT") == "DEFAULT"
                                                   ? Binding{true, IndexList(set, "normalIndex")}
                                                   : BindingOf(binding, set, "normalIndex", corners);
        if (properties.normals && normals) {
            faces.normals = PointsOf(properties.normals, "vector");
            faces.normalPerVertex = normals->perVertex;
            faces.normalIndex = normals->indexes;
        }
        const std::optional<Binding> colors = BindingOf(properties.materialBinding, set, "materialIndex", corners);
        if (properties.material && colors) {
            faces.colors = PointsOf(properties.material, "diffuseColor");
            faces.colorPerVertex = colors->perVertex;
            faces.colorIndex = colors->indexes;
        }
        faces.counterClockwise = !properties.hints || properties.hints->Word("vertexOrdering", "") != "CLOCKWISE";
        return BuildFaces(faces, color);
    }

    NoxRep* Build(const Node& node, int depth) {
        const std::string_view type = node.type;
        if (type == "Transform" || type == "Group" || type == "Anchor" || type == "Billboard" || type == "Collision") {
            return BuildGroup(node, node.Find("children"), depth);
        }
        if (type == "Switch") {
            return BuildChoice(node.Find("choice"), static_cast<int>(node.Fixed<1>("whichChoice", {kNoChoice})[0]),
                               depth);
        }
        if (type == "LOD") {
            return BuildChoice(node.Find("level"), 0, depth);
        }
        if (type == "Shape") {
            return BuildShape(node);
        }
        return nullptr;
    }

    NoxRep* BuildGroup(const Node& node, const Value* children, int depth) {
        auto* const bag = Keep(new Nox3DBagRep);
        if (node.type == "Transform") {
            bag->SetMatrix(Checked(TransformOf(node)));
        }
        if (children) {
            for (const Node* const child : children->nodes) {
                AddTo(*bag, *child, depth + 1);
            }
        }
        return bag;
    }

    /// A switch that chooses none keeps its choices out of sight: they are read hidden, as what the user hid is
    /// written.
    NoxRep* BuildChoice(const Value* choices, int chosen, int depth) {
        auto* const bag = Keep(new Nox3DBagRep);
        if (choices && chosen == kNoChoice) {
            bag->SetShowMode(true);
            for (const Node* const choice : choices->nodes) {
                AddTo(*bag, *choice, depth + 1);
            }
        } else if (choices && chosen >= 0 && chosen < static_cast<int>(choices->nodes.size())) {
            AddTo(*bag, *choices->nodes[static_cast<std::size_t>(chosen)], depth + 1);
        }
        return bag;
    }

    /// Also of VRML 1.0's Transform, Translation, Rotation and Scale, whose scale is `scaleFactor`.
    static NoxMathTransformation TransformOf(const Node& node, std::string_view scaleField = "scale") {
        const auto translation = node.Fixed<3>("translation", {0, 0, 0});
        const auto center = node.Fixed<3>("center", {0, 0, 0});
        const auto rotation = node.Fixed<4>("rotation", {0, 0, 1, 0});
        const auto scale = node.Fixed<3>(scaleField, {1, 1, 1});
        const NoxMathVector move(translation[0], translation[1], translation[2]);
        const NoxMathVector pivot(center[0], center[1], center[2]);
        const NoxMath3x3Matrix scaling({scale[0], 0, 0}, {0, scale[1], 0}, {0, 0, scale[2]});
        const NoxMath3x3Matrix turn = RotationOf(rotation);
        // translation, centre, rotation, scale, back from the centre.
        return NoxMathTransformation(move + pivot) * NoxMathTransformation(turn * scaling, NoxMathVector()) *
               NoxMathTransformation(-pivot);
    }

    static NoxMath3x3Matrix RotationOf(const std::array<double, 4>& rotation) {
        NoxMathVector axis(rotation[0], rotation[1], rotation[2]);
        const double length = axis.Norm();
        if (!std::isnormal(length)) {
            return {};
        }
        axis = axis * (1 / length);
        const double c = std::cos(rotation[3]);
        const double s = std::sin(rotation[3]);
        const double t = 1 - c;
        const double x = axis[0];
        const double y = axis[1];
        const double z = axis[2];
        return NoxMath3x3Matrix({t * x * x + c, t * x * y + s * z, t * x * z - s * y},
                                {t * x * y - s * z, t * y * y + c, t * y * z + s * x},
                                {t * x * z + s * y, t * y * z - s * x, t * z * z + c});
    }

    NoxRep* BuildShape(const Node& shape) {
        const Node* const geometry = shape.FindNode("geometry");
        if (!geometry) {
            return nullptr;
        }
        const Within within(*this, *geometry);
        const Rgba color = ColorOf(shape);
        if (geometry->type == "IndexedFaceSet") {
            return BuildFaceSet(*geometry, color);
        }
        if (geometry->type == "IndexedLineSet") {
            return BuildLineSet(*geometry, color);
        }
        return BuildPrimitive(*geometry, color);
    }

    static Rgba ColorOf(const Node& shape) {
        const Node* const appearance = shape.FindNode("appearance");
        const Node* const material = appearance ? appearance->FindNode("material") : nullptr;
        if (!material) {
            const std::array<double, 3> grey{kDefaultGrey, kDefaultGrey, kDefaultGrey};
            return ToRgba(grey, 0);
        }
        return ToRgba(material->Fixed<3>("diffuseColor", {kDefaultGrey, kDefaultGrey, kDefaultGrey}),
                      material->Fixed<1>("transparency", {0})[0]);
    }

    NoxRep* BuildFaceSet(const Node& set, const Rgba& material) {
        const Node* const coordinates = set.FindNode("coord");
        const Node* const normals = set.FindNode("normal");
        const Node* const colors = set.FindNode("color");
        const FaceSet faces{
            .points = PointsOf(coordinates, "point"),
            .coordIndex = set.Numbers("coordIndex"),
            .normals = PointsOf(normals, "vector"),
            .normalIndex = set.Numbers("normalIndex"),
            .colors = PointsOf(colors, "color"),
            .colorIndex = set.Numbers("colorIndex"),
            .normalPerVertex = set.Boolean("normalPerVertex", true),
            .colorPerVertex = set.Boolean("colorPerVertex", true),
            .counterClockwise = set.Boolean("ccw", true),
        };
        return BuildFaces(faces, material);
    }

    /// One surface a colour: the polygons of a face set with colours of their own are grouped by them.
    NoxRep* BuildFaces(const FaceSet& faces, const Rgba& material) {
        const std::span<const NoxMathPointf> points = faces.points;
        const std::span<const double> coordIndex = faces.coordIndex;
        const std::span<const NoxMathPointf> normalList = faces.normals;
        const std::span<const NoxMathPointf> colorList = faces.colors;
        const std::span<const double> normalIndex = faces.normalIndex;
        const std::span<const double> colorIndex = faces.colorIndex;
        const bool normalPerVertex = faces.normalPerVertex;
        const bool colorPerVertex = faces.colorPerVertex;
        const bool counterClockwise = faces.counterClockwise;
        // A face set used again under other properties is built again, so its corners count each time.
        Spend(coordIndex.size());

        std::map<Rgba, MeshBuilder> meshes;
        std::vector<NoxMathPointf> corners;
        std::size_t face = 0;
        for (const auto& [start, end] : SplitPolygons(coordIndex)) {
            corners.clear();
            for (std::size_t i = start; i < end; ++i) {
                corners.push_back(points[ToIndex(coordIndex[i], points.size())]);
            }
            Rgba color = material;
            if (!colorList.empty()) {
                const std::size_t entry =
                    colorPerVertex ? (colorIndex.empty() ? ToIndex(coordIndex[start], colorList.size())
                                                         : ToIndex(At(colorIndex, start), colorList.size()))
                                   : ToIndex(colorIndex.empty() ? static_cast<double>(face) : At(colorIndex, face),
                                             colorList.size());
                const NoxMathPointf& rgb = colorList[entry];
                const std::array<double, 3> channels{rgb[0], rgb[1], rgb[2]};
                color = ToRgba(channels, 1 - material[3] / kChannel);
            }
            MeshBuilder& mesh = meshes[color];
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            const NoxMathVectorf flat = FaceNormal(corners);
            for (std::size_t i = start; i < end; ++i) {
                mesh.vertices.push_back(corners[i - start]);
                NoxMathVectorf normal = flat;
                if (!normalList.empty()) {
                    const double entry =
                        normalPerVertex ? (normalIndex.empty() ? coordIndex[i] : At(normalIndex, i))
                                        : (normalIndex.empty() ? static_cast<double>(face) : At(normalIndex, face));
                    const NoxMathPointf& n = normalList[ToIndex(entry, normalList.size())];
                    normal = NoxMathVectorf(n[0], n[1], n[2]);
                }
                mesh.normals.push_back(counterClockwise ? normal : -normal);
            }
            for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
                mesh.triangles.push_back(counterClockwise ? NoxTriangle{first, first + i, first + i + 1}
                                                          : NoxTriangle{first, first + i + 1, first + i});
            }
            ++face;
        }
        return Surfaces(std::move(meshes), [](MeshBuilder& mesh) { return NoxSurfaceGeometry::Groups{{mesh.Take()}}; });
    }

    NoxRep* BuildLineSet(const Node& set, const Rgba& material) {
        const Node* const coordinates = set.FindNode("coord");
        return BuildLines(PointsOf(coordinates, "point"), set.Numbers("coordIndex"), material);
    }

    NoxRep* BuildLines(std::span<const NoxMathPointf> points, std::span<const double> coordIndex,
                       const Rgba& material) {
        Spend(coordIndex.size());
        NoxSurfaceGeometry::Primitives lines;
        std::vector<NoxMathPointf> polyline;
        for (const auto& [start, end] : SplitPolygons(coordIndex)) {
            polyline.clear();
            for (std::size_t i = start; i < end; ++i) {
                polyline.push_back(points[ToIndex(coordIndex[i], points.size())]);
            }
            if (polyline.size() >= 2) {
                lines.push_back(NoxNew<Nox3DLineGP>(polyline));
            }
        }
        if (lines.empty()) {
            return nullptr;
        }
        auto* const rep =
            new NoxSurfacicRep(NoxNew<NoxSurfaceGeometry>(NoxSurfaceGeometry::Groups{.wires = std::move(lines)}));
        Paint(*rep, material);
        return Keep(rep);
    }

    /// Boxes, spheres and cylinders are the platform's shared unit shapes, placed; a cone is made here.
    NoxRep* BuildPrimitive(const Node& shape, const Rgba& color) {
        NoxHandle<NoxSurfaceGeometry> geometry;
        NoxMath3x3Matrix matrix;
        if (shape.type == "Box" || shape.type == "Cube") {
            const auto size = shape.type == "Box"
                                  ? shape.Fixed<3>("size", {2, 2, 2})
                                  : std::array{shape.Fixed<1>("width", {2})[0], shape.Fixed<1>("height", {2})[0],
                                               shape.Fixed<1>("depth", {2})[0]};
            geometry = NoxSurfaceGeometry::GetUnitBox();
            matrix = NoxMath3x3Matrix({size[0], 0, 0}, {0, size[1], 0}, {0, 0, size[2]});
        } else if (shape.type == "Sphere") {
            const double diameter = 2 * shape.Fixed<1>("radius", {1})[0];
            geometry = NoxSurfaceGeometry::GetUnitSphere();
            matrix = NoxMath3x3Matrix({diameter, 0, 0}, {0, diameter, 0}, {0, 0, diameter});
        } else if (shape.type == "Cylinder") {
            const double diameter = 2 * shape.Fixed<1>("radius", {1})[0];
            const double height = shape.Fixed<1>("height", {2})[0];
            geometry = NoxSurfaceGeometry::GetUnitCylinder();
            // The unit cylinder lies along X, and VRML's along Y.
            matrix = NoxMath3x3Matrix({0, height, 0}, {-diameter, 0, 0}, {0, 0, diameter});
        } else if (shape.type == "Cone") {
            geometry = MakeCone(shape.Fixed<1>("bottomRadius", {1})[0], shape.Fixed<1>("height", {2})[0]);
        } else {
            return nullptr;
        }
        const NoxMathTransformation placement = Checked(NoxMathTransformation(matrix, NoxMathVector()));
        auto* const rep = Keep(new NoxSurfacicRep(geometry));
        rep->SetMatrix(placement);
        Paint(*rep, color);
        return rep;
    }

    static NoxHandle<NoxSurfaceGeometry> MakeCone(double radius, double height) {
        MeshBuilder side;
        MeshBuilder bottom;
        const auto apex = NoxMathPointf(0, static_cast<float>(height / 2), 0);
        const auto base = static_cast<float>(-height / 2);
        const double slope = std::atan2(radius, height);
        bottom.normals.emplace_back(0, -1, 0);
        for (int i = 0; i < kConeSides; ++i) {
            const double a = 2 * NoxPI * i / kConeSides;
            const double b = 2 * NoxPI * (i + 1) / kConeSides;
            const auto first = static_cast<std::uint32_t>(side.vertices.size());
            for (const double angle : {a, b}) {
                side.vertices.emplace_back(static_cast<float>(radius * std::sin(angle)), base,
                                           static_cast<float>(radius * std::cos(angle)));
                side.normals.emplace_back(static_cast<float>(std::cos(slope) * std::sin(angle)),
                                          static_cast<float>(std::sin(slope)),
                                          static_cast<float>(std::cos(slope) * std::cos(angle)));
            }
            side.vertices.push_back(apex);
            side.normals.emplace_back(static_cast<float>(std::cos(slope) * std::sin((a + b) / 2)),
                                      static_cast<float>(std::sin(slope)),
                                      static_cast<float>(std::cos(slope) * std::cos((a + b) / 2)));
            side.triangles.push_back({first, first + 1, first + 2});
            bottom.vertices.emplace_back(static_cast<float>(radius * std::sin(a)), base,
                                         static_cast<float>(radius * std::cos(a)));
        }
        for (std::uint32_t i = 1; i + 1 < kConeSides; ++i) {
            bottom.triangles.push_back({0, i + 1, i});
        }
        return NoxNew<NoxSurfaceGeometry>(NoxSurfaceGeometry::Groups{{side.Take(), bottom.Take()}});
    }

    template <class MakeGroups>
    NoxRep* Surfaces(std::map<Rgba, MeshBuilder> meshes, MakeGroups makeGroups) {
        if (meshes.empty()) {
            return nullptr;
        }
        std::vector<NoxRep*> surfaces;
        for (auto& [color, mesh] : meshes) {
            auto* const rep = new NoxSurfacicRep(NoxNew<NoxSurfaceGeometry>(makeGroups(mesh)));
            Paint(*rep, color);
            surfaces.push_back(rep);
        }
        if (surfaces.size() == 1) {
            return Keep(surfaces.front());
        }
        auto* const bag = Keep(new Nox3DBagRep);
        for (NoxRep* const surface : surfaces) {
            bag->AddChild(*surface);
        }
        return bag;
    }

    static double At(std::span<const double> list, std::size_t index) {
        if (index >= list.size()) {
            throw Failure{nullptr, "an index list is shorter than its faces need"};
        }
        return list[index];
    }

    static void Paint(NoxRep& rep, const Rgba& color) { rep.SetColorRGBA(color[0], color[1], color[2], color[3]); }

    /// Every representation made is held until the reader goes, so that a failed read can end those left over.
    template <class Rep>
    Rep* Keep(Rep* rep) {
        _made.emplace_back(rep);
        Spend();
        return rep;
    }

    /// Marks the node being built, the place of a failure that has none of its own, until it is done; a failure leaves
    /// the innermost marked.
    class Within {
    public:
        Within(Builder& builder, const Node& node)
            : _builder(builder), _outer(std::exchange(builder._at, node.type.data())),
              _failures(std::uncaught_exceptions()) {}
        Within(const Within&) = delete;
        Within& operator=(const Within&) = delete;
        ~Within() {
            if (std::uncaught_exceptions() == _failures) {
                _builder._at = _outer;
            }
        }

    private:
        Builder& _builder;
        const char* _outer;
        int _failures;
    };

public:
    /// Where the node being built begins, in the text, which outlives the nodes.
    const char* GetPlace() const { return _at; }

private:
    const char* _at = nullptr;
    std::unordered_map<const Node*, NoxRep*> _built;
    std::map<Use, NoxRep*> _uses;
    std::unordered_map<const Node*, std::vector<NoxMathPointf>> _points;
    std::vector<NoxHandle<NoxRep>> _made;
    std::size_t _budget;
    std::size_t _spent = 0;
};

} // namespace

namespace {

/// The line of a place in the text, from 1.
std::size_t LineOf(std::string_view text, const char* where) {
    const std::size_t offset = std::min(static_cast<std::size_t>(where - text.data()), text.size());
    return 1 +
           static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

} // namespace

Nox3DBagRep* NoxDecodeVrml(std::string_view text, NoxVrmlFault& fault) {
    const bool version1 = text.starts_with(kVersion1Header);
    const std::size_t endOfHeader = text.find('\n');
    if ((!version1 && !text.starts_with(kHeader)) || endOfHeader == std::string_view::npos) {
        fault = {1, "this is not a VRML file: it begins with neither #VRML V2.0 nor #VRML V1.0 on a line"};
        return nullptr;
    }
    auto* const bag = new Nox3DBagRep;
    std::optional<Builder> builder;
    try {
        Parser parser(text.substr(endOfHeader + 1));
        const std::vector<Node*> roots = parser.ReadFile();
        builder.emplace(std::max(kLeastBuilds, kBuildsPerByte * text.size()));
        if (version1) {
            builder->AddVersion1(*bag, roots);
        } else {
            for (const Node* const root : roots) {
                builder->AddTo(*bag, *root, 0);
            }
        }
        return bag;
    } catch (const Failure& failure) {
        const char* const where = failure.where ? failure.where : builder ? builder->GetPlace() : nullptr;
        fault = {where ? LineOf(text, where) : 0, failure.what};
        builder.reset();
        bag->Destroy();
        return nullptr;
    }
}

Nox3DBagRep* NoxDecodeVrml(std::string_view text) {
    NoxVrmlFault ignored;
    return NoxDecodeVrml(text, ignored);
}

Nox3DBagRep* NoxReadVrml(std::string_view path, NoxVrmlFault& fault) {
    std::string text;
    if (const std::error_code error = NoxReadFile(path, text)) {
        fault = {0, error.message()};
        return nullptr;
    }
    return NoxDecodeVrml(text, fault);
}

Nox3DBagRep* NoxReadVrml(std::string_view path) {
    NoxVrmlFault ignored;
    return NoxReadVrml(path, ignored);
}
