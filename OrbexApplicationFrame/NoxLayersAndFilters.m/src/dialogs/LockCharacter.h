#pragma once

#include "NoxSettingRepository.h"

namespace nox::layers {

/// The lock character that the dialogs write: a capital letter when set in administrator mode.
inline char LockCharacter(bool locked) {
    const bool administrator = NoxSettingRepository::GetMode() == NoxSettingRepository::Mode::Administrator;
    if (locked) {
        return administrator ? 'O' : 'o';
    }
    return administrator ? 'V' : 'v';
}

inline bool IsLockedCharacter(char lock) {
    return lock == 'O' || lock == 'o';
}

} // namespace nox::layers
