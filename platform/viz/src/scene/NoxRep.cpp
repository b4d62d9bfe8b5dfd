/*
 * Links a representation to its parents, caches its extent and tells the views above it about
 * changes. The links form a graph, not a tree: a representation may sit in several containers, so
 * the climbs and descents here have to cope with meeting the same one twice. Changes go upwards by
 * marking extents stale, and nothing is measured until GetExtent asks. Destruction and measuring
 * use lists instead of recursion, so that deep structures do not exhaust the stack.
 */
#include "NoxRep.h"

#include "Geometry.h"
#include "NoxGraphicMaterial.h"
#include "NoxHandle.h"
#include "NoxMathTransformation.h"
#include "NoxRender.h"
#include "NoxRepContainer.h"
#include "NoxViewpoint.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

/// What few representations have, kept apart so that the million others stay small.
struct NoxRep::Rare {
    // The parents after the first, each with the slot this representation holds there.
    std::unordered_map<NoxRepContainer*, std::uint32_t> otherParents;
    // When set, replaces the computed extent altogether.
    std::optional<Nox3DBoundingSphere> bounds;
    NoxHandle<NoxGraphicMaterial> material;
    bool materialImposed = false;
    const NoxBaseUnknown* controller = nullptr;
};

namespace {

NoxExtent ToExtent(const Nox3DBoundingSphere& sphere, bool flat) {
    if (sphere.escapesCulling) {
        return NoxExtent::Unbounded();
    }
    // A flat representation has no thickness, so its sphere becomes a box without depth.
    const NoxMathVector half(sphere.radius, sphere.radius, flat ? 0 : sphere.radius);
    return {nox::Narrow({sphere.center - half, sphere.center + half}),
            std::max(NoxExtent::kLineRadius, static_cast<float>(sphere.screenRadius))};
}

} // namespace

NoxRep::NoxRep() = default;

NoxRep::~NoxRep() {
    // Otherwise the containers would keep a pointer to a destroyed child.
    LeaveParents();
}

NoxRep::Rare& NoxRep::GetRare() {
    // Created at the first need. Getters test _rare instead of calling this, so that reading does
    // not allocate.
    if (!_rare) {
        _rare = std::make_unique<Rare>();
    }
    return *_rare;
}

template <class Visit>
void NoxRep::ForEachParent(const Visit& visit) const {
    if (_firstParent) {
        visit(*_firstParent, _slotInFirstParent);
    }
    if (_rare) {
        for (const auto& [parent, slot] : _rare->otherParents) {
            visit(*parent, slot);
        }
    }
}

std::uint32_t* NoxRep::FindSlot(const NoxRepContainer& parent) {
    if (_firstParent == &parent) {
        return &_slotInFirstParent;
    }
    if (!_rare) {
        return nullptr;
    }
    // The cast only makes the key match the map's type; the parent is not changed.
    const auto found = _rare->otherParents.find(const_cast<NoxRepContainer*>(&parent));
    return found == _rare->otherParents.end() ? nullptr : &found->second;
}

void NoxRep::LinkTo(NoxRepContainer& parent, std::uint32_t slot) {
    // The first parent is held in the object itself, and only a second one costs an allocation.
    if (_firstParent) {
        GetRare().otherParents.emplace(&parent, slot);
    } else {
        _firstParent = &parent;
        _slotInFirstParent = slot;
    }
}

void NoxRep::UnlinkFrom(NoxRepContainer& parent) {
    // A parent that is not the first must be linked, and so _rare exists by then.
    if (_firstParent != &parent) {
        _rare->otherParents.erase(&parent);
    } else if (_rare && !_rare->otherParents.empty()) {
        // Another parent moves up, so that a null first parent always means no parents at all.
        // LeaveParents and ForEachParent rely on this.
        const auto promoted = _rare->otherParents.extract(_rare->otherParents.begin());
        _firstParent = promoted.key();
        _slotInFirstParent = promoted.mapped();
    } else {
        _firstParent = nullptr;
    }
}

void NoxRep::LeaveParents() {
    // Ends only because RemoveChild unlinks this representation, which promotes the next parent or
    // leaves null.
    while (_firstParent) {
        _firstParent->RemoveChild(*this);
    }
}

