#include "NoxDlgCombo.h"

#include "Positions.h"

#include <utility>

void NoxDlgCombo::SetField(NoxUnicodeString text, bool notify) {
    if (text != _field) {
        ClearSelection();
        _field = std::move(text);
    }
    if (notify) {
        Notify(GetEditModifyNotification());
        Notify(GetModifyNotification());
    }
}

NoxGestureResult NoxDlgCombo::Type(const NoxUnicodeString& text) {
    return Gesture([&] {
        if (!_typingAllowed) {
            return Refuse("cannot be typed in");
        }
        SetField(text, true);
        return NoxGestureResult::Done();
    });
}

NoxGestureResult NoxDlgCombo::OnPress() {
    Choose([] { return kNoSelection; });
    return NoxGestureResult::Done();
}

NoxGestureResult NoxDlgCombo::OnEnter(const NoxUnicodeString& value) {
    const NoxGestureResult chosen = NoxDlgLineList::OnEnter(value);
    return chosen || !_typingAllowed || nox::ParsePosition(value) ? chosen : Type(value);
}

bool NoxDlgCombo::Choose(const std::function<int()>& find) {
    Notify(GetDropNotification());
    const bool chosen = NoxDlgLineList::Choose(find);
    Notify(GetCloseUpNotification());
    return chosen;
}
