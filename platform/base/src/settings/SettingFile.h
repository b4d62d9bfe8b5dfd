#pragma once

#include "settings/SettingValue.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace nox {

/// One state of a repository, which is also what one file holds:
///
///     orbex-settings 1
///     # A comment, which a save does not keep.
///     "Color" int[3] = 0 217 0
///     "Title" text[1] = "Two\nlines"
///     lock "Color"
///     end
///
/// The last line shows that the file is whole.
struct SettingLayer {
    std::map<std::string, SettingValue, std::less<>> values;
    std::set<std::string, std::less<>> locks;

    const SettingValue* Find(std::string_view key) const;
    bool operator==(const SettingLayer&) const = default;
};

/// A plain file name, different for each repository name whatever that holds. Nothing when it is empty or too long.
std::optional<std::string> SettingFileName(std::string_view repository);

/// What reading a settings file gave. A missing file reads as an empty layer.
struct SettingFileReading {
    enum class Outcome {
        Read,
        Unreadable, ///< The file is there but could not be read: it is not a file, access is denied, or it is huge.
        Damaged,    ///< Its contents are not those of a whole settings file.
    };

    Outcome outcome = Outcome::Read;
    /// Empty unless the file was read.
    SettingLayer layer;
    /// What is wrong, and where, unless the file was read.
    std::string error;
};

SettingFileReading ReadSettingFile(const std::string& path);

std::string FormatSettingFile(const SettingLayer& layer);

} // namespace nox
