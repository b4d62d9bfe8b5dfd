/*
 * Checks the document's layer and filter definitions, the read interfaces over them, the apply
 * mode setting, and the lookup from an object to the document whose filters apply to it. Each test
 * starts with a small part holding one box on layer 3, changes definitions through the queried
 * interfaces, and compares the live lists with what the "VisuFilters" settings hold. Layer changes
 * are stored at once in immediate mode and otherwise wait for ApplyPendingChanges. The lookup
 * tests open and close editors and switch the mode to show that a remembered answer does not
 * outlive its document or mode.
 */
#include "FrameTest.h"
#include "NoxApplyFilter.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxIDocumentFiltersDefinition.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxIIniLayer.h"
#include "NoxLayer.h"
#include "NoxLayersFilter.h"
#include "NoxPathElement.h"
#include "NoxSettingRepository.h"
#include "NoxVisManager.h"
#include "NoxVisMgrVisuFilter.h"
#include "Replacements.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::Pair;

class DefinitionsTest : public FrameTest {
protected:
    void SetUp() override {
        Open(R"(
            Part "Frame"
              Box "On3" size=20,20,20 layer=3)");
    }
    NoxHandle<NoxIDocumentLayersDefinition> Layers() {
        return NoxQuery<NoxIDocumentLayersDefinition>(GetEditor().GetDocument());
    }
    NoxHandle<NoxIDocumentFiltersDefinition> Filters() {
        return NoxQuery<NoxIDocumentFiltersDefinition>(GetEditor().GetDocument());
    }
    // Numbers and names are copied out, so the result can be compared as plain values and does not
    // depend on the layer objects.
    std::vector<std::pair<int, std::string>> Listed() {
        NoxListPtrNoxLayer* list = nullptr;
        Layers()->GetListOfLayers(list);
        std::vector<std::pair<int, std::string>> listed;
        for (const NoxLayer* const layer : *list) {
            listed.emplace_back(layer->GetNumber(), layer->GetName().View());
        }
        return listed;
    }
    static int StoredLayerCount() {
        // A result of -1 means that no count was ever stored, as opposed to a stored count of 0.
        return NoxSettingRepository::GetRepository("VisuFilters")->ReadSettingOr("NumberOfLayers", -1);
    }
    // Null comes back when the call hands out no new layer, either because the number is refused
    // or because an existing layer was renamed.
    NoxLayer* Add(int number, const NoxUnicodeString& name = {}) {
        NoxLayer* layer = nullptr;
        Layers()->AddLayer(layer, number, name, {});
        return layer;
    }
};

TEST_F(DefinitionsTest, AddedLayersTakeAFreeNumberAndAFreeName) {
    Add(1);
    Add(2, "Bolts");
    Add(4);

    // A number of -1 asks for a free one: 1, 2 and 4 are taken, so it becomes 3. A name already in
    // use gets a suffix instead, as in "Bolts_1".
    EXPECT_EQ(Add(-1)->GetNumber(), 3);
    EXPECT_EQ(Add(5, "Bolts")->GetName(), "Bolts_1");
    NoxLayer* none = Add(2, "Nuts");
    EXPECT_EQ(none, nullptr); // renamed in place
    EXPECT_EQ(Add(1001), nullptr);
    EXPECT_THAT(Listed(), ElementsAre(Pair(0, "General"), Pair(1, "Layer 1"), Pair(2, "Nuts"), Pair(3, "Layer 3"),
                                      Pair(4, "Layer 4"), Pair(5, "Bolts_1")));
    // Six layers are listed but five are stored: "General", number 0, is not counted.
    EXPECT_EQ(StoredLayerCount(), 5);
}

TEST_F(DefinitionsTest, DeferredChangesAreMarksUntilAppliedAndGoneOnReload) {
    NoxLayer* const kept = Add(7);
    NoxLayer* const locked = Add(8);
    locked->SetLock('o');
    // From here on changes wait. Layer 9 is added and layer 7 marked for removal, yet the stored
    // count stays at 2, for layers 7 and 8. The locked layer refuses even the mark.
    Layers()->SetImmediateMode(0);
    Add(9);
    EXPECT_EQ(Layers()->RemoveLayer(kept), S_OK);
    EXPECT_EQ(Layers()->RemoveLayer(locked), E_FAIL);
    EXPECT_EQ(StoredLayerCount(), 2);

    Layers()->ReloadDefinition();
    EXPECT_THAT(Listed(), ElementsAre(Pair(0, "General"), Pair(7, "Layer 7"), Pair(8, "Layer 8")));

    Layers()->SetImmediateMode(0);
    // Layer 7 is looked up again, because the definition has been reloaded since the earlier
    // pointer was obtained.
    NoxLayer* seven = nullptr;
    Layers()->GetLayerFromNumber(7, seven);
    Layers()->RemoveLayer(seven);
    Add(9);
    Layers()->ApplyPendingChanges();
    EXPECT_THAT(Listed(), ElementsAre(Pair(0, "General"), Pair(8, "Layer 8"), Pair(9, "Layer 9")));
    // One removal and one addition cancel out in the count, so the list above is what proves that
    // both were applied.
    EXPECT_EQ(StoredLayerCount(), 2);
}

