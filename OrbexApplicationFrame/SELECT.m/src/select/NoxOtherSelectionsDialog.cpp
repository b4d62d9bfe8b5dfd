/*
 * Shows a tree of alternatives to each path of the selection, or of the preselection when nothing
 * is selected. The constructor settles that choice once, builds the tree and then adds the paths,
 * which need the container that BuildTree binds. A dialog on a selection rebuilds its roots at
 * each change until the editor closes. One on a preselection forwards the first activation to its
 * father and goes away.
 */
#include "NoxOtherSelectionsDialog.h"

#include "NoxCSO.h"
#include "NoxCallbackManager.h"
#include "NoxDlgDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxGestureNotifications.h"
#include "NoxGraphicPathElement.h"
#include "NoxIAlternateSelection.h"
#include "NoxNavigController.h"
#include "NoxNavigViewer.h"
#include "NoxNavigWndMenuItem.h"
#include "NoxTreeExpander.h"

#include <vector>

namespace {

constexpr const char* kName = "OtherSelectionsDialog";
constexpr NoxDlgStyle kWithoutButtons = 0x4000;
constexpr NoxDlgStyle kViewerStyle = 0x80000;
constexpr int kTreeWidth = 180;
constexpr int kTreeHeight = 250;
constexpr int kGravity = 1;

// Gives the model path behind a graphic one, and otherwise the path itself. The result is a
// reference into the argument or to it, so it must not outlive the argument.
const NoxPathElement& GetModelPath(const NoxPathElement& path) {
    const NoxGraphicPathElement* const graphic = NoxCast<NoxGraphicPathElement>(&path);
    return graphic && graphic->GetModelPath() ? *graphic->GetModelPath() : path;
}

} // namespace

NoxOtherSelectionsDialog::NoxOtherSelectionsDialog(NoxCommand& command, NoxDlgStyle style, NoxFrmEditor& editor)
    : NoxFrmDialog(NoxFrmLayout::applicationWindow, kName, style | kWithoutButtons), _command(&command) {
    OfferButtons({});
    const bool showsSelection = !editor.GetCSO()->IsEmpty();
    if (showsSelection) {
        FollowSelection(editor);
    } else {
        AddAnalyseNotificationCB(nullptr, NoxActivate::ClassName(), &NoxOtherSelectionsDialog::PassOnAndClose);
    }
    BuildTree(editor);
    // The destruction is delayed because the dialog is still handling a notification at this
    // point.
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), [this] { RequestDelayedDestruction(); });
    IgnoreEditionAndDrops();
    AddPaths(showsSelection ? static_cast<const NoxSO&>(*editor.GetCSO()) : *editor.GetPSO());
    SetVisibility(Visibility::Shown);
}

NoxOtherSelectionsDialog::~NoxOtherSelectionsDialog() {
    NoxCommandDeletion(_command.get());
}

void NoxOtherSelectionsDialog::BuildTree(NoxFrmEditor& editor) {
    _tree = new NoxNavigViewer(this, kName, "NoxOtherSelectionsDialogGraph", kViewerStyle, kTreeWidth, kTreeHeight);
    _tree->setVerticalCentered();
    _tree->setGravity(kGravity);
    Attach4Sides(_tree->getAssociatedViewer());
    _container = NoxGraphBindInterface<NoxINavigContainer>(*_tree, "ObjNavDefault");

    NoxNavigController& controller = *_tree->GetController();
    // The tree is navigated through the same interface that AddPaths requires of the roots.
    controller.SetNavigationInterface(IID_NoxIAlternateSelection);
    controller.SetDepth(NoxNavigController::kAllLevels);
    controller.AttachToPSO(editor.GetPSO());
    controller.AttachToHSO(editor.GetHSO());
}

