/*
 * Drives dialogs, message boxes, contextual menus and drags under the fixture's shown dialog, and
 * compares what climbs to the application, in order. Heard() empties the list as it answers it, so
 * a check sees just what came since the last one. Queued answers, box messages, the open menu and
 * the running drag are reached through static functions and not through the fixture, so a test
 * takes the messages it causes and ends the menus and drags it starts. A notification handled at
 * its widget does not show up in Heard().
 */
#include "NoxDlgDocument.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxDlgMenu.h"
#include "NoxDlgNotify.h"
#include "NoxEnvironment.h"
#include "WidgetTest.h"

namespace {

using Windows = WidgetTest;
using Answer = NoxDlgNotify::Answer;
using Message = NoxDlgNotify::Message;

TEST_F(Windows, TheButtonsOfADialogOnlyNotify) {
    for (const char* button : {"OK", "Apply", "Cancel", "Close", "WindowClose"}) {
        EXPECT_TRUE(dialog->FindDescendant(button)->Press());
    }
    dialog->SetDefaultButton(NoxDlgDialog::Button::Apply);
    EXPECT_TRUE(dialog->Press());
    // Apply is still the default but no longer offered, so the dialog has nothing to press and the
    // list below gets no seventh entry.
    dialog->OfferButtons({NoxDlgDialog::Button::OK});
    EXPECT_FALSE(dialog->Press());
    // Five presses by name and one through the default button. The window's close button is heard
    // as "WindClose", since the text comes from the notification's class and not from the button's
    // name.
    EXPECT_THAT(Heard(), ElementsAre("Dialog:OK", "Dialog:Apply", "Dialog:Cancel", "Dialog:Close", "Dialog:WindClose",
                                     "Dialog:Apply"));
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(Windows, ABlockingBoxTakesTheQueuedAnswersAndThenItsDefault) {
    auto* question = new NoxDlgNotify(dialog, "Question", NoxDlgNotify::kYesOrNo);
    // Just one answer is queued: the first blocking call uses it up, and the second falls back to
    // No, the default of this box. The warning, made without a choice of buttons, ends as
    // Dismissed.
    NoxDlgNotify::QueueAnswer(*NoxDlgNotify::ParseAnswer("Yes"));
    EXPECT_EQ(question->DisplayBlocked("", ""), Answer::Yes);
    EXPECT_EQ(question->DisplayBlocked("", ""), Answer::No);
    EXPECT_EQ((new NoxDlgNotify(dialog, "Warning"))->DisplayBlocked("", ""), Answer::Dismissed);
    // Each blocking call leaves a message, even with empty texts, while its answer does not climb
    // to the application.
    EXPECT_EQ(NoxDlgNotify::TakeMessages().size(), 3u);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Windows, TheAnswersAndBoxesOfASessionEndWithIt) {
    auto* question = new NoxDlgNotify(dialog, "Question", NoxDlgNotify::kYesOrNo);
    NoxDlgNotify::QueueAnswer(Answer::Yes);
    question->SetVisibility(Visibility::Shown);
    // Drops both the queued Yes and what the shown box would have left to take. The box itself
    // lives on and can be displayed again.
    NoxRunSessionEndFunctions();
    EXPECT_THAT(NoxDlgNotify::TakeMessages(), IsEmpty());
    EXPECT_EQ(question->DisplayBlocked("", ""), Answer::No) << "the answer queued went with the session";
    EXPECT_EQ(NoxDlgNotify::TakeMessages().size(), 1u);
}

TEST_F(Windows, EveryBoxIsHeardOnceWithTheTextsThatItShowed) {
    auto* modeless = new NoxFrmNotify(dialog, "Question", NoxDlgNotify::kYesOrNo);
    modeless->SetVisibility(Visibility::Shown);
    // The text is changed after the box is shown, and the message below must still carry it.
    modeless->SetText("Set late");
    auto* blocking = new NoxDlgNotify(dialog, "Warning");
    blocking->SetVisibility(Visibility::Shown);
    // The box is already shown, yet this display must not give a second message. Blanks and line
    // ends in the text are kept as they are.
    blocking->DisplayBlocked("\n\tExact\n", "");
    EXPECT_FALSE(blocking->IsShown());

    // The handler runs while the box is still sending, so it asks for a delayed destruction. The
    // box is gone once Press() returns, but its message can still be taken.
    On(modeless, modeless->GetNfyYesNotification(), [&] { modeless->RequestDelayedDestruction(); });
    EXPECT_TRUE(NoxDialog::FindWidget("Yes")->Press());
    EXPECT_THAT(dialog->GetChildren(), ElementsAre(blocking));
    EXPECT_THAT(NoxDlgNotify::TakeMessages(),
                ElementsAre(Message{"Question", "Set late", false}, Message{"", "\n\tExact\n", true}));
}

class ContextualMenu : public WidgetTest {
protected:
    // Records the closing in the same list as the notifications, so that one check covers the
    // order of both. The callback copies the pointer because it can run after this function has
    // returned.
    void Open(NoxDlgContextualMenu* opened, const std::function<void()>& fill) {
        opened->Open(fill, [this, opened] { application->heard.push_back(opened->GetName().Str() + ":closed"); });
    }

    NoxDlgContextualMenu* menu = new NoxDlgContextualMenu(dialog, "Menu");
};

TEST_F(ContextualMenu, TheChosenItemNotifiesBeforeTheMenuCloses) {
    // The item sits in a submenu, and choosing it must still close the menu at the top.
    Open(menu, [&] { new NoxDlgPushItem(new NoxDlgSubMenu(menu, "More"), "Copy"); });
    NoxDialog* copy = NoxDialog::FindWidget("Copy");
    EXPECT_TRUE(copy->Press());
    // The item outlives the closing but can no longer be chosen. The next opening starts by
    // clearing the menu, as the count of 0 inside the fill below shows.
    EXPECT_FALSE(copy->Press());
    EXPECT_THAT(Heard(), ElementsAre("Copy:MenuIActivate", "Menu:closed"));

    Open(menu, [&] {
        EXPECT_EQ(menu->GetChildCount(), 0);
        new NoxDlgCheckItem(menu, "Snap");
    });
    EXPECT_TRUE(menu->GetChild(0)->Enter("on"));
    EXPECT_THAT(Heard(), ElementsAre("Snap:CheckModify", "Menu:closed"));
}

TEST_F(ContextualMenu, EveryOpeningIsClosedExactlyOnce) {
    auto* other = new NoxDlgContextualMenu(dialog, "Other");
    // With nothing to choose from, the menu closes at once, and that counts as its one closing.
    Open(menu, [] {});
    EXPECT_THAT(Heard(), ElementsAre("Menu:closed"));

    Open(menu, [&] { new NoxDlgPushItem(menu, "Cut"); });
    // Opening a second menu closes the first, which is why "Menu:closed" comes before any
    // dismissal. The second Dismiss() finds nothing open and adds nothing.
    Open(other, [&] { new NoxDlgPushItem(other, "Cut"); });
    other->Dismiss();
    other->Dismiss();
    EXPECT_THAT(Heard(), ElementsAre("Menu:closed", "Other:closed"));
    EXPECT_EQ(NoxDlgContextualMenu::GetOpen(), nullptr);
}

TEST_F(ContextualMenu, EscapeEndsADragThenAMenuThenTheCommand) {
    auto* document = new NoxDlgDocument(dialog, "Main");
    // The weak handle does not keep the command alive, so it tests false once Escape has ended it.
    const NoxWeak<NoxCommand> command = new NoxCommand("Command", NoxCommandMode::Exclusive);
    Open(menu, [&] { new NoxDlgPushItem(menu, "Cut"); });
    NoxDlgDragSession::Start(*dialog, nullptr);

    document->PressEscape();
    EXPECT_THAT(Heard(), ElementsAre("Dialog:CancelDrag"));
    document->PressEscape();
    EXPECT_THAT(Heard(), ElementsAre("Menu:closed"));
    EXPECT_TRUE(command);
    document->PressEscape();
    EXPECT_FALSE(command);
}

class DragAndDrop : public WidgetTest {
protected:
    void OnDrop(std::function<void()> handler) {
        right->AddAnalyseNotificationCB(right, NoxDlgDropNotification::ClassName(), std::move(handler));
    }

    NoxDialog* left = new NoxDialog(dialog, "Left");
    NoxDialog* right = new NoxDialog(dialog, "Right");
};

TEST_F(DragAndDrop, TheSourceHearsOfADropAfterTheDropHasSettled) {
    // The drop handler asks for this command to end. The source's handler finds it gone, which
    // shows that delayed destructions run between the two.
    const NoxWeak<NoxCommand> endedByDrop = new NoxCommand;
    OnDrop([&] {
        application->SetDropEffect(NoxDropEffect::kMove);
        endedByDrop->RequestDelayedDestruction();
    });
    std::uint32_t result = NoxDropEffect::kNone;
    left->AddAnalyseNotificationCB(left, NoxDlgEndDropNotification::ClassName(),
                                   [&](NoxCommand*, NoxNotification* end) {
                                       EXPECT_FALSE(endedByDrop);
                                       result = NoxCast<NoxDlgEndDropNotification>(end)->GetResult();
                                   });

    EXPECT_TRUE(NoxDlgDragSession::Start(*left, NoxNew<NoxBaseUnknown>()));
    // One drag runs at a time, so a second start is refused and leaves the first as it was.
    EXPECT_FALSE(NoxDlgDragSession::Start(*right, nullptr));
    // The first move over a widget gives DragEnter and DragOver, a further one there DragOver
    // alone. Moving on to the right one makes the left one hear DragLeave first.
    for (NoxDialog* site : {left, left, right}) {
        NoxDlgDragSession::MoveOver(site);
    }
    NoxDlgDragSession::Drop();
    EXPECT_THAT(Heard(), ElementsAre("Left:DragEnter", "Left:DragOver", "Left:DragOver", "Left:DragLeave",
                                     "Right:DragEnter", "Right:DragOver"));
    EXPECT_EQ(result, NoxDropEffect::kMove);
    EXPECT_FALSE(NoxDlgDragSession::IsRunning());
}

TEST_F(DragAndDrop, ADropWithoutAnAllowedEffectCancels) {
    // In turn: an allowed effect set before the drop, with no handler for the drop itself; a
    // handler that sets a move where just a copy is allowed; a target that is gone. The release
    // has to stay last, since the earlier rounds need the target.
    const std::function<void()> refusals[] = {
        [&] { application->SetDropEffect(NoxDropEffect::kCopy); },
        [&] { OnDrop([&] { application->SetDropEffect(NoxDropEffect::kMove); }); },
        [&] { right->Release(); },
    };
    for (const auto& refusal : refusals) {
        NoxDlgDragSession::Start(*left, nullptr, NoxDropEffect::kCopy);
        NoxDlgDragSession::MoveOver(right);
        refusal();
        EXPECT_EQ(NoxDlgDragSession::Drop(), NoxDropEffect::kNone);
        EXPECT_EQ(Heard().back(), "Left:CancelDrag");
    }
}

} // namespace
