#include "NoxOmbAutoSaveManager.h"

namespace {

bool autoSaveAndWarmStart = false;

} // namespace

bool NoxOmbAutoSaveManager::NoxAutoSaveAndWarmStartEnv() {
    return autoSaveAndWarmStart;
}

void NoxOmbAutoSaveManager::SetAutoSaveAndWarmStartEnv(bool on) {
    autoSaveAndWarmStart = on;
}
