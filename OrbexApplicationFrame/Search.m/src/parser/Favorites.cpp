#include "Lexis.h"
#include "NoxApfSearchTrace.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxPathElement.h"
#include "NoxScopeGuard.h"
#include "NoxSearchColorCriteria.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchContext.h"
#include "NoxSearchInsideCriteria.h"
#include "NoxSearchLayerCriteria.h"
#include "NoxSearchNOTCriteria.h"
#include "NoxSearchStyleCriteria.h"
#include "NoxSearchWeightCriteria.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

// A favourite is a query called by name: one that the user stored, or one of the built-in ones, some of which take a
// property or a container from the one selected object.

using namespace nox::search;

bool Analyser::_firstFavorite = true;
bool Analyser::_uniqueContextInFavorites = false;
int Analyser::_favoritesScope = 0;
bool Analyser::_selectionExpected = false;
bool Analyser::_referenceRefused = false;

namespace {

using Texts = NoxListValNoxUnicodeString;

/// The scope of the built-in favourites.
constexpr const char* kEverywhere = "all";

/// What follows the name of a built-in favourite, such as "*col", is a value.
constexpr int kBuiltInNameLength = 4;

struct Favorite {
    Criteria criteria;
    NoxUnicodeString scope = {};
};

/// The favourites whose decoding is in progress, so that one that calls itself fails instead of recursing.
std::vector<NoxUnicodeString>& FavoritesInProgress() {
    static std::vector<NoxUnicodeString> names;
    return names;
}

// Stored favourites.

std::optional<int> FindStored(const Texts& names, const NoxUnicodeString& name) {
    for (const NoxUnicodeString& candidate : {name, Analyser::RemoveQuotes(name)}) {
        for (int position = 1; position <= names.Size(); ++position) {
            if (names[position].Strip() == candidate) {
                return position;
            }
        }
    }
    return std::nullopt;
}

Favorite DecodeStored(const NoxUnicodeString& name, const NoxUnicodeString& query, NoxUnicodeChar separator) {
    std::vector<NoxUnicodeString>& inProgress = FavoritesInProgress();
    if (std::ranges::find(inProgress, name) != inProgress.end()) {
        NoxSearchTraceValue("  favourite calls itself", name);
        return {};
    }
    inProgress.push_back(name);
    const NoxScopeGuard done([&inProgress] { inProgress.pop_back(); });

    Favorite favorite;
    NoxUnicodeString text = query.Strip();
    if (const int cut = Analyser::SearchSubString(text, NoxUnicodeString(separator)); cut > 0) {
        favorite.scope = text.SubString(cut + 1).Strip();
        text = text.SubString(0, cut);
    }
    NoxUnicodeString peeled = text;
    if (Analyser::CheckAndPeelString(peeled)) {
        favorite.criteria = Analyser::AnalyseString(peeled);
    }
    return favorite;
}

std::optional<Favorite> FindStoredFavorite(const NoxUnicodeString& name) {
    Texts names;
    Texts queries;
    Texts tfQueries;
    NoxKeyboardAnalyser::ReadFavorites(names, queries, tfQueries);
    const std::optional<int> position = FindStored(names, name);
    if (!position) {
        return std::nullopt;
    }
    const NoxUnicodeString neutral = *position <= tfQueries.Size() ? tfQueries[*position].Strip() : "";
    const NoxUnicodeString key = names[*position].Strip();
    return neutral.IsEmpty() ? DecodeStored(key, queries[*position], Analyser::GetSeparator())
                             : DecodeStored(key, neutral, Analyser::_TRANS_FORMAT_SEPARATOR);
}

// Built-in favourites that take something from the selected object.

/// The path of the one selected object; null, with the selection emptied, when there is not exactly one.
NoxHandle<NoxPathElement> TakeTheSelectedPath(bool& expected) {
    NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    NoxCSO* const selection = editor ? editor->GetCSO() : nullptr;
    if (selection && selection->GetSize() == 1) {
        return NoxHandle<NoxPathElement>(NoxCast<NoxPathElement>(selection->GetElement(1)));
    }
    if (selection) {
        selection->Empty();
    }
    expected = true;
    NoxSearchTraceLine("  selection expected");
    return nullptr;
}

// The workbenches whose types the built-in favourites name. The sample workbench is the modelling, drawing and sketch
// workbench at once; its types are written "Shapes.Type" here.

constexpr const char* kLocalizedTypes = "Shapes.";
constexpr const char* kNeutralTypes = "ShapesSearch.Shp";

/// A query of those types in the reading in progress.
NoxUnicodeString InReading(const char* query) {
    NoxUnicodeString text(query);
    if (Analyser::_transFormatQuery) {
        text.ReplaceAll(kLocalizedTypes, kNeutralTypes);
    }
    return text;
}

/// The lines and the points, to which the properties of lines and points belong.
constexpr const char* kLineQuery = "(Shapes.Line)";
constexpr const char* kPointQuery = "(Shapes.Point)";

struct TypeFavorite {
    const char* name;
    const char* query; ///< A union of types alone is read as a type query.
};

constexpr TypeFavorite kTypeFavorites[] = {
    {"*pln", "Shapes.Plane"},
    {"*sur", "(Shapes.Surface) - (Shapes.Plane)"},
    {"*fac", "Topology.VmxFace"},
    {"*vol", "Shapes.Solid"},
    {"*ln", "Shapes.Line"},
    {"*pt", "Shapes.Point"},
    {"*crv", "(Shapes.Curve) - (Shapes.Line)"},
    {"*skt", "Shapes.Sketch"},
    {"*axs", "Shapes.AxisSystem"},
    {"*fta", "Shapes.Annotation"},
};

Criteria DecodeTypes(const TypeFavorite& favorite) {
    const NoxUnicodeString query = InReading(favorite.query);
    return query.Contains("(") ? Analyser::AnalyseString(query) : Analyser::CreateTypeComplexCriteria(query);
}

struct PropertyFavorite {
    const char* name;    ///< Followed by a value, a query of the keyword.
    const char* keyword; ///< Its language-neutral form, which both readings know.
    const char* ofKind;  ///< The query that it is intersected with: lines or points; null for none.
    Criteria (*fromPath)(NoxPathElement* path);
};

template <class Criterion>
Criteria FromPath(NoxPathElement* path) {
    return NoxNew<Criterion>(path);
}

constexpr PropertyFavorite kPropertyFavorites[] = {
    {"*col", "Color", nullptr, FromPath<NoxSearchColorCriteria>},
    {"*lay", "Layer", nullptr, FromPath<NoxSearchLayerCriteria>},
    {"*lnw", "Weight", kLineQuery, FromPath<NoxSearchWeightCriteria>},
    {"*lnt", "Dashed", kLineQuery, FromPath<NoxSearchDashedCriteria>},
    {"*ptt", "Symbol", kPointQuery, FromPath<NoxSearchSymbolCriteria>},
};

Favorite DecodeProperty(const PropertyFavorite& favorite, const NoxUnicodeString& name, bool& expected) {
    const NoxUnicodeString value = name.SubString(kBuiltInNameLength);
    if (!value.IsEmpty()) {
        const NoxUnicodeString term = NoxUnicodeString(favorite.keyword) + "=" + value;
        return {favorite.ofKind ? Analyser::AnalyseString(InReading(favorite.ofKind) + " & " + term)
                                : Analyser::CreateComplexCriteria(term),
                kEverywhere};
    }
    const NoxHandle<NoxPathElement> path = TakeTheSelectedPath(expected);
    if (!path) {
        return {};
    }
    Criteria property = favorite.fromPath(path.get());
    if (!favorite.ofKind) {
        return {std::move(property), kEverywhere};
    }
    Criteria ofKind = Analyser::AnalyseString(InReading(favorite.ofKind));
    return {ofKind ? NoxNew<NoxSearchINTERCriteria>(std::move(ofKind), std::move(property)) : nullptr, kEverywhere};
}

// Built-in favourites that search inside the container of the selected object.

struct ReferenceFavorite {
    const char* name;
    std::array<const char*, 2> containerKinds; ///< The second may be null.
    const char* text;
    const char* errorKey;
    const char* errorText;
};

constexpr ReferenceFavorite kReferenceFavorites[] = {
    {"*prt", {"MechanicalPart"}, "*PRT", "RefPRT", "The reference element must be in a Mechanical Part."},
    {"*pbd",
     {"PartBody", "HybridBody"},
     "*PBD",
     "RefPBD",
     "The reference element must be in a Part body or an Hybrid body."},
    {"*gst", {"GeometricalSet"}, "*GST", "RefGST", "The reference element must be in a Geometrical Set."},
    {"*ogs", {"GeometricalSet"}, "*OGS", "RefOGS", "The reference element must be in an Ordered Geometrical Set."},
};

/// The path from the top down to the first object of one of those kinds; null when there is none.
NoxHandle<NoxPathElement> CutAtContainer(const NoxPathElement& path, std::span<const char* const> kinds) {
    auto container = NoxNew<NoxPathElement>();
    for (int position = 0; position < path.GetSize(); ++position) {
        NoxBaseUnknown* const object = path[position];
        container->AddChildElement(object);
        if (object && std::ranges::any_of(kinds, [&](const char* kind) { return kind && object->IsAKindOf(kind); })) {
            return container;
        }
    }
    return nullptr;
}

Favorite DecodeReference(const ReferenceFavorite& favorite, bool& expected, bool& refused) {
    const NoxHandle<NoxPathElement> path = TakeTheSelectedPath(expected);
    if (!path) {
        return {};
    }
    const NoxHandle<NoxPathElement> container = CutAtContainer(*path, favorite.containerKinds);
    if (!container) {
        if (NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
            editor->GetCSO()->Empty();
        }
        Refuse(Message(favorite.errorKey, favorite.errorText));
        refused = true;
        return {};
    }
    return {NoxNew<NoxSearchInsideCriteria>(container.get(), favorite.text), kEverywhere};
}

/// Nothing for a name that is none of them.
std::optional<Favorite> DecodeBuiltIn(const NoxUnicodeString& typed, bool& expected, bool& refused) {
    if (typed == "*") {
        return Favorite{Analyser::CreateTypeComplexCriteria("t:*"), kEverywhere};
    }
    const NoxUnicodeString name = typed.ToLower();
    if (name.SearchSubString("*sst") != NoxUnicodeString::kNotFound) {
        return name.GetLengthInChar() > kBuiltInNameLength
                   ? Favorite{Analyser::CreateTypeComplexCriteria("set=" + typed.SubString(kBuiltInNameLength)),
                              kEverywhere}
                   : Favorite{};
    }
    for (const TypeFavorite& favorite : kTypeFavorites) {
        if (name == favorite.name) {
            return Favorite{DecodeTypes(favorite), kEverywhere};
        }
    }
    for (const ReferenceFavorite& favorite : kReferenceFavorites) {
        if (name == favorite.name) {
            return DecodeReference(favorite, expected, refused);
        }
    }
    for (const PropertyFavorite& favorite : kPropertyFavorites) {
        if (name.SearchSubString(favorite.name) != NoxUnicodeString::kNotFound) {
            return DecodeProperty(favorite, typed, expected);
        }
    }
    return std::nullopt;
}

/// The localized short word first, then the language-neutral one; Everywhere for neither.
int FindScope(const NoxUnicodeString& word) {
    std::optional<int> neutral;
    int index = 1;
    do {
        const Analyser::scope entry = Analyser::GetScope(index);
        if (word == entry.nlsShort) {
            return entry.value;
        }
        if (!neutral && word == entry.transFormatShort) {
            neutral = entry.value;
        }
    } while (index != 0);
    return neutral.value_or(static_cast<int>(NoxSearchContext::Scope::Everywhere));
}

} // namespace

void Analyser::InitializeDecode() {
    _firstFavorite = true;
    _uniqueContextInFavorites = false;
    _selectionExpected = false;
    _referenceRefused = false;
}

Criteria Analyser::DecodeFavoriteToCriteria(NoxUnicodeString name, Comparison comparison) {
    if (!IsEquality(comparison)) {
        return nullptr;
    }
    name = name.Strip();
    NoxSearchTraceValue("Favorite", name);
    std::optional<Favorite> favorite = FindStoredFavorite(name);
    if (!favorite) {
        favorite = DecodeBuiltIn(name, _selectionExpected, _referenceRefused).value_or(Favorite{});
    }
    if (_referenceRefused) {
        return nullptr;
    }
    if (comparison == Comparison::Different && favorite->criteria) {
        favorite->criteria = NoxNew<NoxSearchNOTCriteria>(std::move(favorite->criteria));
    }
    const int scope = FindScope(favorite->scope);
    if (std::exchange(_firstFavorite, false)) {
        _uniqueContextInFavorites = true;
        _favoritesScope = scope;
    } else if (_uniqueContextInFavorites && _favoritesScope != scope) {
        _uniqueContextInFavorites = false;
    }
    return std::move(favorite->criteria);
}
