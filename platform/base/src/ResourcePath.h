#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nox {

/// Every file `name` in the sub-directory `folder` of a resource directory, the installation's first.
std::vector<std::string> FindAllResources(std::string_view folder, std::string_view name);

/// Changes whenever the set of resource directories does.
int ResourcePathRevision();

} // namespace nox
