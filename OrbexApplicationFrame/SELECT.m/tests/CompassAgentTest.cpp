/*
 * Tests the compass agent that an editor gets with its 3D window: its state and look, planes,
 * steps, moves, events and its end. Most tests call the agent directly and read the result from
 * its getters, from the events it publishes or from the parts of its drawing. Whether it is docked
 * or placed decides much: placed, a move carries the compass, and docked, it turns to the view.
 * Getters report through an output argument next to a result code, so many tests preset the
 * argument with a value that the call must overwrite or leave alone.
 */
#include "NoxGliderAgent.h"

#include "Nox3DBagRep.h"
#include "Nox3DCustomRep.h"
#include "Nox3DFixedGP.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxFrmEditor.h"
#include "NoxGliderHandle.h"
#include "NoxISO.h"
#include "NoxInteraction.h"
#include "NoxMath.h"
#include "NoxRecord.h"
#include "NoxSettingRepository.h"
#include "NoxViewer.h"
#include "NoxVizViewer.h"
#include "SelectFixture.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Step = NoxCompassParameterType;
using Part = NoxGliderBase::Part;

/// The compass that the 3D window gave the editor.
class CompassAgentTest : public SelectTest {
protected:
    // Asks the editor anew on each call, so it needs an open editor whose compass is a
    // NoxGliderAgent.
    NoxGliderAgent& Compass() const { return *NoxCast<NoxGliderAgent>(GetEditor().GetCompass()); }

    /// Each event of the compass, in order, with the current transformation's translation when it was published.
    void Record(std::initializer_list<const char*> events) {
        for (const char* const event : events) {
            // The transformation is fetched inside the callback because it changes in the course
            // of a move. An entry ends like "1.000000", as to_string writes six decimals, and the
            // tests compare that exact text.
            AddCallback(&_subscriber, &Compass(), event, [this, event] {
                NoxMathTransformation* total = nullptr;
                Compass().GetCurrentTransformation(&total);
                heard.push_back(std::string(event) + " " + std::to_string(total->GetVector().x));
            });
        }
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const Part label : {Part::XLabel, Part::YLabel, Part::ZLabel}) {
            // Reads the text from the first primitive of each label's drawing, so this checks what
            // is shown and not a stored name.
            const auto* const rep = NoxCast<Nox3DCustomRep>(Compass().GetGlider()->GetPart(label));
            labels.push_back(NoxCast<Nox3DFixedAnnotationTextGP>(rep->GetGP(0))->GetText().Str());
        }
        return labels;
    }

    std::vector<std::string> heard;

private:
    NoxEventSubscriber _subscriber;
};

TEST_F(CompassAgentTest, AnEditorHasOneDockedVisibleCompassWithTheLooksOfTheInterface) {
    NoxGliderAgent& compass = Compass();
    NoxGliderFactory::Create(&GetEditor());
    EXPECT_EQ(GetEditor().GetCompass(), &compass) << "a second one is not made";

    NoxCompassState state{};
    NoxCompassLook look{};
    bool visible = false;
    EXPECT_EQ(compass.GetState(&state), S_OK);
    EXPECT_EQ(compass.GetLook(&look), S_OK);
    EXPECT_EQ(compass.GetVisibility(&visible), S_OK);
    EXPECT_EQ(state, NoxCompassState::Docked);
    EXPECT_EQ(look, NoxCompassLook::Idle) << "the base's docked look 2";
    EXPECT_TRUE(visible);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"x", "y", "z"}));

    // Docked, only look 0 is allowed by the base; it is refused silently.
    const NoxCompassLook active = NoxCompassLook::Active;
    EXPECT_EQ(compass.SetLook(&active), S_OK);
    EXPECT_EQ(compass.GetLook(&look), S_OK);
    EXPECT_EQ(look, NoxCompassLook::Idle);
    // 4 is no look at all and gives E_FAIL. A look that exists but isn't allowed at the moment
    // gives S_OK and changes nothing, so a caller has to read the look back to know.
    const auto outside = static_cast<NoxCompassLook>(4);
    EXPECT_EQ(compass.SetLook(&outside), E_FAIL);
}

