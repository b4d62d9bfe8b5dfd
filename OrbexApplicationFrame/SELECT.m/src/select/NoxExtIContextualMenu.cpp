#include "NoxExtIContextualMenu.h"

#include "NoxCmdAccess.h"
#include "NoxExtIUIActivate.h"

NoxExtIContextualMenu::NoxExtIContextualMenu() : _container(NoxExtIUIActivate::GetInitialContextualMenu()) {}

// The interfaces hold no state; a copy has its own count and its own container.
NoxExtIContextualMenu::NoxExtIContextualMenu(const NoxExtIContextualMenu& other)
    : NoxBaseUnknown(other), NoxIContextualMenu(other), _container(other._container->Clone()) {}

NoxExtIContextualMenu& NoxExtIContextualMenu::operator=(const NoxExtIContextualMenu& other) {
    _container = other._container->Clone();
    return *this;
}

NoxExtIContextualMenu::~NoxExtIContextualMenu() = default;

HRESULT NoxExtIContextualMenu::GetContextualMenu(NoxCmdContainer*& container) {
    container = _container.get();
    return S_OK;
}