TEST_F(DefinitionsTest, RemovingTheCurrentLayerLeavesNoneCurrentEverywhere) {
    NoxLayer* const three = Add(3);
    Layers()->SetCurrentLayer(three);
    ASSERT_EQ(NoxLayer::GetCurrentLayer(), three);

    EXPECT_EQ(Layers()->RemoveLayer(three), S_OK);

    // Starts out as the removed layer, so that a null afterwards shows that the call really wrote
    // its output.
    NoxLayer* current = three;
    EXPECT_EQ(Layers()->GetCurrentLayer(current), S_OK);
    EXPECT_EQ(current, nullptr);
    EXPECT_EQ(NoxLayer::GetCurrentLayer(), nullptr);
    // No current layer is stored as -1. The fallback is 0, so a missing key would not pass for it.
    EXPECT_EQ(NoxSettingRepository::GetRepository("VisuFilters")->ReadSettingOr("CurrentLayer", 0), -1);
}

// A process killed between two writes would keep the layer in the list but none current.
TEST_F(DefinitionsTest, RemovingTheCurrentLayerReplacesTheStoredLayersOnce) {
    const Replacements replacements(GetScratchPath("settings"));
    for (const bool immediate : {true, false}) {
        NoxLayer* const current = Add(3);
        Add(4);
        Layers()->SetCurrentLayer(current);
        // Throws away the count gathered while the layers were set up, leaving only the removal to
        // be measured.
        replacements.Take("VisuFilters.settings");

        Layers()->SetImmediateMode(immediate ? 1 : 0);
        ASSERT_EQ(Layers()->RemoveLayer(current), S_OK);
        // In deferred mode a second removal is added, to show that several pending changes still
        // go out in one replacement. Layer 4 also survives the first round, so this leaves the
        // stored count at 0.
        if (!immediate) {
            NoxLayer* four = nullptr;
            Layers()->GetLayerFromNumber(4, four);
            Layers()->RemoveLayer(four);
            Layers()->ApplyPendingChanges();
        }
        EXPECT_EQ(replacements.Take("VisuFilters.settings"), 1) << (immediate ? "at once" : "when applied");
        EXPECT_EQ(NoxSettingRepository::GetRepository("VisuFilters")->ReadSettingOr("CurrentLayer", 0), -1);
    }
    EXPECT_EQ(StoredLayerCount(), 0);
}

TEST_F(DefinitionsTest, AddingAFilterByNameOrContentsReusesTheOneThatMatches) {
    NoxLayersFilter* first = nullptr;
    EXPECT_EQ(Filters()->AddFilter(first, "Bolts", "layer=3", NoxLayersFilter::kDecode, 0), S_OK);
    NoxLayersFilter* again = nullptr;
    EXPECT_EQ(Filters()->AddFilter(again, "Bolts", "layer=3", NoxLayersFilter::kDecode, 0), S_FALSE);
    EXPECT_EQ(again, first);
    // The name is new but the contents match, so the existing filter is renamed rather than a
    // second one made. The answer is S_OK because something changed, whereas the exact repeat
    // above gave S_FALSE.
    EXPECT_EQ(Filters()->AddFilter(again, "Screws", "layer=3", NoxLayersFilter::kDecode, 0), S_OK);
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->GetName(), "Screws");

    NoxLayersFilter* found = nullptr;
    // Blanks around the name are ignored in the lookup. The old name finds nothing after the
    // renaming and answers S_FALSE.
    EXPECT_EQ(Filters()->GetFilterFromName("  Screws ", found), S_OK);
    EXPECT_EQ(found, first);
    EXPECT_EQ(Filters()->GetFilterFromName("Bolts", found), S_FALSE);
}

TEST_F(DefinitionsTest, TheReadInterfacesFollowTheFilters) {
    const auto read = NoxQuery<NoxIIniDocumentFiltersDefinition>(GetEditor().GetDocument());
    NoxHandle<NoxIIniLayersFilter> made;
    ASSERT_EQ(read->AddFilter(made, "Threes", "layer=3", 1, 0), S_OK);
    NoxIIniDocumentFiltersDefinition::Filters* list = nullptr;
    ASSERT_EQ(read->GetListOfFilters(list), S_OK);
    // The list held two filters before this one, and it is back to two once the new one is
    // removed.
    EXPECT_EQ(list->Size(), 3);

    NoxUnicodeString contents;
    made->GetContents(contents, 1);
    EXPECT_EQ(contents, "Layer=3");
    read->RemoveFilter(made.get());
    read->GetListOfFilters(list);
    EXPECT_EQ(list->Size(), 2);

    const auto layers = NoxQuery<NoxIIniDocumentLayersDefinition>(GetEditor().GetDocument());
    NoxHandle<NoxIIniLayer> layer;
    layers->AddLayer(layer, 6, "Six", {});
    NoxIIniDocumentLayersDefinition::Layers* given = nullptr;
    ASSERT_EQ(layers->GetListOfLayers(given), S_OK);
    // This list belongs to the caller and must be deleted, unlike the list of filters above, which
    // is read without being freed.
    const std::unique_ptr<NoxIIniDocumentLayersDefinition::Layers> owned(given);
    // The pointer still refers to the first list, and a call with a pointer that is already set is
    // refused instead of overwriting it.
    EXPECT_EQ(layers->GetListOfLayers(given), E_FAIL);
    // The list counts from 1, so the index Size() is its last entry, the layer just added.
    int number = 0;
    (*owned)[owned->Size()]->GetNumber(number);
    EXPECT_EQ(number, 6);
    EXPECT_EQ(layers->GetLayerFromNumber(12, layer), E_FAIL);
}

