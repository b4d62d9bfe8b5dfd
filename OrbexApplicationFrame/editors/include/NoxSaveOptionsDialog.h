#pragma once

#include "NoxDlgDialog.h"
#include "NoxList.h"

#include <memory>

namespace nox::editors {
class OptionsPageTabs;
}

/// The save options: the drawing migration page in a tab, handed the repository "Interoperability". OK hides the
/// dialog and destroys it, Cancel destroys it; neither commits nor cancels the page. Other libraries make and show it.
///
/// Not copyable: the dialog owns its tabs.
class NOX_API NoxSaveOptionsDialog : public NoxDlgDialog {
    NOX_CLASS(NoxSaveOptionsDialog, NoxDlgDialog);

    /// The last two arguments are not used.
    NoxSaveOptionsDialog(NoxDialog* parent, const NoxString& name, const NoxString& second, unsigned long long style);
    NoxSaveOptionsDialog(const NoxSaveOptionsDialog&) = delete;
    NoxSaveOptionsDialog& operator=(const NoxSaveOptionsDialog&) = delete;
    ~NoxSaveOptionsDialog() override;

    void PushOk();
    void PushCancel();

    /// The page classes that the dialog shows.
    static const NoxListValNoxString& GetSavePages();

private:
    void Build();
    void ShowPageList();
    void SwapEditor();

    std::unique_ptr<nox::editors::OptionsPageTabs> _tabs;
};
