#pragma once

#include "NoxString.h"

#include <functional>
#include <utility>

/// The lock of a setting, as the character that stands for it. Capitals are seen in administrator mode only.
enum class NoxLockState : char {
    Absent = 0,
    Free = 'v',
    Locked = 'o',
    AdminFree = 'V',
    AdminLocked = 'O',
};

constexpr bool NoxIsLocked(NoxLockState state) {
    return state == NoxLockState::Locked || state == NoxLockState::AdminLocked;
}

constexpr NoxLockState NoxMakeLockState(bool locked, bool administrator) {
    if (administrator) {
        return locked ? NoxLockState::AdminLocked : NoxLockState::AdminFree;
    }
    return locked ? NoxLockState::Locked : NoxLockState::Free;
}

/// What was known of one setting when it was asked for, and how to lock it. Empty until a repository fills it.
class NoxSettingInfo {
public:
    /// Where the value that is read comes from. Default means that none is stored.
    enum class Level { Default, Administrator, User };

    bool IsEmpty() const { return _lock == NoxLockState::Absent; }
    Level GetLevel() const { return _level; }
    bool HasValue() const { return _level != Level::Default; }
    /// Whether the value differs from the one that a reset would leave.
    bool IsChanged() const { return _changed; }
    NoxLockState GetLock() const { return _lock; }
    bool IsLocked() const { return NoxIsLocked(_lock); }
    bool IsAdministratorMode() const { return _lock == NoxMakeLockState(IsLocked(), true); }
    const NoxString& GetAutomationName() const { return _automationName; }

    /// Describes another setting: whatever SetFunc recorded is forgotten.
    void Set(Level level, NoxLockState lock, bool changed) {
        *this = {};
        _level = level;
        _lock = lock;
        _changed = changed;
    }

    /// The operations are invoked as (controller, NoxSettingInfo*) and (controller, bool), and answer a result code.
    /// The controller must outlive every copy of this information.
    template <class InfoOperation, class LockOperation, class Controller>
    void SetFunc(InfoOperation info, LockOperation lock, Controller* controller, NoxString automationName) {
        _infoOperation = [=](NoxSettingInfo& out) { return std::invoke(info, controller, &out) >= 0; };
        _lockOperation = [=](bool locked) { return std::invoke(lock, controller, locked) >= 0; };
        _automationName = std::move(automationName);
    }

    /// Runs the recorded lock operation, then refreshes. False when there is none or it refuses.
    bool ApplyLock(bool locked) {
        if (!_lockOperation || !_lockOperation(locked)) {
            return false;
        }
        Refresh();
        return true;
    }

    /// Asks the recorded information operation again. False, with nothing changed, when there is none or it fails.
    bool Refresh() {
        NoxSettingInfo fresh;
        if (!_infoOperation || !_infoOperation(fresh)) {
            return false;
        }
        _level = fresh._level;
        _lock = fresh._lock;
        _changed = fresh._changed;
        return true;
    }

private:
    Level _level = Level::Default;
    NoxLockState _lock = NoxLockState::Absent;
    bool _changed = false;
    std::function<bool(NoxSettingInfo&)> _infoOperation;
    std::function<bool(bool)> _lockOperation;
    NoxString _automationName;
};
