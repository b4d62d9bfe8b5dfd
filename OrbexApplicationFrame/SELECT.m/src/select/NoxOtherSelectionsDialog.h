#pragma once

#include "NoxDlgDialog.h"
#include "NoxINavigContainer.h"
#include "NoxWeak.h"

class NoxFrmEditor;
class NoxNavigViewer;
class NoxSO;

/// A tree with one root for each path whose top object answers NoxIAlternateSelection. Opened on a selection, it
/// follows that selection. Opened on a preselection, it closes at the first choice.
class NoxOtherSelectionsDialog final : public NoxFrmDialog {
    NOX_CLASS(NoxOtherSelectionsDialog, NoxFrmDialog);

    /// The command ends when the dialog dies.
    NoxOtherSelectionsDialog(NoxCommand& command, NoxDlgStyle style, NoxFrmEditor& editor);
    ~NoxOtherSelectionsDialog() override;

    bool AnalyseNotification(NoxCommand* sender, NoxNotification* notification) override;
    NoxString GetResourceFilename(int level) const override;

private:
    void BuildTree(NoxFrmEditor& editor);
    void IgnoreEditionAndDrops();
    void FollowSelection(NoxFrmEditor& editor);
    void PassOnAndClose(NoxCommand* sender, NoxNotification* choice);
    void AddPaths(const NoxSO& source);
    void Rebuild(const NoxSO& selection);

    NoxWeak<NoxCommand> _command;
    NoxNavigViewer* _tree = nullptr; ///< It lives as long as its viewer, a child of the dialog.
    NoxINavigContainer_var _container;
};
