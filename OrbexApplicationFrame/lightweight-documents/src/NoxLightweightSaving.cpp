#include "NoxLightweightSaving.h"

#include "Nox3DBagRep.h"
#include "Nox3DViewpoint.h"
#include "NoxDocument.h"
#include "NoxIReporter.h"
#include "NoxIVisu.h"
#include "NoxModelIdentificator.h"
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

NoxRep* GetIdentifiedRep(NoxIVisu& document) {
    if (NoxRep* const rep = document.GetRep()) {
        rep->SetNewId(NoxModelIdentificator(&document));
    }
    return document.GetRep();
}

void AttachShownRep(NoxIVisu& document, Nox3DBagRep*& root, NoxRep*& shown, NoxRep& rep) {
    shown = &rep;
    rep.SetNewId(NoxModelIdentificator(&document));
    if (!root) {
        root = new Nox3DBagRep;
    }
    root->AddChild(rep);
}

void ReleaseShownRep(NoxRep*& shown) {
    if (shown) {
        shown->SetNewId(NoxModelIdentificator());
    }
    shown = nullptr;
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