TEST_F(CompassAgentTest, PlanesAreCountedFromOneAndAWrongOneIsRefused) {
    NoxGliderAgent& compass = Compass();
    int plane = 2;
    // SetMainPlane counts from 0 and GetPrivilegedPlane from 1, so 2 goes in and 3 comes out.
    EXPECT_EQ(compass.SetMainPlane(&plane), S_OK);
    EXPECT_EQ(compass.GetPrivilegedPlane(&plane), S_OK);
    EXPECT_EQ(plane, 3);
    NoxMathPlane main;
    EXPECT_EQ(compass.GetMainPlane(&main), S_OK);
    EXPECT_TRUE(main.GetNormal().IsParallel(NoxMathJ));

    // The range here is 1 to 3, so 0, which SetMainPlane would take, is refused along with 4 and
    // -1.
    for (int wrong : {0, 4, -1}) {
        EXPECT_EQ(compass.SetPrivilegedPlane(&wrong), E_INVALIDARG) << wrong;
    }
    EXPECT_EQ(compass.SetPrivilegedPlane(nullptr), E_INVALIDARG);
    EXPECT_EQ(compass.GetPrivilegedPlane(nullptr), E_INVALIDARG);
    int negative = -1;
    EXPECT_EQ(compass.SetMainPlane(&negative), S_OK);
    EXPECT_EQ(compass.GetPrivilegedPlane(&plane), S_OK);
    EXPECT_EQ(plane, 3) << "SetMainPlane ignores a plane outside 0 to 2";

    // Showing and hiding the main plane tells subscribers only of a change.
    int modified = 0;
    NoxEventSubscriber subscriber;
    AddCallback(&subscriber, &compass, NoxGliderAgentCOMPASS_MODIFIEDEvt::ClassName(), [&] { ++modified; });
    {
        const NoxInteraction interaction;
        // Three calls make two changes: the second HideMainPlane finds the plane hidden already
        // and publishes nothing.
        EXPECT_EQ(compass.HideMainPlane(), S_OK);
        EXPECT_EQ(compass.HideMainPlane(), S_OK);
        EXPECT_EQ(compass.ShowMainPlane(), S_OK);
    }
    EXPECT_EQ(modified, 2);

    // Counted from 1, this is the plane that SetMainPlane calls 1. Its normal is the x axis.
    int yz = 2;
    EXPECT_EQ(compass.SetPrivilegedPlane(&yz), S_OK);
    EXPECT_EQ(compass.GetMainPlane(&main), S_OK);
    EXPECT_TRUE(main.GetNormal().IsParallel(NoxMathI));
}

