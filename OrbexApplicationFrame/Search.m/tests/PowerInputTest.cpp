/*
 * Types lines into the power input and checks what becomes of them: a query changes the selection,
 * a command line starts a header, and a plain text takes a default prefix from the settings. The
 * model comes from the shared fixture, and EchoHeader records the arguments that commands receive.
 * Steps within a test build on each other, since the selection, the last scope and the last prefix
 * carry over from one line to the next. Other tests drive the search engine, the message panel and
 * the stored favourites directly.
 */
#include "NoxCallbackManager.h"
#include "NoxCommandHeader.h"
#include "NoxDlgNotify.h"
#include "NoxFrmPowerInput.h"
#include "NoxISysDisconnectionSettingAtt.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxMultiselManager.h"
#include "NoxObject.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchNameCriteria.h"
#include "NoxSearchState.h"
#include "SearchTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A command that only notes how it was started, so a test can tell which header was chosen and
// with what argument.
class EchoHeader : public NoxCommandHeader {
public:
    explicit EchoHeader(NoxString id = "TestEcho", NoxUnicodeString title = "Say Again...")
        : NoxCommandHeader(std::move(id)) {
        SetTitle(std::move(title));
    }

    void StartCommand() override {
        // A start without argument, or with one that is not a NoxString, is noted as nothing.
        const auto* const argument = GetPtrArgument().As<NoxString>();
        heard.push_back(argument ? argument->Str() : "nothing");
    }

    std::vector<std::string> heard;
};

class PowerInput : public SearchTest {
protected:
    PowerInput() { Open(kFrameModel); }
};

TEST_F(PowerInput, AQueryReplacesTheSelectionWithWhatItsScopeHolds) {
    // The order of the steps matters. Shaft needs the scope ALL because it lies inside Motor, and
    // an unknown scope word counts as none given. Once Motor is selected, sel searches below it
    // and finds Shaft; keep then goes through that same scope again, not through the new
    // selection, and so finds Motor as well. Finally, a scope without a query leaves the selection
    // as it was.
    const std::pair<const char*, const char*> steps[] = {
        {"n:*plate", "Plate,Top Plate"},
        {"n:Shaft", ""},
        {"n:Shaft,nonsense", ""},
        {"n:Shaft, ALL", "Shaft"},
        {"n:Motor", "Motor"},
        {"t:Rod,sel", "Shaft"},
        {"n:*t*,keep", "Motor,Shaft"},
        {"t:Rod,from", "Bolt-1,bolt2,Shaft"},
        {"t:Rod,scr", "Shaft"},
        {"n:Spares + n:bolt2 + n:Axis", "Spares,bolt2,Axis"},
        {"n:*,sel", "Spares,Bolt-1,bolt2,Axis"},
        {",all", "Spares,Bolt-1,bolt2,Axis"},
    };
    for (const auto& [text, selected] : steps) {
        EXPECT_EQ(Type(text), selected) << text;
        EXPECT_EQ(TakeMessage(), "") << text;
    }
    // A stored scope that no text names stands for the default one.
    for (const char* const scope : {"7", "99"}) {
        Execute(std::string(".setting Search ContextScope ") + scope);
        EXPECT_EQ(Type("n:Plate"), "Plate") << scope;
    }
}

TEST_F(PowerInput, AWrongQueryLeavesTheSelectionAndOnlyGoodOnesAreJournaled) {
    Execute(".journal on");
    EXPECT_EQ(Type("Shapes.Solid - Shapes.Box,in"), "Ball.1,Bolt-1,bolt2");
    EXPECT_EQ(Type("t:Cone"), "Ball.1,Bolt-1,bolt2");
    EXPECT_THAT(TakeMessage(), HasSubstr("* Unknown type: Cone"));
    // The journal holds the query with its type names written out in full. The entire text is
    // compared, so an entry for the refused t:Cone would fail here.
    EXPECT_EQ(Execute(".journal show"), "OrbexSelection.Search(\"(ShapesSearch.ShpSolid - ShapesSearch.ShpBox)\")\n");
    Execute(".journal off");
}

