/*
 * Checks the document window, whose two halves, tree and geometry, can be shown and hidden apart,
 * along with the compass, the overviews, the split into several cells, the sub-trees and copies of
 * the window. The fixture opens a model in its constructor; the derived fixtures differ in the
 * look they hand to the session. Commands go mostly through NoxFrmStWinCmd or the View menu, and
 * many results are read twice: from the state that the window and the headers report, and from the
 * colours of a snapshot. The stored window state carries over from one window to the next one
 * opened.
 */
#include "FrameTest.h"
#include "HostError.h"
#include "Nox2DViewpoint.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCheckHeader.h"
#include "NoxCommandSelector.h"
#include "NoxDlgMenu.h"
#include "NoxDlgSplitter.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmGraphAnd3DWindow.h"
#include "NoxFrmLayout.h"
#include "NoxGliderAgent.h"
#include "NoxGraphViewer.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxIApfTreeVizManipSettingAtt.h"
#include "NoxISO.h"
#include "NoxInteraction.h"
#include "NoxObject.h"
#include "NoxPixelImage.h"
#include "NoxSubTreeDlgManager.h"
#include "NoxViewConfig.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Window = NoxFrmNavigGraphicWindow;
using State = Window::ItemStateEnum;

constexpr const char* kModel = R"(
    Part "Root"
      Group "Assembly"
        Group "B"
          Box "C" size=40,40,40)";

constexpr const char* kDrawing = R"(
    Drawing "Sheet"
      Rectangle "Frame" size=100,60,0)";

class WindowTest : public FrameTest {
protected:
    // The session needs its options before a model is opened, so derived fixtures pass theirs in
    // here and need no SetUp of their own.
    explicit WindowTest(orbex::SessionOptions options = {}) : FrameTest(std::move(options)) { Open(kModel); }

    // Looked up at each call, so after NewWindow it means the copy. A test that still needs the
    // first window keeps a reference to it.
    Window& Current() const { return *NoxCast<Window>(&GetWindow()); }
    void Command(std::string_view command) { Start("NoxFrmStWinCmd", command); }

    void Choose(std::string_view entry) {
        PressWidget("VIEW");
        PressWidget("ViewMenu/" + std::string(entry));
    }

    // Writes a separator as "-". Escape closes the menu again, so that the next command does not
    // meet it open.
    std::vector<std::string> ListViewMenu() {
        PressWidget("VIEW");
        std::vector<std::string> names;
        for (const NoxDialog* const entry : NoxDlgContextualMenu::GetOpen()->GetChildren()) {
            names.push_back(NoxCast<NoxDlgSeparatorItem>(entry) ? "-" : entry->GetName().Str());
        }
        PressEscape();
        return names;
    }

    NoxGliderAgent& Compass() const { return *NoxCast<NoxGliderAgent>(GetEditor().GetCompass()); }

    static bool IsMarked(const char* header) { return NoxAfrCheckHeaderAccessor(header).IsChecked(); }
    static bool IsAvailable(const char* header) { return NoxCommandHeader::GetHeaderFromList(header)->IsAvailable(); }

