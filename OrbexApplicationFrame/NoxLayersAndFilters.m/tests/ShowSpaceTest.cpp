/*
 * Tests how a viewer moves between the show and the no-show space, and how the editor, the
 * background, listed viewpoints and the selection follow. The fixture opens a part with two boxes;
 * a test then turns the main viewpoint itself, runs "NoxCmdSwapShowSpace" or calls NoxIHideShow,
 * and reads the space back with SpaceOf: 1 for show, 0 for no-show. Swap events are counted only
 * from the call to WatchSwaps on, so it has to come before the swap under test.
 */
#include "FrameTest.h"
#include "Nox2DViewpoint.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCSO.h"
#include "NoxCallbackManager.h"
#include "NoxExtISelectShow.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxIHideShow.h"
#include "NoxIShowSpaceInterfaces.h"
#include "NoxInteraction.h"
#include "NoxJournal.h"
#include "NoxNoShowBackground.h"
#include "NoxViewer.h"
#include "NoxViewpoint.h"
#include "NoxXSO.h"

#include <map>
#include <memory>
#include <string>

namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

class ShowSpaceTest : public FrameTest {
protected:
    void SetUp() override {
        Open(R"(
            Part "Root"
              Box "Plate" at=-60,0,0 size=40,40,40
              Box "Bolt" at=60,0,0 size=40,40,40)");
    }

    // Gives -1 when the object has no NoxIHideShow, so a comparison with 0 or 1 fails as well and
    // the test goes on without using a null handle.
    static int SpaceOf(NoxBaseUnknown& object) {
        const NoxIHideShow_var space = NoxQuery<NoxIHideShow>(&object);
        EXPECT_TRUE(space);
        return space ? space->IsShowSpace() : -1;
    }

    /// Counts the two events of the swap on the current layout.
    void WatchSwaps() {
        NoxBaseUnknown* const layout = NoxFrmLayout::GetCurrentLayout()->GetCallbackManager();
        for (const char* const event : {NoxFrmWindow::VIEWER_SHOW(), NoxFrmWindow::VIEWER_NO_SHOW()}) {
            // The count is made at an event's first dispatch, so an event that never came has no
            // entry at all. The checks for an empty map and for a single pair depend on that.
            AddCallback(_watcher.get(), layout, event, [this, event] { ++_events[event]; });
        }
    }

    NoxHandle<NoxCallbackManager> _watcher = NoxNew<NoxCallbackManager>();
    std::map<std::string, int> _events;
};

TEST_F(ShowSpaceTest, TheEditorIsInTheSpaceOfTheCurrentWindowsViewer) {
    EXPECT_EQ(SpaceOf(GetEditor()), 1);
    EXPECT_EQ(SpaceOf(GetViewer()), 1);

    // Only the viewpoint is told; the editor and the viewer must both report its state.
    GetViewer().GetMainViewpoint()->SetShowSpace(false);
    EXPECT_EQ(SpaceOf(GetEditor()), 0);
    EXPECT_EQ(SpaceOf(GetViewer()), 0);

    // The first document's own viewer stays in the no-show space. Its editor still answers 1 once
    // another document is open, because the answer comes from the viewer of the current window.
    NoxFrmEditor& first = GetEditor();
    Open(R"(Part "Other")");
    EXPECT_EQ(SpaceOf(first), 1);
}

TEST(NoShowBackgroundTest, IsThePlatformsChoice) {
    EXPECT_EQ(NoxGetNoShowBackgroundColor(), (NoxBackgroundColor{150 / 255.0F, 185 / 255.0F, 165 / 255.0F}));
}

