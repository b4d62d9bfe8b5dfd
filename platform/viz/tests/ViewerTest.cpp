/*
 * Drives one viewer through the mouse and checks what the active command hears, in which order,
 * and what state is left in the viewer. The tests cover redraw requests, the ownership and order
 * of viewpoints, picking, trapping, hovering, the contextual menu, drag and drop, and viewers that
 * die or are disabled halfway through a gesture. Much of the expected order hangs on interactions:
 * redraws and deletions asked for inside one take effect when it ends. Heard empties the list, so
 * an expectation covers the gestures since the previous call.
 */
#include "ViewerFixture.h"

#include "Nox2DViewpoint.h"
#include "NoxApplication.h"
#include "NoxCallbackManager.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxDlgMenu.h"
#include "NoxGraphicPropertiesTransactionManager.h"
#include "NoxImageSupport.h"
#include "NoxIndicator.h"
#include "NoxRender.h"
#include "NoxSupport.h"
#include "NoxViewerEvent.h"
#include "NoxVisContextualManager.h"
#include "NoxXSO.h"

namespace viewer_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewerTest : public ViewerFixture {
protected:
    // The listener is the indicator's parent, so its notifications arrive there with the sender
    // Trap instead of Viewer.
    NoxIndicator* InstallTrap(NoxTrapStyle style, NoxTrapRule rule = NoxTrapRule::Inside) {
        auto* const indicator = new Nox3DIndicator(listener, "Trap", &space);
        indicator->SetTrapStyle(style);
        indicator->SetMultiSelBehavior(rule);
        viewer->SetIndicator(indicator);
        return indicator;
    }

    bool ShowsFeedback() const { return !viewer->GetOverlayViewpoint()->GetFurtiveRepList().empty(); }

    /// Starts a drag and drop at the first step, and accepts it with that effect.
    void DragOutWithEffect(int effect) {
        // The reaction stays in place after the start, so the effect is set again for each
        // notification that follows.
        listener->react = [this, effect](NoxCommand&, NoxNotification& notification) {
            if (NoxCast<NoxManipulate>(&notification)) {
                NoxDlgDragSession::Start(*viewer.get(), model);
            }
            application->SetDropEffect(effect);
        };
        // The press alone starts nothing. The move by one pixel, still on A, yields the step at
        // which the session starts.
        mouse.Press(At(-100, 0));
        mouse.Move(At(-99, 0));
        // Drops the lines of the press and the first step, so that tests see just the drag and
        // drop.
        Heard();
    }

    NoxHandle<NoxInteractiveApplication> application = NoxNew<NoxInteractiveApplication>("Test");
};

TEST_F(ViewerTest, RedrawRequestsMergeAndOneMadeByASubscriberWaits) {
    NoxEventSubscriber subscriber;
    int updates = 0;
    AddCallback(&subscriber, viewer.get(), NoxViewer::VIEWER_UPDATE, [&] {
        // Asks again only during the first update; asking each time would never come to rest.
        if (++updates == 1) {
            viewer->Draw();
        }
    });
    {
        const NoxInteraction interaction;
        viewer->Draw();
        space.RequestRedraw();
        EXPECT_EQ(updates, 0);
    }
    // Two requests, one through the viewer and one through its viewpoint, make one update.
    EXPECT_EQ(updates, 1);
    // The request made inside the callback is served in a later interaction. The second pass shows
    // that no further update follows.
    for (int i = 0; i < 2; ++i) {
        const NoxInteraction idle;
    }
    EXPECT_EQ(updates, 2);
}

