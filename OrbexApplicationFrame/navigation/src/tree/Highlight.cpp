#include "Highlight.h"

#include "NodePaths.h"
#include "NoxNavigateInterfaces.h"
#include "NoxNodeExtension.h"
#include "NoxXSO.h"

#include <algorithm>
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

} // namespace

void RemoveMark(NoxIGraphNode& node, NoxNodeMark bit) {
    node.SetMark(NoxWithoutMark(node.GetMark(), bit));
    if (NoxNavigInstance* const instance = node.GetMark() == NoxNodeMark::None ? GetInstance(node) : nullptr) {
        instance->SetUpdateSelect(0);
    }
}

// A census that is taken while notifications still wait sees their changes twice, so both are harmless when repeated.

void SelectedLeaves::Census::Add(const NoxBaseUnknown& element) {
    const auto* const path = NoxCast<NoxPathElement>(&element);
    const NoxBaseUnknown* const leaf = path ? path->GetLeaf() : element.GetImpl();
    if (leafOf.try_emplace(&element, leaf).second) {
        ++countOf[leaf];
    }
}

void SelectedLeaves::Census::Remove(const NoxBaseUnknown& element) {
    if (const auto entry = leafOf.extract(&element); entry && --countOf[entry.mapped()] == 0) {
        countOf.erase(entry.mapped());
    }
}

bool SelectedLeaves::Contains(const NoxSO& highlighted, const NoxBaseUnknown& object) {
    if (!_census) {
        _census.emplace();
        for (const NoxBaseUnknown* const element : highlighted) {
            _census->Add(*element);
        }
    }
    return _census->countOf.contains(object.GetImpl());
}

void SelectedLeaves::Follow(const NoxCsoNotification& change) {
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
            int goOn = 1;
            occurrence.path = DecodeInstance(*instance, goOn);
            occurrence.fromLeaf.assign(occurrence.path->rbegin(), occurrence.path->rend());
        }
    }
    std::ranges::stable_sort(_occurrences, [](const Occurrence& left, const Occurrence& right) {
        return std::ranges::lexicographical_compare(left.fromLeaf, right.fromLeaf);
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
        first =
            std::partition_point(first, last, [&](const Occurrence& at) { return less(at.fromLeaf[level], wanted); });
        last = std::partition_point(first, last, [&](const Occurrence& at) { return at.fromLeaf[level] == wanted; });
    }
    return nodes;
}

void Marker::ForEachNode(NoxBaseUnknown& element, Change change) {
    const NoxHandle<NoxPathElement> path = AsPath(element);
    if (const auto others = Redirect(*path)) {
        for (const NoxHandle<NoxPathElement>& other : *others) {
            ForEachNode(*other, true, change);
        }
    } else {
        ForEachNode(*path, false, change);
    }
}

void Marker::ForEachNode(const NoxPathElement& path, bool redirected, Change change) {
    const int leaf = path.GetSize() - 1;
    for (int index = leaf; index >= 0; --index) {
        const std::vector<NoxIGraphNode_var> nodes = FindNodes(path, index, redirected);
        for (const NoxIGraphNode_var& node : nodes) {
            (this->*change)(*node, leaf - index);
        }
        if (!nodes.empty()) {
            return;
        }
    }
}

/// The paths that the deepest object that has an opinion wants looked for in place of this one.
std::optional<std::vector<NoxHandle<NoxPathElement>>> Marker::Redirect(NoxPathElement& path) const {
    for (int index = path.GetSize() - 1; index >= 0; --index) {
        const auto guide = NoxQuery<NoxINavigateObjectToGraph>(path[index]);
        if (!guide) {
            continue;
        }
        if (NoxBaseUnknown_var other; Succeeded(guide->GetGraphObject(_controller.get(), &path, other))) {
            if (other) {
                return std::vector{AsPath(*other)};
            }
        } else if (NoxSO others;
                   Succeeded(guide->GetGraphPaths(_controller.get(), &path, others)) && !others.IsEmpty()) {
            return others.GetPaths();
        }
    }
    return std::nullopt;
}

std::vector<NoxIGraphNode_var> Marker::FindNodes(const NoxPathElement& path, int index, bool redirected) {
    NoxBaseUnknown* const object = path[index];
    if (const auto known = redirected ? _occurrences.end() : _occurrences.find(object); known != _occurrences.end()) {
        return known->second.Match(path, index);
    }
    const NoxListValNoxBaseUnknown_var nodes = _controller->GetAssociatedElements(object);
    if (!redirected && !nodes.IsEmpty()) {
        return _occurrences.try_emplace(object, std::span(nodes.begin(), nodes.end())).first->second.Match(path, index);
    }
    std::vector<NoxIGraphNode_var> all;
    for (const NoxBaseUnknown_var& node : nodes) {
        all.push_back(NoxQuery<NoxIGraphNode>(node));
    }
    return all;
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

/// A node that stood in for the element keeps its mark only when its own object is selected.
void Marker::UnmarkNode(NoxIGraphNode& node, int distance) {
    const NoxHSO* const highlighted = _mark == NoxNodeMark::Selected && distance > 0 ? _controller->GetHSO() : nullptr;
    const NoxNavigInstance* const instance = highlighted ? GetInstance(node) : nullptr;
    if (NoxHasMark(node.GetMark(), _mark) &&
        !(instance && _selectedLeaves.Contains(*highlighted, *instance->GetReference()))) {
        Announce(node, NoxWithoutMark(node.GetMark(), _mark));
        RemoveMark(node, _mark);
    }
}

} // namespace nox::navigation
