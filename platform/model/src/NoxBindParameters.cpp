#include "NoxBindParameters.h"

#include "NoxSettingRepository.h"

#include <optional>

namespace {

std::optional<bool> knownSetting;
std::optional<bool> knownDefault;

} // namespace

bool NoxBindParameters::GetSetting() {
    if (!knownSetting) {
        knownSetting = NoxSettingRepository::GetRepository("SymbolicLinks")->ReadSettingOr("LoadLinkStatus", true);
    }
    return *knownSetting;
}

bool NoxBindParameters::GetDefault() {
    if (!knownDefault) {
        knownDefault = GetSetting();
    }
    return *knownDefault;
}

void NoxBindParameters::ResetSetting() {
    knownSetting.reset();
}

void NoxBindParameters::ResetDefault() {
    knownDefault.reset();
}
