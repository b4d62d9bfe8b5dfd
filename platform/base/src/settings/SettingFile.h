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

/// A missing file is an empty layer. One that cannot be read gives nothing, and `error` names the place.
std::optional<SettingLayer> ReadSettingFile(const std::string& path, std::string& error);

std::string FormatSettingFile(const SettingLayer& layer);

} // namespace nox
