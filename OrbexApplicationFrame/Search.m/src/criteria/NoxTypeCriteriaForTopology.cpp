/*
 * Decides whether an object matches a type criterion and writes that criterion back as query text,
 * once for topology cells and once for Q7 models. Cells are matched by the class name of their
 * implementation against fixed lists, Q7 models against a list of names given by the caller. In
 * both, ReadEquality turns the comparison into Different, which then inverts the match in Selects
 * and changes the text that WriteTypeText builds.
 */
#include "NoxTypeCriteriaForTopology.h"

#include "NoxCheck.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "parser/Lexis.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

using nox::search::Analyser;

namespace {

/// The implementation classes of the geometric modeller's cells, by the kind that they are.
constexpr std::array<std::string_view, 1> kFaces{"NoxRSurImpl"};
constexpr std::array<std::string_view, 3> kEdges{"NoxREdgeImpl", "NoxBorderREdgeImpl", "NoxWireREdgeImpl"};
constexpr std::array<std::string_view, 3> kPoints{"NoxFVertexImpl", "NoxBorderFVertexImpl", "NoxWireFVertexImpl"};

bool IsOneOf(std::span<const std::string_view> classes, std::string_view name) {
    return std::ranges::find(classes, name) != classes.end();
}

// The wildcard alias tries all three lists, so it answers whether the name is a cell at all; an
// alias that is none of the four matches nothing.
bool IsCellOfKind(std::string_view alias, std::string_view name) {
    const bool any = alias == NoxSearchCriteria::kAnyTopologyType;
    return ((any || alias == NoxTypeCriteriaForTopology::kFace) && IsOneOf(kFaces, name)) ||
           ((any || alias == NoxTypeCriteriaForTopology::kEdge) && IsOneOf(kEdges, name)) ||
           ((any || alias == NoxTypeCriteriaForTopology::kPoint) && IsOneOf(kPoints, name));
}

constexpr const char* kTopologyWorkshop = "Topology";
constexpr const char* kQ7ModelWorkshop = "Q7Model";
constexpr const char* kQ7Derivation = "Nox_UGE";

/// "Topology.NAME", or with "!=" the type keyword: "Type!=NAME".
NoxUnicodeString WriteTypeText(bool localized, const NoxUnicodeString& typeKeyword, bool different,
                               const char* workshop, const NoxUnicodeString& name) {
    if (different) {
        return typeKeyword + "!=" + name;
    }
    // Only the localized form goes through the catalog, under a key such as "Topology.Workshop".
    return (localized ? Analyser::use_catalog(NoxString(workshop) + ".Workshop", workshop)
                      : NoxUnicodeString(workshop)) +
           "." + name;
}

} // namespace

// Topology.

NoxTypeCriteriaForTopology::NoxTypeCriteriaForTopology(const NoxString& alias, const NoxUnicodeString& nlsName,
                                                       Comparison comparison)
    : TopologyAlias(alias), TopologyNLSName(nlsName) {
    ReadEquality(comparison, Different);
}

HRESULT NoxTypeCriteriaForTopology::SetParameters(const NoxString& alias, Comparison comparison,
                                                  NoxUnicodeString nlsName) {
    if (alias.IsEmpty()) {
        return E_FAIL;
    }
    TopologyAlias = alias;
    if (Failed(ReadEquality(comparison, Different))) {
        return E_FAIL;
    }
    TopologyNLSName = std::move(nlsName);
    return S_OK;
}

HRESULT NoxTypeCriteriaForTopology::GetTopologyType(NoxString& type) {
    // With "!=" the wanted cells are of several kinds, so every kind is asked for and the search
    // removes the excluded one afterwards through IsSelected.
    type = Different ? NoxString(kAnyTopologyType) : TopologyAlias;
    return S_OK;
}

HRESULT NoxTypeCriteriaForTopology::NoType() {
    // S_FALSE is a success code too, so callers must compare with S_OK rather than use Succeeded.
    return TopologyAlias == kAnyTopologyType ? S_OK : S_FALSE;
}

HRESULT NoxTypeCriteriaForTopology::SetWildCard() {
    TopologyAlias = kAnyTopologyType;
    return S_OK;
}

bool NoxTypeCriteriaForTopology::Selects(NoxBaseUnknown& object) {
    const NoxBaseUnknown* const implementation = object.GetImpl();
    // The first test keeps "!=" within cells. With the alias kEdge and Different set,
    // "NoxRSurImpl" is selected, "NoxREdgeImpl" is not, and an object that is no cell is refused
    // either way.
    return implementation && IsCellOfKind(kAnyTopologyType, implementation->IsA()) &&
           IsCellOfKind(TopologyAlias, implementation->IsA()) != Different;
}

