// The window's life, its tree and its settings.

#include "NoxFrmNavigGraphicWindow.h"

#include "Nox2DViewpoint.h"
#include "Nox3DViewpoint.h"
#include "NoxDlgContainers.h"
#include "NoxDlgSplitter.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindowCommand.h"
#include "NoxGestureNotifications.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxIHideShow.h"
#include "NoxINavigateObject.h"
#include "NoxISO.h"
#include "NoxIndicator.h"
#include "NoxNavigBox.h"
#include "NoxNavigController.h"
#include "NoxNavigParametersValue.h"
#include "NoxNavigViewer.h"
#include "NoxNavigation2DViewer.h"
#include "NoxNavigation3DViewer.h"
#include "NoxSubTreeDlgManager.h"
#include "NoxViewConfig.h"
#include "NoxViewpointEditor.h"
#include "NoxVisManager.h"
#include "WindowSupport.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace nox::windows;

namespace {

constexpr NoxDlgStyle kSplitterStyle = 0x40000;

/// A state is stored as its position here. The first is never restored: no window opens empty.
constexpr std::array kStoredStates = {State::Neither, State::GeometryOnly, State::TreeOnly, State::Both};

// For example TreeOnly gives 2 and Both gives 3; a state missing from the list would give 4, which
// ReadSettings refuses. Reordering the list would change the meaning of values that users have
// already stored.
int ToStoredValue(State state) {
    return static_cast<int>(std::ranges::find(kStoredStates, state) - kStoredStates.begin());
}

// The state is remembered for each document class, not for each document. Without an editor, a
// document or a class name, the default class identifier completes the key, so such windows share
// one entry.
NoxString GetStateKey(const NoxFrmEditor* editor) {
    const NoxDocument* const document = editor ? editor->GetDocument() : nullptr;
    const NoxString documentClass = document ? document->IsA() : "";
    return NoxString("WindowState.") + (documentClass.IsEmpty() ? NoxString(kDefaultClassId) : documentClass);
}

// Without an editor the list is empty, and the loops that connect or disconnect a viewer then do
// nothing.
std::vector<NoxISO*> GetInteractiveSets(const NoxFrmEditor* editor) {
    if (!editor) {
        return {};
    }
    return {editor->GetISO(), editor->GetFurtiveISO(), editor->GetBackgrdISO()};
}

} // namespace

// The other two constructors delegate to this one, so the splitter, the parameters and the root
// exist before either of them creates a tree. No viewer is known yet at this stage.
NoxFrmNavigGraphicWindow::NoxFrmNavigGraphicWindow(const NoxString& name, NoxFrmEditor* editor, NoxBaseUnknown_var root)
    : NoxFrmWindow(name, editor), _root(std::move(root)), _frameLayout(NoxFrmLayout::GetCurrentLayout()),
      _splitter(new NoxDlgSplitter(GetViewerFrame(), name, kSplitterStyle)),
      _parameters(std::make_unique<NoxNavigParametersValue>()) {
    GetViewerFrame()->Attach4Sides(_splitter);
    // From now on the editor keeps its viewers in the space of their main viewpoints.
    if (editor) {
        NoxQuery<NoxIHideShow>(editor);
    }
}

NoxFrmNavigGraphicWindow::NoxFrmNavigGraphicWindow(const NoxString& name, NoxFrmEditor* editor, NoxBaseUnknown_var root,
                                                   const char* classId, int depth, bool duplicate)
    : NoxFrmNavigGraphicWindow(name, editor, std::move(root)) {
    // Only with the plain interface and look is the tree made at once. In the other cases it is
    // left to AdoptGraphicViewer, which creates it together with the viewer.
    if (GetUIClass() == kPlainUI && GetLookLevel() == kPlainLook) {
        CreateTreeFrame(classId, duplicate, depth, kTreeWidth, kViewerHeight);
    }
}

NoxFrmNavigGraphicWindow::NoxFrmNavigGraphicWindow(const NoxString& name, NoxBaseUnknown_var root, NoxFrmEditor* editor,
                                                   const char* classId, int width, int height, int depth,
                                                   bool duplicate)
    : NoxFrmNavigGraphicWindow(name, editor, std::move(root)) {
    // Here the tree is created whatever the look, in the size that the caller gives.
    CreateTreeFrame(classId, duplicate, depth, width, height);
}

