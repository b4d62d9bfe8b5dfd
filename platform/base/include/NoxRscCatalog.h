#pragma once

#include "NoxApi.h"
#include "NoxCatalog.h"
#include "NoxUnicodeString.h"

#include <optional>
#include <string_view>

/// Values that are the same in every language, such as icon names and priorities: rsccatalog/NAME.rsc.
/// A missing catalog or key gives nothing, which is not the same as an empty value.
class NOX_API NoxRscCatalog : public NoxCatalog {
public:
    static std::optional<NoxUnicodeString> BuildResource(std::string_view catalog, std::string_view key);

    /// False when the catalog is missing or malformed.
    bool LoadRscCatalog(std::string_view catalog);
    std::optional<NoxUnicodeString> GetCatalogRsc(std::string_view key) const { return Find(key, {}); }
};
