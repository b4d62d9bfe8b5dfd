#pragma once

#include "NoxSettingRepository.h"

namespace nox::layers {

inline bool IsAdministrator() {
    return NoxSettingRepository::GetMode() == NoxSettingRepository::Mode::Administrator;
}

/// The lock character that the dialogs write: a capital letter when set in administrator mode.
inline char LockCharacter(bool locked) {
    const bool administrator = IsAdministrator();
    if (locked) {
        return administrator ? 'O' : 'o';
    }
    return administrator ? 'V' : 'v';
}

inline bool IsLockedCharacter(char lock) {
    return lock == 'O' || lock == 'o';
}

inline bool IsUnlockedCharacter(char lock) {
    return lock == 'V' || lock == 'v';
}

} // namespace nox::layers