TEST_F(CompassAgentTest, StepsOfAnUnknownTypeAreKeptAsTheFirstAndPublishedAsTheyCame) {
    NoxGliderAgent& compass = Compass();
    std::vector<std::pair<int, double>> published;
    NoxEventSubscriber subscriber;
    AddCallback(&subscriber, &compass, NoxGliderAgentCOMPASS_STEP_MODIFIEDEvt::ClassName(), [&](const NoxEvent& event) {
        Step type{};
        double value = 0;
        NoxCast<NoxCompassStepModificationNotification>(event.notification)->GetStep(type, value);
        // The type is kept as a plain number, so that one outside the enumeration can be compared
        // too.
        published.emplace_back(static_cast<int>(type), value);
    });
    const NoxInteraction interaction;
    EXPECT_EQ(compass.SetStepValue(Step::RotationY, 2.5), S_OK);
    // The 3 is stored under TranslationX, but the event carries the 7 as it was given. A
    // subscriber must therefore be ready for types that it doesn't know.
    EXPECT_EQ(compass.SetStepValue(static_cast<Step>(7), 3), S_OK);
    double value = -1;
    EXPECT_EQ(compass.GetStepValue(Step::TranslationX, value), S_OK);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(compass.GetStepValue(Step::RotationY, value), S_OK);
    EXPECT_EQ(value, 2.5);
    // Preset again, since the call below answers S_OK even though it writes nothing.
    value = -1;
    EXPECT_EQ(compass.GetStepValue(static_cast<Step>(7), value), S_OK);
    EXPECT_EQ(value, -1) << "left untouched";
    EXPECT_EQ(published, (std::vector<std::pair<int, double>>{{4, 2.5}, {7, 3}}));

    // A step's handle is pre-highlighted, counted from 1; an unknown type ends the pre-highlight.
    EXPECT_EQ(compass.PreHighlightAxis(Step::TranslationY), S_OK);
    const NoxRep& yAxis = *compass.GetGlider()->GetPart(Part::YAxisGroup);
    // Counting from 1 leaves 0 free to mean that no handle is pre-highlighted, as the unknown type
    // shows below.
    EXPECT_EQ(compass.GetGlider()->GetPreHighlightedParameter(), 2);
    EXPECT_TRUE(yAxis.GetHighlightMode());
    EXPECT_EQ(compass.PreHighlightAxis(static_cast<Step>(7)), S_OK);
    EXPECT_EQ(compass.GetGlider()->GetPreHighlightedParameter(), 0);
    EXPECT_FALSE(yAxis.GetHighlightMode());

    // The panel's getter reads the six from the settings again.
    NoxSettingRepository::GetRepository("FrameGeneral")->WriteSetting("RobotZTransParm", 5.0);
    // Emptied so that the 6 below counts only what this reading publishes, one event for each
    // step.
    published.clear();
    bool updated = false;
    EXPECT_EQ(compass.GetPanelUpdatedWithCompass(updated), S_OK);
    EXPECT_TRUE(updated);
    EXPECT_EQ(published.size(), 6U);
    EXPECT_EQ(compass.GetStepValue(Step::TranslationZ, value), S_OK);
    EXPECT_EQ(value, 5);
    // The reading replaces all six steps, so the 2.5 set above gives way to 0.
    EXPECT_EQ(compass.GetStepValue(Step::RotationY, value), S_OK);
    EXPECT_EQ(value, 0);
}

TEST_F(CompassAgentTest, TheNextSessionDecidesAgainWhetherThePanelReadsTheSteps) {
    // Changes the setting, lets the panel ask, and returns the step that the compass then holds. 5
    // means that the settings were read and 0 that they were not; -1 would mean that the getter
    // wrote nothing.
    const auto stepZ = [](NoxFrmEditor& editor) {
        NoxSettingRepository::GetRepository("FrameGeneral")->WriteSetting("RobotZTransParm", 5.0);
        auto& compass = *NoxCast<NoxGliderAgent>(editor.GetCompass());
        bool updated = false;
        compass.GetPanelUpdatedWithCompass(updated);
        double value = -1;
        compass.GetStepValue(Step::TranslationZ, value);
        return value;
    };
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Replay);
    EXPECT_EQ(stepZ(GetEditor()), 0) << "a replayed record brings its own steps";
    *NoxRecord::GetMain() = NoxRecord();
    // The record has been reset by now, so the next session is no replay. It must read the
    // settings although the first one had decided not to.
    ASSERT_TRUE(GetSession().End());

    orbex::Session next({GetScratchPath("next")});
    EXPECT_EQ(stepZ(next.Open(GetScratchPath("model1.prt"))), 5);
}

