// What the window shows in its viewer, and the events that it follows.

#include "Nox2DViewpoint.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCamera.h"
#include "NoxCommandFactory.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxISO.h"
#include "NoxMultiViewWizard.h"
#include "NoxNavigParametersValue.h"
#include "NoxNavigViewer.h"
#include "NoxNavigation3DViewer.h"
#include "NoxOverview3DWindow.h"
#include "NoxSubTreeDlgManager.h"
#include "NoxViewConfig.h"
#include "NoxVisManager.h"
#include "WindowSupport.h"

#include <algorithm>
#include <utility>

using namespace nox::windows;

namespace {

/// The room that the immersive look leaves above and below the tree.
constexpr float kL3TopClipping = 26;
constexpr float kL3BottomClipping = 80;

} // namespace

// Connects the document and the editor's sets to what the viewer shows. It can be called again
// after the viewer was split or made whole, and does nothing until viewer, editor and root are all
// there.
void NoxFrmNavigGraphicWindow::AttachVisuManager() {
    const NoxViewer* const viewer = GetViewer();
    const NoxFrmEditor* const editor = GetEditor();
    if (!viewer || !editor || !_root) {
        return;
    }
    // Chosen once, the 3D viewpoint before the 2D one. Later calls keep it even if the viewer has
    // another main viewpoint by then, which is how AttachCells can tell the window's own viewpoint
    // from the other cells.
    if (!_mainViewpoint) {
        NoxViewpoint* const viewpoint3D = viewer->GetMain3DViewpoint();
        _mainViewpoint = viewpoint3D ? viewpoint3D : viewer->GetMain2DViewpoint();
    }
    // In a split the window's own viewpoint is one of the cells, and keeps what it was given before.
    if (AttachCells()) {
        return;
    }
    // Attaching takes the place of an earlier attachment, and keeps the representation.
    NoxViewpoint& viewpoint = *_mainViewpoint.get();
    NoxVisManager& manager = *NoxVisManager::GetVisManager();
    manager.AttachTo(NoxPathElement(_root.get()), viewpoint);
    manager.AttachPSOTo(*editor->GetPSO(), viewpoint);
    manager.AttachHSOTo(*editor->GetHSO(), viewpoint);
    manager.AttachTo(NoxPathElement(editor->GetISO()), viewpoint);
    // The exchange returns the former value and sets the flag, so the passive sets are attached on
    // the first pass only. A split returns earlier and leaves the flag alone; there
    // FollowMainViewpoint attaches them.
    if (!std::exchange(_attached, true)) {
        AttachPassiveSets(viewpoint);
    }
}

// Returns false when there are no cells, which tells the caller to attach the single viewpoint
// itself. It uses the editor and the root without a test, so it may run only after the checks in
// AttachVisuManager.
bool NoxFrmNavigGraphicWindow::AttachCells() {
    NoxViewer* const viewer = GetViewer();
    const std::vector<NoxDefinedViewpoint*> cells = GetCells(viewer);
    if (cells.empty()) {
        return false;
    }
    // Each cell of a split shows the document with the editor's sets; the one flagged main is the viewer's main view.
    const NoxFrmEditor& editor = *GetEditor();
    NoxVisManager& manager = *NoxVisManager::GetVisManager();
    for (const NoxDefinedViewpoint* const cell : cells) {
        // Cells without a viewpoint are passed over, and so is the window's own.
        if (Nox3DViewpoint* const viewpoint = cell->GetViewpoint(); viewpoint && viewpoint != _mainViewpoint.get()) {
            manager.AttachTo(NoxPathElement(_root.get()), *viewpoint);
            manager.AttachHSOTo(*editor.GetHSO(), *viewpoint);
            manager.AttachPSOTo(*editor.GetPSO(), *viewpoint);
            manager.AttachTo(NoxPathElement(editor.GetISO()), *viewpoint);
        }
    }
    if (Nox3DViewpoint* const main = FindMainCell(cells)) {
        viewer->SetMainViewpoint(*main);
    }
    return true;
}

// The editor must exist. The first set is attached as not pickable, so a pick goes past it to what
// lies beneath; the second is attached without that flag.
void NoxFrmNavigGraphicWindow::AttachPassiveSets(NoxViewpoint& viewpoint) {
    NoxVisManager& manager = *NoxVisManager::GetVisManager();
    manager.AttachTo(NoxPathElement(GetEditor()->GetFurtiveISO()), viewpoint, /*notPickable=*/true);
    manager.AttachTo(NoxPathElement(GetEditor()->GetBackgrdISO()), viewpoint);
}

