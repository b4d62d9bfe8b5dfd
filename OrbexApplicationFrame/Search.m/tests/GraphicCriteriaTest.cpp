/*
 * Runs graphic queries on colour, layer, visibility, line type, weight and symbol against a small
 * model and compares the selection, the messages and the rewritten query text. The fixture opens
 * the model in its constructor, and several tables of queries go through ExpectSelections, which
 * runs a query as typed and again in two converted forms. Criteria are also built directly, or
 * decoded into a tree, and asked about single objects; two small classes supply points and older
 * lines that the model lacks. Visibility leans on global state, a recorded hidden father and a
 * count of criteria, so the order of objects and the lifetime of criteria matter.
 */
#include "NoxCheck.h"
#include "NoxDlgNotify.h"
#include "NoxIGraphicProperties.h"
#include "NoxLayerNumber.h"
#include "NoxPathElement.h"
#include "NoxSearchAttributeCriteria.h"
#include "NoxSearchColorCriteria.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchLayerCriteria.h"
#include "NoxSearchSetCriteria.h"
#include "NoxSearchStyleCriteria.h"
#include "NoxSearchVisibilityCriteria.h"
#include "NoxSearchWeightCriteria.h"
#include "NoxVisProperties.h"
#include "SearchTest.h"

#include <cstdlib>
#include <functional>
#include <tuple>

namespace {

using Analyser = NoxSearchGrammaticalAnalyser;
using Comparison = NoxSearchCriteria::Comparison;
using testing::HasSubstr;

/// Frame holds Plate (red, layer 1), Top Plate (blue, layer 2), Ball.1 (red, layer 2), Ball.2 (green), the hidden
/// Spares with Bolt-1 (blue, layer 5) and the hidden bolt2 (green, layer 5), the part Motor with Shaft (red, layer 5),
/// out of reach without a scope, and the line Axis (blue, layer 1, line type 3, width 0.7mm).
class GraphicQuery : public SearchTest {
protected:
    // Frame, Ball.2, Spares and Motor carry no layer, and Frame, Spares and Motor no colour; the
    // tests rely on that, for instance when l=none selects exactly the first four. Only Axis has a
    // width, 5, which queries also know as 0.7mm. An object or attribute added here changes the
    // expected lists of many tests.
    GraphicQuery() {
        Open(R"(
            Part "Frame"
              Box "Plate" color=255,0,0 layer=1
              Box "Top Plate" at=0,0,20 color=0,0,255 layer=2
              Sphere "Ball.1" at=150,0,0 color=255,0,0 layer=2
              Sphere "Ball.2" at=200,0,0 color=0,255,0
              Group "Spares" hidden
                Rod "Bolt-1" at=0,80,0 color=0,0,255 layer=5
                Rod "bolt2" at=0,90,0 color=0,255,0 layer=5 hidden
              Part "Motor" at=300,0,0
                Rod "Shaft" color=255,0,0 layer=5
              Line "Axis" at=0,-50,0 size=200,0,0 color=0,0,255 layer=1 dashed=3 weight=5)");
    }

    /// Selects what `query` selects, in both its written forms too.
    void ExpectSelections(std::span<const std::pair<const char*, const char*>> cases) {
        // The comma-separated names are compared as one string, so an expected list must be
        // complete and also stand in the order in which the search delivers the objects.
        for (const auto& [query, names] : cases) {
            SCOPED_TRACE(query);
            EXPECT_EQ(Type(query), names);
            EXPECT_EQ(TakeMessage(), "");
            // Both converters receive the query as typed, so the one that reads the trans format
            // has to accept short forms such as col=red as well. ASSERT_EQ leaves only this
            // helper: after a failed conversion the remaining cases are skipped, while the calling
            // test goes on.
            for (const auto convert : {Analyser::ConvertFromNLSToTransFormat, Analyser::ConvertFromTransFormatToNLS}) {
                NoxUnicodeString written;
                ASSERT_EQ(convert(query, written), S_OK);
                EXPECT_EQ(Type(written.Str()), names) << written.Str();
                EXPECT_EQ(TakeMessage(), "") << written.Str();
            }
        }
    }

    // The result code is dropped, so a failed conversion shows up only as an unexpected text in
    // the caller's comparison.
    static std::string TransFormat(const std::string& query) {
        NoxUnicodeString written;
        Analyser::ConvertFromNLSToTransFormat(query, written);
        return written.Str();
    }