TEST_F(DefinitionsTest, TheApplyModeIsStoredOnlyWhenItIsOneOfTheTwo) {
    NoxSettingRepository& settings = *NoxSettingRepository::GetRepository("LayersFilter");
    // Starting from 0 makes the later 1 proof of a write, and that value must survive the two
    // refused calls.
    settings.WriteSetting("ApplyFilterMode", 0);
    EXPECT_EQ(NoxApfSetApplyFilterMode(1), S_OK);
    EXPECT_EQ(settings.ReadSettingOr("ApplyFilterMode", -1), 1);
    EXPECT_EQ(NoxApfSetApplyFilterMode(2), E_INVALIDARG);
    EXPECT_EQ(NoxApfSetApplyFilterMode(-1), E_INVALIDARG);
    EXPECT_EQ(settings.ReadSettingOr("ApplyFilterMode", -1), 1);
}

TEST_F(DefinitionsTest, AClosedDocumentIsNeverTheAnswerOfTheLookup) {
    NoxBaseUnknown* const object = GetPath("Frame/On3")->GetLeaf();
    NoxDocument* const first = GetEditor().GetDocument();
    ASSERT_EQ(NoxVisMgrVisuFilter::GetDocument(object), first);
    // Asked about null, the lookup answers with the document of the current editor.
    ASSERT_EQ(NoxVisMgrVisuFilter::GetDocument(nullptr), first);
    Execute(".close");

    Open(R"(
        Part "Other")");
    // The first document was the answer to both questions before it was closed, so a remembered
    // answer would show up here.
    EXPECT_EQ(NoxVisMgrVisuFilter::GetDocument(nullptr), GetEditor().GetDocument());
}

TEST_F(DefinitionsTest, EachObjectFindsItsDocumentWhileEditorsOpenAndCloseAndTheModeChanges) {
    NoxDocument* const first = GetEditor().GetDocument();
    NoxBaseUnknown* const inFirst = GetPath("Frame/On3")->GetLeaf();
    NoxDocument* const second = Open(R"(
        Part "Other"
          Box "On5" layer=5)")
                                    .GetDocument();
    NoxBaseUnknown* const inSecond = GetPath("Other/On5")->GetLeaf();
    NoxSettingRepository& settings = *NoxSettingRepository::GetRepository("LayersFilter");
    // The return to 0 after 1 matters: answers kept under one mode must not be used under the
    // other, in either direction.
    for (const int mode : {0, 1, 0}) {
        settings.WriteSetting("ApplyFilterMode", mode);
        // Asked twice, so that the second answer may come from what the first kept.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(NoxVisMgrVisuFilter::GetDocument(inFirst), first) << mode;
            EXPECT_EQ(NoxVisMgrVisuFilter::GetDocument(inSecond), second) << mode;
            EXPECT_EQ(NoxVisMgrVisuFilter::GetDocument(nullptr), second) << mode;
        }
    }
    // Reached through the current editor's UI-active path, an object takes that editor's filters in global mode
    // and keeps its own document's in document mode.
    GetEditor().SetUIActiveObject(NoxPathElement{inFirst});
    for (const int mode : {0, 1, 0}) {
        settings.WriteSetting("ApplyFilterMode", mode);
        EXPECT_EQ(NoxVisMgrVisuFilter::GetDocument(inFirst), mode == 0 ? second : first) << mode;
    }
    // The path is cleared before the close, so the editor going away no longer refers to an object
    // of the first document.
    GetEditor().SetUIActiveObject(NoxPathElement{});
    Execute(".close");
    // The second document is gone, and the object of the first must still find its own.
    EXPECT_EQ(NoxVisMgrVisuFilter::GetDocument(inFirst), first);
    NoxDocument* const third = Open(R"(
        Part "Third"
          Box "On7" layer=7)")
                                   .GetDocument();
    EXPECT_EQ(NoxVisMgrVisuFilter::GetDocument(GetPath("Third/On7")->GetLeaf()), third);
    // Opening a third document, now the current one, must not draw the first object away from its
    // own document.
    EXPECT_EQ(NoxVisMgrVisuFilter::GetDocument(inFirst), first);
}

} // namespace
