/*
 * Checks the selection of an editor and the agents that acquire paths from gestures or from that
 * selection. Tests spell paths as words, one character for each object, and compare results as
 * words again. Picker plays the user by sending a gesture with a path, a set or nothing; Waiter
 * and Gatherer are the commands whose agent receives it. Changes to the selection are written to
 * the log inherited from the fixture.
 */
#include "FrameFixture.h"
#include "NoxCSO.h"
#include "NoxDiaNoEngine.h"
#include "NoxGestureNotifications.h"
#include "NoxIAlias.h"
#include "NoxIProduct.h"
#include "NoxModelStandIn.h"
#include "NoxPathElementAgent.h"
#include "NoxStateCommand.h"
#include "NoxXSO.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using AddMode = NoxCSO::AddMode;

class Letter : public NoxIAlias {
    NOX_CLASS(Letter, NoxBaseUnknown, NoxIAlias);

    void SetAlias(const NoxUnicodeString& alias) override { _alias = alias; }
    NoxUnicodeString GetAlias() override { return _alias; }

private:
    NoxUnicodeString _alias;
};

class Capital final : public Letter, public NoxIProduct {
    NOX_CLASS(Capital, Letter, NoxIProduct);
};

/// Stands for a number, and hashes as every other one does: paths of two of them are unequal paths of one hash.
class Colliding final : public NoxModelStandIn {
    NOX_CLASS(Colliding, NoxModelStandIn);

    explicit Colliding(int number) : _number(number) {}

    std::size_t Hash() const override { return 0; }
    bool StandsForSameAs(const NoxModelStandIn& other) const override {
        return static_cast<const Colliding&>(other)._number == _number;
    }

private:
    int _number;
};

/// Sends a gesture with whatever it was given as its paths.
class Picker final : public NoxCommand {
public:
    explicit Picker(NoxBaseUnknown_var picked) : _picked(std::move(picked)) {}

    // Tells whether somebody took the gesture. The result is fixed before the interaction ends,
    // which happens on return.
    template <class Gesture>
    bool Send() {
        const NoxInteraction interaction;
        return SendNotification(nullptr, NoxNew<Gesture>().get());
    }

    // Hands over the picked object whatever it is: a set or null is given in answer to a request
    // for a path too, and the agent has to cope with it.
    NoxBaseUnknown_var SendCommandSpecificObject(const char* className, NoxNotification*) override {
        return className == NoxPathElement::ClassName() ? _picked : nullptr;
    }

private:
    NoxBaseUnknown_var _picked;
};

/// Waits for ever with one agent, which is a client of the selection.
class Waiter final : public NoxStateCommand {
public:
    explicit Waiter(NoxPathElementAgent* agent) : NoxStateCommand("Waiter"), _agent(agent) { agent->SetFather(this); }

    void BuildGraph() override {
        GetInitialState()->AddDialogAgent(_agent);
        AddCSOClient(_agent);
    }

private:
    NoxPathElementAgent* _agent;
};

/// Makes one undo step of each pick, and notes how many paths the agent holds whenever a step is made or made again.
class Gatherer final : public NoxStateCommand {
public:
    Gatherer(NoxPathElementAgent* agent, std::vector<int>& sizes)
        : NoxStateCommand("Gatherer"), _agent(agent), _sizes(sizes) {
        agent->SetFather(this);
    }

    void BuildGraph() override {
        NoxDialogState* const gathering = GetInitialState();
        gathering->AddDialogAgent(_agent);
        // The state leads back to itself, so each pick that values the agent runs the action once
        // and the command goes on waiting. The three functions are for doing, undoing and redoing;
        // undoing notes nothing.
        AddTransition(gathering, gathering, IsOutputSetCondition(_agent),
                      Action(&Gatherer::NoteSize, &Gatherer::Nothing, &Gatherer::NoteSize));
    }

private:
    bool NoteSize() {
        _sizes.push_back(_agent->GetListOfValues()->GetSize());
        return true;
    }
    bool Nothing() { return true; }

    NoxPathElementAgent* _agent;
    std::vector<int>& _sizes;
};

