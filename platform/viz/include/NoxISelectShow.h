#pragma once

#include "NoxBaseUnknown.h"
#include "NoxVisPropertiesValues.h"

class NoxPathElement;

NOX_DECLARE_INTERFACE(NoxISelectShow);

/// Decides which element of a selected path is hidden, shown or put on a layer. The elements given are borrowed.
class NOX_API NoxISelectShow : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISelectShow, NoxBaseUnknown);

    /// The interface under which this family of adapters is looked up on a path.
    virtual const IID& GetSelectShowInterface() = 0;

    virtual NoxBaseUnknown* GetElement(NoxPathElement* path) = 0;

    /// E_NOTIMPL sends the caller to GetElement. `postProcess` asks for SelectShowPostProcess after the change.
    virtual HRESULT GetElementForHideShow(NoxPathElement* path, NoxBaseUnknown*& element, bool& postProcess) = 0;
    virtual HRESULT SelectShowPostProcess(NoxPathElement* path, NoxShowAttribut state) = 0;
};
