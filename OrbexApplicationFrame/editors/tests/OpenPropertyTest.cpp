#include "FrameTest.h"
#include "NoxCSO.h"
#include "NoxCallbackManager.h"
#include "NoxCommandInterfaces.h"
#include "NoxCommandSelector.h"
#include "NoxDlgEditor.h"
#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxEditorManager.h"
#include "NoxEditorPage.h"
#include "NoxFactoryToken.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxIAlias.h"
#include "NoxIRootProperties.h"
#include "NoxPathElement.h"
#include "NoxPropertyDialog.h"
#include "NoxPropertyPageRegistration.h"
#include "NoxRegistration.h"
#include "NoxResources.h"
#include "NoxUndoStep.h"
#include "NoxWeak.h"
#include "NoxXSO.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// An object with one number, which names the page that edits it.
class ValueObject final : public NoxImplementationAdapter, public virtual NoxIAlias, public virtual NoxIRootProperties {
    NOX_CLASS(ValueObject, NoxImplementationAdapter, NoxIAlias, NoxIRootProperties);

    void SetAlias(const NoxUnicodeString& /*alias*/) override {}
    NoxUnicodeString GetAlias() override { return "Value"; }
    NoxListValNoxString GetEditorClassNames() override {
        NoxListValNoxString names;
        names.Append("ValuePage");
        return names;
    }

    int value = 1;
};

/// An object that names no page and has nothing that a page edits.
class BareObject final : public NoxImplementationAdapter, public virtual NoxIAlias {
    NOX_CLASS(BareObject, NoxImplementationAdapter, NoxIAlias);

    void SetAlias(const NoxUnicodeString& /*alias*/) override {}
    NoxUnicodeString GetAlias() override { return "Bare"; }
};

/// How many records were undone, and whether the next commit reports a warning of its own.
int undoneRecords = 0;
bool warnAtNextCommit = false;

ValueObject* LeafOf(const NoxBaseUnknown_var& object) {
    const auto* const path = NoxCast<NoxPathElement>(object.get());
    return path ? NoxCast<ValueObject>(path->GetLeaf()) : nullptr;
}

/// The pages of these tests edit the paths to a ValueObject.
void AcceptValues(NoxListValNoxBaseUnknown_var& accepted, const NoxListValNoxBaseUnknown_var& selected) {
    accepted.RemoveAll();
    for (const NoxBaseUnknown_var& object : selected) {
        if (LeafOf(object)) {
            accepted.Append(object);
        }
    }
}

/// Edits the number of its objects in the field "Value"; each commit is undoable.
class ValuePage final : public NoxEditor {
    NOX_CLASS(ValuePage, NoxEditor, NoxIEditProperties);

    void BuildEditor(NoxEditorPage* page) override { _field = new NoxDlgEditor(page, "Value"); }
    void ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                              const NoxListValNoxBaseUnknown_var* selected) override {
        AcceptValues(accepted, *selected);
    }
    void SetPropertyValue(NoxListValNoxBaseUnknown_var& objects, ModeReadWrite /*mode*/) override {
        if (_field && !objects.IsEmpty()) {
            _field->SetIntegerValue(LeafOf(objects[1])->value);
            _objects = objects;
        }
    }
    void CommitModification(NoxListValNoxBaseUnknown_var& objects) override {
        for (const NoxBaseUnknown_var& object : objects) {
            LeafOf(object)->value = _field->GetIntegerValue();
        }
        if (std::exchange(warnAtNextCommit, false)) {
            NoxFrmLayout::GetCurrentLayout()->GetCallbackManager()->DispatchCallbacks("OpenPropertyNotifyIsEmittedEvt",
                                                                                      nullptr);
        }
    }
    NoxCommandGlobalUndo* GetUndoFromEditor() override {
        NoxHandle<ValueObject> object(LeafOf(_objects[1]));
        const int before = object->value;
        const int after = _field->GetIntegerValue();
        return new NoxCommandGlobalUndo(
            [object, before] {
                object->value = before;
                ++undoneRecords;
            },
            [object, after] { object->value = after; });
    }
    using NoxEditor::CommitModification;

