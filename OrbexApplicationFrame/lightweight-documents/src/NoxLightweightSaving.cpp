#include "NoxLightweightSaving.h"

#include "Nox3DBagRep.h"
#include "Nox3DViewpoint.h"
#include "NoxDocument.h"
#include "NoxIReporter.h"
#include "NoxSession.h"
#include "NoxVisManager.h"

#include <utility>

namespace nox {

void PublishSaveError(NoxDocument* document, NoxSaveLoadError error) {
    const auto errors = NoxQuery<NoxISaveLoadError>(NoxSession::GetPtrSession());
    if (!document || !errors) {
        return;
    }
    error.SetNLSParameters({document->StorageName().Str()});
    errors->PublishSaveLoadError(std::move(error));
}

void PublishSaveError(NoxDocument* document, const SaveError& error) {
    PublishSaveError(document, NoxSaveLoadError(error.id, error.key, kLightweightCatalog));
}

void DestroyShownRep(NoxDocument* document, Nox3DBagRep*& root, NoxRep*& rep) {
    NoxOwnedRep<Nox3DBagRep> ownRoot(std::exchange(root, nullptr));
    if (NoxRep* const shown = std::exchange(rep, nullptr)) {
        const NoxHandle<NoxRep> keepAlive(shown);
        ownRoot = {};
        // The manager tells the document, and every window that shows the representation lets it go.
        Nox3DViewpoint viewpoint;
        NoxVisManager::GetVisManager()->DestroyRep(*shown, NoxPathElement(document), viewpoint);
    }
}

} // namespace nox
