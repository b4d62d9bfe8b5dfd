/*
 * Tests the page that edits the standard views, both through the running dialog and on
 * configuration objects made directly. Typed directions or a picked axis system change the page's
 * configuration; Apply stores the result and turns the main camera, while OK stores it without
 * moving the camera. The stored codes are then read back from the repository or by a second
 * configuration. The last test checks the handedness rule for axis systems on its own, without a
 * window.
 */
#include "MultiViewFixture.h"
#include "Nox2DReps.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxCmdSelectAxis.h"
#include "NoxDialog.h"
#include "NoxFrmLayout.h"
#include "NoxMultiViewStdConfig.h"
#include "NoxMultiViewWizard.h"
#include "NoxSettingRepository.h"
#include "NoxViewer.h"

#include <cmath>

namespace {

constexpr int kPreview = NoxMultiViewWizard::kPreviewSize;

NoxSettingRepository& Settings() {
    return *NoxSettingRepository::GetRepository(NoxStandardViewSet::kRepository);
}

// The part is moved by 10 along X and holds one axis system turned a quarter about Z and one
// left-handed one, so a pick shows whether both transforms and the handedness are respected.
class StdPageTest : public FrameTest {
protected:
    void SetUp() override {
        Open(R"(
            Assembly "Root"
              Part "Moved" at=10,0,0
                Box "Plate" at=0,0,-20 size=30,20,5
                AxisSystem "Turned" turn=0,0,90 size=20,20,20
                LeftHandedAxisSystem "Left" at=0,30,0 size=20,20,20)");
        AddCallback(&_counter, NoxFrmLayout::GetCurrentLayout(), NoxMultiViewWizard::VIEWPOINT_CONFIGURATION_CHANGED(),
                    [this] { ++_events; });
    }

    static NoxMultiViewWizard& GetWizard() { return *NoxMultiViewWizard::GetMultiViewWizard(); }
    // The widget must exist, since the result of FindWidget is dereferenced; one without a value
    // text reads as an empty string.
    static std::string ValueOf(std::string_view widget) {
        return std::string(NoxDialog::FindWidget(widget)->GetValueText().value_or(NoxUnicodeString()).View());
    }
    NoxMathDirection GetSight() const { return GetViewer().GetMain3DViewpoint()->GetSightDirection(); }

