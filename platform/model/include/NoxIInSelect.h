#pragma once

#include "NoxBaseUnknown.h"

class NoxFrmEditor;

NOX_DECLARE_INTERFACE(NoxIInSelect);

/// An object of the UI-active path that wants to know while the user is in the Select command.
class NOX_API NoxIInSelect : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIInSelect, NoxBaseUnknown);

    virtual void EnterSelect(NoxFrmEditor* editor) = 0;
    virtual void LeaveSelect(NoxFrmEditor* editor) = 0;
};
