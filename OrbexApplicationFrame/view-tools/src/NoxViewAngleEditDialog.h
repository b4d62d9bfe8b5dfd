#pragma once

#include "NoxDlgDialog.h"
#include "NoxHandle.h"

class NoxDlgSpinner;

/// The small dialog in which the value of a circle slider is typed. Every change of its spinner, and every press and
/// release of its arrows, sends the dialog's change notification to its father.
class NoxViewAngleEditDialog final : public NoxFrmDialog {
    NOX_CLASS(NoxViewAngleEditDialog, NoxFrmDialog);

    NoxViewAngleEditDialog(NoxDialog* parent, NoxCommand* father);
    ~NoxViewAngleEditDialog() override;

    /// Sets the spinner and keeps the value, which `GetValue` gives back whatever is typed since.
    void SetValue(float value, bool notify);
    float GetValue() const { return _value; }
    /// What the spinner shows now.
    float GetSpinnerValue() const;

    NoxNotification* GetChangeNotification() const { return _change.get(); }

    NoxString GetResourceFilename(int level) const override;

private:
    void SendChange();

    NoxDlgSpinner* _spinner;
    float _value = 0;
    NoxHandle<NoxNotification> _change;
};
