#include "NoxDialog.h"

#include "NoxMsgCatalog.h"
#include "NoxRscCatalog.h"

namespace {

/// Ends the walk for a class that gives the same catalog at every level.
constexpr int kMaxResourceLevels = 32;

NoxString Qualify(const NoxString& prefix, std::string_view key) {
    return prefix.IsEmpty() ? NoxString(key) : prefix + "." + key;
}

std::optional<NoxUnicodeString> FindInCatalog(const NoxString& catalog, const NoxString& path,
                                              const std::vector<NoxString>& keys) {
    NoxMsgCatalog messages;
    NoxRscCatalog resources;
    const bool hasMessages = messages.LoadMsgCatalog(catalog);
    const bool hasResources = resources.LoadRscCatalog(catalog);
    for (const NoxString& key : keys) {
        const NoxString fullKey = Qualify(path, key);
        if (auto text = hasMessages ? messages.GetCatalogMsg(fullKey) : std::nullopt) {
            return text;
        }
        if (auto text = hasResources ? resources.GetCatalogRsc(fullKey) : std::nullopt) {
            return text;
        }
    }
    return std::nullopt;
}

} // namespace

NoxUnicodeString NoxDialog::GetTitle() const {
    return _title ? *_title : FindResource("Title").value_or(GetName());
}

void NoxDialog::AddResourcePath(const NoxString& catalog, const NoxString& path) {
    _resourcePaths.push_back({catalog, path});
}

NoxUnicodeString NoxDialog::TextOr(const std::optional<NoxUnicodeString>& text, std::string_view key) const {
    return text ? *text : FindResource(key).value_or(NoxUnicodeString());
}

std::optional<NoxUnicodeString> NoxDialog::FindResource(std::string_view key) const {
    const NoxString namedKey = GetName() + "." + key;
    if (auto text = FindInOwnCatalogs({key, namedKey})) {
        return text;
    }
    std::vector<NoxString> keys = {namedKey};
    for (const NoxDialog* above = _parent; above; above = above->_parent) {
        if (auto text = above->FindInOwnCatalogs(keys)) {
            return text;
        }
        // The bare name stays last, so that a qualified key wins over it.
        keys.insert(keys.end() - 1, Qualify(above->GetName(), namedKey));
    }
    return std::nullopt;
}

std::optional<NoxUnicodeString> NoxDialog::FindInOwnCatalogs(const std::vector<NoxString>& keys) const {
    for (int level = 0; level < kMaxResourceLevels; ++level) {
        const NoxString catalog = GetResourceFilename(level);
        if (catalog.IsEmpty()) {
            break;
        }
        if (auto text = FindInCatalog(catalog, {}, keys)) {
            return text;
        }
    }
    for (const ResourcePath& added : _resourcePaths) {
        if (auto text = FindInCatalog(added.catalog, added.path, keys)) {
            return text;
        }
    }
    return std::nullopt;
}
