#pragma once

#include "NoxDialog.h"

#include <string_view>

class NoxApplication;

NOX_NOTIFICATION(NoxDlgWindCloseNotification, NoxNotification);

/// A widget with a title bar. It starts hidden. Its control "WindowClose" only notifies: the receiver does the closing.
class NOX_API NoxDlgWindow : public NoxDialog {
    NOX_CLASS(NoxDlgWindow, NoxDialog);

    NoxDlgWindow(NoxDialog* parent, const NoxString& name, NoxDlgStyle style = 0);
    /// A window without a parent, whose father is the application.
    NoxDlgWindow(NoxApplication& application, const NoxString& name, NoxDlgStyle style = 0);

    NoxGestureResult PressWindowClose() { return _closeControl.Press(); }

    NoxNotification* GetWindCloseNotification() { return NotificationOf<NoxDlgWindCloseNotification>(); }

    std::string_view GetKind() const override { return "window"; }

protected:
    void OnVisibilityChange() override;
    virtual void OnWindowClose();

private:
    NoxDialog& _closeControl;
};
