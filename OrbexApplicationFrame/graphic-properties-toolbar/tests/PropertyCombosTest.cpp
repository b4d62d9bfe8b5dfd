#include "FrameTest.h"
#include "NoxColorChooserCursor.h"
#include "NoxComboOpacity.h"
#include "NoxComboRenderingStyle.h"
#include "NoxDlgCombo.h"
#include "NoxDlgDialog.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxInteraction.h"
#include "NoxRecord.h"
#include "NoxVisAdvComboColor.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

/// The colour that a colour combo shows, or nothing when it shows the automatic or the none line.
std::optional<std::array<unsigned, 3>> ShownColor(const NoxComboColor& combo) {
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    // The three components count only with this answer. Returning nothing otherwise keeps the
    // initial zeros from being taken for black.
    if (combo.GetSelectedColor(&red, &green, &blue) != NoxComboColor::kColorChosen) {
        return std::nullopt;
    }
    return std::array{red, green, blue};
}

/// A shown window that counts the choices that reach it from its combos.
class PropertyCombo : public testing::Test {
protected:
    template <class Combo>
    void Follow(Combo& combo) {
        // The notification comes from the inner widget but is followed on behalf of the combo
        // around it. All followed combos add to the same counter, so a test with several of them
        // checks the sum.
        _window->AddAnalyseNotificationCB(&combo, combo.GetCombo()->GetSelectNotification(), [this] { ++_heard; });
    }

    NoxDialog* GetWindow() const { return _window.get(); }

    int _heard = 0;

private:
    NoxHandle<NoxDlgDialog> _window = [] {
        auto window = NoxNew<NoxDlgDialog>(nullptr, "Window");
        window->SetVisibility(NoxDialog::Visibility::Shown);
        return window;
    }();
};

class OpacityCombo : public PropertyCombo {
protected:
    /// The combo, in a window that counts what reaches it from the combo.
    NoxComboOpacity& Make(unsigned initialLevel, unsigned automatic) {
        // The combo gets the window as its father. Tests work with the reference and never delete
        // it.
        auto* const combo = new NoxComboOpacity(GetWindow(), "Opacity", 0, initialLevel, automatic);
        Follow(*combo);
        return *combo;
    }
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
    // The automatic line has no level, and the answer is the largest unsigned value instead, which
    // no real level can equal.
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
    // The second call must not add another line, so 6 lines become 7 and not 8.
    combo.CreateNoneLine();
    EXPECT_EQ(combo.GetCombo()->GetLineCount(), 7);
    combo.SetSelectedNot();
    unsigned level = 0;
    EXPECT_EQ(combo.GetSelect(level), NoxComboOpacity::kNoneChosen);
    // The none line is the last one, after the automatic line and the five levels, and the field
    // shows its text.
    EXPECT_EQ(combo.GetCombo()->GetLine(6), combo.GetCombo()->GetField());

    combo.DestroyNoneLine();
    EXPECT_EQ(combo.GetCombo()->GetLineCount(), 6);
}

