/*
 * Keeps levels by name, with one record shared by the whole process; each record starts out with
 * the viewer's level.
 */
#include "NoxRecord.h"

#include "NoxImmortal.h"

namespace {
struct MainRecord : NoxRecord {};
} // namespace

NoxRecord::NoxRecord() {
    SetSoftwareRecordLevel(kViewerLevelName, kCurrentViewerLevel);
}

NoxRecord* NoxRecord::GetMain() {
    return &NoxImmortal<MainRecord>();
}

bool NoxRecord::GetSoftwareRecordLevel(std::string_view name, int& level) const {
    const auto found = _levels.find(name);
    if (found == _levels.end()) {
        // The caller's level is left untouched for an unknown name.
        return false;
    }
    level = found->second;
    return true;
}

void NoxRecord::SetSoftwareRecordLevel(std::string_view name, int level) {
    _levels.insert_or_assign(std::string(name), level);
}
