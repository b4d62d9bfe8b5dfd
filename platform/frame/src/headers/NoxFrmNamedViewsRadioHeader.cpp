/*
 * Applies one of the standard cameras to the current viewer.
 */
#include "NoxFrmNamedViewsRadioHeader.h"

#include "NoxCamera.h"
#include "NoxFrmCurrent.h"

NoxFrmNamedViewsRadioHeader::NoxFrmNamedViewsRadioHeader(NoxString id) : NoxCommandHeader(std::move(id)) {}

NoxCommandHeader* NoxFrmNamedViewsRadioHeader::Clone() const {
    return new NoxFrmNamedViewsRadioHeader(*this);
}

void NoxFrmNamedViewsRadioHeader::SelectItem(int position, bool notify) {
    NoxViewer* const viewer = NoxFrmGetCurrentViewer();
    if (!viewer) {
        return;
    }
    const std::vector<NoxICamera_var> cameras = CreateStandardCameraList(*viewer);
    // Positions count from 1, in a list built afresh for the current viewer; position 1 takes
    // cameras[0], and one outside the list changes nothing. The camera is applied only with
    // `notify`.
    if (position < 1 || position > static_cast<int>(cameras.size())) {
        return;
    }
    if (notify) {
        ApplyCameraToViewer(*viewer, *cameras[static_cast<std::size_t>(position - 1)]);
    }
}