/// A word is a path, a letter an object. Capitals are products, and digits answer nothing.
struct SelectionTest : BareFrame {
    // Makes a new path at each call, but takes its objects from a map by character. Two calls with
    // "ab" thus give equal paths at different addresses, which lets tests tell which of two equal
    // paths was kept.
    NoxHandle<NoxPathElement> Path(std::string_view word) {
        auto path = NoxNew<NoxPathElement>();
        for (const char name : word) {
            NoxBaseUnknown_var& object = objects[name];
            if (!object && std::isdigit(name)) {
                object = NoxNew<NoxBaseUnknown>();
            } else if (!object) {
                const NoxHandle<Letter> letter = std::isupper(name) ? NoxNew<Capital>() : NoxNew<Letter>();
                letter->SetAlias(std::string(1, name));
                object = letter;
            }
            path->AddChildElement(object.get());
        }
        return path;
    }

    // Repeated words are kept as they come, so a set can offer duplicates.
    NoxHandle<NoxSO> Set(std::initializer_list<std::string_view> words) {
        auto set = NoxNew<NoxSO>();
        for (const std::string_view word : words) {
            set->AddElement(Path(word).get());
        }
        return set;
    }

    // Writes "#" for an object without an alias: the path "a1" reads "a#". An uncut path therefore
    // can't pass for a cut one.
    template <class Range>
    static std::string Words(const Range& paths) {
        std::string words;
        for (const auto& path : paths) {
            words += words.empty() ? "" : " ";
            for (NoxBaseUnknown* const element : *NoxCast<NoxPathElement>(&*path)) {
                const NoxIAlias_var letter = NoxQuery<NoxIAlias>(element);
                words += letter ? letter->GetAlias().Str() : "#";
            }
        }
        return words;
    }

    // Each change becomes one entry with what was added and removed, such as "+e -a d"; "+ -" is a
    // change that did neither.
    void Listen() {
        AddCallback(&subscriber, &selection, NoxCSOChangeNotification::ClassName(), [this](const NoxEvent& event) {
            const auto& change = *NoxCast<NoxCSOChangeNotification>(event.notification);
            heard.push_back("+" + Words(change.GetAdded()) + " -" + Words(change.GetRemoved()));
        });
    }

    // Makes the agent and its waiting command within one interaction, which is over when the agent
    // is returned.
    static NoxPathElementAgent& Await(const char* type, NoxBehaviorBits behavior) {
        const NoxInteraction interaction;
        auto* const agent = new NoxPathElementAgent("Agent", type, behavior);
        new Waiter(agent);
        return *agent;
    }

    std::map<char, NoxBaseUnknown_var> objects;
    NoxFrmEditor& editor = Open("Words");
    NoxCSO& selection = *editor.GetCSO();
    NoxEventSubscriber subscriber;
};

} // namespace

TEST_F(SelectionTest, EachCallThatChangesItIsAnnouncedOnceAndHighlighted) {
    // Each step starts from the selection left by the one before. Toggling {b, d} on a b c removes
    // b and appends d, giving a c d. Replacing that with {e, c} keeps c, so only e is added and a
    // and d removed, and the order becomes that of the new set. The "a" repeated in the first step
    // counts once rather than toggling back off.
    const struct {
        NoxHandle<NoxSO> set;
        AddMode mode;
        const char* selected;
        std::vector<std::string> announced;
    } steps[] = {
        {Set({"a", "b", "a"}), AddMode::Toggle, "a b", {"+a b -"}},
        {Set({"b", "c"}), AddMode::Add, "a b c", {"+c -"}},
        {Set({"a"}), AddMode::Add, "a b c", {}},
        {Set({"b", "d"}), AddMode::Toggle, "a c d", {"+d -b"}},
        {Set({"e", "c"}), AddMode::Replace, "e c", {"+e -a d"}},
        {Set({"e", "c"}), AddMode::Replace, "e c", {}},
        {Set({"c", "e"}), AddMode::Replace, "c e", {"+ -"}},
        {&selection, AddMode::Toggle, "", {"+ -c e"}},
    };
    Listen();
    for (const auto& [set, mode, selected, announced] : steps) {
        selection.AddSO(*set, mode);
        EXPECT_EQ(Words(selection), selected);
        EXPECT_EQ(Heard(), announced) << selected;
        EXPECT_EQ(editor.GetHSO()->GetSize(), selection.GetSize());
    }
}

TEST_F(SelectionTest, APathThatStaysKeepsItsPointerAndPositionsCountFromOne) {
    const auto first = Path("ab");
    selection.AddElement(first.get());
    // The set brings its own path equal to first, yet the pointer already selected survives, now
    // in second place.
    selection.AddSO(*Set({"c", "ab"}), AddMode::Replace);
    EXPECT_EQ(selection.GetElement(2), first.get());
    EXPECT_EQ(selection.Locate(Path("ab").get()), 2);
    // Zero stands for a path that isn't selected, so no element can have that position.
    EXPECT_EQ(selection.Locate(Path("a").get()), 0);
    EXPECT_EQ(selection.GetElement(0), nullptr);
}

