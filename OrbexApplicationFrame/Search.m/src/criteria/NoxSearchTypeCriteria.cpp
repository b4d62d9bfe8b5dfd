/*
 * Decides whether an object is of the types that a search asks for, and writes that wish back as
 * query text. Two lists carry it: the types sought and the types excluded. AddType and RemoveType
 * change them, each cancelling the opposite entry first, and SetParameters and Merge go through
 * these two. Selects reads the types of the object, or of its publisher, and asks the lists
 * whether they cover them. The lists cache their answers, so a change to their entries has to drop
 * those answers.
 */
#include "NoxSearchTypeCriteria.h"

#include "NoxNavigateInterfaces.h"
#include "NoxPathElement.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchState.h"
#include "NoxSearchType.h"
#include "catalogue/Workbenches.h"

#include <algorithm>
#include <vector>

namespace {

using Analyser = NoxSearchGrammaticalAnalyser;
using Entry = NoxSearchTypeList::Entry;
using Reading = NoxSearchCriteria::Reading;

/// How many of a workbench's packages are searched for a type given by name.
constexpr int kMaxPackages = 9;

NoxUnicodeString TypeText(Reading reading, const Entry& entry) {
    return reading == Reading::Localized ? Analyser::CorrectString(entry.type->NLSName()) : entry.type->Name();
}

/// "workbench.type"; nothing unless the workbench has search information.
std::optional<NoxUnicodeString> QualifiedText(Reading reading, const Entry& entry) {
    const NoxSearchType::Information* const workbench = Analyser::_TYPE.FindInformation(entry.workbench);
    if (!workbench) {
        return std::nullopt;
    }
    return (reading == Reading::Localized ? Analyser::CorrectString(workbench->NLSName) : entry.workbench) + "." +
           TypeText(reading, entry);
}

/// Joins terms from the left: ((a + b) - c).
class TermChain {
public:
    // The first term stands alone. A later one closes a bracket behind itself and opens one at the
    // very front, so the two counts stay equal: a, then b, then c gives "((" in front of "a + b) -
    // c)".
    void Add(std::string_view sign, const NoxUnicodeString& term) {
        if (_text.IsEmpty()) {
            _text = term;
        } else {
            _text.Append(sign).Append(term).Append(")");
            _opening.Append("(");
        }
    }
    NoxUnicodeString GetText() const { return _opening + _text; }

private:
    NoxUnicodeString _opening;
    NoxUnicodeString _text;
};

/// The object whose types and value decide, when it is not the object itself: a published element has no instance of
/// its own, so while only publications are sought, it stands for the object that publishes it, the father of the last
/// object of the path that it gives. Null for any other object, which every search asks about, and which is held
/// already.
NoxBaseUnknown_var FindPublisher(NoxBaseUnknown& object) {
    if (!__ApfPublishedElementsOnly) {
        return nullptr;
    }
    const auto published = NoxQuery<NoxINavigateObjectModify>(&object);
    if (!published || NoxQuery<NoxIInstance>(&object)) {
        return nullptr;
    }
    int goOn = 1;
    const NoxHandle<NoxPathElement> path = published->GetModifiedPath(goOn);
    return path ? (*path)[path->GetSize() - 2] : nullptr;
}

/// Whether an object is a virtual node, which is of no type. Every object is asked, so the type is found once: a name
/// has one type for good, which a later declaration of that class completes.
bool IsVirtualNode(const NoxBaseUnknown& object) {
    static const NoxMetaClass* const virtualNode = fct_FindMetaObject("VirtualNode");
    return object.GetImpl()->IsAKindOf(virtualNode);
}

/// A copy, since a criterion may be merged with itself.
std::vector<Entry> EntriesOf(const NoxSearchTypeList& list) {
    return {list.begin(), list.end()};
}

} // namespace

bool NoxSearchTypeList::Add(const Entry& entry) {
    if (Contains(entry)) {
        return false;
    }
    // The index stores where the entry sits in the list, so that Remove can erase it without a
    // search.
    _index.emplace(KeyOf(entry), _entries.insert(_entries.end(), entry));
    ForgetAnswers();
    return true;
}

bool NoxSearchTypeList::Remove(const Entry& entry) {
    const auto found = _index.extract(KeyOf(entry));
    if (!found) {
        return false;
    }
    _entries.erase(found.mapped());
    ForgetAnswers();
    return true;
}

