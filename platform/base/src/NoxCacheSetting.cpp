#include "NoxCacheSetting.h"

namespace {
int activation = 0;
}

NoxCacheSetting* NoxCacheSetting::CreateCacheSetting(const char* /*name*/) {
    return new NoxCacheSetting;
}

int NoxCacheSetting::GetActivationMode() const {
    return activation;
}

void NoxCacheSetting::SetActivationMode(int mode) {
    activation = mode;
}
