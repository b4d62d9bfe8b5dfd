#pragma once

#include "NoxBaseUnknown.h"

class NoxCmdRep;
class NoxCmdStarter;
class NoxDialog;

NOX_DECLARE_INTERFACE(NoxIHeaderGraphicProperties);

/// A command header that shows itself in a toolbar through a widget of its own. The toolbar creates the
/// representation when it is shown, and destroys it before it goes or the header dies.
class NOX_API NoxIHeaderGraphicProperties : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIHeaderGraphicProperties, NoxBaseUnknown);

    /// Null when the header shows nothing. The representation is also set on the starter.
    virtual NoxCmdRep* CreateToolbarRep(NoxCmdStarter* starter, NoxDialog* parent) = 0;
    virtual void DestroyToolbarRep(NoxCmdStarter* starter) = 0;
};
