/*
 * Holds the one routine that moves a viewpoint into a space, and the test that picks the main
 * viewpoint for an editor's swap. Enter sets the viewpoint's flag and then invalidates and marks
 * its representations one by one.
 */
#include "NoxShowSpace.h"

#include "Nox2DViewpoint.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxRep.h"
#include "NoxViewpoint.h"
#include "NoxVisManager.h"
#include "NoxVisSwitches.h"

namespace nox::show {
namespace {

bool HighlightsHiddenObjects() {
    return NoxGetHiddenObjectsHighlightActivation() || NoxGetHiddenObjectsPreHighlightActivation();
}

constexpr int kPlainNoShowMark = 0;

} // namespace

void Enter(NoxViewpoint& viewpoint, Space space, ShowMarking marking, bool only3D) {
    NoxVisManager* const manager = NoxVisManager::GetVisManager();
    if (space == Space::NoShow || marking == ShowMarking::FollowHiddenHighlight) {
        manager->SwapToNoshowSpace(viewpoint);
    }
    // Set after the manager's call, so the flag ends at the requested space whatever that call
    // leaves.
    viewpoint.SetShowSpace(space == Space::Show);
    // Entering the show space with FollowHiddenHighlight while either highlight is active marks as
    // no-show; with plain Show marking the same entry marks as shown.
    const bool marksNoShow =
        space == Space::NoShow || (marking == ShowMarking::FollowHiddenHighlight && HighlightsHiddenObjects());
    for (NoxRep* const rep : viewpoint.GetRepList()) {
        if (only3D && !NoxCast<Nox3DRep>(rep)) {
            continue;
        }
        rep->Invalidate();
        marksNoShow ? rep->MarkNoShow(kPlainNoShowMark) : rep->MarkShow();
    }
}

SwappedMain FindSwappedMain(NoxViewer& viewer) {
    NoxViewpoint* const main = viewer.GetMainViewpoint();
    // The casts give both branches one type, which the conditional operator and the comparison
    // below need.
    NoxViewpoint* const expected = NoxCast<Nox3DViewer>(&viewer)
                                       ? static_cast<NoxViewpoint*>(viewer.GetMain3DViewpoint())
                                       : static_cast<NoxViewpoint*>(viewer.GetMain2DViewpoint());
    return main == expected ? SwappedMain{true, main} : SwappedMain{};
}

} // namespace nox::show
