/*
 * Shows option pages as tabs in a dialog and commits or cancels their edits together.
 * OptionsPageTabs handles the pages; the constructor makes it first, then connects the
 * notifications and shows the page list. PushOk and PushCancel end the dialog: they settle the
 * edits, hide the window and ask for its destruction.
 */
#include "NoxMigrOptionsDialog.h"

#include "BusyCursor.h"
#include "NoxDlgContainers.h"
#include "NoxMsgCatalog.h"
#include "NoxSettingRepository.h"
#include "OptionsPageTabs.h"

namespace {

constexpr NoxDlgStyle kStyle = 0x1041e00;
constexpr std::string_view kCatalog = "NoxMigrOptionsDialog";

} // namespace

const NoxListValNoxString& NoxMigrOptionsDialog::GetMigrationPages() {
    static const NoxListValNoxString pages{"NoxPartMigrationSettings",     "NoxDrawingMigrationSettings",
                                           "NoxAssemblyMigrationSettings", "NoxBatchMigrationSettings",
                                           "NoxExchangeSettings",          "NoxInteroperabilitySettings"};
    return pages;
}

NoxMigrOptionsDialog::NoxMigrOptionsDialog(NoxDialog* parent, const NoxString& name, unsigned long long /*style*/,
                                           NoxListValNoxString classNames)
    : NoxDlgDialog(parent, name, kStyle) {
    // An empty list of class names stands for the migration pages.
    _tabs = std::make_unique<nox::editors::OptionsPageTabs>(
        *this, classNames.IsEmpty() ? GetMigrationPages() : classNames,
        NoxMsgCatalog::BuildMessage(kCatalog, "NoxMigrOptionsDialog.Title", {}, NoxUnicodeString("Batch Options")));
    Build();
    ShowPageList();
}

// Defined here, where OptionsPageTabs is a complete type, which the owning pointer needs to delete
// it.
NoxMigrOptionsDialog::~NoxMigrOptionsDialog() = default;

void NoxMigrOptionsDialog::Build() {
    OfferButtons({Button::OK, Button::Cancel});
    if (auto* const container = NoxCast<NoxDlgTabContainer>(FindDescendant("container"))) {
        AddAnalyseNotificationCB(container, container->GetSelectNotification(), [this] { SwapEditor(); });
    }
    // Closing the window counts as OK: the edits are committed, not cancelled.
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), [this] { PushOk(); });
    AddAnalyseNotificationCB(this, GetOKNotification(), [this] { PushOk(); });
    AddAnalyseNotificationCB(this, GetCancelNotification(), [this] { PushCancel(); });
}

void NoxMigrOptionsDialog::ShowPageList() {
    if (_tabs->IsUsable(false)) {
        _tabs->ShowPageList();
    }
}

void NoxMigrOptionsDialog::SwapEditor() {
    nox::editors::ShowBusyCursor();
    if (!_tabs->IsUsable(false)) {
        return;
    }
    // When the tabs report no swap, the editor that is still current closes its window.
    if (!_tabs->SwapEditor() && _tabs->GetCurrentEditor()) {
        _tabs->GetCurrentEditor()->CloseWindowFromEditor();
    }
}

void NoxMigrOptionsDialog::CommitModifications() {
    if (!_tabs->IsUsable(false)) {
        return;
    }
    // The order matters: the repository is committed last, so that it covers whatever the editors
    // put there.
    _tabs->CloseCurrentWindow();
    _tabs->ForEachEditor(
        [](NoxIUserSettings& editor, NoxSettingRepository* repository) { editor.CommitModification(repository); });
    _tabs->GetRepository()->Commit();
}

// Unlike CommitModifications, this leaves the repository uncommitted after the editors have
// cancelled.
void NoxMigrOptionsDialog::CancelModifications() {
    if (!_tabs->IsUsable(false)) {
        return;
    }
    _tabs->CloseCurrentWindow();
    _tabs->ForEachEditor(
        [](NoxIUserSettings& editor, NoxSettingRepository* repository) { editor.CancelModification(repository); });
}

void NoxMigrOptionsDialog::PushOk() {
    CommitModifications();
    SetVisibility(Visibility::Hidden);
    // Destruction is delayed because this runs inside one of the dialog's own notification
    // callbacks.
    RequestDelayedDestruction();
}

void NoxMigrOptionsDialog::PushCancel() {
    CancelModifications();
    SetVisibility(Visibility::Hidden);
    RequestDelayedDestruction();
}

void NoxMigrOptionsDialog::CloseCB() {
    _tabs->CloseCurrentWindow();
}
