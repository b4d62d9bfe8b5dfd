#pragma once

#include "NoxIVisProperties.h"

class NoxPathElement;

class NOX_API NoxGraphicPropertiesHeader {
public:
    /// The element of a path that decides a graphic property: the highest that imposes it, else the deepest that has
    /// properties. `carrierPath` receives the path down to it. Null for a path without a NoxIProperty element.
    static NoxIVisProperties_var FindProperty(NoxPathElement& carrierPath, NoxPathElement* path,
                                              NoxVisPropertyType type);
};