    // Asks the criterion itself, with no parsing before it, so the text reflects the state that
    // its constructor or the last SetParameters left.
    static std::string Localized(NoxSearchCriteria& criterion) {
        NoxUnicodeString text;
        criterion.GetNLSQuery(text);
        return text.Str();
    }
};

// What a query reaches when it names no scope, in the order of the tree. Shaft is absent because
// it lies inside the part Motor, while Motor itself is included.
constexpr const char* kInScope = "Frame,Plate,Top Plate,Ball.1,Ball.2,Spares,Bolt-1,bolt2,Motor,Axis";

// A colour can be given by name in any case, by number, by quoted components with blanks, or by a
// pattern. The pattern gre* takes two colours, pure green and the (128,128,128) that Frame, Spares
// and Motor show without a colour of their own, which is why these three appear beside Ball.2 and
// bolt2. The star alone takes everything in scope, even after the unequal sign. In the last case
// B* gives Ball.1, Ball.2 and Bolt-1, and the difference then removes the green Ball.2.
TEST_F(GraphicQuery, AColourSelectsTheObjectsOfThatColourAndSoDoBothOfItsWrittenForms) {
    const std::pair<const char*, const char*> cases[] = {
        {"col=red", "Plate,Ball.1"},
        {"color=RED", "Plate,Ball.1"},
        {"col=3", "Plate,Ball.1"},
        {"col=basic 3", "Plate,Ball.1"},
        {"col='(0,255,0)'", "Ball.2,bolt2"},
        {"col='( 0, 0,255)'", "Top Plate,Bolt-1,Axis"},
        {"col=r*d", "Plate,Ball.1"},
        {"col=*", kInScope},
        {"col!=*", kInScope},
        {"col='*'", kInScope},
        {"col=gre*", "Frame,Ball.2,Spares,bolt2,Motor"},
        {"col!=gre*", "Plate,Top Plate,Ball.1,Bolt-1,Axis"},
        {"col!=red", "Frame,Top Plate,Ball.2,Spares,Bolt-1,bolt2,Motor,Axis"},
        {"n:B* - col='(0,255,0)'", "Ball.1,Bolt-1"},
    };
    ExpectSelections(cases);
}

// The trans format resolves a name to components, so its text does not depend on how a colour is
// called. A negated pattern becomes one unequal term for each colour it matches, joined by &,
// because an object must differ from both greens to be selected; joined by + the terms would let
// any object through, as no colour equals both.
TEST_F(GraphicQuery, AColourIsWrittenByItsNameForTheUserAndByItsComponentsOtherwise) {
    const std::pair<const char*, const char*> cases[] = {
        {"col=red", "Color='(255,0,0)'"},
        {"col=*", "Color=*"},
        {"col='*'", "Color=*"},
        {"n:B* - col='(0,255,0)'", "(Name=B* - Color='(0,255,0)')"},
        {"col!=gre*", "(Color!='(0,255,0)' & Color!='(128,128,128)')"},
    };
    for (const auto& [query, written] : cases) {
        EXPECT_EQ(TransFormat(query), written) << query;
    }
    // In the other direction a name is looked up for the components: (0,255,0) is written as
    // Green, while (1,2,3) has no name and falls back to the quoted components.
    NoxSearchColorCriteria byComponents(0, 255, 0, Comparison::Different, "");
    EXPECT_EQ(Localized(byComponents), "color!=Green");
    NoxSearchColorCriteria unnamed(1, 2, 3, Comparison::Equal, "");
    EXPECT_EQ(Localized(unnamed), "color='(1,2,3)'");
}

// Plate is selected first so that there is a selection to lose; Type must still report it after
// each refused query. The numbers sit on the edges: colour numbers 0 and 65 are just outside the
// range, a component may not pass 255, and basic 49 follows the last basic colour.
TEST_F(GraphicQuery, AWrongColourIsExplainedAndLeavesTheSelection) {
    Type("n:Plate");
    const std::pair<const char*, const char*> cases[] = {
        {"col=mauve", "* Unknown color: mauve\n* Syntax error."},
        {"col=0", "* Wrong color number: 0"},
        {"col=65", "* Wrong color number: 65"},
        {"col='(1,2,256)'", "* Problem in color query"},
        {"col='(1,2)'", "* Problem in color query"},
        {"col='(-1,2,3)'", "* Problem in color query"},
        {"col='(-,2,3)'", "* Problem in color query"},
        {"col='x(1,2,3)'", "* Problem in color query"},
        {"col='1,2,3('", "* Problem in color query"},
        {"col=basic 49", "* Unknown color: basic 49\n"},
    };
    for (const auto& [query, message] : cases) {
        EXPECT_EQ(Type(query), "Plate") << query;
        EXPECT_THAT(TakeMessage(), HasSubstr(message)) << query;
    }
}

// FindColor returns the number of colours whose name fits, ignoring case, and fills parallel lists
// that are read from index 1. Basic 48 exists and custom 17 does not, which agrees with 65 being
// refused as a colour number. A pattern may fit several names, as light* does with six.
TEST_F(GraphicQuery, TheColourListNamesBasicThenCustomColours) {
    NoxRawCollint reds, greens, blues;
    NoxListValNoxUnicodeString names;
    EXPECT_EQ(NoxSearchColorCriteria::FindColor("custom 2", reds, greens, blues, names), 1);
    EXPECT_EQ(names[1].Str(), "Custom 2");
    EXPECT_EQ(NoxSearchColorCriteria::FindColor("basic 48", reds, greens, blues, names), 1);
    EXPECT_EQ(NoxSearchColorCriteria::FindColor("custom 17", reds, greens, blues, names), 0);
    EXPECT_EQ(NoxSearchColorCriteria::FindColor("light*", reds, greens, blues, names), 6);

    NoxUnicodeString name;
    const unsigned white[] = {255, 255, 255};
    EXPECT_EQ(NoxSearchColorCriteria::FindColorName(white, name), S_OK);
    EXPECT_EQ(name.Str(), "White");
}

TEST_F(GraphicQuery, AColourCriterionReadsTheColourOfAPathAndHandsItOver) {
    const NoxHandle<NoxPathElement> plate = GetPath("Frame/Plate");
    NoxSearchColorCriteria fromPath(plate.get());
    EXPECT_EQ(Localized(fromPath), "color=Red");

    auto* const colors = static_cast<NoxIIniSearchColorCriterion*>(&fromPath);
    unsigned* rgb = nullptr;
    // The call allocates the three components and the caller owns them, hence the std::free below.
    // For the green Ball.2 they add up as 0 + 255 + 0.
    ASSERT_EQ(colors->FindRGBColorCodeFromObject(GetPath("Frame/Ball.2")->GetLeaf(), rgb), S_OK);
    EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 255U);
    std::free(rgb);
    // Colours have no order, so Less is refused as a failed check and not as a message to the
    // user. The criterion must keep its former state, which the last line confirms by still
    // reading red.
    EXPECT_EQ(colors->SetParameters(1, 2, 3, Comparison::Less, "x"), E_FAIL);
    EXPECT_THAT(TakeFailedChecks(), testing::ElementsAre(HasSubstr("ExpressionCheck:NULL")));
    EXPECT_EQ(Localized(fromPath), "color=Red");
}