NoxFrmNavigGraphicWindow::~NoxFrmNavigGraphicWindow() {
    // Callbacks go first, so that none reaches the window while its parts are being taken down.
    RemoveCB();
    for (NoxCommand* const display : {_normalDisplay.get(), _mirrorDisplay.get()}) {
        if (display) {
            display->RequestDelayedDestruction();
        }
    }
    for (NoxDialog* const frame : {_graphicFrame.get(), _treeFrame.get()}) {
        // A frame that still has a parent is left to that parent. One that is detached from the
        // dialog tree has nobody else to destroy it.
        if (frame && !frame->GetParent()) {
            frame->RequestDelayedDestruction();
        }
    }
    // The viewer dies after the window, and would release a viewpoint that it still shows.
    while (_ownGraphViewpoint && !_ownGraphViewpoint->GetSupports().empty()) {
        // Each removal has to shorten the list of supports, since that is what ends the loop.
        // Taking the last one avoids iterating over a list that changes meanwhile.
        _ownGraphViewpoint->GetSupports().back()->RemoveViewpoint(*_ownGraphViewpoint);
    }
}

void NoxFrmNavigGraphicWindow::DeleteWindow() {
    // The member is emptied before Close() is called, so a call that comes back here during the
    // closing finds no manager and does not close it twice. The local handle keeps the manager
    // alive until then.
    if (const NoxHandle<NoxSubTreeDlgManager> subTrees = std::exchange(_subTrees, nullptr)) {
        subTrees->Close();
    }
    if (_navigBox) {
        _navigBox->RemoveAllRoots();
    }
    DropCells();
    // The exchange makes the detaching happen once, even if the method is called again. It is
    // evaluated only when there is a viewpoint, so the flag is not lost without one.
    if (NoxViewpoint* const viewpoint = _mainViewpoint.get(); viewpoint && std::exchange(_attached, false)) {
        NoxVisManager& manager = *NoxVisManager::GetVisManager();
        manager.DetachPSOFrom(*viewpoint);
        manager.DetachHSOFrom(*viewpoint);
        manager.DetachFrom(*viewpoint, true);
    }
    // The member is null from here on, while the temporary handle still holds the viewer until the
    // call has returned. The base class comes last, when nothing of this class is attached any
    // more.
    UnsetViewerSelectable(std::exchange(_navigViewer, {}).get());
    NoxFrmWindow::DeleteWindow();
}

/// The cells show the document no more, and the viewer is left whole.
void NoxFrmNavigGraphicWindow::DropCells() {
    // Only a viewer that can be split has cells; for any other, or none, there is nothing to drop.
    const NoxI3DMultiViewpointViewer_var split = NoxQuery<NoxI3DMultiViewpointViewer>(GetGraphicViewer());
    if (!split) {
        return;
    }
    NoxVisManager& manager = *NoxVisManager::GetVisManager();
    for (NoxDefinedViewpoint* const cell : split->GetViewpointCells()) {
        if (Nox3DViewpoint* const viewpoint = cell->GetViewpoint()) {
            manager.DetachPSOFrom(*viewpoint);
            manager.DetachHSOFrom(*viewpoint);
            manager.DetachFrom(*viewpoint, true);
        }
    }
    // The configuration is cleared after the loop because the cells are reached through it; each
    // viewpoint has to be detached while it can still be found.
    split->SetViewConfig(nullptr);
}

NoxNavigBox* NoxFrmNavigGraphicWindow::GetNavigBox() {
    return _navigBox.get();
}

NoxViewer* NoxFrmNavigGraphicWindow::GetNavigViewer() const {
    return _navigViewer.get();
}

// Null until CreateNavigBox has run, so callers that may come earlier have to test it.
NoxNavigViewer* NoxFrmNavigGraphicWindow::GetTree() const {
    return _navigBox ? _navigBox->GetGraphViewer() : nullptr;
}

NoxViewpoint* NoxFrmNavigGraphicWindow::GetGeometryViewpoint() const {
    return _mainViewpoint.get();
}