    int _events = 0;

private:
    NoxEventSubscriber _counter;
};

TEST_F(StdPageTest, ATypedDirectionThatMakesTheSetIncoherentIsCorrectedAfterAWarningAndApplyTurnsTheCamera) {
    Start("CustomizeStdView");
    EXPECT_FALSE(GetWidget("MVPTabPageAuto").IsSensitive());
    EXPECT_FALSE(GetWidget("MVPTabPageManual").IsSensitive());
    EXPECT_EQ(ValueOf("XDirection"), "-1");
    // Front starts with the sight (-1, 0, 0). Typing 1 for Y replaces the whole direction with (0,
    // 1, 0), so X drops to 0.
    SetWidget("YDirection", "1");
    EXPECT_EQ(ValueOf("XDirection"), "0");
    EXPECT_EQ(Execute(".press Apply"),
              "[Warning] The standard view set is incoherent \n It will be corrected automatically\n");
    // The other views are rebuilt from the edited Front. Its sight is +Y (2) and its right +X (0),
    // so Right looks along -X (1) and Top has +Y (2) as its up.
    const std::vector<std::pair<const char*, int>> stored = {
        {"Front_Sight", 2}, {"Front_Right", 0}, {"Front_Up", 4},  {"Right_Sight", 1}, {"Right_Right", 2},
        {"Right_Up", 4},    {"Top_Sight", 5},   {"Top_Right", 0}, {"Top_Up", 2},
    };
    for (const auto& [key, code] : stored) {
        // The fallback is -1 because 0 is a real code: a missing key must not pass for +X.
        EXPECT_EQ(Settings().ReadSettingOr(key, -1), code) << key;
    }
    EXPECT_THAT(GetSight(), IsVector(0, 1, 0));
    EXPECT_EQ(_events, 0);
    // The flag reads against its name: 1 is stored while the absolute axes are in use, and 0 once
    // an axis system has been picked.
    EXPECT_EQ(Settings().ReadSettingOr("UseLocalAxis", -1), 1);

    // OK stores the set and leaves the camera; Close makes every page sensitive again.
    SetWidget("ZDirection", "-3");
    PressWidget("OK");
    // The typed -3 counts as -1, so the sight is (0, 0, -1), whose code is 5.
    EXPECT_EQ(Settings().ReadSettingOr("Front_Sight", -1), 5);
    EXPECT_THAT(GetSight(), IsVector(0, 1, 0));
    EXPECT_TRUE(GetWidget("MVPTabPageAuto").IsSensitive());
    // The Manual page's views are those stored, also once Close has dropped its own edits.
    const NoxStandardViewSet& manual = GetWizard().GetManualConfig()->GetStandardViewSet();
    EXPECT_THAT(manual.GetRecord(NoxStandardViewSet::Front).sight, IsVector(0, 0, -1));
}

TEST_F(StdPageTest, DirectionsAreTakenAsSignsAndAnIsometricOneMustBeADiagonal) {
    NoxMultiViewStdConfig config(kPreview, kPreview);
    config.SetDirection(0, 0, -1);
    // A reference into the configuration's own set, so the last check of this test sees what
    // ResetAll does to it.
    const NoxStandardViewRecord& front = config.GetStandardViewSet().GetRecord(NoxStandardViewSet::Front);
    // The default Top has the same sight but up (-1, 0, 0) and right (0, 1, 0), half a turn away.
    // The sight alone therefore does not tell how a view is rolled.
    EXPECT_THAT(front.up, IsVector(1, 0, 0));
    EXPECT_THAT(front.right, IsVector(0, -1, 0));

    config.SelectView(NoxMultiViewStdConfig::kIsometricView);
    config.SetDirection(1, 1, 1);
    // GetIsoDirection gives an index into the table of directions, not a code, so the code is
    // looked up there.
    EXPECT_EQ(NoxStandardViewSet::GetIsoDirections()[config.GetIsoDirection()].code, 12);
    // This is +Z made perpendicular to the sight: (0, 0, 1) - (1, 1, 1)/3 = (-1, -1, 2)/3, then
    // scaled to length 1.
    EXPECT_THAT(config.GetIsoUp(), IsVector(-1 / std::sqrt(6.0), -1 / std::sqrt(6.0), 2 / std::sqrt(6.0)));
    config.SetDirection(1, 0, 0);
    // (1, 0, 0) is no diagonal, so the earlier direction stays.
    EXPECT_EQ(NoxStandardViewSet::GetIsoDirections()[config.GetIsoDirection()].code, 12);

    config.ApplyHandle(5);
    config.ResetAll();
    EXPECT_EQ(config.GetIsoDirection(), NoxStandardViewSet::kDefaultIsoDirection);
    // Resetting restores Front too, although the isometric view is selected, and it leaves that
    // selection alone.
    EXPECT_EQ(config.GetSelectedView(), NoxMultiViewStdConfig::kIsometricView);
    EXPECT_THAT(front.sight, IsVector(-1, 0, 0));
}

TEST_F(StdPageTest, TheEditorsOfTheIsometricViewKeepTheOtherSigns) {
    Start("CustomizeStdView");
    PressWidget("MVWViewIso");
    EXPECT_EQ(ValueOf("XDirection") + ValueOf("YDirection") + ValueOf("ZDirection"), "-1-1-1");
    // An isometric direction has no zero component, so the typed 0 shows as 1. Y and Z keep their
    // signs, unlike on Front, where a typed axis clears the others.
    SetWidget("XDirection", "0");
    EXPECT_EQ(ValueOf("XDirection") + ValueOf("YDirection") + ValueOf("ZDirection"), "1-1-1");
    EXPECT_EQ(NoxStandardViewSet::GetIsoDirections()[GetWizard().GetStdConfig()->GetIsoDirection()].code, 7);
}

TEST_F(StdPageTest, AStoredViewGetsTheMarkerOfItsOwnAxes) {
    Settings().WriteSetting("Front_Sight", 2);
    Settings().WriteSetting("Front_Right", 1);
    Settings().WriteSetting("Front_Up", 4);
    NoxMultiViewStdConfig config(kPreview, kPreview);
    config.ReadSettings();
    // Right is stored as -X and up as +Z, and a negative right with a positive up is corner 1.
    EXPECT_EQ(config.GetStandardViewSet().GetRecord(NoxStandardViewSet::Front).anchorCorner, 1);
    setenv("NoxGraphicPath", GetScratchPath("").c_str(), 1);
    const NoxOwnedRep<Nox2DBagRep> bag(new Nox2DBagRep);
    config.DrawView(bag.get());
    // Unset before the ASSERT below, which returns from the test on failure and would leave the
    // variable set for later tests.
    unsetenv("NoxGraphicPath");
    const std::vector<NoxRep*> marker = bag->GetChildren();
    ASSERT_EQ(marker.size(), 4U);
    EXPECT_EQ(NoxCast<Nox2DAnnotationTextRep>(marker[2])->GetTextRun().text, "x");
    EXPECT_EQ(NoxCast<Nox2DAnnotationTextRep>(marker[3])->GetTextRun().text, "z");
    EXPECT_EQ(NoxCast<Nox2DAnnotationTextRep>(marker[2])->GetPosition(), (NoxMathPoint2Df{118.75F, 56.25F}));
}

TEST_F(StdPageTest, APickedAxisSystemDefinesTheViewsInAbsoluteCoordinatesAndComesBackWithItsSession) {
    Start("CustomizeStdView");
    PressWidget("SelectAxis");
    EXPECT_EQ(ValueOf("DisplaySelectedAxis"), "");
    SetWidget("DisplaySelectedAxis", "#0");
    ASSERT_TRUE(GetWizard().GetAxisSelection());
    Click("Root/Moved/Turned");
    EXPECT_FALSE(GetWizard().GetAxisSelection());
    EXPECT_THAT(GetWidget("DisplaySelectedAxis").GetLineTexts(), testing::ElementsAre("Turned"));
    // The part's move applies after the axis system's own turn.
    const NoxMathAxis& axis = GetWizard().GetStdConfig()->GetLocalAxis();
    EXPECT_THAT(axis.GetOrigin(), IsVector(10, 0, 0));
    EXPECT_THAT(axis.GetFirstDirection(), IsVector(0, 1, 0));
    PressWidget("Apply");
    // Front's default sight (-1, 0, 0) is taken in the picked axes, whose first direction is +Y,
    // so the camera looks along -Y.
    EXPECT_THAT(GetSight(), IsVector(0, -1, 0));
    EXPECT_EQ(Settings().ReadSettingOr("UseLocalAxis", -1), 0);
    std::array<double, 3> first{};
    ASSERT_EQ(Settings().ReadSetting("FirstAxis", first), 3);
    EXPECT_THAT(first, IsVector(0, 1, 0));

    // The next session's page reads the picked axes back, and its OK keeps them.
    NoxMultiViewStdConfig next(kPreview, kPreview);
    next.ReadSettings();
    next.WriteSettings();
    ASSERT_EQ(Settings().ReadSetting("FirstAxis", first), 3);
    EXPECT_THAT(first, IsVector(0, 1, 0));
    EXPECT_EQ(Settings().ReadSettingOr("UseLocalAxis", -1), 0);

    // A page built with the check on takes a pick from its list at once.
    PressWidget("Close");
    Start("CustomizeStdView");
    EXPECT_EQ(ValueOf("SelectAxis"), "on");
    SetWidget("DisplaySelectedAxis", "#0");
    EXPECT_TRUE(GetWizard().GetAxisSelection());
}

TEST_F(StdPageTest, ALeftHandedAxisSystemIsRefusedAndTurningTheCheckOffCancelsAPick) {
    Start("CustomizeStdView");
    PressWidget("SelectAxis");
    SetWidget("DisplaySelectedAxis", "#0");
    NoxWeak<NoxCmdSelectAxis> command = GetWizard().GetAxisSelection();
    std::vector<std::string> heard;
    NoxEventSubscriber listener;
    for (const char* const event : {NoxCmdSelectAxis::AXIS_SELECTED(), NoxCmdSelectAxis::AXIS_NOT_SELECTED()}) {
        // The event name is captured by value because the loop variable is gone by the time the
        // callback runs.
        AddCallback(&listener, command.get(), event, [&heard, event] { heard.emplace_back(event); });
    }
    Click("Root/Moved/Left");
    EXPECT_THAT(heard, testing::ElementsAre(NoxCmdSelectAxis::AXIS_NOT_SELECTED()));
    // The refused pick leaves the absolute axes in use, but the check stays on and the list asks
    // for a pick again.
    EXPECT_EQ(GetWizard().GetStdConfig()->GetAxisFlag(), 1);
    EXPECT_THAT(GetWidget("DisplaySelectedAxis").GetLineTexts(), testing::ElementsAre("Pick an axis system"));

    SetWidget("DisplaySelectedAxis", "#0");
    // The second pick is a command of its own, so both events have to be subscribed to again.
    command = GetWizard().GetAxisSelection();
    heard.clear();
    for (const char* const event : {NoxCmdSelectAxis::AXIS_SELECTED(), NoxCmdSelectAxis::AXIS_NOT_SELECTED()}) {
        AddCallback(&listener, command.get(), event, [&heard, event] { heard.emplace_back(event); });
    }
    PressWidget("SelectAxis");
    EXPECT_THAT(heard, testing::ElementsAre(NoxCmdSelectAxis::AXIS_NOT_SELECTED()));
    EXPECT_THAT(GetWidget("DisplaySelectedAxis").GetLineTexts(), testing::ElementsAre("Absolute axis system"));
    // One more command runs before the weak reference is tested, as the cancelled pick need not be
    // gone the moment the check is pressed.
    Execute(".print settled");
    EXPECT_FALSE(command);
}

// Right-handed means that (first x second) . third is positive. In the third case (0, 1, 0) x (-1,
// 0, 0) = (0, 0, 1), which agrees with its third direction.
TEST(AxisHandednessTest, OnlyARightHandedSystemThatSpansAPlanePasses) {
    const struct {
        NoxMathVector first, second, third;
        bool passes;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, true},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, false},
        {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, true},
        // Parallel first directions: a third along +X must not pass for the lack of a plane.
        {{0, 1, 0}, {0, 1, 0}, {1, 0, 0}, false},
    };
    for (const auto& each : cases) {
        const NoxMathAxis axis({}, each.first, each.second, each.third);
        EXPECT_EQ(NoxCmdSelectAxis::IsRightHanded(axis), each.passes) << each.third[0] << " " << each.third[2];
    }
}

} // namespace
