#pragma once

#include "NoxDlgDialog.h"
#include "NoxList.h"

#include <memory>

namespace nox::editors {
class OptionsPageTabs;
}

/// The batch migration options: a few options pages, named by class, each in a tab of its own and handed the
/// repository "Interoperability". A class that the options registry does not place gets no tab. OK and the window's
/// close commit every listed page, shown or not, and then the repository; Cancel rolls the pages back. Either way the
/// dialog hides and destroys itself. Other libraries make and show it.
class NOX_API NoxMigrOptionsDialog : public NoxDlgDialog {
    NOX_CLASS(NoxMigrOptionsDialog, NoxDlgDialog);

    /// Without classes, the pages of the applications that take part in batch migration. The style is not used.
    NoxMigrOptionsDialog(NoxDialog* parent, const NoxString& name, unsigned long long style,
                         NoxListValNoxString classNames);
    ~NoxMigrOptionsDialog() override;

    void CommitModifications();
    void CancelModifications();

    void PushOk();
    void PushClose() { PushOk(); }
    void PushCancel();
    /// Closes the secondary windows of the page shown.
    void CloseCB();

    /// The page classes that the dialog shows without a list of its own.
    static const NoxListValNoxString& GetMigrationPages();

private:
    void Build();
    void ShowPageList();
    void SwapEditor();

    std::unique_ptr<nox::editors::OptionsPageTabs> _tabs;
};
