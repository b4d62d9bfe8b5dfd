#include "settings/SettingStore.h"

#include "NoxCallbackManager.h"
#include "NoxFile.h"
#include "NoxResources.h"
#include "NoxWarning.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace nox {
namespace {

constexpr std::string_view kShippedAdminFolder = "admin";

SettingLayer LoadAdminFile(const std::string& path) {
    std::string error;
    std::optional<SettingLayer> layer = ReadSettingFile(path, error);
    if (!layer) {
        NoxWarn(error + "; the administrator's values and locks in this file are not used");
        return {};
    }
    return std::move(*layer);
}

/// Renames a file without replacing one that was kept earlier, and answers its new path.
std::optional<std::string> KeepAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int copy = 2; !NoxFileAccess(aside); ++copy) {
        aside = path + ".damaged." + std::to_string(copy);
    }
    std::error_code failure;
    std::filesystem::rename(path, aside, failure);
    return failure ? std::nullopt : std::optional(aside);
}

} // namespace

void SettingStore::Load(const NoxSettingSession::Options& options) {
    const std::string adminDirectory = options.adminDirectory.empty()
                                           ? NoxMakePath(NoxGetResourceDirectory(), kShippedAdminFolder)
                                           : options.adminDirectory;
    const std::string adminPath = NoxMakePath(adminDirectory, _fileName);
    if (options.mode == NoxSettingRepository::Mode::Administrator) {
        _admin = {};
        _path = adminPath;
    } else {
        _admin = LoadAdminFile(adminPath);
        _path = options.userDirectory.empty() ? std::string() : NoxMakePath(options.userDirectory, _fileName);
    }
    _mustNotOverwrite = false;
    _working = _committed = _saved = _path.empty() ? SettingLayer() : LoadOwnFile();
}

SettingLayer SettingStore::LoadOwnFile() {
    std::string error;
    if (std::optional<SettingLayer> layer = ReadSettingFile(_path, error)) {
        return std::move(*layer);
    }
    const std::optional<std::string> aside = KeepAside(_path);
    _mustNotOverwrite = !aside;
    NoxWarn(error + "; the default settings are used, and the file is " +
            (aside ? "kept as " + *aside : "left as it is"));
    return {};
}

void SettingStore::PublishUpdate() {
    NoxPublish(*this, NoxSettingRepository::kUpdatedEvent);
}

const SettingValue* SettingStore::Find(std::string_view key) const {
    const SettingValue* own = IsLockedByAdmin(key) ? nullptr : _working.Find(key);
    return own ? own : _admin.Find(key);
}

bool SettingStore::Write(std::string_view key, SettingValue value) {
    if (IsLockedByAdmin(key)) {
        return false;
    }
    if (const SettingValue* old = _working.Find(key); !old || *old != value) {
        _working.values.insert_or_assign(std::string(key), std::move(value));
        PublishUpdate();
    }
    return true;
}

bool SettingStore::SetLock(std::string_view key, bool locked) {
    if (IsLockedByAdmin(key)) {
        return locked;
    }
    if (locked ? _working.locks.emplace(key).second : _working.locks.erase(std::string(key)) > 0) {
        PublishUpdate();
    }
    return true;
}

void SettingStore::Reset() {
    if (!_working.values.empty()) {
        _working.values.clear();
        PublishUpdate();
    }
}

void SettingStore::Reset(std::span<const std::string_view> keys) {
    std::size_t dropped = 0;
    for (const std::string_view key : keys) {
        dropped += _working.values.erase(std::string(key));
    }
    if (dropped > 0) {
        PublishUpdate();
    }
}

void SettingStore::Commit() {
    _committed = _working;
    PublishUpdate();
}

void SettingStore::Rollback() {
    if (_working != _committed) {
        _working = _committed;
        PublishUpdate();
    }
}

HRESULT SettingStore::Save() {
    const HRESULT result = WriteOwnFile();
    Commit();
    return result;
}

HRESULT SettingStore::WriteOwnFile() {
    if (_path.empty()) {
        return S_FALSE;
    }
    if (!HasUnsavedChanges()) {
        return S_OK;
    }
    if (_mustNotOverwrite) {
        NoxWarn(_path + ": the settings are not saved over a file that could not be read");
        return E_FAIL;
    }
    std::error_code failure;
    std::filesystem::create_directories(NoxSplitPath(_path).directory, failure);
    if (!failure) {
        failure = NoxReplaceFile(_path, FormatSettingFile(_working));
    }
    if (failure) {
        NoxWarn(_path + ": the settings could not be saved: " + failure.message());
        return E_FAIL;
    }
    _saved = _working;
    return S_OK;
}

} // namespace nox
