/*
 * Exercises layer filters end to end: a filter is applied to an open document, and the outcome is
 * read back from the visualization manager, from clicks in the window and from the "VisuFilters"
 * settings. Most tests open the layered model, call NoxApplyFilter or go through the document's
 * filter interface, then compare the drawn names with the expected ones. The fixture's helpers
 * look up the current editor at the time of each call, so they follow a document switch. Manager
 * and settings are reached through global accessors, which lets tests check what survives a close
 * or is shared between documents.
 */
#include "FrameTest.h"
#include "LayeredModel.h"
#include "NoxApplyFilter.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxIDocumentFiltersDefinition.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxILayersAndFilters.h"
#include "NoxIVisuFilter.h"
#include "NoxLayerNumber.h"
#include "NoxLayerPersistence.h"
#include "NoxLayersFilter.h"
#include "NoxSettingRepository.h"
#include "NoxVisManager.h"
#include "Replacements.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Held as an int so that it compares directly with the numbers in VisibleLayers; the tests that
// pass it as a layer number cast it back to unsigned.
constexpr int kNone = static_cast<int>(NoxLayerNumber::GetNoneLayerNumber());

class ApplyingFiltersTest : public FrameTest {
protected:
    // Resolved through the current editor at the time of the call, so after an Open or a ".close"
    // the same call can answer with another document.
    NoxDocument& Document() { return *GetEditor().GetDocument(); }
    NoxHandle<NoxIDocumentFiltersDefinition> Filters() {
        return NoxQuery<NoxIDocumentFiltersDefinition>(GetEditor().GetDocument());
    }
    NoxHandle<NoxIDocumentLayersDefinition> Layers() {
        return NoxQuery<NoxIDocumentLayersDefinition>(GetEditor().GetDocument());
    }

    /// The objects of the model that the manager draws, by the answer that it asks for each.
    std::vector<std::string> Drawn() {
        const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager());
        std::vector<std::string> drawn;
        for (const char* const name : kNames) {
            if (Succeeded(filter->IsVisible(GetPath(std::string("Frame/") + name)->GetLeaf(), -1))) {
                drawn.emplace_back(name);
            }
        }
        return drawn;
    }
    /// What a click at each of those pixels selects, one name a click.
    std::vector<std::string> Clicked(const std::vector<NoxPixel>& pixels) {
        // The result has one entry for each pixel, in the same order, so a position in it can be
        // matched with kNames.
        std::vector<std::string> clicked;
        for (const NoxPixel pixel : pixels) {
            Click(pixel);
            const std::vector<std::string> selected = GetSelection();
            // A click that selects nothing adds an empty string instead of being skipped;
            // otherwise the names after a hidden object would move up one place.
            clicked.push_back(selected.empty() ? "" : selected.front());
        }
        return clicked;
    }

    // Drawn reports names in this order, so expected lists must follow it too. "Off" stays in the
    // expected result whichever filter is applied.
    static constexpr const char* kNames[] = {"On1", "On2", "On5", "Off"};

    static NoxSettingRepository& Settings() { return *NoxSettingRepository::GetRepository("VisuFilters"); }
    static std::string ReadChars(std::string_view key) {
        // ReadSetting fills the buffer and returns how many characters it read; the string is cut
        // to that count, so the unused zeros of the 256 do not take part in comparisons.
        std::vector<char> chars(256);
        const int read = Settings().ReadSetting(key, chars);
        return {chars.data(), static_cast<std::size_t>(read)};
    }
    static std::vector<int> VisibleLayers() {
        NoxRawCollint layers;
        NoxQuery<NoxIVisuFilterOnLGR>(NoxVisManager::GetVisManager())->GetVisibleLayerList(&layers);
        return {layers.begin(), layers.end()};
    }
};

