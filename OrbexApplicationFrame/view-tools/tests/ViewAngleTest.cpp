#include "FrameTest.h"
#include "Nox2DViewpoint.h"
#include "Nox3DViewpoint.h"
#include "NoxDlgButtons.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxMathConstants.h"
#include "NoxRender.h"
#include "NoxViewAngleAgent.h"
#include "NoxViewer.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kModel = R"(
    Part "Root"
      Assembly "A"
        Assembly "B"
          Box "C" size=20,20,20)";

constexpr double kTolerance = 1e-3;
constexpr double kFocus = 100;
constexpr double kAngle = 20;

/// The slider's arc: 1 to 80 degrees from -60 to +60 degrees about the centre of the viewer.
constexpr double kMinimum = 1;
constexpr double kMaximum = 80;
constexpr double kArc = 2 * NoxPI / 3;
/// What a pixel of the cursor's place may change of the value, in degrees.
constexpr double kPixelAngle = 0.25;

/// The texts that a viewer's overlay draws.
class TextRender final : public NoxRender {
public:
    using NoxRender::NoxRender;
    std::vector<std::string> texts;

protected:
    void DrawText(const NoxMathPointf& /*position*/, const NoxTextRun& run) override { texts.emplace_back(run.text); }
};

/// The colours in which an overlay draws its polygons and lines, and the kinds of its lines.
class ColorRender final : public NoxRender {
public:
    using NoxRender::NoxRender;
    std::vector<NoxRGBA> colors;
    std::vector<NoxLineMode> lines;

protected:
    void DrawMesh(const NoxMesh& /*mesh*/) override { colors.push_back(GetCurrentAttribute().GetDisplayColor()); }
    void DrawLines(NoxPoints /*points*/, NoxLineMode mode) override {
        colors.push_back(GetCurrentAttribute().GetDisplayColor());
        lines.push_back(mode);
    }
};

/// Hears what an agent tells its father.
class Listener final : public NoxCommand {
public:
    std::vector<NoxNotification*> heard;

    bool AnalyseNotification(NoxCommand* /*sender*/, NoxNotification* notification) override {
        heard.push_back(notification);
        return true;
    }
};

class ViewAngleTest : public FrameTest {
protected:
    void SetUp() override {
        Open(kModel);
        Nox3DViewpoint& viewpoint = GetViewpoint();
        viewpoint.SetProjectionType(NoxProjectionType::Perspective);
        viewpoint.Set({kFocus, 0, 0}, {-1, 0, 0}, {0, 0, 1});
        viewpoint.SetFocus(kFocus);
        viewpoint.SetAngle(kAngle);
    }

    std::vector<std::string> GetOverlayTexts() const {
        TextRender render(GetViewer().GetSupport());
        render.Draw(*GetViewer().GetOverlayViewpoint());
        return render.texts;
    }

    /// The middle of the cursor that stands for a value: beyond the circle, whose diameter is 90 % of the smaller side.
    NoxPixel GetCursorPixel(double value) const {
        const NoxGraphicSize size = GetViewer().GetGraphicSize();
        const double radius = 0.45 * std::min(size.width, size.height);
        const double beyond = radius + radius / 15;
        const double angle = -kArc / 2 + kArc * (value - kMinimum) / (kMaximum - kMinimum);
        return {static_cast<int>(std::lround(size.width / 2.0 + beyond * std::cos(angle))),
                static_cast<int>(std::lround(size.height / 2.0 - beyond * std::sin(angle)))};
    }

    /// A point of the circle at this many degrees from its right end.
    NoxPixel GetCirclePixel(double degrees) const {
        const NoxGraphicSize size = GetViewer().GetGraphicSize();
        const double radius = 0.45 * std::min(size.width, size.height);
        const double angle = degrees * NoxDegreeToRadian;
        return {static_cast<int>(std::lround(size.width / 2.0 + radius * std::cos(angle))),
                static_cast<int>(std::lround(size.height / 2.0 - radius * std::sin(angle)))};
    }

    void ExpectCamera(const Nox3DViewpoint& viewpoint, double angle, double focus) const {
        EXPECT_NEAR(viewpoint.GetAngle(), angle, kTolerance);
        EXPECT_NEAR(viewpoint.GetFocusDistance(), focus, kTolerance);
        EXPECT_NEAR(viewpoint.GetTarget().DistanceTo(NoxMathPoint()), 0, kTolerance);
    }