void NoxRep::Destroy() {
    // A second call does nothing, so the release below is not repeated.
    if (!std::exchange(_destroyed, true)) {
        DestroyAll({this});
    }
}

void NoxRep::DestroyAll(std::vector<NoxRep*> doomed) {
    while (!doomed.empty()) {
        NoxRep* const rep = doomed.back();
        doomed.pop_back();
        rep->LeaveParents();
        if (NoxRepContainer* const container = rep->GetContainer()) {
            // The container gets the list of the doomed, which lets the loop go on with its
            // children in place of a recursive call.
            container->Clear(doomed);
        }
        // Comes last, since releasing may delete the representation.
        rep->Release();
    }
}

std::vector<NoxRep*> NoxRep::GetParents() const {
    std::vector<NoxRep*> bags;
    ForEachParent([&](const NoxRepContainer& parent, std::uint32_t) {
        // A container need not belong to a bag, and then it has no parent representation to
        // report.
        if (parent._bag) {
            bags.push_back(parent._bag);
        }
    });
    return bags;
}

std::vector<NoxRepContainer*> NoxRep::GetAncestors() const {
    std::vector<NoxRepContainer*> ancestors;
    std::unordered_set<const NoxRepContainer*> seen;
    const auto add = [&](NoxRepContainer& parent, std::uint32_t) {
        // A bag reached by two paths is listed and climbed once only.
        if (seen.insert(&parent).second) {
            ancestors.push_back(&parent);
        }
    };
    ForEachParent(add);
    // By index, since the list grows as it is walked.
    for (std::size_t i = 0; i < ancestors.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (const NoxRep* const bag = ancestors[i]->_bag) {
            // Appends the next level up while the loop runs, so nearer ancestors come first.
            bag->ForEachParent(add);
        }
    }
    return ancestors;
}

std::vector<NoxViewpoint*> NoxRep::GetViewpoints() const {
    std::vector<NoxViewpoint*> viewpoints;
    for (const NoxRepContainer* ancestor : GetAncestors()) {
        NoxViewpoint* const viewpoint = ancestor->_viewpoint;
        // Several ancestors can lead to the same viewpoint, which is reported once.
        if (viewpoint && std::find(viewpoints.begin(), viewpoints.end(), viewpoint) == viewpoints.end()) {
            viewpoints.push_back(viewpoint);
        }
    }
    return viewpoints;
}

namespace {

/// Read at every child of every walk, so a plain value of the user-interface thread.
int semanticLevel = NoxRep::kEverySemanticLevel;

} // namespace

int NoxRep::GetSemanticLevel() {
    return semanticLevel;
}

void NoxRep::SetSemanticLevel(int level) {
    semanticLevel = level;
}

void NoxRep::SetOwnSemanticLevel(int level) {
    _semanticLevel = level;
    Invalidate();
}

bool NoxRep::IsAtSemanticLevel() const {
    // The general level on either side matches everything; otherwise the two levels must be equal.
    return semanticLevel == kEverySemanticLevel || _semanticLevel == kEverySemanticLevel ||
           _semanticLevel == semanticLevel;
}

void NoxRep::Invalidate() {
    // Asks for a redraw only. Changed geometry needs InvalidateExtent, which marks the cached
    // extents.
    for (NoxViewpoint* const viewpoint : GetViewpoints()) {
        viewpoint->RequestRedraw();
    }
}

void NoxRep::MarkNoShow(int /*mode*/) {
    _markedNoShow = true;
}

void NoxRep::MarkShow() {
    _markedNoShow = false;
}

const Nox3DBoundingSphere* NoxRep::GetStatedBounds() const {
    return _rare && _rare->bounds ? &*_rare->bounds : nullptr;
}

Nox3DBoundingSphere NoxRep::GetBoundingElement() const {
    if (const Nox3DBoundingSphere* const stated = GetStatedBounds()) {
        return *stated;
    }
    const NoxExtent& extent = GetExtent();
    Nox3DBoundingSphere sphere = nox::SphereAround(extent.box);
    sphere.escapesCulling = extent.IsUnbounded();
    // An unbounded extent passes on no screen radius, since the sphere already escapes culling.
    sphere.screenRadius = sphere.escapesCulling ? 0 : extent.screenRadius;
    return sphere;
}

