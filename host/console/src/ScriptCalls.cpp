/*
 * Calls a method of a setting controller by its name and prints the outcome as one line.
 * CallController looks up both names, creates the component and hands it to a function from
 * kMethods. That function is an instance of Call, which finds the right interface on the
 * component, turns the words into the input or prepares the outputs, and formats the result. The
 * types of a method's parameters decide which Parse and Format are used, so a new parameter type
 * needs its own overload.
 */
#include "ScriptCalls.h"

#include "HostError.h"
#include "NoxIApfGeneralSessionSettingAtt.h"
#include "NoxIApfSearchSettingAtt.h"
#include "NoxIApfTreeVizManipSettingAtt.h"
#include "NoxInteraction.h"
#include "NoxJournal.h"
#include "NoxObject.h"
#include "OrbexGeneralSessionSettingAtt.h"
#include "OrbexSearchSettingAtt.h"
#include "OrbexTreeVizManipSettingAtt.h"

#include <functional>
#include <map>
#include <ostream>
#include <tuple>
#include <type_traits>
#include <utility>

namespace orbex {
namespace {

using Search = OrbexSearchSettingAtt;
using Tree = OrbexTreeVizManipSettingAtt;
using General = OrbexGeneralSessionSettingAtt;

// The range check refuses a number that the parameter's type cannot hold: 70000 for a 16-bit
// integer throws instead of being cut to another value.
template <class Number>
void Parse(Words words, Number& number) {
    long value = 0;
    if (!NoxUnicodeString(JoinWords(words)).ConvertToNum(value) || !std::in_range<Number>(value)) {
        throw HostError(Quote(JoinWords(words)) + " is not a number that this method takes");
    }
    number = static_cast<Number>(value);
}

void Parse(Words words, BSTR& text) {
    text = NoxToBSTR(JoinWords(words));
}

// Each word becomes one element here, while the other overloads join the words into a single
// value.
void Parse(Words words, NoxSafeArrayVariant& texts) {
    texts = BuildSafeArrayVariant(std::vector<std::string_view>(words.begin(), words.end()));
}

std::string Format(std::integral auto number) {
    return std::to_string(number);
}

std::string Format(const BSTR& text) {
    return Quote(NoxFromBSTR(text).value_or(""));
}

/// A method has either one input or only outputs, which start as 0 or empty.
template <class Interface, class... Parameters>
std::string Call(HRESULT (Interface::*method)(Parameters...), NoxBaseUnknown& controller, Words words) {
    const NoxHandle<Interface> twin = NoxQuery<Interface>(&controller);
    if (!twin) {
        throw HostError("this method belongs to another controller");
    }
    const auto call = [&](auto&... values) {
        // True when each parameter is a reference that the method can write to. It is also true
        // for a method without parameters, such as one called as "Commit", which then prints its
        // result code alone.
        if constexpr ((std::is_same_v<Parameters, std::decay_t<Parameters>&> && ...)) {
            if (!words.empty()) {
                throw HostError("this method takes no value");
            }
            // The method runs before its values are formatted, and they follow in the order of the
            // parameters, whatever the result code is.
            std::string line = NoxFormatResult((*twin.*method)(values...));
            ((line += ' ' + Format(values)), ...);
            return line;
        } else {
            // Compiles only for a method with exactly one parameter, since Parse takes one value.
            Parse(words, values...);
            return NoxFormatResult((*twin.*method)(values...));
        }
    };
    // A tuple made this way sets its numbers to 0, so outputs that the method leaves alone are
    // still defined when they are printed.
    std::tuple<std::decay_t<Parameters>...> values;
    return std::apply(call, values);
}

// With the method as a template argument, each instance has the same plain signature and fits in
// the map as a function pointer.
template <auto kMethod>
std::string Call(NoxBaseUnknown& controller, Words words) {
    return Call(kMethod, controller, words);
}

// clang-format off
#define METHOD(Interface, Name) {#Name, Call<&Interface::Name>}
#define VALUE(Interface, Name) METHOD(Interface, get_##Name), METHOD(Interface, put_##Name)
// For a property X this gives four entries: get_X, put_X, GetXInfo and SetXLock.
#define PROPERTY(Interface, Name) \
    VALUE(Interface, Name), METHOD(Interface, Get##Name##Info), METHOD(Interface, Set##Name##Lock)

// The key is the method's name alone, so a name can stand for one interface only. A method asked
// of the wrong controller is still found here and is refused in Call, when the component does not
// answer the interface.
const std::map<std::string_view, std::string (*)(NoxBaseUnknown&, Words)> kMethods{
    METHOD(OrbexSettingController, Commit), METHOD(OrbexSettingController, Rollback),
    METHOD(OrbexSettingController, ResetToAdminValues), METHOD(OrbexSettingController, ResetToAdminValuesByName),
    METHOD(OrbexSettingController, SaveRepository), VALUE(OrbexBase, Name),

    PROPERTY(Search, DefaultPowerInputPrefix), PROPERTY(Search, DefaultPowerInputContextScope),
    PROPERTY(Search, DefaultPowerInputContextPriority), PROPERTY(Search, DeepSearchActivation),
    PROPERTY(Search, MaxDisplayedResults), PROPERTY(Search, MaxPreHighlightedElements),

    PROPERTY(Tree, Type), PROPERTY(Tree, Orientation), PROPERTY(Tree, SizeType), VALUE(Tree, Size),
    PROPERTY(Tree, ShowActivation), PROPERTY(Tree, DisplayGeomOnScrolling), PROPERTY(Tree, AutoExpandActivation),
    PROPERTY(Tree, ArcSelectionActivation), PROPERTY(Tree, AutoScrollActivation),

    PROPERTY(General, UIStyle), PROPERTY(General, AutoSave), VALUE(General, AutoSaveInterval),
    PROPERTY(General, RefDoc), PROPERTY(General, Conferencing), PROPERTY(General, DragDrop),
};
// clang-format on

const std::map<std::string_view, std::string_view> kComponents{
    {"Search", NoxIApfSearchSettingAtt::kComponent},
    {"Tree", NoxIApfTreeVizManipSettingAtt::kComponent},
    {"General", NoxIApfGeneralSessionSettingAtt::kComponent},
};

} // namespace

void CallController(std::ostream& output, std::string_view controller, std::string_view method, Words arguments) {
    if (!kComponents.contains(controller)) {
        throw HostError("unknown controller " + Quote(controller) + "; there are Search, Tree and General");
    }
    if (!kMethods.contains(method)) {
        throw HostError("unknown method " + Quote(method));
    }
    // Declared before the component, so it lasts until the component has been released.
    const NoxInteraction interaction;
    const NoxBaseUnknown_var component = NoxInstantiateComponent<NoxBaseUnknown>(kComponents.at(controller));
    // The function returns the finished line, so nothing is printed when it throws.
    output << kMethods.at(method)(*component, arguments) << '\n';
}

} // namespace orbex
