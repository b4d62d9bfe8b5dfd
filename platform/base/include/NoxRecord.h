#pragma once

#include "NoxApi.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Whether the user's gestures are being captured or replayed, and by which level of each piece of software a
/// replayed record was made. Normally neither; the host says otherwise.
class NOX_API NoxRecord {
public:
    enum class Mode { Off, Capture, Replay };

    /// The level of the viewers' records. Anything lower than kCurrentViewerLevel is an old record.
    static constexpr std::string_view kViewerLevelName = "KvuRecordLevel";
    static constexpr int kCurrentViewerLevel = 22;

    NoxRecord();

    /// Never null.
    static NoxRecord* GetMain();

    bool IsCapture() const { return _mode == Mode::Capture; }
    bool IsReplay() const { return _mode == Mode::Replay; }
    void SetMode(Mode mode) { _mode = mode; }

    /// False, leaving the caller's preset in `level`, when the record has no such level.
    bool GetSoftwareRecordLevel(std::string_view name, int& level) const;
    void SetSoftwareRecordLevel(std::string_view name, int level);

private:
    Mode _mode = Mode::Off;
    std::map<std::string, int, std::less<>> _levels;
};
