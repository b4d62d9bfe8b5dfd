#pragma once

#include "NoxDlgWindow.h"

#include <string_view>

NOX_NOTIFICATION(NoxDlgEscapeNotification, NoxNotification);

/// The main window, or the parent of the document windows. Unlike other windows it starts shown.
class NOX_API NoxDlgDocument : public NoxDlgWindow {
    NOX_CLASS(NoxDlgDocument, NoxDlgWindow);

    NoxDlgDocument(NoxDialog* parent, const NoxString& name, NoxDlgStyle style = 0);
    NoxDlgDocument(NoxApplication& application, const NoxString& name, NoxDlgStyle style = 0);

    /// The document window in front; null when there is none or it is doomed.
    NoxDialog* MDIGetActive() const;
    void MDISetActive(NoxDialog* window) { _active = window; }

    /// The first of these takes it: a drag, the open contextual menu, a widget below, the active command.
    NoxGestureResult PressEscape();

    NoxNotification* GetEscapeNotification() { return NotificationOf<NoxDlgEscapeNotification>(); }

    std::string_view GetKind() const override { return "document"; }

private:
    static bool OfferEscape(NoxDialog* widget);

    NoxWeak<NoxDialog> _active;
};