TEST_F(ViewerTest, ADyingViewerFreesItsOwnViewpointsAndThoseLeftInIt) {
    // Removing the viewer's own viewpoint does not hand it over: it still dies with the viewer.
    const NoxWeak<NoxViewpoint> ownRemoved = viewer->GetMain2DViewpoint();
    const NoxWeak<NoxViewpoint> left = new Nox2DViewpoint;
    const NoxHandle<Nox3DViewpoint> takenBack = NoxNew<Nox3DViewpoint>();
    viewer->RemoveViewpoint(*ownRemoved.get());
    viewer->AddViewpoint(*left.get());
    viewer->AddViewpoint(*takenBack, true);
    NoxVizViewer& vizViewer = viewer->GetVizViewer();
    // The last chance to save a viewpoint is this event, sent while the viewer can still give it
    // back. The handle then keeps takenBack alive.
    AddCallback(listener, &vizViewer, NoxVizViewer::VIEWER_DESTROYED, [&] { vizViewer.RemoveViewpoint(*takenBack); });

    // The request comes from within a gesture of the very viewer that is to die, so the
    // destruction has to wait until the gesture is done.
    listener->react = [&](NoxCommand&, NoxNotification&) { viewer->RequestDelayedDestruction(); };
    mouse.Click(At(0, 0));

    EXPECT_FALSE(viewer || ownRemoved || left || NoxViewer::GetSelectedViewer());
    EXPECT_THAT(takenBack->GetSupports(), IsEmpty());
    EXPECT_FALSE(mouse.Click(At(0, 0)));
}

TEST_F(ViewerTest, TheOverlayStaysInFrontOfViewpointsAddedInFront) {
    const NoxHandle<Nox2DViewpoint> front = NoxNew<Nox2DViewpoint>();
    const NoxHandle<Nox2DViewpoint> back = NoxNew<Nox2DViewpoint>();
    int changes = 0;
    AddCallback(listener, &viewer->GetVizViewer(), NoxVizViewer::VIEWER_VIEWPOINTS_CHANGED, [&] { ++changes; });
    viewer->AddViewpoint(*front, true);
    viewer->AddViewpoint(*back);
    viewer->AddViewpoint(*back);
    EXPECT_EQ(changes, 2) << "a viewpoint added again changes nothing";
    const std::vector<NoxViewpoint*>& drawn = viewer->GetSupport().GetViewpoints();
    // The order from back to front is two viewpoints of the viewer's own, then back, front and the
    // overlay, which makes five.
    ASSERT_EQ(drawn.size(), 5U);
    EXPECT_EQ(drawn[drawn.size() - 2], front.get());
    EXPECT_EQ(drawn.back(), viewer->GetOverlayViewpoint());
    EXPECT_EQ(drawn[2], back.get());
    viewer->RemoveViewpoint(*front);
    viewer->RemoveViewpoint(*back);
    viewer->RemoveViewpoint(*back);
    // Two additions and two removals count; adding or removing back a second time does not.
    EXPECT_EQ(changes, 4);
}

TEST_F(ViewerTest, TheHomeViewpointFollowsTheSizeAndReplacesAMainOneThatDies) {
    viewer->SetRectDimensions(0, 0, /*height=*/0, /*width=*/300);
    // A height of zero is raised to one pixel.
    EXPECT_EQ(space.GetViewport(), (NoxViewportRect{0, 0, 300, 1}));

    int changes = 0;
    AddCallback(listener, viewer.get(), NoxViewer::VIEWER_MAINVIEWPOINT_CHANGED, [&] { ++changes; });
    NoxHandle<Nox3DViewpoint> other = NoxNew<Nox3DViewpoint>();
    viewer->SetMainViewpoint(*other);
    viewer->SetMainViewpoint(*other);
    viewer->SetMainViewpoint(*viewer->GetMain2DViewpoint());
    // Three calls make two changes, as the second names the viewpoint that is already the main
    // one. Choosing a 2D viewpoint leaves the main 3D one as it was.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(viewer->GetMain3DViewpoint(), other.get());
    // This was the last handle, so the viewpoint dies while it is the main one, and the home
    // viewpoint steps in.
    other.reset();
    EXPECT_EQ(viewer->GetMain3DViewpoint(), &space);
}

