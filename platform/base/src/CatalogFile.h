#pragma once

#include "NoxString.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace nox {

using CatalogEntries = std::unordered_map<std::string, std::string, NoxTextHash, std::equal_to<>>;

/// Reads the format described with NoxCatalog. On failure `error` names the file and the line.
std::optional<CatalogEntries> ReadCatalogFile(const std::string& path, std::string& error);

} // namespace nox