TEST_F(ApplyingFiltersTest, AnAppliedFilterHidesTheOtherLayersAndIsStoredAsCurrent) {
    Open(kLayeredModel);
    ASSERT_THAT(Drawn(), ElementsAre("On1", "On2", "On5", "Off"));
    // The pixels are taken while the four objects are still drawn, so that the clicks after the
    // filter go to the same places, including the one where "On2" has disappeared.
    std::vector<NoxPixel> pixels;
    for (const char* const name : kNames) {
        pixels.push_back(GetPixel(std::string("Frame/") + name));
    }

    EXPECT_EQ(NoxApplyFilter("F", "layer=1 + layer=5", &Document(), 0), S_OK);

    EXPECT_THAT(Clicked(pixels), ElementsAre("Frame/On1", "", "Frame/On5", "Frame/Off"));
    // The count covers "$" in the first slot as well as "F" in the second, which is why the keys
    // of the new filter end in 2.
    EXPECT_EQ(Settings().ReadSettingOr("NumberOfFilters", 0), 2);
    EXPECT_EQ(ReadChars("Filter1"), "$");
    EXPECT_EQ(ReadChars("FilterName2"), "F");
    // The settings hold the decoded query written out again, with capitals and parentheses, not
    // the text that was passed in. LgFilter2 is the length of this text: "(Layer=1 + Layer=5)" has
    // 19 characters.
    EXPECT_EQ(ReadChars("Filter2"), "(Layer=1 + Layer=5)");
    EXPECT_EQ(Settings().ReadSettingOr("LgFilter2", 0), 19);
    NoxUnicodeString current;
    Settings().ReadSetting("CurrentFilter", current);
    EXPECT_EQ(current, "F");

    // What the next process reads.
    NoxListPtrNoxLayersFilter stored;
    NoxFilterPersistence::LoadListFromSettings(&stored);
    const NoxLayersFilter* const reread = NoxLayersFilter::GetFilterFromName(&stored, "F");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->GetContents(0), "(Layer=1 + Layer=5)");
    // The loaded filters were made for this local list, so the test gives them back itself: each
    // one first drops its link to the list and then the reference.
    for (NoxLayersFilter* const filter : stored) {
        filter->ForgetOwnerList();
        filter->Release();
    }
}

TEST_F(ApplyingFiltersTest, ContentsThatDoNotDecodeAreRefusedAndLeaveTheFiltersAsTheyWere) {
    Open(kLayeredModel);
    ASSERT_EQ(NoxApplyFilter("F", "layer=1 + layer=5", &Document(), 0), S_OK);
    // Each bad text is tried on "F", which exists and must keep its old query, and on "G", which
    // must not come into being through a failed call.
    for (const char* const contents : {"layer=", "layer= 1 +", "Mauve"}) {
        EXPECT_EQ(NoxApplyFilter("F", contents, &Document(), 0), E_FAIL) << contents;
        EXPECT_EQ(NoxApplyFilter("G", contents, &Document(), 0), E_FAIL) << contents;
    }
    EXPECT_THAT(Drawn(), ElementsAre("On1", "On5", "Off"));
    NoxUnicodeString name;
    NoxUnicodeString contents;
    ASSERT_EQ(NoxGetCurrentFilter(&Document(), name, contents), S_OK);
    EXPECT_EQ(name, "F");
    // Within the session the filter answers with the text as it was typed; the rewritten form is
    // what goes to the settings.
    EXPECT_EQ(contents, "layer=1 + layer=5");
    NoxLayersFilter* unmade = nullptr;
    Filters()->GetFilterFromName("G", unmade);
    EXPECT_EQ(unmade, nullptr);
}

// A process killed between two writes would keep the filter but not as the current one.
TEST_F(ApplyingFiltersTest, ApplyingAFilterReplacesTheStoredFiltersOnce) {
    Open(kLayeredModel);
    const Replacements replacements(GetScratchPath("settings"));
    // The rows cover a new filter, a second one, a third that also removes the one before it, and
    // new contents for an existing name. Each must cost a single replacement of the settings file.
    // Take has to start a new count at each call, or the second row would see 2.
    const struct {
        const char* name;
        const char* contents;
        unsigned char removePrevious;
    } applies[] = {{"F", "layer=1", 0}, {"G", "layer=2", 0}, {"H", "layer=5", 1}, {"H", "layer=1", 0}};
    for (const auto& [name, contents, removePrevious] : applies) {
        ASSERT_EQ(NoxApplyFilter(name, contents, &Document(), removePrevious), S_OK);
        EXPECT_EQ(replacements.Take("VisuFilters.settings"), 1) << name << ' ' << contents;
    }
    NoxUnicodeString current;
    Settings().ReadSetting("CurrentFilter", current);
    EXPECT_EQ(current, "H");
}

TEST_F(ApplyingFiltersTest, NewContentsOfTheCurrentFilterFilterByTheNewQuery) {
    Open(kLayeredModel);
    NoxApplyFilter("F", "layer=1 + layer=5", &Document(), 0);
    NoxLayersFilter* filter = nullptr;
    ASSERT_EQ(Filters()->GetCurrentFilter(filter), S_OK);
    ASSERT_THAT(VisibleLayers(), ElementsAre(1, 5));

    // The contents change on the filter that is already current, and the same pointer is then set
    // again. Setting it must run the new query rather than stop because the filter is the same:
    // the visible layers go from 1 and 5 to 2.
    ASSERT_EQ(filter->SetContents("layer= 2", NoxLayersFilter::kLocalized, 0), S_OK);
    Filters()->SetCurrentFilter(filter);

    EXPECT_THAT(Drawn(), ElementsAre("On2", "Off"));
    EXPECT_THAT(VisibleLayers(), ElementsAre(2));
}

