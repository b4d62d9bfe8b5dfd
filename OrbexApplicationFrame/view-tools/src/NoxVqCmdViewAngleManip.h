#pragma once

#include "Nox3DViewpoint.h"
#include "NoxDlgDialog.h"
#include "NoxStateCommand.h"
#include "NoxWeak.h"

class NoxDlgRadioButton;
class NoxViewAngleAgent;

/// The choice between conic and cylindric projection. A change of button sends the dialog's change notification to
/// its father.
class NoxViewAngleDialog final : public NoxFrmDialog {
    NOX_CLASS(NoxViewAngleDialog, NoxFrmDialog);

    NoxViewAngleDialog(NoxDialog* parent, NoxCommand* father);
    ~NoxViewAngleDialog() override;

    bool IsConic() const;
    bool IsCylindric() const;
    /// Checks the button of that projection, and notifies as the user's choice would.
    void SetProjection(NoxProjectionType projection);

    NoxNotification* GetChangeNotification() const { return _change.get(); }

    NoxString GetResourceFilename(int level) const override;

private:
    void SendChange();

    NoxDlgRadioButton* _conic;
    NoxDlgRadioButton* _cylindric;
    NoxHandle<NoxNotification> _change;
};

/// The view-angle tool: the view-angle agent's slider over the current viewer and the projection dialog, until OK
/// keeps the cameras as they are or Cancel gives every window met its first camera back.
class NoxVqCmdViewAngleManip final : public NoxStateCommand {
    NOX_CLASS(NoxVqCmdViewAngleManip, NoxStateCommand);

    NoxVqCmdViewAngleManip();
    ~NoxVqCmdViewAngleManip() override;

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Desactivate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    NoxString GetResourceFilename(int level) const override;
    NoxString GetResourceClass(int level) const override;
    bool IsOtherResourceFile(int level) const override;
    void BuildGraph() override;

    NoxViewAngleAgent* GetAgent() const { return _agent.get(); }
    NoxViewAngleDialog* GetDialog() const { return _dialog.get(); }

private:
    void OnProjectionChosen();
    void OnOK();
    void OnCancel();
    void ShowDialog(bool shown) const;

    NoxWeak<NoxViewAngleAgent> _agent;
    NoxWeak<NoxViewAngleDialog> _dialog;
    NoxAcquisitionAgent* _exitAgent;
};