// Objects without a layer are matched by none and by the unequal sign, but never by an order sign:
// l!=2 includes Frame and Ball.2, whereas l>=2 leaves them out although none is written as 1023.
// Without that exception each object lacking a layer would count as lying on a very high one.
TEST_F(GraphicQuery, ALayerSelectsByNumberWithEveryComparison) {
    const std::pair<const char*, const char*> cases[] = {
        {"l=1", "Plate,Axis"},
        {"l>=2", "Top Plate,Ball.1,Bolt-1,bolt2"},
        {"l<2", "Plate,Axis"},
        {"l!=2", "Frame,Plate,Ball.2,Spares,Bolt-1,bolt2,Motor,Axis"},
        {"l=none", "Frame,Ball.2,Spares,Motor"},
        {"layer=NONE", "Frame,Ball.2,Spares,Motor"},
        {"l=*", kInScope},
        {"l='5'", "Bolt-1,bolt2"},
        {"l=1 + l=5", "Plate,Bolt-1,bolt2,Axis"},
    };
    ExpectSelections(cases);
    EXPECT_EQ(TransFormat("l=*"), "Layer=*");
    EXPECT_EQ(TransFormat("l=None"), "Layer=1023");
}

TEST_F(GraphicQuery, AWrongLayerIsExplained) {
    const std::pair<const char*, const char*> cases[] = {
        {"l=2000", "* Wrong layer number: 2000\n* Syntax error."},
        {"l=-2", "* Wrong layer number: -2"},
        {"l!=*", "* Wrong layer number: *"},
        {"l<none", "* Wrong layer number: none"},
        {"l=nonelayer", "* Wrong layer number: nonelayer"},
        {"l=two", "* Wrong layer number: two"},
    };
    for (const auto& [query, message] : cases) {
        EXPECT_EQ(Type(query), "") << query;
        EXPECT_THAT(TakeMessage(), HasSubstr(message)) << query;
    }
}

