#pragma once

#include "NoxBaseUnknown.h"

class NoxDocument;

namespace nox::layers {

/// Where a document's definitions live: a mask of these bits.
enum Location : int {
    kNowhere = 0,
    kSettingsHeld = 1,
    kDocumentHeld = 2,
    kDrawing = 4,
};

/// The mask of a document: by whether it keeps its own layers and filters, and of what kind it is.
int LocateDefinitions(NoxBaseUnknown& document);

/// Tells a document that keeps its own definitions that its current filter or layer changed.
void TellDocumentModified(NoxBaseUnknown& document);

/// Asks every viewer to filter again.
void CommitLayerFilterChange();

} // namespace nox::layers
