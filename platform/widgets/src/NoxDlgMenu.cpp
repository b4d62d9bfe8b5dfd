#include "NoxDlgMenu.h"

#include "NoxImmortal.h"
#include "NoxInteraction.h"

namespace {

struct OpenMenu {
    NoxWeak<NoxDlgContextualMenu> menu;
};

NoxWeak<NoxDlgContextualMenu>& TheOpenMenu() {
    return NoxImmortal<OpenMenu>().menu;
}

/// The item notifies before its contextual menu closes, because the closing is where its owner destroys it.
NoxGestureResult ChooseItem(const NoxDialog& item, const std::function<void()>& notify) {
    NoxWeak<NoxDlgContextualMenu> menu;
    for (NoxDialog* above = item.GetParent(); above && !menu; above = above->GetParent()) {
        menu = NoxCast<NoxDlgContextualMenu>(above);
    }
    notify();
    if (menu) {
        menu->Dismiss();
    }
    return NoxGestureResult::Done();
}

} // namespace

void NoxDlgMenu::Clear() {
    for (NoxDialog* entry : GetChildren()) {
        entry->RequestDelayedDestruction();
    }
}

NoxDlgContextualMenu::NoxDlgContextualMenu(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgMenu(parent, name, style) {
    SetVisibility(Visibility::Hidden);
}

NoxDlgContextualMenu* NoxDlgContextualMenu::GetOpen() {
    NoxDlgContextualMenu* menu = TheOpenMenu().get();
    return menu && !menu->IsDoomed() ? menu : nullptr;
}

void NoxDlgContextualMenu::Open(const std::function<void()>& fill, std::function<void()> closed) {
    const NoxInteraction interaction;
    if (NoxDlgContextualMenu* open = GetOpen()) {
        open->Dismiss();
    }
    Clear();
    TheOpenMenu() = this;
    _closed = std::move(closed);
    SetVisibility(Visibility::Shown);
    Raise();
    fill();
    if (GetChildCount() == 0) {
        Dismiss();
    }
}

void NoxDlgContextualMenu::Dismiss() {
    if (!IsOpen()) {
        return;
    }
    const NoxInteraction interaction;
    TheOpenMenu().reset();
    SetVisibility(Visibility::Hidden);
    if (const std::function<void()> closed = std::exchange(_closed, nullptr)) {
        closed();
    }
}

NoxGestureResult NoxDlgPushItem::OnPress() {
    return ChooseItem(*this, [this] { Notify(GetMenuIActivateNotification()); });
}

NoxGestureResult NoxDlgCheckItem::OnPress() {
    return ChooseItem(*this, [this] { SetChecked(!IsChecked(), true); });
}
