/*
 * Makes up console lines at random, one for each call of ChooseLine, out of what the caller offers
 * at that moment. ChoosePlay picks a kind of action by weight, Write turns it into a line, and
 * WriteGesture does so for the pointer and the tree. The other Choose functions fill in places,
 * texts, values and widgets. Between calls just the random generator and the count of saved files
 * change, so a run repeats only with the same seed, documents and offers.
 */
#include "Monkey.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orbex {
namespace {

/// Beyond that many, documents are closed rather than opened.
constexpr std::size_t kMostDocuments = 4;
/// Pixels may fall that far outside the viewer.
constexpr int kMargin = 20;
// A drag has its starting place and then one to this many further places.
constexpr int kMostRouteSteps = 4;
constexpr std::size_t kLongText = 3000;

// Numbers, words, queries and broken pieces that ChooseText and ChooseValue draw from. "\\n" here
// is a backslash and an "n", not a line end, so it passes unchanged where line ends are replaced.
// The size is written out: raise it with each new entry, or lower it with each one removed, as a
// size too large leaves empty texts at the end.
constexpr std::array<std::string_view, 40> kTexts = {
    "",
    "0",
    "1",
    "-1",
    "2",
    "7",
    "3.5",
    "-0.25",
    "1e308",
    "-1e-308",
    "nan",
    "inf",
    "4294967296",
    "99999999999",
    "255,0,0",
    "0,0,255",
    "1,2,3",
    "Red",
    "Steel",
    "on",
    "off",
    "yes",
    "no",
    "layer= 1 +\\nlayer= 5",
    "n:*",
    "n:Plate*",
    "t:Box",
    "t:Rod,all",
    "Shapes.Box.Holes>3",
    "t:Box - n:Lid",
    "t:Sphere,sel",
    "(n:A + n:B)",
    "n:'",
    "c:",
    "é日本",
    "%s%n%x",
    "../../../etc/passwd",
    "a,b,,c",
    "\\n\\n",
    "#",
};

constexpr std::array<std::string_view, 6> kQueryStarts = {"n:", "t:", "c:", "Shapes.", "", "("};
constexpr std::array<std::string_view, 8> kLooks = {".tree",   ".dialog", ".selection", ".count",
                                                    ".status", ".camera", ".compass",   ".journal show"};
constexpr std::array<std::string_view, 3> kAnswers = {"ok", "yes", "no"};
constexpr std::array<std::string_view, 4> kSaveExtensions = {".prt", ".wrl", ".lgr", ".txt"};

/// One word of a line: without double quotes inside, and between them when it holds blanks or is empty.
std::string Word(std::string text) {
    // Quotes go first, so a text of nothing but quotes becomes empty and is written as "". Line
    // ends become blanks before the test for blanks, so that they lead to quoting too: a"b c gives
    // "ab c".
    std::erase(text, '"');
    std::ranges::replace(text, '\n', ' ');
    return text.empty() || text.find_first_of(" \t") != std::string::npos ? '"' + text + '"' : text;
}

} // namespace

Monkey::Monkey(std::uint64_t seed, std::vector<std::string> documents)
    : _random(seed), _documents(std::move(documents)) {}

// The number drawn is at least 0 and below 1, so 0 never succeeds and 1 always does. Each call
// uses up randomness: adding or removing one changes the lines that follow for the same seed.
bool Monkey::Chance(double probability) {
    return std::uniform_real_distribution<double>(0, 1)(_random) < probability;
}

// Answers 0 to count - 1. For a count of 0 the subtraction would wrap round to the largest value,
// so it answers 0, which is still no valid index into an empty list.
std::size_t Monkey::Below(std::size_t count) {
    return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
}

// Both ends can come up, and low must not exceed high.
int Monkey::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

std::string Monkey::ChooseLine(const Offers& offers) {
    return Write(ChoosePlay(offers), offers);
}

