#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

class NoxDocument;
class NoxIIniSearchCriterion;
class NoxPathElement;
class NoxSO;

NOX_DECLARE_INTERFACE(NoxIIniSearchContext);

/// Where a search looks.
class NOX_API NoxIIniSearchContext : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIIniSearchContext, NoxBaseUnknown);

    enum class Scope { Everywhere, InWorkbench, FromWorkbench, FromSelection, OnSameLevel, VisibleOnScreen };

    /// OnSameLevel needs a path, the two workbench scopes may have one, and the others refuse it. A call that fails
    /// over the path still sets the scope.
    virtual HRESULT SetScope(Scope scope, NoxPathElement* path) = 0;
    virtual HRESULT SetScopeFromString(const NoxUnicodeString& text) = 0;
    virtual HRESULT GetNLSScope(NoxUnicodeString& word) = 0;
    virtual HRESULT GetTransFormatScope(NoxUnicodeString& word) = 0;
    virtual HRESULT GetScope(Scope& scope) = 0;
    virtual HRESULT GetScopeStartingPath(NoxHandle<NoxPathElement>& path) = 0;
};

NOX_DECLARE_INTERFACE(NoxIIniSearchEngine);

/// Searches on behalf of a program: the selection is left alone.
class NOX_API NoxIIniSearchEngine : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIIniSearchEngine, NoxBaseUnknown);

    /// Without a context the engine keeps the one that it has.
    virtual HRESULT SetCriterionAndContext(const NoxIIniSearchCriterion* criterion,
                                           const NoxIIniSearchContext* context) = 0;
    /// Null stands for the current editor's document.
    virtual HRESULT LaunchSearchOnDocument(const NoxDocument* document) = 0;
    /// E_FAIL when nothing was found, or when `found` is not null.
    virtual HRESULT GetFoundObjects(NoxHandle<NoxSO>& found) = 0;
};
