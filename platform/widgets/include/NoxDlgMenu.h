#pragma once

#include "NoxDialog.h"
#include "NoxDlgButtons.h"

#include <functional>
#include <string_view>
#include <utility>

/// Its children are its entries: items, separators and submenus.
class NOX_API NoxDlgMenu : public NoxDialog {
    NOX_CLASS(NoxDlgMenu, NoxDialog);
    using NoxDialog::NoxDialog;

    /// Dooms every entry.
    void Clear();

    std::string_view GetKind() const override { return "menu"; }
};

class NOX_API NoxDlgBarMenu : public NoxDlgMenu {
    NOX_CLASS(NoxDlgBarMenu, NoxDlgMenu);
    using NoxDlgMenu::NoxDlgMenu;

    std::string_view GetKind() const override { return "menu-bar"; }
};

class NOX_API NoxDlgSubMenu : public NoxDlgMenu {
    NOX_CLASS(NoxDlgSubMenu, NoxDlgMenu);
    using NoxDlgMenu::NoxDlgMenu;

    std::string_view GetKind() const override { return "submenu"; }
};

/// A menu that is filled anew at each opening and is shown only while it is open. One is open at a time.
class NOX_API NoxDlgContextualMenu : public NoxDlgMenu {
    NOX_CLASS(NoxDlgContextualMenu, NoxDlgMenu);

    NoxDlgContextualMenu(NoxDialog* parent, const NoxString& name, NoxDlgStyle style = 0);

    /// Null when none is open.
    static NoxDlgContextualMenu* GetOpen();

    /// Dismisses the menu that is open, dooms the old entries and calls `fill`. Unless this menu dies first, `closed`
    /// is called exactly once: after the chosen item has notified, on dismissal, or at once if the menu stays empty.
    void Open(const std::function<void()>& fill, std::function<void()> closed);
    bool IsOpen() const { return GetOpen() == this; }

    /// Closes the menu without a choice; does nothing to a closed one.
    void Dismiss();

    std::string_view GetKind() const override { return "contextual-menu"; }

private:
    std::function<void()> _closed;
};

NOX_NOTIFICATION(NoxDlgMenuIActivateNotification, NoxNotification);

class NOX_API NoxDlgPushItem : public NoxDialog {
    NOX_CLASS(NoxDlgPushItem, NoxDialog);
    using NoxDialog::NoxDialog;

    /// The text shown beside the title.
    const NoxUnicodeString& GetAccelerator() const { return _accelerator; }
    void SetAccelerator(NoxUnicodeString accelerator) { _accelerator = std::move(accelerator); }

    NoxNotification* GetMenuIActivateNotification() { return NotificationOf<NoxDlgMenuIActivateNotification>(); }

    std::string_view GetKind() const override { return "item"; }

protected:
    NoxGestureResult OnPress() override;

private:
    NoxUnicodeString _accelerator;
};

class NOX_API NoxDlgCheckItem : public NoxDlgSwitch {
    NOX_CLASS(NoxDlgCheckItem, NoxDlgSwitch);
    using NoxDlgSwitch::NoxDlgSwitch;

    std::string_view GetKind() const override { return "check-item"; }

protected:
    NoxGestureResult OnPress() override;
};

class NOX_API NoxDlgSeparatorItem : public NoxDialog {
    NOX_CLASS(NoxDlgSeparatorItem, NoxDialog);
    using NoxDialog::NoxDialog;

    std::string_view GetKind() const override { return "separator"; }
};
