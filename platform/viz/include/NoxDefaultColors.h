#pragma once

#include "NoxApi.h"
#include "NoxVisPropertiesValues.h"

/// The default graphic values of each geometry type, which the Graphic tab's save check sets from what it shows. They
/// are kept in the repository "DefaultColors", which the first call of each session reads, and written back by
/// NoxSaveDefaultColorsRepository. A colour is 0xRRGGBB.
struct NoxGeometryDefaults {
    unsigned color = 0xFFFFFF;
    unsigned opacity = 255;
    unsigned lineType = 1;
    unsigned width = 1;
    unsigned symbol = 1;
};

NOX_API NoxGeometryDefaults NoxGetGeometryDefaults(NoxVisGeomType geometry);
NOX_API void NoxSetColor(NoxVisGeomType geometry, unsigned red, unsigned green, unsigned blue);
NOX_API void NoxSetOpacity(NoxVisGeomType geometry, unsigned opacity);
NOX_API void NoxSetDashed(NoxVisGeomType geometry, unsigned lineType);
NOX_API void NoxSetWeight(NoxVisGeomType geometry, unsigned width);
NOX_API void NoxSetSymbol(NoxVisGeomType geometry, unsigned symbol);
NOX_API void NoxSaveDefaultColorsRepository();
