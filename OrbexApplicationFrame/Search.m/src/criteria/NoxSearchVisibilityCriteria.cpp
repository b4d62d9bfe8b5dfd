/*
 * Selects objects by whether they are shown or hidden, with one criterion of four states and one
 * of two. Both read an object's own show state through ReadOwnShow; the four-state one can also
 * answer from a hidden object above, found in a global. NoxSearchHiddenFathers keeps that global
 * as it is told which objects a walk enters and leaves, and the four-state Selects may fill it
 * too. A second global counts the criteria that call for this. The walk helper looks at it only
 * when it is built, so the criteria have to exist first.
 */
#include "NoxSearchVisibilityCriteria.h"

#include "NoxCheck.h"
#include "NoxICkeParm.h"
#include "NoxIGraphicProperties.h"
#include "NoxIVisProperties.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxPathElement.h"
#include "criteria/GraphicReading.h"
#include "parser/Lexis.h"

#include <optional>
#include <span>

// How many four-state criteria count themselves at the moment; Count keeps it.
int __ApfSearchInheritedVisibilityCriteria = 0;
// The implementation object of the hidden object that the walk is below, or null. No reference is
// held, and the code here just tests and compares the pointer.
NoxBaseUnknown* __ApfInheritedVisibilityHidden = nullptr;

using namespace nox::search;

namespace {

/// A state with the key of its word in the user's language and the word of the language-neutral form.
template <class State>
struct StateWord {
    State state;
    const char* key;
    const char* fixed;