void NoxFrmNavigGraphicWindow::CreateTreeFrame(const char* classId, bool duplicate, int depth, int width, int height) {
    // The null viewer means that TakeViewpoints finds nothing to take, and the tree is not tied to
    // a geometry viewer.
    _treeFrame = CreateNavigBox(nullptr, _root, classId, duplicate, depth, width, height, false)->GetBoxFrame();
}

NoxNavigBox* NoxFrmNavigGraphicWindow::CreateNavigBox(NoxViewer* viewer, NoxBaseUnknown_var root, const char* classId,
                                                      bool duplicate, int depth, int width, int height,
                                                      bool extensionMode) {
    // The parameters are updated even when the box already exists. A second call therefore changes
    // what later settings and subtrees use, but returns the same box and ignores the viewer, root
    // and size.
    _parameters->SetClassID(classId);
    _parameters->SetDepth(depth);
    _parameters->SetDuplicateMode(duplicate);
    _parameters->SetExtensionMode(extensionMode);
    if (_navigBox) {
        return _navigBox.get();
    }

    // Must precede the construction of the box, which is handed the graph viewpoint that may be
    // created here.
    TakeViewpoints(viewer);
    const NoxString name = classId ? classId : kDefaultClassId;
    // The default identifier is common to many windows, so the graph is then named after the
    // window: base name "Part1" gives "Part1Graph". A specific identifier is used unchanged.
    const NoxString graphId = name == kDefaultClassId ? NoxString(GetBaseName() + "Graph") : name;
    _navigBox = new NoxNavigBox(_splitter, name, GetEditor(), NoxGraphStyle::Indented, graphId.CStr(), width, height,
                                viewer, _ownGraphViewpoint.get());

    NoxNavigViewer& tree = *GetTree();
    tree.ManageZoomWithSettings();
    AddAnalyseNotificationCB(&tree, NoxContext::ClassName(), &NoxFrmNavigGraphicWindow::GraphContextCB);
    AddCallback(this, tree.getAssociatedViewer(), NoxViewer::VIEWER_CONTEXT, &NoxFrmNavigGraphicWindow::ContextCB);
    // A root that cannot be navigated leaves the tree empty, and GetNavigViewer() stays null.
    if (NoxQuery<NoxINavigateObject>(root)) {
        PlantRoot(root, duplicate, depth, extensionMode);
    }
    AddCB();
    return _navigBox.get();
}

void NoxFrmNavigGraphicWindow::TakeViewpoints(NoxViewer* viewer) {
    // A 3D viewer has a 2D viewpoint to spare for the graph. In a 2D viewer the main 2D viewpoint
    // holds the geometry, so a separate one is created, given an editor and added to the viewer;
    // the destructor has to take it off again. For a null viewer or another kind the viewpoints
    // stay unset.
    if (auto* const viewer3D = NoxCast<NoxNavigation3DViewer>(viewer)) {
        viewer3D->SetAxisPickable(true);
        _mainViewpoint = viewer->GetMain3DViewpoint();
        _graphViewpoint = viewer->GetMain2DViewpoint();
    } else if (NoxCast<NoxNavigation2DViewer>(viewer)) {
        _mainViewpoint = viewer->GetMain2DViewpoint();
        _graphViewpoint = _ownGraphViewpoint = NoxNew<Nox2DViewpoint>();
        _ownGraphViewpoint->SetEditor(NoxNew<Nox2DPickViewpointEditor>("GraphViewpointEditor", *_ownGraphViewpoint));
        viewer->AddViewpoint(*_ownGraphViewpoint, true);
    }
}

void NoxFrmNavigGraphicWindow::PlantRoot(const NoxBaseUnknown_var& root, bool duplicate, int depth,
                                         bool extensionMode) {
    // The controller is set up before the root is added, so that the root is already expanded
    // under these rules. Its flag has the opposite sense: duplicate = true becomes no-duplicate =
    // false.
    if (NoxNavigController* const controller = _navigBox->GetController()) {
        controller->SetDepth(depth);
        controller->SetNoDuplicate(!duplicate);
        controller->SetExtensionMode(extensionMode);
    }
    _navigBox->AddRoot(root);
    _navigViewer = GetTree()->getAssociatedViewer();
    SetViewerSelectable(_navigViewer.get());
}

