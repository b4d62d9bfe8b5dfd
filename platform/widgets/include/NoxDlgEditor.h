#pragma once

#include "NoxDialog.h"

#include <optional>
#include <string_view>
#include <vector>

NOX_NOTIFICATION(NoxDlgEditorModifyNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgEditorSelectionNotification, NoxNotification);

/// A text of one line or several. Entering a value types over the whole text and sends one modify and then one
/// selection notification. Offsets count characters and are clamped to the text.
class NOX_API NoxDlgEditor : public NoxDialog {
    NOX_CLASS(NoxDlgEditor, NoxDialog);
    using NoxDialog::NoxDialog;

    struct Selection {
        int start = 0;
        int end = 0;

        bool operator==(const Selection&) const = default;
    };

    const NoxUnicodeString& GetText() const { return _text; }
    /// Leaves the caret at the end.
    void SetText(NoxUnicodeString text, bool notify = false);

    /// An empty text has no line.
    std::vector<NoxUnicodeString> GetLines() const;
    void AddLine(const NoxUnicodeString& line);

    /// 0 when the text is not an integer.
    int GetIntegerValue() const;
    void SetIntegerValue(int value, bool notify = false);

    /// Binds typing only: what the user types beyond it is lost, and SetText takes any length.
    void SetMaxLength(int characters);

    /// The caret is at the end of the selection.
    void SetCaret(int offset) { SetSelection(offset, offset); }
    Selection GetSelection() const { return _selection; }
    void SetSelection(int start, int end);

    /// The user's click in the text, or sweep over it; sends the selection notification.
    NoxGestureResult PlaceCaret(int offset) { return SweepSelection(offset, offset); }
    NoxGestureResult SweepSelection(int start, int end);

    NoxNotification* GetModifyNotification() { return NotificationOf<NoxDlgEditorModifyNotification>(); }
    NoxNotification* GetSelectionNotification() { return NotificationOf<NoxDlgEditorSelectionNotification>(); }

    std::string_view GetKind() const override { return "editor"; }
    std::optional<NoxUnicodeString> GetValueText() const override { return _text; }

protected:
    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;

private:
    NoxUnicodeString _text;
    Selection _selection;
    int _maxLength = NoxUnicodeString::kToEnd;
};