    NoxUnicodeString Localized() const { return NoxKeyboardAnalyser::use_catalog(key, key).Strip(); }
};

using FourStates = NoxSearchSVisibilityCriteria::State;
using TwoStates = NoxSearchVisibilityCriteria::State;

constexpr StateWord<FourStates> kFourStates[] = {
    {FourStates::Visible, "Visible", "visible"},
    {FourStates::Hidden, "Hidden", "hidden"},
    {FourStates::Shown, "Shown", "Shown"},
    {FourStates::Invisible, "Invisible", "invisible"},
};
constexpr StateWord<TwoStates> kTwoStates[] = {
    {TwoStates::Hidden, "Hidden", "hidden"},
    {TwoStates::Visible, "Visible", "visible"},
};

template <class State, std::size_t N>
const StateWord<State>* FindWord(const StateWord<State> (&words)[N], State state) {
    for (const StateWord<State>& word : words) {
        if (word.state == state) {
            return &word;
        }
    }
    return nullptr;
}

// The words are tried in table order and the first match wins, in the user's language or in the
// neutral form. The name is given in the user's language even if the neutral word was typed: "
// Hidden " becomes "hidden", matches, and yields the localized word. Without a match, state and
// name stay as they were.
template <class State, std::size_t N>
HRESULT ReadStateWord(const StateWord<State> (&words)[N], const NoxUnicodeString& text, State& state,
                      NoxUnicodeString& name) {
    const NoxUnicodeString typed = text.ToLower().Strip();
    for (const StateWord<State>& word : words) {
        const NoxUnicodeString localized = word.Localized();
        if (Analyser::Match(localized.ToLower(), typed, false) || Analyser::Match(word.fixed, typed, false)) {
            state = word.state;
            name = localized;
            return S_OK;
        }
    }
    return E_FAIL;
}

/// Gives the state that the text names, with its word; where it names none, Visible and E_FAIL.
template <class State, std::size_t N>
HRESULT ReadStateOrVisible(const StateWord<State> (&words)[N], const NoxUnicodeString& text, State& state,
                           NoxUnicodeString& name) {
    if (Failed(ReadStateWord(words, text, state, name))) {
        state = State::Visible;
        name = "Visible";
        return E_FAIL;
    }
    return S_OK;
}

/// Gives the state with its word; E_FAIL, changing nothing, for a state that has no word.
template <class State, std::size_t N>
HRESULT TakeState(const StateWord<State> (&words)[N], State wanted, State& state, NoxUnicodeString& name) {
    const StateWord<State>* const word = FindWord(words, wanted);
    if (!word) {
        return E_FAIL;
    }
    state = wanted;
    name = word->Localized();
    return S_OK;
}

/// What an object tells of its own show state.
struct OwnShow {
    std::optional<NoxShowAttribut> show;
    bool unreadProperties = false; ///< It has properties, but their show state could not be read.
    bool neither = false;          ///< An older form answered a value that is neither shown nor hidden.
};

// Asks three sources in order: the current properties, an older graphic form, then a parameter.
// The older ones are reached if the object has no such properties, if HasGeometry fails, or if it
// answers kNoxVisUseOlderInterfaces. Once the properties claim the object, a failed read ends the
// search, and no older source is asked in their place.
OwnShow ReadOwnShow(NoxBaseUnknown& object) {
    const auto properties = NoxQuery<NoxIVisProperties>(&object);
    const HRESULT geometry = properties ? properties->HasGeometry(NoxVPGlobal) : E_FAIL;
    if (Succeeded(geometry) && geometry != kNoxVisUseOlderInterfaces) {
        NoxVisPropertiesValues values;
        NoxShowAttribut show{};
        if (Failed(properties->GetPropertiesAtt(values, NoxVPShow, NoxVPGlobal)) || Failed(values.GetShowAttr(show))) {
            return {std::nullopt, true};
        }
        return {show};
    }
    constexpr int kNoAnswer = 2;
    // A form counts as answering if its GetShow is below 2.
    const auto answers = [](NoxIGeometryGraphicProperties& form) { return form.GetShow() < kNoAnswer; };
    if (const NoxIGeometryGraphicProperties_var older = FindOlderForm(object, answers)) {
        switch (older->GetShow()) {
        case NoxIGraphicProperties::kShown:
            return {NoxShowAttribut::Shown};
        case NoxIGraphicProperties::kHidden:
            return {NoxShowAttribut::Hidden};
        default:
            return {std::nullopt, false, true};
        }
    }
    if (const auto parameter = NoxQuery<NoxICkeParm>(&object)) {
        return {parameter->IsHidden() ? NoxShowAttribut::Hidden : NoxShowAttribut::Shown};
    }
    // No source knows the object. Both criteria then leave it out, even when the comparison is
    // Different.
    return {};
}

/// The first hidden object met is the one that the walk goes below.
void RecordHidden(NoxBaseUnknown& object) {
    // A hidden object met further down must not replace the record: Leave clears it for the
    // recorded object alone, so the mark would end with the lower object while the walk was still
    // below the upper one.
    if (!__ApfInheritedVisibilityHidden) {
        __ApfInheritedVisibilityHidden = object.GetImpl();
    }
}

NoxUnicodeString VisibilityKeyword(NoxSearchCriteria::Reading reading) {
    return reading == NoxSearchCriteria::Reading::Localized
               ? NoxKeyboardAnalyser::use_catalog("Visibility", "Visibility")
               : NoxUnicodeString("Visibility");
}

// Serves both criteria; readWord brings in the word table of the one being created. The output has
// to be empty on entry and is filled last, so a text that names no state leaves it empty.
template <class Criterion>
HRESULT CreateVisibility(const NoxUnicodeString& text, NoxSearchCriteria::Comparison comparison,
                         NoxHandle<NoxSearchCriteria>& criterion,
                         HRESULT (*readWord)(const NoxUnicodeString&, typename Criterion::State&, NoxUnicodeString&)) {
    if (!IsEmptyOutput(criterion)) {
        return E_FAIL;
    }
    if (NoxSearchTracing()) {
        NoxSearchTraceLine(NoxUnicodeString(" ") + Criterion::ClassName() + "::CreateCriteria");
    }
    typename Criterion::State state{};
    NoxUnicodeString name;
    if (Failed(readWord(text, state, name))) {
        Refuse(Message("ProblemInVisibilityQuery", "Problem in visibility query", {text}));
        return E_FAIL;
    }
    criterion = NoxNew<Criterion>(name, state, comparison);
    return S_OK;
}

} // namespace

// Four states.

NoxSearchSVisibilityCriteria::NoxSearchSVisibilityCriteria() : _VisibilityName("Invisible"), _uncounted(true) {}

NoxSearchSVisibilityCriteria::NoxSearchSVisibilityCriteria(const NoxUnicodeString& name, State state,
                                                           Comparison comparison)
    : _VisibilityName(name), _Visibility(state) {
    ReadEquality(comparison, _operatorDifferent);
    // Counted from the start, whichever state is given.
    Count(true);
}

NoxSearchSVisibilityCriteria::~NoxSearchSVisibilityCriteria() {
    Count(false);
}

