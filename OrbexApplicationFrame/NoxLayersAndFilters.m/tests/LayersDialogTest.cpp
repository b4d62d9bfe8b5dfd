/*
 * Drives the layer combo and the layers dialog it opens, and compares three places where layers
 * can be seen: the rows of the dialog, the list in the document and the stored settings. Edits
 * made in the dialog show in its rows at once, but reach the settings only with OK; Cancel, or
 * closing by another combo, drops them. Outside the dialog a change to the document's layers is
 * stored immediately. Rows are addressed by position and not by layer number, so a test has to
 * keep track of the order after each change.
 */
#include "FrameTest.h"
#include "LayeredModel.h"
#include "NoxApplyFilter.h"
#include "NoxComboLayers.h"
#include "NoxDlgDocument.h"
#include "NoxDlgMultiList.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxIVisuFilter.h"
#include "NoxLayer.h"
#include "NoxLayersCmd.h"
#include "NoxPathElement.h"
#include "NoxSettingRepository.h"
#include "NoxVisManager.h"
#include "NoxXSO.h"

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A window with a current-layer combo in it, as the criteria frame of the filter editor has.
class LayersDialogTest : public FrameTest {
protected:
    // The model is opened first because the combo and the dialog work on the document of the
    // current editor. The combo is created inside the window before the window is shown.
    void SetUp() override {
        Open(kLayeredModel);
        _window = new NoxDlgDialog(NoxFrmLayout::applicationWindow, "LayerBox");
        _combo = new NoxComboLayers(_window, "ChangeLayer", 0x140000, 0, 1, 1, 0, nullptr, nullptr);
        _window->SetVisibility(NoxDialog::Visibility::Shown);
    }
    void TearDown() override {
        _window->RequestDelayedDestruction();
        FrameTest::TearDown();
    }

    // Queries the document again on each call, so no handle is kept across a change of editor.
    NoxHandle<NoxIDocumentLayersDefinition> Layers() {
        return NoxQuery<NoxIDocumentLayersDefinition>(GetEditor().GetDocument());
    }
    // Gives the rows as the dialog shows them, with number and name joined by a bar. They may
    // differ from Listed, which reads the document, for as long as edits are pending.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const NoxUnicodeString& row : GetWidget("LayersList").GetLineTexts()) {
            rows.emplace_back(row.View());
        }
        return rows;
    }
    // Elements of the highlight set that are not paths are skipped, so an empty result means that
    // no path is highlighted.
    std::vector<std::string> Highlighted() {
        std::vector<std::string> names;
        for (const auto& element : *GetEditor().GetHSO()) {
            if (const auto* const path = NoxCast<NoxPathElement>(element)) {
                names.push_back(orbex::GetPathNames(*path));
            }
        }
        return names;
    }
    std::vector<std::string> Listed() {
        NoxListPtrNoxLayer* list = nullptr;
        Layers()->GetListOfLayers(list);
        std::vector<std::string> listed;
        for (const NoxLayer* const layer : *list) {
            listed.push_back(std::to_string(layer->GetNumber()) + " " + std::string(layer->GetName().View()));
        }
        return listed;
    }
    // The combo gets its own drop notification before the lines are read, so the result is what a
    // user would see on opening the list.
    std::vector<std::string> ComboLines() {
        _combo->Notify(_combo->GetDropNotification());
        std::vector<std::string> lines;
        for (const NoxUnicodeString& line : _combo->GetLineTexts()) {
            lines.emplace_back(line.View());
        }
        return lines;
    }
    void OpenLayers() { SetWidget("ChangeLayer", "Other Layers..."); }
    // A missing key and an empty value both give an empty string. Where a test must tell that
    // nothing was stored, it uses StoredNumber instead.
    static std::string Stored(std::string_view key) {
        std::vector<char> chars(256);
        const int count =
            NoxSettingRepository::GetRepository("VisuFilters")->ReadSetting(key, std::span(chars.data(), 256));
        return count > 0 ? std::string(chars.data(), count) : std::string();
    }
    // The fallback of -1 cannot be mistaken for a count of layers, so it marks a key that was
    // never written.
    static int StoredNumber(std::string_view key) {
        return NoxSettingRepository::GetRepository("VisuFilters")->ReadSettingOr(key, -1);
    }
    // Visibility comes back as a result code, where success means that the object is drawn. The
    // names keep the order of the model, so the tests can compare whole lists.
    std::vector<std::string> Drawn() {
        const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager());
        std::vector<std::string> drawn;
        for (const char* const name : {"On1", "On2", "On5", "Off"}) {
            if (Succeeded(filter->IsVisible(GetPath(std::string("Frame/") + name)->GetLeaf(), -1))) {
                drawn.emplace_back(name);
            }
        }
        return drawn;
    }

    NoxDlgDialog* _window = nullptr;
    NoxComboLayers* _combo = nullptr;
};

