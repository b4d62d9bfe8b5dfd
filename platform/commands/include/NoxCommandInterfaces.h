#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"

/// A command that converses with the user. Every state command answers it.
NOX_DECLARE_INTERFACE(NoxIInteractiveCommand);
class NOX_API NoxIInteractiveCommand : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIInteractiveCommand, NoxBaseUnknown);

    /// What the command declares about itself, for whoever lists or records commands.
    enum class Role { Ordinary = 0, Selection = 3 };

    virtual void SetRole(Role role) = 0;
    virtual Role GetRole() const = 0;
};

/// The page of the help that goes with what a command is doing. Every state command answers it.
NOX_DECLARE_INTERFACE(NoxICCHelp);
class NOX_API NoxICCHelp : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxICCHelp, NoxBaseUnknown);

    virtual void SetHelpId(NoxString id) = 0;
    virtual const NoxString& GetHelpId() const = 0;
};

/// A command that can be told to start again each time that it has done its work.
NOX_DECLARE_INTERFACE(NoxIRepeatableCommand);
class NOX_API NoxIRepeatableCommand : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIRepeatableCommand, NoxBaseUnknown);

    virtual void RepeatCommand() = 0;
};