// All these events end in WindowCB, which tells them apart by name. They come from different
// publishers: the layout, the viewer of the tree and the graphic viewer.
void NoxFrmNavigGraphicWindow::AddCB() {
    for (const char* const event : {VIEWER_ACTIVATED(), NoxFrmEditor::UIACTIVEOBJECT_CHANGED(), VIEWPOINT_CHANGED()}) {
        AddCallback(this, _frameLayout.get(), event, &NoxFrmNavigGraphicWindow::WindowCB);
    }
    AddCallback(this, GetNavigViewer(), NoxViewer::VIEWER_OVERVIEW_DESTROYED, &NoxFrmNavigGraphicWindow::WindowCB);
    FollowManipulation();
    // The wizard is made now, so that it takes this layout for its event.
    if (GetUIClass() != kImmersiveUI && NoxCast<NoxNavigation3DViewer>(GetGraphicViewer()) &&
        NoxMultiViewWizard::GetMultiViewWizard()) {
        AddCallback(this, _frameLayout.get(), NoxMultiViewWizard::VIEWPOINT_CONFIGURATION_CHANGED(),
                    &NoxFrmNavigGraphicWindow::WindowCB);
    }
}

// The subscription holds whether the snap is on or off, since WindowCB looks at _viewpointSnap
// only when a manipulation ends.
void NoxFrmNavigGraphicWindow::FollowManipulation() {
    AddCallback(this, NoxCast<Nox3DViewer>(GetGraphicViewer()), NoxViewer::VIEWER_END_VIEWPOINT_MANIPULATION,
                &NoxFrmNavigGraphicWindow::WindowCB);
}

void NoxFrmNavigGraphicWindow::RemoveCB() {
    // Names the subscriber alone, without publisher or event, so there is no list here to keep in
    // step with AddCB.
    RemoveSubscriberCallbacks(this);
}

// The last branch takes whatever the others do not name, which for the subscriptions of AddCB
// means an activated viewer or a changed active object. A new event without a branch of its own
// would be handled there as a changed active object.
void NoxFrmNavigGraphicWindow::WindowCB(const NoxEvent& event) {
    if (event.name == NoxViewer::VIEWER_OVERVIEW_DESTROYED) {
        UpdateCommand();
    } else if (event.name == NoxOverview3DWindow::OVERVIEW3DWINDOW_DELETED()) {
        // Drops the pointer and the subscription first, so that UpdateCommand finds no overview
        // and clears the mark.
        CloseOverview();
        UpdateCommand();
    } else if (event.name == NoxViewer::VIEWER_END_VIEWPOINT_MANIPULATION) {
        if (_viewpointSnap) {
            // The viewer that was manipulated is the publisher of the event, so that one is
            // turned.
            SnapViewpoint(NoxCast<NoxViewer>(event.publisher));
        }
    } else if (event.name == NoxMultiViewWizard::VIEWPOINT_CONFIGURATION_CHANGED()) {
        FollowViewpointConfiguration();
    } else if (event.name == VIEWPOINT_CHANGED()) {
        FollowMainViewpoint();
    } else if (_frameLayout) {
        FollowLayout(event.name == VIEWER_ACTIVATED());
    }
}

/// Feedback and handles are drawn in the main viewpoint alone, which in a split is one of its cells.
void NoxFrmNavigGraphicWindow::FollowMainViewpoint() {
    NoxFrmEditor* const editor = GetEditor();
    // Holds a viewer only if it is a 3D one; a 2D window has no passive sets to move and leaves
    // below.
    NoxViewer* const viewer = NoxCast<Nox3DViewer>(GetViewer());
    if (!editor || !viewer) {
        return;
    }
    Nox3DViewpoint& main = *viewer->GetMain3DViewpoint();
    AttachPassiveSets(main);
    const std::vector<NoxDefinedViewpoint*> cells = GetCells(viewer);
    // With fewer than two cells there is no other viewpoint from which the sets would have to be
    // taken.
    if (cells.size() < 2) {
        return;
    }
    NoxVisManager& manager = *NoxVisManager::GetVisManager();
    for (const NoxDefinedViewpoint* const cell : cells) {
        // With cells A, B and C and the main view moved from A to B, the sets have just been
        // attached to B and are now detached from A and C.
        if (Nox3DViewpoint* const viewpoint = cell->GetViewpoint(); viewpoint && viewpoint != &main) {
            manager.DetachFrom(NoxPathElement(editor->GetFurtiveISO()), *viewpoint, false);
            manager.DetachFrom(NoxPathElement(editor->GetBackgrdISO()), *viewpoint, false);
        }
    }
}