void NoxOtherSelectionsDialog::IgnoreEditionAndDrops() {
    // An empty callback takes the notification and does nothing with it. The four drop steps below
    // are also those that the "DragVisu" agent of NoxSelect listens to.
    const std::function<void()> ignore = [] {};
    AddAnalyseNotificationCB(_tree, NoxEdit::ClassName(), ignore);
    for (const char* const step :
         {NoxBeginPreDrop::ClassName(), NoxPreDrop::ClassName(), NoxEndPreDrop::ClassName(), NoxDrop::ClassName()}) {
        AddAnalyseNotificationCB(nullptr, step, ignore);
    }
}

void NoxOtherSelectionsDialog::FollowSelection(NoxFrmEditor& editor) {
    NoxCSO* const selection = editor.GetCSO();
    // The raw selection pointer is good only while the editor lives, which is why the next
    // callback ends this subscription.
    AddCallback(this, selection, NoxCSOChangeNotification::ClassName(), [this, selection] { Rebuild(*selection); });
    AddCallback(this, NoxFrmLayout::GetCurrentLayout(), NoxFrmEditor::EDITOR_CLOSE_ENDED(),
                [this, &editor](const NoxEvent& closed) {
                    // The layout reports the closing of any editor, so the publisher is compared
                    // with the one followed here. The callbacks go, but the dialog itself stays
                    // open.
                    if (closed.publisher == &editor) {
                        RemoveSubscriberCallbacks(this);
                    }
                });
}

void NoxOtherSelectionsDialog::PassOnAndClose(NoxCommand* sender, NoxNotification* choice) {
    // Forwarded under the original sender, and before the dialog asks for its own end.
    sender->SendNotification(GetFather(), choice);
    RequestDelayedDestruction();
}

void NoxOtherSelectionsDialog::AddPaths(const NoxSO& source) {
    // The lock covers both the adding of the roots and their expansion.
    const NoxGraphUpdateLock lock(*_tree);
    std::vector<NoxBaseUnknown_var> roots;
    for (const NoxHandle<NoxPathElement>& element : source.GetPaths()) {
        const NoxPathElement& path = GetModelPath(*element);
        // A path whose top object offers no alternatives gets no root.
        if (NoxIAlternateSelection_var offer = NoxQuery<NoxIAlternateSelection>(path[0])) {
            // The offer learns its path before it becomes a root, so the tree does not meet it
            // without one.
            offer->SetSelectedPath(path);
            _container->AddRoot(offer);
            roots.emplace_back(std::move(offer));
        }
    }
    // Once for all: the paths mostly share their top object, whose nodes would otherwise be walked for each.
    NoxTreeExpander(*_tree->GetController(), NoxTreeExpander::kAllLevels).Apply(roots);
}

void NoxOtherSelectionsDialog::Rebuild(const NoxSO& selection) {
    // A selection change can still arrive between the request for destruction and the destruction
    // itself.
    if (IsDoomed()) {
        return;
    }
    NoxNavigController& controller = *_tree->GetController();
    _container->RemoveAllRoots();
    controller.SetDepth(NoxNavigController::kAllLevels);
    // Fixed depth holds only while the roots are added again; the former mode is put back so that
    // the rebuild leaves no trace in the controller.
    const bool formerMode = controller.GetFixedDepthMode();
    controller.SetFixedDepthMode(true);
    AddPaths(selection);
    controller.SetFixedDepthMode(formerMode);
    _tree->update();
}

bool NoxOtherSelectionsDialog::AnalyseNotification(NoxCommand*, NoxNotification* notification) {
    // Only adds an item to the menu that the notification may carry. Answering false leaves the
    // notification to others.
    NoxNavigWndMenuItem::AddItem(notification, NoxNavigWndMenuItem::kCenterGraph, nullptr);
    return false;
}

NoxString NoxOtherSelectionsDialog::GetResourceFilename(int level) const {
    return level == 0 ? "NoxOtherSelectionsDialog" : NoxFrmDialog::GetResourceFilename(level - 1);
}
