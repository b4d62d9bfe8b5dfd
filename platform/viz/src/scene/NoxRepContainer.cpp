/*
 * Keeps child representations in numbered slots, and each child records its own number for this
 * container. Removing one leaves a null hole, so the other numbers stay valid until Compact closes
 * the gaps. GetTree builds the bounds tree only when asked, over the slots present at that moment,
 * and slots added later are handled one by one after it. Adding, removing and clearing set
 * _childrenChanged, which makes GetChildrenExtent recompute its cached extent.
 */
#include "NoxRepContainer.h"

#include "BoundsTree.h"
#include "NoxCheck.h"
#include "NoxRender.h"
#include "NoxRep.h"

#include <algorithm>
#include <iterator>

NoxRepContainer::~NoxRepContainer() {
    if (_bag) {
        _bag->LeaveParents();
    }
    // The children are unlinked before DestroyAll runs, so none of them still refers to this
    // container when it goes.
    std::vector<NoxRep*> orphans;
    Clear(orphans);
    NoxRep::DestroyAll(std::move(orphans));
}

void NoxRepContainer::AddChild(NoxRep& child) {
    if (child.IsDestroyed() || HasChild(child) || !NOX_CHECK(!WouldCloseCycle(child))) {
        return;
    }
    child.LinkTo(*this, static_cast<Slot>(_slots.size()));
    _slots.push_back(&child);
    ++_childCount;
    _childrenChanged = true;
    if (_tree && _tree->IsOutgrownBy(_slots.size())) {
        _tree.reset();
    }
    if (_bag) {
        _bag->InvalidateExtent();
    }
}

void NoxRepContainer::RemoveChild(NoxRep& child) {
    const Slot* const found = child.FindSlot(*this);
    if (!found) {
        return;
    }
    const Slot slot = *found;
    child.UnlinkFrom(*this);
    _slots[slot] = nullptr;
    --_childCount;
    NoteChange(slot);
    // Ten slots with four children left are compacted (4 < 5), with five they are not. A running
    // walk holds slot numbers, and renumbering would make it skip or repeat children.
    if (_childCount < _slots.size() / 2 && !NoxRender::IsWalking()) {
        Compact();
    }
    if (_bag) {
        _bag->InvalidateExtent();
    }
}

bool NoxRepContainer::HasChild(const NoxRep& child) const {
    return const_cast<NoxRep&>(child).FindSlot(*this) != nullptr;
}

std::vector<NoxRep*> NoxRepContainer::GetChildren() const {
    std::vector<NoxRep*> children;
    children.reserve(_childCount);
    std::copy_if(_slots.begin(), _slots.end(), std::back_inserter(children),
                 [](const NoxRep* child) { return child && child->IsAtSemanticLevel(); });
    return children;
}

bool NoxRepContainer::Admits(const NoxRep& child) const {
    return child.IsAtSemanticLevel() && LetsThrough(child);
}

// A tree that is built from the top or from the bottom never needs the search.
bool NoxRepContainer::WouldCloseCycle(NoxRep& child) const {
    // A loop would arise if this bag already lay inside child. With A holding B, adding A to B
    // finds A's container among the ancestors of B and is refused.
    const NoxRepContainer* const below = child.GetContainer();
    if (!_bag || !below || below->_childCount == 0 || !_bag->HasParent()) {
        return below == this;
    }
    const std::vector<NoxRepContainer*> ancestors = _bag->GetAncestors();
    return below == this || std::find(ancestors.begin(), ancestors.end(), below) != ancestors.end();
}

void NoxRepContainer::Compact() {
    std::erase(_slots, nullptr);
    // FindSlot gives the address of the number kept for this container, so the assignment
    // renumbers the child. The tree still refers to the old numbers and has to go.
    for (Slot slot = 0; slot < _slots.size(); ++slot) {
        *_slots[slot]->FindSlot(*this) = slot;
    }
    _tree.reset();
}

void NoxRepContainer::NoteChange(Slot slot) {
    _childrenChanged = true;
    if (_tree) {
        _tree->NoteChange(slot);
        if (_tree->IsWornOut()) {
            _tree.reset();
        }
    }
}

void NoxRepContainer::Clear(std::vector<NoxRep*>& orphans) {
    // The slots are emptied before the first child is unlinked, so a call back into this container
    // finds no children.
    for (NoxRep* child : std::exchange(_slots, {})) {
        if (child) {
            child->UnlinkFrom(*this);
            // Only a child without another parent becomes an orphan, and the exchange keeps one
            // that is already marked from being listed again.
            if (_bag && !child->HasParent() && !std::exchange(child->_destroyed, true)) {
                orphans.push_back(child);
            }
        }
    }
    _childCount = 0;
    _childrenChanged = true;
    _tree.reset();
}

// A child that is stale has told its parents, so a bag that has heard from none has nothing to collect.
void NoxRepContainer::CollectStaleChildren(std::vector<NoxRep*>& stale) const {
    if (!_childrenChanged) {
        return;
    }
    const auto collect = [&](std::size_t slot) {
        if (NoxRep* const child = _slots[slot]; child && child->_extentStale) {
            stale.push_back(child);
        }
    };
    if (_tree) {
        std::for_each(_tree->GetChanges().begin(), _tree->GetChanges().end(), collect);
    }
    // Slots past the tree's count were added after it was built, so each of them is checked.
    for (std::size_t slot = _tree ? _tree->GetSlotCount() : 0; slot < _slots.size(); ++slot) {
        collect(slot);
    }
}

NoxExtent NoxRepContainer::GetChildrenExtent() const {
    if (!std::exchange(_childrenChanged, false)) {
        return _childrenExtent;
    }
    NoxExtent extent;
    std::size_t slot = 0;
    if (_tree) {
        _tree->Refit(_slots);
        extent = _tree->GetNode(nox::BoundsTree::kRoot).extent;
        slot = _tree->GetSlotCount();
    }
    for (; slot < _slots.size(); ++slot) {
        if (_slots[slot]) {
            extent.Add(_slots[slot]->GetExtent());
        }
    }
    _childrenExtent = extent;
    return extent;
}

std::shared_ptr<const nox::BoundsTree> NoxRepContainer::GetTree() const {
    if (_tree) {
        _tree->Refit(_slots);
    } else if (_childCount >= nox::BoundsTree::kWorthwhileSize) {
        _tree = std::make_shared<nox::BoundsTree>(_slots);
    }
    return _tree;
}
