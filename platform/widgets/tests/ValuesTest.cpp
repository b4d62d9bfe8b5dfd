#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxDlgContainers.h"
#include "NoxDlgEditor.h"
#include "NoxDlgLock.h"
#include "NoxDlgMultiList.h"
#include "NoxDlgRangedValue.h"
#include "WidgetTest.h"

namespace {

using Values = WidgetTest;

TEST_F(Values, OnlyTheNewlyCheckedRadioButtonNotifies) {
    auto* first = new NoxDlgRadioButton(dialog, "First");
    auto* second = new NoxDlgRadioButton(dialog, "Second");
    auto* elsewhere = new NoxDlgRadioButton(new NoxDlgFrame(dialog, "Frame"), "Elsewhere");
    for (NoxDlgRadioButton* radio : {elsewhere, second, first}) {
        radio->SetState(NoxDialog::CheckState::Checked);
    }
    EXPECT_FALSE(second->IsChecked());
    EXPECT_THAT(Heard(), IsEmpty());

    EXPECT_TRUE(second->Press());
    EXPECT_TRUE(second->Press());
    EXPECT_FALSE(second->Enter("off"));
    EXPECT_FALSE(first->Enter("perhaps"));
    EXPECT_THAT(Heard(), ElementsAre("Second:RadBModify"));
    EXPECT_TRUE(!first->IsChecked() && second->IsChecked() && elsewhere->IsChecked());

    second->SetChecked(true, true);
    EXPECT_THAT(Heard(), ElementsAre("Second:RadBModify"));
}

struct Setting {
    HRESULT GetInfo(NoxSettingInfo* info) {
        info->Set(NoxSettingInfo::Level::User, NoxMakeLockState(locked, administrator), false);
        info->SetFunc(&Setting::GetInfo, &Setting::SetLock, this, "Setting");
        return S_OK;
    }
    HRESULT SetLock(bool lock) {
        locked = stuck ? locked : lock;
        return stuck ? E_FAIL : S_OK;
    }
    NoxSettingInfo Info() {
        NoxSettingInfo info;
        GetInfo(&info);
        return info;
    }

