#pragma once

#include "NoxStateCommand.h"
#include "NoxWeak.h"

#include <vector>

class NoxDlgDialog;
class NoxDlgDocument;
class NoxUserSettingsDialog;

/// The Tools-Options command: it shows the Options dialog, commits or cancels it, and after OK shows what the
/// session's reporter gathered while the pages committed; it then waits for that window to close. While the dialog is
/// open, help follows the page shown.
class OpenSettings2 final : public NoxStateCommand {
    NOX_CLASS(OpenSettings2, NoxStateCommand);

    /// The page to open on; null or empty for the page shown last.
    explicit OpenSettings2(const NoxString* startPage = nullptr);
    explicit OpenSettings2(NoxDlgDocument* document);
    ~OpenSettings2() override;

    void BuildGraph() override;
    NoxString GetResourceFilename(int level) const override;

    /// Shows the dialog again when it is hidden.
    void ShowDialog();

private:
    NoxDialogAgent* AddAgent(const char* name, NoxBehaviorBits behavior);

    bool SettingsOK();
    bool SettingsCANCEL();
    bool SetLongHelpId();
    bool ErrorsToDisplay() const { return _incidentsShown; }
    bool CloseErrorsWindow();
    void ShowIncidents(const std::vector<NoxUnicodeString>& texts);

    NoxWeak<NoxUserSettingsDialog> _dialog;
    NoxDlgDocument* _document = nullptr;
    NoxDialogAgent* _ok = nullptr;
    NoxDialogAgent* _cancel = nullptr;
    NoxDialogAgent* _close = nullptr;
    NoxDialogAgent* _help = nullptr;
    NoxDialogAgent* _warning = nullptr;
    NoxWeak<NoxDlgDialog> _incidents;
    NoxString _startPage;
    bool _incidentsShown = false;
};