TEST_F(LayersDialogTest, ANewLayerIsHighlightedWhenSelectedAndGoneOnCancel) {
    OpenLayers();
    ASSERT_NE(NoxComboLayers::GetChooser(), nullptr);
    EXPECT_THAT(Rows(), ElementsAre("0 | General"));
    PressWidget("newLayer");
    EXPECT_THAT(Rows(), ElementsAre("0 | General", "1 | Layer 1"));

    // The number after the hash is the row, counted from 0. Row 1 is the new layer 1 here, and the
    // only object on that layer is On1. A leading plus, as used below, adds a row to the selected
    // ones.
    SetWidget("LayersList", "#1");
    EXPECT_THAT(Highlighted(), ElementsAre("Frame/On1"));
    SetWidget("LayersList", "#0");
    SetWidget("LayersList", "+#1");
    EXPECT_THAT(Highlighted(), ElementsAre("Frame/On1")) << "the general layer holds none of the objects";

    PressWidget("Layers/Cancel");
    EXPECT_EQ(NoxComboLayers::GetChooser(), nullptr);
    EXPECT_THAT(Listed(), ElementsAre("0 General"));
    EXPECT_THAT(Highlighted(), IsEmpty()) << "the selection is highlighted again";
    NoxLayer* layer = nullptr;
    Layers()->AddLayer(layer, 3, {}, {});
    // One layer besides the general one exists now, and the stored count is 1, so the general
    // layer is not counted.
    EXPECT_EQ(StoredNumber("NumberOfLayers"), 1) << "after Cancel a change is stored at once";
}

TEST_F(LayersDialogTest, ARenamedAndRenumberedLayerIsStoredOnOkAndChosen) {
    OpenLayers();
    PressWidget("newLayer");
    SetWidget("LayersList", "#1");
    // The edit text names row, column and new value: column 1 is the name, column 0 the number.
    SetWidget("LayersList", "#1,1=Bolts");
    EXPECT_THAT(Rows(), ElementsAre("0 | General", "1 | Bolts"));
    SetWidget("LayersList", "#1,0=9");
    EXPECT_THAT(Rows(), ElementsAre("0 | General", "9 | Bolts"));
    EXPECT_EQ(StoredNumber("NumberOfLayers"), -1) << "nothing is stored before OK";

    SetWidget("LayersList", "#1");
    PressWidget("Layers/OK");
    EXPECT_EQ(NoxComboLayers::GetChooser(), nullptr);
    EXPECT_EQ(_combo->GetField(), "9");
    EXPECT_EQ(_combo->GetCurrentValue(), 9);
    EXPECT_EQ(StoredNumber("NumberOfLayers"), 1);
    // The keys are numbered by position among the stored layers, not by layer number. Layer 9 is
    // the first one and so lands under LayerName1 and LayerNumber1.
    EXPECT_EQ(Stored("LayerName1"), "Bolts");
    EXPECT_EQ(Stored("LayerNumber1"), "9");
}

