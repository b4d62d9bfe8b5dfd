#pragma once

#include "NoxINavigateObject.h"
#include "NoxINavigateObjectMove.h"

/// The optional argument of the commands "NoxReorderChildrenGraphCmd" and "NoxReorderElementGraphCmd", for a tree that
/// shows another structure than the usual one. Each interface is the default one or derives from it.
struct NoxReorderInterfaces {
    IID navigation = IID_NoxINavigateObject;
    IID move = IID_NoxINavigateObjectMove;
};
