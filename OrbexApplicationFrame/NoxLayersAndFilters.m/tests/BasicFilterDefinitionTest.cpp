/*
 * Drives the frame that lists layers with a Show or Hide status, hosted in a dialog of its own.
 * The fixture creates caller-owned layers, hands them to the frame together with the visible
 * numbers, and builds the widgets; tests then click list cells and read back rows, the count and
 * the visible numbers. Layers have to be given before the visible numbers, since the frame keeps
 * one flag for each layer. Much of the checking concerns ownership: the frame works on layers of
 * its own, and copies share neither layers nor widgets with their source.
 */
#include "FrameTest.h"
#include "NoxDlgDialog.h"
#include "NoxDlgDocument.h"
#include "NoxDlgMultiList.h"
#include "NoxFrameBasicFilterDefinition.h"
#include "NoxFrmLayout.h"
#include "NoxInteraction.h"
#include "NoxResources.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using testing::ElementsAre;

/// The frame in a dialog of its own, over layers 1, 2 and 3 of a caller that are named after their number.
class BasicFilterDefinitionTest : public FrameTest {
protected:
    void SetUp() override {
        for (const int number : {1, 2, 3}) {
            // The pointer is not kept because the new layer enters the list passed to it; TearDown
            // takes the layers out again.
            new NoxLayer(&_callerLayers, number, "Caller " + std::to_string(number), "Comment", 0);
        }
        const NoxInteraction interaction;
        _dialog = new NoxDlgDialog(static_cast<NoxDialog*>(NoxFrmLayout::applicationWindow), "FilterDialog", 0);
        _frame = new NoxFrameBasicFilterDefinition(_dialog, "Definition", 0);
        _dialog->SetVisibility(NoxDialog::Visibility::Shown);
    }

    void TearDown() override {
        {
            // The inner scope ends the interaction before the layers are removed, so the request
            // to destroy the dialog comes first.
            const NoxInteraction interaction;
            _dialog->RequestDelayedDestruction();
        }
        while (!_callerLayers.IsEmpty()) {
            // The list counts from 1, so index 1 is the first layer until the list is empty.
            NoxLayer::Remove(_callerLayers[1], 1);
        }
        FrameTest::TearDown();
    }

    void Build(const NoxRawCollint& visible) {
        ASSERT_EQ(_frame->SetDocumentLayerList(&_callerLayers), S_OK);
        ASSERT_EQ(_frame->SetVisibleLayerList(&visible), S_OK);
        _frame->BuildDefinitionFrame();
    }

    std::vector<NoxUnicodeString> Rows() const { return GetWidget("LayerList").GetLineTexts(); }
    NoxUnicodeString Count() const { return GetWidget("NbLayerVisible").GetTitle(); }

    std::vector<int> Visible() const {
        NoxRawCollint* numbers = nullptr;
        EXPECT_EQ(_frame->GetVisibleLayerList(numbers), S_OK);
        // Given a null pointer, the frame allocates the list and the caller must delete it.
        const std::unique_ptr<NoxRawCollint> owned(numbers);
        return {owned->begin(), owned->end()};
    }

    NoxListPtrNoxLayer _callerLayers;
    NoxDlgDialog* _dialog = nullptr;
    NoxFrameBasicFilterDefinition* _frame = nullptr;
};

TEST_F(BasicFilterDefinitionTest, AVisibleNumberWithoutLayerGetsAPlaceholderAndOutOfRangeOnesAreIgnored) {
    // Layer 7 does not exist among the caller's layers and gets a placeholder row, while -1 and
    // 1001 are dropped. The count is therefore 3, for layers 1, 3 and 7.
    Build({1, 3, 7, -1, 1001});
    EXPECT_THAT(Rows(), ElementsAre("1 | Caller 1 | Show", "2 | Caller 2 | Hide", "3 | Caller 3 | Show",
                                    "7 | <Undefined Layer> | Show"));
    EXPECT_EQ(Count(), "Number of visible layer: 3");
    EXPECT_THAT(Visible(), ElementsAre(1, 3, 7));
    EXPECT_EQ(_frame->SetVisibleLayerList(nullptr), E_FAIL);
    EXPECT_EQ(_frame->SetDocumentLayerList(nullptr), E_FAIL);
}

TEST_F(BasicFilterDefinitionTest, AClickOnTheStatusSwitchesTheLayerAndOnTheNameNothing) {
    Build({1});
    // A cell is written "#row,column", both from 0: "#1,1" is the name of layer 2, and "#1,2" is
    // its status, the only column that switches.
    SetWidget("LayerList", "#1,1");
    EXPECT_THAT(Visible(), ElementsAre(1));
    SetWidget("LayerList", "#1,2");
    EXPECT_THAT(Visible(), ElementsAre(1, 2));
    EXPECT_EQ(Rows()[1], "2 | Caller 2 | Show");
    EXPECT_EQ(Count(), "Number of visible layer: 2");
    SetWidget("LayerList", "#0,2");
    EXPECT_THAT(Visible(), ElementsAre(2));
}

