#pragma once

#include "NoxIContextualMenu.h"

/// The base of a workbench's contextual menus. It starts with the entries that every menu has; a derived constructor
/// asks for the container and appends its own.
class NOX_API NoxExtIContextualMenu : public NoxIContextualMenu {
    NOX_CLASS(NoxExtIContextualMenu, NoxBaseUnknown, NoxIContextualMenu);

    NoxExtIContextualMenu();

    /// A copy has a container of its own.
    NoxExtIContextualMenu(const NoxExtIContextualMenu& other);
    NoxExtIContextualMenu& operator=(const NoxExtIContextualMenu& other);

    ~NoxExtIContextualMenu() override;

    HRESULT GetContextualMenu(NoxCmdContainer*& container) override;

private:
    NoxHandle<NoxCmdContainer> _container;
};
