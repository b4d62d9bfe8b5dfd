#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxI3DCompassVisibility);

/// Shows or hides the compass of an editor (NoxFrmEditor::GetCompass), for whoever needs nothing more of it.
class NOX_API NoxI3DCompassVisibility : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxI3DCompassVisibility, NoxBaseUnknown);

    /// S_FALSE when it is so already; E_FAIL once the compass is destroyed.
    virtual HRESULT Show() = 0;
    virtual HRESULT Hide() = 0;
    virtual HRESULT GetVisibility(bool* visible) = 0;
};
