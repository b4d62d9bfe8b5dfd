/*
 * Supplies the defaults of the select-show adapters: GetElement answers the leaf of the path, or
 * null without a path, and the two hide/show hooks return failure codes until a subclass overrides
 * them.
 */
#include "NoxExtISelectShow.h"

#include "NoxPathElement.h"

const IID& NoxExtISelectShow::GetSelectShowInterface() {
    return NoxISelectShow::ClassId();
}

NoxBaseUnknown* NoxExtISelectShow::GetElement(NoxPathElement* path) {
    return path ? path->GetLeaf() : nullptr;
}

HRESULT NoxExtISelectShow::GetElementForHideShow(NoxPathElement* /*path*/, NoxBaseUnknown*& /*element*/,
                                                 bool& /*postProcess*/) {
    return E_NOTIMPL;
}

HRESULT NoxExtISelectShow::SelectShowPostProcess(NoxPathElement* /*path*/, NoxShowAttribut /*state*/) {
    return E_FAIL;
}
