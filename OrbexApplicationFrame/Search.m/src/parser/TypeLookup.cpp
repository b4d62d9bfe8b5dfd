/*
 * Finds which workbenches and types a name stands for, and gives them as positions in the lists of
 * the shared catalogue _TYPE. InitTypeList must run first: it lists the workbenches and sets the
 * signs that terms are searched for. The types of a workbench, and the attributes of a type, are
 * listed only when a search comes to them. The searches return a table that runs in parallel with
 * the list of workbenches they were given or have filled.
 */
#include "Lexis.h"
#include "NoxApfSearchTrace.h"
#include "NoxEnvironment.h"
#include "NoxITypeDictionary.h"
#include "NoxSearchEditor.h"
#include "NoxSearchPattern.h"
#include "NoxSearchType.h"
#include "engine/NoxApfSearchStaticManager.h"

#include <algorithm>
#include <utility>

using namespace nox::search;

// Type numbers are positions in these lists, so they hold no longer than the lists do.
NoxSearchType Analyser::_TYPE;
NoxListValNoxUnicodeString Analyser::_PRODUCT_PROPERTIES;

namespace {

using Names = NoxSearchType::Names;
using TypeNumbers = Analyser::TypeTable::value_type;

/// The catalogue lists what the session's workbenches and dictionary offer: the next session lists them again.
bool typeListBuilt = false;
// The flag must be reset together with the catalogue: otherwise InitTypeList would return early
// and leave the next session with empty lists.
const NoxAtSessionEnd forgetTypeList([] {
    typeListBuilt = false;
    Analyser::_TYPE.Clear();
});

/// Finds a name of a query, without regard to case, among those of the catalogue.
class NameFinder {
public:
    explicit NameFinder(const NoxUnicodeString& name) : _name(name), _pattern(name, false) {}

    /// A pattern is only ever matched against localized names.
    bool WantsInternalNames() const { return Analyser::_transFormatQuery && !IsPattern(_name); }

    // Positions count from 1, as the lists do, and come in ascending order; no match gives an
    // empty result.
    std::vector<int> FindIn(const Names& names) const {
        std::vector<int> positions;
        for (int position = 1; position <= names.Size(); ++position) {
            if (_pattern.Matches(names[position])) {
                positions.push_back(position);
            }
        }
        return positions;
    }

    const NoxUnicodeString& GetName() const { return _name; }

private:
    NoxUnicodeString _name;
    NoxSearchPattern _pattern;
};

/// This is also what applies the dictionary's changes, so it comes before every look at a workbench's types.
bool BuildTypes(int workbench) {
    Analyser::_TYPE.BuildTypesNamesList(Analyser::_TYPE._WorkshopsNamesList[workbench]);
    return Analyser::_TYPE._TypesNamesList[workbench].has_value();
}

/// In a workbench that the query has named, an internal name counts only with its exact case.
TypeNumbers FindTypesIn(int workbench, const NameFinder& finder, bool workbenchIsNamed) {
    if (!BuildTypes(workbench)) {
        return {};
    }
    const std::optional<Names>& internalNames = Analyser::_TYPE._TypesInternalNamesList[workbench];
    // Without internal names for the workbench, the search falls back on the localized ones.
    const bool internal = finder.WantsInternalNames() && internalNames;
    if (internal && workbenchIsNamed) {
        const int position = internalNames->Locate(finder.GetName());
        return position > 0 ? TypeNumbers{{position, true}} : TypeNumbers();
    }
    TypeNumbers types;
    for (const int position : finder.FindIn(internal ? *internalNames : *Analyser::_TYPE._TypesNamesList[workbench])) {
        // The flag records which list the position belongs to, for FindDictionaryTypes to read the
        // same one.
        types.push_back({position, internal});
    }
    return types;
}

TypeNumbers FindTypesWith(int workbench, const NameFinder& attribute) {
    NoxSearchType& catalogue = Analyser::_TYPE;
    TypeNumbers types;
    if (workbench > catalogue._OldWorkshopsCount && BuildTypes(workbench)) {
        // This is a copy, so the loop does not hold on to a list inside the catalogue while
        // BuildAttributesNamesList works on that catalogue.
        const Names names = *catalogue._TypesNamesList[workbench];
        for (int position = 1; position <= names.Size(); ++position) {
            catalogue.BuildAttributesNamesList(catalogue._WorkshopsNamesList[workbench], names[position]);
            if (!attribute.FindIn(catalogue._AttributesNamesList[workbench][position]).empty()) {
                // The types are numbered in the localized list, so the flag is false even in a
                // _transFormatQuery.
                types.push_back({position, false});
            }
        }
    }
    return types;
}

/// Lists those of `candidates` in which `find` finds types.
template <class Find>
Analyser::TypeTable KeepFruitful(const NoxRawCollint& candidates, NoxRawCollint& workbenches, Find find) {
    Analyser::TypeTable table;
    // `candidates` must be another object than `workbenches`, which is emptied before the loop.
    // Candidates 1, 2 and 3 with types in 1 and 3 leave workbenches 1 and 3 and a table of two
    // entries, so the two lists stay in step.
    workbenches = {};
    for (const int workbench : candidates) {
        if (TypeNumbers types = find(workbench); !types.empty()) {
            workbenches.Append(workbench);
            table.push_back(std::move(types));
        }
    }
    return table;
}

NoxRawCollint AllWorkbenches() {
    NoxRawCollint all;
    for (int workbench = 1; workbench <= Analyser::_TYPE._WorkshopsCount; ++workbench) {
        all.Append(workbench);
    }
    return all;
}

} // namespace

