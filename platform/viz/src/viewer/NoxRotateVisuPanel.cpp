/*
 * Measures drawing speed by turning the camera once around its target and taking a snapshot at
 * each step. The panel closes itself when its viewer is deleted.
 */
#include "NoxRotateVisuPanel.h"

#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxDlgButtons.h"
#include "NoxDlgContainers.h"
#include "NoxImageSupport.h"
#include "NoxMathConstants.h"
#include "NoxMathLine.h"
#include "NoxMathTransformation.h"

#include <chrono>

// Both the close button and the deletion of the viewer lead to a delayed destruction, so the panel
// is not destroyed inside its own notification.
NoxRotateVisuPanel::NoxRotateVisuPanel(NoxDialog* parent, Nox3DViewer& viewer, const NoxString& name, NoxDlgStyle style)
    : NoxDlgDialog(parent, name, style), _viewer(&viewer) {
    OfferButtons({Button::Close});
    SetDefaultButton(Button::Close);
    auto* const rotate = new NoxDlgPushButton(this, "Rotate");
    _time = new NoxDlgLabel(this, "Time");
    AddAnalyseNotificationCB(rotate, rotate->GetActivateNotification(), &NoxRotateVisuPanel::Rotate);
    AddAnalyseNotificationCB(this, GetCloseNotification(), &NoxCommand::RequestDelayedDestruction);
    AddCallback(this, &viewer, Delete(), &NoxCommand::RequestDelayedDestruction);
}

void NoxRotateVisuPanel::Rotate() {
    const NoxHandle<Nox3DViewer> viewer = _viewer.lock();
    Nox3DViewpoint* const camera = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    if (!camera) {
        return;
    }
    // Fixed before the loop, so that all steps turn about the same line. With 36 steps each would
    // be ten degrees, and together they bring the camera back to its start but for rounding.
    const NoxMathLine axis(camera->GetTarget(), camera->GetUpDirection());
    const NoxMathTransformation step(2 * NoxPI / kSteps, axis);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) {
        camera->SetOrigin(step * camera->GetOrigin());
        camera->SetSightDirection(step * NoxMathVector(camera->GetSightDirection()));
        // Taken inside the timed loop: the time shown covers the camera changes and the snapshots.
        NoxTakeSnapshot(viewer->GetSupport());
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    constexpr int kDecimals = 3;
    _time->SetTitle(NoxUnicodeString::FromNumber(kSteps) + " images in " +
                    NoxUnicodeString::FromFixed(spent.count(), kDecimals) + " s");
}
