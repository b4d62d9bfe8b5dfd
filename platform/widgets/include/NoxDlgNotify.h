#pragma once

#include "NoxDlgWindow.h"

#include <optional>
#include <string_view>
#include <vector>

NOX_NOTIFICATION(NoxDlgNfyOKNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgNfyYesNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgNfyNoNotification, NoxNotification);

/// A message box with the control "OK", or "Yes" and "No". Shown with SetVisibility it does not block: a button hides
/// it and then notifies, and closing its window counts as "OK" or "No".
class NOX_API NoxDlgNotify : public NoxDlgWindow {
    NOX_CLASS(NoxDlgNotify, NoxDlgWindow);

    /// The one style bit that the toolkit reads.
    static constexpr NoxDlgStyle kYesOrNo = 0x800000;

    enum class Answer { Dismissed = 1, Yes = 3, No = 4 };

    /// A box as the user saw it.
    struct Message {
        NoxUnicodeString title;
        NoxUnicodeString text;
        bool blocking = false;

        bool operator==(const Message&) const = default;
    };

    NoxDlgNotify(NoxDialog* parent, const NoxString& name, NoxDlgStyle style = 0);

    bool IsYesOrNo() const { return (GetStyle() & kYesOrNo) != 0; }

    /// The resource "Text" when none was set.
    NoxUnicodeString GetText() const;
    void SetText(NoxUnicodeString text) { _text = std::move(text); }

    /// Shows the box and returns with it hidden; nothing else runs meanwhile and nothing is notified. The answer is the
    /// next one queued; with none, Dismissed, or No for a yes-or-no box.
    Answer DisplayBlocked(const NoxUnicodeString& text, const NoxUnicodeString& title);

    NoxNotification* GetNfyOKNotification() { return NotificationOf<NoxDlgNfyOKNotification>(); }
    NoxNotification* GetNfyYesNotification() { return NotificationOf<NoxDlgNfyYesNotification>(); }
    NoxNotification* GetNfyNoNotification() { return NotificationOf<NoxDlgNfyNoNotification>(); }

    /// Reads "ok", "yes" or "no", in any case.
    static std::optional<Answer> ParseAnswer(const NoxUnicodeString& button);
    /// Queued for the session: its end drops those left.
    static void QueueAnswer(Answer answer);

    /// Every box shown in the session since the last call, blocking or not, oldest first.
    static std::vector<Message> TakeMessages();

    std::string_view GetKind() const override { return "message-box"; }
    std::optional<NoxUnicodeString> GetValueText() const override { return GetText(); }

protected:
    void OnVisibilityChange() override;
    void OnWindowClose() override;

private:
    void CloseWith(NoxNotification* answer);

    std::optional<NoxUnicodeString> _text;
};

/// The base of the message boxes that belong to the application's frame.
class NOX_API NoxFrmNotify : public NoxDlgNotify {
    NOX_CLASS(NoxFrmNotify, NoxDlgNotify);
    using NoxDlgNotify::NoxDlgNotify;
};
