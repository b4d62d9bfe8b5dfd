#pragma once

#include "NoxIHideShow.h"
#include "NoxWeak.h"

#include <vector>

class NoxViewer;

/// The hide/show space of a viewer: that of its main viewpoint, which its other listed viewpoints follow, and the
/// background that goes with it.
class NoxHideShowViewer final : public NoxIHideShow {
    NOX_CLASS(NoxHideShowViewer, NoxBaseUnknown, NoxIHideShow);

    /// Puts every listed viewpoint and the main one back in the show space, and the saved background back.
    HRESULT SwapToShowSpace() override;
    /// Gives the viewer the no-show background; the editor turns the viewpoints.
    HRESULT SwapToNoShowSpace() override;
    int IsShowSpace() override;

    /// A viewpoint is listed once. A viewpoint that dies leaves the list.
    void AddViewpoint(NoxViewpoint* viewpoint) override;
    HRESULT RemoveViewpoint(NoxViewpoint* viewpoint) override;
    const std::vector<NoxViewpoint*>* GetViewpointList() override;

private:
    NoxViewer& GetViewer() const;
    void ForgetDeadViewpoints();

    std::vector<NoxWeak<NoxViewpoint>> _listed;
    /// What GetViewpointList lends: the live ones of `_listed`.
    std::vector<NoxViewpoint*> _lent;
};