// Ten terms with four signs make forty queries, each refused with the bare syntax message and with
// Axis still selected. Weight and layer do have an order, so the two queries after the loops pass
// without a message.
TEST_F(PowerInput, AnOrderSignBeforeAValueWithoutOrderIsASyntaxError) {
    const char* const terms[] = {"n", "NAME", "graph", "s", "col", "vis", "d", "symb", "f", "t"};
    const char* const signs[] = {"<", "<=", ">", ">="};
    EXPECT_EQ(Type("n:Axis"), "Axis");
    for (const char* const term : terms) {
        for (const char* const sign : signs) {
            const std::string query = std::string(term) + sign + "1";
            EXPECT_EQ(Type(query), "Axis") << query;
            EXPECT_EQ(TakeMessage(), "* Syntax error.") << query;
        }
    }
    EXPECT_EQ(Type("w>=1"), "Axis");
    Type("l<3");
    EXPECT_EQ(TakeMessage(), "");

    // A program that asks a criterion for one has made a mistake.
    const NoxSearchNameCriteria orderedName("Axis", false, false, NoxSearchCriteria::Comparison::Less);
    EXPECT_THAT(TakeFailedChecks(), ElementsAre("ExpressionCheck:NULL"));
}

// The title is matched without regard to case or its trailing dots, and an alias works beside it.
// What follows the name becomes the argument, which must be gone from the header once the command
// has run.
TEST_F(PowerInput, ACommandIsFoundByItsTitleAndGetsTheRestOfTheLine) {
    auto* const header = new EchoHeader;
    Type("c:say again");
    header->SetUserAlias("sa");
    Type("command: sa hello you");
    EXPECT_THAT(header->heard, ElementsAre("nothing", "hello you"));
    EXPECT_EQ(header->GetPtrArgument().GetPointer(), nullptr);

    header->BecomeUnavailable();
    Type("c:sa");
    EXPECT_EQ(TakeMessage(), "Unavailable command : sa");
    Type("c:");
    EXPECT_EQ(TakeMessage(), "Unknown command : ");
}

// Blanks do not count when the entire text is tried as a name, so pad 20 starts Pad20 without
// argument. No header is called Pad21, so PAD 2 1 falls back to Pad with the argument 2 1. When
// two headers share a title, the unavailable one is passed over.
TEST_F(PowerInput, ACommandNameIsTriedWholeFirstAndAnAvailableHeaderWins) {
    auto* const pad = new EchoHeader("TestPad", "Pad");
    auto* const pad20 = new EchoHeader("TestPad20", "Pad20");
    Type("c:pad 20");
    Type("c:PAD 2 1");
    EXPECT_THAT(pad20->heard, ElementsAre("nothing"));
    EXPECT_THAT(pad->heard, ElementsAre("2 1"));

    pad->BecomeUnavailable();
    auto* const twin = new EchoHeader("TestPadAgain", "pad");
    Type("c:Pad");
    EXPECT_THAT(twin->heard, ElementsAre("nothing"));
    EXPECT_EQ(TakeMessage(), "");

    const auto analyser = NoxNew<NoxKeyboardAnalyser>();
    // With error messages off, an unavailable and an unknown command both come back as not handled
    // and stay silent. With them on, the unavailable command counts as handled, because the user
    // has been told.
    analyser->PopErrors(false);
    twin->BecomeUnavailable();
    EXPECT_EQ(analyser->AnalyseCmd("pad"), NoxKeyboardAnalyser::Result::NotHandled);
    EXPECT_EQ(analyser->AnalyseCmd("nosuch"), NoxKeyboardAnalyser::Result::NotHandled);
    EXPECT_EQ(TakeMessage(), "");
    analyser->PopErrors(true);
    EXPECT_EQ(analyser->AnalyseCmd(" pad "), NoxKeyboardAnalyser::Result::Handled);
    EXPECT_EQ(TakeMessage(), "Unavailable command : pad");
}

