/*
 * Registers the visualization's types and interfaces with the type system and binds two
 * implementations to them. It has no functions of its own: the macros at file scope do all the
 * work, and each needs the header that declares its type.
 */
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxIGraphicProperties.h"
#include "NoxIModelEvents.h"
#include "NoxISelectShow.h"
#include "NoxIVisProperties.h"
#include "NoxIVisu.h"
#include "NoxIVisuFilter.h"
#include "NoxLayerNumber.h"
#include "NoxPathElement.h"
#include "NoxRegistration.h"
#include "NoxVisPropertyCombos.h"
#include "manager/InteractiveSetVisu.h"

NOX_REGISTER_TYPE(NoxISO);
NOX_REGISTER_TYPE(NoxVisPropertyCombo);
NOX_REGISTER_TYPE(NoxVisComboDashed);
NOX_REGISTER_TYPE(NoxVisComboWeight);
NOX_REGISTER_TYPE(NoxVisComboSymbol);
NOX_REGISTER_TYPE(NoxVisComboColor);
NOX_REGISTER_TYPE(NoxPathElement);

NOX_REGISTER_TYPE(NoxI2DGeoVisu);
NOX_REGISTER_TYPE(NoxI3DGeoVisu);
NOX_REGISTER_TYPE(NoxIGraphicProperties);
NOX_REGISTER_TYPE(NoxIGeometryGraphicProperties);
NOX_REGISTER_TYPE(NoxIMeshGraphicProperties);
NOX_REGISTER_TYPE(NoxICurveGraphicProperties);
NOX_REGISTER_TYPE(NoxIEdgeGraphicProperties);
NOX_REGISTER_TYPE(NoxILineicGraphicProperties);
NOX_REGISTER_TYPE(NoxIPointGraphicProperties);
NOX_REGISTER_TYPE(NoxIAsmGraphicProperties);
NOX_REGISTER_TYPE(NoxILayer);
NOX_REGISTER_TYPE(NoxIModelEvents);
NOX_REGISTER_TYPE(NoxISelectShow);
NOX_REGISTER_TYPE(NoxIVisProperties);
NOX_REGISTER_TYPE(NoxIVisu);
NOX_REGISTER_TYPE(NoxIVisuFilter);
NOX_REGISTER_TYPE(NoxIVisuFilterOnLGR);
NOX_REGISTER_TYPE(NoxI3DMultiViewpointViewer);

// Both bindings are for "NoxISO" and differ in the interface, one for 3D and one for 2D. The name
// is a string, so renaming the type does not change it here.
NOX_BIND_CODE_EXTENSION(NoxI3DGeoVisu, NoxISO3DVisu, "NoxISO");
NOX_BIND_CODE_EXTENSION(NoxI2DGeoVisu, NoxISO2DVisu, "NoxISO");
