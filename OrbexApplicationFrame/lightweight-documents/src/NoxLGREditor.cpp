/*
 * Makes, fills and closes the windows of a light-weight document. The editor creates a window and
 * adds it to the current layout, if there is one; the window builds a 3D viewer and attaches the
 * document's path to its main viewpoint through the visualization manager. That path and that
 * viewpoint are the state that matters most: DeleteWindow needs both to undo what the constructor
 * attached. MemoryDraw opens no window, but borrows the viewpoint of an open one for its
 * direction.
 */
#include "NoxLGREditor.h"

#include "Nox3DViewpoint.h"
#include "NoxApplicationFrame.h"
#include "NoxDlgContainers.h"
#include "NoxDocument.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmLayout.h"
#include "NoxIVisu.h"
#include "NoxLGRSnapshot.h"
#include "NoxNavigation3DViewer.h"
#include "NoxViewer.h"
#include "NoxVisManager.h"

namespace {

constexpr NoxBackgroundColor kBackground{0.4F, 0.6F, 0.8F};

} // namespace

NoxLGREditor::NoxLGREditor(NoxDocument* document, NoxString name, KeepName)
    : NoxFrmEditor(document), _name(std::move(name)) {}

NoxLGREditor::NoxLGREditor(NoxDocument* document, NoxString name)
    : NoxLGREditor(document, std::move(name), KeepName{}) {
    // A display name that is not empty wins over the name passed in; the KeepName constructor
    // leaves this step out.
    if (document && !document->displayName().IsEmpty()) {
        _name = document->displayName().Str();
    }
}

void NoxLGREditor::ActivateEditor() {
    NoxFrmEditor::ActivateEditor();
    if (NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame()) {
        frame->SetCurrentWorkshop(kWorkshopName);
    }
}

NoxFrmWindow* NoxLGREditor::NewWindow() {
    return new NoxLGRWindow(_name, GetDocument(), this);
}

NoxFrmWindow* NoxLGREditor::MakeWindow() {
    NoxFrmWindow* const window = NewWindow();
    if (NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout()) {
        layout->AddWindow(window);
    }
    return window;
}

HRESULT NoxLGREditor::CloseDocument() {
    // The outcome of Remove is dropped, so the caller gets S_OK also when the removal fails or the
    // document has no LifeCycleObject.
    if (const auto lifeCycle = NoxQuery<LifeCycleObject>(GetDocument())) {
        static_cast<void>(lifeCycle->Remove(NoxRemoveMode::IfRemovable));
    }
    return S_OK;
}

NoxGlobalPicture NoxLGREditor::MemoryDraw(unsigned short, int width, int height) {
    // The document's representation, which outlives the snapshot: without it the picture would be blank.
    const auto visu = NoxQuery<NoxI3DGeoVisu>(GetDocument());
    NoxLGRSnapshot snapshot(visu ? visu->GetRep() : nullptr, width, height, FindView());
    return snapshot.DrawMetafile();
}

/// The view of the editor's first window, so that the picture looks as the user sees the document.
const Nox3DViewpoint* NoxLGREditor::FindView() const {
    for (const NoxFrmWindow* const window : NoxFrmGetWindowsOf(*this)) {
        // Windows without a viewer are passed over. Null, when no window has one, leaves the
        // snapshot with the direction of its own viewpoint.
        if (const NoxViewer* const viewer = window->GetViewer()) {
            return viewer->GetMain3DViewpoint();
        }
    }
    return nullptr;
}

NoxLGRWindow::NoxLGRWindow(const NoxString& name, NoxDocument* document, NoxFrmEditor* editor)
    : NoxFrmWindow(name, editor), _document(document) {
    auto* const viewer = new NoxNavigation3DViewer(GetViewerFrame(), "3DViewer", 0, kViewerWidth, kViewerHeight);
    GetViewerFrame()->Attach4Sides(viewer);
    SetViewer(viewer);
    _viewpoint = viewer->GetMain3DViewpoint();
    NoxVisManager& manager = *NoxVisManager::GetVisManager();
    if (document) {
        // Kept in a member because DeleteWindow must detach the same path. It stays null without a
        // document, and DeleteWindow then detaches nothing.
        _path = NoxNew<NoxPathElement>(document);
        // The manager asks the document for its representation now, which reads every light-weight file that waits.
        static_cast<void>(manager.AttachTo(*_path, *_viewpoint.get()));
        if (editor) {
            manager.AttachPSOTo(*editor->GetPSO(), *_viewpoint.get());
            manager.AttachHSOTo(*editor->GetHSO(), *_viewpoint.get());
        }
    }
    viewer->SetBackgroundColor(kBackground);
    // Follows the attachment, so that the document's representation is there to be fitted into the
    // view.
    viewer->Reframe();
    InitViewCommand();
    InitViewer();
}

NoxLGRWindow* NoxLGRWindow::MakeCopy() {
    return new NoxLGRWindow(GetBaseName().Str(), GetDocument(), GetEditor());
}

NoxFrmWindow* NoxLGRWindow::DuplicateWindow() {
    NoxLGRWindow* const copy = MakeCopy();
    InitDuplicatedWindow(copy);
    // The copy's constructor has already reframed its own view; assigning this window's viewpoint
    // replaces that, so the duplicate looks from the same place.
    if (Nox3DViewpoint* const viewpoint = _viewpoint.get(); viewpoint && copy->_viewpoint) {
        *copy->_viewpoint.get() = *viewpoint;
    }
    return copy;
}

void NoxLGRWindow::DeleteWindow() {
    // Everything is detached before the base class deletes the window, while the viewpoint can
    // still be reached. Clearing the path afterwards makes a second call skip the detaching.
    if (Nox3DViewpoint* const viewpoint = _viewpoint.get(); viewpoint && _path) {
        NoxVisManager& manager = *NoxVisManager::GetVisManager();
        manager.DetachPSOFrom(*viewpoint);
        manager.DetachHSOFrom(*viewpoint);
        manager.DetachFrom(*_path, *viewpoint, true);
    }
    _path = nullptr;
    NoxFrmWindow::DeleteWindow();
}

NoxFrmEditor* NoxFindEditorOf(const NoxDocument& document) {
    // The editor is reached through a window, so a document that has none gives null.
    const NoxFrmWindow* const window = NoxFrmFindWindowOf(document);
    return window ? window->GetEditor() : nullptr;
}
