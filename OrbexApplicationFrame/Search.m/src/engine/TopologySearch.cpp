#include "TopologySearch.h"

#include "NoxApfSearchTrace.h"
#include "NoxFrmEditor.h"
#include "NoxIApfTopologySearch.h"
#include "NoxIBuildPath.h"
#include "NoxIPathAccess.h"
#include "NoxImmortal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

/// The kind of object that holds topology.
constexpr const char* kPartKind = "MechanicalPart";

/// Kinds that never hold cells of their own: products, parameters and the cells themselves.
constexpr std::array<std::string_view, 5> kNotContainers{"ASMPRODUCT", "LENGTH", "NoxFVertexImpl", "NoxREdgeImpl",
                                                         "NoxRSurImpl"};

/// What a class is for the topology. A model has few classes, and a search asks about each of its objects.
struct ClassKinds {
    bool isContainer;
    bool isPart;
};

const ClassKinds& KindsOf(const NoxBaseUnknown& implementation) {
    static std::unordered_map<const NoxMetaClass*, ClassKinds> known;
    // Most objects are of the class of the one before.
    static std::pair<const NoxMetaClass*, const ClassKinds*> last;
    const NoxMetaClass* const meta = implementation.GetMetaObject();
    if (last.second && meta == last.first) {
        return *last.second;
    }
    auto found = known.find(meta);
    if (found == known.end()) {
        const bool isContainer =
            std::ranges::none_of(kNotContainers, [&](std::string_view kind) { return implementation.IsAKindOf(kind); });
        found = known.emplace(meta, ClassKinds{isContainer, implementation.IsAKindOf(kPartKind)}).first;
    }
    last = {meta, &found->second};
    return found->second;
}

bool IsContainer(const NoxBaseUnknown& implementation) {
    return KindsOf(implementation).isContainer;
}

bool IsPart(const NoxBaseUnknown* element) {
    const NoxBaseUnknown* const implementation = element ? element->GetImpl() : nullptr;
    return implementation && KindsOf(*implementation).isPart;
}

/// The cells that share one father, in the order in which the service gave them.
struct CellGroup {
    const NoxBaseUnknown* father = nullptr;
    std::vector<NoxHandle<NoxPathElement>> paths;
    bool handedOut = false;
};

/// The objects that may be fathers of cells, a few bits of one word for each, the word and the bits chosen by a hash. A
/// search asks about every object of a part, most of which have no cells: a look at one word spares them the index,
/// which is many times larger and so far slower to reach.
class FatherFilter {
public:
    FatherFilter() = default;
    explicit FatherFilter(std::size_t fatherCount)
        : _words(std::bit_ceil(std::max<std::size_t>(fatherCount * kBitsPerFather / kWordBits, 1)), 0) {}

    void Add(const NoxBaseUnknown* father) {
        const Bits bits = BitsOf(father);
        _words[bits.word] |= bits.mask;
    }

    /// False only for an object that is no father.
    bool MayBeFather(const NoxBaseUnknown* object) const {
        if (_words.empty()) {
            return true;
        }
        const Bits bits = BitsOf(object);
        return (_words[bits.word] & bits.mask) == bits.mask;
    }

private:
    /// About one object in thirty that are no fathers goes on to the index.
    static constexpr std::size_t kBitsPerFather = 8;
    static constexpr int kBitsSetPerFather = 3;
    static constexpr std::size_t kWordBits = 64;
    /// The bits of the hash that pick a bit within the word, above those that the alignment of objects leaves alike.
    static constexpr int kFirstBitShift = 14;
    static constexpr int kBitShiftStep = 6;

    struct Bits {
        std::size_t word;
        std::uint64_t mask;
    };

    Bits BitsOf(const NoxBaseUnknown* object) const {
        // Fibonacci hashing spreads the aligned addresses over the words.
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        const std::uint64_t hash = reinterpret_cast<std::uintptr_t>(object) * kGoldenRatio;
        // The count of words is a power of two, so a mask takes the place of a division.
        Bits bits{static_cast<std::size_t>(hash >> kWordBits / 2) & (_words.size() - 1), 0};
        for (int bit = 0; bit < kBitsSetPerFather; ++bit) {
            bits.mask |= std::uint64_t{1} << ((hash >> (kFirstBitShift + bit * kBitShiftStep)) % kWordBits);
        }
        return bits;
    }

