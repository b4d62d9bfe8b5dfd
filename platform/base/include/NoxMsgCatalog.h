#pragma once

#include "NoxApi.h"
#include "NoxCatalog.h"
#include "NoxUnicodeString.h"

#include <optional>
#include <string_view>

/// The texts that the user reads: msgcatalog/NAME.msg in English, overlaid by msgcatalog/LANGUAGE/NAME.msg.
class NOX_API NoxMsgCatalog : public NoxCatalog {
public:
    /// `defaultText`, unchanged, when the catalog or the key is missing.
    static NoxUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                         const NoxMsgParameters& parameters = {},
                                         const NoxUnicodeString& defaultText = {});
    static NoxUnicodeString BuildEnglishMessage(std::string_view catalog, std::string_view key,
                                                const NoxMsgParameters& parameters = {},
                                                const NoxUnicodeString& defaultText = {});

    /// Empty, as at the start, for English.
    static void SetLanguage(std::string_view language);

    /// False when the catalog is missing or malformed.
    bool LoadMsgCatalog(std::string_view catalog);
    /// Nothing for a missing key, which is not the same as an empty message.
    std::optional<NoxUnicodeString> GetCatalogMsg(std::string_view key, const NoxMsgParameters& parameters = {}) const {
        return Find(key, parameters);
    }
};
