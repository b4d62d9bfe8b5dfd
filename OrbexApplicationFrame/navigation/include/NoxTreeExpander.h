#pragma once

#include "NoxIGraphNode.h"

#include <span>
#include <unordered_set>

class NoxNavigController;

/// Brings the nodes of objects to one level of expansion. Use it under a lock of the graph's updates, for one batch of
/// objects: it remembers what it has opened in full. No walk recurses, and a loop in the tree is entered once.
class NoxTreeExpander {
public:
    static constexpr int kAllLevels = -1;
    static constexpr int kCollapse = 0;

    /// `levels` below each node are shown, and whatever lies deeper is collapsed.
    NoxTreeExpander(const NoxNavigController& controller, int levels) : _controller(controller), _levels(levels) {}

    /// In order, each object's nodes in turn.
    void Apply(std::span<const NoxBaseUnknown_var> objects);

private:
    void Apply(const NoxBaseUnknown* object);
    void ExpandAll(const NoxIGraphNode_var& top);

    const NoxNavigController& _controller;
    int _levels;
    std::unordered_set<const NoxBaseUnknown*> _doneObjects;
    /// A node is met twice only where it is shared, or below another object of the batch: the nodes of one object lie
    /// in branches of their own, since a node whose object is its own ancestor is never opened. Only then does a walk
    /// remember the fathers that it opened. This holds because the mode of shared nodes is set while the tree is empty.
    bool _mayMeetAgain = true;
    std::unordered_set<NoxIGraphNode_var> _openedFathers;
};
