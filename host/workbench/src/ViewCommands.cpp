/*
 * Changes how the current viewer's main 3D viewpoint sees the model: its projection, its side or
 * its framing. Each command looks the viewpoint up when it acts and leaves the view alone if there
 * is none. Two act in their constructors and one in Activate, and all of them ask for their own
 * delayed destruction.
 */
#include "ViewCommands.h"

#include "Nox3DViewpoint.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxRepPath.h"
#include "NoxViewer.h"
#include "NoxVisContextualManager.h"
#include "NoxVisManager.h"
#include "NoxXSO.h"

#include <vector>

namespace orbex {
namespace {

Nox3DViewpoint* FindCurrentViewpoint() {
    const NoxViewer* const viewer = NoxFrmGetCurrentViewer();
    return viewer ? viewer->GetMain3DViewpoint() : nullptr;
}

/// In the coordinates of the viewpoint; empty for what is not drawn there.
NoxMathBoxf GetBounds(const NoxPathElement& path, const Nox3DViewpoint& viewpoint) {
    const NoxRepPath reps = NoxVisManager::GetVisManager()->GenerateRepPathFromPathElement(path, viewpoint);
    NoxMathBoxf box = reps.GetLeafRep() ? reps.GetLeafRep()->GetExtent().box : NoxMathBoxf();
    // Applies the placements from just above the leaf up to index 0, as the order of
    // transformations matters: with 3 reps, that of rep 1 comes before that of rep 0. A path of
    // one rep or none skips the loop.
    for (int index = reps.GetSize() - 2; index >= 0; --index) {
        if (const NoxMathTransformationf* const placement = reps.GetRep(index)->GetPlacement()) {
            box = *placement * box;
        }
    }
    return box;
}

} // namespace

ProjectionCommand::ProjectionCommand(const NoxString* projection) : NoxCommand(nullptr, "Projection") {
    if (Nox3DViewpoint* const viewpoint = FindCurrentViewpoint()) {
        const bool perspective = projection && *projection == "Perspective";
        viewpoint->SetProjectionType(perspective ? NoxProjectionType::Perspective : NoxProjectionType::Parallel);
    }
    RequestDelayedDestruction();
}

HRESULT ReverseViewCommand::Activate(NoxCommand*, NoxNotification*) {
    if (Nox3DViewpoint* const viewpoint = FindCurrentViewpoint()) {
        const NoxMathVector sight = viewpoint->GetSightDirection();
        // With the target at 0, a distance of 10 and a sight of -Z, the eye moves from z = 10 to z
        // = -10 and looks along +Z, so the target stays in the middle.
        viewpoint->Set(viewpoint->GetTarget() + viewpoint->GetFocusDistance() * sight, -sight,
                       viewpoint->GetUpDirection());
    }
    RequestDelayedDestruction();
    return S_OK;
}

ReframeOnCommand::ReframeOnCommand(const NoxString* where) : NoxCommand(nullptr, "ReframeOn") {
    // Asked for first, so that the early return below does not skip it.
    RequestDelayedDestruction();
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    Nox3DViewpoint* const viewpoint = FindCurrentViewpoint();
    if (!editor || !viewpoint) {
        return;
    }
    const auto paths = where && *where == "OnPSO"
                           ? std::vector{NoxVisContextualManager::GetContextualManager()->GetSelection()}
                           : editor->GetHSO()->GetPaths();
    NoxMathBox box;
    for (const NoxHandle<NoxPathElement>& path : paths) {
        box.AddInside(path ? NoxMathBox(GetBounds(*path, *viewpoint)) : NoxMathBox());
    }
    if (!box.IsEmpty()) {
        const auto [width, height] = NoxFrmGetCurrentViewer()->GetGraphicSize();
        // The sphere's radius is half the box's diagonal: a box of 2 by 3 by 6 has a diagonal of
        // 7, so 3.5.
        viewpoint->ReframeOn({box.GetCenter(), box.GetSize().Norm() / 2}, width, height);
    }
}

} // namespace orbex