TEST_F(ApplyingFiltersTest, TheSpecialContentsDecideWithoutAQuery) {
    Open(kLayeredModel);
    // Layer 5 is created and made current first, because "$" and the blank contents show the
    // current layer and need one to resolve to.
    NoxLayer* five = nullptr;
    Layers()->AddLayer(five, 5, {}, {});
    Layers()->SetCurrentLayer(five);
    struct Case {
        const char* contents;
        std::vector<std::string> drawn;
        std::vector<int> visibleLayers;
    };
    // "*" draws everything and reports the single number kNone instead of listing layers. A blank
    // behaves like "$". The last row is an ordinary query for contrast: with layer 5 defined and
    // current, 5 is listed twice, where the same contents gave 1 and 5 in the test above.
    const Case cases[] = {
        {"*", {"On1", "On2", "On5", "Off"}, {kNone}},
        {"$", {"On5", "Off"}, {5}},
        {" ", {"On5", "Off"}, {5}},
        {"layer=1 + layer=5", {"On1", "On5", "Off"}, {1, 5, 5}},
    };
    for (const Case& tested : cases) {
        NoxLayersFilter* filter = nullptr;
        // The name is left empty, so the filter is told apart by its contents alone.
        Filters()->AddFilter(filter, {}, tested.contents, NoxLayersFilter::kKeep, 0);
        Filters()->SetCurrentFilter(filter);
        EXPECT_EQ(Drawn(), tested.drawn) << '"' << tested.contents << '"';
        EXPECT_EQ(VisibleLayers(), tested.visibleLayers) << '"' << tested.contents << '"';
    }
}

TEST_F(ApplyingFiltersTest, RemovingTheCurrentFilterLeavesNoneAndShowsEverything) {
    Open(kLayeredModel);
    NoxApplyFilter("F", "layer=2", &Document(), 0);
    NoxLayersFilter* current = nullptr;
    Filters()->GetCurrentFilter(current);
    ASSERT_THAT(Drawn(), ElementsAre("On2", "Off"));

    EXPECT_EQ(Filters()->RemoveFilter(current), S_OK);

    // With no current filter the call reports E_FAIL, and the absence of a filter means that
    // nothing is hidden.
    EXPECT_EQ(Filters()->GetCurrentFilter(current), E_FAIL);
    EXPECT_THAT(Drawn(), ElementsAre("On1", "On2", "On5", "Off"));
}

TEST_F(ApplyingFiltersTest, ReapplyingTheCurrentFilterWithRemovalKeepsTheOneApplied) {
    Open(kLayeredModel);
    NoxApplyFilter("F", "layer=2", &Document(), 0);

    // The previous filter to be removed is here the very one being applied. The removal must pass
    // over it, or the current filter would be deleted right after it got its new contents.
    EXPECT_EQ(NoxApplyFilter("F", "layer=5", &Document(), 1), S_OK);

    NoxLayersFilter* current = nullptr;
    ASSERT_EQ(Filters()->GetCurrentFilter(current), S_OK);
    EXPECT_EQ(current->GetName(), "F");
    NoxListPtrNoxLayersFilter* list = nullptr;
    Filters()->GetListOfFilters(list);
    // Looking the pointer up in the list shows that the current filter is still a member and not
    // just a leftover address.
    EXPECT_TRUE(list->Contains(current));
    EXPECT_THAT(Drawn(), ElementsAre("On5", "Off"));
}

TEST_F(ApplyingFiltersTest, ClosingASecondDocumentLeavesTheSharedFiltersOfTheFirst) {
    Open(kLayeredModel);
    NoxApplyFilter("F", "layer=2", &Document(), 0);
    // The first editor stays open throughout, so this reference can be compared by address before
    // and after the second one is closed.
    NoxFrmEditor& first = GetEditor();
    Open(kLayeredModel);
    ASSERT_NE(&GetEditor(), &first);
    Execute(".close");

    ASSERT_EQ(&GetEditor(), &first);
    NoxLayersFilter* current = nullptr;
    ASSERT_EQ(Filters()->GetCurrentFilter(current), S_OK);
    EXPECT_EQ(current->GetName(), "F");
    EXPECT_THAT(Drawn(), ElementsAre("On2", "Off"));
}

