#pragma once

#include "NoxCommandHeader.h"

/// The choice among the standard views of the current 3D viewer, in the order of CreateStandardCameraList. Choosing
/// one applies it to the viewer of the current window.
class NOX_API NoxFrmNamedViewsRadioHeader : public NoxCommandHeader {
    NOX_CLASS(NoxFrmNamedViewsRadioHeader, NoxCommandHeader);

    explicit NoxFrmNamedViewsRadioHeader(NoxString id);

    NoxCommandHeader* Clone() const override;

    /// From 1. With `notify`, the view is applied; a position out of range changes nothing.
    void SelectItem(int position, bool notify);

protected:
    NoxFrmNamedViewsRadioHeader(const NoxFrmNamedViewsRadioHeader& other) = default;
};
