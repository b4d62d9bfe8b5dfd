/*
 * Runs the filters dialog the way a user would: a test starts the command, sets and presses
 * widgets by name, then compares the list rows, the query text, the messages and the stored
 * settings. The fixture opens a layered model, whose filters are kept in the settings repository;
 * two tests open a drawing instead, which keeps its filters in the document. Helpers look up the
 * dialog and its parts afresh on each call, because the filter editor comes and goes during a
 * test. Filters that should be there from the beginning are added before the dialog starts.
 */
#include "FrameTest.h"
#include "LayeredModel.h"
#include "NoxBuildCriteriaFrame.h"
#include "NoxComboLayers.h"
#include "NoxDlgCombo.h"
#include "NoxDlgEditor.h"
#include "NoxDlgMultiList.h"
#include "NoxDlgNotify.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxIDocumentFiltersDefinition.h"
#include "NoxILayersAndFilters.h"
#include "NoxIVisuFilter.h"
#include "NoxLayersFilter.h"
#include "NoxSettingRepository.h"
#include "NoxVisManager.h"
#include "NoxVisuFilterEditor.h"
#include "NoxVisuFilters.h"
#include "Replacements.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FiltersDialogTest : public FrameTest {
protected:
    void SetUp() override { Open(kLayeredModel); }

    NoxHandle<NoxIDocumentFiltersDefinition> Filters() {
        return NoxQuery<NoxIDocumentFiltersDefinition>(GetEditor().GetDocument());
    }
    // Usable once the command has been started, since the widget is looked up by name.
    NoxVisuFilters& Dialog() { return static_cast<NoxVisuFilters&>(GetWidget("VisuFilters")); }
    // Needs an open filter editor. GetFilterEditor gives null before "newFilter" is pressed and
    // again after a query is accepted, so calling this then would dereference null.
    NoxBuildCriteriaFrame& Frame() { return *Dialog().GetFilterEditor()->GetCriteriaFrame(); }
    std::string Query() { return std::string(Frame().GetEditor()->GetText().View()); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const NoxUnicodeString& row : GetWidget("FiltersList").GetLineTexts()) {
            rows.emplace_back(row.View());
        }
        return rows;
    }
    // Asks the active visibility filter about four named elements in a fixed order and returns
    // those it lets through. Tests can thus compare with an ordered list whatever the order in the
    // model.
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
    // Taking the messages also empties the queue, so each call returns what was told since the
    // previous one. Tests also call it just to discard earlier messages.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const NoxDlgNotify::Message& message : NoxDlgNotify::TakeMessages()) {
            texts.emplace_back(message.text.View());
        }
        return texts;
    }
    static std::string CurrentName() {
        NoxUnicodeString current;
        NoxSettingRepository::GetRepository("VisuFilters")->ReadSetting("CurrentFilter", current);
        return std::string(current.View());
    }
    // The repository returns the number of characters read and the buffer is not taken as
    // zero-terminated, so the string is built from that count. A count of zero or less, as for a
    // missing key, gives an empty string.
    static std::string Stored(std::string_view key) {
        std::vector<char> chars(256);
        const int count =
            NoxSettingRepository::GetRepository("VisuFilters")->ReadSetting(key, std::span(chars.data(), 256));
        return count > 0 ? std::string(chars.data(), count) : std::string();
    }
    // Adds to the current document's filters without the dialog. The new filter comes back through
    // the first argument of AddFilter, and the contents are decoded as a query rather than just
    // kept.
    NoxLayersFilter* Add(const NoxUnicodeString& name, const NoxUnicodeString& contents) {
        NoxLayersFilter* filter = nullptr;
        Filters()->AddFilter(filter, name, contents, NoxLayersFilter::kDecode, 1);
        return filter;
    }
};

TEST_F(FiltersDialogTest, ANewFilterIsComposedCheckedAddedAndApplied) {
    Start("NoxVisuFilters");
    EXPECT_THAT(Rows(), ElementsAre("All visible", "Only current layer visible"));
    PressWidget("newFilter");
    EXPECT_EQ(Query(), "layer= 0");

    // Entering the query and pressing OK tell the user once; another refused query is told in turn.
    SetWidget("Editor", "layer= 1 +");
    PressWidget("FilterEditor/OK");
    EXPECT_NE(Dialog().GetFilterEditor(), nullptr) << "the editor stays open";
    EXPECT_THAT(Messages(),
                ElementsAre(HasSubstr("* Operators cannot be at the begining or at the end of the string.")));
    // The text already ends in "+", so "And" puts a second operator straight after it and the
    // complaint changes. OK is pressed twice on the same text, yet one message is expected.
    PressWidget("And");
    PressWidget("FilterEditor/OK");
    PressWidget("FilterEditor/OK");
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("* Two operators cannot be one after the other.")));

    // Joined with "+", the two lines mean either layer. The accepted query closes the editor and
    // adds a row, but nothing is filtered until Apply.
    SetWidget("Editor", "layer= 1 +\nlayer= 5");
    PressWidget("FilterEditor/OK");
    EXPECT_EQ(Dialog().GetFilterEditor(), nullptr);
    EXPECT_THAT(Rows(), ElementsAre("All visible", "Only current layer visible", "Filter001"));

    SetWidget("FiltersList", "Filter001");
    PressWidget("VisuFilters/Apply");
    EXPECT_THAT(Drawn(), ElementsAre("On1", "On5", "Off"));
    EXPECT_EQ(CurrentName(), "Filter001");
}

