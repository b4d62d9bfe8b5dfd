#pragma once

#include "NoxBaseUnknown.h"
#include "NoxNotification.h"
#include "NoxUnicodeString.h"

#include <utility>

class NoxDlgStatusBar;

/// A line that the user has validated.
class NOX_API NoxPowerInputNotification : public NoxNotification {
    NOX_CLASS(NoxPowerInputNotification, NoxNotification);

    NoxPowerInputNotification(NoxUnicodeString label, NoxUnicodeString text)
        : _label(std::move(label)), _text(std::move(text)) {}

    /// What was shown in front of the line.
    const NoxUnicodeString& GetLabel() const { return _label; }
    /// With its blanks intact.
    const NoxUnicodeString& GetText() const { return _text; }

private:
    NoxUnicodeString _label;
    NoxUnicodeString _text;
};

/// The command line of the status bar.
class NOX_API NoxFrmPowerInput final : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxFrmPowerInput, NoxBaseUnknown);

    explicit NoxFrmPowerInput(NoxDlgStatusBar& statusBar);

    /// Null without a frame.
    static NoxFrmPowerInput* GetFrmPowerInput();

    /// Published on the power input, with a NoxPowerInputNotification.
    static const char* PowerInputEvent();
};
