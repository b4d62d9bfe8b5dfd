#pragma once

#include "NoxAutomation.h"

NOX_DECLARE_INTERFACE(OrbexApplication);

/// The root of the objects that scripts reach. NoxApplicationFrame answers it, and is its own parent.
class NOX_API OrbexApplication : public virtual OrbexBase {
    NOX_INTERFACE(OrbexApplication, OrbexBase);
};