TEST_F(FiltersDialogTest, WithoutADocumentTheListIsEmptyAndNoEditorOpens) {
    // The current editor is cleared before the start, so the dialog finds no document. Then even
    // the two built-in filters are missing from the list.
    NoxFrmEditor::SetCurrentEditor(nullptr);
    Start("NoxVisuFilters");
    EXPECT_THAT(Rows(), IsEmpty());
    PressWidget("newFilter");
    EXPECT_EQ(Dialog().GetFilterEditor(), nullptr);
}

TEST_F(FiltersDialogTest, TheButtonsAppendAndTheCaretLineShowsInTheControls) {
    Start("NoxVisuFilters");
    PressWidget("newFilter");
    // "Or" ends the line with "+" and starts a new one that repeats the layer shown in the
    // controls, here 0.
    PressWidget("Or");
    EXPECT_EQ(Query(), "layer= 0 +\nlayer= 0  ");
    // The first line has 10 characters and a line break, so the second starts at offset 11 and a
    // caret at 14 lies within it.
    SetWidget("Editor", "layer!=5 +\n!layer= 2 &\nlayer= 7");

    // The middle line: its operator and layer show, and a new operator rewrites it alone.
    Frame().GetEditor()->PlaceCaret(14);
    // The "!" before the word "layer" negates the whole line and is not part of the operator. In
    // the first line "!=" follows the word and is the operator.
    EXPECT_EQ(Frame().GetOperatorCombo()->GetField(), "= ");
    EXPECT_EQ(Frame().GetLayerCombo()->GetField(), "2");
    // The layer combo also accepts an operator: "<=" replaces the "=" of the caret line, while its
    // negation, its layer and the trailing "&" stay.
    SetWidget("LayerCombo", "<=");
    EXPECT_EQ(Query(), "layer!=5 +\n!layer<=2 &\nlayer= 7");

    Frame().GetEditor()->PlaceCaret(3);
    EXPECT_EQ(Frame().GetOperatorCombo()->GetField(), "!=");
    EXPECT_EQ(Frame().GetLayerCombo()->GetField(), "5");

    // A line without a number changes no control.
    SetWidget("Editor", "layer= 3 +\nlayer");
    // Offset 13 lies in the second line, which starts at 11 and has just the word "layer". The
    // combo goes on showing 5 from the caret's previous place, not the 3 of the line above.
    Frame().GetEditor()->PlaceCaret(13);
    EXPECT_EQ(Frame().GetLayerCombo()->GetField(), "5");
    Frame().GetEditor()->SetText("layer= None");
    Frame().GetEditor()->PlaceCaret(4);
    EXPECT_EQ(Frame().GetLayerCombo()->GetField(), "None");
}

TEST_F(FiltersDialogTest, TheFirstLayerTypedStandsInTheLineAndTheCombo) {
    Start("NoxVisuFilters");
    PressWidget("newFilter");
    // A new query begins as "layer= 0", and the typed number takes the place of that 0.
    SetWidget("LayerEditor", "7");
    EXPECT_EQ(Query(), "layer= 7");
    EXPECT_EQ(Frame().GetLayerCombo()->GetField(), "7");
    // The new line takes over layer 7 and becomes the current one, so the next number typed
    // changes the second line and leaves the first alone.
    PressWidget("And");
    EXPECT_EQ(Query(), "layer= 7 &\nlayer= 7");
    SetWidget("LayerEditor", "1000");
    EXPECT_EQ(Query(), "layer= 7 &\nlayer= 1000");
}

