#pragma once

#include "NoxIVisProperties.h"

class NoxPathElement;

class NOX_API NoxGraphicPropertiesHeader {
public:
    /// The element of a path that decides a graphic property: the highest that imposes it, else the deepest that has
    /// properties. `carrierPath` receives the path down to it. Null for a path without a NoxIProperty element.
    static NoxIVisProperties_var FindProperty(NoxPathElement& carrierPath, NoxPathElement* path,
                                              NoxVisPropertyType type);

    /// The layer mode: non-zero reads and sets an object's layer through its NoxILayer, as documents that keep their
    /// own layers want; 0, as at load, through its graphic properties.
    static void UseILayer(int on) { _UseILayer = on; }
    static int IsUsingILayer() { return _UseILayer; }

private:
    static int _UseILayer;
};
