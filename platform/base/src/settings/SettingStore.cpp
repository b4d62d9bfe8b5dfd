/*
 * Keeps the settings of a repository in layers: the administrator's, the working state, the last
 * committed and the last saved. Load fills them from files; Write, SetLock and Reset change only
 * the working layer, Commit and Rollback copy it to or from the committed one, and Save also
 * writes the file. Find lets an administrator's lock win over the working value. Dump mode and the
 * open batch are shared by all stores: the first suspends changes, the second puts file writes off
 * until the outermost EndBatch.
 */
#include "settings/SettingStore.h"

#include "NoxCallbackManager.h"
#include "NoxFile.h"
#include "NoxJournal.h"
#include "NoxResources.h"
#include "NoxWarning.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

namespace nox {
namespace {

constexpr std::string_view kShippedAdminFolder = "admin";

bool dumpMode = false;

/// The batches open, and the stores that were saved in them, in the order of their first save. Stores last as long
/// as the process.
struct Batch {
    int depth = 0;
    std::vector<SettingStore*> saved;
};
Batch batch;

std::vector<NoxLogArgument> ToDumpArguments(std::string_view key, const SettingValue& value) {
    std::vector<NoxLogArgument> arguments{NoxUnicodeString(key)};
    const bool isReal = value.type == NoxSettingType::Float || value.type == NoxSettingType::Double;
    for (const double number : value.numbers) {
        if (isReal) {
            arguments.emplace_back(number);
        } else if (number < 0) {
            arguments.emplace_back(static_cast<int>(number));
        } else {
            // Splitting by sign keeps whole numbers above the range of int: 3000000000 goes out as
            // unsigned, while -5 goes out as int.
            arguments.emplace_back(static_cast<unsigned>(number));
        }
    }
    for (const std::string& text : value.texts) {
        arguments.emplace_back(NoxUnicodeString(text));
    }
    return arguments;
}

SettingLayer LoadAdminFile(const std::string& path) {
    SettingFileReading reading = ReadSettingFile(path);
    if (reading.outcome != SettingFileReading::Outcome::Read) {
        NoxWarn(reading.error + "; the administrator's values and locks in this file are not used");
    }
    return std::move(reading.layer);
}

/// Renames a file without replacing one that was kept earlier, and answers its new path.
std::optional<std::string> KeepAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // When .damaged is taken the name becomes .damaged.2, then .damaged.3. The search has to come
    // before the rename, which may replace an existing file.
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
        // In this mode the administrator's file is the store's own, so the admin layer stays empty
        // and its locks do not bind the administrator.
        _admin = {};
        _path = adminPath;
    } else {
        _admin = LoadAdminFile(adminPath);
        _path = options.userDirectory.empty() ? std::string() : NoxMakePath(options.userDirectory, _fileName);
    }
    // Cleared before LoadOwnFile, which may set it again.
    _mustNotOverwrite = false;
    _working = _committed = _saved = _path.empty() ? SettingLayer() : LoadOwnFile();
}

/// Only a file whose contents are damaged is moved aside: one that could not be read may be whole.
SettingLayer SettingStore::LoadOwnFile() {
    SettingFileReading reading = ReadSettingFile(_path);
    if (reading.outcome == SettingFileReading::Outcome::Read) {
        return std::move(reading.layer);
    }
    const std::optional<std::string> aside =
        reading.outcome == SettingFileReading::Outcome::Damaged ? KeepAside(_path) : std::nullopt;
    // True for an unreadable file and also for a damaged one that could not be renamed;
    // WriteOwnFile then refuses to save changes over it.
    _mustNotOverwrite = !aside;
    NoxWarn(reading.error + "; the default settings are used, and the file is " +
            (aside ? "kept as " + *aside : "left as it is"));
    return {};
}

void SettingStore::PublishUpdate() {
    NoxPublish(*this, NoxSettingRepository::kUpdatedEvent);
}

