/*
 * Offers a check box that switches the stereoscopic display of one viewer. The box reads the
 * viewer's state once, when the panel opens, and from then on writes each change to it; the panel
 * requests its own destruction when the viewer is deleted.
 */
#include "NoxStereoEditPanel.h"

#include "Nox3DViewer.h"
#include "NoxCallbackManager.h"
#include "NoxDlgButtons.h"

NoxStereoEditPanel::NoxStereoEditPanel(NoxDialog* parent, Nox3DViewer& viewer, const NoxString& name, NoxDlgStyle style)
    : NoxDlgDialog(parent, name, style) {
    OfferButtons({Button::Close});
    SetDefaultButton(Button::Close);
    auto* const stereo = new NoxDlgCheckButton(this, "Stereo");
    stereo->SetChecked(viewer.IsStereoscopic());

    AddAnalyseNotificationCB(stereo, stereo->GetModifyNotification(),
                             [&viewer, stereo] { viewer.SetStereoscopic(stereo->IsChecked()); });
    AddAnalyseNotificationCB(this, GetCloseNotification(), &NoxCommand::RequestDelayedDestruction);
    AddCallback(this, &viewer, Delete(), &NoxCommand::RequestDelayedDestruction);
    SetVisibility(Visibility::Shown);
}