    /// Whether anything is drawn in a box of the window's picture. The background is even along each row.
    bool IsDrawnIn(NoxPixel corner, int side) const {
        // Compares with the last pixel of the same row, so a background that changes from top to
        // bottom does not count as drawn. The right edge has to be free of objects on these rows.
        const NoxHandle<NoxPixelImage> picture = GetWindow().TakeSnapshot();
        for (int y = corner.y; y < corner.y + side; ++y) {
            // The corner counts from the top and the picture's rows from the bottom: y = 290 of
            // 600 is row 309.
            const int row = picture->GetHeight() - 1 - y;
            for (int x = corner.x; x < corner.x + side; ++x) {
                if (picture->GetPixel(x, row) != picture->GetPixel(picture->GetWidth() - 1, row)) {
                    return true;
                }
            }
        }
        return false;
    }
    bool IsTreeDrawn() const { return IsDrawnIn({0, 0}, 60); }
    /// Whether the docked compass's marker is drawn in its corner, which the tree does not reach.
    bool IsCompassDrawn() const {
        // Searches the top right quarter for the exact colour of the dock marker, so the model
        // must not use that colour there.
        constexpr NoxRGBA kDockRed{200, 0, 0, 255};
        const NoxHandle<NoxPixelImage> picture = GetWindow().TakeSnapshot();
        const int width = picture->GetWidth();
        const int height = picture->GetHeight();
        for (int y = 0; y < height / 2; ++y) {
            for (int x = width / 2; x < width; ++x) {
                if (picture->GetPixel(x, height - 1 - y) == kDockRed) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Whether the docked compass's origin is drawn near that pixel.
    bool IsCompassDrawnAt(NoxPixel origin) const {
        constexpr NoxRGBA kDockRed{200, 0, 0, 255};
        // Searches a square of 9 by 9 pixels, which has to lie within the picture.
        constexpr int kReach = 4;
        const NoxHandle<NoxPixelImage> picture = GetWindow().TakeSnapshot();
        for (int y = origin.y - kReach; y <= origin.y + kReach; ++y) {
            for (int x = origin.x - kReach; x <= origin.x + kReach; ++x) {
                if (picture->GetPixel(x, picture->GetHeight() - 1 - y) == kDockRed) {
                    return true;
                }
            }
        }
        return false;
    }

    // Needs an open document, so it has to be read before the document is closed.
    std::string GetStateKey() const { return std::string("WindowState.") + GetEditor().GetDocument()->IsA(); }

    // The close stores the state of the window, and the new window then starts from it.
    void Reopen(const char* model = kModel) {
        Execute(".close");
        Open(model);
    }
};

struct Look {
    int uiClass;
    int lookLevel;
};

orbex::SessionOptions OptionsFor(Look look) {
    orbex::SessionOptions options;
    options.uiClass = look.uiClass;
    options.lookLevel = look.lookLevel;
    return options;
}

// At uiClass 1 the tree and the geometry have a pane each, with a sash between them.
class SplitWindowTest : public WindowTest {
protected:
    SplitWindowTest() : WindowTest(OptionsFor({1, 1})) {}
};

class ImmersiveWindowTest : public WindowTest {
protected:
    ImmersiveWindowTest() : WindowTest(OptionsFor({3, 2})) {}
};

class AnyWindowTest : public WindowTest, public testing::WithParamInterface<Look> {
protected:
    AnyWindowTest() : WindowTest(OptionsFor(GetParam())) {}
};

// Runs each AnyWindowTest twice: in the split look, and with uiClass 2, where the compass starts
// shown.
INSTANTIATE_TEST_SUITE_P(Looks, AnyWindowTest, testing::Values(Look{1, 1}, Look{2, 2}));

TEST_P(AnyWindowTest, TheSwitchesShowAndHideEachHalfAndAnnounceOnlyTheTree) {
    std::string events;
    NoxEventSubscriber listener;
    AddCallback(&listener, NoxFrmLayout::GetCurrentLayout(), Window::TREE_DISPLAY_ON(), [&] { events += "on"; });
    AddCallback(&listener, NoxFrmLayout::GetCurrentLayout(), "NoxFrmNavigGraphicWindowTREE_DISPLAY_OFFEvt",
                [&] { events += "off"; });
    // The steps go on from one another. An event is expected when the tree really changes:
    // TreeDisplayOn in the Both state gives none, and the geometry's switches give none at all.
    // Reframe and FScreen in a window that shows nothing must leave it so.
    const struct {
        const char* command;
        State state;
        const char* events;
    } steps[] = {
        {"TreeDisplayOn", State::Both, ""},
        {"TreeDisplayOff", State::GeometryOnly, "off"},
        {"GeometryDisplayOff", State::Neither, ""},
        {"Reframe", State::Neither, ""},
        {"FScreen", State::Neither, ""},
        {"TreeDisplayOn", State::TreeOnly, "on"},
        {"GeometryDisplayOn", State::Both, ""},
        {"GeometryDisplayOff", State::TreeOnly, ""},
        {"TreeDisplayOff", State::Neither, "off"},
        {"GeometryDisplayOn", State::GeometryOnly, ""},
        {"TreeDisplayOn", State::Both, "on"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        Command(step.command);
        const bool tree = step.state == State::Both || step.state == State::TreeOnly;
        const bool geometry = step.state == State::Both || step.state == State::GeometryOnly;
        EXPECT_EQ(Current().GetWindowState(), step.state);
        // Takes the events and empties the record, so that a step answers for its own events
        // alone.
        EXPECT_EQ(std::exchange(events, ""), step.events);
        EXPECT_EQ(IsTreeDrawn(), tree);
        EXPECT_EQ(IsDrawnIn({460, 290}, 20), geometry);
        EXPECT_EQ(IsCompassDrawn(), geometry && GetParam().lookLevel > 1) << "the plain look starts without it";
        EXPECT_EQ(IsMarked("TreeDisplay"), tree);
        EXPECT_EQ(IsAvailable("Overview3D"), geometry);
    }
    Click("Root/Assembly/B/C");
    EXPECT_THAT(GetSelection(), ElementsAre("Root/Assembly/B/C"));
    ClickNode("Root/Assembly");
    EXPECT_THAT(GetSelection(), ElementsAre("Root/Assembly"));
}

TEST_P(AnyWindowTest, TheNextWindowOpensInTheStateOfTheLastUnlessThatShowedNothing) {
    Command("GeometryDisplayOff");
    Reopen();
    EXPECT_EQ(Current().GetWindowState(), State::TreeOnly);

    // In split mode an empty window has no viewer, and stores nothing.
    Command("TreeDisplayOff");
    Reopen();
    // At uiClass 1 the TreeOnly stored by the window before therefore still stands; the other look
    // falls back to Both.
    EXPECT_EQ(Current().GetWindowState(), GetParam().uiClass == 1 ? State::TreeOnly : State::Both);

    const std::string key = GetStateKey();
    Execute(".close");
    // A 4 put into the settings by hand is answered with both halves.
    Execute(".setting FrameGeneral " + key + " 4");
    Open(kModel);
    EXPECT_EQ(Current().GetWindowState(), State::Both);
}

TEST_P(AnyWindowTest, ACopyHasTheSameCameraAndOutlivesTheOriginal) {
    Navigate({400, 500}, {450, 520});
    const NoxClippingPlane plane{{1, 2, 3}, {0, 0, 1}};
    NoxCast<Nox3DViewer>(&GetViewer())->AddClippingPlanes({&plane, 1});
    const std::string camera = Execute(".camera");
    Window& original = Current();
    // The copy is made while the geometry is hidden, and has to take over camera and clipping
    // plane all the same.
    Command("GeometryDisplayOff");

    Start("NewWindow");
    ASSERT_NE(&Current(), &original);
    EXPECT_EQ(Execute(".camera"), camera);
    EXPECT_EQ(GetViewer().GetSupport().GetClippingPlanes().size(), 1U);

    original.PressWindowClose();
    Click("Root/Assembly/B/C");
    // C has no node while Assembly is closed, so Assembly carries the selection.
    EXPECT_EQ(Execute(".tree"), "Root\n  Assembly [selected]\n");
}

TEST_F(WindowTest, InTheNoShowSpaceTheCompassIsOutOfReachAndACopyShowsTheHiddenObjects) {
    Reopen(R"(
        Part "Root"
          Box "Shown" at=-40,0,0 size=40,40,40
          Box "Hidden" at=40,0,0 size=40,40,40 hidden)");
    EXPECT_TRUE(IsAvailable("CompassDisplay") && IsAvailable("CompassReset"));
    NoxGliderAgent& compass = Compass();
    for (const bool visible : {true, false}) {
        visible ? compass.Show() : compass.Hide();
        Command("Reframe");
        EXPECT_EQ(IsMarked("CompassDisplay"), visible);
    }
    // As the swap of the hide/show space leaves a viewer.
    GetViewer().GetMainViewpoint()->SetShowSpace(false);
    Command("Reframe");
    EXPECT_FALSE(IsAvailable("CompassDisplay") || IsAvailable("CompassReset"));

    Start("NewWindow");
    // The copy takes over the space of the viewer it came from, with that space's background.
    EXPECT_FALSE(GetViewer().GetMain3DViewpoint()->IsShowSpace());
    EXPECT_EQ(GetViewer().GetBackgroundColor(), (NoxBackgroundColor{150 / 255.0F, 185 / 255.0F, 165 / 255.0F}));
    EXPECT_FALSE(IsAvailable("CompassDisplay"));
    EXPECT_TRUE(IsDrawnIn(GetPixel("Root/Hidden"), 1));
    // In this space the visible box has no pixel, which the host reports as an error.
    EXPECT_THROW(GetPixel("Root/Shown"), orbex::HostError);
}

TEST_F(WindowTest, TheCompassIsDockedInTheTopRightCornerAtOneSizeAndTheViewMenuShowsAndHidesIt) {
    NoxGliderAgent& compass = Compass();
    NoxCompassState state{};
    EXPECT_EQ(compass.GetState(&state), S_OK);
    EXPECT_EQ(state, NoxCompassState::Docked);
    EXPECT_TRUE(IsMarked("CompassDisplay"));

    // Seen from the side, the Z stem rises from the origin to the Y axis, which runs to the right.
    Nox3DViewpoint& camera = *GetViewer().GetMain3DViewpoint();
    // Sight along -X with Z up puts Y to the right, as (-1, 0, 0) x (0, 0, 1) = (0, 1, 0).
    camera.Set({500, 0, 0}, -NoxMathI, NoxMathK);
    constexpr NoxRGBA kLineColor{220, 200, 255, 255};
    constexpr NoxRGBA kDockRed{200, 0, 0, 255};
    // Gives the length of the stem in pixels, or -1 when no line is met. The origin is the mean
    // place of the marker's pixels; from there the search goes up a column beside the stem until
    // it meets the colour of the Y axis.
    const auto stemPixels = [&] {
        const NoxHandle<NoxPixelImage> picture = GetWindow().TakeSnapshot();
        const int width = picture->GetWidth();
        const int height = picture->GetHeight();
        const auto at = [&](int x, int y) { return picture->GetPixel(x, height - 1 - y); };
        int originX = 0;
        int originY = 0;
        int count = 0;
        for (int y = 0; y < height / 2; ++y) {
            for (int x = width / 2; x < width; ++x) {
                if (at(x, y) == kDockRed) {
                    originX += x;
                    originY += y;
                    ++count;
                }
            }
        }
        EXPECT_GT(count, 0) << "the dock marker is drawn";
        // An expectation that fails does not stop the test, so the count is kept from being a zero
        // divisor.
        originX /= std::max(count, 1);
        originY /= std::max(count, 1);
        // At 4 pixels to the millimetre, 28 mm are 112 pixels.
        EXPECT_NEAR(originX, width - 28 * 4, 3) << "28 mm from the right edge";
        EXPECT_NEAR(originY, 28 * 4, 3) << "and from the top";
        // Along a column 6 mm to the right: the base arc at the origin's height, then the Y axis above it.
        const int column = originX + 6 * 4;
        // Starts 4 pixels above the origin to pass over the base arc, which has the same colour.
        for (int y = originY - 4; y > 0; --y) {
            if (at(column, y) == kLineColor) {
                return originY - y;
            }
        }
        return -1;
    };
    const int before = stemPixels();
    EXPECT_NEAR(before, 10 * 4, 2) << "10 mm";
    // The compass keeps its size on the screen: 10 mm are 40 pixels before and after.
    camera.SetFocus(camera.GetFocusDistance() * 10);
    EXPECT_EQ(stemPixels(), before) << "after a tenfold zoom";

    EXPECT_EQ(compass.Hide(), S_OK);
    EXPECT_FALSE(IsMarked("CompassDisplay"));
    EXPECT_EQ(compass.Hide(), S_FALSE);
    Choose("CompassDisplay");
    bool visible = false;
    EXPECT_EQ(compass.GetVisibility(&visible), S_OK);
    EXPECT_TRUE(visible) << "the View menu's entry shows it again";
    EXPECT_TRUE(IsMarked("CompassDisplay"));
    Choose("CompassDisplay");
    EXPECT_EQ(compass.GetVisibility(&visible), S_OK);
    EXPECT_FALSE(visible);

    // A second window on the editor shares the compass; Reset puts it back docked on the model's axes.
    Start("NewWindow");
    EXPECT_EQ(&Compass(), &compass);
    // Plane 2 is set so that the 1 read after the reset must come from the reset.
    int plane = 2;
    compass.SetPrivilegedPlane(&plane);
    Command("CompassReset");
    EXPECT_EQ(compass.GetPrivilegedPlane(&plane), S_OK);
    EXPECT_EQ(plane, 1);
}

TEST_F(WindowTest, WhileOnlyTheTreeIsShownTheCompassIsNotDrawnAndComesBackWithTheGeometry) {
    ASSERT_TRUE(IsCompassDrawn());
    Command("GeometryDisplayOff");
    ASSERT_EQ(Current().GetWindowState(), State::TreeOnly);
    EXPECT_TRUE(IsTreeDrawn());
    EXPECT_FALSE(IsCompassDrawn());
    bool visible = false;
    // The visible flag holds the user's choice and stays true; whether the compass is drawn also
    // depends on the geometry.
    EXPECT_EQ(Compass().GetVisibility(&visible), S_OK);
    EXPECT_TRUE(visible) << "hidden with the geometry, not by the user";
    EXPECT_TRUE(IsMarked("CompassDisplay"));
    Command("GeometryDisplayOn");
    EXPECT_TRUE(IsCompassDrawn());
}

TEST_F(WindowTest, AWindowThatShowsNothingDrawsNoCompassWhenItIsActiveAgain) {
    Command("TreeDisplayOff");
    Command("GeometryDisplayOff");
    ASSERT_EQ(Current().GetWindowState(), State::Neither);
    Window& empty = Current();
    // Opening and closing a copy makes the empty window active once more, which must not bring the
    // compass back into it.
    Start("NewWindow");
    ASSERT_NE(&Current(), &empty);
    Current().PressWindowClose();
    ASSERT_EQ(&Current(), &empty);
    EXPECT_FALSE(IsCompassDrawn());
    Command("GeometryDisplayOn");
    EXPECT_TRUE(IsCompassDrawn());
}

TEST_F(WindowTest, AcrossTheNoShowSpaceTheCompassComesBackAsItWas) {
    NoxGliderAgent& compass = Compass();
    NoxFrmLayout& layout = *NoxFrmLayout::GetCurrentLayout();
    const auto swap = [&](const char* event) {
        const NoxInteraction interaction;
        NoxPublish(layout, event); // as the swap of the hide/show space does
    };
    // Both starting states are tried: a return that simply showed the compass would fail for the
    // hidden one.
    for (const bool shown : {true, false}) {
        shown ? compass.Show() : compass.Hide();
        swap(NoxFrmWindow::VIEWER_NO_SHOW());
        // Starts as the opposite of what is expected, so that a call which wrote nothing would be
        // noticed.
        bool visible = true;
        EXPECT_EQ(compass.GetVisibility(&visible), S_OK);
        EXPECT_FALSE(visible);
        EXPECT_FALSE(IsMarked("CompassDisplay"));
        EXPECT_FALSE(IsAvailable("CompassDisplay") || IsAvailable("CompassReset"));
        swap(NoxFrmWindow::VIEWER_SHOW());
        EXPECT_EQ(compass.GetVisibility(&visible), S_OK);
        EXPECT_EQ(visible, shown);
        EXPECT_EQ(IsMarked("CompassDisplay"), shown);
        EXPECT_TRUE(IsAvailable("CompassDisplay") && IsAvailable("CompassReset"));
    }
}

TEST_F(SplitWindowTest, AtThePlainLookTheCompassStartsHidden) {
    bool visible = true;
    EXPECT_EQ(Compass().GetVisibility(&visible), S_OK);
    EXPECT_FALSE(visible);
}

TEST_P(AnyWindowTest, ADrawingKeepsItsViewThroughEveryStateAndInACopy) {
    Reopen(kDrawing);
    Navigate({400, 500}, {430, 500});
    const NoxPixel place = GetPixel("Sheet/Frame");
    EXPECT_FALSE(IsAvailable("Overview3D"));

    Command("GeometryDisplayOff");
    // Copied while the geometry is hidden, so the view has to be kept although nothing draws it.
    Start("NewWindow");
    EXPECT_EQ(GetPixel("Sheet/Frame"), place);
    EXPECT_TRUE(IsTreeDrawn());

    // It closes with the tree's viewpoint out of the viewer, and the first window with it inside.
    Command("TreeDisplayOff");
    EXPECT_FALSE(IsTreeDrawn());
}

TEST_F(WindowTest, TheViewMenuHidesTheTreeAndTheStateIsStoredForTheDocumentClass) {
    EXPECT_THAT(ListViewMenu(),
                ElementsAre("GeometryDisplay", "TreeDisplay", "SubTreeDisplay", "CompassDisplay", "CompassReset",
                            "TreeExpansion", "-", "Navig2DOverview", "Overview3D", "Navigation_Mode", "QuickView"));
    Choose("Navig2DOverview");
    EXPECT_THAT(Execute(".dialog"), HasSubstr("Overview2D"));

    Choose("TreeDisplay");
    EXPECT_EQ(Current().GetWindowState(), State::GeometryOnly);
    // The tree's overview goes with the tree: closed, unmarked and not to be chosen.
    EXPECT_FALSE(IsAvailable("Navig2DOverview"));
    EXPECT_FALSE(IsMarked("Navig2DOverview"));
    EXPECT_EQ(ListDialogs(), "");

    // The key comes first, since it is read from the document; the setting is read after the close
    // that writes it. GeometryOnly is stored as 1.
    const std::string key = GetStateKey();
    Execute(".close");
    EXPECT_EQ(Execute(".setting FrameGeneral " + key), "1\n");
}

TEST_F(WindowTest, TheTreeFollowsItsSettingsButInADrawingStaysClassic) {
    using Settings = NoxIApfTreeVizManipSettingAtt;
    // The settings are changed with the window already open, and no command or reopening follows,
    // so the tree has to pick them up itself.
    const auto settings = NoxInstantiateComponent<Settings>(Settings::kComponent);
    settings->SetLeavesSize(5);
    settings->SetLeavesDependant(0);
    settings->SetStructState(Settings::kHistorical);
    settings->SetOrientation(Settings::kHorizontal);

    EXPECT_EQ(GetTree().GetLayout(), NoxGraphLayout::HorizontalCentered);
    EXPECT_TRUE(GetTree().HasSquareArcs());
    EXPECT_EQ(GetTree().getTextMaxLength(), 5);
    EXPECT_THAT(Execute(".tree"), Not(HasSubstr("Assembly")));
    // Assembly is the one child, so a centred horizontal layout puts it at the height of its
    // parent.
    EXPECT_EQ(GetNodePixel("Root").y, GetNodePixel("Root/Assembly").y);

    Open(kDrawing);
    EXPECT_EQ(GetTree().GetLayout(), NoxGraphLayout::HorizontalIndented);
}

TEST_F(WindowTest, ThereIsOneOverviewAndItGoesWithTheGeometryOrWhenAnotherWindowComesForward) {
    // A width of 901 shows the rounding: a third of 901 by 600 is 300 by 200 in whole numbers.
    GetWindow().Resize({0, 0, 901, 600});
    Command("Overview3DOn");
    // The second call must not open a second overview; the empty dialog lists below would show one
    // left over.
    Command("Overview3DOn");
    const auto& overview = *NoxCast<NoxViewer>(&GetWidget("Overview3D/OverView"));
    EXPECT_EQ(overview.GetRectDimensions(), (NoxDlgRect{0, 0, 300, 200}));
    EXPECT_TRUE(overview.PickModel({150, 100}));

    // Four ways to lose the overview. The loop opens it again after each, so that the next one
    // starts with it marked; after NewWindow it belongs to the copy.
    const std::function<void()> endings[] = {
        [&] { PressWidget("Overview3D/WindowClose"); },
        [&] { Choose("Overview3D"); },
        [&] { Start("NewWindow"); },
        [&] { Command("GeometryDisplayOff"); },
    };
    for (const auto& end : endings) {
        EXPECT_TRUE(IsMarked("Overview3D"));
        end();
        EXPECT_EQ(ListDialogs(), "");
        EXPECT_FALSE(IsMarked("Overview3D"));
        Command("Overview3DOn");
    }
    Command("GeometryDisplayOn");
    Command("Overview3DOn");
}

TEST_F(WindowTest, ClosingTheTreesOverviewUnmarksIt) {
    Choose("Navig2DOverview");
    EXPECT_TRUE(IsMarked("Navig2DOverview"));
    PressWidget("Overview2D/WindowClose");
    EXPECT_FALSE(IsMarked("Navig2DOverview"));
}

TEST_P(AnyWindowTest, WithSnapATurnEndsOnTheNearestStandardViewAndTiesGoToTheFirst) {
    Nox3DViewpoint& camera = *GetViewer().GetMain3DViewpoint();
    // Sight along -X. The drag of 40 pixels turns it part of the way towards +Y, and without the
    // snap it stays between.
    camera.Set(camera.GetOrigin(), {-1, 0, 0}, {0, 0, 1});
    Navigate({300, 500}, {340, 500});
    EXPECT_LT(camera.GetSightDirection().y, 0.99);
    EXPECT_GT(camera.GetSightDirection().y, 0.1);

    Choose("ViewpointSnap");
    Navigate({300, 500}, {500, 500});
    EXPECT_THAT(Execute(".camera"), HasSubstr("sight=0,1,0\nup=0,0,1\n"));

    // Sight halfway between +Y and straight down is as near to the one as to the other. A drag
    // that goes nowhere still ends on a standard view, and the one along +Y, first in the order,
    // wins.
    camera.Set(camera.GetOrigin(), {0, 1, -1}, {0, 0, 1});
    Navigate({300, 500}, {300, 500});
    EXPECT_THAT(Execute(".camera"), HasSubstr("sight=0,1,0\n"));

    // The snap belongs to the window and is not copied.
    Start("NewWindow");
    EXPECT_FALSE(IsMarked("ViewpointSnap"));
}

TEST_F(WindowTest, ASplitViewerHidesItsCellsWithTheGeometryAndKeepsThemWithoutTheTree) {
    Start("MultiViewWizard");
    PressWidget("MVPTabPageManual");
    SetWidget("MVWConfigSelect", "#1");
    PressWidget("OK");
    NoxI3DMultiViewpointViewer& split = *NoxQuery<NoxI3DMultiViewpointViewer>(&GetViewer());
    ASSERT_EQ(split.GetViewpointCount(), 4);

    Command("GeometryDisplayOff");
    // The cells leave the viewer with the geometry, but the layout is remembered: the count goes
    // from 4 to 0 and back to 4.
    EXPECT_EQ(split.GetViewpointCount(), 0);
    EXPECT_FALSE(IsDrawnIn({460, 290}, 20));
    EXPECT_TRUE(IsTreeDrawn());
    // Without the geometry there is nothing to split or to make whole.
    EXPECT_FALSE(IsAvailable("MultiViewpoint"));
    // Neither command may bring cells or a whole view into the window now, nor spoil what is
    // remembered; the 4 checked after GeometryDisplayOn covers the last point.
    for (const char* command : {"MultiViewpointOn", "MultiViewpointOff"}) {
        Command(command);
        EXPECT_EQ(split.GetViewpointCount(), 0);
        EXPECT_FALSE(IsDrawnIn({460, 290}, 20));
    }
    Command("GeometryDisplayOn");
    EXPECT_TRUE(IsAvailable("MultiViewpoint"));
    EXPECT_EQ(split.GetViewpointCount(), 4);
    Command("TreeDisplayOff");
    EXPECT_EQ(split.GetViewpointCount(), 4);
    EXPECT_FALSE(IsTreeDrawn());
    Command("TreeDisplayOn");
    EXPECT_TRUE(IsTreeDrawn());
    EXPECT_EQ(split.GetViewpointCount(), 4);
    Click("Root/Assembly/B/C");
    EXPECT_THAT(GetSelection(), ElementsAre("Root/Assembly/B/C"));
}

TEST_F(WindowTest, TheWizardSplitsNoViewerWhileTheGeometryIsHidden) {
    Start("MultiViewWizard");
    NoxI3DMultiViewpointViewer& split = *NoxQuery<NoxI3DMultiViewpointViewer>(&GetViewer());
    Command("GeometryDisplayOff");
    for (const char* button : {"Apply", "OK"}) {
        SCOPED_TRACE(button);
        PressWidget(button);
        EXPECT_EQ(split.GetViewpointCount(), 0);
        // A box in the upper right, where one of the four cells draws once the split is made.
        EXPECT_FALSE(IsDrawnIn({580, 120}, 20));
        EXPECT_TRUE(IsTreeDrawn());
    }
    // What was applied is kept for the geometry's own switch.
    Command("GeometryDisplayOn");
    // The geometry returns whole, as it was; the applied layout waits for MultiViewpointOn.
    EXPECT_EQ(split.GetViewpointCount(), 0);
    Command("MultiViewpointOn");
    EXPECT_EQ(split.GetViewpointCount(), 4);
    EXPECT_TRUE(IsDrawnIn({580, 120}, 20));
}

TEST_F(WindowTest, TheFurtiveAndBackgroundSetsOfASplitAreShownInItsMainCellAlone) {
    Start("MultiViewWizard");
    PressWidget("MVPTabPageManual");
    SetWidget("MVWConfigSelect", "#1");
    PressWidget("OK");
    const std::vector<NoxDefinedViewpoint*> cells =
        NoxQuery<NoxI3DMultiViewpointViewer>(&GetViewer())->GetViewpointCells();
    ASSERT_EQ(cells.size(), 4U);
    for (NoxISO* const set : {GetEditor().GetFurtiveISO(), GetEditor().GetBackgrdISO()}) {
        const std::vector<NoxViewpoint*> shown = set->GetBag(true).GetViewpoints();
        for (const NoxDefinedViewpoint* const cell : cells) {
            // One entry for the main cell, so that the set is not listed twice there, and none for
            // the other three.
            const bool main = cell->GetViewpoint() == GetViewer().GetMain3DViewpoint();
            EXPECT_EQ(std::ranges::count(shown, cell->GetViewpoint()), main ? 1 : 0);
        }
    }
}

TEST_F(WindowTest, AfterApplyTheCellFlaggedMainIsTheMainViewWhereTheCompassDocksAndWhoseCameraOutlivesTheSplit) {
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual ? "manual" : "automatic");
        Start("MultiViewWizard");
        if (manual) {
            PressWidget("MVPTabPageManual");
            SetWidget("MVWConfigSelect", "#1");
        }
        PressWidget("Apply");
        PressWidget("Close");
        const std::vector<NoxDefinedViewpoint*> cells =
            NoxQuery<NoxI3DMultiViewpointViewer>(&GetViewer())->GetViewpointCells();
        const auto flagged = std::ranges::find(cells, 1, &NoxDefinedViewpoint::GetMainFlag);
        ASSERT_NE(flagged, cells.end());
        // The last cell made is another one, so that a main view left to the order of making shows here.
        ASSERT_NE(flagged, cells.end() - 1);
        Nox3DViewpoint& main = *(*flagged)->GetViewpoint();
        EXPECT_EQ(GetViewer().GetMain3DViewpoint(), &main);
        // Docked 28 mm from the top right corner of the main cell.
        const NoxViewportRect& area = main.GetViewport();
        // Viewports count from the bottom and pixels from the top: in a viewer 600 high, a cell at
        // y = 300 with height 300 has its corner at pixel row 0.
        const NoxPixel corner{area.x + area.width, GetViewer().GetGraphicSize().height - area.y - area.height};
        EXPECT_TRUE(IsCompassDrawnAt({corner.x - 28 * 4, corner.y + 28 * 4}));

        // Copied by value, since the cell belongs to the split that the next command ends.
        const NoxMathVector sight = main.GetSightDirection();
        const NoxMathVector up = main.GetUpDirection();
        Command("MultiViewpointOff");
        EXPECT_EQ(GetViewer().GetMain3DViewpoint()->GetSightDirection(), sight);
        EXPECT_EQ(GetViewer().GetMain3DViewpoint()->GetUpDirection(), up);
    }
}

TEST_F(WindowTest, ReframeFitsEveryCellOfASplitWhoseCellsMoveTogetherAndOtherwiseTheMainOne) {
    for (const bool synchronised : {false, true}) {
        SCOPED_TRACE(synchronised);
        Start("MultiViewWizard");
        PressWidget("MVPTabPageManual");
        SetWidget("MVWConfigSelect", "#1");
        if (synchronised) {
            PressWidget("MVWSyncCheckButton");
        }
        PressWidget("OK");
        NoxI3DMultiViewpointViewer& split = *NoxQuery<NoxI3DMultiViewpointViewer>(&GetViewer());
        ASSERT_EQ(split.GetMode(), synchronised ? 1 : 0);
        const NoxMathVector away(500, 500, 500);
        for (NoxDefinedViewpoint* const cell : split.GetViewpointCells()) {
            // Moves each camera well off the model, so that a cell that was not reframed does not
            // share the main cell's target by chance.
            cell->GetViewpoint()->SetOrigin(cell->GetViewpoint()->GetOrigin() + away);
        }
        Command("Reframe");
        const NoxMathPoint centre = GetViewer().GetMain3DViewpoint()->GetTarget();
        for (NoxDefinedViewpoint* const cell : split.GetViewpointCells()) {
            // Fitted cells look at the same centre whatever their direction.
            const bool fitted = cell->GetViewpoint()->GetTarget().DistanceTo(centre) < 1e-6;
            EXPECT_EQ(fitted, synchronised || cell->GetViewpoint() == GetViewer().GetMain3DViewpoint());
        }
        // Makes the view whole again, so that the second round starts like the first.
        Command("MultiViewpointOff");
    }
}

TEST_F(WindowTest, SubTreesOpenFromTheTreesMenuAndAreHiddenWithTheirWindow) {
    EXPECT_FALSE(IsAvailable("SubTreeDisplay"));
    RightClickNode("Root/Assembly");
    PressWidget("OpenNewSubTree");
    const NoxSubTreeDlgManager& subTrees = *NoxSubTreeDlgManager::GetManagerFromWindow(&GetWindow());
    ASSERT_EQ(subTrees.GetNumSubTree(), 1);
    EXPECT_EQ(subTrees.GetGraph(0)->GetRootNodes().at(0)->firstLine(), "Assembly");

    Choose("SubTreeDisplay");
    EXPECT_EQ(ListDialogs(), "");
    Choose("SubTreeDisplay");
    EXPECT_NE(ListDialogs(), "");
    // The copy comes to the front without sub-trees, and those of the first window are hidden with
    // it.
    Start("NewWindow");
    EXPECT_EQ(ListDialogs(), "");
}

TEST_F(SplitWindowTest, TheTreeHasItsOwnPaneAndTheSashStaysWhereTheUserPutIt) {
    EXPECT_THAT(ListViewMenu(), ElementsAre("TreeDisplay", "SubTreeDisplay", "Overview3D", "Navigation_Mode"));
    // A quarter of 800 puts the sash at 200. While the tree is hidden the geometry takes the full
    // width, and on the tree's return the sash goes back to 200 and not to a default.
    Current().GetGraphicViewerBox()->Enter("0.25");

    Command("TreeDisplayOff");
    EXPECT_EQ(Current().GetGraphicViewer()->GetRectDimensions(), (NoxDlgRect{0, 0, 800, 600}));
    Command("TreeDisplayOn");
    EXPECT_EQ(Current().GetNavigViewer()->GetRectDimensions(), (NoxDlgRect{0, 0, 200, 600}));
    EXPECT_EQ(Current().GetGraphicViewer()->GetRectDimensions(), (NoxDlgRect{200, 0, 600, 600}));

    Command("GeometryDisplayOff");
    Command("FScreen");
    EXPECT_EQ(&GetViewer(), Current().GetNavigViewer());
    EXPECT_TRUE(GetViewer().IsFullScreen());
}

TEST_F(SplitWindowTest, TheBackgroundColourIsClampedAndReachesBothViewers) {
    // Values outside 0 to 1 are cut: 1.5 becomes 1 and -0.2 becomes 0.
    GetWindow().SetBackgroundColor(1.5F, -0.2F, 0.5F);
    EXPECT_EQ(Current().GetNavigViewer()->GetBackgroundColor(), (NoxBackgroundColor{1, 0, 0.5F}));
    EXPECT_EQ(Current().GetGraphicViewer()->GetBackgroundColor(), (NoxBackgroundColor{1, 0, 0.5F}));
}

// One entry for each call of CreateHorizon: whether the argument had a root.
std::vector<bool> horizons;

// Takes the place of the horizon command. It records the call and returns null, so that no horizon
// is made.
NoxBaseUnknown* CreateHorizon(void* argument) {
    horizons.push_back(static_cast<NoxL3HorizonArgument*>(argument)->root != nullptr);
    return nullptr;
}

TEST_F(ImmersiveWindowTest, ItHasAHorizonAndAStereoPanelButNoMultiView) {
    // Registered before the reopening, as the window of the constructor was opened without it.
    const NoxCreatorRegistration horizon("NoxL3HorizonCmd", &CreateHorizon, typeid(NoxL3HorizonArgument));
    Reopen();
    EXPECT_THAT(std::exchange(horizons, {}), ElementsAre(false, true));
    EXPECT_TRUE(GetTree().GetOptions().backgroundVisible);
    EXPECT_THAT(ListViewMenu(), Not(testing::Contains("QuickView")));

    Choose("Stereoscopic");
    PressWidget("StereoscopicPanel/Stereo");
    EXPECT_TRUE(NoxCast<Nox3DViewer>(&GetViewer())->IsStereoscopic());
    // Closes with the stereo panel still open, which has to go with the window.
    Execute(".close");
    EXPECT_EQ(ListDialogs(), "");
}

// The base fixture is used here because WindowTest would open a model.
TEST_F(FrameTest, AWindowCommandWithoutAWindowEnds) {
    NoxWeak<NoxCommand> command;
    {
        const NoxInteraction interaction;
        const NoxString argument = "TreeDisplayOff";
        // The handle is weak, so it turns empty once the command has ended and nothing holds it.
        // It is read after the interaction is over.
        command = NoxCreateCommand("NoxFrmStWinCmd", &argument);
    }
    EXPECT_FALSE(command);
}

} // namespace