void SettingStore::SetDumpMode(bool dumps) {
    dumpMode = dumps;
}

void SettingStore::Dump() const {
    std::set<std::string_view> keys;
    for (const SettingLayer* layer : {&_admin, &_working}) {
        for (const auto& [key, value] : layer->values) {
            keys.insert(key);
        }
    }
    Dump(std::vector(keys.begin(), keys.end()));
}

void SettingStore::Dump(std::span<const std::string_view> keys) const {
    NoxJournal* const journal = NoxIExecLogEnv::GetJournal().get();
    for (const std::string_view key : keys) {
        if (const SettingValue* value = Find(key); value && journal) {
            journal->Append({{"OrbexSettingRepository", _name}, "PutAttr", ToDumpArguments(key, *value)});
        }
    }
}

const SettingValue* SettingStore::Find(std::string_view key) const {
    // Without an admin lock the working value wins and the administrator's serves as the default.
    // With one, the admin layer alone answers, so the result can be null although a working value
    // exists.
    const SettingValue* own = IsLockedByAdmin(key) ? nullptr : _working.Find(key);
    return own ? own : _admin.Find(key);
}

bool SettingStore::Write(std::string_view key, SettingValue value) {
    if (dumpMode) {
        return true;
    }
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
    if (dumpMode) {
        return true;
    }
    if (IsLockedByAdmin(key)) {
        // The attribute is already locked, so a request to lock it succeeds and a request to
        // unlock it fails.
        return locked;
    }
    if (locked ? _working.locks.emplace(key).second : _working.locks.erase(std::string(key)) > 0) {
        PublishUpdate();
    }
    return true;
}

void SettingStore::Reset() {
    if (dumpMode) {
        Dump();
    } else if (!_working.values.empty()) {
        // Only the values go. The locks stay, and a Rollback before the next Commit brings the
        // values back.
        _working.values.clear();
        PublishUpdate();
    }
}

void SettingStore::Reset(std::span<const std::string_view> keys) {
    if (dumpMode) {
        Dump(keys);
        return;
    }
    std::size_t dropped = 0;
    for (const std::string_view key : keys) {
        dropped += _working.values.erase(std::string(key));
    }
    if (dropped > 0) {
        PublishUpdate();
    }
}

void SettingStore::Commit() {
    if (dumpMode) {
        return;
    }
    _committed = _working;
    PublishUpdate();
}

void SettingStore::Rollback() {
    if (!dumpMode && _working != _committed) {
        _working = _committed;
        PublishUpdate();
    }
}

HRESULT SettingStore::Save() {
    if (dumpMode) {
        return S_OK;
    }
    if (batch.depth > 0) {
        // A store is listed once, however often it is saved in the batch. Its state is committed
        // now, but the file is written in EndBatch, with what the working layer holds by then.
        if (std::ranges::find(batch.saved, this) == batch.saved.end()) {
            batch.saved.push_back(this);
        }
        Commit();
        return S_OK;
    }
    // A failed write does not stop the commit: the working state is still committed, while _saved
    // keeps its old contents and the caller gets the failure.
    const HRESULT result = WriteOwnFile();
    Commit();
    return result;
}

void SettingStore::BeginBatch() {
    ++batch.depth;
}

void SettingStore::EndBatch() {
    if (--batch.depth > 0) {
        return;
    }
    // The depth has to be 0 by now, or Save would only list each store again. The exchange empties
    // the shared list first, so the loop runs over its own copy.
    for (SettingStore* const store : std::exchange(batch.saved, {})) {
        store->Save();
    }
}

HRESULT SettingStore::WriteOwnFile() {
    if (_path.empty()) {
        return S_FALSE;
    }
    // Checked before the overwrite guard, so a save with nothing to write succeeds even when the
    // file must not be replaced.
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
    // Updated only after the file was replaced, so that _saved matches what this store last read
    // or wrote.
    _saved = _working;
    return S_OK;
}

} // namespace nox
