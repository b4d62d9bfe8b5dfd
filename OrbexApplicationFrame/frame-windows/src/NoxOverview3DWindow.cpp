/*
 * Builds a dialog around a reduced viewer made from the given one, shows it from the constructor,
 * and tells the current layout when the user closes it. The size is taken once, at construction: a
 * viewer of 900 by 600 gives an overview of 300 by 200.
 */
#include "NoxOverview3DWindow.h"

#include "NoxCallbackManager.h"
#include "NoxFrmLayout.h"
#include "NoxOverview3DViewer.h"
#include "window/WindowSupport.h"

namespace {

constexpr NoxDlgStyle kDialogStyle = 0x4000;
constexpr int kReduction = 3;

} // namespace

NoxOverview3DWindow::NoxOverview3DWindow(NoxDialog* parent, NoxViewer* viewer, const NoxString& name)
    : NoxDlgDialog(parent, name, kDialogStyle) {
    OfferButtons({});
    // Without a viewer the dialog still opens, but stays empty.
    if (viewer) {
        const NoxDlgRect rect = viewer->GetRectDimensions();
        Attach4Sides(new NoxOverview3DViewer(this, *viewer, "OverView", nox::windows::kViewerStyle,
                                             rect.width / kReduction, rect.height / kReduction));
    }
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &NoxOverview3DWindow::CloseCB);
    SetVisibility(Visibility::Shown);
}

const char* NoxOverview3DWindow::OVERVIEW3DWINDOW_DELETED() {
    return "NoxOverview3DWindowOVERVIEW3DWINDOW_DELETEDEvt";
}

NoxString NoxOverview3DWindow::GetResourceFilename(int level) const {
    return level == 0 ? "NoxOverview3DWindow" : NoxDlgDialog::GetResourceFilename(level - 1);
}

void NoxOverview3DWindow::CloseCB() {
    // The destruction is only requested here, so the dialog still exists as the publisher when the
    // callbacks run below.
    RequestDelayedDestruction();
    if (NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout()) {
        layout->GetCallbackManager()->DispatchCallbacks(OVERVIEW3DWINDOW_DELETED(), this);
    }
}