TEST_F(GraphicQuery, ALayerTreeTellsTheLayerFiltersWhichNumbersItTakes) {
    // Probes a decoded query with plain numbers instead of objects and returns those it accepts,
    // in rising order. A query that cannot be decoded gives a null tree and therefore an empty
    // list.
    const auto acceptedBy = [](const std::string& query) {
        const Analyser::Criteria tree = Analyser::DecodeStringToCriteria(query, false);
        std::vector<int> accepted;
        const auto ask = [&](int layer) {
            if (tree && Succeeded(tree->IsLayerNumberMatching(layer))) {
                accepted.push_back(layer);
            }
        };
        for (int layer = 0; layer <= static_cast<int>(NoxLayerNumber::GetMaxLayerNumber()); ++layer) {
            ask(layer);
        }
        // The number for no layer lies above the maximum, so the loop does not reach it and it is
        // asked for separately. That explains the count for l=* below: 0 to 1000 are 1001 numbers,
        // and none makes 1002.
        ask(static_cast<int>(NoxLayerNumber::GetNoneLayerNumber()));
        return accepted;
    };
    EXPECT_THAT(acceptedBy("layer = 1 + layer = 5"), testing::ElementsAre(1, 5));
    EXPECT_THAT(acceptedBy("l>=999"), testing::ElementsAre(999, 1000));
    EXPECT_THAT(acceptedBy("l=none"), testing::ElementsAre(1023));
    EXPECT_EQ(acceptedBy("l=*").size(), 1002U);

    // The same question can be put with an object, whose own layer is then compared: Ball.2 is on
    // layer 2, Plate on layer 1. A criterion that was never given a layer selects nothing.
    NoxSearchLayerCriteria layerTwo("2", Comparison::Equal);
    EXPECT_EQ(layerTwo.IsLayerNumberMatching(GetPath("Frame/Ball.2")->GetLeaf()), S_OK);
    EXPECT_EQ(layerTwo.IsLayerNumberMatching(GetPath("Frame/Plate")->GetLeaf()), E_FAIL);
    NoxSearchLayerCriteria fromPath(GetPath("Frame/Spares/Bolt-1").get());
    EXPECT_EQ(Localized(fromPath), "layer=5");
    NoxSearchLayerCriteria unset;
    EXPECT_EQ(unset.IsSelected(GetPath("Frame/Plate")->GetLeaf()), E_FAIL);
}

// Four states, two views. Hidden and visible look at the object alone, so Bolt-1 counts as visible
// under the hidden Spares; invisible and shown also take the fathers into account, so Bolt-1 is
// invisible too. Hence invisible & visible leaves just Bolt-1, the object that is not hidden
// itself but has a hidden father. The star gives the same list as visible, and inv* is resolved to
// the one state it fits.
TEST_F(GraphicQuery, AVisibilityStateFollowsTheHiddenFathersOfTheWalk) {
    const std::pair<const char*, const char*> cases[] = {
        {"vis=hidden", "Spares,bolt2"},
        {"vis=invisible", "Spares,Bolt-1,bolt2"},
        {"vis=shown", "Frame,Plate,Top Plate,Ball.1,Ball.2,Motor,Axis"},
        {"vis=visible", "Frame,Plate,Top Plate,Ball.1,Ball.2,Bolt-1,Motor,Axis"},
        {"vis!=shown", "Spares,Bolt-1,bolt2"},
        {"vis=*", "Frame,Plate,Top Plate,Ball.1,Ball.2,Bolt-1,Motor,Axis"},
        {"vis=inv*", "Spares,Bolt-1,bolt2"},
        // A hidden object below a hidden father leaves that father recorded, for the brothers after it.
        {"n:Spares + n:bolt2 + n:Axis & vis=invisible", "Spares,bolt2"},
        {"vis=invisible & vis=visible", "Bolt-1"},
    };
    ExpectSelections(cases);
    EXPECT_EQ(TransFormat("vis=inv*"), "Visibility=Invisible");
}

