#pragma once

#include "NoxBaseUnknown.h"

#include <cstdint>

class NoxPathElement;
enum class NoxAcquisitionMode : std::uint32_t;

NOX_DECLARE_INTERFACE(NoxICustomFilteredSelection);

/// The filter of a workbench, bound to its name + "_selection". It sees every path that the user picks, and answers
/// that path, a shorter copy of it, or null to refuse it. NoxWorkbenchServices tells a pick from a double click, for
/// which only a refusal counts.
class NOX_API NoxICustomFilteredSelection : public virtual IUnknown {
    NOX_INTERFACE(NoxICustomFilteredSelection, IUnknown);

    /// Before the agent has looked at the path's types.
    virtual NoxHandle<NoxPathElement> PrecheckPath(NoxPathElement* path) = 0;

    /// After it has.
    virtual NoxHandle<NoxPathElement> CheckPath(NoxPathElement* path, NoxAcquisitionMode mode) = 0;
};
