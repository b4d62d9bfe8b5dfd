#include "NoxCatalog.h"

#include "CatalogFile.h"
#include "NoxImmortal.h"
#include "NoxMsgCatalog.h"
#include "NoxRscCatalog.h"
#include "NoxWarning.h"
#include "ResourcePath.h"
#include "TextScan.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

struct nox::CatalogTable {
    CatalogEntries entries;
    /// Empty when the catalog has files and all of them were read.
    std::string error;
};

namespace {

using TablePointer = std::shared_ptr<const nox::CatalogTable>;

/// The catalogs of one kind and language. A missing one is remembered too: widgets ask for many that do not exist.
class Shelf {
public:
    Shelf(std::string_view folder, std::string_view extension, std::string_view language = {})
        : _folder(folder), _extension(extension), _language(language) {}

    bool HasLanguage() const { return !_language.empty(); }

    TablePointer Get(std::string_view name) {
        if (const int revision = nox::ResourcePathRevision(); std::exchange(_revision, revision) != revision) {
            _tables.clear();
        }
        if (const auto found = _tables.find(name); found != _tables.end()) {
            return found->second;
        }
        std::vector<std::string> errors;
        TablePointer table = Read(std::string(name), errors);
        _tables.emplace(name, table);
        // Only now, since the sink of warnings may itself ask for this catalog.
        for (const std::string& error : errors) {
            NoxWarn(error);
        }
        return table;
    }

private:
    std::vector<std::string> FindFiles(const std::string& fileName) const {
        std::vector<std::string> files = nox::FindAllResources(_folder, fileName);
        if (HasLanguage()) {
            const std::vector<std::string> translated = nox::FindAllResources(_folder, _language + '/' + fileName);
            files.insert(files.end(), translated.begin(), translated.end());
        }
        return files;
    }

    TablePointer Read(const std::string& name, std::vector<std::string>& errors) const {
        const auto table = std::make_shared<nox::CatalogTable>();
        const std::vector<std::string> files = FindFiles(name + _extension);
        if (files.empty()) {
            table->error = "there is no catalog " + nox::Quote(name) + " in " + _folder;
        }
        for (const std::string& path : files) {
            if (std::optional<nox::CatalogEntries> entries = nox::ReadCatalogFile(path, table->error)) {
                entries->merge(table->entries);
                table->entries = std::move(*entries);
            } else {
                errors.push_back(table->error);
            }
        }
        return table;
    }

    std::string _folder;
    std::string _extension;
    std::string _language;
    int _revision = 0;
    std::unordered_map<std::string, TablePointer, NoxTextHash, std::equal_to<>> _tables;
};

Shelf MessageShelf(std::string_view language) {
    return {"msgcatalog", ".msg", language};
}

struct Shelves {
    Shelf resources{"rsccatalog", ".rsc"};
    Shelf english = MessageShelf({});
    Shelf translated = MessageShelf({});

    Shelf& Messages() { return translated.HasLanguage() ? translated : english; }
};

Shelves& TheShelves() {
    return NoxImmortal<Shelves>();
}

/// Takes "{N}" if that comes next and there is such a parameter.
const NoxUnicodeString* TakeParameter(std::string_view& text, const NoxMsgParameters& parameters) {
    const std::size_t close = text.find_first_not_of("0123456789", 1);
    if (close == std::string_view::npos || text[close] != '}') {
        return nullptr;
    }
    const std::size_t number = nox::ParseNumber<std::size_t>(text.substr(1, close - 1)).value_or(0);
    if (number < 1 || number > parameters.size()) {
        return nullptr;
    }
    text.remove_prefix(close + 1);
    return &parameters[number - 1];
}

std::string Substitute(std::string_view text, const NoxMsgParameters& parameters) {
    std::string built(nox::TakeUntil(text, "{"));
    while (!text.empty()) {
        if (const NoxUnicodeString* parameter = TakeParameter(text, parameters)) {
            built += parameter->View();
        } else {
            built += '{';
            text.remove_prefix(1);
        }
        built += nox::TakeUntil(text, "{");
    }
    return built;
}

std::optional<NoxUnicodeString> Build(const TablePointer& table, std::string_view key,
                                      const NoxMsgParameters& parameters) {
    const auto found = table->entries.find(key);
    if (found == table->entries.end()) {
        return std::nullopt;
    }
    return Substitute(found->second, parameters);
}

} // namespace

NoxUnicodeString NoxCatalog::GetError() const {
    return _table ? _table->error : std::string();
}

bool NoxCatalog::Use(std::shared_ptr<const nox::CatalogTable> table) {
    _table = std::move(table);
    return _table->error.empty();
}

std::optional<NoxUnicodeString> NoxCatalog::Find(std::string_view key, const NoxMsgParameters& parameters) const {
    return _table ? Build(_table, key, parameters) : std::nullopt;
}

NoxUnicodeString NoxMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const NoxMsgParameters& parameters, const NoxUnicodeString& defaultText) {
    return Build(TheShelves().Messages().Get(catalog), key, parameters).value_or(defaultText);
}

NoxUnicodeString NoxMsgCatalog::BuildEnglishMessage(std::string_view catalog, std::string_view key,
                                                    const NoxMsgParameters& parameters,
                                                    const NoxUnicodeString& defaultText) {
    return Build(TheShelves().english.Get(catalog), key, parameters).value_or(defaultText);
}

void NoxMsgCatalog::SetLanguage(std::string_view language) {
    TheShelves().translated = MessageShelf(language);
}

bool NoxMsgCatalog::LoadMsgCatalog(std::string_view catalog) {
    return Use(TheShelves().Messages().Get(catalog));
}

std::optional<NoxUnicodeString> NoxRscCatalog::BuildResource(std::string_view catalog, std::string_view key) {
    return Build(TheShelves().resources.Get(catalog), key, {});
}

bool NoxRscCatalog::LoadRscCatalog(std::string_view catalog) {
    return Use(TheShelves().resources.Get(catalog));
}
