/*
 * Gives search editors their shared defaults: texts from a message catalogue, the interface behind
 * a type's internal name, and no attribute frame. An interface is looked up in two places, and the
 * trace tells which one answered.
 */
#include "NoxSearchEditor.h"

#include "NoxApfSearchTrace.h"
#include "NoxInterfaceNames.h"
#include "NoxMsgCatalog.h"

#include <optional>

namespace {

std::optional<IID> FindInterface(const NoxString& alias) {
    if (const std::optional<IID> iid = QueryByAlias(alias)) {
        NoxSearchTraceLine("  IID found using QueryByAlias");
        return iid;
    }
    // Asked only when the alias lookup finds nothing, so an alias wins over a dictionary name.
    const std::optional<IID> iid = QueryDicoIIDNameByName(alias);
    NoxSearchTraceLine(iid ? "  IID found using QueryDicoIIDNameByName" : "  !!! IID not found");
    return iid;
}

} // namespace

NoxUnicodeString NoxSearchEditor::use_catalog(const NoxString& catalog, const NoxString& key,
                                              const NoxString& defaultText) {
    const NoxUnicodeString message = NoxMsgCatalog::BuildMessage(catalog, key);
    // A key without a message shows the default text instead of an empty one.
    return message.IsEmpty() ? NoxUnicodeString(defaultText) : message;
}

bool NoxSearchEditor::GetIIDDatum(const NoxTypeClass* type, IID& iid) {
    const std::optional<IID> found = type ? FindInterface(type->GetAliasName()) : std::nullopt;
    // Without a match, or for a null type, `iid` keeps the caller's value.
    iid = found.value_or(iid);
    return found.has_value();
}

NoxAttributeFrame* NoxSearchEditor::GetNoxAttributeFrame(NoxDlgFrame*, const NoxTypeClass*, const NoxUnicodeString&) {
    return nullptr;
}
