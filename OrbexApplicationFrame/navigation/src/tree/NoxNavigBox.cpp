/*
 * Builds a navigation tree inside a viewer and passes requests about roots, controller and
 * overview on to it. The constructor decides whether a tree exists: for a style other than
 * Indented or Plain both the tree and the container stay empty, and the methods answer with null,
 * false or an empty list. A new root goes to the container, then to the editor's document, and
 * last to the model events that wake the tree.
 */
#include "NoxNavigBox.h"

#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxIApfTreeVizManipSettingAtt.h"
#include "NoxIDocRoots.h"
#include "NoxIModelEvents.h"
#include "NoxNavigController.h"
#include "NoxNavigViewer.h"
#include "NoxNavigation2DViewer.h"
#include "NoxObject.h"

namespace {

constexpr NoxDlgStyle kViewerStyle = 0x40000;

void ReadAutoScroll(NoxNavigViewer& tree) {
    using Settings = NoxIApfTreeVizManipSettingAtt;
    if (const auto settings = NoxInstantiateComponent<Settings>(Settings::kComponent)) {
        // The preset 1 keeps automatic scrolling on if GetAutoScroll leaves the variable
        // untouched.
        unsigned char autoScroll = 1;
        settings->GetAutoScroll(&autoScroll);
        tree.SetAutoScrollMode(autoScroll == 1);
    }
}

/// Null unless the tree shows which objects are hidden.
NoxCallbackManager* FindDispatcher(NoxBaseUnknown* object, const NoxNavigViewer* tree) {
    const NoxIModelEvents_var events = NoxQuery<NoxIModelEvents>(object);
    return events && tree && tree->GetShowMode() ? &events->GetDispatcher() : nullptr;
}

} // namespace

NoxNavigBox::NoxNavigBox(NoxDialog* parent, const NoxString& name, NoxFrmEditor* editor, NoxGraphStyle style,
                         const char* graphId, int width, int height, NoxViewer* viewer, Nox2DViewpoint* viewpoint)
    : NoxCommand(parent, name), _editor(editor) {
    if (!viewer) {
        viewer = new NoxNavigation2DViewer(parent, "2DViewer" + name, kViewerStyle, width, height);
    }
    // Done before the style is tested, so the viewer belongs to this command even when no tree is
    // built in it.
    viewer->SetFather(this);
    if (style != NoxGraphStyle::Indented && style != NoxGraphStyle::Plain) {
        return;
    }
    auto* const tree = new NoxNavigViewer(viewer, "NoxNavig" + name, graphId, viewpoint);
    _treeViewer = tree;
    // The tree later finds its window by comparing that window's box with this pointer, and its
    // LogicalDeath hands the box to NoxCommandDeletion.
    tree->SetData(this);
    if (style == NoxGraphStyle::Indented) {
        tree->setHorizontalIndented();
        tree->setAnchoredViewpoint(true);
    }
    // NoxNavigViewer::Init binds its controller's container with the same identifier, so both
    // calls must treat a null graphId alike.
    _container = NoxGraphBindInterface<NoxINavigContainer>(*tree, graphId ? graphId : "");
    ReadAutoScroll(*tree);
    if (editor) {
        tree->GetController()->AttachToHSO(editor->GetHSO());
        tree->GetController()->AttachToPSO(editor->GetPSO());
    }
}

NoxNavigBox::~NoxNavigBox() = default;

// Without a tree the root still reaches the document, while AddRootCB finds no dispatcher to
// listen to.
void NoxNavigBox::AddRoot(const NoxBaseUnknown_var& root) {
    if (const NoxHandle<NoxNavigViewer> tree = _treeViewer.lock()) {
        // No mark is computed on a half-built tree, and the roots that one interaction adds are marked together.
        tree->ChangeUnmarked([this, &root] { _container->AddRoot(root); });
    }
    if (const auto document = NoxQuery<NoxIDocRoots>(_editor ? _editor->GetDocument() : nullptr)) {
        document->AddDocRoot(root);
    }
    AddRootCB(root.get());
}

void NoxNavigBox::RemoveRoot(const NoxBaseUnknown_var& root) {
    if (_container) {
        _container->RemoveRoot(root);
    }
    RemoveRootCB(root.get());
}

void NoxNavigBox::RemoveAllRoots() {
    if (_container) {
        _container->RemoveAllRoots();
    }
}

NoxListValNoxBaseUnknown_var NoxNavigBox::GetAllRoots() const {
    return _container ? _container->GetAllRoots() : NoxListValNoxBaseUnknown_var();
}

void NoxNavigBox::AddRootCB(NoxBaseUnknown* object) {
    AddCallback(GetGraphViewer(), FindDispatcher(object, GetGraphViewer()), NoxIModelEvents::GetConnexion(),
                &NoxNavigViewer::WakeMeOnModelModify);
}

void NoxNavigBox::RemoveRootCB(NoxBaseUnknown* object) {
    if (NoxCallbackManager* const dispatcher = FindDispatcher(object, GetGraphViewer())) {
        RemoveCallbacksOn(GetGraphViewer(), dispatcher);
    }
}

NoxNavigController* NoxNavigBox::GetController() const {
    return _container ? _container->GetController() : nullptr;
}

// Null for a box without a tree, even though the constructor did give it a viewer.
NoxViewer* NoxNavigBox::GetBoxFrame() const {
    return _treeViewer ? _treeViewer->getAssociatedViewer() : nullptr;
}

bool NoxNavigBox::GetOverviewVisibility() const {
    return _treeViewer && _treeViewer->GetOverviewVisibility();
}

void NoxNavigBox::SetOverviewVisibility(bool visible) {
    if (_treeViewer) {
        _treeViewer->SetOverviewVisibility(visible);
    }
}
