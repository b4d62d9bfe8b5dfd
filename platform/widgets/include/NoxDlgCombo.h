#pragma once

#include "NoxDlgLineList.h"

#include <functional>
#include <optional>
#include <string_view>

NOX_NOTIFICATION(NoxDlgComboDropNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgComboSelectNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgComboCloseUpNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgComboEditModifyNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgComboModifyNotification, NoxNotification);

/// A field with a list that drops from it. Selecting a line, by code too, fills the field.
///
/// The user's choice sends drop, select and close-up. The line is looked up after the drop, whose receiver may build
/// the lines only then. A setter that notifies drops no list and sends select alone. Pressing the combo drops the list
/// and closes it again; a value that is entered and is no line is typed.
class NOX_API NoxDlgCombo : public NoxDlgLineList {
    NOX_CLASS(NoxDlgCombo, NoxDlgLineList);
    using NoxDlgLineList::NoxDlgLineList;

    const NoxUnicodeString& GetField() const { return _field; }
    /// A text other than the selected line's leaves no line selected.
    void SetField(NoxUnicodeString text, bool notify = false);

    /// Sends one edit-modify and one modify for the whole text.
    NoxGestureResult Type(const NoxUnicodeString& text);
    /// Typing is allowed at first.
    void AllowTyping(bool allowed) { _typingAllowed = allowed; }

    NoxNotification* GetDropNotification() { return NotificationOf<NoxDlgComboDropNotification>(); }
    NoxNotification* GetSelectNotification() override { return NotificationOf<NoxDlgComboSelectNotification>(); }
    NoxNotification* GetCloseUpNotification() { return NotificationOf<NoxDlgComboCloseUpNotification>(); }
    NoxNotification* GetEditModifyNotification() { return NotificationOf<NoxDlgComboEditModifyNotification>(); }
    NoxNotification* GetModifyNotification() { return NotificationOf<NoxDlgComboModifyNotification>(); }

    std::string_view GetKind() const override { return "combo"; }
    std::optional<NoxUnicodeString> GetValueText() const override { return _field; }

protected:
    NoxGestureResult OnPress() override;
    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;
    bool Choose(const std::function<int()>& find) override;
    void OnSelectionChange() override { _field = GetLine(GetSelectedLine()); }

private:
    NoxUnicodeString _field;
    bool _typingAllowed = true;
};
