/*
 * Finds what a pixel or a trap is aimed at, either a manipulator or a part of the model. The
 * constructor records the manipulators' representations and everything above them, and later picks
 * use these records to enter only branches that can matter. The manipulator and the model are
 * picked separately and then compared by the order of their viewpoints. The records are not
 * refreshed afterwards.
 */
#include "PointerPicker.h"

#include "NoxPick.h"
#include "NoxSO.h"
#include "NoxSupport.h"
#include "NoxVisManager.h"

#include <algorithm>
#include <utility>

namespace nox {
namespace {

/// Calls `visit` for the ancestors of a representation, and goes on above those for which it answers true.
template <class Visit>
void Climb(const NoxRep& rep, const Visit& visit) {
    // A representation can have several parents, so this walks a graph with a stack of its own. It
    // does not remember where it has been: an ancestor reached by two routes is visited twice
    // unless the visitor stops the climb there.
    std::vector<NoxRep*> pending = rep.GetParents();
    while (!pending.empty()) {
        const NoxRep* const ancestor = pending.back();
        pending.pop_back();
        if (visit(*ancestor)) {
            const std::vector<NoxRep*> parents = ancestor->GetParents();
            pending.insert(pending.end(), parents.begin(), parents.end());
        }
    }
}

bool PassesThrough(const NoxPickPath& pick, const NoxRep* rep) {
    return std::ranges::any_of(pick.GetReps(), [rep](const NoxHandle<NoxRep>& step) { return step == rep; });
}

} // namespace

NoxHandle<NoxPathElement> ToModelPath(const NoxPickPath& pick) {
    return NoxVisManager::GetVisManager()->GeneratePathElementFromPickPath(pick);
}

ModelHit PickModel(const NoxSupport& support, NoxPixel pixel) {
    NoxPickOptions options;
    // Without this condition the nearest pick could be one that has no model path, and the hit
    // would name a viewpoint but no path.
    options.accept = [](const NoxPickPath& pick) { return static_cast<bool>(ToModelPath(pick)); };
    const std::optional<NoxPickPath> pick = NoxPickNearest(support, pixel.GetCenter(), options);
    return pick ? ModelHit{ToModelPath(*pick), pick->GetViewpoint()} : ModelHit{};
}

NoxHandle<NoxSO> PickModel(const NoxSupport& support, const NoxTrap& trap, NoxViewpoint& viewpoint) {
    NoxHandle<NoxSO> paths = NoxNew<NoxSO>();
    for (const NoxPickPath& pick : NoxPickArea(support, trap, {.viewpoint = &viewpoint})) {
        const NoxHandle<NoxPathElement> path = ToModelPath(pick);
        if (path && !paths->IsMember(path.get())) {
            paths->AddElement(path.get());
        }
    }
    return paths;
}

PointerPicker::PointerPicker(const NoxSupport& support) : _support(support) {
    for (NoxManipulator* const manipulator : GetPickableManipulators()) {
        // If two manipulators share a representation, the first one entered keeps it, which is the
        // older one.
        _manipulatorOf.try_emplace(manipulator->GetGrabbableRep(), manipulator);
        Climb(*manipulator->GetGrabbableRep(),
              [this](const NoxRep& ancestor) { return _ancestors.insert(&ancestor).second; });
    }
}

PointerTarget PointerPicker::Pick(NoxPixel pixel, ModelHit model) const {
    PointerTarget target;
    target.model = std::move(model);
    std::optional<Grip> grip = PickManipulator(pixel);
    // Within one viewpoint the manipulator wins even over a model part that lies nearer. It loses
    // only to a model hit in a viewpoint further forward.
    if (grip && !IsBehind(grip->pick.GetViewpoint(), target.model.viewpoint.get())) {
        target.manipulator = grip->manipulator;
        target.grip = std::move(grip->pick);
    }
    return target;
}

bool PointerPicker::Grabs(NoxPixel pixel, const NoxManipulator& manipulator) const {
    const std::optional<Grip> grip = PickManipulator(pixel);
    return grip && grip->manipulator == &manipulator &&
           !IsBehind(grip->pick.GetViewpoint(), PickModel(_support, pixel).viewpoint.get());
}

std::optional<PointerPicker::Grip> PointerPicker::PickManipulator(NoxPixel pixel) const {
    if (_manipulatorOf.empty()) {
        return std::nullopt;
    }
    NoxPickOptions options;
    options.enter = [this](const NoxRep& rep) { return MayLeadToManipulator(rep); };

    std::optional<Grip> best;
    for (NoxPickPath& pick : NoxPickAll(_support, pixel.GetCenter(), options)) {
        NoxManipulator* const manipulator = FindInnermost(pick);
        if (!manipulator) {
            continue;
        }
        if (best && pick.GetViewpoint() != best->pick.GetViewpoint()) {
            break;
        }
        // A later pick replaces the best one only if it runs through the best manipulator and ends
        // in another, which is then nested in it. If A is hit first and a later path leads through
        // A to B, B wins; a separate manipulator C does not.
        if (!best || (manipulator != best->manipulator && PassesThrough(pick, best->manipulator->GetGrabbableRep()))) {
            best = Grip{manipulator, std::move(pick)};
        }
    }
    return best;
}

NoxManipulator* PointerPicker::FindInnermost(const NoxPickPath& pick) const {
    // Searching from the leaf upwards makes the deepest manipulator on the path win.
    for (int i = pick.GetSize() - 1; i >= 0; --i) {
        if (const auto found = _manipulatorOf.find(pick.GetRep(i)); found != _manipulatorOf.end()) {
            return found->second;
        }
    }
    return nullptr;
}

bool PointerPicker::MayLeadToManipulator(const NoxRep& rep) const {
    // Ancestors must be entered to reach a manipulator, and the parts below one must be entered to
    // be hit at all. The climb covers the second case.
    bool leads = _ancestors.contains(&rep) || _manipulatorOf.contains(&rep);
    if (!leads) {
        Climb(rep, [&](const NoxRep& ancestor) {
            leads = leads || _manipulatorOf.contains(&ancestor);
            return !leads;
        });
    }
    return leads;
}

bool PointerPicker::IsBehind(const NoxViewpoint* viewpoint, const NoxViewpoint* other) const {
    const std::vector<NoxViewpoint*>& backToFront = _support.GetViewpoints();
    // Positions in the list are compared, so a viewpoint is not behind itself. Without a model
    // hit, other is null and nothing is behind it.
    return other && std::ranges::find(backToFront, viewpoint) < std::ranges::find(backToFront, other);
}

} // namespace nox
