/*
 * Owns the support and the home viewpoints of one viewer, decides which viewpoint is main, and
 * gathers redraw requests. Viewpoints are added to the support through this class, which keeps the
 * overlay in front and announces changes to the set. Draw does not draw: it schedules one
 * VIEWER_UPDATE for the end of the interaction, however many requests come before it.
 */
#include "NoxVizViewer.h"

#include "Nox2DViewpoint.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxInteraction.h"
#include "NoxSupport.h"
#include "events/HeldBack.h"

#include <algorithm>
#include <utility>

NoxVizViewer::NoxVizViewer(int width, int height) : NoxVizViewer(width, height, nullptr) {}

// A null home3D makes a viewer for 2D only. The overlay is added in front of the others.
NoxVizViewer::NoxVizViewer(int width, int height, NoxHandle<Nox3DViewpoint> home3D)
    : _support(NoxNew<NoxSupport>(width, height)), _home3D(std::move(home3D)), _home2D(NoxNew<Nox2DViewpoint>()),
      _overlay(NoxNew<Nox2DViewpoint>(NoxMathO2D, Nox2DViewpoint::kPixelZoom)) {
    if (_home3D) {
        _home3D->SetViewport({0, 0, _support->GetWidth(), _support->GetHeight()});
        _support->AddViewpoint(*_home3D);
    }
    _support->AddViewpoint(*_home2D);
    _support->AddViewpoint(*_overlay, true);
    _support->SetRedrawHandler([this] { Draw(); });
}

NoxVizViewer::~NoxVizViewer() {
    // The handler holds this object, so it is cleared before the removals below, which could
    // otherwise call back into a viewer being destroyed.
    _support->SetRedrawHandler({});
    // The support would release them too.
    if (_home3D) {
        _support->RemoveViewpoint(*_home3D);
    }
    _support->RemoveViewpoint(*_home2D);
    _support->RemoveViewpoint(*_overlay);
}

void NoxVizViewer::OnLastRelease() {
    NoxPublish(*this, VIEWER_DESTROYED);
}

NoxSupport& NoxVizViewer::GetSupport() const {
    return *_support;
}

NoxGraphicSize NoxVizViewer::GetGraphicSize() const {
    return {_support->GetWidth(), _support->GetHeight()};
}

void NoxVizViewer::SetGraphicSize(int width, int height) {
    // First, because those who hear of the support's new size copy this rectangle.
    if (_home3D) {
        // Never below one pixel, even when the window collapses to nothing.
        _home3D->SetViewport({0, 0, std::max(width, 1), std::max(height, 1)});
    }
    _support->SetSize(width, height);
    Draw();
}

void NoxVizViewer::AddViewpoint(NoxViewpoint& viewpoint, bool inFront) {
    // Asked before the adding, since afterwards the answer would be yes in either case. Adding a
    // viewpoint again requests a redraw but publishes no change.
    const bool isNew = !_support->HasViewpoint(viewpoint);
    _support->AddViewpoint(viewpoint, inFront);
    if (inFront && &viewpoint != _overlay.get() && _support->HasViewpoint(*_overlay)) {
        // Traps and other passing marks are drawn over all, and picked first.
        _support->RemoveViewpoint(*_overlay);
        _support->AddViewpoint(*_overlay, true);
    }
    Draw();
    if (isNew) {
        NoxPublish(*this, VIEWER_VIEWPOINTS_CHANGED);
    }
}

void NoxVizViewer::RemoveViewpoint(NoxViewpoint& viewpoint) {
    const bool wasAdded = _support->HasViewpoint(viewpoint);
    _support->RemoveViewpoint(viewpoint);
    Draw();
    if (wasAdded) {
        NoxPublish(*this, VIEWER_VIEWPOINTS_CHANGED);
    }
}

// The viewpoint set explicitly wins, then the 3D one, then the 2D one.
NoxViewpoint* NoxVizViewer::GetMainViewpoint() const {
    if (_main) {
        return _main.get();
    }
    if (Nox3DViewpoint* const viewpoint = GetMain3DViewpoint()) {
        return viewpoint;
    }
    return GetMain2DViewpoint();
}

// The comparison includes the fallbacks: naming the home 3D viewpoint while it is main by default
// changes and publishes nothing.
void NoxVizViewer::SetMainViewpoint(NoxViewpoint& viewpoint) {
    if (&viewpoint == GetMainViewpoint()) {
        return;
    }
    _main = &viewpoint;
    // The main viewpoint of the other kind is kept, so making a 2D viewpoint main does not lose
    // the current 3D one.
    if (viewpoint.Is3D()) {
        _main3D = NoxCast<Nox3DViewpoint>(&viewpoint);
    } else {
        _main2D = NoxCast<Nox2DViewpoint>(&viewpoint);
    }
    NoxPublish(*this, VIEWER_MAINVIEWPOINT_CHANGED);
}

Nox3DViewpoint* NoxVizViewer::GetMain3DViewpoint() const {
    return _main3D ? _main3D.get() : _home3D.get();
}

Nox2DViewpoint* NoxVizViewer::GetMain2DViewpoint() const {
    return _main2D ? _main2D.get() : _home2D.get();
}

Nox2DViewpoint* NoxVizViewer::GetOverlayViewpoint() const {
    return _overlay.get();
}

void NoxVizViewer::Draw() {
    ++_drawRequestCount;
    // Only the request that finds the flag down schedules an update: three calls in one
    // interaction raise the count by three and publish once.
    if (!std::exchange(_updatePending, true)) {
        NoxInteraction::AtEnd(NoxInteraction::Phase::Redraws, *this, [this] {
            nox::RunOutsideTransactionsAndWalks(*this, [this] {
                // Lowered before publishing, so that a Draw called by a listener schedules a
                // further update and is not lost.
                _updatePending = false;
                NoxPublish(*this, VIEWER_UPDATE);
            });
        });
    }
}

// Differs from its base only in bringing a home 3D viewpoint, which then becomes main by default.
NoxViz3DViewer::NoxViz3DViewer(int width, int height) : NoxVizViewer(width, height, NoxNew<Nox3DViewpoint>()) {}