// True as soon as one of the types is a sort of some entry's type; null types are passed over. The
// type asked last, the answers by type and the answers by name are tried in turn, and the entries
// are gone through only for a name not met since the last change. Two type objects with one name
// thus cost one pass.
bool NoxSearchTypeList::Covers(std::span<const NoxIType_var> types) {
    return std::ranges::any_of(types, [this](const NoxIType_var& type) {
        if (!type) {
            return false;
        }
        if (type.get() == _lastType) {
            return _lastCovered;
        }
        const auto [known, isNewType] = _coveredByType.try_emplace(type.get());
        if (isNewType) {
            const auto [answer, isNewName] = _coveredByName.try_emplace(type->Name());
            if (isNewName) {
                answer->second =
                    std::ranges::any_of(_entries, [&](const Entry& entry) { return type->IsASortOf(entry.type); });
            }
            // The type is stored beside its answer to hold it: the map's key is a bare address,
            // which another type could take over once this one was destroyed.
            known->second = {type, answer->second};
        }
        _lastType = type.get();
        _lastCovered = known->second.second;
        return _lastCovered;
    });
}

// Worked out at the first question after a change, then kept. Selects needs it because an object
// that has a value counts as a literal, whatever its own types say.
bool NoxSearchTypeList::HasLiteral() {
    if (!_hasLiteral) {
        const NoxIType_var literal = NoxGlobalFunctions::FindType(NoxBuiltInType::kLiteral);
        _hasLiteral = std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.type->IsASortOf(literal); });
    }
    return *_hasLiteral;
}

// Add and Remove call this after a real change. A _lastType left in place would go on answering
// for the old entries.
void NoxSearchTypeList::ForgetAnswers() {
    _coveredByName.clear();
    _coveredByType.clear();
    _lastType = nullptr;
    _hasLiteral.reset();
}

NoxSearchTypeCriteria::NoxSearchTypeCriteria(const NoxIType_var& type)
    : NoxSearchTypeCriteria(type, Comparison::Equal, {}) {}

NoxSearchTypeCriteria::NoxSearchTypeCriteria(const NoxIType_var& type, Comparison comparison,
                                             const NoxUnicodeString& workbench) {
    // The result is dropped: a null type, or a comparison that ReadEquality refuses, adds nothing
    // to either list.
    NoxSearchTypeCriteria::SetParameters(type.get(), comparison, workbench);
}

HRESULT NoxSearchTypeCriteria::SetParameters(const NoxUnicodeString& typeInternalName, Comparison comparison,
                                             const NoxUnicodeString& workbench) {
    const NoxIType_var type = workbench.IsEmpty()
                                  ? NoxGlobalFunctions::FindType(typeInternalName)
                                  : NoxGlobalFunctions::GetTypeDictionary()->FindTypeInPackages(
                                        typeInternalName, nox::search::ReadPackages(workbench, kMaxPackages));
    if (!type) {
        NoxSearchTraceLine("  no type found");
        return E_FAIL;
    }
    return SetParameters(type.get(), comparison, workbench);
}

// Adds to what the criterion holds instead of replacing it, so repeated calls build up the two
// lists.
HRESULT NoxSearchTypeCriteria::SetParameters(const NoxIType* type, Comparison comparison,
                                             const NoxUnicodeString& workbench) {
    bool different = false;
    if (Failed(ReadEquality(comparison, different))) {
        return E_FAIL;
    }
    // Holding a type changes only its count of references.
    const NoxIType_var held = const_cast<NoxIType*>(type);
    return different ? RemoveType(held, workbench) : AddType(held, workbench);
}

HRESULT NoxSearchTypeCriteria::AddType(const NoxIType_var& type, const NoxUnicodeString& workbench) {
    if (!type) {
        return E_FAIL;
    }
    const Entry entry{type, workbench};
    // The order of the tests matters. Under a wild card nothing changes. If the same entry was
    // excluded, lifting that exclusion is the whole effect, and the type is not sought as well.
    // S_OK means newly sought; S_FALSE covers the wild card, the lifted exclusion and a duplicate.
    return !_wildCard && !_notSearchedTypes.Remove(entry) && _searchedTypes.Add(entry) ? S_OK : S_FALSE;
}

HRESULT NoxSearchTypeCriteria::RemoveType(const NoxIType_var& type, const NoxUnicodeString& workbench) {
    if (!type) {
        return E_FAIL;
    }
    const Entry entry{type, workbench};
    // A wild card does not stop this, so a search for everything can still exclude types. With A
    // sought, a first call just withdraws A and returns S_FALSE; a second one excludes A and
    // returns S_OK.
    return !_searchedTypes.Remove(entry) && _notSearchedTypes.Add(entry) ? S_OK : S_FALSE;
}