TEST_F(ApplyingFiltersTest, ADrawingKeepsTheFiltersMadeForItAndTheSettingsStayAsTheyWere) {
    Open(R"(
        Drawing "Sheet"
          Rectangle "Plate" at=0,0,0 size=100,60,0 layer=3)");
    int location = 0;
    ASSERT_EQ(Filters()->GetLocation(location), S_OK);
    EXPECT_EQ(location, 6);

    NoxLayersFilter* made = nullptr;
    // An empty name makes the definition choose one itself, here "Filter001".
    EXPECT_EQ(Filters()->AddFilter(made, {}, "layer= 3", NoxLayersFilter::kLocalized, 0), S_OK);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Filter001");

    // The drawing's own store has it, and the settings do not.
    NoxListPtrNoxLayersFilter kept;
    NoxQuery<NoxILayersAndFilters>(&Document())->GetFilters(&kept);
    EXPECT_NE(NoxLayersFilter::GetFilterFromName(&kept, "Filter001"), nullptr);
    // GetFilters hands out references that the caller has to release.
    for (NoxLayersFilter* const filter : kept) {
        filter->Release();
    }
    // The fallback of -1 comes back only if the key was never written, so this tells "nothing
    // stored" from a stored count of 0.
    EXPECT_EQ(Settings().ReadSettingOr("NumberOfFilters", -1), -1);
}

TEST_F(ApplyingFiltersTest, ADrawingOpenedAloneAfterAnApplyReadsTheStoredCurrentFilter) {
    Open(kLayeredModel);
    NoxApplyFilter("F", "layer=1 + layer=5", &Document(), 0);
    // Closing the only document first means that the drawing cannot take the filter from a live
    // document. It has to read the settings, and so gets the rewritten query instead of the typed
    // one.
    Execute(".close");
    Open(R"(
        Drawing "Sheet"
          Rectangle "Plate" at=0,0,0 size=100,60,0 layer=3)");
    NoxUnicodeString name;
    NoxUnicodeString contents;
    ASSERT_EQ(NoxGetCurrentFilter(&Document(), name, contents), S_OK);
    EXPECT_EQ(name, "F");
    EXPECT_EQ(contents, "(Layer=1 + Layer=5)");
}

TEST_F(ApplyingFiltersTest, WithoutAnEditorTheVisibleLayersGoToTheManagerAsATable) {
    Open(kLayeredModel);
    // Document and editor are fetched before the current editor is set to null, since the helpers
    // go through the editor.
    NoxDocument& document = Document();
    NoxFrmEditor& editor = GetEditor();
    NoxFrmEditor::SetCurrentEditor(nullptr);
    const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager());
    std::span<const std::uint8_t> table;

    // The table has 255 entries, so index 300 does not fit and is left out; the one entry set to
    // 255 is index 3.
    NoxApplyFilter("Far", "layer=3 + layer=300", &document, 0);
    ASSERT_EQ(filter->GetModelFilter(table), S_OK);
    ASSERT_EQ(table.size(), 255U);
    EXPECT_EQ(std::ranges::count(table, 255), 1);
    EXPECT_EQ(table[3], 255);

    // This name wins over the contents: although the query asks for layer 9 alone, the whole table
    // is set to 255.
    NoxApplyFilter("All visible", "layer=9", &document, 0);
    filter->GetModelFilter(table);
    EXPECT_EQ(std::ranges::count(table, 255), 255);
    // The current editor is put back for the teardown that follows.
    NoxFrmEditor::SetCurrentEditor(&editor);
}

TEST_F(ApplyingFiltersTest, TheManagerSetsTheCurrentLayerByNumber) {
    Open(kLayeredModel);
    NoxLayer* two = nullptr;
    Layers()->AddLayer(two, 2, {}, {});
    const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager());

    EXPECT_EQ(filter->SaveCurrentLayer(2), S_OK);
    unsigned number = 0;
    EXPECT_EQ(filter->LoadCurrentLayer(&number), S_OK);
    EXPECT_EQ(number, 2U);

    // Layer 9 was never added, so the call answers S_FALSE and layer 2 stays current.
    EXPECT_EQ(filter->SaveCurrentLayer(9), S_FALSE);
    EXPECT_EQ(NoxGetLayer(), 2U);

    // The none number is accepted although no layer has it: it clears the current layer, and the
    // layer pointer becomes null.
    filter->SaveCurrentLayer(static_cast<unsigned>(kNone));
    EXPECT_EQ(NoxGetLayer(), static_cast<unsigned>(kNone));
    EXPECT_EQ(NoxLayer::GetCurrentLayer(), nullptr);
}

TEST_F(ApplyingFiltersTest, ClosingTheLastWindowEmptiesTheGlobalFilters) {
    Open(kLayeredModel);
    // Asking for this filter creates the global list, which gives the close something to empty.
    // Asking again after the close must build it anew.
    NoxLayersFilter::GetAllFilter(nullptr);
    ASSERT_NE(NoxLayersFilter::GetGlobalList(), nullptr);

    Execute(".close");

    EXPECT_EQ(NoxLayersFilter::GetGlobalList(), nullptr);
    EXPECT_NE(NoxLayersFilter::GetAllFilter(nullptr), nullptr);
}

} // namespace
