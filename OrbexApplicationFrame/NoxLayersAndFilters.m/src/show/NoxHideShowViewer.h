#pragma once

#include "NoxIHideShow.h"

/// The hide/show space of a viewer: that of its main viewpoint.
class NoxHideShowViewer final : public NoxIHideShow {
    NOX_CLASS(NoxHideShowViewer, NoxBaseUnknown, NoxIHideShow);

    int IsShowSpace() override;
};
