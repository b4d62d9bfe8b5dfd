#include "NoxDlgStatusBar.h"

#include "NoxMsgCatalog.h"

NoxUnicodeString NoxDlgStatusBar::GetFieldSeparator() const {
    return NoxMsgCatalog::BuildMessage("NoxDlgStatusBar", "FieldSeparator", {}, ",");
}

NoxGestureResult NoxDlgStatusBar::OnEnter(const NoxUnicodeString& value) {
    _input = value;
    Notify(GetPowerInputNotification());
    return NoxGestureResult::Done();
}
