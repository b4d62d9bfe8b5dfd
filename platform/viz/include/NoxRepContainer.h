#pragma once

#include "NoxApi.h"
#include "NoxBounds.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class NoxRep;
class NoxViewpoint;

namespace nox {
class BoundsTree;
class Walk;
} // namespace nox

/// The ordered, uncounted children of a bag or a viewpoint. Linking and unlinking take constant time.
class NOX_API NoxRepContainer {
public:
    explicit NoxRepContainer(NoxRep& bag) : _bag(&bag) {}
    explicit NoxRepContainer(NoxViewpoint& viewpoint) : _viewpoint(&viewpoint) {}
    NoxRepContainer(const NoxRepContainer&) = delete;
    NoxRepContainer& operator=(const NoxRepContainer&) = delete;
    /// A bag destroys the children left without a parent; a viewpoint frees none.
    virtual ~NoxRepContainer();

    /// Adding twice leaves one. A destroyed child is ignored; a bag refuses itself and its ancestors with a check.
    void AddChild(NoxRep& child);
    /// Frees nothing. Removing an absent one is harmless.
    void RemoveChild(NoxRep& child);
    bool HasChild(const NoxRep& child) const;

    /// Makes a child that lives as long as the bag does.
    template <class Rep, class... Arguments>
    Rep& AddNewChild(Arguments&&... arguments) {
        Rep& child = *new Rep(std::forward<Arguments>(arguments)...);
        AddChild(child);
        return child;
    }

    int GetChildCount() const { return static_cast<int>(_childCount); }
    /// Those of the current semantic level (NoxRep::GetSemanticLevel). A copy, so the children may change while it is
    /// read.
    std::vector<NoxRep*> GetChildren() const;

    /// Whether walks reach the child, which is one: it is at the current semantic level, and the bag lets it through.
    bool Admits(const NoxRep& child) const;

protected:
    /// What a bag filters beyond the semantic level. It lets all through unless overridden.
    virtual bool LetsThrough(const NoxRep& /*child*/) const { return true; }

    /// The union of the children's extents. It is kept until a child changes, so that a bag that only moves does not
    /// read its children again.
    NoxExtent GetChildrenExtent() const;

private:
    friend class NoxRep;
    friend class nox::Walk;
    using Slot = std::uint32_t;

    bool WouldCloseCycle(NoxRep& child) const;
    void Compact();
    /// A child's extent changed, or it came or left.
    void NoteChange(Slot slot);
    void Clear(std::vector<NoxRep*>& orphans);
    void CollectStaleChildren(std::vector<NoxRep*>& stale) const;
    /// Up to date; null while the children are few.
    std::shared_ptr<const nox::BoundsTree> GetTree() const;

    NoxRep* _bag = nullptr;
    NoxViewpoint* _viewpoint = nullptr;
    /// A removed child leaves a null, so that the others keep their slots until the next compaction.
    std::vector<NoxRep*> _slots;
    Slot _childCount = 0;
    /// Shared with the walks that are reading it.
    mutable std::shared_ptr<nox::BoundsTree> _tree;
    mutable NoxExtent _childrenExtent;
    /// Whether _childrenExtent is out of date: some child's extent may have changed since it was taken.
    mutable bool _childrenChanged = true;
};