// The scope keep searches again what the previous search went through, as a stored list of paths
// and not by walking down the tree. Bolt-1 must still be found invisible there, so the hidden
// father has to come from its own path. The misspelt state at the end leaves the previous
// selection alone.
TEST_F(GraphicQuery, AVisibilityStateInAListOfPathsGoesByTheFathersOfEach) {
    EXPECT_EQ(Type("vis=invisible"), "Spares,Bolt-1,bolt2");
    EXPECT_EQ(Type("vis=invisible,keep"), "Spares,Bolt-1,bolt2");
    EXPECT_EQ(Type("vis=shown,keep"), "Frame,Plate,Top Plate,Ball.1,Ball.2,Motor,Axis");
    EXPECT_EQ(Type("vis=what"), "Frame,Plate,Top Plate,Ball.1,Ball.2,Motor,Axis");
    EXPECT_THAT(TakeMessage(), HasSubstr("* Problem in visibility query"));
}

// The global count tells how many living criteria need the fathers. It is compared with the value
// found at the start, so criteria alive elsewhere do not disturb the test. A default criterion
// already reads Invisible but is not counted until SetParameters sets a state: Invisible adds one,
// hidden takes it back, Shown adds it again.
TEST_F(GraphicQuery, AVisibilityCriterionOfTheClassFactoryFollowsFathersOnlyWhenSetTo) {
    const int counted = __ApfSearchInheritedVisibilityCriteria;
    {
        // The criterion lives in a block of its own so that its destructor runs before the count
        // is checked again; it is counted at that moment and has to take itself off.
        NoxSearchSVisibilityCriteria criterion;
        EXPECT_EQ(Localized(criterion), "Visibility=Invisible");
        EXPECT_EQ(__ApfSearchInheritedVisibilityCriteria, counted);
        EXPECT_EQ(criterion.SetParameters(NoxSearchSVisibilityCriteria::Invisible, Comparison::Equal), S_OK);
        EXPECT_EQ(__ApfSearchInheritedVisibilityCriteria, counted + 1);
        EXPECT_EQ(criterion.SetParameters("hidden", Comparison::Equal), S_OK);
        EXPECT_EQ(__ApfSearchInheritedVisibilityCriteria, counted);
        EXPECT_EQ(criterion.SetParameters("Shown", Comparison::Different), S_OK);
        EXPECT_EQ(__ApfSearchInheritedVisibilityCriteria, counted + 1);
    }
    EXPECT_EQ(__ApfSearchInheritedVisibilityCriteria, counted);

    // This class knows only the object's own state. Its star accepts the hidden Spares, unlike
    // vis=* in a typed query, which leaves Spares out.
    NoxSearchVisibilityCriteria twoStates;
    EXPECT_EQ(twoStates.SetParameters("*", Comparison::Equal), S_OK);
    EXPECT_EQ(twoStates.IsSelected(GetPath("Frame/Spares")->GetLeaf()), S_OK);
    EXPECT_EQ(twoStates.SetParameters(NoxSearchVisibilityCriteria::Visible, Comparison::Different), S_OK);
    EXPECT_EQ(twoStates.IsSelected(GetPath("Frame/Plate")->GetLeaf()), E_FAIL);
    EXPECT_EQ(Localized(twoStates), "Visibility!=Visible");
}

// A second document is opened so that several lines differ in type and weight. Objects other than
// lines also have a line type, as d=solid finds Frame and d=2 finds Plate, but the weight queries
// return lines only, even for the unequal sign: w!=0.7mm gives Thin and neither Frame nor Plate.
TEST_F(GraphicQuery, LineTypesAndWeightsSelectLines) {
    Open(R"(
        Part "Frame"
          Line "Axis" dashed=3 weight=5
          Line "Thin" dashed=3 weight=3
          Line "Long" dashed=1 weight=5
          Box "Plate" dashed=2)");
    // A weight is a plain number or a width with its unit: 3 is 0.35mm and 5 is 0.7mm, so w>=0.5mm
    // keeps Axis and drops Thin. The decimal sign may be a comma inside the quotes, as in '0,7
    // mm'. Line type 12 and the dot-dashed name are valid but unused here, so they select nothing
    // and raise no message.
    const std::pair<const char*, const char*> cases[] = {
        {"d=3", "Axis,Thin"},
        {"d=Dashed", "Axis,Thin"},
        {"d=*dash*", "Axis,Thin"},
        {"d=solid", "Frame,Long"},
        {"d!=3", "Frame,Long,Plate"},
        {"d=2", "Plate"},
        {"d=12", ""},
        {"d='dot-dashed'", ""},
        {"d=3 & w>=0.5mm", "Axis"},
        {"w=0.35mm", "Thin"},
        {"w='0,7 mm'", "Axis,Long"},
        {"w>3", "Axis,Long"},
        {"w<=3", "Thin"},
        {"w!=0.7mm", "Thin"},
    };
    ExpectSelections(cases);
    // The trans format keeps the unit and always carries a decimal point, so a width typed with a
    // comma comes out as 0.5mm.
    EXPECT_EQ(TransFormat("d=3 & w>=0.5mm"), "(Dashed=3 & Weight>=0.5mm)");
    EXPECT_EQ(TransFormat("w>=0,5mm"), "Weight>=0.5mm");
}