TEST_F(ViewerTest, ClicksCarryTheNearestObjectAndTheKeys) {
    // Covered lies behind A at the same pixel and must not be named.
    mouse.Click(At(-100, 0));
    EXPECT_THAT(Heard(), ElementsAre("Viewer:Activate A", "Viewer:BeginManipulate A", "Viewer:EndManipulate A"));

    // A slip of two pixels over empty space still counts as a click: there is neither a step nor a
    // trap.
    Drag({At(0, 100), At(2, 101)}, NoxMouseEvent::kControl);
    EXPECT_THAT(Heard(),
                ElementsAre("Viewer:Activate +ctrl", "Viewer:BeginManipulate +ctrl", "Viewer:EndManipulate +ctrl"));

    mouse.DoubleClick(At(0, 0));
    // The second press of a double click sends Edit in place of Activate and BeginManipulate, yet
    // its release still sends EndManipulate.
    EXPECT_THAT(Heard(), ElementsAre("Viewer:Activate B", "Viewer:BeginManipulate B", "Viewer:EndManipulate B",
                                     "Viewer:Edit B", "Viewer:EndManipulate B"));
    EXPECT_EQ(NoxViewer::GetSelectedViewer(), viewer.get());
}

TEST_F(ViewerTest, NothingReachesTheActiveCommandFromOutsideOrFromAViewerThatIsNotSelectable) {
    // Columns run from 0 to 399, so 400 is the first pixel outside.
    EXPECT_FALSE(mouse.Click({400, 0}));
    viewer->SetGestureReceiver(nullptr);
    // The viewer still takes the click, but has nobody to tell.
    EXPECT_TRUE(mouse.Click(At(0, 0)));
    EXPECT_THAT(Heard(), IsEmpty());
}

// A step would make the selection command start a drag and drop.
TEST_F(ViewerTest, ADragFromEmptySpaceTrapsAndSendsNoStep) {
    mouse.Press(At(-30, 30), NoxMouseEvent::kControl);
    mouse.Move(At(50, 0), NoxMouseEvent::kControl);
    EXPECT_TRUE(ShowsFeedback());
    // The release is far outside the window, and the trap still reaches that way: it takes in B,
    // from -20 to 20, and C, from 80 to 120.
    mouse.Release(At(900, -30), NoxMouseEvent::kControl);

    EXPECT_THAT(Heard(), ElementsAre("Viewer:Activate +ctrl", "Viewer:BeginManipulate +ctrl",
                                     "Viewer:MultiSel +ctrl B C", "Viewer:EndManipulate +ctrl"));
    EXPECT_FALSE(ShowsFeedback());
}

TEST_F(ViewerTest, AnIndicatorTrapsByItsStyleAndRule) {
    // The rectangle runs from y = -130 to 0. It holds A, from -120 to -80, and Covered whole, cuts
    // B, from -20 to 20, in half, and leaves C out.
    const std::vector<NoxPixel> diagonal = {At(-130, 30), At(0, -30)};
    // The same rectangle corner by corner, because a lasso needs the outline and not just two
    // opposite corners.
    const std::vector<NoxPixel> around = {At(-130, 30), At(0, 30), At(0, -30), At(-130, -30)};
    const struct {
        NoxTrapStyle style;
        NoxTrapRule rule;
        std::string trapped;
    } cases[] = {
        {NoxTrapStyle::Rectangle, NoxTrapRule::Inside, "A Covered"},
        {NoxTrapStyle::Rectangle, NoxTrapRule::Intersecting, "A B Covered"},
        {NoxTrapStyle::Rectangle, NoxTrapRule::Outside, "C"},
        {NoxTrapStyle::Rectangle, NoxTrapRule::NotInside, "B C"},
        {NoxTrapStyle::Lasso, NoxTrapRule::Inside, "A Covered"},
        {NoxTrapStyle::LassoWithoutCovered, NoxTrapRule::Inside, "A"},
    };
    for (const auto& [style, rule, trapped] : cases) {
        InstallTrap(style, rule);
        Drag(style == NoxTrapStyle::Rectangle ? diagonal : around);
        EXPECT_THAT(Heard(), ElementsAre("Trap:MultiSel " + trapped, "Trap:EndManipulate"));
    }

    // An empty trap would have every object outside it. A click must therefore send no MultiSel,
    // rather than one with the whole scene.
    InstallTrap(NoxTrapStyle::Rectangle, NoxTrapRule::Outside);
    mouse.Click(At(0, 0));
    EXPECT_THAT(Heard(), ElementsAre("Trap:EndManipulate"));
}

