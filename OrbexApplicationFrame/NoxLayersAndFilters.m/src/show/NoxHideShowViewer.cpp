/*
 * Keeps the extra viewpoints of one viewer and switches its background with the space. The list
 * holds weak pointers, and the methods that use it drop the dead ones first. The two swaps are not
 * symmetric: the way back to the show space turns the viewpoints itself, while the way out only
 * sets the background, since the editor's swap has turned them by then.
 */
#include "NoxHideShowViewer.h"

#include "Nox2DViewpoint.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxNoShowBackground.h"
#include "NoxShowSpace.h"
#include "NoxViewer.h"
#include "NoxViewpoint.h"

#include <algorithm>

using namespace nox::show;

namespace {

constexpr bool kPassingColor = false;

/// The main viewpoint that the viewer's own way back turns; null when its main viewpoint is not of its kind.
NoxViewpoint* FindMainToRestore(NoxViewer& viewer) {
    if (NoxCast<Nox3DViewer>(&viewer)) {
        NoxViewpoint* const main = viewer.GetMainViewpoint();
        // A 3D viewer accepts any main viewpoint except its main 2D one, which is looser than the
        // test in FindSwappedMain.
        return main != viewer.GetMain2DViewpoint() ? main : nullptr;
    }
    NoxViewpoint* const main2D = viewer.GetMain2DViewpoint();
    return main2D == viewer.GetMainViewpoint() ? main2D : nullptr;
}

} // namespace

NoxViewer& NoxHideShowViewer::GetViewer() const {
    return *NoxCast<NoxViewer>(GetImpl());
}

HRESULT NoxHideShowViewer::SwapToShowSpace() {
    NoxViewer& viewer = GetViewer();
    const std::vector<NoxViewpoint*>* const listed = GetViewpointList();
    std::vector<NoxViewpoint*> turned = listed ? *listed : std::vector<NoxViewpoint*>();
    NoxViewpoint* const main = FindMainToRestore(viewer);
    // Checked before anything turns, so a failure leaves the viewpoints and the background as they
    // were. A null main viewpoint fails here too.
    if (!main) {
        return E_FAIL;
    }
    turned.push_back(main);
    for (NoxViewpoint* const viewpoint : turned) {
        Enter(*viewpoint, Space::Show, ShowMarking::FollowHiddenHighlight);
    }
    viewer.SetBackgroundColor(viewer.GetSaveBackgroundColor(), kPassingColor);
    return S_OK;
}

HRESULT NoxHideShowViewer::SwapToNoShowSpace() {
    GetViewer().SetBackgroundColor(NoxGetNoShowBackgroundColor(), kPassingColor);
    return S_OK;
}

int NoxHideShowViewer::IsShowSpace() {
    return GetViewer().GetMainViewpoint()->IsShowSpace();
}

void NoxHideShowViewer::AddViewpoint(NoxViewpoint* viewpoint) {
    ForgetDeadViewpoints();
    const auto listed = [&](const NoxWeak<NoxViewpoint>& entry) { return entry.get() == viewpoint; };
    // Null is never listed, as RemoveViewpoint takes it to mean the whole list.
    if (viewpoint && std::none_of(_listed.begin(), _listed.end(), listed)) {
        _listed.emplace_back(viewpoint);
    }
}

HRESULT NoxHideShowViewer::RemoveViewpoint(NoxViewpoint* viewpoint) {
    ForgetDeadViewpoints();
    if (_listed.empty()) {
        return E_FAIL;
    }
    if (!viewpoint) {
        _listed.clear();
        return S_OK;
    }
    const auto last = std::find_if(_listed.rbegin(), _listed.rend(),
                                   [&](const NoxWeak<NoxViewpoint>& entry) { return entry.get() == viewpoint; });
    if (last == _listed.rend()) {
        return E_FAIL;
    }
    // A reverse iterator's base() lies one past its element, hence the step. With three entries
    // and a match at index 1, last.base() is index 2 and next(last).base() is index 1, the one to
    // erase.
    _listed.erase(std::next(last).base());
    return S_OK;
}

// An empty list is answered with null, never with an empty vector. The lent vector belongs to this
// object and is refilled by the next call, so a caller that needs it longer must copy it.
const std::vector<NoxViewpoint*>* NoxHideShowViewer::GetViewpointList() {
    ForgetDeadViewpoints();
    if (_listed.empty()) {
        return nullptr;
    }
    _lent.clear();
    std::transform(_listed.begin(), _listed.end(), std::back_inserter(_lent),
                   [](const NoxWeak<NoxViewpoint>& entry) { return entry.get(); });
    return &_lent;
}

void NoxHideShowViewer::ForgetDeadViewpoints() {
    std::erase_if(_listed, [](const NoxWeak<NoxViewpoint>& entry) { return !entry; });
}
