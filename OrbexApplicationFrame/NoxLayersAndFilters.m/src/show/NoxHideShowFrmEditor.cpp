/*
 * Swaps the viewer of the current window on behalf of an editor. SwapCurrentViewer turns the
 * listed viewpoints first, then checks and turns the main one, and lets the viewer's own
 * NoxIHideShow set the background before the redraw.
 */
#include "NoxHideShowFrmEditor.h"

#include "NoxFrmCurrent.h"
#include "NoxHideShowManager.h"
#include "NoxShowSpace.h"
#include "NoxViewer.h"
#include "NoxViewpoint.h"

using namespace nox::show;

namespace {

HRESULT SwapCurrentViewer(Space space) {
    NoxViewer* const viewer = NoxFrmGetCurrentViewer();
    if (!viewer) {
        return E_FAIL;
    }
    const auto viewerSpace = NoxQuery<NoxIHideShow>(viewer);
    if (const std::vector<NoxViewpoint*>* const listed = viewerSpace ? viewerSpace->GetViewpointList() : nullptr) {
        for (NoxViewpoint* const viewpoint : std::vector(*listed)) {
            Enter(*viewpoint, space);
        }
    }
    const SwappedMain main = FindSwappedMain(*viewer);
    if (!main.expected) {
        return E_FAIL;
    }
    // A null main viewpoint that is also the expected one ends the swap as a success, without a
    // background change or a redraw.
    if (!main.viewpoint) {
        return S_OK;
    }
    Enter(*main.viewpoint, space);
    if (viewerSpace) {
        // On the way back, NoxHideShowViewer enters its viewpoints again with
        // FollowHiddenHighlight, so those marks replace the plain ones set above.
        space == Space::Show ? viewerSpace->SwapToShowSpace() : viewerSpace->SwapToNoShowSpace();
    }
    viewer->Draw();
    return S_OK;
}

} // namespace

NoxHideShowFrmEditor::NoxHideShowFrmEditor() : _manager(NoxHideShowManager::Acquire()) {}

HRESULT NoxHideShowFrmEditor::SwapToShowSpace() {
    return SwapCurrentViewer(Space::Show);
}

HRESULT NoxHideShowFrmEditor::SwapToNoShowSpace() {
    return SwapCurrentViewer(Space::NoShow);
}

int NoxHideShowFrmEditor::IsShowSpace() {
    const NoxViewer* const viewer = NoxFrmGetCurrentViewer();
    return viewer ? viewer->GetMainViewpoint()->IsShowSpace() : 1;
}
