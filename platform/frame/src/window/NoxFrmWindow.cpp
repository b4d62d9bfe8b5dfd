/*
 * Ties a dialog window to an editor and to the viewer it shows, and publishes viewer events on the
 * layout. SetViewer announces a new viewer at once if the window is current; otherwise the layout
 * does so when it activates the window. A user's close is passed to the application frame, and
 * DeleteWindow only requests destruction, so the window outlives that call.
 */
#include "NoxFrmWindow.h"

#include "LayoutEvents.h"
#include "NoxApplicationFrame.h"
#include "NoxCommandSelector.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxImageSupport.h"
#include "NoxViewer.h"

#include <algorithm>
#include <vector>

namespace {

NoxDialog* DocumentArea() {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return frame ? frame->GetApplicationDocument() : nullptr;
}

// Goes depth first. A hidden child or a nested window is skipped with all it contains, and the
// children of a viewer are not searched.
void CollectViewers(const NoxDialog& parent, std::vector<const NoxViewer*>& viewers) {
    for (const NoxDialog* const child : parent.GetChildren()) {
        if (!child->IsShown() || NoxCast<NoxDlgWindow>(child)) {
            continue;
        }
        if (const auto* const viewer = NoxCast<NoxViewer>(child)) {
            viewers.push_back(viewer);
        } else {
            CollectViewers(*child, viewers);
        }
    }
}

} // namespace

NoxFrmWindow::NoxFrmWindow(const NoxString& name, NoxFrmEditor* editor)
    : NoxDlgDialog(DocumentArea(), name), _editor(editor), _viewerFrame(new NoxDlgFrame(this, "ViewerFrame")) {
    OfferButtons({});
    SetBaseName(name);
}

const char* NoxFrmWindow::WINDOW_ACTIVATED() {
    return "NoxFrmWindowWINDOW_ACTIVATEDEvt";
}

const char* NoxFrmWindow::WINDOW_DEACTIVATED() {
    return "NoxFrmWindowWINDOW_DEACTIVATEDEvt";
}

const char* NoxFrmWindow::WINDOW_DELETED() {
    return "NoxFrmWindowWINDOW_DELETEDEvt";
}

const char* NoxFrmWindow::VIEWER_ACTIVATED() {
    return "NoxFrmWindowVIEWER_ACTIVATEDEvt";
}

const char* NoxFrmWindow::VIEWPOINT_CHANGED() {
    return "NoxFrmWindowVIEWPOINT_CHANGEDEvt";
}

const char* NoxFrmWindow::VIEWER_SHOW() {
    return "NoxFrmWindowVIEWER_SHOWEvt";
}

const char* NoxFrmWindow::VIEWER_NO_SHOW() {
    return "NoxFrmWindowVIEWER_NO_SHOWEvt";
}

NoxFrmEditor* NoxFrmWindow::GetEditor() const {
    return _editor.get();
}

void NoxFrmWindow::SetBaseName(const NoxUnicodeString& name) {
    _baseName = name;
    SetTitle(name);
}

NoxViewer* NoxFrmWindow::GetViewer() const {
    return _viewer.get();
}

void NoxFrmWindow::SetViewer(NoxViewer* viewer) {
    // Setting the same viewer again neither renews the subscription nor announces it twice.
    if (viewer == GetViewer()) {
        return;
    }
    _viewer = viewer;
    SetViewerSelectable(viewer);
    // Dropped before the new one is stored over it, or the former viewer would go on publishing
    // viewpoint changes for this window.
    RemoveCallback(this, _viewpointSubscription);
    _viewpointSubscription = AddCallback(this, viewer, NoxViewer::VIEWER_MAINVIEWPOINT_CHANGED,
                                         [viewer] { nox::PublishOnLayout(VIEWPOINT_CHANGED(), viewer); });
    if (NoxFrmGetCurrentWindow() == this) {
        AnnounceViewer(this);
    }
}

// Sends the viewer's gestures to the editor's command selector; without an editor the receiver
// stays as it was.
void NoxFrmWindow::SetViewerSelectable(NoxViewer* viewer) {
    if (viewer && _editor) {
        viewer->SetGestureReceiver(_editor->GetCommandSelector());
    }
}

