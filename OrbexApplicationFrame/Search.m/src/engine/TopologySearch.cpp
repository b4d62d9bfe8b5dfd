#include "TopologySearch.h"

#include "NoxApfSearchTrace.h"
#include "NoxFrmEditor.h"
#include "NoxIApfTopologySearch.h"
#include "NoxIBuildPath.h"
#include "NoxIPathAccess.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

bool IsContainer(const NoxBaseUnknown& implementation) {
    return std::ranges::none_of(kNotContainers, [&](std::string_view kind) { return implementation.IsAKindOf(kind); });
}

/// The cells that share one father, in the order in which the service gave them.
struct CellGroup {
    std::vector<NoxHandle<NoxPathElement>> paths;
    bool handedOut = false;
};

/// The cells of one container, indexed by their father, and by each of their ancestors for deep requests. Either
/// lookup costs what it hands out, however many groups there are.
struct ContainerCells {
    std::vector<CellGroup> groups;
    std::unordered_map<const NoxBaseUnknown*, std::size_t> byFather;
    std::unordered_map<const NoxBaseUnknown*, std::vector<std::size_t>> byAncestor;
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
    NoxIApfTopologySearch_var service;
    bool serviceAsked = false;
};

TopologyBuffer& Buffer() {
    static TopologyBuffer buffer;
    return buffer;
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
        NoxBaseUnknown* const element = path[size - 1];
        if (element && element->GetImpl() && element->GetImpl()->IsAKindOf(kPartKind)) {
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

/// The path down to the part above the reference: through the reference, its fathers, or the object's own path.
std::optional<NoxPathElement> FindPart(const NoxPathElement* fatherReference, const NoxPathElement& reference) {
    if (std::optional<NoxPathElement> part = CutAtPart(reference)) {
        return Joined(fatherReference, *part);
    }
    if (fatherReference) {
        if (std::optional<NoxPathElement> part = CutAtPart(*fatherReference)) {
            return part;
        }
    }
    const NoxHandle<NoxPathElement> own = OwnPath(*reference.GetLeaf(), fatherReference);
    return own ? CutAtPart(*own) : std::nullopt;
}

void Index(ContainerCells& cells, NoxHandle<NoxPathElement> path) {
    NoxBaseUnknown* const father = path->GetSize() > 1 ? (*path)[path->GetSize() - 2] : nullptr;
    const NoxBaseUnknown* const fatherImplementation = father ? father->GetImpl() : nullptr;
    const auto [entry, isNew] = cells.byFather.try_emplace(fatherImplementation, cells.groups.size());
    if (isNew) {
        cells.groups.emplace_back();
        for (int position = 0; position + 1 < path->GetSize(); ++position) {
            if (NoxBaseUnknown* const ancestor = (*path)[position]) {
                cells.byAncestor[ancestor->GetImpl()].push_back(entry->second);
            }
        }
    }
    cells.groups[entry->second].paths.push_back(std::move(path));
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
    for (const NoxBaseUnknown_var& cell : found) {
        if (NoxHandle<NoxPathElement> path = cell ? OwnPath(*cell, fatherReference) : nullptr;
            path && path->GetSize()) {
            Index(cells, std::move(path));
        }
    }
    return cells;
}

void HandOut(CellGroup& group, NoxSO& out) {
    if (!std::exchange(group.handedOut, true)) {
        for (const NoxHandle<NoxPathElement>& path : group.paths) {
            out.AddElement(path.get());
        }
        group.paths = {};
    }
}

void HandOut(ContainerCells& cells, const NoxBaseUnknown* reference, bool deep, NoxSO& out) {
    if (!deep) {
        if (const auto group = cells.byFather.find(reference); group != cells.byFather.end()) {
            HandOut(cells.groups[group->second], out);
        }
        return;
    }
    if (const auto below = cells.byAncestor.find(reference); below != cells.byAncestor.end()) {
        for (const std::size_t group : below->second) {
            HandOut(cells.groups[group], out);
        }
    }
}

} // namespace

void LocalSearchTopology(const NoxPathElement* fatherReference, const NoxString& type, const NoxPathElement* reference,
                         NoxSO* out, bool deep) {
    NoxSearchTraceLine(" LocalSearchTopology");
    NoxBaseUnknown* const leaf = reference && out ? reference->GetLeaf() : nullptr;
    NoxBaseUnknown* const implementation = leaf ? leaf->GetImpl() : nullptr;
    if (!implementation) {
        return;
    }
    if (!IsContainer(*implementation)) {
        NoxSearchTraceLine("  PathRef is not a container for topology.");
        return;
    }
    const std::optional<NoxPathElement> part = FindPart(fatherReference, *reference);
    ContainerKey key{type, part ? *part : Joined(fatherReference, *reference)};
    auto& containers = Buffer().containers;
    auto found = containers.find(key);
    if (found == containers.end()) {
        std::optional<ContainerCells> cells =
            Fetch(part ? *part->GetLeaf()->GetImpl() : *implementation, type, fatherReference);
        // Without a part, an object that holds no cells is asked again: its path is its own.
        if (!cells || (!part && cells->groups.empty())) {
            return;
        }
        found = containers.emplace(std::move(key), std::move(*cells)).first;
    }
    HandOut(found->second, implementation, deep, *out);
}

namespace nox::search {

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