TEST_F(LayersDialogTest, RefusedEditsChangeNothingAndPutTheRowBack) {
    NoxLayer* layer = nullptr;
    // The layers are added out of order, yet the rows come sorted by number. The variable ends up
    // pointing at the last one, so the lock below falls on layer 6.
    Layers()->AddLayer(layer, 1000, "Top", {});
    Layers()->AddLayer(layer, 4, "Bolts", "M6");
    Layers()->AddLayer(layer, 6, "Locked", {});
    layer->SetLock('o');
    OpenLayers();
    EXPECT_THAT(Rows(), ElementsAre("0 | General", "4 | Bolts", "6 | Locked", "1000 | Top"));

    // Above the maximum gives the maximum, which is taken: the layer stays as it was.
    SetWidget("LayersList", "#1,0=5000");
    // Row 2 is the locked layer, which refuses a new number. The next two edits try names that
    // other layers already have.
    SetWidget("LayersList", "#2,0=7");
    SetWidget("LayersList", "#1,1=Top");
    SetWidget("LayersList", "#1,1=General");
    EXPECT_THAT(Rows(), ElementsAre("0 | General", "4 | Bolts", "6 | Locked", "1000 | Top"));

    // A renumbered layer keeps its name, comment and lock. (The store keeps no comments, so no reload comes between.)
    PressWidget("Layers/OK");
    // Taking layer 1000 away frees the maximum. The next edit asks for 2000, is cut to 1000, and
    // now succeeds, which moves Bolts from row 1 to the last row.
    Layers()->GetLayerFromNumber(1000, layer);
    Layers()->RemoveLayer(layer);
    OpenLayers();
    SetWidget("LayersList", "#1,0=2000");
    EXPECT_THAT(Rows(), ElementsAre("0 | General", "6 | Locked", "1000 | Bolts"));
    PressWidget("Layers/OK");
    // Fetched again by number, since the pointer still refers to the layer removed above.
    Layers()->GetLayerFromNumber(1000, layer);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetName(), "Bolts");
    EXPECT_EQ(layer->GetComment(), "M6");
    EXPECT_THAT(Listed(), ElementsAre("0 General", "6 Locked", "1000 Bolts"));
}

TEST_F(LayersDialogTest, TheCurrentLayerIsNeitherRenumberedNorDeletedWhenAMarkedOneIsSkipped) {
    NoxLayer* layer = nullptr;
    Layers()->AddLayer(layer, 3, {}, {});
    Layers()->AddLayer(layer, 8, "Current", {});
    Layers()->SetCurrentLayer(layer);
    OpenLayers();
    SetWidget("LayersList", "#1");
    PressWidget("deleteLayer");
    EXPECT_THAT(Rows(), ElementsAre("0 | General", "8 | Current"));

    // With layer 3 gone, row 1 is now layer 8, the current one. Its delete button is inactive and
    // the new number 9 is refused, so the row stays.
    SetWidget("LayersList", "#1");
    EXPECT_FALSE(GetWidget("deleteLayer").IsSensitive());
    SetWidget("LayersList", "#1,0=9");
    EXPECT_THAT(Rows(), ElementsAre("0 | General", "8 | Current"));
    PressWidget("Layers/OK");
    EXPECT_THAT(Listed(), ElementsAre("0 General", "8 Current"));
}

TEST_F(LayersDialogTest, ADialogClosedByAnotherComboDropsItsChanges) {
    OpenLayers();
    PressWidget("newLayer");
    SetWidget("LayersList", "#1");
    PressWidget("deleteLayer");
    // Creating a second combo is enough to close the open dialog, and the chooser is null as soon
    // as the constructor returns.
    auto* const other = new NoxComboLayers(_window, "OtherLayer", 0x140000, 0, 1, 1, 0, nullptr, nullptr);
    EXPECT_EQ(NoxComboLayers::GetChooser(), nullptr);
    Execute(".print settle");
    EXPECT_THAT(Listed(), ElementsAre("0 General"));
    NoxLayer* layer = nullptr;
    Layers()->AddLayer(layer, 3, {}, {});
    EXPECT_EQ(StoredNumber("NumberOfLayers"), 1) << "the definition works at once again";
    other->RequestDelayedDestruction();
}

