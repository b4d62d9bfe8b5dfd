/*
 * Runs a colour chooser panel as a command, and paints the chosen colour on the layout's current
 * window and on a viewer when the caller gave one. CurrentColorChooser points to the open panel,
 * so that callers can test it before they start a second command. Apply paints, Cancel closes, and
 * OK does both in that order; closing also requests the end of the command.
 */
#include "NoxFrmBackgroundColorCmd.h"

#include "NoxCallbackManager.h"
#include "NoxColorChooserPanel.h"
#include "NoxDlgDocument.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxViewer.h"

#include <utility>

namespace {

constexpr NoxDlgStyle kPanelStyle = 512;

float ToFraction(int component) {
    // The cast comes before the division, so that the result keeps its fraction even if the full
    // intensity is an integer.
    return static_cast<float>(component) / NoxColorChooserPanel::kFullIntensity;
}

} // namespace

NoxColorChooserPanel* NoxFrmBackgroundColorCmd::CurrentColorChooser = nullptr;

NoxFrmBackgroundColorCmd::NoxFrmBackgroundColorCmd(NoxViewer* viewer)
    : NoxCommand(NoxFrmLayout::GetCurrentLayout(), "NoxFrmBackgroundColorCmd"),
      _layout(NoxFrmLayout::GetCurrentLayout()), _viewer(viewer),
      _panel(new NoxColorChooserPanel(NoxFrmLayout::applicationWindow, "ColorChooser", kPanelStyle)) {
    NoxColorChooserPanel* const panel = _panel.get();
    panel->SetFather(this);
    AddAnalyseNotificationCB(panel, panel->GetOKNotification(), &NoxFrmBackgroundColorCmd::OKCB);
    AddAnalyseNotificationCB(panel, panel->GetApplyNotification(), &NoxFrmBackgroundColorCmd::ApplyCB);
    AddAnalyseNotificationCB(panel, panel->GetCancelNotification(), &NoxFrmBackgroundColorCmd::CancelCB);
    // The panel also goes with the main window.
    AddCallback(this, panel, Delete(), &NoxFrmBackgroundColorCmd::CancelCB);
    CurrentColorChooser = panel;
    panel->SetVisibility(NoxDialog::Visibility::Shown);
}

NoxFrmBackgroundColorCmd::~NoxFrmBackgroundColorCmd() {
    ClosePanel();
}

void NoxFrmBackgroundColorCmd::OKCB() {
    BKGColor();
    CancelCB();
}

void NoxFrmBackgroundColorCmd::CancelCB() {
    ClosePanel();
    RequestDelayedDestruction();
}

void NoxFrmBackgroundColorCmd::BKGColor() {
    const auto [red, green, blue] = _panel->GetSelectedColor();
    // The window is looked up at each paint, so the colour goes to the window that is current at
    // that moment, not to the one at the start.
    if (NoxFrmWindow* const window = _layout ? _layout->GetCurrentWindow() : nullptr) {
        window->SetBackgroundColor(ToFraction(red), ToFraction(green), ToFraction(blue));
    }
    if (NoxViewer* const viewer = _viewer.get()) {
        viewer->SetBackgroundColor({ToFraction(red), ToFraction(green), ToFraction(blue)});
    }
}

void NoxFrmBackgroundColorCmd::ClosePanel() {
    // Emptying _panel first makes a second run, from the destructor after CancelCB, work on null.
    // It then leaves alone a chooser that a newer command has opened meanwhile.
    NoxColorChooserPanel* const panel = std::exchange(_panel, {}).get();
    if (CurrentColorChooser == panel) {
        CurrentColorChooser = nullptr;
    }
    NoxCommandDeletion(panel);
}
