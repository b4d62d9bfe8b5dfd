#pragma once

#include "NoxApi.h"
#include "NoxPathElement.h"

/// Hands the path that is being decoded to NoxINavigateObjectModify::GetModifiedPath. It never owns that path.
class NOX_API NoxPoolPathElement {
public:
    /// Fills the pool, and puts its former value back at the end of the scope, so that it never names a dead path.
    class Scope {
    public:
        explicit Scope(NoxPathElement& path) : _former(_pool_path_element) { SetPathElement(path); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _pool_path_element = _former; }

    private:
        NoxPathElement* _former;
    };

    NoxPoolPathElement() = delete;

    /// Prefer a Scope.
    static void SetPathElement(NoxPathElement& path) { _pool_path_element = &path; }
    /// May be null.
    static NoxPathElement* GetPathElementPtr() { return _pool_path_element; }
    /// A copy; empty when the pool is.
    static NoxPathElement GetPathElement();

private:
    static NoxPathElement* _pool_path_element;
};
