#pragma once

#include "NoxApfSearchTrace.h"
#include "NoxIIniSearchEngine.h"
#include "NoxPathElement.h"

#include <cstdint>

/// Where a search looks: a scope, and the path of the object from which it starts or beside which it looks.
class NOX_API NoxSearchContext : public virtual NoxIIniSearchContext {
    NOX_CLASS(NoxSearchContext, NoxBaseUnknown, NoxIIniSearchContext);

    /// The settings store these values.
    enum class Scope {
        Everywhere = 0,
        InWorkbench = 1,   ///< Below the active object, without entering other objects that can be activated.
        FromWorkbench = 2, ///< Below the active object, at all levels.
        FromSelection = 3,
        VisibleOnScreen = 4,
        FromLastScope = 5, ///< Among the objects that the previous search met.
        InList = 6,        ///< Among paths given to the engine.
        OnSameLevel = 7,   ///< Among the siblings of the context's path.
    };

    /// Kept for other libraries. The walk obeys the flags of NoxSearchState.h instead.
    enum Option : std::uint64_t { IncludeTopology = 1, PublicationsOnly = 2, DeepSearch = 4 };

    /// Both take a scope word in either form; an empty text means InWorkbench. `context` must be null.
    static HRESULT CreateContext(const NoxUnicodeString& text, NoxHandle<NoxSearchContext>& context);
    static HRESULT GetScopeFromString(const NoxUnicodeString& text, Scope& scope);
    HRESULT SetScopeFromString(const NoxUnicodeString& text) override { return GetScopeFromString(text, _scope); }

    void SetScope(Scope scope);
    Scope GetScope() const { return _scope; }
    HRESULT SetScope(NoxIIniSearchContext::Scope scope, NoxPathElement* path) override;
    HRESULT GetScope(NoxIIniSearchContext::Scope& scope) override;

    /// The scope that texts name in place of InList.
    void SetFirstScope(Scope scope);
    Scope GetFirstScope() const { return _firstScope; }

    /// Adds bits; none is ever removed.
    void SetOption(std::uint64_t option);
    std::uint64_t GetOption() const { return _options; }

    void SetSelection(NoxPathElement* path) { _path = path; }
    NoxHandle<NoxPathElement> GetSelection() const { return _path; }
    HRESULT GetScopeStartingPath(NoxHandle<NoxPathElement>& path) override;
    HRESULT GetReferenceObjectPath(NoxHandle<NoxPathElement>& path) { return GetScopeStartingPath(path); }

    HRESULT GetNLSScope(NoxUnicodeString& word) override;
    HRESULT GetTransFormatScope(NoxUnicodeString& word) override;
    /// What follows a query in the power input to ask for this scope.
    NoxUnicodeString Print() const { return PrintScope(_scope); }

protected:
    NoxUnicodeString PrintScope(Scope scope) const;

private:
    Scope _scope = Scope::InWorkbench;
    Scope _firstScope = Scope::InWorkbench;
    std::uint64_t _options = 0;
    NoxHandle<NoxPathElement> _path;
    NoxSearchLifeTrace _trace{this};
};