TEST_F(BasicFilterDefinitionTest, TheCallersLayersAreNeverChanged) {
    Build({1, 2});
    SetWidget("LayerList", "#0,2");
    ASSERT_EQ(_callerLayers.Size(), 3);
    EXPECT_EQ(_callerLayers[1]->GetName(), "Caller 1");
    // The owner is checked as well as the name, since a frame that took the layers into its own
    // list would leave the names intact.
    EXPECT_EQ(_callerLayers[1]->GetOwnerList(), &_callerLayers);
}

TEST_F(BasicFilterDefinitionTest, NewLayersKeepTheOldFlagsAndTheListWaitsForFlagsEnough) {
    Build({2});
    NoxListPtrNoxLayer more;
    for (const int number : {4, 5, 6, 8}) {
        // Four layers meet the three flags left by Build, so one layer is without a flag.
        new NoxLayer(&more, number, {}, {}, 0);
    }
    ASSERT_EQ(_frame->SetDocumentLayerList(&more), S_OK);
    _frame->RefreshFrame();
    EXPECT_EQ(Rows().size(), 3U);
    // The flags of layers 1 to 3 now stand for 4 to 6; layer 8 has none, and counts as hidden.
    EXPECT_THAT(Visible(), ElementsAre(5));
    // A new visible list gives each of the four layers a flag, and the refresh can then show the
    // fourth row.
    const NoxRawCollint visible{5};
    EXPECT_EQ(_frame->SetVisibleLayerList(&visible), S_OK);
    _frame->RefreshFrame();
    EXPECT_THAT(Visible(), ElementsAre(5));
    EXPECT_EQ(Rows().size(), 4U);
    while (!more.IsEmpty()) {
        NoxLayer::Remove(more[1], 1);
    }
}

// Each frame gives back only its own layers, and a copy's widgets are its own: the original can go first.
TEST_F(BasicFilterDefinitionTest, ACopyOrAnAssignedFrameOutlivesTheOriginalWithLayersAndWidgetsOfItsOwn) {
    Build({1, 3});
    // The copy keeps the name "Definition", while the assigned frame keeps the name it was
    // constructed with; the widget paths below rely on this.
    auto* const copy = new NoxFrameBasicFilterDefinition(*_frame);
    auto* const assigned = new NoxFrameBasicFilterDefinition(_dialog, "Assigned", 0);
    *assigned = *_frame;
    {
        const NoxInteraction interaction;
        _frame->RequestDelayedDestruction();
    }
    // The helpers read through _frame, so it is pointed at the copy, and later at the assigned
    // frame, once the original is to be destroyed.
    _frame = copy;
    EXPECT_THAT(Visible(), ElementsAre(1, 3));
    SetWidget("Definition/LayerList", "#1,2");
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3));
    EXPECT_EQ(GetWidget("Definition/NbLayerVisible").GetTitle(), "Number of visible layer: 3");
    _frame = assigned;
    EXPECT_THAT(Visible(), ElementsAre(1, 3)) << "the copy's click is not the assigned frame's";
    SetWidget("Assigned/LayerList", "#0,2");
    EXPECT_THAT(Visible(), ElementsAre(3));
    ASSERT_EQ(_callerLayers.Size(), 3);
    EXPECT_EQ(_callerLayers[1]->GetOwnerList(), &_callerLayers);
}

TEST_F(BasicFilterDefinitionTest, TheColumnTitlesAreTheCatalogs) {
    const std::string catalogs = GetScratchPath("msgcatalog");
    std::filesystem::create_directory(catalogs);
    std::ofstream(catalogs + "/NoxApfLayersAndFilters.msg")
        << "LayerList.Number.Title = \"No.\"\nLayerList.Name.Title = \"Layer\"\nLayerList.Status.Title = \"Drawn\"\n";
    // The directory has to be registered before Build, which creates the columns whose titles are
    // read below.
    NoxAddResourceDirectory(GetScratchPath(""));
    Build({1});
    std::vector<std::string> titles;
    for (const NoxDlgMultiList::Column& column : static_cast<NoxDlgMultiList&>(GetWidget("LayerList")).GetColumns()) {
        titles.emplace_back(column.title.View());
    }
    // Removed before the check so that the titles of this catalog do not reach later tests.
    NoxRemoveResourceDirectory(GetScratchPath(""));
    EXPECT_THAT(titles, ElementsAre("No.", "Layer", "Drawn"));
}

TEST_F(BasicFilterDefinitionTest, AListGivenIsEmptiedAndFilled) {
    Build({3});
    // The old entries must disappear: the result is 3 alone, not 9, 9, 3, and the pointer still
    // refers to this list.
    NoxRawCollint numbers{9, 9};
    NoxRawCollint* given = &numbers;
    EXPECT_EQ(_frame->GetVisibleLayerList(given), S_OK);
    EXPECT_EQ(given, &numbers);
    EXPECT_EQ(numbers, (NoxRawCollint{3}));
}

} // namespace