TEST_F(ShowSpaceTest, TheSwapTurnsTheViewerAndItsBackgroundOnceEachWayAndUndoes) {
    const NoxBackgroundColor before = GetViewer().GetBackgroundColor();
    WatchSwaps();
    Start("NoxCmdSwapShowSpace");
    EXPECT_EQ(SpaceOf(GetEditor()), 0);
    EXPECT_EQ(GetViewer().GetBackgroundColor(), NoxGetNoShowBackgroundColor());
    EXPECT_THAT(_events, ElementsAre(Pair(NoxFrmWindow::VIEWER_NO_SHOW(), 1)));

    Undo();
    EXPECT_EQ(SpaceOf(GetEditor()), 1);
    EXPECT_EQ(GetViewer().GetBackgroundColor(), before);
    // The pairs stand in the map's order, sorted by event name, which says nothing about which
    // event came first.
    EXPECT_THAT(_events, ElementsAre(Pair(NoxFrmWindow::VIEWER_NO_SHOW(), 1), Pair(NoxFrmWindow::VIEWER_SHOW(), 1)));

    Redo();
    EXPECT_EQ(SpaceOf(GetEditor()), 0);
    // One from the command and one from the redo; the undo was counted under the other event.
    EXPECT_EQ(_events[NoxFrmWindow::VIEWER_NO_SHOW()], 2);
}

TEST_F(ShowSpaceTest, WithAJournalTheDocumentSwapsAndNothingIsAnnounced) {
    const auto journal = std::make_shared<NoxJournal>();
    // The journal is set through a static call, not on this test's document, so it is taken away
    // again before the checks and cannot record what later tests do.
    NoxIExecLogEnv::SetJournal(journal);
    WatchSwaps();
    // An odd number of swaps: the journal reads True, False, True, and the viewer ends in the
    // no-show space.
    Start("NoxCmdSwapShowSpace");
    Start("NoxCmdSwapShowSpace");
    Start("NoxCmdSwapShowSpace");
    NoxIExecLogEnv::SetJournal(nullptr);
    EXPECT_THAT(journal->GetLines(), ElementsAre(StartsWith("OrbexDocument.put_HiddenSpaceView(True)"),
                                                 StartsWith("OrbexDocument.put_HiddenSpaceView(False)"),
                                                 StartsWith("OrbexDocument.put_HiddenSpaceView(True)")));
    EXPECT_EQ(SpaceOf(GetEditor()), 0);
    EXPECT_EQ(GetViewer().GetBackgroundColor(), NoxGetNoShowBackgroundColor());
    EXPECT_TRUE(_events.empty());
}

TEST_F(ShowSpaceTest, ListedViewpointsFollowTheSwapAndLeaveTheListOnce) {
    auto& viewer = static_cast<Nox3DViewer&>(GetViewer());
    const NoxIHideShow_var space = NoxQuery<NoxIHideShow>(&viewer);
    NoxViewpoint& tree = *viewer.GetMain2DViewpoint();
    // Without viewpoints the list is null, not empty, and it becomes null again when the last one
    // is removed.
    EXPECT_EQ(space->GetViewpointList(), nullptr);
    space->AddViewpoint(&tree);
    // Adding the same viewpoint twice keeps one entry, so a single removal is enough below.
    space->AddViewpoint(&tree);
    ASSERT_NE(space->GetViewpointList(), nullptr);
    EXPECT_EQ(space->GetViewpointList()->size(), 1U);

    // The swap is asked of the editor although the viewpoint was listed with the viewer: the
    // request has to reach the viewer's list.
    const NoxIHideShow_var editor = NoxQuery<NoxIHideShow>(&GetEditor());
    EXPECT_EQ(editor->SwapToNoShowSpace(), S_OK);
    EXPECT_FALSE(tree.IsShowSpace());
    EXPECT_EQ(editor->SwapToShowSpace(), S_OK);
    EXPECT_TRUE(tree.IsShowSpace());

    // This viewpoint was never added, so the removal fails and leaves the entry of the other one
    // in place.
    EXPECT_EQ(space->RemoveViewpoint(viewer.GetMain3DViewpoint()), E_FAIL);
    EXPECT_EQ(space->RemoveViewpoint(&tree), S_OK);
    EXPECT_EQ(space->GetViewpointList(), nullptr);
    EXPECT_EQ(space->RemoveViewpoint(nullptr), E_FAIL);
}