HRESULT NoxTypeCriteriaForTopology::WriteQuery(Reading reading, NoxUnicodeString& query) {
    // This reading writes the alias and so works without a localized name; any other reading fails
    // when that name is empty and leaves the query untouched.
    if (reading == Reading::TransFormat) {
        query = WriteTypeText(false, Keyword(reading, "Type", "Type"), Different, kTopologyWorkshop,
                              NoxUnicodeString(TopologyAlias));
        return S_OK;
    }
    if (TopologyNLSName.IsEmpty()) {
        return E_FAIL;
    }
    query = WriteTypeText(true, Keyword(reading, "Type", "Type"), Different, kTopologyWorkshop,
                          Analyser::CorrectString(TopologyNLSName));
    return S_OK;
}

void NoxTypeCriteriaForTopology::TraceFields() const {
    NoxSearchTraceValue("TopologyAlias", TopologyAlias.View());
    NoxSearchTraceValue("TopologyNLSName", TopologyNLSName.View());
    NoxSearchTraceValue("Different", static_cast<int>(Different));
}

// Previous-generation models.

NoxTypeCriteriaForQ7Model::NoxTypeCriteriaForQ7Model(const NoxListValNoxString* names, const NoxString& nlsName,
                                                     Comparison comparison)
    : Q7NLSName(nlsName) {
    // A null list becomes an empty one, so that Selects finds a list to go through.
    SetNames(names ? *names : NoxListValNoxString());
    ReadEquality(comparison, Different);
}

// A single name containing "Nox_UGE" switches the whole list to comparison by derivation, the
// other names included.
void NoxTypeCriteriaForQ7Model::SetNames(NoxListValNoxString names) {
    // Unlike the names themselves, the way to compare them follows every change of the list.
    KindOfMode = std::ranges::any_of(names, [](const NoxString& name) { return name.Contains(kQ7Derivation); });
    // Moved last, since the scan above still reads the names.
    _Q7Types = std::move(names);
}

HRESULT NoxTypeCriteriaForQ7Model::SetParameters(const NoxListValNoxUnicodeString& names, Comparison comparison,
                                                 NoxUnicodeString nlsName) {
    // An empty list is refused before any field changes.
    if (names.IsEmpty()) {
        return E_FAIL;
    }
    NoxListValNoxString classes;
    for (const NoxUnicodeString& name : names) {
        classes.Append(NoxString(name));
    }
    SetNames(std::move(classes));
    if (Failed(ReadEquality(comparison, Different))) {
        return E_FAIL;
    }
    Q7NLSName = NoxString(nlsName);
    return S_OK;
}

HRESULT NoxTypeCriteriaForQ7Model::NoType() {
    // A list never set and an empty one both count as no type.
    return !_Q7Types || _Q7Types->IsEmpty() ? S_OK : S_FALSE;
}

HRESULT NoxTypeCriteriaForQ7Model::MoreThanOneType() {
    return _Q7Types && _Q7Types->Size() >= 2 ? S_OK : S_FALSE;
}

// Precondition: _Q7Types is set, which Selects checks before calling.
bool NoxTypeCriteriaForQ7Model::IsListed(NoxBaseUnknown& implementation) const {
    return std::ranges::any_of(*_Q7Types, [&](const NoxString& name) {
        // IsAKindOf also accepts derived classes, while the other branch needs the exact class
        // name.
        return KindOfMode ? implementation.IsAKindOf(name) : implementation.IsA() == name.View();
    });
}

bool NoxTypeCriteriaForQ7Model::Selects(NoxBaseUnknown& object) {
    if (!_Q7Types) {
        NoxSysCheckFailure("ExpressionCheck:_Q7Types", __FILE__, __LINE__);
        return false;
    }
    NoxBaseUnknown* const implementation = object.GetImpl();
    // An object without implementation counts as not listed, so "!=" selects it, unlike in the
    // topology criterion.
    return (implementation && IsListed(*implementation)) != Different;
}

HRESULT NoxTypeCriteriaForQ7Model::WriteQuery(Reading reading, NoxUnicodeString& query) {
    const bool localized = reading == Reading::Localized;
    // Only the localized reading insists on a name. Both readings write Q7NLSName, never the class
    // names in the list.
    if (localized && Q7NLSName.IsEmpty()) {
        return E_FAIL;
    }
    query = WriteTypeText(localized, Keyword(reading, "Type", "Type"), Different, kQ7ModelWorkshop,
                          NoxUnicodeString(Q7NLSName));
    return S_OK;
}

void NoxTypeCriteriaForQ7Model::TraceFields() const {
    NoxSearchTraceValue("Q7NLSName", Q7NLSName.View());
    NoxSearchTraceValue("KindOfMode", static_cast<int>(KindOfMode));
    NoxSearchTraceValue("Different", static_cast<int>(Different));
}
