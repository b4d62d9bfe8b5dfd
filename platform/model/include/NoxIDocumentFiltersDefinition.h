#pragma once

#include "NoxBaseUnknown.h"
#include "NoxIIniLayer.h"
#include "NoxList.h"
#include "NoxUnicodeString.h"

class NoxLayersFilter;

NOX_DECLARE_INTERFACE(NoxIDocumentFiltersDefinition);

/// Where a document's layer filters live, and access to them: its own, or those that every document without its own
/// shares. The layers library implements it on every document. Filters handed out stay the definition's: no
/// reference is added.
class NOX_API NoxIDocumentFiltersDefinition : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIDocumentFiltersDefinition, NoxBaseUnknown);

    /// 1 shared, 2 the document's own, 6 a drawing's own.
    virtual HRESULT GetLocation(int& location) = 0;
    virtual HRESULT GetListOfFilters(NoxListPtr<NoxLayersFilter>*& list) = 0;
    /// S_FALSE when no filter has the name, blanks at both ends left out.
    virtual HRESULT GetFilterFromName(const NoxUnicodeString& name, NoxLayersFilter*& filter) = 0;
    /// E_FAIL when there is none.
    virtual HRESULT GetCurrentFilter(NoxLayersFilter*& filter) = 0;
    virtual HRESULT SetCurrentFilter(NoxLayersFilter* filter) = 0;
    /// An empty name takes the automatic one. S_FALSE when a filter of that name already has these contents.
    virtual HRESULT AddFilter(NoxLayersFilter*& filter, const NoxUnicodeString& name, const NoxUnicodeString& contents,
                              int mode, int flag) = 0;
    virtual HRESULT RemoveFilter(NoxLayersFilter* filter) = 0;
};

NOX_DECLARE_INTERFACE(NoxIIniDocumentFiltersDefinition);

/// The same through the filters' read interface, for libraries that know no NoxLayersFilter.
class NOX_API NoxIIniDocumentFiltersDefinition : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIIniDocumentFiltersDefinition, NoxBaseUnknown);

    using Filters = NoxList<NoxHandle<NoxIIniLayersFilter>>;

    /// The definition's list, which follows the filters; it stays the definition's.
    virtual HRESULT GetListOfFilters(Filters*& list) = 0;
    /// E_FAIL when no filter has the name, blanks at both ends left out. No reference is added.
    virtual HRESULT GetFilterFromName(const NoxUnicodeString& name, NoxIIniLayersFilter*& filter) = 0;
    virtual HRESULT GetCurrentFilter(NoxHandle<NoxIIniLayersFilter>& filter) = 0;
    virtual HRESULT SetCurrentFilter(NoxIIniLayersFilter* filter) = 0;
    virtual HRESULT AddFilter(NoxHandle<NoxIIniLayersFilter>& filter, const NoxUnicodeString& name,
                              const NoxUnicodeString& contents, int mode, unsigned char flag) = 0;
    virtual HRESULT RemoveFilter(NoxIIniLayersFilter* filter) = 0;
};
