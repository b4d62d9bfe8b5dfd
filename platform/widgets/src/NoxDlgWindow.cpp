#include "NoxDlgWindow.h"

#include "NoxApplication.h"

NoxDlgWindow::NoxDlgWindow(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDialog(parent, name, style), _closeControl(AddControl("WindowClose", [this] { OnWindowClose(); })) {
    SetVisibility(Visibility::Hidden);
}

NoxDlgWindow::NoxDlgWindow(NoxApplication& application, const NoxString& name, NoxDlgStyle style)
    : NoxDlgWindow(nullptr, name, style) {
    SetFather(&application);
}

void NoxDlgWindow::OnVisibilityChange() {
    if (IsShown()) {
        Raise();
    }
}

void NoxDlgWindow::OnWindowClose() {
    Notify(GetWindCloseNotification());
}
