/*
 * Commits a notification to the visualization manager, then publishes it on the object and each of
 * its event fathers in turn.
 */
#include "NoxCallbackManager.h"
#include "NoxIModelEvents.h"
#include "NoxModelNotifications.h"
#include "NoxVisManager.h"

void NoxModelEvents::Dispatch(NoxNotification& notification) {
    // Keeps this object alive should a subscriber drop the last other reference to it.
    const NoxHandle keepAlive(this);
    NoxVisManager::GetVisManager()->Commit(notification);
    PublishUpwards(notification);

    // An object without events of its own could not announce its change of show.
    const auto* const show = NoxCast<NoxModifyShowAttribut>(&notification);
    if (show && show->GetObject() && !NoxQuery<NoxIModelEvents>(show->GetObject())) {
        PublishUpwards(*NoxNew<NoxShowNotif>(show->GetObject(), show->GetShowAttribut()));
    }
}

NoxCallbackManager& NoxModelEvents::GetDispatcher() {
    return GetDefaultCallbackManager(*this);
}

void NoxModelEvents::PublishUpwards(NoxNotification& notification) {
    // Every level publishes the same notification under the same connexion; the climb ends where
    // there is no father.
    for (NoxHandle level(this); level; level = level->GetEventFather()) {
        NoxPublish(*level->GetImpl(), GetConnexion(), &notification);
    }
}
