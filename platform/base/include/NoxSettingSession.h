#pragma once

#include "NoxApi.h"
#include "NoxSettingRepository.h"

#include <string>

/// While it lives, every repository is kept in its directories; its end saves those that changed. At most one lives
/// at a time. Outside a session, repositories have the shipped administrator's values and nothing is written.
///
/// Both its start and its end read every open repository anew, so what was written before it is lost.
class NOX_API NoxSettingSession {
public:
    struct Options {
        /// Made at the first save. Empty keeps the user's values in memory only.
        std::string userDirectory = {};
        /// Empty for the shipped one, "admin" in the resources.
        std::string adminDirectory = {};
        /// An administrator edits and saves the administrator's files, and the user's are not read.
        NoxSettingRepository::Mode mode = NoxSettingRepository::Mode::User;
    };

    explicit NoxSettingSession(Options options);
    ~NoxSettingSession();
    NoxSettingSession(const NoxSettingSession&) = delete;
    NoxSettingSession& operator=(const NoxSettingSession&) = delete;

    /// Ends the session now, for a caller that wants to know: false, with warnings, when something could not be saved.
    bool End();

private:
    bool _ended = false;
};
