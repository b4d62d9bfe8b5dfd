#pragma once

#include "NoxApi.h"
#include "NoxUnicodeString.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace nox {
struct CatalogTable;
}

/// What replaces {1}, {2}... in a message. A parameter is data: it is never itself searched for parameters.
using NoxMsgParameters = std::vector<NoxUnicodeString>;

/// Texts by key, from the files of one name in the resource directories (NoxResources.h), the later directory winning
/// key by key. A catalog is read once, at its first use, which may be during static initialisation. A file is UTF-8:
///
///     # A comment.
///     Dialog.Title = "Unknown type: {1}"
///     Dialog.Help = "Escapes are \" \\ \n \t and \xHH, "
///                   "and a text may go on."
///
/// A malformed file is left out whole, with one warning that names the file and the line.
class NOX_API NoxCatalog {
public:
    /// Why the last load answered false.
    NoxUnicodeString GetError() const;

protected:
    NoxCatalog() = default;

    bool Use(std::shared_ptr<const nox::CatalogTable> table);
    std::optional<NoxUnicodeString> Find(std::string_view key, const NoxMsgParameters& parameters) const;

private:
    std::shared_ptr<const nox::CatalogTable> _table;
};