    void TypeInEditDialog(double current, const std::string& value) {
        RightClick(GetCursorPixel(current));
        PressWidget("EditItem");
        SetWidget("AngleValueSpinner", value);
    }

    /// As the slider writes its value.
    static std::string Format(double value) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.4g", static_cast<double>(static_cast<float>(value)));
        return text.data();
    }

    static double DollyFocus(double from, double to, double focus) {
        return std::tan(from * NoxDegreeToRadian) * focus / std::tan(to * NoxDegreeToRadian);
    }
};

TEST_F(ViewAngleTest, TheAngleTypedAfterEditKeepsTheTargetAndCancelGivesEveryWindowItsCameraBack) {
    Start("NoxVqCmdViewAngleManip");
    EXPECT_THAT(GetOverlayTexts(), ElementsAre("20"));
    EXPECT_EQ(GetWidget("ConicRadioButton").GetValueText(), "on");

    TypeInEditDialog(kAngle, "40");
    EXPECT_THAT(GetOverlayTexts(), ElementsAre("40"));
    ExpectCamera(GetViewpoint(), 40, 43.376);
    Execute(".snapshot " + GetScratchPath("typed.png"));
    PressWidget("NoxViewAngleEditDialog/OK");

    // In a copy of the window the slider drags on, from the copy's camera.
    NoxFrmWindow& original = GetWindow();
    Start("NewWindow");
    ASSERT_NE(&GetWindow(), &original);
    EXPECT_THAT(GetOverlayTexts(), ElementsAre("40"));
    Drag({GetCursorPixel(40), GetCirclePixel(-30)});
    const double dragged = GetViewpoint().GetAngle();
    EXPECT_LT(dragged, 30);
    EXPECT_GT(dragged, 5);
    ExpectCamera(GetViewpoint(), dragged, DollyFocus(40, dragged, 43.376));
    EXPECT_THAT(GetOverlayTexts(), ElementsAre(Format(dragged)));

    PressWidget("NoxViewAngleDialog/Cancel");
    ExpectCamera(GetViewpoint(), 40, 43.376);
    ExpectCamera(*original.GetViewer()->GetMain3DViewpoint(), kAngle, kFocus);
    EXPECT_THAT(GetOverlayTexts(), IsEmpty());
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

TEST_F(ViewAngleTest, TheCursorTurnsOnlyWithinItsArcAndOKKeepsTheCamera) {
    Start("NoxVqCmdViewAngleManip");
    Move(GetCursorPixel(kAngle));
    EXPECT_THAT(GetOverlayTexts(), ElementsAre("20", "View Angle"));

    // From the cursor to the right end of the circle: half way up the arc, within a pixel.
    Drag({GetCursorPixel(kAngle), GetCirclePixel(0)});
    const double middle = GetViewpoint().GetAngle();
    EXPECT_NEAR(middle, 40.5, kPixelAngle);
    ExpectCamera(GetViewpoint(), middle, DollyFocus(kAngle, middle, kFocus));
    EXPECT_THAT(GetOverlayTexts(), ElementsAre(Format(middle)));

    // Beyond the top end the cursor stays at the end, with the last value within the range.
    Drag({GetCursorPixel(middle), GetCirclePixel(90)});
    const double top = GetViewpoint().GetAngle();
    EXPECT_GT(top, kMaximum - 1);
    EXPECT_LE(top, kMaximum);
    ExpectCamera(GetViewpoint(), top, DollyFocus(kAngle, top, kFocus));
    EXPECT_THAT(GetOverlayTexts(), ElementsAre(Format(top)));

    PressWidget("NoxViewAngleDialog/OK");
    ExpectCamera(GetViewpoint(), top, DollyFocus(kAngle, top, kFocus));
    EXPECT_THAT(GetOverlayTexts(), IsEmpty());
}

TEST_F(ViewAngleTest, CancelInTheEditDialogGoesBackToTheValueItOpenedWith) {
    Start("NoxVqCmdViewAngleManip");
    TypeInEditDialog(kAngle, "30");
    ExpectCamera(GetViewpoint(), 30, DollyFocus(kAngle, 30, kFocus));
    PressWidget("NoxViewAngleEditDialog/Cancel");
    ExpectCamera(GetViewpoint(), kAngle, kFocus);
    EXPECT_THAT(GetOverlayTexts(), ElementsAre("20"));
    EXPECT_EQ(NoxDialog::FindWidget("NoxViewAngleEditDialog"), nullptr);
}

TEST_F(ViewAngleTest, ConicIsChosenAtEveryStartAndCylindricHidesTheSlider) {
    GetViewpoint().SetProjectionType(NoxProjectionType::Parallel);
    Start("NoxVqCmdViewAngleManip");
    EXPECT_EQ(GetWidget("ConicRadioButton").GetValueText(), "on");
    EXPECT_EQ(GetViewpoint().GetProjectionType(), NoxProjectionType::Perspective);
    EXPECT_THAT(GetOverlayTexts(), ElementsAre("20"));

    PressWidget("CylindricRadioButton");
    EXPECT_EQ(GetViewpoint().GetProjectionType(), NoxProjectionType::Parallel);
    EXPECT_THAT(GetOverlayTexts(), IsEmpty());
    // A window met in cylindric projection has no slider either.
    Start("NewWindow");
    EXPECT_THAT(GetOverlayTexts(), IsEmpty());

    PressWidget("ConicRadioButton");
    EXPECT_EQ(GetViewpoint().GetProjectionType(), NoxProjectionType::Perspective);
    EXPECT_THAT(GetOverlayTexts(), ElementsAre("20"));
    // The first camera of each window was perspective and parallel.
    PressWidget("NoxViewAngleDialog/Cancel");
    EXPECT_EQ(GetViewpoint().GetProjectionType(), NoxProjectionType::Parallel);
}

TEST_F(ViewAngleTest, ClosingTheWindowsThatTheSliderWorksOnLeavesNothingBehind) {
    Start("NoxVqCmdViewAngleManip");
    TypeInEditDialog(kAngle, "30");
    NoxFrmWindow& original = GetWindow();
    Start("NewWindow");
    NoxFrmWindow& copy = GetWindow();
    // The slider goes back to the first window, and Cancel skips the closed one.
    copy.PressWindowClose();
    ASSERT_EQ(&GetWindow(), &original);
    EXPECT_THAT(GetOverlayTexts(), ElementsAre("30"));
    TypeInEditDialog(30, "10");
    ExpectCamera(GetViewpoint(), 10, DollyFocus(kAngle, 10, kFocus));
    PressWidget("NoxViewAngleDialog/Cancel");
    ExpectCamera(GetViewpoint(), kAngle, kFocus);

    // With the last window gone, the agent works on nothing, and still answers.
    Start("NoxVqCmdViewAngleManip");
    auto* const agent = new NoxViewAngleAgent("Agent");
    Start("NewWindow");
    GetWindow().PressWindowClose();
    GetWindow().PressWindowClose();
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
    agent->SetViewAngle(30, 1);
    EXPECT_FLOAT_EQ(agent->GetViewAngle(), 30);
    agent->ViewAngleReturnToInitialState();
    NoxCommandDeletion(agent);
    Execute(".print");
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

TEST_F(ViewAngleTest, TheAgentMovesTheCursorWithoutTheCameraAndTellsItsFatherOfTheEnd) {
    auto* const listener = new Listener;
    auto* const agent = new NoxViewAngleAgent("Agent");
    agent->SetFather(listener);
    EXPECT_FLOAT_EQ(agent->GetViewAngle(), kAngle);

    agent->SetViewAngle(30, 0);
    EXPECT_THAT(GetOverlayTexts(), ElementsAre("30"));
    ExpectCamera(GetViewpoint(), kAngle, kFocus);
    EXPECT_THAT(listener->heard, IsEmpty());
    agent->SetViewAngle(30, 1);
    EXPECT_THAT(listener->heard, ElementsAre(agent->GetEndAngleModifyNotification()));

    // In focal display 45 degrees is a 12 mm lens on a 24 mm high picture.
    agent->DisplayFocal(1);
    agent->SetViewAngle(45, 0);
    EXPECT_THAT(GetOverlayTexts(), ElementsAre("12"));

    NoxCommandDeletion(agent);
    NoxCommandDeletion(listener);
    Execute(".print");
    EXPECT_THAT(GetOverlayTexts(), IsEmpty());
}

TEST_F(ViewAngleTest, TheCircleIsDrawnInTheColourOfTheCursorAtRest) {
    Start("NoxVqCmdViewAngleManip");
    ColorRender render(GetViewer().GetSupport());
    render.Draw(*GetViewer().GetOverlayViewpoint());
    ASSERT_THAT(render.lines, ElementsAre(NoxLineMode::Loop));
    ASSERT_THAT(render.colors, SizeIs(2));
    EXPECT_EQ(render.colors[0], render.colors[1]);
}

} // namespace
