/*
 * Runs search queries that call a favourite with the "f" prefix against small model documents and
 * compares the selection and messages they leave. Stored favourites are written through the
 * keyboard analyser and looked up by name when a query is decoded; names starting with "*" are
 * built in and may take their value from the selected object. Most checks type a query and read
 * back the resulting selection, while a few drive the parser directly to read its static decode
 * state. That state and the selection carry over between steps of a test, so the order of clicks,
 * queries and message reads matters.
 */
#include "NoxDlgNotify.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxSearchContext.h"
#include "NoxSearchCriteria.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSpeechSearchInterface.h"
#include "SearchTest.h"

#include <array>
#include <utility>

namespace {

using Parser = NoxSearchGrammaticalAnalyser;
using Scope = NoxSearchContext::Scope;

class Favorites : public SearchTest {
protected:
    Favorites() {
        Open(R"(
            Part "Frame"
              Box "Plate" color=255,0,0 layer=1
              Box "Top Plate" at=20,0,0 color=0,0,255 layer=2
              Sphere "Ball.1" at=40,0,0 color=255,0,0 layer=2
              Sphere "Ball.2" at=60,0,0 color=0,255,0
              Part "Motor" at=80,0,0
                Rod "Shaft" color=255,0,0 layer=5
              Line "Axis" at=0,-50,0 size=200,0,0 color=0,0,255 layer=1 dashed=3 weight=5
              Line "Rail" at=0,-80,0 size=200,0,0 dashed=3 weight=2)");
    }

