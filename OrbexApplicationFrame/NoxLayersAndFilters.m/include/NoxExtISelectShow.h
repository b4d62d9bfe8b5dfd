#pragma once

#include "NoxApi.h"
#include "NoxISelectShow.h"

/// The select-show adapter that hides or shows the leaf of a path. Other libraries derive their own from it: it asks
/// for no post-processing, and refuses the one asked all the same.
class NOX_API NoxExtISelectShow : public NoxISelectShow {
    NOX_CLASS(NoxExtISelectShow, NoxBaseUnknown, NoxISelectShow);

    /// That of NoxISelectShow itself.
    const IID& GetSelectShowInterface() override;
    /// The leaf; null for a null path.
    NoxBaseUnknown* GetElement(NoxPathElement* path) override;
    /// E_NOTIMPL, leaving its outputs alone: the caller is to ask GetElement.
    HRESULT GetElementForHideShow(NoxPathElement* path, NoxBaseUnknown*& element, bool& postProcess) override;
    /// E_FAIL.
    HRESULT SelectShowPostProcess(NoxPathElement* path, NoxShowAttribut state) override;
};