void NoxFrmWindow::UnsetViewerSelectable(NoxViewer* viewer) {
    if (viewer) {
        viewer->SetGestureReceiver(nullptr);
    }
}

void NoxFrmWindow::InitViewCommand() {
    if (_viewer) {
        _viewer->SetPreselectModeOn();
    }
}

void NoxFrmWindow::InitViewer() {
    if (_viewer) {
        _viewer->Draw();
    }
}

NoxHandle<NoxPixelImage> NoxFrmWindow::TakeSnapshot() const {
    std::vector<const NoxViewer*> viewers;
    CollectViewers(*_viewerFrame, viewers);
    // At least one pixel, so that a window not yet laid out still gives a valid size; the loop
    // below then widens the picture for viewers that reach past the window.
    int width = std::max(GetRectDimensions().width, 1);
    int height = std::max(GetRectDimensions().height, 1);
    for (const NoxViewer* const viewer : viewers) {
        const NoxDlgRect rect = viewer->GetRectDimensions();
        width = std::max(width, rect.x + rect.width);
        height = std::max(height, rect.y + rect.height);
    }
    auto picture = NoxNew<NoxPixelImage>(width, height, NoxPixelFormat::Rgb);
    for (const NoxViewer* const viewer : viewers) {
        const NoxDlgRect rect = viewer->GetRectDimensions();
        // Turns a distance from the top into one from the bottom: a viewer 100 high at y 10, in a
        // picture 300 high, is pasted at 300 - 10 - 100 = 190.
        picture->Paste(*NoxTakeSnapshot(viewer->GetSupport()), rect.x, height - rect.y - rect.height);
    }
    return picture;
}

// Null means that this kind of window cannot be duplicated; NoxFrm3DWindow overrides it with a
// real copy.
NoxFrmWindow* NoxFrmWindow::DuplicateWindow() {
    return nullptr;
}

void NoxFrmWindow::DeleteWindow() {
    RequestDelayedDestruction();
}

void NoxFrmWindow::ExecuteCommand(std::string_view command) {
    if (command == "Reframe" && _viewer) {
        _viewer->Reframe();
    } else if (command == "FScreen" && _viewer) {
        _viewer->SetFullScreen(true);
    }
}

void NoxFrmWindow::SetBackgroundColor(float red, float green, float blue) {
    if (_viewer) {
        _viewer->SetBackgroundColor({red, green, blue});
    }
}

void NoxFrmWindow::InitDuplicatedWindow(NoxFrmWindow* copy) {
    const NoxDlgRect rect = GetRectDimensions();
    copy->SetBaseName(_baseName);
    // The height goes before the width here, unlike in the constructor of the picture above.
    copy->SetRectDimensions(rect.x, rect.y, rect.height, rect.width);
}

void NoxFrmWindow::OnWindowClose() {
    if (NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame()) {
        frame->CloseWindow(*this);
    }
}

void NoxFrmWindow::OnResize() {
    const NoxDlgRect rect = GetRectDimensions();
    _viewerFrame->SetRectDimensions(0, 0, rect.height, rect.width);
    // The content attached to all four sides is resized here as well, to fill the frame from its
    // corner.
    if (NoxDialog* const content = _viewerFrame->GetLayout().attachedTo4Sides.get()) {
        content->SetRectDimensions(0, 0, rect.height, rect.width);
    }
}

// Called by the layout on activation and by SetViewer in the current window. A window without a
// viewer announces null.
void NoxFrmWindow::AnnounceViewer(NoxFrmWindow* formerWindow) {
    const NoxHandle<NoxViewer> viewer = _viewer.lock();
    // Remembered for CloseWindow, which publishes it with WINDOW_DELETED, whatever _viewer has
    // become by then.
    _announcedViewer = viewer;
    nox::PublishOnLayout(VIEWER_ACTIVATED(), viewer.get());
    if (formerWindow) {
        // Subscribers of the former window itself also learn which viewer has taken over.
        GetDefaultCallbackManager(*formerWindow).DispatchCallbacks(VIEWER_ACTIVATED(), viewer.get());
    }
}
