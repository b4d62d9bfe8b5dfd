/*
 * Builds, for each path in a highlighted set, a bag that holds the path's last representation at
 * the place where the viewpoint shows it, so that it can be drawn apart from its parents. The
 * viewpoint is found by asking the stages which one highlights the set, and without one the result
 * is empty. The 3D and 2D functions differ only in the kind of bag and viewpoint.
 */
#include "Nox2DReps.h"
#include "Nox3DBagRep.h"
#include "NoxPathElement.h"
#include "NoxRepPath.h"
#include "NoxViewpoint.h"
#include "NoxVisManager.h"
#include "NoxXSO.h"
#include "manager/Stage.h"

namespace {

/// What the representations above the leaf do to it.
NoxMathTransformationf PlacementAbove(const NoxRepPath& reps) {
    NoxMathTransformationf placement;
    // The leaf is left out because it goes into the bag with its own placement, which would
    // otherwise count twice.
    for (int index = 0; index + 1 < reps.GetSize(); ++index) {
        if (const NoxMathTransformationf* const own = reps.GetRep(index)->GetPlacement()) {
            // The outer placement stands on the left and acts last. With a shift by (10, 0, 0)
            // above a quarter turn about z, the point (1, 0, 0) goes to (0, 1, 0) and then to (10,
            // 1, 0).
            placement = placement * *own;
        }
    }
    return placement;
}

void Place(Nox3DBagRep& bag, const NoxMathTransformationf& placement) {
    bag.SetMatrix(NoxMathTransformation(placement));
}

void Place(Nox2DBagRep& bag, const NoxMathTransformationf& placement) {
    const NoxMath3x3Matrixf& matrix = placement.GetMatrix();
    const auto flat = [](const NoxMathVectorf& vector) { return NoxMathVector2D(vector.x, vector.y); };
    bag.SetMatrix(
        {NoxMath2x2Matrix(flat(matrix.GetColumn(0)), flat(matrix.GetColumn(1))), flat(placement.GetVector())});
}

template <class Bag>
std::vector<NoxHandle<Bag>> PlaceEach(const NoxVisManager& manager, const NoxHSO& set, const NoxViewpoint* viewpoint) {
    std::vector<NoxHandle<Bag>> bags;
    if (!viewpoint) {
        return bags;
    }
    for (NoxBaseUnknown* const element : set) {
        const auto* const path = NoxCast<NoxPathElement>(element);
        const NoxRepPath reps = path ? manager.GenerateRepPathFromPathElement(*path, *viewpoint) : NoxRepPath();
        // Elements that are no paths, or whose path leads to no representation, are skipped, so
        // the bags need not match the set by index.
        if (NoxRep* const leaf = reps.GetLeafRep()) {
            auto bag = NoxNew<Bag>();
            Place(*bag, PlacementAbove(reps));
            bag->AddChild(*leaf);
            bags.push_back(std::move(bag));
        }
    }
    return bags;
}

} // namespace

NoxViewpoint* NoxVisManager::FindHighlighting(const NoxXSO& set, bool in3D) const {
    for (nox::Stage* const stage : _stages) {
        // The first match in the order of the stages wins, even if several viewpoints highlight
        // the same set.
        if (stage->GetSet(NoxHighlight::Selected) == &set && stage->GetViewpoint().Is3D() == in3D) {
            return &stage->GetViewpoint();
        }
    }
    return nullptr;
}

std::vector<NoxHandle<Nox3DBagRep>> NoxHSO3DRep(const NoxHSO& set) {
    const NoxVisManager& manager = *NoxVisManager::GetVisManager();
    return PlaceEach<Nox3DBagRep>(manager, set, manager.FindHighlighting(set, true));
}

std::vector<NoxHandle<Nox2DBagRep>> NoxHSO2DRep(const NoxHSO& set) {
    const NoxVisManager& manager = *NoxVisManager::GetVisManager();
    return PlaceEach<Nox2DBagRep>(manager, set, manager.FindHighlighting(set, false));
}