// To be called once the derived class has built its viewer, and before ConnectGraphicViewer. A
// tree made earlier by the constructor is kept and only linked to the manipulation; otherwise it
// is created now with the viewer.
void NoxFrmNavigGraphicWindow::AdoptGraphicViewer(NoxViewer& viewer, const char* classId, bool duplicate, int depth,
                                                  bool extensionMode) {
    SetViewer(&viewer);
    if (_navigBox) {
        FollowManipulation();
    } else {
        CreateNavigBox(&viewer, _root, classId, duplicate, depth, kTreeWidth, kViewerHeight, extensionMode);
    }
    SetGraphicFrame(&viewer);
    viewer.SetPreselectModeOn();
    viewer.GetDefaultBackgroundIndicator().SetMultiSelBehavior(NoxTrapRule::Inside);
}

// The second half of setting up a viewer. The framing comes before the settings are read, and the
// viewer joins the editor's interactive sets last, so that it is configured by then.
void NoxFrmNavigGraphicWindow::ConnectGraphicViewer(NoxViewer& viewer) {
    AttachVisuManager();
    SetViewerSelectable(&viewer);
    viewer.Reframe();
    ReadSettings();
    for (NoxISO* const set : GetInteractiveSets(GetEditor())) {
        set->AddViewer(&viewer);
    }
}

// The counterpart of ConnectGraphicViewer, which a derived window calls at the start of its
// DeleteWindow, while the editor's sets can still be reached. A set that kept the viewer would
// refer to it after the window has gone.
void NoxFrmNavigGraphicWindow::DisconnectGraphicViewer(NoxViewer* viewer) {
    SetLookSpecificParameters(false);
    UnsetViewerSelectable(viewer);
    for (NoxISO* const set : GetInteractiveSets(GetEditor())) {
        set->RemoveViewer(viewer);
    }
}

void NoxFrmNavigGraphicWindow::AddSubTree(NoxPathElement* path) {
    // The manager is created with the first subtree and serves all later ones until DeleteWindow
    // closes it.
    if (!_subTrees) {
        _subTrees = NoxNew<NoxSubTreeDlgManager>(this);
    }
    _subTrees->ShowDialog(path, _parameters.get());
    if (NoxNavigViewer* const tree = GetTree()) {
        tree->AssociateSubTree(_subTrees.get());
    }
}

void NoxFrmNavigGraphicWindow::ReadSettings() {
    // With nothing stored, the fallback is 3, which shows both parts. A stored 2 shows the tree
    // only, while 0, 4 or -1 fails the test and leaves the state as it is; the range check also
    // protects the array access.
    const int stored = NoxFrmGenSettings().ReadSettingOr(GetStateKey(GetEditor()), ToStoredValue(State::Both));
    if (stored > ToStoredValue(State::Neither) && stored < std::ssize(kStoredStates)) {
        SetWindowState(kStoredStates[stored]);
    }
    NoxFrmWindow::ReadSettings();
    ReadTreeSettings();
    UpdateCommand();
}

void NoxFrmNavigGraphicWindow::WriteSettings() {
    NoxFrmWindow::WriteSettings();
    // Without a viewer the state says nothing about a choice of the user, so the stored value is
    // kept.
    if (GetViewer()) {
        NoxFrmGenSettings().WriteSetting(GetStateKey(GetEditor()), ToStoredValue(_state));
    }
}

void NoxFrmNavigGraphicWindow::ReadTreeSettings() {
    NoxNavigViewer* const tree = GetTree();
    if (!tree || !tree->getAssociatedViewer()) {
        return;
    }
    tree->setAnchoredViewpoint(true);
    tree->setBoundedViewpoint(false);
    // The settings are first gathered in _parameters, from the 2D set or the general one, and then
    // applied to the tree. The open subtrees get the same object afterwards, so that they match
    // the main tree.
    if (NoxCast<Nox2DViewer>(tree->getAssociatedViewer())) {
        _parameters->FillWith2DSetting();
    } else {
        _parameters->FillWithSetting();
    }
    _parameters->ApplySettings(tree, false);
    if (_subTrees) {
        _subTrees->ApplySettings(_parameters.get());
    }
}
