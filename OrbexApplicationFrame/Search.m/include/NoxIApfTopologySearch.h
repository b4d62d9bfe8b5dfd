#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"

NOX_DECLARE_INTERFACE(NoxIApfTopologySearch, "D341A070-4823-4041-B538-9B77A672C360");

/// The topological cells of part containers: faces, edges and vertices. The library declares it, and finds it on a
/// NoxTopologySearch; the library that owns the geometric modeller implements it there.
class NOX_API NoxIApfTopologySearch : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIApfTopologySearch, NoxBaseUnknown);

    /// Appends to `cells` the cells of the kind `type` ("VmxFace", "VmxEdge", "VmxPoint"; every kind for
    /// "VmxTopology" or an empty text) that lie in the containers. Each cell gives its path through NoxIBuildPath or
    /// NoxIPathAccess.
    virtual HRESULT GetTopology(const NoxListValNoxBaseUnknown_var& containers, const NoxString& type,
                                NoxListValNoxBaseUnknown_var& cells) = 0;
};

NOX_DECLARE_INTERFACE(NoxITopologySearch, "E2797CB4-4DC7-11D4-9F4D-0060B0FDB450");

/// The identifier under which libraries of the older kind knew the topology service. It has no operation of its own.
class NOX_API NoxITopologySearch : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxITopologySearch, NoxBaseUnknown);
};

/// The component on which a search asks for NoxIApfTopologySearch. It has nothing of its own.
class NOX_API NoxTopologySearch : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxTopologySearch, NoxBaseUnknown);
};
