/*
 * Keeps the current layer in a variable of the process and, on request, in the manager's filter,
 * whose stored layer takes precedence on reading.
 */
#include "NoxLayerNumber.h"

#include "NoxIVisuFilter.h"
#include "NoxRep.h"
#include "NoxVisManager.h"

static_assert(NoxLayerNumber::GetNoneLayerNumber() == NoxRep::kNoLayer);

namespace {

constinit unsigned currentLayer = NoxLayerNumber::GetNoneLayerNumber();

} // namespace

void NoxSetLayer(unsigned layer, bool save) {
    currentLayer = layer;
    if (const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager()); filter && save) {
        filter->SaveCurrentLayer(layer);
    }
}

unsigned NoxGetLayer() {
    const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager());
    unsigned layer = 0;
    // The variable answers only when there is no filter or it fails to load a layer.
    return filter && Succeeded(filter->LoadCurrentLayer(&layer)) ? layer : currentLayer;
}
