#include "NoxExtIContextualMenu.h"

#include "NoxCmdAccess.h"
#include "NoxExtIUIActivate.h"

NoxExtIContextualMenu::NoxExtIContextualMenu() : _container(NoxExtIUIActivate::GetInitialContextualMenu()) {}

NoxExtIContextualMenu::NoxExtIContextualMenu(const NoxExtIContextualMenu& other)
    : NoxBaseUnknown(other), _container(other._container->Clone()) {}

NoxExtIContextualMenu& NoxExtIContextualMenu::operator=(const NoxExtIContextualMenu& other) {
    _container = other._container->Clone();
    return *this;
}

NoxExtIContextualMenu::~NoxExtIContextualMenu() = default;

HRESULT NoxExtIContextualMenu::GetContextualMenu(NoxCmdContainer*& container) {
    container = _container.get();
    return S_OK;
}
