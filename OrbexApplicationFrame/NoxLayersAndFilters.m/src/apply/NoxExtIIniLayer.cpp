/*
 * Answers the layer and filter interfaces from the extended object: each method gives ReadFrom a
 * lambda that copies one value out, and ReadFrom runs it on the extension's implementation, cast
 * to the type asked for.
 */
#include "NoxExtIIniLayer.h"

#include "NoxLayersFilter.h"

namespace {

// The extended object, when the extension serves one.
template <class Extended, class Read>
HRESULT ReadFrom(const NoxBaseUnknown& extension, Read read) {
    Extended* const object = NoxCast<Extended>(extension.GetImpl());
    if (!object) {
        // The lambda has not run, so the caller's output argument keeps its earlier value.
        return E_FAIL;
    }
    read(*object);
    return S_OK;
}

} // namespace

HRESULT NoxExtIIniLayer::GetNumber(int& number) {
    return ReadFrom<NoxLayer>(*this, [&](const NoxLayer& layer) { number = layer.GetNumber(); });
}

HRESULT NoxExtIIniLayer::GetName(NoxUnicodeString& name) {
    return ReadFrom<NoxLayer>(*this, [&](const NoxLayer& layer) { name = layer.GetName(); });
}

HRESULT NoxExtIIniLayersFilter::GetName(NoxUnicodeString& name) {
    return ReadFrom<NoxLayersFilter>(*this, [&](const NoxLayersFilter& filter) { name = filter.GetName(); });
}

HRESULT NoxExtIIniLayersFilter::GetContents(NoxUnicodeString& contents, int convert) {
    return ReadFrom<NoxLayersFilter>(*this,
                                     [&](const NoxLayersFilter& filter) { contents = filter.GetContents(convert); });
}