// Numbers just outside the range, such as 0 and 64 for line types, are reported by the criterion
// concerned, whereas an order sign on a line type is already a syntax error. A fraction needs its
// unit: 0.35 without mm is refused, and so is the unknown unit cm.
TEST_F(GraphicQuery, AWrongLineTypeOrWeightIsExplained) {
    const std::pair<const char*, const char*> cases[] = {
        {"d=64", "* Problem in dashed query"},
        {"d=0", "* Problem in dashed query"},
        {"d<3", "* Syntax error."},
        {"w=0.35", "* Problem in weight query"},
        {"w=2cm", "* Problem in weight query"},
        {"symb=10", "* Problem in symbol query"},
        {"symb=0", "* Problem in symbol query"},
    };
    for (const auto& [query, message] : cases) {
        EXPECT_EQ(Type(query), "") << query;
        EXPECT_THAT(TakeMessage(), HasSubstr(message)) << query;
    }
}

// A hyphen is also the difference sign of the query language, so Dot-Dashed needs quotes, while
// the blank in Long dashed does no harm. The loop decodes, writes and decodes again to show that a
// written name can be read.
TEST_F(GraphicQuery, ALineTypeNameIsQuotedWhereItWouldNotReadBack) {
    NoxSearchDashedCriteria criterion;
    EXPECT_EQ(criterion.SetParameters(4U, Comparison::Equal), S_OK);
    EXPECT_EQ(Localized(criterion), "dashed='Dot-Dashed'");
    EXPECT_EQ(criterion.SetParameters(6U, Comparison::Different), S_OK);
    EXPECT_EQ(Localized(criterion), "dashed!=Long dashed");
    EXPECT_EQ(criterion.SetParameters(64U, Comparison::Equal), E_FAIL);
    EXPECT_THAT(TakeFailedChecks(), testing::ElementsAre(HasSubstr("ExpressionCheck:NULL")));
    for (const char* const query : {"d='Dot-Dashed'", "d=Long dashed", "d=12"}) {
        const Analyser::Criteria tree = Analyser::DecodeStringToCriteria(query, false);
        ASSERT_TRUE(tree) << query;
        NoxUnicodeString written;
        EXPECT_EQ(tree->GetNLSQuery(written), S_OK);
        // Comparing texts instead of a bool makes a failure print the query that could not be read
        // back.
        EXPECT_EQ(Analyser::DecodeStringToCriteria(written, false) ? "reads back" : written.Str(), "reads back");
    }
}

// A box has no width, so the criterion made from it holds 0mm and must not pick up lines. Made
// from Axis, it holds the number 5 and selects that line. Setting 0 millimetres later is accepted
// but again matches nothing, since 0.7 is not at most 0; a criterion never set behaves the same.
TEST_F(GraphicQuery, AWeightMadeFromAPathWithoutWidthSelectsNothing) {
    NoxSearchWeightCriteria fromBox(GetPath("Frame/Plate").get());
    NoxUnicodeString written;
    EXPECT_EQ(fromBox.GetTransFormatQuery(written), S_OK);
    EXPECT_EQ(written.Str(), "Weight=0mm");
    EXPECT_EQ(fromBox.IsSelected(GetPath("Frame/Axis")->GetLeaf()), E_FAIL);

    NoxSearchWeightCriteria fromAxis(GetPath("Frame/Axis").get());
    EXPECT_EQ(Localized(fromAxis), "Weight=5");
    EXPECT_EQ(fromAxis.IsSelected(GetPath("Frame/Axis")->GetLeaf()), S_OK);
    EXPECT_EQ(fromAxis.SetParameters(0.0F, Comparison::LessOrEqual), S_OK);
    EXPECT_EQ(fromAxis.IsSelected(GetPath("Frame/Axis")->GetLeaf()), E_FAIL);
    NoxSearchWeightCriteria unset;
    EXPECT_EQ(unset.IsSelected(GetPath("Frame/Axis")->GetLeaf()), E_FAIL);
}

