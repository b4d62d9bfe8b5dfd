/*
 * Keeps one registry for each kind of declaration (workbench, market, sub-category) and answers
 * every lookup from it. Constructors add the object's address and destructors take it out, so an
 * answer reflects the declarations alive at that moment. The registries own nothing. The list
 * functions copy values out in declaration order, while GetSubcategory hands out the declaration
 * itself.
 */
#include "NoxImmortal.h"
#include "NoxWorkbenchServices.h"

#include <algorithm>
#include <utility>

namespace {

/// The declarations that live, in the order in which they were made.
template <class Declaration>
std::vector<const Declaration*>& Declared() {
    // Being local to a function template, this is a different type for each Declaration, so each
    // kind gets its own list and a market never turns up among the workbenches.
    struct Registry {
        std::vector<const Declaration*> items;
    };
    return NoxImmortal<Registry>().items;
}

// Compares addresses, not names: of two declarations with the same name, only the one being
// destroyed leaves. The rest keep their order.
template <class Declaration>
void Forget(const Declaration* declaration) {
    auto& items = Declared<Declaration>();
    items.erase(std::remove(items.begin(), items.end(), declaration), items.end());
}

// The first declaration made under a name wins, and a later duplicate is found only once the
// earlier one is gone. The pointer is good for as long as that declaration lives.
template <class Declaration>
const Declaration* FindDeclared(std::string_view name) {
    for (const Declaration* const item : Declared<Declaration>()) {
        if (item->GetName() == name) {
            return item;
        }
    }
    return nullptr;
}

/// One list of the markets' values, in market order.
template <class Value, class Getter>
NoxList<Value> MarketColumn(Getter get) {
    // Names, titles and icons are matched by position, so entry 2 of each list is the same market
    // only if no market comes or goes between the calls.
    NoxList<Value> column;
    for (const NoxMarket* const market : Declared<NoxMarket>()) {
        column.Append((market->*get)());
    }
    return column;
}

} // namespace

NoxWorkbenchDeclaration::NoxWorkbenchDeclaration(NoxString name, NoxUnicodeString title, NoxString icon)
    : _name(std::move(name)), _title(std::move(title)), _icon(std::move(icon)) {
    Declared<NoxWorkbenchDeclaration>().push_back(this);
}

NoxWorkbenchDeclaration::~NoxWorkbenchDeclaration() {
    Forget(this);
}

NoxMarket::NoxMarket(NoxString name, NoxUnicodeString title, NoxString icon, NoxListValNoxString workbenches)
    : _name(std::move(name)), _title(std::move(title)), _icon(std::move(icon)), _workbenches(std::move(workbenches)) {
    Declared<NoxMarket>().push_back(this);
}

NoxMarket::~NoxMarket() {
    Forget(this);
}

NoxWorkbenchSubcategory::NoxWorkbenchSubcategory(NoxString name, NoxUnicodeString title, NoxString icon,
                                                 NoxListValNoxString workbenches)
    : _name(std::move(name)), _title(std::move(title)), _icon(std::move(icon)), _workbenches(std::move(workbenches)) {
    Declared<NoxWorkbenchSubcategory>().push_back(this);
}

NoxWorkbenchSubcategory::~NoxWorkbenchSubcategory() {
    Forget(this);
}

const NoxWorkbenchSubcategory* NoxWorkbenchSubcategory::GetSubcategory(std::string_view name) {
    return FindDeclared<NoxWorkbenchSubcategory>(name);
}

NoxListValNoxString NoxWorkbenchServices::GetMarketList() {
    return MarketColumn<NoxString>(&NoxMarket::GetName);
}

NoxListValNoxUnicodeString NoxWorkbenchServices::GetMarketTitleList() {
    return MarketColumn<NoxUnicodeString>(&NoxMarket::GetTitle);
}

NoxListValNoxString NoxWorkbenchServices::GetMarketIconList() {
    return MarketColumn<NoxString>(&NoxMarket::GetIconName);
}

std::vector<NoxListValNoxString> NoxWorkbenchServices::GetMarketAndWorkbenches() {
    std::vector<NoxListValNoxString> lists;
    for (const NoxMarket* const market : Declared<NoxMarket>()) {
        lists.push_back(market->GetWorkbenches());
    }
    return lists;
}

HRESULT NoxWorkbenchServices::GetWorkbenchTitleAndIconName(std::string_view workbench, NoxUnicodeString& title,
                                                           NoxString& icon) {
    // Both outputs are written only after a match, which lets a caller fill in fallbacks
    // beforehand, as GetWorkbenchesForSubmarket does.
    const NoxWorkbenchDeclaration* const declared = FindDeclared<NoxWorkbenchDeclaration>(workbench);
    if (!declared) {
        return E_FAIL;
    }
    title = declared->GetTitle();
    icon = declared->GetIconName();
    return S_OK;
}

HRESULT NoxWorkbenchServices::GetWorkbenchesForSubmarket(std::string_view subcategory, NoxListValNoxString& names,
                                                         NoxListValNoxUnicodeString& titles,
                                                         NoxListValNoxString& icons) {
    names.RemoveAll();
    titles.RemoveAll();
    icons.RemoveAll();
    const NoxWorkbenchSubcategory* const group = NoxWorkbenchSubcategory::GetSubcategory(subcategory);
    if (!group) {
        return E_FAIL;
    }
    for (const NoxString& name : group->GetWorkbenches()) {
        // The result of the lookup is ignored on purpose: an undeclared workbench stays in the
        // lists with its name as title and no icon, so the three lists keep the same length. With
        // A declared and B not, the titles are A's title and "B".
        NoxUnicodeString title = NoxUnicodeString(name);
        NoxString icon;
        GetWorkbenchTitleAndIconName(name, title, icon);
        names.Append(name);
        titles.Append(std::move(title));
        icons.Append(std::move(icon));
    }
    return S_OK;
}
