/*
 * Tests the dialog that offers the other objects along the path of a selected or preselected
 * object. The fixture finds the dialog among the children of the application window and reads its
 * offers from the graph viewer of the last navigation controller. A test therefore has to open the
 * dialog before it asks for offers or chooses a level. The tests cover the ways in which the
 * dialog closes, how it follows the selection, and how a choice ends it when it was opened on a
 * preselection.
 */
#include "NoxDlgDocument.h"
#include "NoxFrmLayout.h"
#include "NoxGraphViewer.h"
#include "NoxGraphicPathElement.h"
#include "NoxNavigController.h"
#include "NoxViewerMouse.h"
#include "SelectFixture.h"

#include <algorithm>

namespace {

class OtherSelectionsTest : public SelectTest {
protected:
    static auto CountDialogs() {
        return std::ranges::count_if(NoxFrmLayout::applicationWindow->GetChildren(), [](const NoxDialog* child) {
            return child->GetName() == "OtherSelectionsDialog";
        });
    }

    static NoxGraphViewer& GetDialogsTree() {
        const auto controllers = NoxNavigController::GetControllers();
        // The list counts from one, so its size is the index of the last controller. With no
        // controller there is nothing to dereference.
        return *controllers[controllers.Size()]->GetGraphViewer();
    }

    /// The sample model offers one line of descent for each path.
    static std::vector<std::string> GetOffers() {
        std::vector<std::string> offers;
        for (const NoxGraphNode* node : GetDialogsTree().GetRootNodes()) {
            // The reference serves for this root only, because the next emplace_back may move the
            // strings.
            std::string& names = offers.emplace_back(node->firstLine());
            // Going down by first children joins the names from the root to the leaf, as in
            // "Assembly/Bracket". Other children would be passed over.
            while (!node->GetChildren().empty()) {
                node = node->GetChildren().front();
                names += "/" + std::string(node->firstLine());
            }
        }
        return offers;
    }

    static void ChooseTheSecondLevel() {
        NoxGraphViewer& tree = GetDialogsTree();
        // The press may already close the dialog and take the viewer with it, as a choice on a
        // preselection does. The weak reference tells whether there is still a mouse to release.
        const NoxWeak viewer = tree.getAssociatedViewer();
        const NoxPixel pixel = tree.GetNodePixel(*tree.GetRootNodes().front()->GetChildren().front()).value();
        viewer->GetMouse().Press(pixel);
        if (viewer) {
            viewer->GetMouse().Release(pixel);
        }
    }
};

} // namespace

TEST_F(OtherSelectionsTest, AnEditorHasOneDialogAndCanOpenAnotherAfterEveryWayOfClosing) {
    Start("NoxOtherSelections");
    EXPECT_EQ(CountDialogs(), 0) << "nothing is selected";

    Click(kScrew);
    Start("NoxOtherSelections");
    EXPECT_THAT(GetOffers(), ElementsAre(kScrew));
    // A second start while the dialog is open must not add another one.
    Start("NoxOtherSelections");
    EXPECT_EQ(CountDialogs(), 1);
    PressWidget("Other Selections/WindowClose");
    EXPECT_EQ(CountDialogs(), 0);

    Start("NoxOtherSelections");
    EXPECT_EQ(CountDialogs(), 1);
    Start("NoxReorderElementGraphCmd");
    EXPECT_EQ(CountDialogs(), 0) << "Select was cancelled";
    PressEscape();

    Start("NoxOtherSelections");
    EXPECT_EQ(CountDialogs(), 1);
    Execute(".close");
    EXPECT_EQ(CountDialogs(), 0);
}

TEST_F(OtherSelectionsTest, OpenedOnASelectionItFollowsItAndStaysOpen) {
    Click(kScrew);
    Start("NoxOtherSelections");
    ChooseTheSecondLevel();
    EXPECT_THAT(GetSelection(), ElementsAre("Assembly/Bracket"));
    EXPECT_THAT(GetOffers(), ElementsAre("Assembly/Bracket"));

    Click(kA, kControl);
    EXPECT_THAT(GetOffers(), ElementsAre("Assembly/Bracket", kA));

    // This path holds a notification instead of a model object, so the dialog finds nothing to
    // offer for it.
    const NoxPathElement drawn(NoxNew<NoxNotification>().get());
    GetEditor().GetCSO()->Empty();
    GetEditor().GetCSO()->AddElement(drawn.Clone().get());
    EXPECT_THAT(GetOffers(), IsEmpty()) << "its top object offers nothing";
    GetEditor().GetCSO()->Empty();
    // The same path again, now wrapped together with the path to B, which is what the dialog has
    // to offer.
    GetEditor().GetCSO()->AddElement(NoxNew<NoxGraphicPathElement>(drawn, GetPath(kB)).get());
    EXPECT_THAT(GetOffers(), ElementsAre(kB));
}

TEST_F(OtherSelectionsTest, OpenedOnAPreselectionItClosesAtTheChoice) {
    Move(kScrew);
    Start("NoxOtherSelections");
    EXPECT_THAT(GetOffers(), ElementsAre(kScrew));
    ChooseTheSecondLevel();
    EXPECT_THAT(GetSelection(), ElementsAre("Assembly/Bracket"));
    EXPECT_EQ(CountDialogs(), 0);

    Start("NoxOtherSelections");
    EXPECT_EQ(CountDialogs(), 1);
}
