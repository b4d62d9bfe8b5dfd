#pragma once

#include "NoxBaseUnknown.h"
#include "NoxResult.h"
#include "NoxSettingSession.h"
#include "settings/SettingFile.h"

#include <span>
#include <string>
#include <string_view>

namespace nox {

/// The layers of one repository.
///
/// An administrator is a user whose own file is the administrator's, with no layer beneath it; so nothing here
/// depends on the mode but the choice of files.
class SettingStore : public virtual NoxBaseUnknown {
public:
    SettingStore(std::string_view name, std::string fileName) : _name(name), _fileName(std::move(fileName)) {}

    /// Replaces every layer by what the files hold, without publishing.
    void Load(const NoxSettingSession::Options& options);
    void PublishUpdate();

    /// While it is on, no store changes: a reset dumps what it covers, and the other changes only answer success.
    static void SetDumpMode(bool dumps);
    /// Journals the values that reads give, even while logging is forbidden.
    void Dump() const;
    void Dump(std::span<const std::string_view> keys) const;

    /// The value that a read gives, or null.
    const SettingValue* Find(std::string_view key) const;
    const SettingValue* FindAdminValue(std::string_view key) const { return _admin.Find(key); }
    bool IsLockedByAdmin(std::string_view key) const { return _admin.locks.contains(key); }
    bool IsLocked(std::string_view key) const { return IsLockedByAdmin(key) || _working.locks.contains(key); }
    bool HasUnsavedChanges() const { return _working != _saved; }

    /// Both answer false when the administrator's lock stands in the way.
    bool Write(std::string_view key, SettingValue value);
    bool SetLock(std::string_view key, bool locked);

    void Reset();
    void Reset(std::span<const std::string_view> keys);
    void Commit();
    void Rollback();
    /// Inside a batch it only commits, and the file is written when the outermost batch ends.
    HRESULT Save();

    static void BeginBatch();
    static void EndBatch();

private:
    SettingLayer LoadOwnFile();
    HRESULT WriteOwnFile();

    std::string _name;
    std::string _fileName;
    /// The file that a save replaces; empty when there is none.
    std::string _path;
    /// Set while `_path` is an unreadable file that could not be moved out of the way.
    bool _mustNotOverwrite = false;
    SettingLayer _admin;
    SettingLayer _saved;
    SettingLayer _committed;
    SettingLayer _working;
};

} // namespace nox