TEST_F(FiltersDialogTest, ALockIsStoredAndTheContentsStay) {
    // The capital letter in the contents shows whether they are kept character for character or
    // rebuilt from the decoded query.
    Add("Odd", "Layer=38");
    Start("NoxVisuFilters");
    SetWidget("FiltersList", "Odd");
    PressWidget("LayerLock");
    // "Odd" is third in the list but has index 2 in the store, since the all-visible filter is not
    // written and the other built-in takes index 1.
    EXPECT_EQ(Stored("FilterName2"), "Odd");
    EXPECT_EQ(Stored("Filter2"), "Layer=38");
    EXPECT_EQ(NoxSettingRepository::GetRepository("VisuFilters")->GetLock("FilterName2"), NoxLockState::Locked);
    NoxLayersFilter* filter = nullptr;
    Filters()->GetFilterFromName("Odd", filter);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetLock(), 'O');
    EXPECT_EQ(filter->GetContents(0), "Layer=38");
    // Selecting another row and coming back makes the dialog work out the button's state for the
    // locked filter anew.
    SetWidget("FiltersList", "All visible");
    SetWidget("FiltersList", "Odd");
    EXPECT_FALSE(GetWidget("deleteFilter").IsSensitive()) << "a locked filter is not deleted by a user";
}

TEST_F(FiltersDialogTest, ANewFilterWithTheQueryOfAnotherLeavesThatOneAsItWas) {
    // The query typed below is the same as this one. If the dialog looked filters up by contents,
    // it could take "Wheels" for the new filter and change its lock or name.
    NoxLayersFilter* const wheels = Add("Wheels", "layer= 3");
    wheels->SetLock('o');
    Start("NoxVisuFilters");
    PressWidget("newFilter");
    SetWidget("Editor", "layer= 3");
    PressWidget("FilterEditor/OK");
    EXPECT_THAT(Rows(),
                ElementsAre("All visible", "Only current layer visible", "Wheels", testing::StartsWith("Filter")));
    EXPECT_EQ(wheels->GetLock(), 'o');
    EXPECT_EQ(wheels->GetContents(0), "layer= 3");
}

TEST_F(FiltersDialogTest, TheSelectedFilterIsRenamedAndStaysCurrent) {
    Add("Wheels", "layer=3");
    Filters()->SetCurrentFilter(Add("Plate", "layer=1"));
    Start("NoxVisuFilters");
    // A value of the form old=new renames the row. The stored current filter is kept by name, so
    // it has to change along with it.
    SetWidget("FiltersList", "Plate=Sheet");
    EXPECT_THAT(Rows(), ElementsAre("All visible", "Only current layer visible", "Wheels", "Sheet"));
    EXPECT_EQ(CurrentName(), "Sheet");
    // "Wheels" is taken by another filter, so this rename is refused and both rows keep their
    // names.
    SetWidget("FiltersList", "Sheet=Wheels");
    EXPECT_THAT(Rows(), ElementsAre("All visible", "Only current layer visible", "Wheels", "Sheet"));
}

TEST_F(FiltersDialogTest, EachChangeOfTheStoredFiltersReplacesTheirFileOnce) {
    Add("Wheels", "layer=3");
    Add("Rims", "layer=4");
    Filters()->SetCurrentFilter(Add("Plate", "layer=1"));
    Start("NoxVisuFilters");
    // Created after the setup, so that the writes caused by adding the filters and starting the
    // dialog are not counted.
    const Replacements replacements(GetScratchPath("settings"));
    // The changes run in this order and build on each other: the last one applies "Filter004",
    // which the second one creates after three existing user filters.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"renaming the current filter", [this] { SetWidget("FiltersList", "Plate=Sheet"); }},
        {"adding a filter",
         [this] {
             PressWidget("newFilter");
             SetWidget("Editor", "layer= 5");
             PressWidget("FilterEditor/OK");
         }},
        {"deleting two filters",
         [this] {
             SetWidget("FiltersList", "Wheels");
             // A leading "+" adds the row to the selection instead of replacing it, so both
             // filters are deleted by one press and must cause one write.
             SetWidget("FiltersList", "+Rims");
             PressWidget("deleteFilter");
         }},
        {"applying a filter",
         [this] {
             SetWidget("FiltersList", "Filter004");
             PressWidget("VisuFilters/Apply");
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        // Taking the count also resets it, so 1 stands for the latest change alone. Saving the
        // list and the current filter separately would give 2.
        EXPECT_EQ(replacements.Take("VisuFilters.settings"), 1) << change;
    }
    EXPECT_THAT(Rows(), ElementsAre("All visible", "Only current layer visible", "Sheet", "Filter004"));
    EXPECT_EQ(CurrentName(), "Filter004");
}

TEST_F(FiltersDialogTest, OnlyDeletableFiltersGoAndAllKeptIsToldOnce) {
    Add("Wheels", "layer=3");
    Filters()->SetCurrentFilter(Add("Plate", "layer=1"));
    Start("NoxVisuFilters");
    // Discards whatever was told up to here, so that the empty check below concerns the deletion
    // alone.
    Messages();
    SetWidget("FiltersList", "Wheels");
    // "Plate" is current and has to stay, while "Wheels" goes. As one filter of the selection was
    // deleted, no message is due.
    SetWidget("FiltersList", "+Plate");
    PressWidget("deleteFilter");
    EXPECT_THAT(Rows(), ElementsAre("All visible", "Only current layer visible", "Plate"));
    EXPECT_THAT(Messages(), IsEmpty());

    EXPECT_FALSE(GetWidget("deleteFilter").IsSensitive()) << "the current filter is not offered for deletion";
    // The button is greyed at this point, so the callback is called directly to reach its own
    // check.
    Dialog().deleteFilterCB(); // the current filter is selected alone
    EXPECT_THAT(Rows(), ElementsAre("All visible", "Only current layer visible", "Plate"));
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("None of the selected filters can be deleted")));
}

