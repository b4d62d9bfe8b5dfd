#include "NoxFrmSwitches.h"
#include "NoxWorkbenchServices.h"

bool NoxFrmBalloons = true;
bool NoxFrmCtxMenu = false;

namespace {

constinit int maxSelectionMove = 1000;
constinit bool boundingBoxSelection = false;
constinit NoxFilterMode filterMode = NoxFilterMode::Outside;

} // namespace

int NoxGetMaxSelectionMove() {
    return maxSelectionMove;
}

void NoxSetMaxSelectionMove(int count) {
    maxSelectionMove = count;
}

bool NoxGetBoundingBoxSelectionMode() {
    return boundingBoxSelection;
}

void NoxSetBoundingBoxSelectionMode(bool on) {
    boundingBoxSelection = on;
}

void NoxWorkbenchServices::NoxAfrSetSelectionModeForFilter(NoxFilterMode mode) {
    filterMode = mode;
}

NoxFilterMode NoxWorkbenchServices::NoxAfrGetSelectionModeForFilter() {
    return filterMode;
}