TEST_F(PowerInput, ATextValidatedUnderTheLabelOfARunningCommandIsLeftToIt) {
    NoxFrmPowerInput* const input = NoxFrmPowerInput::GetFrmPowerInput();
    ASSERT_TRUE(input);
    // Sends the notification straight to the callbacks of the input, which lets the test choose
    // the label. Under Point: the text is left to the command that set it, so even a valid query
    // must select nothing.
    const auto validate = [input](const char* label, const char* text) {
        NoxPowerInputNotification line(label, text);
        GetDefaultCallbackManager(*input).DispatchCallbacks(NoxFrmPowerInput::PowerInputEvent(), input, &line);
    };
    validate("Point:", "n:Plate");
    EXPECT_THAT(GetSelection(), testing::IsEmpty());
    validate("", "");
    EXPECT_THAT(GetSelection(), testing::IsEmpty());
    validate("", "n:Plate");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Plate"));
}

// The default prefix goes only to a term without its own: Axis+t:Sphere reads as n:Axis +
// t:Sphere. With last, the default follows the prefix typed most recently, including command:, so
// say again starts the header a second time. A leading colon does not ask for the default but is a
// syntax error, and an unknown setting does not stop Shapes.Box from being read as a type.
TEST_F(PowerInput, APlainTextTakesThePrefixOfTheSettings) {
    Execute(".setting Search Prefix n");
    EXPECT_EQ(Type("Axis+t:Sphere"), "Ball.1,Axis");
    EXPECT_EQ(NoxKeyboardAnalyser::GetPowerInputDefaultPrefix().Str(), "n:");
    Execute(".setting Search Prefix last");
    Type("t:Line");
    EXPECT_EQ(NoxKeyboardAnalyser::GetPowerInputDefaultPrefix().Str(), "t:");
    EXPECT_EQ(Type("Box"), "Plate,Top Plate");

    auto* const header = new EchoHeader;
    Type("command:say again");
    Type("say again");
    EXPECT_THAT(header->heard, ElementsAre("nothing", "nothing"));
    EXPECT_EQ(NoxKeyboardAnalyser::GetPowerInputDefaultPrefix().Str(), "command:");
    EXPECT_EQ(Type(":Box"), "Plate,Top Plate");
    EXPECT_THAT(TakeMessage(), HasSubstr("Syntax error"));

    Execute(".setting Search Prefix nonsense");
    EXPECT_EQ(Type("n:Axis"), "Axis");
    EXPECT_EQ(Type("Shapes.Box"), "Plate,Top Plate");
    EXPECT_EQ(TakeMessage(), "");
}

// The starting path belongs to the result: the search from bolt2 finds bolt2 itself. It works on
// the path in the context, with no document passed, and the typed selection stays at Axis. The
// final keep finds nothing, so the scope of the earlier typed query no longer applies.
TEST_F(PowerInput, AProgramSearchesFromAnyPathWithoutTouchingTheSelection) {
    Type("n:Axis");
    const auto engine = NoxInstantiateComponent<NoxIIniSearchEngine>("NoxMultiselManager");
    const auto context = NoxInstantiateComponent<NoxIIniSearchContext>("NoxSearchContext");
    const auto criterion = NoxSearchGrammaticalAnalyser::DecodeStringToCriteria("t:Rod", false);
    ASSERT_EQ(context->SetScope(NoxIIniSearchContext::Scope::FromWorkbench, GetPath("Frame/Spares/bolt2").get()), S_OK);
    ASSERT_EQ(engine->SetCriterionAndContext(criterion.get(), context.get()), S_OK);
    engine->LaunchSearchOnDocument(nullptr);

    NoxHandle<NoxSO> found;
    ASSERT_EQ(engine->GetFoundObjects(found), S_OK);
    EXPECT_EQ(orbex::GetPathNames(*found->GetPaths().at(0)), "Frame/Spares/bolt2");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Axis"));
    EXPECT_EQ(Type("n:*,keep"), "");
}

// Two documents are open, so the last scope survives the first close and is released with the
// second. The query typed afterwards, with no document left, only has to return.
TEST_F(PowerInput, TheLastScopeGoesWithTheLastDocument) {
    Type("n:Axis");
    Open(R"(
        Part "Other"
          Box "Lid")");
    Type("n:Lid");
    Execute(".close");
    EXPECT_TRUE(__ApfSearchLastScopeSO);
    Execute(".close");
    EXPECT_FALSE(__ApfSearchLastScopeSO);
    EnterPowerInput("n:Axis,all");
}