TEST_F(ViewerTest, APolygonIsClickedOutAndClosedByADoubleClick) {
    InstallTrap(NoxTrapStyle::Polygon);
    mouse.Click(At(-60, -30));
    mouse.Click(At(60, -30));
    EXPECT_TRUE(ShowsFeedback());
    EXPECT_THAT(Heard(), IsEmpty());

    // The double click sets the third corner and closes the triangle. At the top of B, z = 20, it
    // is still 35 wide on either side of the middle, more than the 20 that B needs.
    mouse.DoubleClick(At(0, 90));
    EXPECT_THAT(Heard(), ElementsAre("Trap:MultiSel B", "Trap:EndManipulate"));
    EXPECT_FALSE(ShowsFeedback());
}

TEST_F(ViewerTest, AnIndicatorThatDiesTakesItsTrapAlongAndGivesTheMouseBack) {
    NoxIndicator* const indicator = InstallTrap(NoxTrapStyle::Lasso);
    mouse.Press(At(-60, 30));
    mouse.Move(At(60, 30));
    {
        const NoxInteraction interaction;
        indicator->Destroy();
    }
    EXPECT_FALSE(ShowsFeedback());
    mouse.Release(At(0, -90));
    // The press went to the indicator, so the viewer sent no Activate for it. The release comes
    // back to the viewer and ends the gesture there.
    EXPECT_THAT(Heard(), ElementsAre("Viewer:EndManipulate"));
}

TEST_F(ViewerTest, AnIndicatorWithoutATrapReportsPoints) {
    auto* const indicator = new Nox2DIndicator(listener, "Pointer", viewer->GetOverlayViewpoint());
    // SetIndicator returns the indicator it replaces, null for the first one.
    EXPECT_EQ(viewer->SetIndicator(indicator), nullptr);
    NoxMathPoint2D point;
    listener->react = [&](NoxCommand& sender, NoxNotification& notification) {
        point = sender.SendObject<Nox2DIndication>(&notification)->GetPoint();
    };
    mouse.Move(At(0, 0));
    mouse.Click(At(10, 5));
    EXPECT_THAT(Heard(), ElementsAre("Pointer:Move", "Pointer:Activate"));
    // The overlay measures from the centre with y upwards, so pixel (210, 195) is the point (10,
    // 5), give or take a pixel. It is the click's point, since that notification came last.
    EXPECT_LT(point.DistanceTo({10, 5}), 1);
    EXPECT_EQ(viewer->SetIndicator(nullptr), indicator);
}

TEST_F(ViewerTest, HoveringPreselectsOneObjectAndLeavesTheRestOfTheSetAlone) {
    const NoxHandle<NoxPSO> preselection = NoxNew<NoxPSO>();
    NoxVisManager::GetVisManager()->AttachPSOTo(*preselection, space);
    // C is put into the set by the test, not by hovering, and must survive whatever the mouse
    // does.
    preselection->AddElement(PathTo(2).Clone().get());
    viewer->SetPreselectModeOn();

    mouse.Move(At(-100, 0));
    mouse.Move(At(-99, 0));
    mouse.Move(At(0, 0));
    // The second move stays on A and sends Move. On the way to B, A is ended before B begins.
    EXPECT_THAT(Heard(), ElementsAre("Viewer:Preactivate A", "Viewer:Move A", "Viewer:EndPreactivate A",
                                     "Viewer:Preactivate B"));
    // The set holds C and B: A was taken out when the mouse left it.
    EXPECT_EQ(preselection->GetSize(), 2);
    EXPECT_TRUE(preselection->IsMember(PathTo(1).Clone().get()));

    // Leaving the window ends the hovering and removes B, without a next object to take its place.
    mouse.Move({-5, 0});
    EXPECT_EQ(preselection->GetSize(), 1);
    EXPECT_TRUE(preselection->IsMember(PathTo(2).Clone().get()));
}