HRESULT NoxSearchTypeCriteria::AddFrom(NoxSearchTypeCriteria* other) {
    return Merge(other, &NoxSearchTypeCriteria::AddType, &NoxSearchTypeCriteria::RemoveType);
}

HRESULT NoxSearchTypeCriteria::RemoveFrom(NoxSearchTypeCriteria* other) {
    return Merge(other, &NoxSearchTypeCriteria::RemoveType, &NoxSearchTypeCriteria::AddType);
}

HRESULT NoxSearchTypeCriteria::Merge(const NoxSearchTypeCriteria* other, Change forSearched, Change forExcluded) {
    if (!other) {
        return E_FAIL;
    }
    // Taken before the first loop, which may alter this list when both criteria are the same one.
    // With A sought and B excluded, RemoveFrom on itself withdraws A, then lifts the exclusion of
    // B, and both lists end empty.
    const std::vector<Entry> excluded = EntriesOf(other->_notSearchedTypes);
    for (const Entry& entry : EntriesOf(other->_searchedTypes)) {
        (this->*forSearched)(entry.type, entry.workbench);
    }
    for (const Entry& entry : excluded) {
        (this->*forExcluded)(entry.type, entry.workbench);
    }
    return S_OK;
}

HRESULT NoxSearchTypeCriteria::NoType() {
    return CountTypes() == 0 ? S_OK : S_FALSE;
}

HRESULT NoxSearchTypeCriteria::MoreThanOneType() {
    return CountTypes() > 1 ? S_OK : S_FALSE;
}

HRESULT NoxSearchTypeCriteria::SetWildCard() {
    // Sought types and a wild card rule each other out: this refuses while there are some, and
    // AddType refuses once the wild card is set.
    if (!_searchedTypes.IsEmpty()) {
        return S_FALSE;
    }
    _wildCard = true;
    return S_OK;
}

bool NoxSearchTypeCriteria::IsQualifiedType() const {
    return CountTypes() == 1 && !_searchedTypes.IsEmpty() &&
           Analyser::_TYPE.FindInformation(_searchedTypes.begin()->workbench);
}

bool NoxSearchTypeCriteria::Selects(NoxBaseUnknown& object) {
    // Comes before the test for virtual nodes, so a criterion without types selects those too.
    if (CountTypes() == 0) {
        return true;
    }
    // Held in a variable because holder is a bare pointer to it, in use until the last test.
    const NoxBaseUnknown_var publisher = FindPublisher(object);
    NoxBaseUnknown* const holder = publisher ? publisher.get() : &object;
    const auto instance = NoxQuery<NoxIInstance>(holder);
    const auto types = instance ? instance->GetTypes() : std::span<const NoxIType_var>();
    const auto isIn = [&](NoxSearchTypeList& list) {
        return list.Covers(types) || (list.HasLiteral() && NoxQuery<NoxIValue>(holder));
    };
    // An empty list sets no condition, and exclusion wins: an object covered by both lists is not
    // selected. The virtual node test looks at the object itself, not at its publisher.
    return (_searchedTypes.IsEmpty() || isIn(_searchedTypes)) &&
           (_notSearchedTypes.IsEmpty() || !isIn(_notSearchedTypes)) && !IsVirtualNode(object);
}

HRESULT NoxSearchTypeCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    const NoxUnicodeString keyword = Keyword(reading, "Type", "Type");
    const auto equalTo = [&](const Entry& entry) {
        return QualifiedText(reading, entry).value_or(keyword + Sign(Comparison::Equal) + TypeText(reading, entry));
    };
    TermChain terms;
    for (const Entry& entry : _searchedTypes) {
        terms.Add(" + ", equalTo(entry));
    }
    for (const Entry& entry : _notSearchedTypes) {
        // With nothing sought there is no set to subtract from, so each excluded type becomes a
        // condition of its own, and the conditions are joined by " & ".
        if (_searchedTypes.IsEmpty()) {
            terms.Add(" & ", keyword + Sign(Comparison::Different) + TypeText(reading, entry));
        } else {
            terms.Add(" - ", equalTo(entry));
        }
    }
    // No types reads as the wild card, whether or not SetWildCard was called.
    query = CountTypes() > 0 ? terms.GetText()
                             : keyword + Sign(Comparison::Equal) + NoxUnicodeString(Analyser::_WILD_CARD_STRING);
    return S_OK;
}
