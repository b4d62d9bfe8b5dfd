#pragma once

#include "NoxBaseUnknown.h"
#include "NoxIIniLayer.h"
#include "NoxList.h"
#include "NoxUnicodeString.h"

class NoxLayer;

NOX_DECLARE_INTERFACE(NoxIDocumentLayersDefinition);

/// Where a document's layers live, and access to them: its own, or those that every document without its own shares.
/// The layers library implements it on every document. Layers handed out stay the definition's: no reference is added.
class NOX_API NoxIDocumentLayersDefinition : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIDocumentLayersDefinition, NoxBaseUnknown);

    /// 1 shared, 2 the document's own, 6 a drawing's own.
    virtual HRESULT GetLocation(int& location) = 0;
    virtual HRESULT GetListOfLayers(NoxListPtr<NoxLayer>*& list) = 0;
    /// S_FALSE and null when no layer matches.
    virtual HRESULT GetLayerFromNumber(int number, NoxLayer*& layer) = 0;
    virtual HRESULT GetLayerFromName(const NoxUnicodeString& name, NoxLayer*& layer) = 0;
    /// Null for none.
    virtual HRESULT GetCurrentLayer(NoxLayer*& layer) = 0;
    virtual HRESULT SetCurrentLayer(NoxLayer* layer) = 0;
    virtual HRESULT GetGeneralLayer(NoxLayer*& layer) = 0;
    /// Number -1 takes the first free one.
    virtual HRESULT AddLayer(NoxLayer*& layer, int number, const NoxUnicodeString& name,
                             const NoxUnicodeString& comment) = 0;
    virtual HRESULT RemoveLayer(NoxLayer* layer) = 0;
    /// 0 defers every change until ApplyPendingChanges.
    virtual HRESULT SetImmediateMode(unsigned char immediate) = 0;
    virtual HRESULT ApplyPendingChanges() = 0;
    /// Reads the layers again from where they are kept, which drops every pending change.
    virtual HRESULT ReloadDefinition() = 0;
};

NOX_DECLARE_INTERFACE(NoxIIniDocumentLayersDefinition);

/// The same through the layers' read interface, for libraries that know no NoxLayer.
class NOX_API NoxIIniDocumentLayersDefinition : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIIniDocumentLayersDefinition, NoxBaseUnknown);

    using Layers = NoxList<NoxHandle<NoxIIniLayer>>;

    /// A new list for the caller, who deletes it. E_FAIL unless `list` is null on entry.
    virtual HRESULT GetListOfLayers(Layers*& list) = 0;
    /// E_FAIL when no layer matches.
    virtual HRESULT GetLayerFromNumber(int number, NoxHandle<NoxIIniLayer>& layer) = 0;
    virtual HRESULT GetLayerFromName(const NoxUnicodeString& name, NoxHandle<NoxIIniLayer>& layer) = 0;
    /// E_FAIL when none is current.
    virtual HRESULT GetCurrentLayer(NoxHandle<NoxIIniLayer>& layer) = 0;
    virtual HRESULT SetCurrentLayer(NoxIIniLayer* layer) = 0;
    virtual HRESULT AddLayer(NoxHandle<NoxIIniLayer>& layer, int number, const NoxUnicodeString& name,
                             const NoxUnicodeString& comment) = 0;
    virtual HRESULT RemoveLayer(NoxIIniLayer* layer) = 0;
};
