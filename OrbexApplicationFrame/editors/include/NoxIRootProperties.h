#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"
#include "NoxString.h"

NOX_DECLARE_INTERFACE(NoxIRootProperties, "8A004B50-FDC3-0000-0280-030BF0000000");

/// Implemented by model objects that name the property pages that matter for them, so that the Properties dialog
/// can open without creating every page of the application.
class NOX_API NoxIRootProperties : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIRootProperties, NoxBaseUnknown);

    /// The class names of the object's main property editors.
    virtual NoxListValNoxString GetEditorClassNames() = 0;
    /// Whether the object's main editors are enough for it: false asks the dialog to offer every page at once.
    /// The library itself never asks.
    virtual bool HasOnlyMainEditors() { return true; }
};
