/*
 * Stores highlighted paths as a tree of numbered nodes and looks up the highlight of a place in
 * the scene. Add creates the nodes and marks the last one of each path; a walk then calls Descend
 * for each representation and Get with the node it returned.
 */
#include "Highlights.h"

#include <algorithm>
#include <utility>

namespace nox {
namespace {

constexpr int kWhole = -1;

} // namespace

std::size_t Highlights::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t kOddMixer = 0x9E3779B97F4A7C15;
    // Multiplying by an odd number maps different nodes to different values, which spreads equal
    // parts of different nodes.
    return key.node * kOddMixer + static_cast<std::size_t>(key.part);
}

void Highlights::Add(std::vector<NoxRepPath> paths, NoxHighlight kind) {
    for (const NoxRepPath& path : paths) {
        Node node = kNowhere;
        for (const NoxHandle<NoxRep>& rep : path.GetReps()) {
            // Numbers start at 1 because 0 is kNowhere. Paths with a common prefix find the
            // existing nodes and share them.
            node = _children.try_emplace(ChildKey(node, *rep), static_cast<Node>(_children.size() + 1)).first->second;
        }
        if (path.GetSubElementList().empty()) {
            Mark(node, kWhole, kind);
        }
        for (const int subElement : path.GetSubElementList()) {
            Mark(node, subElement, kind);
        }
    }
    _paths.push_back(std::move(paths));
}

void Highlights::Mark(Node node, int subElement, NoxHighlight kind) {
    NoxHighlight& mark = _marks[{node, std::max(subElement, kWhole)}];
    // With several highlights on one place the greatest kind wins, whatever the order of the
    // calls.
    mark = std::max(mark, kind);
}

Highlights::Node Highlights::Descend(Node parent, const NoxRep& rep) const {
    if (_children.empty()) {
        return kNowhere;
    }
    auto found = _children.find(ChildKey(parent, rep));
    if (found == _children.end() && parent != kNowhere) {
        // A path may start in the middle of the scene, so a child that does not continue the
        // current path may still begin another.
        found = _children.find(ChildKey(kNowhere, rep));
    }
    return found == _children.end() ? kNowhere : found->second;
}

NoxHighlight Highlights::Get(Node node, int subElement) const {
    if (node == kNowhere) {
        return NoxHighlight::None;
    }
    // Looks for this exact part: a mark on the whole representation does not answer for its
    // sub-elements.
    const auto found = _marks.find({node, std::max(subElement, kWhole)});
    return found == _marks.end() ? NoxHighlight::None : found->second;
}

} // namespace nox