TEST_F(ViewerTest, TheMenuIsFilledByItsReceiversAndEndsAfterTheChoice) {
    NoxDlgPushItem* item = nullptr;
    listener->react = [&](NoxCommand&, NoxNotification& notification) {
        if (const NoxContext* const context = NoxCast<NoxContext>(&notification)) {
            item = new NoxDlgPushItem(context->GetContextualMenu(), "Cut");
        }
    };
    AddCallback(listener, viewer.get(), NoxViewer::VIEWER_CONTEXT, [&] { listener->heard.emplace_back("event"); });

    mouse.RightClick(At(100, 0));
    // The item exists because the right click ran the reaction that filled the menu. Its press is
    // the choice that lets EndContext follow.
    item->Press();
    EXPECT_THAT(Heard(),
                ElementsAre("Viewer:Context C", "event", "Cut:DlgMenuIActivateNotification", "Viewer:EndContext C"));
    // The selection outlives the menu; the next right click, on empty space, clears it.
    EXPECT_EQ(*NoxVisContextualManager::GetContextualManager()->GetSelection(), PathTo(2));

    mouse.RightClick(At(0, 100));
    EXPECT_FALSE(NoxVisContextualManager::GetContextualManager()->GetSelection());
    // A press elsewhere closes the open menu first and then works as a normal press on B.
    mouse.Press(At(0, 0));
    EXPECT_THAT(Heard(),
                ElementsAre("Viewer:Context", "Viewer:EndContext", "Viewer:Activate B", "Viewer:BeginManipulate B"));
}

TEST_F(ViewerTest, ADragAndDropTakesTheMouseOverAndCarriesThePathUnderIt) {
    DragOutWithEffect(NoxDropEffect::kMove);
    mouse.Move(At(0, 0));
    // Outside the window there is no target, so B gets its EndPreDrop here.
    mouse.Move({-5, 0});
    mouse.Release(At(100, 0));
    // No move led to C, so the release itself sends BeginPreDrop and PreDrop before the drop.
    // EndManipulate closes the original press ahead of Drop.
    EXPECT_THAT(Heard(), ElementsAre("Viewer:BeginPreDrop B", "Viewer:PreDrop B", "Viewer:EndPreDrop",
                                     "Viewer:BeginPreDrop C", "Viewer:PreDrop C", "Viewer:EndManipulate C",
                                     "Viewer:Drop C", "Viewer:DlgEndDropNotification"));
}

TEST_F(ViewerTest, ACancelledDragAndDropIsNotStartedAgainByTheSamePress) {
    DragOutWithEffect(NoxDropEffect::kMove);
    NoxDlgDragSession::Cancel();
    // The button is still down and the reaction would start a new session at a step, so this move
    // must not send one.
    mouse.Move(At(0, 0));
    mouse.Release(At(0, 0));
    EXPECT_THAT(Heard(), ElementsAre("Viewer:DlgCancelDragNotification", "Viewer:EndManipulate B"));
}

TEST_F(ViewerTest, AimingFindsWhatShowsOfAnObject) {
    // A hides the whole of Covered, so there is no pixel to aim at.
    EXPECT_FALSE(mouse.Aim(PathTo(3)));

    // The cover spans y from -23 to 17 in front of B, which ends at 20. A strip three pixels wide
    // is all that shows of B, and its centre is hidden.
    const NoxOwnedRep<NoxRep> cover(MakeCube({60, -3, 0}, 40));
    viewer->AddRep(*cover);
    // With a manipulator of its own, the cover would answer a press as Cover. A first line from
    // Viewer with B proves that the pixel missed it.
    new NoxManipulator(listener, "Cover", cover.get());
    const std::optional<NoxPixel> pixel = mouse.Aim(PathTo(1));
    ASSERT_TRUE(pixel);
    mouse.Press(*pixel);
    EXPECT_EQ(Heard().front(), "Viewer:Activate B");
}

