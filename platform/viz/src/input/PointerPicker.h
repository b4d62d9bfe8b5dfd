#pragma once

#include "NoxHandle.h"
#include "NoxManipulator.h"
#include "NoxPathElement.h"
#include "NoxPickPath.h"
#include "NoxPixel.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class NoxSO;
class NoxSupport;
struct NoxTrap;

namespace nox {

/// Null for what is no part of a model.
NoxHandle<NoxPathElement> ToModelPath(const NoxPickPath& pick);

/// What shows of a model at a pixel. Both are null in empty space.
struct ModelHit {
    NoxHandle<NoxPathElement> path;
    NoxHandle<NoxViewpoint> viewpoint;
};

ModelHit PickModel(const NoxSupport& support, NoxPixel pixel);

/// The paths of the model that a trap takes in a viewpoint.
NoxHandle<NoxSO> PickModel(const NoxSupport& support, const NoxTrap& trap, NoxViewpoint& viewpoint);

/// What a gesture at a pixel is aimed at.
struct PointerTarget {
    /// Null when the gesture is the viewer's.
    NoxHandle<NoxManipulator> manipulator;
    /// Where the manipulator is hit.
    NoxPickPath grip;
    ModelHit model;
};

/// Picks among the manipulators that exist when it is made, and then in the model. Do not keep it across a callback.
class PointerPicker {
public:
    explicit PointerPicker(const NoxSupport& support);

    PointerTarget Pick(NoxPixel pixel) const { return Pick(pixel, PickModel(_support, pixel)); }
    /// The same, for what PickModel has found at that pixel.
    PointerTarget Pick(NoxPixel pixel, ModelHit model) const;
    /// Whether Pick gives that manipulator, found without looking at the model where it does not.
    bool Grabs(NoxPixel pixel, const NoxManipulator& manipulator) const;

private:
    struct Grip {
        NoxManipulator* manipulator = nullptr;
        NoxPickPath pick;
    };

    std::optional<Grip> PickManipulator(NoxPixel pixel) const;
    NoxManipulator* FindInnermost(const NoxPickPath& pick) const;
    bool MayLeadToManipulator(const NoxRep& rep) const;
    bool IsBehind(const NoxViewpoint* viewpoint, const NoxViewpoint* other) const;

    const NoxSupport& _support;
    std::unordered_map<const NoxRep*, NoxManipulator*> _manipulatorOf;
    std::unordered_set<const NoxRep*> _ancestors;
};

/// The manipulators that have a representation and are not doomed, oldest first.
std::vector<NoxManipulator*> GetPickableManipulators();

} // namespace nox
