#include "Highlight.h"

#include "NodePaths.h"
#include "NoxNavigateInterfaces.h"
#include "NoxNodeExtension.h"
#include "NoxXSO.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace nox::navigation {
namespace {

NoxNavigInstance* GetInstance(NoxBaseUnknown& node) {
    const NoxINavigElement_var element = NoxQuery<NoxINavigElement>(&node);
    return element ? element->GetAssociatedInstance() : nullptr;
}

NoxHandle<NoxPathElement> AsPath(NoxBaseUnknown& element) {
    NoxPathElement* const path = NoxCast<NoxPathElement>(&element);
    return path ? path : NoxNew<NoxPathElement>(&element);
}

void Announce(NoxIGraphNode& node, NoxNodeMark mark) {
    if (const NoxINavigModify_var modify = NoxQuery<NoxINavigModify>(&node)) {
        modify->Select(mark);
    }
}

/// Mixes one more object into the hash of a path: the step of splitmix64, so that paths do not meet by chance.
std::uint64_t HashNext(std::uint64_t hash, const NoxBaseUnknown* object) {
    constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;
    constexpr std::uint64_t kFirstMultiplier = 0xBF58476D1CE4E5B9ULL;
    constexpr std::uint64_t kSecondMultiplier = 0x94D049BB133111EBULL;
    std::uint64_t mixed = hash + kGoldenGamma + reinterpret_cast<std::uintptr_t>(object);
    mixed = (mixed ^ (mixed >> 30U)) * kFirstMultiplier;
    mixed = (mixed ^ (mixed >> 27U)) * kSecondMultiplier;
    return mixed ^ (mixed >> 31U);
}

} // namespace

void RemoveMark(NoxIGraphNode& node, NoxNodeMark bit) {
    node.SetMark(NoxWithoutMark(node.GetMark(), bit));
    if (NoxNavigInstance* const instance = node.GetMark() == NoxNodeMark::None ? GetInstance(node) : nullptr) {
        instance->SetUpdateSelect(0);
    }
}

// A census that is taken while notifications still wait sees their changes twice, so both are harmless when repeated.

void SelectedAncestries::Census::Add(NoxBaseUnknown& element) {
    if (elements.insert(&element).second) {
        Count(element, 1);
    }
}

void SelectedAncestries::Census::Remove(NoxBaseUnknown& element) {
    if (elements.erase(&element) != 0) {
        Count(element, -1);
    }
}

void SelectedAncestries::Census::Count(NoxBaseUnknown& element, int change) {
    std::uint64_t hash = 0;
    for (NoxBaseUnknown* const object : *AsPath(element)) {
        hash = HashNext(hash, object);
        if ((countOf[hash] += change) == 0) {
            countOf.erase(hash);
        }
    }
}

bool SelectedAncestries::Contains(const NoxSO& highlighted, std::span<NoxBaseUnknown* const> ancestry) {
    if (!_census) {
        _census.emplace();
        for (NoxBaseUnknown* const element : highlighted) {
            _census->Add(*element);
        }
    }
    std::uint64_t hash = 0;
    for (const NoxBaseUnknown* const object : ancestry) {
        hash = HashNext(hash, object);
    }
    return _census->countOf.contains(hash);
}

void SelectedAncestries::Follow(const NoxCsoNotification& change) {
    if (NoxCast<NoxEmptyElements>(&change)) {
        Forget();
    } else if (_census) {
        const bool adds = NoxCast<NoxAddElements>(&change) != nullptr;
        for (const NoxBaseUnknown_var& element : change.GetElements()) {
            adds ? _census->Add(*element) : _census->Remove(*element);
        }
    }
}

Occurrences::Occurrences(std::span<const NoxBaseUnknown_var> nodes) {
    for (const NoxBaseUnknown_var& node : nodes) {
        Occurrence& occurrence = _occurrences.emplace_back();
        occurrence.node = NoxQuery<NoxIGraphNode>(node);
        if (NoxNavigInstance* const instance = GetInstance(*node)) {
            occurrence.fromLeaf = DecodeAncestry(*instance);
        }
    }
    std::ranges::stable_sort(_occurrences, [](const Occurrence& left, const Occurrence& right) {
        return std::ranges::lexicographical_compare(left.fromLeaf, right.fromLeaf, std::less<const NoxBaseUnknown*>(),
                                                    &NoxBaseUnknown_var::get, &NoxBaseUnknown_var::get);
    });
}

