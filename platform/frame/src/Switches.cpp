/*
 * Holds process-wide selection and display switches, and puts them back to their first values when
 * the session-end functions run.
 */
#include "NoxFrmSwitches.h"

#include "NoxEnvironment.h"
#include "NoxWorkbenchServices.h"

namespace {

// These constants serve both the initial values and the reset in restoreSwitches, so the two
// cannot drift apart. A new switch needs a line in both places.
constexpr bool kFirstBalloons = true;
constexpr int kFirstMaxSelectionMove = 1000;
constexpr bool kFirstBoundingBoxSelection = false;
constexpr NoxFilterMode kFirstFilterMode = NoxFilterMode::Outside;

} // namespace

bool NoxFrmBalloons = kFirstBalloons;
bool NoxFrmCtxMenu = false;

namespace {

constinit int maxSelectionMove = kFirstMaxSelectionMove;
constinit bool boundingBoxSelection = kFirstBoundingBoxSelection;
constinit NoxFilterMode filterMode = kFirstFilterMode;

// Each session starts from the first values, whatever the one before chose.
const NoxAtSessionEnd restoreSwitches([] {
    NoxFrmBalloons = kFirstBalloons;
    NoxFrmCtxMenu = false;
    maxSelectionMove = kFirstMaxSelectionMove;
    boundingBoxSelection = kFirstBoundingBoxSelection;
    filterMode = kFirstFilterMode;
});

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

// The mode stays until it is set again, so a caller must put the former one back after the filter
// returns.
void NoxWorkbenchServices::NoxAfrSetSelectionModeForFilter(NoxFilterMode mode) {
    filterMode = mode;
}

NoxFilterMode NoxWorkbenchServices::NoxAfrGetSelectionModeForFilter() {
    return filterMode;
}