TEST_F(CompassAgentTest, PlacedAMovePublishesItsThreeEventsAndCarriesTheCompassDocked) {
    NoxGliderAgent& compass = Compass();
    compass.SetSelectMoveAgent(nullptr); // that of the Select command, which would move the selection
    const NoxInteraction interaction;
    const NoxCompassState placed = NoxCompassState::Placed;
    EXPECT_EQ(compass.SetState(&placed), S_OK);
    // Registered only after the compass is placed, so that the events of placing it aren't among
    // those heard.
    Record({NoxGliderAgentBEGIN_MOVEEvt::ClassName(), NoxGliderAgentMOVEEvt::ClassName(),
            NoxGliderAgentEND_MOVEEvt::ClassName(), NoxGliderAgentCOMPASS_MODIFIEDEvt::ClassName(),
            NoxGliderAgentMAINPLANE_MODIFIEDEvt::ClassName()});
    NoxMathTransformation shift(NoxMathVector(1, 2, 3));
    EXPECT_EQ(compass.Move(&shift), S_OK);
    ASSERT_GE(heard.size(), 3U);
    // BEGIN_MOVE goes out before the shift is added and so still reports 0. MOVE and END_MOVE
    // report 1, the x of the shift.
    EXPECT_EQ(heard.front(), std::string(NoxGliderAgentBEGIN_MOVEEvt::ClassName()) + " 0.000000");
    const auto find = [&](const char* event) {
        return std::ranges::find(heard, std::string(event) + " 1.000000") != heard.end();
    };
    EXPECT_TRUE(find(NoxGliderAgentMOVEEvt::ClassName()));
    EXPECT_TRUE(find(NoxGliderAgentEND_MOVEEvt::ClassName()));
    // Every change of the drawing tells COMPASS_MODIFIED, then MAINPLANE_MODIFIED.
    const auto modified =
        std::ranges::find(heard, std::string(NoxGliderAgentCOMPASS_MODIFIEDEvt::ClassName()) + " 1.000000");
    ASSERT_NE(modified, heard.end());
    EXPECT_EQ(*std::next(modified), std::string(NoxGliderAgentMAINPLANE_MODIFIEDEvt::ClassName()) + " 1.000000");
    NoxMathAxis position;
    EXPECT_EQ(compass.GetPosition(&position), S_OK);
    EXPECT_EQ(position.GetOrigin(), NoxMathPoint(1, 2, 3));

    // Docked it turns the view instead, and says nothing.
    compass.ResetCompass();
    EXPECT_EQ(compass.GetPosition(&position), S_OK);
    EXPECT_EQ(position.GetOrigin(), NoxMathO);
    // Drops what the first move and the reset published, so that the search below sees the docked
    // move alone.
    heard.clear();
    const NoxMathPoint target = GetViewer().GetMain3DViewpoint()->GetTarget();
    EXPECT_EQ(compass.Move(&shift), S_OK);
    EXPECT_TRUE(
        std::ranges::none_of(heard, [](const std::string& line) { return line.find("MOVEEvt") != std::string::npos; }));
    // The target of the view must have gone by just the shift that was given, (1,2,3).
    EXPECT_LT(NoxMathVector(GetViewer().GetMain3DViewpoint()->GetTarget() - target - NoxMathVector(1, 2, 3)).Norm(),
              1e-6);

    compass.SetAliveMode(false);
    EXPECT_EQ(compass.Move(&shift), S_OK);
    // target was read before the docked move, so a second shift would double the distance. An
    // unchanged length shows that the view stayed where it was.
    EXPECT_EQ(NoxMathVector(GetViewer().GetMain3DViewpoint()->GetTarget() - target).Norm(),
              NoxMathVector(1, 2, 3).Norm())
        << "not alive, it does nothing";
}

TEST_F(CompassAgentTest, TheConstraintLookTakesItsColourFromTheSettingsAndShiftCountsFromEitherSide) {
    NoxGliderAgent& compass = Compass();
    // Written before the look is set, so the colour is in the settings when the look is applied.
    // It has no alpha, and the drawing gets 255.
    NoxSettingRepository::GetRepository("Constraint")->WriteSetting("Status_ok", std::array<int, 3>{10, 20, 30});
    const NoxInteraction interaction;
    compass.SetSelectMoveAgent(nullptr);
    const NoxCompassState placed = NoxCompassState::Placed;
    const NoxCompassLook constraint = NoxCompassLook::Constrained;
    // Placed first because a docked compass can refuse a look and still answer S_OK, which the
    // next line wouldn't notice.
    ASSERT_EQ(compass.SetState(&placed), S_OK);
    ASSERT_EQ(compass.SetLook(&constraint), S_OK);
    const NoxRep& axis = *compass.GetGlider()->GetPart(Part::ZStem);
    EXPECT_EQ(axis.GetGraphicAttributeSet().GetColorRGBA(), (NoxRGBA{10, 20, 30, 255}));

    // Preset to true, so the false below must come from the call.
    bool shift = true;
    EXPECT_EQ(compass.GetShiftStateForBoxOrCompass(&shift), S_OK);
    EXPECT_FALSE(shift) << "nothing held yet";
    // Only the box's side reports Shift here, and that is enough for the shared answer to be true.
    compass.SetBoxShiftState(true);
    EXPECT_EQ(compass.GetShiftStateForBoxOrCompass(&shift), S_OK);
    EXPECT_TRUE(shift);
}

