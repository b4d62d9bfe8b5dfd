/*
 * Publishes the errors of view-only documents to the session, and manages the representation that
 * such a document shows. Attaching stamps the representation with its document and hangs it under
 * a root bag; releasing takes the stamp off; destroying goes through the visualization manager,
 * since windows may still show it. The root and representation pointers belong to the caller and
 * are passed by reference, so these functions set and clear them in place.
 */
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

namespace {

void Publish(std::string_view file, NoxSaveLoadError error) {
    if (const auto errors = NoxQuery<NoxISaveLoadError>(NoxSession::GetPtrSession())) {
        error.SetNLSParameters({std::string(file)});
        errors->PublishSaveLoadError(std::move(error));
    }
}

} // namespace

void PublishSaveError(NoxDocument* document, NoxSaveLoadError error) {
    if (document) {
        Publish(document->StorageName().Str(), std::move(error));
    }
}

void PublishSaveError(std::string_view file, const SaveError& error) {
    Publish(file, NoxSaveLoadError(error.id, error.key, kLightweightCatalog));
}

void ReportReadError(const char* key, std::vector<std::string> parameters) {
    const auto reporter = NoxQuery<NoxIReporter>(NoxSession::GetPtrSession());
    if (!reporter) {
        return;
    }
    NoxInternalError error(key, kLightweightCatalog);
    error.SetInformationOnErrorType(kReadErrorType);
    error.SetNLSParameters(std::move(parameters));
    reporter->Publish(std::move(error));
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
        // Only the stamp and the caller's pointer go here; the representation lives on under
        // whatever still holds it.
        shown->SetNewId(NoxModelIdentificator());
    }
    shown = nullptr;
}

void DestroyShownRep(NoxDocument* document, Nox3DBagRep*& root, NoxRep*& rep, ShownRepEnd end) {
    // Takes the bag over at once, so that it is let go even when there is no representation.
    NoxOwnedRep<Nox3DBagRep> ownRoot(root);
    if (NoxRep* const shown = rep) {
        // Keeps the representation alive after its bag has gone, until the manager has detached
        // it.
        const NoxHandle<NoxRep> keepAlive(shown);
        // A viewpoint of its own holds the representation while its bag goes, so that the manager can tell the document
        // before it destroys the representation.
        Nox3DViewpoint viewpoint;
        const NoxPathElement path(document);
        NoxVisManager& manager = *NoxVisManager::GetVisManager();
        manager.AttachTo(path, viewpoint);
        ownRoot = {};
        // With another end the manager is not asked to destroy the representation, which stays for
        // as long as something else holds it.
        if (end == ShownRepEnd::Everywhere) {
            manager.DestroyRep(*shown, path, viewpoint);
        }
        manager.DetachFrom(path, viewpoint, true);
    }
    // Cleared last, because AttachTo above asks the document for its representation.
    root = nullptr;
    rep = nullptr;
}

} // namespace nox