Monkey::Play Monkey::ChoosePlay(const Offers& offers) {
    // One time in five the choice goes on below, so that other plays are tried with no document
    // open as well.
    if (offers.documentCount == 0 && Chance(0.8)) {
        return Play::Open;
    }
    // A pull rather than a hard limit: from five documents on, half the choices still go on and
    // may open another.
    if (offers.documentCount > kMostDocuments && Chance(0.5)) {
        return Play::Close;
    }
    // An open dialog gets much of the attention, as it would get a user's.
    if (std::ranges::any_of(offers.widgets, &WidgetOffer::inDialog) && Chance(0.4)) {
        return Chance(0.5) ? Play::PressWidget : Play::SetWidget;
    }
    // How often each play is chosen against the others.
    static constexpr std::pair<Play, int> kWeights[] = {
        {Play::Click, 14}, {Play::DoubleClick, 3}, {Play::RightClick, 4},   {Play::Move, 3},       {Play::Drag, 8},
        {Play::Press, 2},  {Play::Release, 2},     {Play::Navigate, 3},     {Play::Node, 6},       {Play::Escape, 3},
        {Play::Type, 8},   {Play::Start, 10},      {Play::PressWidget, 16}, {Play::SetWidget, 14}, {Play::Undo, 5},
        {Play::Redo, 3},   {Play::Open, 2},        {Play::Close, 2},        {Play::SaveAs, 1},     {Play::Answer, 2},
        {Play::Look, 3},
    };
    // Summed from the table, so that a weight can be changed or a play added there alone.
    int total = 0;
    for (const auto& [play, weight] : kWeights) {
        total += weight;
    }
    // Each weight takes its share off the number until it falls below 0. With 15, Click leaves 1
    // and DoubleClick makes it -2, so DoubleClick is chosen; 0 to 13 give Click.
    int chosen = Between(0, total - 1);
    for (const auto& [play, weight] : kWeights) {
        if ((chosen -= weight) < 0) {
            return play;
        }
    }
    // Not reached, since the number drawn is below the total; it gives the function an answer on
    // every path.
    return Play::Look;
}

// Each modifier brings its own blank after it, so callers add the place directly, whether there
// are none, one or both.
std::string Monkey::ChooseModifiers() {
    std::string modifiers;
    modifiers += Chance(0.15) ? "+shift " : "";
    modifiers += Chance(0.15) ? "+ctrl " : "";
    return modifiers;
}

std::string Monkey::ChoosePlace(const Offers& offers) {
    // Four in ten are paths, one in ten a manipulator and the rest pixels. Without paths, 0 to 3
    // pass on to the manipulator test, which then gets half; without either, all are pixels.
    const int kind = Between(0, 9);
    if (kind < 4 && !offers.paths.empty()) {
        return Word(Pick(offers.paths));
    }
    if (kind < 5 && !offers.manipulators.empty()) {
        return Word('@' + Pick(offers.manipulators));
    }
    return std::to_string(Between(-kMargin, offers.width + kMargin)) + ',' +
           std::to_string(Between(-kMargin, offers.height + kMargin));
}

std::string Monkey::ChooseRandomText() {
    if (Chance(0.02)) {
        return std::string(kLongText, static_cast<char>(Between('a', 'z')));
    }
    // Up to 23 printable characters, quotes and blanks among them, so callers that need a single
    // word pass the result through Word.
    std::string text(Below(24), ' ');
    for (char& character : text) {
        character = static_cast<char>(Between(' ', '~'));
    }
    return text;
}

std::string Monkey::ChooseText(const Offers& offers) {
    switch (Between(0, 4)) {
    case 0:
        return std::string(Pick(kTexts));
    case 1:
        if (!offers.paths.empty()) {
            const std::string& path = Pick(offers.paths);
            // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the
            // name.
            const std::string name = path.substr(path.rfind('/') + 1);
            // Cuts the name anywhere, from nothing to all of it: "Frame/Plate" may give "n:Pla*".
            // The cut counts bytes and can fall inside a character that takes several.
            return std::string(Pick(kQueryStarts)) + name.substr(0, Below(name.size() + 1)) + (Chance(0.5) ? "*" : "");
        }
        return "n:*";
    case 2:
        return std::string(Pick(kTexts)) + std::string(Pick(kQueryStarts)) + std::string(Pick(kTexts));
    default:
        return ChooseRandomText();
    }
}

std::string Monkey::ChooseValue(const WidgetOffer& offer, const Offers& offers) {
    const std::string_view kind = offer.kind;
    if (kind == "check-button" || kind == "radio-button") {
        return Chance(0.9) ? (Chance(0.5) ? "on" : "off") : ChooseText(offers);
    }
    if (const std::vector<std::string> lines = ReadWidgetLines(*offer.widget); !lines.empty() && Chance(0.7)) {
        // Mostly a line that the widget has, otherwise a number from -1 to the count of lines.
        // With three lines that is -1 to 3, so it also tries both neighbours of the range 0 to 2.
        return Chance(0.8) ? Pick(lines) : std::to_string(Between(-1, static_cast<int>(lines.size())));
    }
    if (kind == "spinner" || kind == "slider" || kind == "splitter") {
        return Chance(0.5) ? std::to_string(Between(-1000, 1000)) : std::string(Pick(kTexts));
    }
    return ChooseText(offers);
}

