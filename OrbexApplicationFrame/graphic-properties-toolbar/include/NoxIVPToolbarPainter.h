#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"

#include <vector>

class NoxPathElement;

NOX_DECLARE_INTERFACE(NoxIVPToolbarPainter, "6C1F0E52-93A4-4B7D-8E21-5D0B7A3C9F14");

/// What a workbench may add to the property painter: element types that it may pick, and the painting itself.
class NOX_API NoxIVPToolbarPainter : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIVPToolbarPainter, NoxBaseUnknown);

    /// Leaves `apply` non-zero when the toolbar must still paint the targets with the source's properties.
    virtual HRESULT ApplicatePainter(const std::vector<NoxPathElement*>& targets, NoxPathElement* source,
                                     int& apply) = 0;
    /// Appends the names of further interfaces whose elements the painter may pick.
    virtual HRESULT GetListInterfaces(std::vector<NoxString>& names) = 0;
};

/// What a workbench derives from: it adds no type, and leaves the painting to the toolbar.
class NOX_API NoxExtIVPToolbarPainter : public NoxIVPToolbarPainter {
    NOX_CLASS(NoxExtIVPToolbarPainter, NoxBaseUnknown, NoxIVPToolbarPainter);

    HRESULT ApplicatePainter(const std::vector<NoxPathElement*>& targets, NoxPathElement* source, int& apply) override;
    HRESULT GetListInterfaces(std::vector<NoxString>& names) override;
};

/// The current workshop's current workbench's, or null.
NoxHandle<NoxIVPToolbarPainter> NoxGetWorkbenchPainter();
