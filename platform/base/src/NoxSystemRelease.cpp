/*
 * Holds one process-wide release number, 0 until it is set.
 */
#include "NoxSystemRelease.h"

namespace {
int release = 0;
}

int NoxIsSystemRelease() {
    return release;
}

void NoxSetSystemRelease(int value) {
    release = value;
}
