#pragma once

#include "NoxHandle.h"
#include "NoxIHideShow.h"

class NoxHideShowManager;

/// The hide/show space of an editor: that of the viewer of the current window. A swap turns that viewer's listed
/// viewpoints and its main one, then gives the viewer the background of the space and redraws it.
class NoxHideShowFrmEditor final : public NoxIHideShow {
    NOX_CLASS(NoxHideShowFrmEditor, NoxBaseUnknown, NoxIHideShow);

    NoxHideShowFrmEditor();

    /// E_FAIL without a current viewer, or when its main viewpoint is not the one of its kind; the listed viewpoints
    /// have turned already then.
    HRESULT SwapToShowSpace() override;
    HRESULT SwapToNoShowSpace() override;
    /// 1 without a layout, a current window or a viewer.
    int IsShowSpace() override;

    /// An editor lists no viewpoints of its own.
    void AddViewpoint(NoxViewpoint* /*viewpoint*/) override {}
    HRESULT RemoveViewpoint(NoxViewpoint* /*viewpoint*/) override { return S_OK; }
    const std::vector<NoxViewpoint*>* GetViewpointList() override { return nullptr; }

private:
    NoxHandle<NoxHideShowManager> _manager;
};
