/*
 * Offers a spinner for typing or stepping a view angle, with OK and Cancel. Three spinner
 * notifications, for a modified value and for a button going down or up, are merged into a single
 * change notification sent to the father command.
 */
#include "NoxViewAngleEditDialog.h"

#include "NoxCleaner.h"
#include "NoxDlgRangedValue.h"

namespace {

constexpr const char* kName = "NoxViewAngleEditDialog";
constexpr const char* kSpinnerName = "AngleValueSpinner";
constexpr NoxDlgStyle kWindowStyle = 0x1240C00;
constexpr NoxDlgStyle kSpinnerStyle = 0x40000;

/// Half degrees from 1 to 80 degrees, written with four significant digits.
constexpr float kMinimum = 1;
constexpr float kMaximum = 80;
// The range divided by the steps gives the increment: (80 - 1) / 158 = 0.5.
constexpr int kStepCount = 158;
constexpr int kSignificantDigits = 4;

} // namespace

NoxViewAngleEditDialog::NoxViewAngleEditDialog(NoxDialog* parent, NoxCommand* father)
    : NoxFrmDialog(parent, kName, kWindowStyle), _spinner(new NoxDlgSpinner(this, kSpinnerName, kSpinnerStyle)),
      _change(NoxNew<NoxDlgSpinnerModifyNotification>()) {
    // The father is the receiver of every change sent by SendChange.
    SetFather(father);
    SetDefaultOrientation(NoxDlgLayout::Orientation::Vertical);
    SetDefaultButton(Button::OK);
    OfferButtons({Button::OK, Button::Cancel});
    _spinner->SetRange(kMinimum, kMaximum, kStepCount);
    _spinner->SetSignificantDigits(kSignificantDigits);
    Attach4Sides(_spinner);
    for (NoxNotification* const notification :
         {_spinner->GetModifyNotification(), _spinner->GetButtonDownNotification(),
          _spinner->GetButtonUpNotification()}) {
        AddAnalyseNotificationCB(_spinner, notification, &NoxViewAngleEditDialog::SendChange);
    }
}

NoxViewAngleEditDialog::~NoxViewAngleEditDialog() {
    // A receiver may still be handling it in the event that destroys the dialog.
    NoxCleaner::DeleteOnTransactionEnd(_change.get());
}

void NoxViewAngleEditDialog::SetValue(float value, bool notify) {
    // Stored before the spinner is set, so a handler run by the spinner's notification already
    // finds the new value.
    _value = value;
    _spinner->SetValue(value, notify);
}

float NoxViewAngleEditDialog::GetSpinnerValue() const {
    return _spinner->GetValue();
}

NoxString NoxViewAngleEditDialog::GetResourceFilename(int level) const {
    // Level 0 is this dialog's own resource; higher levels go to the base class less one, so 1
    // asks it for its level 0.
    return level <= 0 ? kName : NoxFrmDialog::GetResourceFilename(level - 1);
}

void NoxViewAngleEditDialog::SendChange() {
    // The same notification object serves each change and no angle is put into it here;
    // GetSpinnerValue gives the current one.
    SendNotification(GetFather(), _change.get());
}