private:
    NoxWeak<NoxDlgEditor> _field;
    NoxListValNoxBaseUnknown_var _objects;
};

NOX_EDITOR_FACTORY(ValuePage, IValuePageFactory, ValuePageFactory);

/// A further page of the same objects, with a long help of its own.
class NotesPage final : public NoxEditor {
    NOX_CLASS(NotesPage, NoxEditor, NoxIEditProperties);

    void BuildEditor(NoxEditorPage* /*page*/) override {}
    NoxUnicodeString GetEditorTitle() override { return "Notes"; }
    void ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                              const NoxListValNoxBaseUnknown_var* selected) override {
        AcceptValues(accepted, *selected);
    }
};

NOX_EDITOR_FACTORY(NotesPage, INotesPageFactory, NotesPageFactory);

class OpenPropertyTest : public FrameTest {
protected:
    OpenPropertyTest() : _editor(Open(R"(Part "Frame")")) {
        _pages.emplace_back(NoxPropertyPage<ValuePage, IValuePageFactory, ValuePageFactory>{});
        _pages.emplace_back(NoxPropertyPage<NotesPage, INotesPageFactory, NotesPageFactory>{});
        const std::string catalogs = GetScratchPath("rsccatalog");
        std::filesystem::create_directory(catalogs);
        std::ofstream(catalogs + "/NotesPage.rsc") << R"(TabPage.LongHelpId = "NotesPage.Help")" << '\n';
        NoxAddResourceDirectory(GetScratchPath(""));
        undoneRecords = 0;
        warnAtNextCommit = false;
    }

    void TearDown() override {
        NoxRemoveResourceDirectory(GetScratchPath(""));
        FrameTest::TearDown();
    }

    ValueObject& SelectValue() {
        _editor.GetCSO()->AddElement(NoxNew<NoxPathElement>(_object.get()).get());
        return *_object;
    }

    /// As the pointer does when it rests on the object.
    ValueObject& PreselectValue() {
        _editor.GetPSO()->AddElement(NoxNew<NoxPathElement>(_object.get()).get());
        return *_object;
    }

    NoxFrmEditor& _editor;

private:
    NoxHandle<ValueObject> _object = NoxNew<ValueObject>();
    std::list<NoxPropertyPageRegistration> _pages;
};

TEST_F(OpenPropertyTest, TwoAppliesAndACloseAreOneStepThatUndoesToTheFirstValueAndRedoesToTheLastApplied) {
    ValueObject& object = SelectValue();
    Execute(".start OpenProperty");
    Execute(".set Value 2");
    Execute(".press Apply");
    Execute(".set Value 3");
    Execute(".press Apply");
    Execute(".set Value 4");
    Execute(".press Close");
    EXPECT_EQ(object.value, 3);
    EXPECT_THAT(Execute(".dialog"), Not(HasSubstr("NoxPropertyDialog")));
    Execute(".undo");
    EXPECT_EQ(object.value, 1);
    Execute(".redo");
    EXPECT_EQ(object.value, 3);
}

TEST_F(OpenPropertyTest, OKCommitsTellsTheLayoutAndEndsTheCommand) {
    ValueObject& object = SelectValue();
    NoxEventSubscriber listener;
    std::vector<std::string> events;
    for (const char* const event : {NoxPropertyDialog::PropModified(), "OpenPropertyOKPropertiesEvt"}) {
        AddCallback(&listener, NoxFrmLayout::GetCurrentLayout()->GetCallbackManager(), event,
                    [&events](const NoxEvent& dispatched) { events.emplace_back(dispatched.name); });
    }
    Execute(".start OpenProperty");
    Execute(".set Value 5");
    Execute(".press NoxPropertyDialog/OK");
    EXPECT_EQ(object.value, 5);
    EXPECT_THAT(events, ElementsAre("NoxPropertyDialogPropModifiedEvt", "OpenPropertyOKPropertiesEvt"));
    EXPECT_THAT(Execute(".dialog"), Not(HasSubstr("NoxPropertyDialog")));
    Execute(".undo");
    EXPECT_EQ(object.value, 1);
}