    std::vector<std::uint64_t> _words;
};

/// The cells of one container, indexed by their father, and by each of their ancestors for deep requests. Either
/// lookup costs what it hands out, however many groups there are.
struct ContainerCells {
    std::vector<CellGroup> groups;
    std::unordered_map<const NoxBaseUnknown*, std::size_t> byFather;
    FatherFilter fathers;
    /// The group after the one handed out last: a walk most often meets the fathers in the order in which the service
    /// gave their cells, and so finds the next one without a lookup.
    std::size_t next = 0;
    std::unordered_map<const NoxBaseUnknown*, std::vector<std::size_t>> byAncestor;
    bool byAncestorBuilt = false;
};

struct ContainerKey {
    NoxString type;
    NoxPathElement path;

    bool operator==(const ContainerKey&) const = default;
};

struct ContainerKeyHash {
    std::size_t operator()(const ContainerKey& key) const { return key.path.Hash() ^ NoxTextHash()(key.type); }
};

/// What one search has fetched: the cells of each container that it went through. One search runs at a time.
struct TopologyBuffer {
    std::unordered_map<ContainerKey, ContainerCells, ContainerKeyHash> containers;
    /// The part found last through the path of a father, which the father's other children share.
    struct Last {
        NoxString type;
        NoxPathElement fatherReference;
        ContainerCells* cells = nullptr;
    } last;
    NoxIApfTopologySearch_var service;
    bool serviceAsked = false;
};

/// It holds paths of model objects, so it outlives every static that may still own a model at exit.
TopologyBuffer& Buffer() {
    return NoxImmortal<TopologyBuffer>();
}

NoxIApfTopologySearch* GetService() {
    TopologyBuffer& buffer = Buffer();
    if (!std::exchange(buffer.serviceAsked, true)) {
        buffer.service = NoxQuery<NoxIApfTopologySearch>(NoxNew<NoxTopologySearch>());
        if (!buffer.service) {
            NoxSearchTraceLine("  !!! no topology service");
        }
    }
    return buffer.service.get();
}

/// The path from the top down to the nearest part, walking up from the leaf; nothing when there is none.
std::optional<NoxPathElement> CutAtPart(const NoxPathElement& path) {
    for (int size = path.GetSize(); size > 0; --size) {
        if (IsPart(path[size - 1])) {
            return path.GetPrefix(size);
        }
    }
    return std::nullopt;
}

NoxPathElement Joined(const NoxPathElement* front, const NoxPathElement& back) {
    NoxPathElement joined = front ? *front : NoxPathElement();
    for (NoxBaseUnknown* const element : back) {
        joined.AddChildElement(element);
    }
    return joined;
}

/// The path that an object gives itself, from the father's path or from where the user works.
NoxHandle<NoxPathElement> OwnPath(NoxBaseUnknown& object, const NoxPathElement* fatherReference) {
    if (const auto builder = NoxQuery<NoxIBuildPath>(&object)) {
        if (fatherReference) {
            return builder->BuildPath(*fatherReference);
        }
        const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
        return builder->BuildPath(editor ? editor->GetUIActiveObject() : NoxPathElement());
    }
    const auto access = NoxQuery<NoxIPathAccess>(&object);
    return access ? access->GetPath() : nullptr;
}

/// The path down to the part above the reference, which may be the leaf alone: through the reference, its fathers, or
/// the object's own path.
std::optional<NoxPathElement> FindPart(const NoxPathElement* fatherReference, NoxBaseUnknown& leaf,
                                       const NoxPathElement* reference) {
    if (std::optional<NoxPathElement> part = reference       ? CutAtPart(*reference)
                                             : IsPart(&leaf) ? std::optional(NoxPathElement(&leaf))
                                                             : std::nullopt) {
        return Joined(fatherReference, *part);
    }
    if (fatherReference) {
        if (std::optional<NoxPathElement> part = CutAtPart(*fatherReference)) {
            return part;
        }
    }
    const NoxHandle<NoxPathElement> own = OwnPath(leaf, fatherReference);
    return own ? CutAtPart(*own) : std::nullopt;
}