TEST_F(CompassAgentTest, UsingTheLocalAxisItTurnsToEachLocalAxisSystemOfItsEditor) {
    NoxGliderAgent& compass = Compass();
    const NoxInteraction interaction;
    compass.GetGlider()->SetUseLocalAxis(true);
    // The third direction is made again from the first two.
    GetEditor().SetCurrentLocalAxisSystem({NoxMathPoint(5, 0, 0), NoxMathJ, NoxMathK, NoxMathJ}, {});
    NoxMathAxis position;
    EXPECT_EQ(compass.GetPosition(&position), S_OK);
    EXPECT_EQ(position.GetDirections(), (std::array<NoxMathDirection, 3>{NoxMathJ, NoxMathK, NoxMathI}));
}

TEST_F(CompassAgentTest, ItFollowsTheMainViewpointThatItsViewerTakes) {
    NoxGliderAgent& compass = Compass();
    NoxVizViewer& viz = GetViewer().GetVizViewer();
    const NoxInteraction interaction;
    auto main = NoxNew<Nox3DViewpoint>();
    main->Set({100, 100, 100}, NoxMathVector(-1, -1, -1), NoxMathK);
    viz.AddViewpoint(*main);
    viz.SetMainViewpoint(*main);
    const NoxCompassState placed = NoxCompassState::Placed;
    // Placed only after the viewpoint was exchanged, so the drawing has to hang in the new main
    // viewpoint and not in the one that the viewer began with.
    ASSERT_EQ(compass.SetState(&placed), S_OK);
    EXPECT_TRUE(main->HasRep(*compass.GetGlider()->GetRootRep()));
}

TEST_F(CompassAgentTest, AnInteractiveSetShowsTheCompassesOwnDrawingAndTakesItOverWhenItLetsItGo) {
    NoxGliderHandle& glider = *Compass().GetGlider();
    // Good only until RemoveElement, which destroys the drawing. After that the test asks the
    // glider and never follows this pointer.
    Nox3DBagRep* const root = glider.GetRootRep();
    const auto visu = NoxQuery<NoxI3DGeoVisu>(&glider);
    ASSERT_TRUE(visu);
    const NoxInteraction interaction;
    NoxISO set;
    set.AddElement(&glider);
    // The set must be given the drawing that the compass already has, not a second one.
    EXPECT_EQ(visu->GiveRep(), root);
    set.RemoveElement(&glider);
    // The glider has to forget the drawing as soon as the set lets it go, or it would keep a
    // pointer to a destroyed object.
    EXPECT_EQ(glider.GetRootRep(), nullptr) << "the set destroyed it";
    EXPECT_EQ(visu->GetRep(), nullptr);
}

TEST_F(CompassAgentTest, OnceCancelledOnlyTheEventNamesAndItsOwnFlagsAnswer) {
    NoxGliderAgent& compass = Compass();
    NoxEventSubscriber subscriber;
    int destroyed = 0;
    AddCallback(&subscriber, &compass, NoxGliderAgentCOMPASS_DESTROYEDEvt::ClassName(), [&] { ++destroyed; });
    {
        const NoxInteraction interaction;
        // Ends the compass, yet the agent object can still be called, which the checks below rely
        // on. The block closes the interaction before they run.
        compass.Cancel(nullptr, nullptr);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(compass.GetGlider(), nullptr);
    NoxCompassState state{};
    // State, showing and hiding fail with a result code once the glider is gone, so a caller that
    // still holds the agent gets E_FAIL.
    EXPECT_EQ(compass.GetState(&state), E_FAIL);
    EXPECT_EQ(compass.Show(), E_FAIL);
    EXPECT_EQ(compass.Hide(), E_FAIL);
    const char* name = nullptr;
    // The event's name doesn't depend on the glider, so subscribers can still ask for it after the
    // end.
    EXPECT_EQ(compass.GetMoveEvent(&name), S_OK);
    EXPECT_STREQ(name, "NoxGliderAgentMOVEEvt");
    bool late = true;
    EXPECT_EQ(compass.AllowLateManipulation(&late), S_OK);
    EXPECT_EQ(compass.GetLateManipulationState(&late), S_OK);
    EXPECT_TRUE(late);
}

} // namespace