TEST_F(ShowSpaceTest, AViewerWhoseMainViewpointIsNotOfItsKindRefusesTheSwap) {
    auto& viewer = static_cast<Nox3DViewer&>(GetViewer());
    // A 2D viewpoint as the main one of a 3D viewer makes the swap fail: the command announces
    // nothing, and the direct call gives E_FAIL.
    viewer.SetMainViewpoint(*viewer.GetMain2DViewpoint());
    WatchSwaps();
    Start("NoxCmdSwapShowSpace");
    EXPECT_TRUE(_events.empty());
    EXPECT_EQ(NoxQuery<NoxIHideShow>(&viewer)->SwapToShowSpace(), E_FAIL);

    // Nothing was swapped, so there is nothing to undo.
    viewer.SetMainViewpoint(*viewer.GetMain3DViewpoint());
    EXPECT_ANY_THROW(Undo());
    EXPECT_EQ(SpaceOf(GetEditor()), 1);
    EXPECT_TRUE(_events.empty());
}

TEST_F(ShowSpaceTest, ActivatingAViewerDropsDeadPathsFromTheSelectionAndAlignsItsSpace) {
    ClickNode("Root/Plate");
    ClickNode("Root/Bolt", kControl);
    // Kept by reference, because GetViewer gives the new window's viewer after "NewWindow".
    NoxViewer& viewer = GetViewer();
    viewer.GetMain3DViewpoint()->SetShowSpace(false);
    GetPath("Root/Bolt")->GetLeaf()->ChangeComponentState(NoxComponentState::Removed);
    Start("NewWindow");
    // The rest makes sense only if the viewer activated below is not the current one, so the test
    // stops here otherwise.
    ASSERT_NE(&GetViewer(), &viewer);
    // Sends the activation event by hand for the first viewer, within an interaction that lasts as
    // long as the dispatch.
    const auto activate = [&] {
        const NoxInteraction interaction;
        NoxFrmLayout::GetCurrentLayout()->GetCallbackManager()->DispatchCallbacks(NoxFrmWindow::VIEWER_ACTIVATED(),
                                                                                  &viewer);
    };
    activate();
    // The path to the removed bolt is gone from the selection, while the plate stays selected and
    // highlighted.
    EXPECT_THAT(GetSelection(), ElementsAre("Root/Plate"));
    EXPECT_TRUE(GetEditor().GetHSO()->IsMember(GetPath("Root/Plate").get()));
    // The viewpoint was put in the no-show space before the activation, so each of its
    // representations must now carry the no-show mark.
    for (const NoxRep* const rep : viewer.GetMain3DViewpoint()->GetRepList()) {
        EXPECT_TRUE(rep->IsMarkedNoShow());
    }

    // The same viewer again: only its list of viewpoints is made anew.
    GetPath("Root/Plate")->GetLeaf()->ChangeComponentState(NoxComponentState::Removed);
    activate();
    // The plate is removed too but stays selected: activating the same viewer twice in a row does
    // not clean the selection again.
    EXPECT_THAT(GetSelection(), ElementsAre("Root/Plate"));
}

TEST_F(ShowSpaceTest, TheModulesOwnInterfacesKeepTheirPublishedIdentifiers) {
    // Compared with literals, so that a change to either declaration fails here before it breaks
    // callers that ask by identifier.
    EXPECT_EQ(IID_NoxINiShowNiNoshow, nox::InterfaceId("", "8A0FA904-2B64-0000-0280-030AE4000000"));
    EXPECT_EQ(IID_NoxIVue, nox::InterfaceId("", "828E0C41-8110-0000-0280-030B5A000000"));
}

} // namespace