TEST_F(OpacityCombo, WithoutTheAutomaticLineTheNoneLineIsNamedAllTheSame) {
    NoxComboOpacity& combo = Make(0, 0);
    combo.CreateNoneLine();
    EXPECT_EQ(combo.GetCombo()->GetLine(5), NoxUnicodeString("None"));
    combo.SetSelectedNot();
    unsigned level = 0;
    EXPECT_EQ(combo.GetSelect(level), NoxComboOpacity::kNoneChosen);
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

using RenderingStyleCombo = PropertyCombo;

TEST_F(RenderingStyleCombo, AnUnlistedStyleShowsTransparentWhenOddAndNoneWhenEven) {
    auto* const combo = new NoxComboRenderingStyle(GetWindow(), "Style", 4, 0);
    EXPECT_EQ(combo->GetCombo()->GetLineCount(), 5);
    EXPECT_EQ(combo->GetCombo()->GetSelectedLine(), 2);
    const std::pair<int, int> lines[] = {{1, 0}, {2, 1}, {6, 3}, {0, 4}, {3, 0}, {5, 0}, {8, 4}, {10, 4}};
    for (const auto& [style, line] : lines) {
        combo->SetSelect(style);
        EXPECT_EQ(combo->GetCombo()->GetSelectedLine(), line) << style;
        int shown = -1;
        EXPECT_EQ(combo->GetSelected(shown), 1U);
        EXPECT_EQ(shown, style);
    }
}

TEST_F(RenderingStyleCombo, TheAutomaticLineHoldsUntilAStyleIsChosen) {
    auto* const combo = new NoxComboRenderingStyle(GetWindow(), "Style", 2, 1);
    Follow(*combo);
    EXPECT_EQ(combo->GetCombo()->GetSelectedLine(), 2);
    ASSERT_TRUE(combo->GetCombo()->ChooseLine(0));
    int style = -1;
    EXPECT_EQ(combo->GetSelected(style), 0U);
    EXPECT_EQ(style, 0);
    // Setting a style from code does not leave automatic: the answer is still 0. Only the user's
    // choice below ends it.
    combo->SetSelect(6);
    EXPECT_EQ(combo->GetSelected(style), 0U);

    ASSERT_TRUE(combo->GetCombo()->ChooseLine(3));
    EXPECT_EQ(combo->GetSelected(style), 1U);
    EXPECT_EQ(style, 4);
    // The two choices of the user are heard, and SetSelect in between is not.
    EXPECT_EQ(_heard, 2);
}

} // namespace

namespace {

TEST_F(PropertyCombo, TheWrappedCombosSendTheUsersChoiceOnAndAnswerIt) {
    auto* const color = new NoxComboColor(GetWindow(), "Color", 0, 255, 255, 255, 0, 1, 0);
    auto* const dashed = new NoxComboDashed(GetWindow(), "Dashed", 0, 1, 0);
    auto* const weight = new NoxComboWeight(GetWindow(), "Weight", 0, 1, 0);
    auto* const symbol = new NoxComboSymbol(GetWindow(), "Symbol", 0, 1, 0);
    Follow(*color);
    Follow(*dashed);
    Follow(*weight);
    Follow(*symbol);

    ASSERT_TRUE(color->GetCombo()->Enter("Blue"));
    ASSERT_TRUE(dashed->GetCombo()->ChooseLine(2));
    ASSERT_TRUE(weight->GetCombo()->ChooseLine(3));
    ASSERT_TRUE(symbol->GetCombo()->ChooseLine(4));
    EXPECT_EQ(_heard, 4);

    EXPECT_EQ(ShownColor(*color), (std::array{0U, 0U, 255U}));
    EXPECT_EQ(dashed->GetSelect(), 3U);
    EXPECT_EQ(weight->GetSelect(), 4U);
    EXPECT_EQ(symbol->GetSelect(), 5U);

    unsigned value = 0;
    // The none line has to be created before it can be selected, for the line types as for the
    // colours below.
    dashed->CreateNoneLine();
    dashed->SetSelectedNot();
    EXPECT_EQ(dashed->GetSelectLineType(value), 1) << "the none line";
    color->CreateNoneLine();
    color->SetSpecialSelection(NoxComboColorSelectionNone, 0);
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    EXPECT_EQ(color->GetSelectedColor(&red, &green, &blue), NoxComboColor::kNoneChosen);
}

class ColorFromElement : public FrameTest {
protected:
    ColorFromElement() {
        // The kit stands 100 away in y and the boxes are 60 deep, so a click on one cannot land on
        // the other. The kit imposes its green on a box that has a colour of its own.
        Open(R"(
            Part "Frame"
              Box "Dark" color=12,34,56 size=100,60,5
              Assembly "Kit" at=0,100,0 color=0,255,0 impose=color
                Box "Inner" color=200,10,10 size=100,60,5)");
        _window->SetVisibility(NoxDialog::Visibility::Shown);
    }

