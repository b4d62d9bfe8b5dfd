/*
 * Toggles the current editor between the show and no-show spaces through a graph with one
 * transition, which runs SwapAction. Without an active log the action goes through the static
 * Swap, which undo and redo share; with one, the document makes the change. SwapAction leaves in
 * _swapped whether the space really changed, and GetGlobalUndo relies on it, so it must be asked
 * after the action has run.
 */
#include "NoxCmdSwapShowSpace.h"

#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxIHideShow.h"
#include "NoxJournal.h"
#include "OrbexDocument.h"

namespace {

constexpr const char* kCommandName = "NoxCmdSwapShowSpace";
constexpr const char* kResourceFile = "OrbexApplicationFrameCmd";
constexpr const char* kStateName = "SelElem";

} // namespace

NoxCmdSwapShowSpace::NoxCmdSwapShowSpace()
    : NoxStateCommand(kCommandName, NoxBehavior::kNone, NoxCommandMode::Shared) {}

void NoxCmdSwapShowSpace::BuildGraph() {
    AddTransition(GetInitialState(kStateName), nullptr, nullptr, Action(&NoxCmdSwapShowSpace::SwapAction));
}

// With a journal the swap is the document's, so that the journal holds the call that replays it.
bool NoxCmdSwapShowSpace::SwapAction() {
    NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    const auto space = editor ? NoxQuery<NoxIHideShow>(editor) : nullptr;
    const int before = space ? space->IsShowSpace() : 0;
    if (!NoxIExecLogEnv::IsLogActive()) {
        Swap(this);
    } else if (const auto document = NoxQuery<OrbexDocument>(editor ? editor->GetDocument() : nullptr);
               space && document) {
        // The property asks for the hidden space, so it takes the state before the swap: 1 (show
        // space) gives true, 0 gives false.
        document->put_HiddenSpaceView(NoxToVariantBool(before != 0));
    }
    // The space is read again instead of trusting a result code, so a refused swap counts as none
    // on both routes.
    _swapped = space && space->IsShowSpace() != before;
    return true;
}

void NoxCmdSwapShowSpace::Swap(NoxBaseUnknown* publisher) {
    NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    const auto space = editor ? NoxQuery<NoxIHideShow>(editor) : nullptr;
    NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    if (!space || !layout) {
        return;
    }
    // Read before the swap, which reverses it; this one value picks both the call and the event.
    const bool leavesShowSpace = space->IsShowSpace() != 0;
    const HRESULT result = leavesShowSpace ? space->SwapToNoShowSpace() : space->SwapToShowSpace();
    if (Succeeded(result)) {
        layout->GetCallbackManager()->DispatchCallbacks(
            leavesShowSpace ? NoxFrmWindow::VIEWER_NO_SHOW() : NoxFrmWindow::VIEWER_SHOW(), publisher);
    }
}

NoxHandle<NoxCommandGlobalUndo> NoxCmdSwapShowSpace::GetGlobalUndo() {
    if (!_swapped) {
        return nullptr;
    }
    // The lambda captures nothing, so the undo objects do not depend on this command; Swap looks
    // up the current editor when they run.
    const auto swapBack = [] { Swap(nullptr); };
    auto undo = NoxNew<NoxCommandGlobalUndo>(swapBack, nullptr);
    undo->SetRedoObject(NoxNew<NoxCommandGlobalUndo>(nullptr, swapBack));
    return undo;
}

NoxString NoxCmdSwapShowSpace::GetResourceFilename(int level) const {
    // Level 0 is this class; higher levels go to the base one step down, so 2 here is 1 there.
    return level == 0 ? NoxString(kResourceFile) : NoxStateCommand::GetResourceFilename(level - 1);
}

NoxString NoxCmdSwapShowSpace::GetResourceClass(int level) const {
    return level == 0 ? NoxString(kCommandName) : NoxStateCommand::GetResourceClass(level - 1);
}

bool NoxCmdSwapShowSpace::IsOtherResourceFile(int level) const {
    return level == 0 || NoxStateCommand::IsOtherResourceFile(level - 1);
}