// Needs at least one widget on offer, which Write checks first. The answer refers into the offers
// and lasts no longer than they do.
const WidgetOffer& Monkey::ChooseWidget(const Offers& offers) {
    std::vector<const WidgetOffer*> inDialogs;
    for (const WidgetOffer& offer : offers.widgets) {
        if (offer.inDialog) {
            inDialogs.push_back(&offer);
        }
    }
    // The second choice is made from all widgets, those in dialogs included, so dialogs get rather
    // more than eight in ten.
    return !inDialogs.empty() && Chance(0.8) ? *Pick(inDialogs) : Pick(offers.widgets);
}

std::string Monkey::WriteGesture(Play play, const Offers& offers) {
    switch (play) {
    case Play::Click:
        return ".click " + ChooseModifiers() + ChoosePlace(offers);
    case Play::DoubleClick:
        return ".dblclick " + ChooseModifiers() + ChoosePlace(offers);
    case Play::RightClick:
        return ".rclick " + ChooseModifiers() + ChoosePlace(offers);
    case Play::Move:
        return ".move " + ChooseModifiers() + ChoosePlace(offers);
    case Play::Drag: {
        std::string line = ".drag " + ChooseModifiers() + ChoosePlace(offers);
        for (int step = Between(1, kMostRouteSteps); step > 0; --step) {
            line += ' ' + ChoosePlace(offers);
        }
        return line;
    }
    case Play::Press:
        return ".down " + ChooseModifiers() + ChoosePlace(offers);
    case Play::Release:
        return ".up " + ChooseModifiers() + ChoosePlace(offers);
    case Play::Navigate:
        return ".navigate " + ChooseModifiers() + ChoosePlace(offers) + ' ' + ChoosePlace(offers);
    case Play::Node: {
        constexpr std::array<std::string_view, 4> kActions = {"click", "rclick", "expand", "collapse"};
        // With no path on offer, a fixed name still gives a complete line.
        const std::string path = offers.paths.empty() ? "Frame" : Pick(offers.paths);
        return ".node " + std::string(Pick(kActions)) + ' ' + ChooseModifiers() + Word(path);
    }
    default:
        // The plays in the weight table that come here each have a case above; this keeps the
        // answer a valid line for a play added without one.
        return ".move " + ChoosePlace(offers);
    }
}

// Gives a line for each play even when the offers are empty: Escape stands in for a widget, and
// random text for a command header.
std::string Monkey::Write(Play play, const Offers& offers) {
    switch (play) {
    case Play::Escape:
        return ".key escape";
    case Play::Type: {
        // A line that begins with "." or "#" would not be typed.
        std::string text = ChooseText(offers);
        // When every character is one of these, the search gives npos and the whole text is
        // erased, hence the fallback below. "../../../etc/passwd" becomes "/../../etc/passwd". The
        // rest is not quoted, since it is typed as a line and not passed as a word.
        text.erase(0, text.find_first_not_of(".# \t"));
        std::ranges::replace(text, '\n', ' ');
        return text.empty() ? "n:*" : text;
    }
    case Play::Start:
        if (offers.headers.empty()) {
            return ".start " + Word(ChooseRandomText());
        }
        return ".start " + Word(Pick(offers.headers)) + (Chance(0.1) ? ' ' + Word(ChooseText(offers)) : "");
    case Play::PressWidget:
        return offers.widgets.empty() ? ".key escape" : ".press " + Word(NameWidget(*ChooseWidget(offers).widget));
    case Play::SetWidget: {
        if (offers.widgets.empty()) {
            return ".key escape";
        }
        const WidgetOffer& offer = ChooseWidget(offers);
        const std::string name = NameWidget(*offer.widget);
        return ".set " + Word(name) + ' ' + Word(ChooseValue(offer, offers));
    }
    case Play::Undo:
        return ".undo";
    case Play::Redo:
        return ".redo";
    case Play::Open:
        return ".open " + Word(Pick(_documents));
    case Play::Close:
        return ".close";
    case Play::SaveAs:
        // The numbers go round 1, 2, 0, so with four extensions there are at most twelve names,
        // and later saves reuse earlier ones.
        return ".save-as saved-" + std::to_string(++_savedCount % 3) + std::string(Pick(kSaveExtensions));
    case Play::Answer:
        return ".answer " + std::string(Pick(kAnswers));
    case Play::Look:
        return offers.paths.empty() || Chance(0.7) ? std::string(Pick(kLooks)) : ".show " + Word(Pick(offers.paths));
    default:
        return WriteGesture(play, offers);
    }
}

} // namespace orbex
