#include "NoxComboOpacity.h"
#include "NoxDlgCombo.h"
#include "NoxDlgDialog.h"

#include <gtest/gtest.h>

namespace {

class OpacityCombo : public testing::Test {
protected:
    /// The combo, in a window that counts what reaches it from the combo.
    NoxComboOpacity& Make(unsigned initialLevel, unsigned automatic) {
        auto* const combo = new NoxComboOpacity(_window.get(), "Opacity", 0, initialLevel, automatic);
        _window->AddAnalyseNotificationCB(combo, combo->GetCombo()->GetSelectNotification(), [this] { ++_heard; });
        return *combo;
    }

    int _heard = 0;

private:
    NoxHandle<NoxDlgDialog> _window = [] {
        auto window = NoxNew<NoxDlgDialog>(nullptr, "Window");
        window->SetVisibility(NoxDialog::Visibility::Shown);
        return window;
    }();
};

TEST_F(OpacityCombo, TheAutomaticLineShiftsTheLevels) {
    NoxComboOpacity& plain = Make(2, 0);
    EXPECT_EQ(plain.GetCombo()->GetLineCount(), 5);
    EXPECT_EQ(plain.GetCombo()->GetSelectedLine(), 2);
    unsigned level = 9;
    EXPECT_EQ(plain.GetSelect(level), NoxComboOpacity::kLevelChosen);
    EXPECT_EQ(level, 2U);

    NoxComboOpacity& automatic = Make(0, 1);
    EXPECT_EQ(automatic.GetCombo()->GetLineCount(), 6);
    EXPECT_EQ(automatic.GetCombo()->GetSelectedLine(), 1);
    automatic.SetSelectedAuto();
    EXPECT_EQ(automatic.GetSelect(level), NoxComboOpacity::kAutomaticChosen);
    EXPECT_EQ(level, static_cast<unsigned>(-1));
    automatic.SetSelect(4);
    EXPECT_EQ(automatic.GetCombo()->GetSelectedLine(), 5);
}

TEST_F(OpacityCombo, TheNoneLineComesOnceAndGoes) {
    NoxComboOpacity& combo = Make(1, 1);
    combo.SetSelectedNot();
    EXPECT_EQ(combo.GetCombo()->GetSelectedLine(), 2);
    combo.DestroyNoneLine();
    EXPECT_EQ(combo.GetCombo()->GetLineCount(), 6);

    combo.CreateNoneLine();
    combo.CreateNoneLine();
    EXPECT_EQ(combo.GetCombo()->GetLineCount(), 7);
    combo.SetSelectedNot();
    unsigned level = 0;
    EXPECT_EQ(combo.GetSelect(level), NoxComboOpacity::kNoneChosen);
    EXPECT_EQ(combo.GetCombo()->GetLine(6), combo.GetCombo()->GetField());

    combo.DestroyNoneLine();
    EXPECT_EQ(combo.GetCombo()->GetLineCount(), 6);
}

TEST_F(OpacityCombo, TheUsersChoiceReachesTheFather) {
    NoxComboOpacity& combo = Make(0, 1);
    const NoxGestureResult chosen = combo.GetCombo()->ChooseLine(4);
    EXPECT_TRUE(chosen) << chosen.GetReason();
    EXPECT_EQ(_heard, 1);
    unsigned level = 0;
    EXPECT_EQ(combo.GetSelect(level), NoxComboOpacity::kLevelChosen);
    EXPECT_EQ(level, 3U);
    EXPECT_EQ(combo.GetCombo()->GetField(), NoxUnicodeString("25%"));
}

} // namespace
