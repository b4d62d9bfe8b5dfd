/*
 * Ties one settings repository to a list of maps, each a name with the attributes it covers, and
 * passes most calls straight on to the repository. The constructor looks the repository up by name
 * and republishes its update event as the controller's own. Initialize then tells whether the
 * repository has a publisher. GetMapOf, SetMapLock and ResetToAdminValues use the maps to turn one
 * name into several attributes.
 */
#include "NoxSysSettingController.h"

#include "settings/SettingStore.h"

#include <algorithm>
#include <utility>

NoxSysSettingController::NoxSysSettingController(std::string_view repositoryName, std::vector<NoxSysParamMap> maps)
    : _maps(std::move(maps)) {
    if (const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(repositoryName)) {
        _repository = *repository;
    }
    AddCallback(this, _repository.GetPublisher(), NoxSettingRepository::kUpdatedEvent,
                [this] { NoxPublish(*this, SettingCtrl_Updated()); });
}

HRESULT NoxSysSettingController::Initialize() {
    return _repository.GetPublisher() ? S_OK : E_FAIL;
}

HRESULT NoxSysSettingController::Commit() {
    return _repository.Commit();
}

HRESULT NoxSysSettingController::ResetToAdminValues(std::span<const std::string_view> names) {
    if (names.empty()) {
        return _repository.ResetToAdminValues();
    }
    // Names that no map carries are skipped, so the list may end up empty. It still goes to the
    // overload that takes a list, not to the one above that takes none.
    std::vector<std::string_view> attributes;
    for (const std::string_view name : names) {
        if (const auto map = std::ranges::find(_maps, name, &NoxSysParamMap::automationName); map != _maps.end()) {
            attributes.insert(attributes.end(), map->attributes.begin(), map->attributes.end());
        }
    }
    return _repository.ResetToAdminValues(attributes);
}

HRESULT NoxSysSettingController::Rollback() {
    return _repository.Rollback();
}

HRESULT NoxSysSettingController::SaveRepository() {
    return _repository.SaveRepository();
}

HRESULT NoxSysSettingController::Dump() {
    return _repository.Dump();
}

void NoxSysSettingController::SetDumpMode(bool dumps) {
    nox::SettingStore::SetDumpMode(dumps);
}

HRESULT NoxSysSettingController::GetInfo(std::string_view attribute, NoxSettingInfo* info) const {
    return _repository.GetInfo(attribute, info);
}

HRESULT NoxSysSettingController::Lock(std::string_view attribute) {
    return _repository.Lock(attribute);
}

HRESULT NoxSysSettingController::Unlock(std::string_view attribute) {
    return _repository.Unlock(attribute);
}

NoxSysParamMap NoxSysSettingController::GetMapOf(std::string_view attribute) const {
    for (const NoxSysParamMap& map : _maps) {
        if (std::ranges::find(map.attributes, attribute) != map.attributes.end()) {
            return map;
        }
    }
    // An attribute outside the maps counts as a map of its own, so that SetMapLock still reaches
    // it.
    return {attribute, {attribute}};
}

HRESULT NoxSysSettingController::SetMapLock(std::string_view attribute, bool locked) {
    HRESULT result = S_OK;
    // A failure does not stop the loop: with three attributes of which the second fails, the first
    // and third are still changed and the result is E_FAIL.
    for (const std::string_view covered : GetMapOf(attribute).attributes) {
        if (Failed(locked ? Lock(covered) : Unlock(covered))) {
            result = E_FAIL;
        }
    }
    return result;
}

std::string_view NoxSysSettingController::MapLevel(const NoxSettingInfo& info) {
    if (!info.HasValue()) {
        return "Default";
    }
    return info.GetLevel() == NoxSettingInfo::Level::Administrator ? "Administrator" : "User";
}

std::string_view NoxSysSettingController::MapLock(const NoxSettingInfo& info) {
    return info.IsLocked() ? "Locked" : "Unlocked";
}