    NoxHandle<NoxDlgDialog> _window = NoxNew<NoxDlgDialog>(nullptr, "Window");
};

TEST_F(ColorFromElement, ThePickedElementsColourIsChosenAndKept) {
    auto* const combo = new NoxComboColor(_window.get(), "Color", 0, 255, 255, 255, 0, 0, 0);
    int heard = 0;
    _window->AddAnalyseNotificationCB(combo, combo->GetCombo()->GetSelectNotification(), [&] { ++heard; });
    // The combo hands out its widget under a more general type. The cast is unchecked and relies
    // on a colour combo always holding this widget.
    auto& widget = static_cast<NoxVisAdvComboColor&>(*combo->GetCombo());

    ASSERT_TRUE(widget.Enter("From Element"));
    // A weak reference is taken before the click because the chooser is expected to be gone
    // afterwards, and the reference then reads as empty.
    const NoxWeak<NoxColorChooserCursor> chooser = widget.GetChooser();
    ASSERT_TRUE(chooser);
    // Entering the line only starts the picking. The window hears of a choice once an element has
    // given its colour.
    EXPECT_EQ(heard, 0);
    Click("Frame/Dark");

    EXPECT_EQ(ShownColor(*combo), (std::array{12U, 34U, 56U}));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(widget.GetChooser());
    EXPECT_FALSE(chooser) << "the chooser has ended";
    NoxCustomColors custom;
    NoxGetCustomColors(custom);
    // The picked colour also goes into the first of the custom colours, where it outlasts this
    // choice.
    EXPECT_EQ(custom[0], (std::array{12, 34, 56, 1}));
}

TEST_F(ColorFromElement, AnElementReadsAsTheAssemblyThatImposesItsColour) {
    auto* const combo = new NoxComboColor(_window.get(), "Color", 0, 255, 255, 255, 0, 0, 0);
    ASSERT_TRUE(combo->GetCombo()->Enter("From Element"));
    Click("Frame/Kit/Inner");
    // The box itself is 200,10,10, but what counts is the green that the kit imposes on it.
    EXPECT_EQ(ShownColor(*combo), (std::array{0U, 255U, 0U}));
}

TEST_F(ColorFromElement, AnotherLineOrTheCombosEndStopsTheChooser) {
    auto* const combo = new NoxComboColor(_window.get(), "Color", 0, 255, 255, 255, 0, 0, 0);
    auto& widget = static_cast<NoxVisAdvComboColor&>(*combo->GetCombo());
    ASSERT_TRUE(widget.Enter("From Element"));
    ASSERT_TRUE(widget.GetChooser());
    ASSERT_TRUE(widget.Enter("Red"));
    EXPECT_FALSE(widget.GetChooser());

    ASSERT_TRUE(widget.Enter("From Element"));
    const NoxWeak<NoxColorChooserCursor> chooser = widget.GetChooser();
    // Letting go of the window takes the combo with it, so neither combo nor widget may be used
    // from here on. Only the weak reference can still be asked.
    _window = nullptr;
    // One more command runs before the check, so that an end which is put off until then counts as
    // well.
    Execute(".print idle");
    EXPECT_FALSE(chooser);
}

TEST_F(ColorFromElement, AnotherViewerRestartsTheChooserThere) {
    // The first viewer has to be remembered now, because opening the second model makes another
    // one current.
    NoxFrmWindow& first = GetWindow();
    Open(R"(
        Part "Other"
          Box "Green" color=0,255,0)");
    auto* const combo = new NoxComboColor(_window.get(), "Color", 0, 255, 255, 255, 0, 0, 0);
    auto& widget = static_cast<NoxVisAdvComboColor&>(*combo->GetCombo());
    ASSERT_TRUE(widget.Enter("From Element"));
    NoxColorChooserCursor* const chooser = widget.GetChooser();
    ASSERT_TRUE(chooser);
    {
        // The interaction spans just the change of window and is over before the chooser is looked
        // at.
        const NoxInteraction interaction;
        NoxFrmLayout::GetCurrentLayout()->SetCurrentWindow(&first);
    }
    ASSERT_TRUE(widget.GetChooser());
    // The old pointer is only compared and never followed, as its chooser may have ended with the
    // change of viewer.
    EXPECT_NE(widget.GetChooser(), chooser);
    Click("Frame/Dark");
    EXPECT_EQ(ShownColor(*combo), (std::array{12U, 34U, 56U}));
    EXPECT_FALSE(widget.GetChooser());
}

} // namespace

