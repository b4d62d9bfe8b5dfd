#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

class NoxCmdWorkshop;

NOX_DECLARE_INTERFACE(NoxIWorkshop);

/// Builds a workshop, once, when it is first made current.
class NOX_API NoxIWorkshop : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIWorkshop, NoxBaseUnknown);

    /// Makes the workshop's headers, which are current only while it is.
    virtual void MakeCommands() = 0;
    virtual NoxHandle<NoxCmdWorkshop> MakeWorkshop() = 0;

    /// The interfaces, derived from NoxIWorkbench and from NoxIWorkbenchAddin, through which others add to it.
    virtual NoxString GetConfigurationInterfaceName() = 0;
    virtual NoxString GetAddinInterfaceName() = 0;
};

NOX_DECLARE_INTERFACE(NoxIWorkbench);

/// Builds one workbench of a workshop.
class NOX_API NoxIWorkbench : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIWorkbench, NoxBaseUnknown);

    virtual void MakeCommands() = 0;
};

NOX_DECLARE_INTERFACE(NoxIWorkbenchAddin);

/// Adds commands to a workshop that another library owns.
class NOX_API NoxIWorkbenchAddin : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIWorkbenchAddin, NoxBaseUnknown);

    virtual void MakeCommands() = 0;
};

/// The base of the extensions of "NoxApplicationFrame" through which the frame finds a workshop by its name. Each is
/// bound to an interface of its own, whichever that is.
class NOX_API NoxWorkshopFactory : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxWorkshopFactory, NoxBaseUnknown);

    virtual bool IsWorkshopName(const NoxUnicodeString& name) = 0;

    /// That interface of a new workshop builder, or null.
    virtual NoxBaseUnknown_var CreateWorkshop(const NoxUnicodeString& interfaceName) = 0;
};
