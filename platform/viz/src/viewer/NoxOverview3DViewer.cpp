/*
 * Shows the whole scene of another viewer from the same direction. The constructor duplicates the
 * watched viewpoint into its own, and Follow repeats the camera and reframes at each modification.
 * The watched viewpoint is the one that is main at construction; a later change of main is not
 * followed.
 */
#include "NoxOverview3DViewer.h"

#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxVisManager.h"

NoxOverview3DViewer::NoxOverview3DViewer(NoxDialog* parent, const NoxViewer& watched, const NoxString& name,
                                         NoxDlgStyle style, int width, int height)
    : Nox3DViewer(parent, name, style, width, height), _watched(watched.GetMain3DViewpoint()) {
    SetBackgroundColor(watched.GetBackgroundColor());
    if (_watched) {
        NoxVisManager::GetVisManager()->DuplicateViewpoint(*_watched.get(), *GetMain3DViewpoint());
        AddCallback(this, _watched.get(), NoxViewpoint::VIEWPOINT_MODIFIED, &NoxOverview3DViewer::Follow);
        Follow();
    }
}

void NoxOverview3DViewer::LogicalDeath() {
    // It may be the last to show the scene.
    NoxVisManager::GetVisManager()->DetachFrom(*GetMain3DViewpoint(), true);
    // Comes after the detaching, which still needs the viewpoint.
    Nox3DViewer::LogicalDeath();
}

void NoxOverview3DViewer::Follow() {
    *GetMain3DViewpoint() = *_watched.get();
    GetMain3DViewpoint()->SetShowSpace(_watched->IsShowSpace());
    Reframe();
}
