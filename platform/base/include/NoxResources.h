#pragma once

#include "NoxApi.h"

#include <optional>
#include <string>
#include <string_view>

/// The installation's resources: share/orbex, beside the directory that holds the platform's libraries.
NOX_API const std::string& NoxGetResourceDirectory();

/// Adds a directory laid out like the installation's. Its files and catalog keys hide those of all earlier ones.
NOX_API void NoxAddResourceDirectory(std::string_view directory);
NOX_API void NoxRemoveResourceDirectory(std::string_view directory);

/// The path of the file `name` in the sub-directory `folder`. A name that leads out of the folder finds nothing.
NOX_API std::optional<std::string> NoxFindResource(std::string_view folder, std::string_view name);