// _counted remembers what this criterion has put into the total, so repeated calls change nothing:
// Count(true) twice adds 1, and one Count(false) takes it back. The destructor can therefore call
// it for a criterion that was not counted.
void NoxSearchSVisibilityCriteria::Count(bool counted) {
    if (counted != _counted) {
        __ApfSearchInheritedVisibilityCriteria += counted ? 1 : -1;
        _counted = counted;
    }
}

HRESULT NoxSearchSVisibilityCriteria::CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                                     NoxHandle<NoxSearchCriteria>& criterion) {
    return CreateVisibility<NoxSearchSVisibilityCriteria>(text, comparison, criterion, &GetShowAttributeFromString);
}

HRESULT NoxSearchSVisibilityCriteria::GetShowAttributeFromString(const NoxUnicodeString& text, State& state,
                                                                 NoxUnicodeString& name) {
    return ReadStateWord(kFourStates, text, state, name);
}

HRESULT NoxSearchSVisibilityCriteria::SetParameters(const NoxUnicodeString& text, Comparison comparison) {
    if (Failed(ReadStateOrVisible(kFourStates, text, _Visibility, _VisibilityName))) {
        return E_FAIL;
    }
    // The new state may start or stop following the fathers, so it has to be in place before
    // FollowsFathers is asked.
    if (_uncounted) {
        Count(FollowsFathers());
    }
    return ReadEquality(comparison, _operatorDifferent);
}

HRESULT NoxSearchSVisibilityCriteria::SetParameters(State state, Comparison comparison) {
    // A state without a word is refused before anything changes, so state, count and comparison
    // still belong together.
    if (Failed(TakeState(kFourStates, state, _Visibility, _VisibilityName))) {
        return E_FAIL;
    }
    if (_uncounted) {
        Count(FollowsFathers());
    }
    return ReadEquality(comparison, _operatorDifferent);
}

bool NoxSearchSVisibilityCriteria::Selects(NoxBaseUnknown& object) {
    // Below a hidden object the object's own state no longer matters, and it is not read.
    // Invisible then selects with Equal and not with Different; another state that follows the
    // fathers does the reverse.
    if (FollowsFathers() && __ApfInheritedVisibilityHidden) {
        return (_Visibility == Invisible) != _operatorDifferent;
    }
    const OwnShow own = ReadOwnShow(object);
    // Being in neither state, the object differs from whichever one is wanted, so Different
    // selects it and Equal does not.
    if (own.neither) {
        return _operatorDifferent;
    }
    if (!own.show) {
        // Properties that cannot be read count as hidden for the objects below, although this
        // object itself is not selected under either comparison.
        if (own.unreadProperties) {
            RecordHidden(object);
        }
        return false;
    }
    const bool hidden = NoxIsHidden(*own.show);
    // Recorded whatever this criterion wants, because the answer for objects further down depends
    // on it.
    if (hidden) {
        RecordHidden(object);
    }
    const bool wantsHidden = _Visibility == Hidden || _Visibility == Invisible;
    // The last inequality turns the answer round for Different. A hidden object with Visible
    // wanted: hidden == wantsHidden is false, so Equal gives false and Different gives true.
    return (hidden == wantsHidden) != _operatorDifferent;
}

HRESULT NoxSearchSVisibilityCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    query = VisibilityKeyword(reading) + Sign(_operatorDifferent);
    if (reading == Reading::Localized) {
        query += Analyser::CorrectString(_VisibilityName);
    } else {
        // The neutral form is made from the state, not from the stored name, which is in the
        // user's language.
        const StateWord<State>* const word = FindWord(kFourStates, _Visibility);
        query += word ? word->key : "Visible";
    }
    return S_OK;
}

void NoxSearchSVisibilityCriteria::TraceFields() const {
    NoxSearchTraceValue("_VisibilityName", _VisibilityName);
    NoxSearchTraceValue("_Visibility", _Visibility);
    NoxSearchTraceValue("_operatorDifferent", _operatorDifferent);
}

// Two states.

NoxSearchVisibilityCriteria::NoxSearchVisibilityCriteria(const NoxUnicodeString& name, State state,
                                                         Comparison comparison)
    : _VisibilityName(name), _Visibility(state) {
    ReadEquality(comparison, _operatorDifferent);
}

HRESULT NoxSearchVisibilityCriteria::CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                                    NoxHandle<NoxSearchCriteria>& criterion) {
    return CreateVisibility<NoxSearchVisibilityCriteria>(text, comparison, criterion, &GetShowAttributeFromString);
}

HRESULT NoxSearchVisibilityCriteria::GetShowAttributeFromString(const NoxUnicodeString& text, State& state,
                                                                NoxUnicodeString& name) {
    return ReadStateWord(kTwoStates, text, state, name);
}