namespace {

/// The short helps of the combos follow the user's setting at each use.
class ComboShortHelp : public FrameTest {
protected:
    ComboShortHelp() { _window->SetVisibility(NoxDialog::Visibility::Shown); }

    NoxHandle<NoxDlgDialog> _window = NoxNew<NoxDlgDialog>(nullptr, "Window");
};

TEST_F(ComboShortHelp, NoComboSetsOneWhileBalloonsAreOff) {
    auto* const opacity = new NoxComboOpacity(_window.get(), "Opacity", 0, 0, 1);
    auto* const style = new NoxComboRenderingStyle(_window.get(), "Style", 4, 0);
    EXPECT_EQ(opacity->GetCombo()->GetShortHelp(), NoxUnicodeString("Opaque"));
    EXPECT_EQ(style->GetCombo()->GetShortHelp(), NoxUnicodeString("Drawn shaded"));

    Execute(".setting FrameGeneral Balloons 0");
    ASSERT_TRUE(opacity->GetCombo()->ChooseLine(2));
    ASSERT_TRUE(style->GetCombo()->ChooseLine(1));
    EXPECT_EQ(opacity->GetCombo()->GetShortHelp(), NoxUnicodeString("Opaque"));
    EXPECT_EQ(style->GetCombo()->GetShortHelp(), NoxUnicodeString("Drawn shaded"));

    Execute(".setting FrameGeneral Balloons 1");
    ASSERT_TRUE(opacity->GetCombo()->ChooseLine(4));
    ASSERT_TRUE(style->GetCombo()->ChooseLine(1));
    EXPECT_EQ(opacity->GetCombo()->GetShortHelp(), NoxUnicodeString("Opacity 25%"));
    EXPECT_EQ(style->GetCombo()->GetShortHelp(), NoxUnicodeString("Drawn as its edges"));
}

using RecordedRenderingStyleCombo = FrameTest;

TEST_F(RecordedRenderingStyleCombo, TheWordsOfARecordedSessionLastUntilItEnds) {
    const auto window = NoxNew<NoxDlgDialog>(nullptr, "Window");
    // Builds a fresh combo at each call, since the point is which words a new combo picks up at
    // that moment. Style 2 is selected from the start, so the field holds its text.
    const auto edgeText = [&window](const char* name) {
        return (new NoxComboRenderingStyle(window.get(), name, 2, 0))->GetCombo()->GetField();
    };
    const NoxUnicodeString delivered = edgeText("Delivered");
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Replay);
    EXPECT_EQ(edgeText("Replayed"), NoxUnicodeString(" WireFrame"));
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Off);
    // Replay is off again, yet the words stay, because they hold for the whole session and not
    // just for the mode.
    EXPECT_EQ(edgeText("Later"), NoxUnicodeString(" WireFrame"));

    ASSERT_TRUE(GetSession().End());
    // The first session must have ended before the next one starts, and this one has to stay alive
    // while the last combo is built.
    const orbex::Session next({GetScratchPath("next")});
    EXPECT_EQ(edgeText("Next"), delivered);
}

} // namespace
