/*
 * Mirrors the representations of one 2D viewpoint in a small viewer of its own, and fills and
 * reframes that viewer again at each update of the watched one.
 */
#include "Overview2D.h"

#include "Nox2DViewer.h"
#include "Nox2DViewpoint.h"
#include "NoxCallbackManager.h"

namespace nox {
namespace {

constexpr int kSide = 200;

} // namespace

Overview2D::Overview2D(NoxViewer& watched, Nox2DViewpoint& viewpoint)
    : NoxDlgDialog(&watched, "Overview2D"), _watched(watched), _viewpoint(&viewpoint),
      _viewer(new Nox2DViewer(this, "OverView", 0, kSide, kSide)) {
    OfferButtons({});
    Attach4Sides(_viewer);
    _viewer->SetBackgroundColor(watched.GetBackgroundColor());
    AddCallback(this, &watched, NoxViewer::VIEWER_UPDATE, &Overview2D::Follow);
    Follow();
    SetVisibility(Visibility::Shown);
}

void Overview2D::OnWindowClose() {
    RequestDelayedDestruction();
    NoxPublish(_watched, NoxViewer::VIEWER_OVERVIEW_DESTROYED);
}

void Overview2D::Follow() {
    // The weak pointer is empty once the viewpoint has died; the overview then keeps its last
    // content.
    if (_viewpoint) {
        for (NoxRep* const rep : _viewpoint->GetRepList()) {
            _viewer->GetMain2DViewpoint()->AddRep(*rep);
        }
        _viewer->Reframe();
    }
}

} // namespace nox