NoxGraphicMaterial* NoxRep::GetGraphicMaterial() const {
    return _rare ? _rare->material.get() : nullptr;
}

void NoxRep::SetGraphicMaterial(NoxGraphicMaterial* material) {
    // Clearing a material that was never set would otherwise allocate a Rare just to store null.
    if (material || _rare) {
        GetRare().material = material;
    }
}

bool NoxRep::GetMaterialInheritance() const {
    return _rare && _rare->materialImposed;
}

void NoxRep::SetMaterialInheritance(bool imposed) {
    if (imposed || _rare) {
        GetRare().materialImposed = imposed;
    }
}

const NoxBaseUnknown* NoxRep::GetControllerId() const {
    return _rare ? _rare->controller : nullptr;
}

void NoxRep::SetControllerId(const NoxBaseUnknown* controller) {
    if (controller || _rare) {
        GetRare().controller = controller;
    }
}

void NoxRep::SetBoundingElement(const Nox3DBoundingSphere& bounds) {
    GetRare().bounds = bounds;
    InvalidateExtent();
}

bool NoxRep::EscapesCulling() const {
    const Nox3DBoundingSphere* const stated = GetStatedBounds();
    return stated && stated->escapesCulling;
}

const NoxExtent& NoxRep::GetExtent() const {
    if (_extentStale) {
        // The extent is a cache filled on demand, so the first query after a change does the work
        // even on a const object.
        const_cast<NoxRep*>(this)->RefreshExtent();
    }
    return _extent;
}

// Children are refreshed before their bag, so that asking them for their extents never recurses.
void NoxRep::RefreshExtent() {
    std::vector<NoxRep*> stale{this};
    while (!stale.empty()) {
        NoxRep& rep = *stale.back();
        // An unchanged size after collecting tells that no child is stale any more and this one
        // can be measured.
        const std::size_t count = stale.size();
        if (const NoxRepContainer* const container = rep.GetContainer(); container && rep._extentStale) {
            container->CollectStaleChildren(stale);
        }
        if (stale.size() == count) {
            stale.pop_back();
            // A child shared by two bags can be on the list twice, and the second time it is
            // already fresh.
            if (std::exchange(rep._extentStale, false)) {
                rep._extent = rep.MeasureExtent();
            }
        }
    }
}

NoxExtent NoxRep::MeasureExtent() const {
    if (const Nox3DBoundingSphere* const stated = GetStatedBounds()) {
        // Stated bounds are taken as they are, without the placement that a computed extent goes
        // through below.
        return ToExtent(*stated, NoxCast<Nox2DRep>(this) != nullptr);
    }
    NoxExtent extent = ComputeExtent();
    if (const NoxMathTransformationf* const placement = GetPlacement()) {
        extent.box = nox::Narrow(NoxMathTransformation(*placement) * NoxMathBox(extent.box));
    }
    return extent;
}

// The parents of a stale representation already know, so the climb stops at the first one. Most moves find their bag
// stale already, and so climb without a list.
void NoxRep::InvalidateExtent() {
    if (std::exchange(_extentStale, true)) {
        return;
    }
    std::vector<const NoxRep*> changed;
    const NoxRep* rep = this;
    while (true) {
        rep->ForEachParent([&](NoxRepContainer& parent, std::uint32_t slot) {
            // Every parent is told of the slot, even one whose bag is already stale and so is not
            // climbed again.
            parent.NoteChange(slot);
            if (parent._bag && !std::exchange(parent._bag->_extentStale, true)) {
                changed.push_back(parent._bag);
            }
        });
        if (changed.empty()) {
            return;
        }
        // Bags wait here until their own parents have been told. Each enters once, when its flag
        // turns, so shared ancestors do not multiply the work.
        rep = changed.back();
        changed.pop_back();
    }
}

void NoxRep::Draw(NoxRender& render) {
    render.Draw(*this);
}
