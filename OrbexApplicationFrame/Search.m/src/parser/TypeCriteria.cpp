/*
 * Builds the criteria for parallel lists of workbenches and type numbers. A workbench numbered up
 * to _OldWorkshopsCount has a search editor that supplies its type criteria; for later ones the
 * numbers are turned into names of the catalogue and then into types of the dictionary.
 * CreateWTCriteria selects by type alone, while CreateWTACriteria pairs each dictionary type with
 * a test of its attribute. Both return null when nothing could be built, and leave it to the
 * caller to refuse the term.
 */
#include "Lexis.h"
#include "NoxApfSearchTrace.h"
#include "NoxCheck.h"
#include "NoxIAttributesDescription.h"
#include "NoxITypeDictionary.h"
#include "NoxSearchAttributeCriteria.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchType.h"
#include "NoxSearchTypeCriteria.h"

#include <algorithm>

// The criteria of terms that name types, once the lookup has found these in the catalogue.

using namespace nox::search;

namespace {

using Names = NoxSearchType::Names;

/// Joins on the left; either may be null.
template <class Operator>
Criteria Join(Criteria left, Criteria right) {
    // Accepting null on either side lets a loop start from an empty criterion and pass over
    // entries that give none. Two nulls give null.
    return left && right ? NoxNew<Operator>(std::move(left), std::move(right)) : left ? left : right;
}

/// To be of none of several types is to be, for each, not of that one.
Criteria JoinTypes(Criteria left, Criteria right, Comparison comparison) {
    // United instead, "not a Pad" and "not a Pocket" would let everything through, since a Pad is
    // not a Pocket.
    return comparison == Comparison::Equal ? Join<NoxSearchUNIONCriteria>(std::move(left), std::move(right))
                                           : Join<NoxSearchINTERCriteria>(std::move(left), std::move(right));
}

/// The types of the dictionary that one entry of a newer workbench's lists stands for.
NoxListValNoxIType_var FindDictionaryTypes(int workbench, const Analyser::TypeNumber& number) {
    // The position means something only in the list that `internal` selects, so the flag must
    // travel with it.
    const NoxSearchType& catalogue = Analyser::_TYPE;
    const std::optional<Names>& names =
        (number.internal ? catalogue._TypesInternalNamesList : catalogue._TypesNamesList)[workbench];
    Names packages;
    // The test for absent names must come first, since the size is read through the optional. An
    // empty result makes the callers pass over this entry.
    if (!names || number.position > names->Size() ||
        Failed(catalogue.GetListOfPackages(catalogue._WorkshopsNamesList[workbench], packages))) {
        return {};
    }
    const NoxITypeDictionary_var dictionary = NoxGlobalFunctions::GetTypeDictionary();
    NoxListValNoxIType_var types;
    // A localized name fills a list and may yield several types; an internal name yields one at
    // most.
    if (!number.internal) {
        dictionary->FindNLSTypesInPackages((*names)[number.position], packages, types);
    } else if (NoxIType_var type = dictionary->FindTypeInPackages((*names)[number.position], packages)) {
        types.Append(std::move(type));
    }
    if (types.IsEmpty()) {
        NoxSearchTraceLine("  !!! Dictionary->FindNLSTypesInPackages failed");
    }
    return types;
}

/// Calls `visit(workbench, type number)` for each entry of the table.
template <class Visit>
void ForEachType(const NoxRawCollint& workbenches, const Analyser::TypeTable& table, Visit visit) {
    // The workbenches count from 1 and the table from 0, so table[0] goes with workbenches[1]. The
    // loop stops at the end of the shorter list.
    for (int index = 0; index < workbenches.Size() && index < std::ssize(table); ++index) {
        for (const Analyser::TypeNumber& number : table[index]) {
            visit(workbenches[index + 1], number);
        }
    }
}

bool HasSearchEditor(int workbench) {
    // Workbenches count from 1 with the older ones first: with a count of 4, workbench 4 has an
    // editor and 5 does not.
    return workbench <= Analyser::_TYPE._OldWorkshopsCount;
}

Criteria KeepTypedText(Criteria criteria, const NoxUnicodeString& text, bool hasWildcard) {
    // A null criterion passes through untouched, so callers need not test for it first.
    if (criteria && hasWildcard && !Analyser::_transFormatQuery) {
        NOX_CHECK(Succeeded(criteria->SetQuery(text)));
    }
    return criteria;
}

/// The attribute of that name among those that the catalogue lists for a type, as the catalogue spells it.
std::optional<NoxUnicodeString> FindListedAttribute(int workbench, const NoxIType& type, const NoxUnicodeString& name) {
    NoxSearchType& catalogue = Analyser::_TYPE;
    const bool internal = Analyser::_transFormatQuery;
    const NoxUnicodeString& typeName = internal ? type.Name() : type.NLSName();
    // The attribute lists are filled type by type on demand, so this must run before the list is
    // read below.
    catalogue.BuildAttributesNamesList(
        (internal ? catalogue._WorkshopsInternalNamesList : catalogue._WorkshopsNamesList)[workbench], typeName);

    const std::optional<Names>& types =
        (internal ? catalogue._TypesInternalNamesList : catalogue._TypesNamesList)[workbench];
    // Positions count from 1, and 0 stands for a type that is not listed.
    const int position = types ? types->Locate(typeName) : 0;
    if (position == 0) {
        return std::nullopt;
    }
    const NoxUnicodeString sought = WithoutSuffix(name, Analyser::_CAP);
    for (const NoxUnicodeString& listed :
         (internal ? catalogue._AttributesInternalNamesList : catalogue._AttributesNamesList)[workbench][position]) {
        // Internal names must match exactly, localized ones in any case. The catalogue's spelling
        // is returned because Describe searches with it.
        if (internal ? listed == sought : listed.ToLower() == sought.ToLower()) {
            return listed;
        }
    }
    return std::nullopt;
}

std::optional<NoxAttributeInfos> Describe(const NoxIAttributesDescription& description,
                                          const NoxUnicodeString& listed) {
    if (Analyser::_transFormatQuery) {
        return description.FindAttribute(listed);
    }
    // The catalogue adds "_TA" to a localized name that is also a keyword.
    std::optional attribute = description.FindNLSAttribute(listed);
    // For a listed "Color_TA" the order is: that localized name, the same text as an internal
    // name, then the localized "Color". A later step counts only if the earlier ones found
    // nothing.
    attribute = attribute ? attribute : description.FindAttribute(listed);
    return attribute ? attribute : description.FindNLSAttribute(WithoutSuffix(listed, "_TA"));
}

Criteria CreateForAttribute(int workbench, const NoxIType_var& type, const NoxUnicodeString& name,
                            Comparison comparison, const NoxUnicodeString& value) {
    const auto description = NoxQuery<NoxIAttributesDescription>(type);
    if (!description) {
        return nullptr;
    }
    const std::optional<NoxUnicodeString> listed = FindListedAttribute(workbench, *type, name);
    // The warning is appended for each type that does not list the attribute, so one term can
    // append it several times.
    if (!listed) {
        // Only a warning: the query stands.
        Analyser::_ErrorsList.Append(Message(
            "UserAttributeWarning",
            "Unless the '" + name + "' attribute is a user defined attribute, \nthe query is incorrect.", {name}));
        return NoxNew<NoxSearchUserAttributeCriteria>(name, comparison, value);
    }
    const std::optional<NoxAttributeInfos> attribute = Describe(*description, *listed);
    if (!attribute) {
        NoxSearchTraceLine("  !!! NoxAttributeInfos not found");
        return nullptr;
    }
    // The pointer leads to a local value and is good only until this method returns.
    return Analyser::CreateAttributeCriteria(&*attribute, name, comparison, value);
}

} // namespace