/// A point of its own: the sample documents have none.
class Marker final : public NoxVisProperties {
    NOX_CLASS(Marker, NoxVisProperties);

public:
    // Point is the only geometry declared, so the symbol has to be set for that same geometry to
    // be found later.
    explicit Marker(unsigned symbol, bool searchable = true) : NoxVisProperties({NoxVPPoint}), _searchable(searchable) {
        NoxVisPropertiesValues values;
        values.SetSymbol(symbol);
        SetPropertiesAtt(values, NoxVPSymbol, NoxVPPoint);
    }

    // Only the search is turned away, and only when the marker is not searchable; other clients
    // are still accepted.
    HRESULT IsEditable(NoxVisPropertiesClient client) override {
        return client != NoxVisPropertiesClient::Search || _searchable ? S_OK : E_FAIL;
    }

private:
    bool _searchable;
};

// Each answer string has one letter per object, in the order star, dot, star closed to the search,
// line. The closed star and the line stay n even for symb!=7: an object that cannot be read for
// its symbol does not count as different. The other two objects answer by number or by name, so
// symb=7 gives ynnn.
TEST_F(GraphicQuery, ASymbolSelectsPointsByNumberOrName) {
    const auto star = NoxNew<Marker>(7);
    const auto dot = NoxNew<Marker>(8);
    const auto hiddenFromSearch = NoxNew<Marker>(7, false);
    const auto selects = [&](const std::string& query) {
        const Analyser::Criteria criterion = Analyser::DecodeStringToCriteria(query, false);
        std::string answers;
        const std::vector<NoxBaseUnknown*> objects = {star.get(), dot.get(), hiddenFromSearch.get(),
                                                      GetPath("Frame/Axis")->GetLeaf()};
        for (NoxBaseUnknown* const object : objects) {
            answers += criterion && Succeeded(criterion->IsSelected(object)) ? "y" : "n";
        }
        return answers;
    };
    const std::pair<const char*, const char*> cases[] = {
        {"symb=7", "ynnn"},  {"symbol=star", "ynnn"}, {"symb='7'", "ynnn"},
        {"symb=s*", "nnnn"}, {"symb=*dot", "nynn"},   {"symb!=7", "nynn"},
    };
    // The query is run as typed, in its trans format and translated back from there, so neither
    // conversion may change which objects answer.
    for (const auto& [query, answers] : cases) {
        EXPECT_EQ(selects(query), answers) << query;
        EXPECT_EQ(selects(TransFormat(query)), answers) << query;
        NoxUnicodeString localized;
        ASSERT_EQ(Analyser::ConvertFromTransFormatToNLS(TransFormat(query), localized), S_OK);
        EXPECT_EQ(selects(localized.Str()), answers) << localized.Str();
    }
    NoxPathElement path(dot.get());
    NoxSearchSymbolCriteria fromPath(&path);
    EXPECT_EQ(Localized(fromPath), "symbol=Dot");
    EXPECT_EQ(TransFormat("symb=*dot"), "Symbol=8");
}

/// A line known through the older interfaces alone, or through properties that send there.
class OlderLine final : public NoxVisProperties, public NoxILineicGraphicProperties {
    // Both bases are declared here, so the object can be reached as properties and as the older
    // line interface.
    NOX_CLASS(OlderLine, NoxVisProperties, NoxILineicGraphicProperties);

public:
    explicit OlderLine(int show) : NoxVisProperties({NoxVPLine}), _show(show) {}