std::vector<NoxIGraphNode_var> Occurrences::Match(const NoxPathElement& path, int index) const {
    std::vector<NoxIGraphNode_var> nodes;
    auto first = _occurrences.begin();
    auto last = _occurrences.end();
    for (std::size_t level = 0; first != last; ++level, --index) {
        // Those whose ancestry ends here come first.
        for (; first != last && (index < 0 || first->fromLeaf.size() == level); ++first) {
            nodes.push_back(first->node);
        }
        const NoxBaseUnknown* const wanted = path[index];
        const std::less<const NoxBaseUnknown*> less;
        first = std::partition_point(first, last,
                                     [&](const Occurrence& at) { return less(at.fromLeaf[level].get(), wanted); });
        last =
            std::partition_point(first, last, [&](const Occurrence& at) { return at.fromLeaf[level].get() == wanted; });
    }
    return nodes;
}

void Marker::ForEachNode(NoxBaseUnknown& element, Change change) {
    const NoxHandle<NoxPathElement> path = AsPath(element);
    FollowFather(*path);
    if (const auto others = Redirect(*path)) {
        for (const NoxHandle<NoxPathElement>& other : *others) {
            ForEachNode(*other, true, change);
        }
    } else {
        ForEachNode(*path, false, change);
    }
}

const Occurrences* KeptOccurrences::Find(const NoxNavigController& controller, const NoxBaseUnknown& object) {
    if (const std::uint64_t version = controller.GetNodesVersion(); version != _nodesVersion) {
        _byObject.clear();
        _nodesVersion = version;
    }
    const auto found = _byObject.find(&object);
    return found == _byObject.end() ? nullptr : &found->second;
}

const Occurrences& KeptOccurrences::Keep(const NoxBaseUnknown& object, std::span<const NoxBaseUnknown_var> nodes) {
    return _byObject.try_emplace(&object, nodes).first->second;
}

std::size_t Marker::AncestryHash::operator()(const Ancestry& ancestry) const {
    std::size_t hash = ancestry.standsIn;
    for (const NoxBaseUnknown* const object : ancestry.objects) {
        hash = hash * 31 + std::hash<const NoxBaseUnknown*>()(object);
    }
    return hash;
}

/// Marking and unmarking give a node the same mark whenever they are repeated with the same ancestry, since neither
/// the nodes nor the selected leaves change during a notification. So each ancestry where nodes stand in for elements
/// below it is handled once, however many elements there are: that of their common collapsed ancestor, or that of a
/// root which has many nodes.
///
/// The brothers of a path that was changed need not even look their ancestries up: what they would find there is
/// changed already.
void Marker::ForEachNode(const NoxPathElement& path, bool redirected, Change change) {
    const int leaf = path.GetSize() - 1;
    for (int index = leaf; index >= 0; --index) {
        bool* found = nullptr;
        if (!redirected && index < leaf) {
            if (index == leaf - 1 && std::exchange(_father.changed, true)) {
                return;
            }
            _probe.objects.assign(path.begin(), std::next(path.begin(), index + 1));
            _probe.standsIn = true;
            if (const auto known = _changed.find(_probe); known != _changed.end()) {
                if (known->second) {
                    return;
                }
                continue;
            }
            found = &_changed.try_emplace(_probe, false).first->second;
        }
        const std::vector<NoxIGraphNode_var> nodes = FindNodes(path, index, redirected);
        if (nodes.empty()) {
            continue;
        }
        _ancestry.assign(path.begin(), std::next(path.begin(), index + 1));
        for (const NoxIGraphNode_var& node : nodes) {
            (this->*change)(*node, leaf - index);
        }
        if (found) {
            *found = true;
        }
        return;
    }
}

/// Paths that are not children of the same father in a row, or that come from a pick, are simply not known to share
/// their father.
void Marker::FollowFather(const NoxPathElement& path) {
    const NoxBaseUnknown* const leaf = path.GetLeaf();
    if (!leaf || !path.IsChildPathOf(_father.path, *leaf)) {
        _father = {.path = path.GetPrefix(path.GetSize() - 1), .mayRedirect = std::nullopt, .changed = false};
    }
}

/// The paths that the deepest object that has an opinion wants looked for in place of this one. The path's father is
/// the last one followed.
std::optional<std::vector<NoxHandle<NoxPathElement>>> Marker::Redirect(NoxPathElement& path) {
    bool aboveMayRedirect = false;
    for (auto element = path.rbegin(); element != path.rend(); ++element) {
        const bool above = element != path.rbegin();
        if (above && _father.mayRedirect == false) {
            return std::nullopt;
        }
        if (!MayRedirect(**element)) {
            continue;
        }
        aboveMayRedirect = aboveMayRedirect || above;
        if (auto others = AskGuide(**element, path)) {
            if (above) {
                _father.mayRedirect = true;
            }
            return others;
        }
    }
    _father.mayRedirect = aboveMayRedirect;
    return std::nullopt;
}