void Index(ContainerCells& cells, NoxHandle<NoxPathElement> path) {
    NoxBaseUnknown* const father = path->GetSize() > 1 ? (*path)[path->GetSize() - 2] : nullptr;
    const NoxBaseUnknown* const fatherImplementation = father ? father->GetImpl() : nullptr;
    const auto [entry, isNew] = cells.byFather.try_emplace(fatherImplementation, cells.groups.size());
    if (isNew) {
        cells.groups.push_back({.father = fatherImplementation, .paths = {}});
    }
    cells.groups[entry->second].paths.push_back(std::move(path));
}

/// Deep requests are rare: the index by ancestor is made at the first, from the first cell of each group.
void IndexByAncestor(ContainerCells& cells) {
    if (cells.byAncestorBuilt) {
        return;
    }
    cells.byAncestorBuilt = true;
    for (std::size_t group = 0; group < cells.groups.size(); ++group) {
        if (cells.groups[group].handedOut) {
            continue;
        }
        const NoxPathElement& first = *cells.groups[group].paths.front();
        for (int position = 0; position + 1 < first.GetSize(); ++position) {
            if (NoxBaseUnknown* const ancestor = first[position]) {
                cells.byAncestor[ancestor->GetImpl()].push_back(group);
            }
        }
    }
}

/// Asks the service for the cells of the part, or of the object itself when there is no part.
std::optional<ContainerCells> Fetch(NoxBaseUnknown& container, const NoxString& type,
                                    const NoxPathElement* fatherReference) {
    NoxIApfTopologySearch* const service = GetService();
    NoxListValNoxBaseUnknown_var found;
    if (!service || Failed(service->GetTopology(NoxListValNoxBaseUnknown_var({&container}), type, found))) {
        return std::nullopt;
    }
    ContainerCells cells;
    // Most cells are the only one of their kind on their father: the index is sized once for all of them.
    cells.byFather.reserve(found.Size());
    for (const NoxBaseUnknown_var& cell : found) {
        if (NoxHandle<NoxPathElement> path = cell ? OwnPath(*cell, fatherReference) : nullptr;
            path && path->GetSize()) {
            Index(cells, std::move(path));
        }
    }
    cells.fathers = FatherFilter(cells.byFather.size());
    for (const auto& [father, group] : cells.byFather) {
        cells.fathers.Add(father);
    }
    return cells;
}

using Cells = std::vector<NoxHandle<NoxPathElement>>;

void HandOut(CellGroup& group, Cells& out) {
    if (!std::exchange(group.handedOut, true)) {
        out.insert(out.end(), std::make_move_iterator(group.paths.begin()), std::make_move_iterator(group.paths.end()));
        group.paths = {};
    }
}

/// The group of a father's cells, if it has any.
std::optional<std::size_t> FindGroup(const ContainerCells& cells, const NoxBaseUnknown* father) {
    if (cells.next < cells.groups.size() && cells.groups[cells.next].father == father) {
        return cells.next;
    }
    if (!cells.fathers.MayBeFather(father)) {
        return std::nullopt;
    }
    const auto group = cells.byFather.find(father);
    return group != cells.byFather.end() ? std::optional(group->second) : std::nullopt;
}

void HandOut(ContainerCells& cells, const NoxBaseUnknown* reference, bool deep, Cells& out) {
    if (!deep) {
        if (const std::optional<std::size_t> group = FindGroup(cells, reference)) {
            HandOut(cells.groups[*group], out);
            cells.next = *group + 1;
        }
        return;
    }
    IndexByAncestor(cells);
    if (const auto below = cells.byAncestor.find(reference); below != cells.byAncestor.end()) {
        for (const std::size_t group : below->second) {
            HandOut(cells.groups[group], out);
        }
    }
}

/// The cells of the container of a reference, fetched when they are not yet; null when there are none.
struct Container {
    ContainerCells* cells = nullptr;
    /// A part above the reference holds the cells of its siblings too; an object outside any part only its own.
    bool inPart = false;
};

