#pragma once

#include "NoxApi.h"
#include "NoxGuid.h"
#include "NoxResult.h"

/// The library's class-object entry. For a component identifier of NoxIniSearchComponents.h it gives the interface
/// `interfaceId` of a new class object, whose IClassFactory creates that component; E_NOTIMPL for any other
/// identifier, and `object` is then not written.
extern "C" NOX_API HRESULT NoxDllGetClassObject(const CLSID& componentId, const IID& interfaceId, void** object);