TEST_F(OpenPropertyTest, AnOKThatAPageWarnsAboutKeepsTheDialogAndItsRecordIsKeptOnce) {
    ValueObject& object = SelectValue();
    Execute(".start OpenProperty");
    Execute(".set Value 5");
    warnAtNextCommit = true;
    Execute(".press NoxPropertyDialog/OK");
    EXPECT_THAT(Execute(".dialog"), HasSubstr("NoxPropertyDialog"));
    Execute(".press NoxPropertyDialog/OK");
    EXPECT_THAT(Execute(".dialog"), Not(HasSubstr("NoxPropertyDialog")));
    Execute(".undo");
    EXPECT_EQ(object.value, 1);
    EXPECT_EQ(undoneRecords, 2) << "one record per commit";
}

TEST_F(OpenPropertyTest, MoreAddsAFurtherPageAndShowingItGivesTheCommandItsLongHelp) {
    SelectValue();
    Execute(".start OpenProperty");
    EXPECT_EQ(Execute(".press More/More"), "progress: NoxLoadTabPagesCmd\n");
    EXPECT_EQ(NoxEditorManager::GetMode(), 3);
    EXPECT_THAT(Execute(".dialog"), HasSubstr("tab-page \"PropContainerNotesPage\" title=\"Notes\""));
    const auto help =
        NoxQuery<NoxICCHelp>(NoxCommandSelector::GetDefaultCommandSelectorInstance()->GetActivatedCommand());
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->GetHelpId().IsEmpty());

    Execute(".set PropertiesEditor Notes");
    EXPECT_EQ(help->GetHelpId(), "NotesPage.Help");
}

TEST_F(OpenPropertyTest, WithNothingSelectedThePreselectedObjectIsEditedAndOnlyAVariableLetsItsOKCommit) {
    ValueObject& object = PreselectValue();
    Execute(".start OpenProperty");
    const std::string shown = Execute(".dialog");
    EXPECT_THAT(shown, HasSubstr(R"(editor "Value" value="1")"));
    EXPECT_THAT(shown, HasSubstr("button \"OK\" insensitive"));
    EXPECT_THAT(shown, HasSubstr("button \"Apply\" insensitive"));
    Execute(".press Close");

    setenv("PropertiesApplyOkEnable", "1", 1);
    Execute(".start OpenProperty");
    Execute(".set Value 6");
    Execute(".press NoxPropertyDialog/OK");
    unsetenv("PropertiesApplyOkEnable");
    EXPECT_EQ(object.value, 6);
    EXPECT_EQ(_editor.GetCSO()->GetSize(), 0) << "a dialog on a given object leaves the selection alone";
}

TEST_F(OpenPropertyTest, WithoutAPageForTheObjectsOnlyAWarningIsShownAndItsOKEndsTheCommand) {
    // An object without graphic properties, which not even the Graphic tab takes.
    const auto bare = NoxNew<BareObject>();
    _editor.GetCSO()->AddElement(NoxNew<NoxPathElement>(bare.get()).get());
    EXPECT_EQ(Execute(".start OpenProperty"),
              "[Properties] No page edits the selected objects.\nprogress: NoxLoadTabPagesCmd\n")
        << "the object names no main page: every page is asked";
    EXPECT_THAT(Execute(".dialog"), Not(HasSubstr("NoxPropertyDialog")));
    Execute(".press warning/OK");
    EXPECT_THAT(Execute(".dialog"), Not(HasSubstr("warning")));
}

} // namespace
