/*
 * Reads and writes three integer update settings through _part, each under its own string key.
 * Each getter passes its own fallback for a value that is not there: 1 for AutoUpdate, 0 for
 * ContinueUpdate and VisuUpdate. Callers share the one instance that GetUpdateSettings hands out.
 */
#include "NoxMMUpdateSettings.h"

#include "NoxImmortal.h"

#include <string_view>

namespace {

constexpr std::string_view kAutoUpdate = "AutoUpdate";
constexpr std::string_view kContinueUpdate = "ContinueUpdate";
constexpr std::string_view kVisuUpdate = "VisuUpdate";

} // namespace

NoxMMUpdateSettings* NoxMMUpdateSettings::GetUpdateSettings() {
    return &NoxImmortal<NoxMMUpdateSettings>();
}

int NoxMMUpdateSettings::GetAutomaticUpdate() const {
    return _part.ReadSettingOr(kAutoUpdate, 1);
}

void NoxMMUpdateSettings::SetAutomaticUpdate(int value) {
    _part.WriteSetting(kAutoUpdate, value);
}

int NoxMMUpdateSettings::GetProcessUpdate() const {
    return _part.ReadSettingOr(kContinueUpdate, 0);
}

void NoxMMUpdateSettings::SetProcessUpdate(int value) {
    _part.WriteSetting(kContinueUpdate, value);
}

int NoxMMUpdateSettings::GetVisuUpdate() const {
    return _part.ReadSettingOr(kVisuUpdate, 0);
}

void NoxMMUpdateSettings::SetVisuUpdate(int value) {
    _part.WriteSetting(kVisuUpdate, value);
}