// A text that names no state leaves the criterion at Visible and keeps the former comparison.
HRESULT NoxSearchVisibilityCriteria::SetParameters(const NoxUnicodeString& text, Comparison comparison) {
    if (Failed(ReadStateOrVisible(kTwoStates, text, _Visibility, _VisibilityName))) {
        return E_FAIL;
    }
    return ReadEquality(comparison, _operatorDifferent);
}

HRESULT NoxSearchVisibilityCriteria::SetParameters(State state, Comparison comparison) {
    if (Failed(TakeState(kTwoStates, state, _Visibility, _VisibilityName))) {
        return E_FAIL;
    }
    return ReadEquality(comparison, _operatorDifferent);
}

// Judges the object by its own state alone: hidden objects above it play no part, and none are
// recorded.
bool NoxSearchVisibilityCriteria::Selects(NoxBaseUnknown& object) {
    const OwnShow own = ReadOwnShow(object);
    if (own.neither) {
        return _operatorDifferent;
    }
    const std::optional<NoxShowAttribut> show = own.show;
    if (!show) {
        return false;
    }
    // Visible takes in AlwaysShown as well as Shown. A show value outside these three is in
    // neither state, so Different selects it for both.
    const bool inState = _Visibility == Hidden
                             ? *show == NoxShowAttribut::Hidden
                             : *show == NoxShowAttribut::Shown || *show == NoxShowAttribut::AlwaysShown;
    return inState != _operatorDifferent;
}

HRESULT NoxSearchVisibilityCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    query = VisibilityKeyword(reading) + Sign(_operatorDifferent);
    query += reading == Reading::Localized ? Analyser::CorrectString(_VisibilityName)
                                           : NoxUnicodeString(_Visibility == Hidden ? "Hidden" : "Visible");
    return S_OK;
}

void NoxSearchVisibilityCriteria::TraceFields() const {
    NoxSearchTraceValue("_VisibilityName", _VisibilityName);
    NoxSearchTraceValue("_Visibility", _Visibility);
    NoxSearchTraceValue("_operatorDifferent", _operatorDifferent);
}

// The walk.

NoxSearchHiddenFathers::NoxSearchHiddenFathers() {
    // With no criterion counted, _hidden stays null and the other methods do nothing. The count is
    // not looked at again, so a criterion counted later has no effect on this walk.
    if (__ApfSearchInheritedVisibilityCriteria != 0) {
        _hidden = NoxNew<NoxSearchSVisibilityCriteria>();
    }
}

void NoxSearchHiddenFathers::Enter(NoxBaseUnknown& object) {
    // Nothing is asked while a hidden object above is recorded, so the topmost one stands for
    // everything below it.
    if (_hidden && !__ApfInheritedVisibilityHidden && Succeeded(_hidden->IsSelected(&object))) {
        __ApfInheritedVisibilityHidden = object.GetImpl();
    }
}

void NoxSearchHiddenFathers::Leave(const NoxBaseUnknown& object) {
    // Enter and Leave have to come in pairs. If A is hidden and holds a hidden B, entering A
    // records A, entering B changes nothing, leaving B does not match, and leaving A clears the
    // record.
    if (_hidden && __ApfInheritedVisibilityHidden == object.GetImpl()) {
        __ApfInheritedVisibilityHidden = nullptr;
    }
}

// Sets the record for a walk that starts below a given path, looking at its elements from first to
// the last. Any earlier record is dropped, and it ends as null if none of them is hidden.
void NoxSearchHiddenFathers::EnterFathers(const NoxPathElement& fathers, int first) {
    if (!_hidden) {
        return;
    }
    __ApfInheritedVisibilityHidden = nullptr;
    NoxBaseUnknown* lastHidden = nullptr;
    for (int index = first; index < fathers.GetSize(); ++index) {
        NoxBaseUnknown* const element = fathers[index];
        // Cleared for each element, because a record left by the one above would keep the next
        // from being judged by its own state, and Selects may have just made one.
        __ApfInheritedVisibilityHidden = nullptr;
        if (Succeeded(_hidden->IsSelected(element))) {
            lastHidden = element->GetImpl();
        }
    }
    // The hidden element nearest the end of the path wins: with elements 1 and 2 hidden out of 0
    // to 3, element 2 is recorded.
    __ApfInheritedVisibilityHidden = lastHidden;
}