/// The current window shows its document in the cells that the wizard made, then tells that its viewer changed.
void NoxFrmNavigGraphicWindow::FollowViewpointConfiguration() {
    if (_frameLayout && _frameLayout->GetCurrentWindow() != this) {
        return;
    }
    // The cells are attached before the event goes out, so listeners find them complete. This
    // window listens too: FollowLayout then runs UpdateCommand, which renews the multi-viewpoint
    // mark.
    AttachVisuManager();
    if (_frameLayout && GetViewer()) {
        _frameLayout->GetCallbackManager()->DispatchCallbacks(VIEWER_ACTIVATED(), GetViewer());
    }
}

// Called only with a layout, which WindowCB has tested.
void NoxFrmNavigGraphicWindow::FollowLayout(bool viewerActivated) {
    const bool current = _frameLayout->GetCurrentWindow() == this;
    // An activated viewer switches the sub-trees of every window that gets the event, on for the
    // current one and off for the rest. A changed active object matters to the current window
    // alone.
    if (_subTrees && viewerActivated) {
        _subTrees->SetActive(current);
    } else if (_subTrees && current) {
        _subTrees->ShowUIActif();
    }
    if (current) {
        UpdateCommand();
    } else {
        // A window that is no longer current gives up both overviews. The 3D one is deleted, not
        // hidden, and nothing here opens it again when the window comes back.
        HideTreeOverview();
        CloseOverview();
    }
}

void NoxFrmNavigGraphicWindow::SnapViewpoint(NoxViewer* viewer) {
    if (!NoxCast<Nox3DViewer>(viewer) || !viewer->GetMainViewpoint()->Is3D()) {
        return;
    }
    const NoxMathVector sight = NoxQuery<NoxI3DCamera>(CreateCameraFromViewer(*viewer))->GetSightDirection();
    NoxUnicodeString nearest;
    // Starting at 0 with a strict comparison rules out cameras that look sideways or backwards,
    // and a tie keeps the earlier one. With a sight of (0.8, 0.6, 0), a camera along x scores 0.8
    // and one along y 0.6, so x is chosen.
    double bestAlignment = 0;
    for (const NoxICamera_var& standard : CreateStandardCameraList(*viewer)) {
        const NoxI3DCamera_var camera = NoxQuery<NoxI3DCamera>(standard);
        // A camera that is not 3D scores 0 and so can't be chosen, which is why its name is never
        // read through a null camera.
        if (const double alignment = camera ? sight.Dot(camera->GetSightDirection()) : 0; alignment > bestAlignment) {
            bestAlignment = alignment;
            nearest = camera->GetName();
        }
    }
    ApplyStandardCamera(*viewer, nearest);
}

void NoxFrmNavigGraphicWindow::SetBackgroundColor(float red, float green, float blue) {
    // The pointers let the loop change the parameters themselves, so all the calls below get the
    // limited values: 1.4 becomes 1 and -0.2 becomes 0.
    for (float* const component : {&red, &green, &blue}) {
        *component = std::clamp(*component, 0.0F, 1.0F);
    }
    if (_navigViewer) {
        _navigViewer->SetBackgroundColor({red, green, blue});
        // The sub-trees take the colour along with the tree's viewer, and are not coloured when
        // that viewer is missing.
        if (_subTrees) {
            _subTrees->SetBackgroundColor({red, green, blue});
        }
    }
    _parameters->SetBackgroundColor(red, green, blue);
    NoxFrmWindow::SetBackgroundColor(red, green, blue);
}

// Outside the immersive UI, off changes nothing. On subscribes to the context event of the graphic
// viewer, but only if that viewer is apart from the tree: not a single viewer, and not the one
// associated with the tree.
void NoxFrmNavigGraphicWindow::SetLookSpecificParameters(bool on) {
    if (GetUIClass() == kImmersiveUI) {
        SetL3Components(on);
    } else if (on && !IsSingleViewer() && (!GetTree() || GetTree()->getAssociatedViewer() != GetGraphicViewer())) {
        AddCallback(this, GetGraphicViewer(), NoxViewer::VIEWER_CONTEXT, &NoxFrmNavigGraphicWindow::ContextCB);
    }
}

// The same command serves both ways; a null root is what tells it apart when the look is switched
// off. The argument is a local, so it lasts only until this method returns.
void NoxFrmNavigGraphicWindow::SetL3Components(bool withRoot) {
    const NoxL3HorizonArgument argument{this, withRoot ? _root.get() : nullptr};
    NoxCreateCommand("NoxL3HorizonCmd", &argument);
}

// Needs both a tree and the immersive UI, and otherwise leaves the tree as it is.
void NoxFrmNavigGraphicWindow::ActivateL3Graph() {
    if (NoxNavigViewer* const tree = GetTree(); tree && GetUIClass() == kImmersiveUI) {
        tree->SetL3Clipping(kL3TopClipping, kL3BottomClipping, false);
        tree->setBackgroundVisibility(true);
        tree->SetAscencorPosition(0);
    }
}
