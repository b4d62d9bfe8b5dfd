#pragma once

#include "NoxBaseUnknown.h"

class NoxCmdContainer;

NOX_DECLARE_INTERFACE(NoxIContextualMenu);

/// An object that brings its own menu for a right click. With several objects selected, it is shown only when they are
/// all of one class.
class NOX_API NoxIContextualMenu : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIContextualMenu, NoxBaseUnknown);

    /// The container is borrowed; the Select command shows a copy.
    virtual HRESULT GetContextualMenu(NoxCmdContainer*& container) = 0;
};