TEST_F(LayersDialogTest, WithoutADocumentTheDialogEndsAtOnce) {
    // The combo was built while an editor existed; the dialog finds none when it opens and gives
    // up the chooser right away.
    NoxFrmEditor::SetCurrentEditor(nullptr);
    OpenLayers();
    EXPECT_EQ(NoxComboLayers::GetChooser(), nullptr);
    Execute(".print settle");
    EXPECT_EQ(NoxDialog::FindWidget("Layers"), nullptr);
}

TEST_F(LayersDialogTest, TheComboListsTheLayersAndMakesATypedOne) {
    // Typing a number that no layer has creates that layer with an automatic name, without the
    // dialog.
    SetWidget("ChangeLayer", "7");
    EXPECT_EQ(Stored("LayerName1"), "Layer 7");
    EXPECT_THAT(ComboLines(), ElementsAre("None", "0       General", "7       Layer 7", "Other Layers..."));
    // The gap after the number narrows as the number gets longer, to line up the names: seven
    // spaces after one digit, four after two, one after four.
    EXPECT_EQ(NoxComboLayers::LineOf(1000, "Top"), "1000 Top");
    EXPECT_EQ(NoxComboLayers::LineOf(42, "X"), "42    X");

    SetWidget("ChangeLayer", " 5 ");
    EXPECT_EQ(_combo->GetCurrentValue(), 5);
    SetWidget("ChangeLayer", "x");
    EXPECT_EQ(_combo->GetField(), "5") << "a text that is no layer puts the value back";
    SetWidget("ChangeLayer", "None");
    // None is kept as the value 1023, which lies above the highest layer number, 1000. Setting
    // -111 is also displayed as None, whereas 1001 is no layer and leaves a blank field.
    EXPECT_EQ(_combo->GetCurrentValue(), 1023);

    _combo->SetCurrentValue(-111);
    EXPECT_EQ(_combo->GetField(), "None");
    _combo->SetCurrentValue(1001);
    EXPECT_EQ(_combo->GetField(), " ");
}

TEST_F(LayersDialogTest, TheComboFollowsTheCurrentLayerAndTheEditor) {
    NoxLayer* layer = nullptr;
    Layers()->AddLayer(layer, 4, {}, {});
    // The combo is not touched here; it takes over the document's current layer by itself.
    Layers()->SetCurrentLayer(layer);
    EXPECT_EQ(_combo->GetField(), "4");

    _combo->SetSensitivity(8);
    EXPECT_TRUE(_combo->IsSensitive());
    // The same call with the same argument now leaves the combo insensitive, so the presence of an
    // editor decides.
    NoxFrmEditor::SetCurrentEditor(nullptr);
    _combo->SetSensitivity(8);
    EXPECT_FALSE(_combo->IsSensitive());
}

TEST_F(LayersDialogTest, OnlyTheCurrentLayerTypedInTheComboIsDrawn) {
    SetWidget("ChangeLayer", "5");
    const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager());
    EXPECT_EQ(filter->SaveCurrentLayer(5), S_OK);
    ASSERT_EQ(NoxApplyFilter("Only current layer visible", "$", GetEditor().GetDocument(), 0), S_OK);
    // On1 and On2 are filtered out. Off lies on no layer and therefore stays drawn beside On5.
    EXPECT_THAT(Drawn(), ElementsAre("On5", "Off"));
}

TEST_F(LayersDialogTest, OtherLayersOpensOneDialogForEveryCombo) {
    SetWidget("ChangeLayer", "5");
    OpenLayers();
    NoxLayersCmd* const first = NoxComboLayers::GetChooser();
    // Choosing the entry again while the dialog is open must return the same chooser, and the text
    // of the entry must not replace the 5 in the field.
    OpenLayers();
    EXPECT_EQ(NoxComboLayers::GetChooser(), first);
    EXPECT_EQ(_combo->GetField(), "5") << "the field keeps the current value";
    EXPECT_EQ(_combo->GetCurrentValue(), 5);
}

} // namespace