TEST_F(PowerInput, WhileTheSessionMayBeEndedAMessageWaitsForNoAnswerAndShowsTheLatestText) {
    using Disconnection = NoxISysDisconnectionSettingAtt;
    const auto disconnection = NoxInstantiateComponent<Disconnection>(Disconnection::kComponent);
    ASSERT_TRUE(disconnection);
    // Preset to 1 to prove that the failing call still writes 0.
    unsigned char active = 1;
    EXPECT_EQ(disconnection->GetActivation(&active), E_FAIL);
    EXPECT_EQ(active, 0);
    ASSERT_EQ(disconnection->SetActivation(1), S_OK);

    Type("c:nosuch");
    EXPECT_EQ(TakeMessage(), "");
    // The panel is looked up by its first title, and the pointer is used again later: the second
    // message must reuse the same panel with a new title instead of opening another. TakeMessage
    // stays empty because no answer is awaited.
    NoxDialog* const panel = NoxDialog::FindWidget("Unknown command : nosuch");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsShown());
    PressWidget("Unknown command : nosuch/OK");
    EXPECT_FALSE(panel->IsShown());

    Type("c:other");
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetTitle().Str(), "Unknown command : other");
    EXPECT_EQ(TakeMessage(), "");
}

TEST_F(PowerInput, FavouriteQueriesAreKeptInTheirRepository) {
    using Analyser = NoxKeyboardAnalyser;
    const auto texts = [](std::initializer_list<const char*> words) {
        Analyser::Texts list;
        for (const char* const word : words) {
            list.Append(word);
        }
        return list;
    };
    // Joins the three lists, which count from 1, into one text per favourite.
    // Plates=n:*plate=Name=*plate is the name, the typed query and its trans format; an empty last
    // part leaves a closing equal sign, as for Rods.
    const auto read = [] {
        Analyser::Texts names;
        Analyser::Texts queries;
        Analyser::Texts tfQueries;
        const bool any = Analyser::ReadFavorites(names, queries, tfQueries);
        std::vector<std::string> entries;
        for (int i = 1; i <= names.Size(); ++i) {
            entries.push_back(names[i].Str() + "=" + queries[i].Str() + "=" + tfQueries[i].Str());
        }
        EXPECT_EQ(any, !entries.empty());
        return entries;
    };
    EXPECT_THAT(read(), testing::IsEmpty());
    // The lists differ in length, two names against one query, so the write is refused and nothing
    // is stored.
    EXPECT_FALSE(Analyser::WriteFavorites(texts({"Plates", "Rods"}), texts({"n:*plate"}), texts({"", ""})));
    EXPECT_THAT(read(), testing::IsEmpty());

    ASSERT_TRUE(
        Analyser::WriteFavorites(texts({"Plates", "Rods"}), texts({"n:*plate", "t:Rod"}), texts({"Name=*plate", ""})));
    Analyser::CommitFavorites();
    EXPECT_THAT(read(), ElementsAre("Plates=n:*plate=Name=*plate", "Rods=t:Rod="));
    ASSERT_TRUE(
        Analyser::WriteFavorites(texts({"Balls"}), texts({"t:Sphere"}), texts({"Type=ShapesSearch.ShpSphere"})));
    EXPECT_THAT(read(), ElementsAre("Balls=t:Sphere=Type=ShapesSearch.ShpSphere"));
    // A write is readable at once but stays provisional: Balls replaces the earlier list, and the
    // rollback returns to the state of the last commit.
    Analyser::RollbackFavorites();
    EXPECT_THAT(read(), ElementsAre("Plates=n:*plate=Name=*plate", "Rods=t:Rod="));

    // The stored count may say anything.
    Execute(".setting SearchFavoriteQueries NumberOfFavorites 1000000000");
    EXPECT_THAT(read(), ElementsAre("Plates=n:*plate=Name=*plate", "Rods=t:Rod="));
    Execute(".setting SearchFavoriteQueries NumberOfFavorites -3");
    EXPECT_THAT(read(), testing::IsEmpty());
}

} // namespace