void Analyser::FindWorkshop(const NoxUnicodeString& name, NoxRawCollint& workbenches) {
    // An empty name means every workbench. Matches are appended, so the caller must pass an empty
    // list to get these alone.
    const NameFinder finder(name.IsEmpty() ? "*" : name);
    // In a _transFormatQuery a pattern finds no workbench, since it is not matched against
    // internal names.
    if (_transFormatQuery && !finder.WantsInternalNames()) {
        return;
    }
    for (const int workbench :
         finder.FindIn(_transFormatQuery ? _TYPE._WorkshopsInternalNamesList : _TYPE._WorkshopsNamesList)) {
        workbenches.Append(workbench);
        // Without a "*" the first match is the only one taken, even if several workbenches share
        // the name.
        if (!finder.GetName().Contains("*")) {
            break;
        }
    }
}

Analyser::TypeTable Analyser::FindType(const NoxUnicodeString& name, NoxRawCollint& workbenches) {
    const NameFinder finder(name);
    // An empty list means that no workbench was named, not that none was found. A caller whose
    // workbench is unknown must therefore stop before this, or it would get types from all of
    // them.
    if (workbenches.IsEmpty()) {
        return KeepFruitful(AllWorkbenches(), workbenches,
                            [&](int workbench) { return FindTypesIn(workbench, finder, false); });
    }
    TypeTable table;
    for (const int workbench : workbenches) {
        // An empty entry is kept, so that the table stays in step with the list and the caller can
        // tell that a named workbench lacks the type.
        table.push_back(FindTypesIn(workbench, finder, true));
    }
    return table;
}

Analyser::TypeTable Analyser::FindTypeThroughAttribute(const NoxUnicodeString& workbench, NoxRawCollint& workbenches,
                                                       const NoxUnicodeString& attribute) {
    NoxRawCollint named;
    FindWorkshop(workbench, named);
    const NameFinder finder(attribute);
    return KeepFruitful(named, workbenches, [&](int candidate) { return FindTypesWith(candidate, finder); });
}

void Analyser::InitTypeList() {
    NoxApfSearchStaticManager::GetInstance();
    // Set first: the catalogue makes search editors, which may make criteria, which come here.
    if (std::exchange(typeListBuilt, true)) {
        return;
    }
    NoxSearchTraceLine(" NoxSearchGrammaticalAnalyser::InitTypeList");
    // The dictionary holds its listeners weakly, so the catalogue leaves it by itself when the library is unloaded.
    NoxGlobalFunctions::GetTypeDictionary()->AddListener(_TYPE);
    _TYPE.BuildWorkbenchesNamesList();
    _ALPHABETICAL_OPERATORS = {"=", "!="};
    _NUMERICAL_OPERATORS = {"=", "!=", "<", "<=", ">", ">="};
    // FindSign takes the first entry that it finds and casts its position to Comparison. A sign
    // must therefore stand before any shorter one that it contains, as "<=" does before "<" and
    // "=", and the order must follow the enumeration.
    _OPERATING_SIGNS = {"<=", "<", ">=", ">", "!=", "="};
    GetSeparator();
    GetQuote();
}

void Analyser::InitProductPropertiesList() {
    if (!_PRODUCT_PROPERTIES.IsEmpty()) {
        return;
    }
    NoxSearchTraceLine(" NoxSearchGrammaticalAnalyser::InitProductPropertiesList");
    // The order of these names, and of the two appended below, fixes the position that
    // CreateProductProperty passes on, so a new property belongs at the end.
    for (const NoxString property : {"PartNumber", "Revision", "Definition", "Nomenclature"}) {
        _PRODUCT_PROPERTIES.Append(
            NoxSearchEditor::use_catalog("NoxEditorProduct", "NoxEditorProduct._" + property, property));
    }
    _PRODUCT_PROPERTIES.Append(use_catalog("ProductProperty.DescriptionRef", "DescriptionReference"));
    _PRODUCT_PROPERTIES.Append(use_catalog("ProductProperty.DescriptionInst", "DescriptionInstance"));
}