TEST_F(ViewerTest, AReleaseEndsTheDragEvenWhereTheViewerNoLongerTakesGestures) {
    // Two ways to stop a viewer from taking gestures, called with true to disable it and false to
    // restore it, so that one scenario serves both.
    const std::function<void(bool)> disablers[] = {
        [&](bool off) { viewer->SetVisibility(off ? NoxDialog::Visibility::Hidden : NoxDialog::Visibility::Shown); },
        [&](bool off) { viewer->SetSensitive(!off); },
    };
    for (const auto& disable : disablers) {
        mouse.Press(At(-100, 0));
        mouse.Move(At(-96, 0));
        disable(true);
        EXPECT_TRUE(mouse.Release(At(-96, 0)));
        disable(false);
        // If the release had been lost, this move would continue the old drag and add another
        // Manipulate A.
        mouse.Move(At(-92, 0));
        EXPECT_THAT(Heard(), ElementsAre("Viewer:Activate A", "Viewer:BeginManipulate A", "Viewer:Manipulate A",
                                         "Viewer:EndManipulate A"));
    }
    viewer->SetSensitive(false);
    EXPECT_FALSE(mouse.Release(At(0, 0))) << "with no drag to end, a disabled viewer still refuses";
}

class ViewerUpdateTest : public ViewerTest {
protected:
    ViewerUpdateTest() {
        AddCallback(&subscriber, viewer.get(), NoxViewer::VIEWER_UPDATE, [this] {
            // An update sent too early is recorded under another text instead of failing here, so
            // the comparison in the test shows it.
            heard.emplace_back(NoxGraphicPropertiesTransactionManager::IsInTransaction() || NoxRender::IsWalking()
                                   ? "update while busy"
                                   : "update");
        });
    }

    NoxEventSubscriber subscriber;
    std::vector<std::string> heard;
};

/// Asks its viewer for a picture in an interaction of its own while it is drawn.
class RedrawingRep : public Nox3DRep {
public:
    explicit RedrawingRep(NoxViewer& viewer) : _viewer(&viewer) {}

    void DrawShading(NoxRender&) override {
        // The end of this inner interaction would be a natural moment for the update, but the
        // scene is still being walked at that point.
        const NoxInteraction interaction;
        _viewer->Draw();
    }

private:
    NoxWeak<NoxViewer> _viewer;
};

TEST_F(ViewerUpdateTest, NavigatingAsksForAPicture) {
    EXPECT_TRUE(mouse.Navigate(At(0, 0), At(20, 10)));
    EXPECT_THAT(heard, ElementsAre("update"));
}

TEST_F(ViewerUpdateTest, TheUpdateWaitsForTheEndOfATransactionOrAWalk) {
    {
        // The transaction outlasts this interaction, so the request stays pending after the block.
        const NoxInteraction interaction;
        NoxGraphicPropertiesTransactionManager::DispatchBeginTransaction();
        viewer->Draw();
    }
    EXPECT_THAT(heard, IsEmpty());
    {
        const NoxInteraction interaction;
        NoxGraphicPropertiesTransactionManager::DispatchEndTransaction();
        EXPECT_THAT(heard, IsEmpty()) << "it waits for the end of the event";
    }
    EXPECT_THAT(heard, ElementsAre("update"));

    heard.clear();
    const NoxHandle<RedrawingRep> rep = NoxNew<RedrawingRep>(*viewer.get());
    space.AddRep(*rep);
    // The snapshot draws the scene at once and so runs DrawShading. The update it asks for must
    // come after the walk, and just once.
    NoxTakeSnapshot(viewer->GetSupport());
    EXPECT_THAT(heard, ElementsAre("update"));
    // The rep asks for a picture whenever it is drawn, so it must not stay in the viewpoint.
    space.RemoveRep(*rep);
}
} // namespace
} // namespace viewer_test
