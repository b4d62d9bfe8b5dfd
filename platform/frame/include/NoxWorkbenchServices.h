#pragma once

#include "NoxApi.h"
#include "NoxList.h"
#include "NoxResult.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

#include <string_view>
#include <vector>

/// Why a workbench's selection filter is being called.
enum class NoxFilterMode { Outside = 0, Pick = 1, Edit = 2 };

/// A workbench that the application offers, with the title and icon under which it is listed. It is declared for as
/// long as this object lives: for a static of a module's registration.cpp, while its library is loaded.
class NOX_API NoxWorkbenchDeclaration {
public:
    NoxWorkbenchDeclaration(NoxString name, NoxUnicodeString title, NoxString icon);
    NoxWorkbenchDeclaration(const NoxWorkbenchDeclaration&) = delete;
    NoxWorkbenchDeclaration& operator=(const NoxWorkbenchDeclaration&) = delete;
    ~NoxWorkbenchDeclaration();

    const NoxString& GetName() const { return _name; }
    const NoxUnicodeString& GetTitle() const { return _title; }
    const NoxString& GetIconName() const { return _icon; }

private:
    NoxString _name;
    NoxUnicodeString _title;
    NoxString _icon;
};

/// A market of the application: a solution that groups workbenches, declared like a workbench. Its entries are
/// workbench names and sub-category entries (NoxWorkbenchSubcategory::SubcategoryMarker and the sub-category's name).
class NOX_API NoxMarket {
public:
    NoxMarket(NoxString name, NoxUnicodeString title, NoxString icon, NoxListValNoxString workbenches);
    NoxMarket(const NoxMarket&) = delete;
    NoxMarket& operator=(const NoxMarket&) = delete;
    ~NoxMarket();

    const NoxString& GetName() const { return _name; }
    const NoxUnicodeString& GetTitle() const { return _title; }
    const NoxString& GetIconName() const { return _icon; }
    const NoxListValNoxString& GetWorkbenches() const { return _workbenches; }

private:
    NoxString _name;
    NoxUnicodeString _title;
    NoxString _icon;
    NoxListValNoxString _workbenches;
};

class NOX_API NoxWorkbenchServices {
public:
    /// The caller of a filter sets the mode for the length of the call, and the filter reads it.
    static void NoxAfrSetSelectionModeForFilter(NoxFilterMode mode);
    static NoxFilterMode NoxAfrGetSelectionModeForFilter();

    /// The markets in the order of their declaration, and their titles, icons and entries in the same order.
    static NoxListValNoxString GetMarketList();
    static NoxListValNoxUnicodeString GetMarketTitleList();
    static NoxListValNoxString GetMarketIconList();
    static std::vector<NoxListValNoxString> GetMarketAndWorkbenches();

    /// E_FAIL, leaving both alone, for a workbench that nobody declared.
    static HRESULT GetWorkbenchTitleAndIconName(std::string_view workbench, NoxUnicodeString& title, NoxString& icon);

    /// The declared workbenches of a sub-category, with their titles and icons; E_FAIL and three empty lists for a
    /// sub-category that nobody declared.
    static HRESULT GetWorkbenchesForSubmarket(std::string_view subcategory, NoxListValNoxString& names,
                                              NoxListValNoxUnicodeString& titles, NoxListValNoxString& icons);
};

/// A group of workbenches inside a market, declared like a workbench.
class NOX_API NoxWorkbenchSubcategory {
public:
    /// What begins a market's entry that stands for a sub-category.
    static constexpr std::string_view SubcategoryMarker = "#Subcategory#";

    NoxWorkbenchSubcategory(NoxString name, NoxUnicodeString title, NoxString icon, NoxListValNoxString workbenches);
    NoxWorkbenchSubcategory(const NoxWorkbenchSubcategory&) = delete;
    NoxWorkbenchSubcategory& operator=(const NoxWorkbenchSubcategory&) = delete;
    ~NoxWorkbenchSubcategory();

    /// Null for a name that nobody declared.
    static const NoxWorkbenchSubcategory* GetSubcategory(std::string_view name);

    const NoxString& GetName() const { return _name; }
    const NoxUnicodeString& GetTitle() const { return _title; }
    const NoxString& GetIconName() const { return _icon; }
    const NoxListValNoxString& GetWorkbenches() const { return _workbenches; }

private:
    NoxString _name;
    NoxUnicodeString _title;
    NoxString _icon;
    NoxListValNoxString _workbenches;
};
