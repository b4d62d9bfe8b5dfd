#include "NoxDlgDocument.h"

#include "NoxApplication.h"
#include "NoxCommandSelector.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxDlgMenu.h"

NoxDlgDocument::NoxDlgDocument(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgWindow(parent, name, style) {
    SetVisibility(Visibility::Shown);
}

NoxDlgDocument::NoxDlgDocument(NoxApplication& application, const NoxString& name, NoxDlgStyle style)
    : NoxDlgDocument(nullptr, name, style) {
    SetFather(&application);
}

NoxDialog* NoxDlgDocument::MDIGetActive() const {
    return _active && !_active->IsDoomed() ? _active.get() : nullptr;
}

NoxGestureResult NoxDlgDocument::PressEscape() {
    return Gesture([this] {
        if (NoxDlgDragSession::IsRunning()) {
            NoxDlgDragSession::Cancel();
        } else if (NoxDlgContextualMenu* menu = NoxDlgContextualMenu::GetOpen()) {
            menu->Dismiss();
        } else {
            NoxCommandSelector::GetDefaultCommandSelectorInstance()->Escape(*this, *GetEscapeNotification());
        }
        return NoxGestureResult::Done();
    });
}