    // This result tells the caller to read the values through the older interface, so colour, line
    // type and width come from the getters below. They are fixed, and the setters for them do
    // nothing.
    HRESULT HasGeometry(NoxVisGeomType) override { return kNoxVisUseOlderInterfaces; }
    int GetShow() override { return _show; }
    void GetColor(int& red, int& green, int& blue) override { std::tie(red, green, blue) = std::tuple(1, 2, 3); }
    unsigned GetLineType() override { return 2; }
    unsigned GetWidth() override { return 3; }
    void SetShow(int show) override { _show = show; }
    void SetPick(int /*pick*/) override {}
    void SetColor(int /*red*/, int /*green*/, int /*blue*/) override {}
    void SetLineType(unsigned /*lineType*/) override {}
    void SetWidth(unsigned /*width*/) override {}

private:
    // Also holds -1 in the tests, which is neither shown nor hidden.
    int _show;
};

// Colour (1,2,3), line type 2 and width 3 are the same for the three objects, so these queries
// answer yyy or nnn; width 3 also matches 0.35mm. They differ in visibility alone: the silent one
// equals no state, yet vis!=hidden accepts it, giving yny.
TEST_F(GraphicQuery, AnObjectKnownThroughTheOlderInterfacesIsReadThroughThem) {
    const auto shown = NoxNew<OlderLine>(NoxIGraphicProperties::kShown);
    const auto hidden = NoxNew<OlderLine>(NoxIGraphicProperties::kHidden);
    const auto silent = NoxNew<OlderLine>(-1);
    const auto selects = [&](const std::string& query) {
        const Analyser::Criteria criterion = Analyser::DecodeStringToCriteria(query, false);
        std::string answers;
        for (NoxBaseUnknown* const object : std::vector<NoxBaseUnknown*>{shown.get(), hidden.get(), silent.get()}) {
            // This global can carry a hidden object over to the next one asked; without the reset,
            // the answer for silent could depend on hidden standing before it.
            __ApfInheritedVisibilityHidden = nullptr; // As at the start of a search.
            answers += criterion && Succeeded(criterion->IsSelected(object)) ? "y" : "n";
        }
        return answers;
    };
    const std::pair<const char*, const char*> cases[] = {
        {"col='(1,2,3)'", "yyy"}, {"col=red", "nnn"},    {"d=2", "yyy"},         {"d!=3", "yyy"},
        {"d=3", "nnn"},           {"w=3", "yyy"},        {"w=0.35mm", "yyy"},    {"w>3", "nnn"},
        {"vis=visible", "ynn"},   {"vis=hidden", "nyn"}, {"vis!=hidden", "yny"}, {"vis=invisible", "nyn"},
    };
    for (const auto& [query, answers] : cases) {
        EXPECT_EQ(selects(query), answers) << query;
    }
    NoxPathElement path(shown.get());
    NoxSearchDashedCriteria fromPath(&path);
    EXPECT_EQ(Localized(fromPath), "dashed=Dotted");
}

// The factories expect an empty handle. Given one that already holds a criterion, they must fail,
// raise exactly one failed check and leave the handle pointing at the same object, so a caller
// never loses a criterion unnoticed.
TEST_F(GraphicQuery, AFactoryHandedACriterionAlreadyRefusesItAsAFailedCheck) {
    using Factory = std::function<HRESULT(NoxHandle<NoxSearchCriteria>&)>;
    const Factory factories[] = {
        [](auto& out) { return NoxSearchColorCriteria::CreateCriteria("red", Comparison::Equal, out); },
        [](auto& out) { return NoxSearchLayerCriteria::CreateCriteria("1", Comparison::Equal, out); },
        [](auto& out) { return NoxSearchWeightCriteria::CreateCriteria("5", Comparison::Equal, out); },
        [](auto& out) { return NoxSearchSVisibilityCriteria::CreateCriteria("hidden", Comparison::Equal, out); },
        [](auto& out) { return NoxSearchSetCriteria::CreateCriteria("Brackets", false, Comparison::Equal, out); },
        [](auto& out) {
            return NoxSearchDimensionedAttributeCriteria::CreateDimensionedCriteria(
                "Length", "ShpLength", Comparison::Equal, {"10", "mm"}, std::nullopt, out);
        },
    };
    for (const Factory& create : factories) {
        NoxHandle<NoxSearchCriteria> given = NoxNew<NoxSearchLayerCriteria>("2", Comparison::Equal);
        const NoxSearchCriteria* const before = given.get();
        EXPECT_EQ(create(given), E_FAIL);
        EXPECT_EQ(given.get(), before);
        EXPECT_THAT(TakeFailedChecks(), testing::ElementsAre(HasSubstr("ExpressionCheck:NULL")));
    }
}

} // namespace
