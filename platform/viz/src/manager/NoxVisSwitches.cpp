/*
 * Holds process-wide display and selection switches behind plain getters and setters. Setting one
 * only stores the value and triggers no redraw or notification.
 */
#include "NoxVisSwitches.h"

#include "NoxEnvironment.h"

namespace {

bool hiddenObjectsHighlight = false;
bool hiddenObjectsPreHighlight = false;
bool noZBufferSelection = false;
int lodUsageMode = 0;

// Each session starts from the first values.
const NoxAtSessionEnd restoreSwitches([] {
    // These repeat the initializers above: a switch added there needs its reset here too, or its
    // value carries over into the next session.
    hiddenObjectsHighlight = hiddenObjectsPreHighlight = noZBufferSelection = false;
    lodUsageMode = 0;
});

} // namespace

// Has external linkage, unlike the switches above.
int _NoxVisShowOptimStep2 = 0;

bool NoxGetHiddenObjectsHighlightActivation() {
    return hiddenObjectsHighlight;
}

void NoxSetHiddenObjectsHighlightActivation(bool on) {
    hiddenObjectsHighlight = on;
}

bool NoxGetHiddenObjectsPreHighlightActivation() {
    return hiddenObjectsPreHighlight;
}

void NoxSetHiddenObjectsPreHighlightActivation(bool on) {
    hiddenObjectsPreHighlight = on;
}

bool NoxGetNoZBufferSelectionMode() {
    return noZBufferSelection;
}

void NoxSetNoZBufferSelectionMode(bool on) {
    noZBufferSelection = on;
}

int NoxVisuController::GetLODUsageMode() {
    return lodUsageMode;
}

void NoxVisuController::SetLODUsageMode(int mode) {
    lodUsageMode = mode;
}
