/*
 * Works out from a document's interfaces and kind whether the settings or the document hold its
 * definitions, and passes changes on to the document or the visualization manager.
 */
#include "DefinitionLocation.h"

#include "NoxIApfDocumentFilterModification.h"
#include "NoxILayersAndFilters.h"
#include "NoxIStandardManager.h"
#include "NoxModelNotifications.h"
#include "NoxVisManager.h"

namespace nox::layers {
namespace {

constexpr std::string_view kStandardFile = "NoxStdLayersAndFilters.xml";

bool FollowsLayersStandard(NoxBaseUnknown& document) {
    const auto standards = NoxQuery<NoxIStandardManager>(&document);
    NoxBaseUnknown_var file;
    // A failed search and a success that yields no file both count as not following the standard.
    return standards && Succeeded(standards->FindStandardFile(kStandardFile, file)) && file;
}

} // namespace

int LocateDefinitions(NoxBaseUnknown& document) {
    if (!NoxQuery<NoxILayersAndFilters>(&document)) {
        return kSettingsHeld;
    }
    NoxBaseUnknown& object = *document.GetImpl();
    if (object.IsAKindOf("NoxPart")) {
        // A part needs the standard file as well as the interface to hold its own definitions.
        return FollowsLayersStandard(object) ? kDocumentHeld : kSettingsHeld;
    }
    if (object.IsAKindOf("NoxDrawing")) {
        // The drawing bit comes on top of the document bit, giving 6, so test bits rather than
        // compare for equality.
        return kDocumentHeld | kDrawing;
    }
    return kDocumentHeld;
}

void TellDocumentModified(NoxBaseUnknown& document) {
    if (const auto listener = NoxQuery<NoxIApfDocumentFilterModification>(&document)) {
        listener->DefinitionModified();
    }
}

void CommitLayerFilterChange() {
    if (NoxVisManager* const manager = NoxVisManager::GetVisManager()) {
        manager->Commit(NoxModifyLayerFilter());
    }
}

} // namespace nox::layers