    /// Each favourite is a name, a localized query and a language-neutral one.
    static void Store(std::initializer_list<std::array<const char*, 3>> favorites) {
        // The three lists are parallel: entry i of each belongs to the same favourite, so an
        // unused query is stored as an empty string rather than skipped.
        NoxKeyboardAnalyser::Texts names;
        NoxKeyboardAnalyser::Texts queries;
        NoxKeyboardAnalyser::Texts tfQueries;
        for (const auto& [name, query, tfQuery] : favorites) {
            names.Append(name);
            queries.Append(query);
            tfQueries.Append(tfQuery);
        }
        // A failed ASSERT returns from this helper only; the calling test goes on with its
        // remaining steps.
        ASSERT_TRUE(NoxKeyboardAnalyser::WriteFavorites(names, queries, tfQueries));
    }
};

TEST_F(Favorites, StoredFavouritesAreCalledByNameWithTheirScope) {
    Store({{"Reds", "col=red", "Color=red,all"},
           {"My Shapes", "t:Solid,in", ""},
           {"Loop", "f:Loop + n:Axis", ""},
           {"Ring", "f:Round", ""},
           {"Round", "f:Ring", ""}});
    // Shaft lies inside Motor, so it shows which scope applied: "all" from the stored query
    // reaches it, while the "in" typed after "f!=Reds" lists Motor but not Shaft.
    const std::pair<const char*, const char*> steps[] = {
        // The language-neutral query wins, and its scope reaches Shaft.
        {"f:Reds", "Plate,Ball.1,Shaft"},
        {"f:Reds & t:Box", "Plate"},
        {"f!=Reds,in", "Frame,Top Plate,Ball.2,Motor,Axis,Rail"},
        // Without one, the localized query with its own separator; a name with a blank is found.
        {"f:My Shapes", "Plate,Top Plate,Ball.1,Ball.2"},
    };
    for (const auto& [text, selected] : steps) {
        EXPECT_EQ(Type(text), selected) << text;
        EXPECT_EQ(TakeMessage(), "") << text;
    }
    // A name must be the stored one, a favourite must not call itself, and only "=" and "!=" call one.
    for (const char* const text : {"f: reds ", "f:Loop", "f:Ring", "f!=Nobody", "f<Reds"}) {
        // Gives the selection a known value first, so that "Plate" afterwards proves a rejected
        // query leaves the selection alone instead of emptying it. Loop calls itself directly,
        // Ring through Round.
        Type("n:Plate");
        EXPECT_EQ(Type(text), "Plate") << text;
        EXPECT_EQ(TakeMessage(), "* Syntax error.") << text;
    }
}

TEST_F(Favorites, TheScopeOfTheFavouritesIsTheirsWhenTheyShareOne) {
    Store({{"Reds", "", "Color=red,all"}, {"Blues", "", "Color=blue,sel"}, {"Greens", "", "Color=green,all"}});
    // The bool tells whether the called favourites agree on one scope: "all" with "all" gives
    // true, "all" with "sel" gives false.
    const std::pair<const char*, std::pair<bool, Scope>> steps[] = {
        {"f:Reds + f:Greens", {true, Scope::Everywhere}},
        {"f:Reds + f:Blues", {false, Scope::Everywhere}},
        {"f:Blues", {true, Scope::FromSelection}},
    };
    for (const auto& [text, expected] : steps) {
        Parser::InitializeDecode();
        EXPECT_TRUE(Parser::DecodeStringToCriteria(text, false)) << text;
        EXPECT_EQ(std::pair(Parser::GetUniqueContextInFavorites(), static_cast<Scope>(Parser::GetScopeInFavorites())),
                  expected)
            << text;
    }
    // A query that calls no favourite has no shared scope to report, even right after one that
    // had.
    Parser::InitializeDecode();
    EXPECT_TRUE(Parser::DecodeStringToCriteria("n:Plate", false));
    EXPECT_FALSE(Parser::GetUniqueContextInFavorites());

    // Top Plate and Axis are blue, so the empty result comes from the "sel" scope with nothing
    // selected.
    EXPECT_EQ(Type("f:Blues"), "");
    // With this setting the "all" stored in Reds no longer decides the scope, and Shaft drops out
    // of the result.
    Execute(".setting Search ContextPriority 1");
    EXPECT_EQ(Type("f:Reds"), "Plate,Ball.1");
}

TEST_F(Favorites, BuiltInFavouritesTakeAPropertyOfTheSelectedObject) {
    // The value may follow the built-in name, as 2 in "*lay2", and then no object need be
    // selected. Unlike stored names, these ignore case. The last two rows depend on their order:
    // "f:*" selects everything, and the rejected "f:*sst" leaves that selection standing.
    const std::pair<const char*, const char*> steps[] = {
        {"f:*colred", "Plate,Ball.1,Shaft"},
        {"f: *COLRED ", "Plate,Ball.1,Shaft"},
        {"f:*lay2", "Top Plate,Ball.1"},
        {"f:*lnt3", "Axis,Rail"},
        {"f:*lnw5", "Axis"},
        {"f:*", "Frame,Plate,Top Plate,Ball.1,Ball.2,Motor,Shaft,Axis,Rail"},
        {"f:*sst", "Frame,Plate,Top Plate,Ball.1,Ball.2,Motor,Shaft,Axis,Rail"},
    };
    for (const auto& [text, selected] : steps) {
        EXPECT_EQ(Type(text), selected) << text;
    }
    EXPECT_EQ(TakeMessage(), "* Syntax error.");

    const std::pair<const char*, const char*> fromSelected[] = {
        {"Frame/Ball.1", "Plate,Ball.1,Shaft"},
        {"Frame/Top Plate", "Top Plate,Axis"},
    };
    for (const auto& [picked, selected] : fromSelected) {
        // Each query replaces the selection it read its value from, so the object is clicked again
        // before the next one.
        Click(picked);
        EXPECT_EQ(Type("f:*col"), selected) << picked;
    }
    Click("Frame/Ball.1");
    EXPECT_EQ(Type("f:*lay"), "Top Plate,Ball.1");
    // Rail shares dash pattern 3 with Axis but has weight 2 against 5, so the pattern finds both
    // and the weight only one.
    Click("Frame/Rail");
    EXPECT_EQ(Type("f:*lnt"), "Axis,Rail");
    Click("Frame/Axis");
    EXPECT_EQ(Type("f:*lnw"), "Axis");
    Click("Frame/Axis");
    EXPECT_EQ(Type("f!=*lnw"), "Frame,Plate,Top Plate,Ball.1,Ball.2,Motor,Shaft,Rail");
}

TEST_F(Favorites, AFavouriteThatNeedsTheSelectedObjectLetsTheUserPickIt) {
    EXPECT_EQ(Type("f:*col"), "");
    EXPECT_THAT(Execute(".dialog"), testing::StartsWith("dialog \"AcquisitionDialog\" title=\"Stop Acquisition\""));
    // This click supplies the missing object: the waiting query then runs with red, and the dialog
    // closes by itself.
    Click("Frame/Ball.1");
    EXPECT_EQ(ListDialogs(), "");
    EXPECT_EQ(GetSelection(), (std::vector<std::string>{"Frame/Plate", "Frame/Ball.1", "Frame/Motor/Shaft"}));
    EXPECT_EQ(TakeMessage(), "");

    // Closing the chooser runs nothing, and leaves the selection as it was.
    Click("Frame/Ball.1");
    // Two selected objects do not provide the single reference either, so the query empties the
    // selection and waits for a pick.
    Click("Frame/Ball.2", kControl);
    EXPECT_EQ(Type("f:*col"), "");
    Execute(".press AcquisitionDialog/Close");
    EXPECT_EQ(GetSelection(), std::vector<std::string>{});
    EXPECT_EQ(Type(""), "");

    // The flag that asks for a pick lasts only until the next decoding.
    Parser::InitializeDecode();
    EXPECT_FALSE(Parser::DecodeStringToCriteria("f:*col", false));
    EXPECT_TRUE(Parser::IsSelectionExpected());
    // No InitializeDecode() comes in between, which shows that decoding itself resets the flag.
    EXPECT_TRUE(Parser::DecodeStringToCriteria("n:Plate", false));
    EXPECT_FALSE(Parser::IsSelectionExpected());
}

TEST_F(Favorites, AReferenceFavouriteSearchesTheContainerOfTheSelectedObject) {
    // The spheres lie directly in Frame, not in Motor, so finding them from Shaft shows that the
    // outermost part is searched.
    Click("Frame/Motor/Shaft");
    EXPECT_EQ(Type("f:*prt & t:Sphere"), "Ball.1,Ball.2");
    Click("Frame/Ball.1");
    EXPECT_EQ(Type("f:*PRT - t:Solid"), "Motor,Axis,Rail");

    // Outside any part, the selection is emptied and one reading reports it: there is nothing to pick.
    Open(R"(
        Assembly "Kit"
          Box "Loose")");
    Click("Kit/Loose");
    EXPECT_EQ(Type("f:*prt"), "");
    EXPECT_EQ(TakeMessage(), "* The reference element must be in a Mechanical Part.\n* Syntax error.");
    EXPECT_FALSE(Parser::IsSelectionExpected());
    EXPECT_EQ(ListDialogs(), "");
}

TEST_F(Favorites, TypeFavouritesFindAKindOfGeometryAndContainerFavouritesWhatLiesInTheBodyOrSet) {
    Open(R"(
        Part "Frame"
          Body "Body.1"
            Box "Plate" topology
            Sphere "Ball" at=20,0,0
          GeometricalSet "Wires" at=0,30,0
            Line "Axis" size=10,0,0
            Point "Origin" at=20,0,0 symbol=7
            Point "Tip" at=30,0,0 symbol=3
            Plane "Floor" at=50,0,0
          HybridBody "Skins" at=0,60,0
            Plane "Wall")");
    const std::pair<const char*, const char*> steps[] = {
        {"f:*pln", "Floor,Wall"},
        {"f:*sur", ""},
        {"f:*vol", "Plate,Ball"},
        {"f:*ln", "Axis"},
        {"f:*pt", "Origin,Tip"},
        {"f:*crv", ""},
        {"f:*skt", ""},
        {"f:*axs", ""},
        {"f:*fta", ""},
        {"f:*ptt7", "Origin"},
        {"f:*PLN - n:W*", "Floor"},
        {"f!=*vol & f:*pt", "Origin,Tip"},
    };
    for (const auto& [text, selected] : steps) {
        EXPECT_EQ(Type(text), selected) << text;
        // A kind that the document lacks, such as "*sur", is a valid query with an empty result,
        // not a syntax error.
        EXPECT_EQ(TakeMessage(), "") << text;
    }
    // Only Plate is declared with topology, so the six faces are those of the box.
    EXPECT_EQ(Type("f:*fac"), "Face.6,Face.5,Face.4,Face.3,Face.2,Face.1");

    const std::array<std::array<const char*, 3>, 5> fromSelected{{
        {"Frame/Wires/Tip", "f:*ptt", "Tip"},
        {"Frame/Body.1/Ball", "f:*pbd", "Plate,Ball"},
        {"Frame/Skins/Wall", "f:*pbd", "Wall"},
        {"Frame/Wires/Axis", "f:*gst - f:*pt", "Axis,Floor"},
        {"Frame/Wires/Axis", "f:*ogs", "Axis,Origin,Tip,Floor"},
    }};
    for (const auto& [picked, text, selected] : fromSelected) {
        Click(picked);
        EXPECT_EQ(Type(text), selected) << text;
    }
    // Wall lies in a HybridBody, which "*pbd" accepted as its container above but "*gst" refuses.
    Click("Frame/Skins/Wall");
    EXPECT_EQ(Type("f:*gst"), "");
    EXPECT_EQ(TakeMessage(), "* The reference element must be in a Geometrical Set.\n* Syntax error.");
}

TEST_F(Favorites, ASpeechFrontEndRunsNameQueries) {
    const auto speech = NoxNew<NoxSpeechSearchInterface>();
    // The text is a bare name pattern without "n:"; it matches regardless of case, and a name that
    // finds nothing clears the previous selection.
    speech->NotifySearch("ball*");
    EXPECT_EQ(GetSelection(), (std::vector<std::string>{"Frame/Ball.1", "Frame/Ball.2"}));
    speech->NotifySearch("Nothing");
    EXPECT_EQ(GetSelection(), std::vector<std::string>{});
}

} // namespace
