#include "NoxTreeExpander.h"

#include "NoxNavigController.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

void SetExpanded(NoxIGraphNode& node, bool expanded) {
    if (node.IsExpanded() == expanded) {
        return;
    }
    node.SetDriven(true);
    if (const NoxINavigNodeCtrl_var control = NoxQuery<NoxINavigNodeCtrl>(&node)) {
        expanded ? control->Expand() : control->Collapse();
    }
}

/// From the bottom up, since a descendant that has another father outlives the branch.
void CollapseBranch(const NoxIGraphNode_var& top) {
    if (!top->IsExpanded()) {
        return;
    }
    std::vector<NoxIGraphNode_var> open = {top};
    std::unordered_set<const NoxIGraphNode*> met = {top.get()};
    for (std::size_t next = 0; next < open.size(); ++next) {
        for (NoxIGraphNode_var& child : open[next]->GetChildren()) {
            if (child->IsExpanded() && met.insert(child.get()).second) {
                open.push_back(std::move(child));
            }
        }
    }
    for (auto node = open.rbegin(); node != open.rend(); ++node) {
        SetExpanded(**node, false);
    }
}

void ExpandLevels(const NoxIGraphNode_var& top, int levels) {
    std::vector<std::pair<NoxIGraphNode_var, int>> waiting = {{top, levels}};
    while (!waiting.empty()) {
        const auto [node, levelsLeft] = std::move(waiting.back());
        waiting.pop_back();
        if (levelsLeft == 0) {
            CollapseBranch(node);
            continue;
        }
        SetExpanded(*node, true);
        std::vector<NoxIGraphNode_var> children = node->GetChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            waiting.emplace_back(std::move(*child), levelsLeft - 1);
        }
    }
}

} // namespace

/// With a limited level, a later turn of an object brings the branches of its nodes to the same shape again, over all
/// that the turns between did there, since no node below them has a father elsewhere. So only the last turn of each
/// object counts, which spares walking all the nodes of an object for each of its selected instances. Without a limit
/// the first turn counts, as it does all. Without duplicates an object has one node as a rule, and every turn is
/// taken.
void NoxTreeExpander::Apply(std::span<const NoxBaseUnknown_var> objects) {
    _mayMeetAgain =
        _controller.GetNoDuplicate() ||
        std::ranges::adjacent_find(objects, std::ranges::not_equal_to(), &NoxBaseUnknown_var::get) != objects.end();
    if (_levels <= kCollapse || _controller.GetNoDuplicate()) {
        for (const NoxBaseUnknown_var& object : objects) {
            Apply(object.get());
        }
        return;
    }
    std::unordered_map<const NoxBaseUnknown*, std::size_t> lastTurn;
    for (std::size_t turn = 0; turn < objects.size(); ++turn) {
        lastTurn[objects[turn].get()] = turn;
    }
    for (std::size_t turn = 0; turn < objects.size(); ++turn) {
        if (lastTurn[objects[turn].get()] == turn) {
            Apply(objects[turn].get());
        }
    }
}

void NoxTreeExpander::Apply(const NoxBaseUnknown* object) {
    if (_levels <= kCollapse && !_doneObjects.insert(object).second) {
        return;
    }
    for (const NoxBaseUnknown_var& component : _controller.GetAssociatedElements(object)) {
        if (const NoxIGraphNode_var node = NoxQuery<NoxIGraphNode>(component)) {
            _levels < 0 ? ExpandAll(node) : ExpandLevels(node, _levels);
        }
    }
}

/// The tree never opens an object that is its own ancestor, and no father, shared or not, is walked twice.
void NoxTreeExpander::ExpandAll(const NoxIGraphNode_var& top) {
    std::vector<NoxIGraphNode_var> waiting = {top};
    while (!waiting.empty()) {
        const NoxIGraphNode_var node = std::move(waiting.back());
        waiting.pop_back();
        if (_mayMeetAgain && node->IsExpanded() && _openedFathers.contains(node)) {
            continue;
        }
        SetExpanded(*node, true);
        const std::vector<NoxIGraphNode_var> children = node->GetChildren();
        if (!children.empty()) {
            if (_mayMeetAgain) {
                _openedFathers.insert(node);
            }
            waiting.insert(waiting.end(), children.rbegin(), children.rend());
        }
    }
}
