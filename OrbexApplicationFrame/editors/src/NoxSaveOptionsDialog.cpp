/*
 * Shows a dialog with a fixed list of option pages in tabs and with OK and Cancel buttons. The
 * page list is handed to an OptionsPageTabs object, which the dialog asks for the current page and
 * editor when a tab is selected. Both buttons end in a delayed destruction request, and OK hides
 * the dialog first.
 */
#include "NoxSaveOptionsDialog.h"

#include "NoxDlgContainers.h"
#include "OptionsPageTabs.h"

namespace {

constexpr NoxDlgStyle kStyle = 0x1041e00;

} // namespace

const NoxListValNoxString& NoxSaveOptionsDialog::GetSavePages() {
    static const NoxListValNoxString pages{"NoxDrawingMigrationSettings"};
    return pages;
}

NoxSaveOptionsDialog::NoxSaveOptionsDialog(NoxDialog* parent, const NoxString& name, const NoxString& /*second*/,
                                           unsigned long long /*style*/)
    : NoxDlgDialog(parent, name, kStyle) {
    // The tab helper must exist before ShowPageList and before a selection reaches SwapEditor,
    // since both use it without a null check.
    _tabs = std::make_unique<nox::editors::OptionsPageTabs>(*this, GetSavePages(), NoxUnicodeString("Options"));
    Build();
    ShowPageList();
}

NoxSaveOptionsDialog::~NoxSaveOptionsDialog() = default;

void NoxSaveOptionsDialog::Build() {
    OfferButtons({Button::OK, Button::Cancel});
    if (auto* const container = NoxCast<NoxDlgTabContainer>(FindDescendant("container"))) {
        AddAnalyseNotificationCB(container, container->GetSelectNotification(), [this] { SwapEditor(); });
    }
    AddAnalyseNotificationCB(this, GetOKNotification(), [this] { PushOk(); });
    AddAnalyseNotificationCB(this, GetCancelNotification(), [this] { PushCancel(); });
}

void NoxSaveOptionsDialog::ShowPageList() {
    if (_tabs->IsUsable(true)) {
        _tabs->ShowPageList();
    }
}

void NoxSaveOptionsDialog::SwapEditor() {
    if (!_tabs->IsUsable(true)) {
        return;
    }
    // If the helper reports no swap while the first tab is current, that page's editor window is
    // still closed.
    if (!_tabs->SwapEditor() && _tabs->GetCurrentPosition() == 0 && _tabs->GetCurrentEditor()) {
        _tabs->GetCurrentEditor()->CloseWindowFromEditor();
    }
}

void NoxSaveOptionsDialog::PushOk() {
    SetVisibility(Visibility::Hidden);
    RequestDelayedDestruction();
}

void NoxSaveOptionsDialog::PushCancel() {
    RequestDelayedDestruction();
}