std::optional<std::vector<NoxHandle<NoxPathElement>>> Marker::AskGuide(NoxBaseUnknown& element, NoxPathElement& path) {
    const auto guide = NoxQuery<NoxINavigateObjectToGraph>(&element);
    if (!guide) {
        return std::nullopt;
    }
    if (NoxBaseUnknown_var other; Succeeded(guide->GetGraphObject(_controller.get(), &path, other))) {
        if (other) {
            return std::vector{AsPath(*other)};
        }
    } else if (NoxSO others; Succeeded(guide->GetGraphPaths(_controller.get(), &path, others)) && !others.IsEmpty()) {
        return others.GetPaths();
    }
    return std::nullopt;
}

bool Marker::MayRedirect(NoxBaseUnknown& element) {
    NoxBaseUnknown& object = *element.GetImpl();
    const NoxMetaClass* const objectClass = object.GetClassMetaObject();
    const NoxMetaClass* const type = object.GetMetaObject();
    const auto known = std::ranges::find_if(_mayRedirect, [&](const RedirectingKind& kind) {
        return kind.objectClass == objectClass && kind.type == type;
    });
    if (known != _mayRedirect.end()) {
        return known->mayRedirect;
    }
    const bool mayRedirect = object.FindAdapter(IID_NoxINavigateObjectToGraph) != nullptr;
    _mayRedirect.push_back({objectClass, type, mayRedirect});
    return mayRedirect;
}

std::vector<NoxIGraphNode_var> Marker::FindNodes(const NoxPathElement& path, int index, bool redirected) {
    NoxBaseUnknown* const object = path[index];
    if (!redirected) {
        return MatchOccurrences(*object, path, index);
    }
    std::vector<NoxIGraphNode_var> all;
    for (const NoxBaseUnknown_var& node : _controller->GetAssociatedElements(object)) {
        all.push_back(NoxQuery<NoxIGraphNode>(node));
    }
    return all;
}

/// Most objects of a large selection have no node, which the controller tells at once, or one, which costs as little
/// to sort again as to find among those of the notification, and is not kept there.
std::vector<NoxIGraphNode_var> Marker::MatchOccurrences(NoxBaseUnknown& object, const NoxPathElement& path, int index) {
    const int count = _controller->CountAssociatedElements(&object);
    if (count == 0) {
        return {};
    }
    if (count == 1) {
        const NoxListValNoxBaseUnknown_var nodes = _controller->GetAssociatedElements(&object);
        return Occurrences(std::span(nodes.begin(), nodes.end())).Match(path, index);
    }
    const Occurrences* const occurrences = GetOccurrences(object);
    return occurrences ? occurrences->Match(path, index) : std::vector<NoxIGraphNode_var>();
}

/// Null for an object without a node.
const Occurrences* Marker::GetOccurrences(NoxBaseUnknown& object) {
    if (const auto known = _occurrences.find(&object); known != _occurrences.end()) {
        return &known->second;
    }
    if (const Occurrences* const kept = _kept.Find(*_controller, object)) {
        return kept;
    }
    const NoxListValNoxBaseUnknown_var nodes = _controller->GetAssociatedElements(&object);
    const std::span all(nodes.begin(), nodes.end());
    if (nodes.IsEmpty()) {
        return nullptr;
    }
    if (nodes.Size() >= KeptOccurrences::kKeptFrom) {
        return &_kept.Keep(object, all);
    }
    return &_occurrences.try_emplace(&object, all).first->second;
}

void Marker::MarkNode(NoxIGraphNode& node, int distance) {
    if (NoxHasMark(node.GetMark(), _mark)) {
        return;
    }
    const NoxNodeMark mark = NoxWithMark(node.GetMark(), _mark);
    if (NoxNavigInstance* const instance = distance > 0 ? GetInstance(node) : nullptr) {
        instance->SetUpdateSelect(distance);
    }
    if (_mark == NoxNodeMark::Preselected) {
        Announce(node, mark);
    } else if (const NoxINavigElement_var element = NoxQuery<NoxINavigElement>(&node)) {
        element->ProcessAfterSelect();
    }
    node.SetMark(mark);
}

void Marker::UnmarkNodes(const std::vector<NoxIGraphNode_var>& nodes) {
    for (const NoxIGraphNode_var& node : nodes) {
        UnmarkNode(*node, 0);
    }
}

/// A node that stood in for the element keeps its mark while it stands in for another selected element, or shows one.
void Marker::UnmarkNode(NoxIGraphNode& node, int distance) {
    const NoxHSO* const highlighted = _mark == NoxNodeMark::Selected && distance > 0 ? _controller->GetHSO() : nullptr;
    if (NoxHasMark(node.GetMark(), _mark) && !(highlighted && _selected.Contains(*highlighted, _ancestry))) {
        Announce(node, NoxWithoutMark(node.GetMark(), _mark));
        RemoveMark(node, _mark);
    }
}

} // namespace nox::navigation
