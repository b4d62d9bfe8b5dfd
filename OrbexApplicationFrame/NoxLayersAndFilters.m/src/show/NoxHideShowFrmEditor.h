#pragma once

#include "NoxIHideShow.h"

/// The hide/show space of an editor: that of the viewer of the current window.
class NoxHideShowFrmEditor final : public NoxIHideShow {
    NOX_CLASS(NoxHideShowFrmEditor, NoxBaseUnknown, NoxIHideShow);

    /// 1 without a layout, a current window or a viewer.
    int IsShowSpace() override;
};