TEST_F(SelectionTest, AChangeMadeByASubscriberIsHeardByAllAfterTheOneThatCausedIt) {
    // Registered before the listener and emptying the selection from within the announcement, yet
    // the listener hears the addition first. The callback also runs for its own change, but
    // emptying an empty selection announces nothing, so this ends.
    AddCallback(&subscriber, &selection, NoxCSOChangeNotification::ClassName(), [this] { selection.Empty(); });
    Listen();
    selection.AddElement(Path("a").get());
    EXPECT_THAT(heard, ElementsAre("+a -", "+ -a"));
}

TEST_F(SelectionTest, AnAgentCutsAPathAtItsTypeOrLeavesTheGestureToOthers) {
    NoxPathElementAgent& agent = Await("NoxIAlias", NoxBehavior::kNone);
    // Four gestures the agent must refuse: a path without the type, no path, a gesture of another
    // kind, and a set offered to an agent that takes a single path.
    EXPECT_FALSE(Picker(Path("12")).Send<NoxActivate>());
    EXPECT_FALSE(Picker(nullptr).Send<NoxActivate>());
    EXPECT_FALSE(Picker(Path("a")).Send<NoxEdit>());
    EXPECT_FALSE(Picker(Set({"a"})).Send<NoxMultiSel>());
    EXPECT_FALSE(agent.IsOutputSet());

    // The path is cut after the last object that answers the type: the digit goes and c stays.
    EXPECT_TRUE(Picker(Path("aBc1")).Send<NoxActivate>());
    EXPECT_EQ(Words(*agent.GetListOfValues()), "aBc");
    // The preferred type now decides where to cut, so the path ends at B, although c would still
    // suit the agent's own type.
    agent.SetOrderedTypeList({"NoxIProduct"});
    Picker(Path("aBc1")).Send<NoxActivate>();
    EXPECT_EQ(Words(*agent.GetListOfValues()), "aB");
    Picker(Path("ac1")).Send<NoxActivate>();
    EXPECT_EQ(Words(*agent.GetListOfValues()), "ac") << "a preference refuses nothing";
}

TEST_F(SelectionTest, RearmingAnAgentLeavesItsFormerValuesWhole) {
    NoxPathElementAgent& agent = Await("NoxIAlias", NoxBehavior::kMultiSelection);
    agent.NoSoDuplication();
    // Cutting comes before the search for duplicates: a1 and a2 both become a, and one is dropped.
    // The path 3 has nothing of the type and is left out.
    Picker(Set({"a1", "a2", "3", "b"})).Send<NoxMultiSel>();
    Picker(Path("c")).Send<NoxActivate>();
    const NoxHandle<NoxSO> values = agent.GetListOfValues();
    // Clears the agent by letting go of its set, not by emptying it, so the handle taken above
    // still sees all three paths.
    agent.InitializeAcquisition();
    EXPECT_EQ(Words(*values), "a b c");
    EXPECT_EQ(agent.GetValue(), nullptr);
}

// Enough paths, and repeats far enough apart, that the duplicates are found by their hash, in several parts of them.
TEST_F(SelectionTest, AnAgentThatDropsDuplicatesKeepsTheFirstOfEqualPathsWhereItCame) {
    NoxPathElementAgent& agent = Await("", NoxBehavior::kMultiSelection);
    agent.NoSoDuplication();
    constexpr std::string_view kLetters = "abcdefghij";
    auto offered = NoxNew<NoxSO>();
    std::vector<NoxBaseUnknown*> firsts;
    std::set<std::string> seen;
    for (int round = 0; round < 3; ++round) {
        for (int index = 0; index < 1000; ++index) {
            // As 7 and 1000 have no common factor, each round meets every number once, in another
            // order. Index 1 of round 0 gives 7, the word "haa". Round 1 begins at 130, which
            // round 0 met at index 590.
            const int number = (index * 7 + round * 130) % 1000;
            const std::string word{kLetters[number % 10], kLetters[number / 10 % 10], kLetters[number / 100]};
            const NoxHandle<NoxPathElement> path = Path(word);
            offered->AddElement(path.get());
            if (seen.insert(word).second) {
                firsts.push_back(path.get());
            }
            if (index % 50 == 0) {
                offered->AddElement(path.get()); // the very same path again
            }
        }
    }
    ASSERT_TRUE(Picker(offered).Send<NoxMultiSel>());
    const NoxSO& values = *agent.GetListOfValues();
    // Compares addresses, not words: of the 3060 paths offered, the 1000 of the first round must
    // remain, in their order.
    EXPECT_TRUE(std::ranges::equal(values, firsts));
}