TEST_F(FiltersDialogTest, ADrawingWithoutFiltersHasTheBuiltInsFirstAndReadsChangeNothing) {
    Open(R"(
        Drawing "Sheet"
          Rectangle "Plate" at=0,0,0 size=100,60,0 layer=3)");
    // Fetches the list from the document on every call, so a filter added or repeated by a read
    // shows up in the next comparison.
    const auto names = [this] {
        NoxListPtrNoxLayersFilter* list = nullptr;
        Filters()->GetListOfFilters(list);
        std::vector<std::string> listed;
        for (const NoxLayersFilter* const filter : *list) {
            listed.emplace_back(filter->GetName().View());
        }
        return listed;
    };
    ASSERT_THAT(names(), ElementsAre("All visible", "Only current layer visible"));

    Start("NoxVisuFilters");
    // These calls only ask for something. Each is followed by a look at the document's list, since
    // one that created the built-ins on demand could add them a second time.
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"default name", [this] { Dialog().GetDefaultName(); }},
        {"status", [this] { Dialog().FilterStatus("All visible"); }},
        {"read interfaces",
         [this] {
             NoxIIniDocumentFiltersDefinition::Filters* list = nullptr;
             NoxQuery<NoxIIniDocumentFiltersDefinition>(GetEditor().GetDocument())->GetListOfFilters(list);
         }},
    };
    for (const auto& [what, read] : reads) {
        read();
        EXPECT_THAT(names(), ElementsAre("All visible", "Only current layer visible")) << what;
    }
    EXPECT_NE(Dialog().FilterStatus("Only current layer visible") & NoxVisuFilters::kBuiltIn, 0);

    PressWidget("newFilter");
    SetWidget("Editor", "layer= 3");
    PressWidget("FilterEditor/OK");
    // Closing and restarting the dialog shows that the new filter is held by the document and that
    // the built-ins are still listed once and in front.
    PressWidget("VisuFilters/OK");
    Start("NoxVisuFilters");
    EXPECT_THAT(Rows(), ElementsAre("All visible", "Only current layer visible", "Filter001"));
    EXPECT_THAT(names(), ElementsAre("All visible", "Only current layer visible", "Filter001"));
}

TEST_F(FiltersDialogTest, ADrawingKeepsTheFiltersMadeInTheDialog) {
    Open(R"(
        Drawing "Sheet"
          Rectangle "Plate" at=0,0,0 size=100,60,0 layer=3)");
    Start("NoxVisuFilters");
    EXPECT_EQ(GetWidget("FiltersList").GetShortHelp(), "List of filters\nDefinition located in the document");
    PressWidget("newFilter");
    SetWidget("Editor", "layer= 3");
    PressWidget("FilterEditor/OK");
    SetWidget("FiltersList", "Filter001");
    EXPECT_FALSE(GetWidget("LayerLock").IsShown()) << "filters held by the document are not locked";

    // The test owns the filters it gets in this list and releases them below. The checks between
    // are EXPECT, so a failure does not skip that.
    NoxListPtrNoxLayersFilter kept;
    NoxQuery<NoxILayersAndFilters>(GetEditor().GetDocument())->GetFilters(&kept);
    EXPECT_NE(NoxLayersFilter::GetFilterFromName(&kept, "Filter001"), nullptr);
    for (NoxLayersFilter* const filter : kept) {
        filter->Release();
    }
    // The fallback -1 tells a missing count from a stored 0: for this document the settings must
    // not have been written at all.
    EXPECT_EQ(NoxSettingRepository::GetRepository("VisuFilters")->ReadSettingOr("NumberOfFilters", -1), -1);
}

} // namespace
