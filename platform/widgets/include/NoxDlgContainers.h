#pragma once

#include "NoxDialog.h"

#include <optional>
#include <string_view>
#include <vector>

/// Groups widgets, under its title.
class NOX_API NoxDlgFrame : public NoxDialog {
    NOX_CLASS(NoxDlgFrame, NoxDialog);
    using NoxDialog::NoxDialog;

    std::string_view GetKind() const override { return "frame"; }
};

/// A group of settings on an options page: a frame under its title whose widgets go into its inner frame.
class NOX_API NoxDlgToolsOptionsFrame : public NoxDlgFrame {
    NOX_CLASS(NoxDlgToolsOptionsFrame, NoxDlgFrame);

    /// The inner frame is named "OptionsFrame".
    NoxDlgToolsOptionsFrame(NoxDialog* parent, const NoxString& name, const NoxUnicodeString& title,
                            NoxDlgStyle style = 0);

    NoxDlgFrame* GetOptionsFrame() const { return _options; }

    std::string_view GetKind() const override { return "options-frame"; }

private:
    NoxDlgFrame* _options;
};

/// A scrolled area.
class NOX_API NoxDlgContainer : public NoxDialog {
    NOX_CLASS(NoxDlgContainer, NoxDialog);
    using NoxDialog::NoxDialog;

    std::string_view GetKind() const override { return "container"; }
};

class NOX_API NoxDlgToolbar : public NoxDialog {
    NOX_CLASS(NoxDlgToolbar, NoxDialog);
    using NoxDialog::NoxDialog;

    std::string_view GetKind() const override { return "toolbar"; }
};

/// Shows its title.
class NOX_API NoxDlgLabel : public NoxDialog {
    NOX_CLASS(NoxDlgLabel, NoxDialog);
    using NoxDialog::NoxDialog;

    std::string_view GetKind() const override { return "label"; }
};

class NOX_API NoxDlgSeparator : public NoxDialog {
    NOX_CLASS(NoxDlgSeparator, NoxDialog);
    using NoxDialog::NoxDialog;

    std::string_view GetKind() const override { return "separator"; }
};

/// A page of the NoxDlgTabContainer that is its parent. Pressing it chooses it.
class NOX_API NoxDlgTabPage : public NoxDialog {
    NOX_CLASS(NoxDlgTabPage, NoxDialog);
    using NoxDialog::NoxDialog;

    bool IsSelected() const;

    std::string_view GetKind() const override { return "tab-page"; }

protected:
    NoxGestureResult OnPress() override;
    bool CoversChildren() const override { return !IsSelected(); }
};

NOX_NOTIFICATION(NoxDlgTabSelectNotification, NoxNotification);

/// Shows one of its pages at a time: the first, until another is selected and again when that one goes.
/// Its value is a page's name or title, or "#N" for a position.
class NOX_API NoxDlgTabContainer : public NoxDialog {
    NOX_CLASS(NoxDlgTabContainer, NoxDialog);
    using NoxDialog::NoxDialog;

    /// In creation order.
    std::vector<NoxDlgTabPage*> GetPages() const;

    /// Null and kNoSelection only when there is no page.
    NoxDlgTabPage* GetSelectedPage() const;
    int GetSelectedPosition() const;
    /// A page that is not one of this container's changes nothing.
    void SelectPage(NoxDlgTabPage* page, bool notify = false);
    void SelectPosition(int position, bool notify = false);

    NoxNotification* GetSelectNotification() { return NotificationOf<NoxDlgTabSelectNotification>(); }

    std::string_view GetKind() const override { return "tabs"; }
    std::optional<NoxUnicodeString> GetValueText() const override;

protected:
    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;

private:
    NoxWeak<NoxDlgTabPage> _selected;
};