Container FindContainer(const NoxPathElement* fatherReference, const NoxString& type, NoxBaseUnknown& leaf,
                        const NoxPathElement* reference) {
    const std::optional<NoxPathElement> part = FindPart(fatherReference, leaf, reference);
    ContainerKey key{type, part ? *part : Joined(fatherReference, reference ? *reference : NoxPathElement(&leaf))};
    auto& containers = Buffer().containers;
    auto found = containers.find(key);
    if (found == containers.end()) {
        std::optional<ContainerCells> cells =
            Fetch(part ? *part->GetLeaf()->GetImpl() : *leaf.GetImpl(), type, fatherReference);
        // Without a part, an object that holds no cells is asked again: its path is its own.
        if (!cells || (!part && cells->groups.empty())) {
            return {};
        }
        found = containers.emplace(std::move(key), std::move(*cells)).first;
    }
    return {&found->second, part.has_value()};
}

/// The cells of a reference, which is its leaf alone when there is no path. Nothing is made for an object that has
/// none.
Cells FindCells(const NoxPathElement* fatherReference, const NoxString& type, NoxBaseUnknown& leaf,
                const NoxPathElement* reference, bool deep) {
    NoxBaseUnknown* const implementation = leaf.GetImpl();
    if (!implementation) {
        return {};
    }
    if (!IsContainer(*implementation)) {
        NoxSearchTraceLine("  PathRef is not a container for topology.");
        return {};
    }
    TopologyBuffer::Last& last = Buffer().last;
    const bool throughFather = !reference && fatherReference && !IsPart(&leaf);
    const bool asLast = throughFather && last.cells && last.type == type && last.fatherReference == *fatherReference;
    const Container container =
        asLast ? Container{last.cells, true} : FindContainer(fatherReference, type, leaf, reference);
    ContainerCells* const cells = container.cells;
    if (!cells) {
        return {};
    }
    // Each father is remembered, even in the part of the one before: its other children come next.
    if (throughFather && container.inPart && !asLast) {
        last = {type, *fatherReference, cells};
    }
    Cells handedOut;
    HandOut(*cells, implementation, deep, handedOut);
    return handedOut;
}

} // namespace

void LocalSearchTopology(const NoxPathElement* fatherReference, const NoxString& type, const NoxPathElement* reference,
                         NoxSO* out, bool deep) {
    NoxSearchTraceLine(" LocalSearchTopology");
    if (NoxBaseUnknown* const leaf = reference && out ? reference->GetLeaf() : nullptr) {
        for (const NoxHandle<NoxPathElement>& cell : FindCells(fatherReference, type, *leaf, reference, deep)) {
            out->AddElement(cell.get());
        }
    }
}

namespace nox::search {

bool LocalSearchTopology(const NoxPathElement& fatherReference, const NoxString& type, NoxBaseUnknown& object,
                         NoxSO& out, bool deep) {
    const Cells cells = FindCells(&fatherReference, type, object, nullptr, deep);
    for (const NoxHandle<NoxPathElement>& cell : cells) {
        out.AddElement(cell.get());
    }
    return !cells.empty();
}

void EmptyTopologyBuffer() {
    Buffer() = {};
}

void FillFromTopology(const NoxPathElement& fatherPath, const NoxSO& cells, NoxSO& out) {
    for (int index = cells.GetSize() - 1; index >= 0; --index) {
        const auto* const cell = NoxCast<NoxPathElement>(cells[index]);
        NoxBaseUnknown* const top = cell && !cell->IsEmpty() ? (*cell)[0] : nullptr;
        if (!top) {
            continue;
        }
        const auto above = std::ranges::find_if(
            fatherPath, [&](NoxBaseUnknown* element) { return element && element->GetImpl() == top->GetImpl(); });
        if (fatherPath.IsEmpty() || above == fatherPath.end()) {
            out.AddElement(cells[index]);
            continue;
        }
        NoxPathElement placed;
        std::for_each(fatherPath.begin(), above, [&](NoxBaseUnknown* element) { placed.AddChildElement(element); });
        for (NoxBaseUnknown* const element : *cell) {
            placed.AddChildElement(element);
        }
        out.AddElement(placed.Clone().get());
    }
}

} // namespace nox::search
