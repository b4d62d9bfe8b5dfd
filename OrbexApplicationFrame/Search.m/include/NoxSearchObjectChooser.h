#pragma once

#include "NoxDlgDialog.h"
#include "NoxStateCommand.h"

class NoxPathElement;
class NoxPathElementAgent;

/// Lets the user pick the object that a favourite query takes something from, when none is selected. Once the user's
/// interaction has ended, the pick is selected and the last query runs again.
class NOX_API NoxSearchObjectChooser : public NoxStateCommand {
    NOX_CLASS(NoxSearchObjectChooser, NoxStateCommand);

    NoxSearchObjectChooser();
    ~NoxSearchObjectChooser() override;

    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    NoxString GetResourceFilename(int level) const override;
    NoxString GetResourceClass(int level) const override;
    bool IsOtherResourceFile(int level) const override;
    void BuildGraph() override;

private:
    bool GetObjectW();
    void Close();
    static void CBSubscribeUserEndT(NoxCommand* command);

    NoxPathElementAgent* _acquisitionAgent = nullptr;
    NoxDialogAgent* _closeAgent = nullptr;
    NoxWeak<NoxDlgDialog> _dialog;

    /// The pick, from the acquisition until the end of the user's interaction.
    static NoxHandle<NoxPathElement> _result;
};