    bool locked = false;
    bool administrator = false;
    bool stuck = false;
};

TEST_F(Values, ALockGuardsItsWidgetsWithoutLosingTheirOwnSensitivity) {
    auto* lock = new NoxDlgLock(dialog, "Lock");
    auto* guarded = new NoxDlgCheckButton(dialog, "Guarded");
    auto* dead = new NoxDlgCheckButton(dialog, "Dead");
    lock->AddAssociatedDialog(guarded);
    lock->AddAssociatedDialog(dead);
    dead->Release();
    lock->SetVisibility(Visibility::Hidden);

    EXPECT_EQ(lock->ViewLock(NoxLockState::Locked), Sensitivity::Insensitive);
    guarded->SetSensitivity(Sensitivity::Mixed);
    EXPECT_FALSE(guarded->Press());
    EXPECT_TRUE(lock->Press());
    EXPECT_EQ(guarded->GetSensitivity(), Sensitivity::Mixed);
    EXPECT_THAT(Heard(), ElementsAre("Lock:CheckModify"));
}

TEST_F(Values, OnlyTheAdministratorSwitchesTheLockOfASetting) {
    Setting users{.locked = true};
    EXPECT_FALSE((new NoxDlgLock(dialog, "User", users.Info()))->Enter("off"));
    EXPECT_TRUE(users.locked);

    Setting first{.administrator = true};
    Setting second{.locked = true, .administrator = true, .stuck = true};
    auto* lock = new NoxDlgLock(dialog, "Both", first.Info(), second.Info());
    EXPECT_FALSE(lock->Press());
    EXPECT_TRUE(lock->IsChecked());
    second.stuck = false;
    EXPECT_TRUE(lock->Press());
    EXPECT_FALSE(first.locked || second.locked);
    EXPECT_TRUE(lock->Press());
    EXPECT_TRUE(first.locked && second.locked);
}

TEST_F(Values, OnlyDraggingAndSteppingMoveBySteps) {
    auto* slider = new NoxDlgSlider(dialog, "Slider");
    slider->SetRange(0, 255, 2);
    slider->SetValue(128);
    EXPECT_EQ(slider->GetValue(), 128);
    EXPECT_TRUE(slider->Enter("200"));
    EXPECT_EQ(slider->GetValue(), 255);
    EXPECT_THAT(Heard(), ElementsAre("Slider:SliderDrag", "Slider:SliderModify"));

    auto* spinner = new NoxDlgSpinner(dialog, "Spinner");
    spinner->SetRange(1, 80, 158);
    EXPECT_TRUE(spinner->Enter("29.6"));
    EXPECT_TRUE(NoxDialog::FindWidget("Spinner/Up")->Press());
    EXPECT_FALSE(spinner->Enter("nan"));
    EXPECT_EQ(spinner->GetValueText(), "30.1");
    EXPECT_THAT(Heard(), ElementsAre("Spinner:SpinnerModify", "Spinner:SpinnerButtonDown", "Spinner:SpinnerModify",
                                     "Spinner:SpinnerButtonUp"));
    spinner->SetValue(1e30f);
    EXPECT_EQ(spinner->GetValue(), 80);
}

TEST_F(Values, AnEditorCountsCharactersAndLimitsOnlyTyping) {
    auto* editor = new NoxDlgEditor(dialog, "Editor");
    editor->SetMaxLength(2);
    editor->SetIntegerValue(120);
    EXPECT_EQ(editor->GetIntegerValue(), 120);
    EXPECT_TRUE(editor->Enter("éàü"));
    EXPECT_EQ(editor->GetText(), "éà");
    EXPECT_TRUE(editor->SweepSelection(99, 1));
    EXPECT_EQ(editor->GetSelection(), (NoxDlgEditor::Selection{1, 2}));
    EXPECT_THAT(Heard(), ElementsAre("Editor:EditorModify", "Editor:EditorSelection", "Editor:EditorSelection"));

    editor->AddLine("");
    editor->AddLine("last");
    EXPECT_THAT(editor->GetLines(), ElementsAre("éà", "", "last"));
}

TEST_F(Values, AComboLooksItsLineUpAfterTheDrop) {
    auto* combo = new NoxDlgCombo(dialog, "Combo");
    On(combo, combo->GetDropNotification(), [&] {
        combo->ClearLines();
        combo->AddLine("Red");
        combo->AddLine("Green");
    });
    for (const char* value : {"Green", "#1"}) {
        EXPECT_TRUE(combo->Enter(value));
        EXPECT_EQ(combo->GetField(), "Green");
        EXPECT_THAT(Heard(), ElementsAre("Combo:ComboSelect", "Combo:ComboCloseUp"));
    }

    EXPECT_TRUE(combo->Type("Mauve"));
    EXPECT_EQ(combo->GetSelectedLine(), NoxDialog::kNoSelection);
    EXPECT_THAT(Heard(), ElementsAre("Combo:ComboEditModify", "Combo:ComboModify"));
    EXPECT_TRUE(combo->Enter("Teal"));
    EXPECT_EQ(combo->GetField(), "Teal");
    EXPECT_FALSE(combo->Enter("#2"));
    combo->AllowTyping(false);
    EXPECT_FALSE(combo->Enter("Teal"));
}

TEST_F(Values, TheSelectionFollowsItsLine) {
    auto* list = new NoxDlgSelectorList(dialog, "List");
    list->AddLine("a");
    list->SelectLine(list->AddLine("b"));
    list->SetLine("before", 1, NoxDlgLineList::LineMode::Insert);
    EXPECT_EQ(list->GetSelectedLine(), 2);
    list->ClearLine(0);
    EXPECT_EQ(list->GetValueText(), "b");
    list->ClearLine(1);
    EXPECT_EQ(list->GetSelectedLine(), NoxDialog::kNoSelection);
    EXPECT_THAT(Heard(), IsEmpty());
}

class MultiList : public WidgetTest {
protected:
    MultiList() {
        list->SetColumns({{.title = "Num"}, {.title = "Name", .editable = true}});
        list->SetRowEditable(list->AddRow({"0", "General"}), false);
        list->AddRow({"1", "a=b"});
        list->AddRow({"2", "Pipes"});
    }

    NoxDlgMultiList* list = new NoxDlgMultiList(dialog, "List");
};

TEST_F(MultiList, RowsAreSelectedByTextOrPositionAndStaySelected) {
    EXPECT_TRUE(list->Enter("a=b"));
    EXPECT_EQ(list->GetSelectedColumn(), 1);
    EXPECT_TRUE(list->Press());
    EXPECT_THAT(Heard(), ElementsAre("List:MultiListSelect", "List:MultiListSelect", "List:MultiListActivate"));

    EXPECT_TRUE(list->Enter("+#2"));
    for (const char* value : {"#3", "#0,2", "#-1", "#", "#0,", "Nothing", "+", "="}) {
        EXPECT_FALSE(list->Enter(value)) << value;
    }
    list->ClearRow(0);
    EXPECT_THAT(list->GetSelectedRows(), ElementsAre(0, 1));
}

TEST_F(MultiList, AnEditSelectsItsRowAndTellsOfACellThatHasChanged) {
    On(list, list->GetCellModifiedNotification(),
       [&] { application->heard.push_back(list->GetCell(list->GetModifiedCell()).Str()); });
    EXPECT_FALSE(list->Enter("General=Other"));
    EXPECT_FALSE(list->Enter("#2,0=7"));
    EXPECT_TRUE(list->Enter("Pipes=Wires"));
    EXPECT_THAT(Heard(), ElementsAre("List:MultiListSelect", "Wires"));

    On(list, list->GetSelectNotification(), [&] { list->ClearRows(); });
    EXPECT_FALSE(list->EditCell({1, 1}, "Gone"));
    EXPECT_EQ(list->GetRowCount(), 0);
}

} // namespace
