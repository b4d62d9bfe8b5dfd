#include "NoxDlgDocument.h"

#include "NoxApplication.h"
#include "NoxCommandSelector.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxDlgMenu.h"

#include <algorithm>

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

bool NoxDlgDocument::OfferEscape(NoxDialog* widget) {
    return widget->OnEscape() || std::ranges::any_of(widget->GetChildren(), OfferEscape);
}

NoxGestureResult NoxDlgDocument::PressEscape() {
    return Gesture([this] {
        if (NoxDlgDragSession::IsRunning()) {
            NoxDlgDragSession::Cancel();
        } else if (NoxDlgContextualMenu* menu = NoxDlgContextualMenu::GetOpen()) {
            menu->Dismiss();
        } else if (!OfferEscape(this)) {
            NoxCommandSelector::GetDefaultCommandSelectorInstance()->Escape(*this, *GetEscapeNotification());
        }
        return NoxGestureResult::Done();
    });
}
