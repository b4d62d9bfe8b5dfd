/*
 * Ties a picked representation's path to its viewpoint, placement and hit.
 */
#include "NoxPickPath.h"

NoxPickPath::NoxPickPath(NoxViewpoint& viewpoint, std::span<NoxRep* const> reps, const NoxMathTransformation& placement,
                         const NoxPickHit& hit)
    : NoxRepPath(reps), _viewpoint(&viewpoint), _placement(placement), _hit(hit) {
    // A negative index means that no sub-element was hit, while 0 is a valid one.
    if (hit.subElement >= 0) {
        GetSubElementList().push_back(hit.subElement);
    }
}

NoxViewpoint* NoxPickPath::GetViewpoint() const {
    return _viewpoint.get();
}