TEST_F(SelectionTest, AnAgentThatDropsDuplicatesTellsUnequalPathsOfOneHashApart) {
    NoxPathElementAgent& agent = Await("", NoxBehavior::kMultiSelection);
    agent.NoSoDuplication();
    constexpr int kNumbers = 400;
    auto offered = NoxNew<NoxSO>();
    std::vector<NoxBaseUnknown*> firsts;
    for (int round = 0; round < 3; ++round) {
        for (int number = 0; number < kNumbers; ++number) {
            // Each round again covers all 400 numbers, shifted by one from the round before, so
            // every path of rounds 1 and 2 repeats one of round 0.
            const auto path = NoxNew<NoxPathElement>(NoxNew<Colliding>((number * 7 + round) % kNumbers).get());
            offered->AddElement(path.get());
            if (round == 0) {
                firsts.push_back(path.get());
            }
        }
    }
    ASSERT_TRUE(Picker(offered).Send<NoxMultiSel>());
    EXPECT_TRUE(std::ranges::equal(*agent.GetListOfValues(), firsts));
}

TEST_F(SelectionTest, AnAgentGathersIntoOneSetOfWhichEachStepKeepsItsOwnPart) {
    std::vector<int> sizes;
    NoxPathElementAgent* agent = nullptr;
    {
        const NoxInteraction interaction;
        agent = new NoxPathElementAgent("Agent", "", NoxBehavior::kMultiSelection);
        new Gatherer(agent, sizes);
    }
    Picker(Path("a")).Send<NoxActivate>();
    // Kept to show that the second step adds to this very set instead of making a new one.
    NoxSO* const gathered = agent->GetListOfValues();
    Picker(Set({"b", "c"})).Send<NoxMultiSel>();
    EXPECT_EQ(agent->GetListOfValues(), gathered);
    EXPECT_EQ(Words(*gathered), "a b c");

    NoxDiaNoEngine& engine = *NoxDiaNoEngine::GetNoEngine();
    // Both steps are undone, then both redone, each within an interaction of its own.
    for (bool (NoxDiaNoEngine::*const replay)() :
         {&NoxDiaNoEngine::Undo, &NoxDiaNoEngine::Undo, &NoxDiaNoEngine::Redo, &NoxDiaNoEngine::Redo}) {
        const NoxInteraction interaction;
        EXPECT_TRUE((engine.*replay)());
    }
    // The picks note 1 and 3, the undos nothing, the redos 1 and 3 again: the first redo brings
    // back only its own path, although the set once held all three.
    EXPECT_THAT(sizes, ElementsAre(1, 3, 1, 3));
    EXPECT_EQ(Words(*agent->GetListOfValues()), "a b c");
    EXPECT_EQ(Words(*gathered), "a b c");
}

TEST_F(SelectionTest, AClientOfTheSelectionTakesWhatSuitsItAndChangesNothing) {
    selection.AddSO(*Set({"a", "Bc", "D"}), AddMode::Replace);
    // The path a has no product, and Bc is cut to B. An agent for a single path stops there, while
    // the one for several also takes D.
    EXPECT_EQ(Words(*Await("NoxIProduct", NoxBehavior::kNone).GetListOfValues()), "B");
    EXPECT_EQ(Words(*Await("NoxIProduct", NoxBehavior::kMultiSelection).GetListOfValues()), "B D");
    EXPECT_EQ(Words(selection), "a Bc D");
}

TEST_F(SelectionTest, ADropAgentFollowsADragButIsValuedOnlyByTheDrop) {
    NoxPathElementAgent& agent = Await("", NoxBehavior::kOnDrop);
    EXPECT_TRUE(Picker(Path("a")).Send<NoxPreDrop>());
    // During the drag the value can already be read, but the agent doesn't yet count as valued, so
    // a command wouldn't move on.
    EXPECT_EQ(Words(*agent.GetListOfValues()), "a");
    EXPECT_FALSE(agent.IsOutputSet());
    Picker(Path("b")).Send<NoxDrop>();
    // The dropped path replaces the one dragged over instead of joining it.
    EXPECT_EQ(Words(*agent.GetListOfValues()), "b");
    EXPECT_TRUE(agent.IsOutputSet());
}