Criteria Analyser::CreateWTCriteria(const NoxRawCollint& workbenches, const TypeTable& types,
                                    const NoxUnicodeString& text, Comparison comparison) {
    // JoinTypes treats whatever is not Equal as Different, so order signs must be stopped here.
    if (!IsEquality(comparison)) {
        return nullptr;
    }
    // Editors give one criterion per type, to be joined, whereas all the dictionary types are
    // gathered in a single criterion. The two are joined at the end.
    Criteria byEditors;
    NoxHandle<NoxSearchTypeCriteria> byDictionary;
    ForEachType(workbenches, types, [&](int workbench, const TypeNumber& number) {
        if (HasSearchEditor(workbench)) {
            const NoxTypeClass* const node = _TYPE._OldTypesList[workbench][number.position];
            // The array of editors counts from 0 but the lists of types go by workbench number,
            // hence the - 1: workbench 1 uses editor 0.
            byEditors = JoinTypes(
                byEditors, _TYPE._OldInterfacePointersArray[workbench - 1]->GetSearchTypeCriteria(node, comparison),
                comparison);
            // This ends the visit of one entry, not the whole method.
            return;
        }
        const NoxUnicodeString& workbenchName = _TYPE._WorkshopsInternalNamesList[workbench];
        for (const NoxIType_var& type : FindDictionaryTypes(workbench, number)) {
            // The first type creates the criterion and fixes its comparison. For "!=" on types A
            // and B, it is created as different from A, then B is removed from it.
            if (!byDictionary) {
                byDictionary = NoxNew<NoxSearchTypeCriteria>(type, comparison, workbenchName);
            } else if (comparison == Comparison::Equal) {
                byDictionary->AddType(type, workbenchName);
            } else {
                byDictionary->RemoveType(type, workbenchName);
            }
        }
    });
    return KeepTypedText(JoinTypes(byEditors, byDictionary, comparison), text, text.Contains("*"));
}

Criteria Analyser::CreateWTACriteria(const NoxRawCollint& workbenches, const TypeTable& types,
                                     const NoxUnicodeString& attribute, Comparison comparison,
                                     const NoxUnicodeString& value, const NoxUnicodeString& text) {
    if (comparison == Comparison::None) {
        return nullptr;
    }
    const NoxUnicodeString name = RemoveQuotes(attribute);
    Criteria all;
    ForEachType(workbenches, types, [&](int workbench, const TypeNumber& number) {
        // Workbenches with a search editor contribute no types here, just as FindTypesWith passes
        // them over.
        for (const NoxIType_var& type :
             HasSearchEditor(workbench) ? NoxListValNoxIType_var() : FindDictionaryTypes(workbench, number)) {
            // A type without a usable attribute is left out and the others still count. If none is
            // left, the result is null.
            if (Criteria byValue = CreateForAttribute(workbench, type, name, comparison, value)) {
                // The term's comparison applies to the value, so the type is always tested for
                // equality and the pairs are united even for "!=". Two types give (A and value) or
                // (B and value).
                Criteria byType = NoxNew<NoxSearchTypeCriteria>(type, Comparison::Equal,
                                                                _TYPE._WorkshopsInternalNamesList[workbench]);
                all = Join<NoxSearchUNIONCriteria>(
                    all, NoxNew<NoxSearchINTERCriteria>(std::move(byType), std::move(byValue)));
            }
        }
    });
    // Only a wildcard in the attribute counts here, not one in the type or the value.
    return KeepTypedText(all, text, attribute.Contains("*"));
}
