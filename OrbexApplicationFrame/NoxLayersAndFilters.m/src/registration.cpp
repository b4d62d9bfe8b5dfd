/*
 * Makes the types, commands and interface implementations of layers, filters and show/hide known
 * to the framework. It has no functions: everything is a macro or a trace object at namespace
 * scope. A class added elsewhere needs its line here when the framework is to find it by type,
 * command or interface.
 */
#include "NoxBuildCriteriaFrame.h"
#include "NoxCmdShow.h"
#include "NoxComboLayers.h"
#include "NoxCommandFactory.h"
#include "NoxExtISelectShow.h"
#include "NoxFrameBasicFilterDefinition.h"
#include "NoxIApfDocumentFilterModification.h"
#include "NoxIShowSpaceInterfaces.h"
#include "NoxLayer.h"
#include "NoxLayersCmd.h"
#include "NoxLayersFilter.h"
#include "NoxLayersTraces.h"
#include "NoxRegistration.h"
#include "NoxVisMgrVisuFilter.h"
#include "NoxVisuFilterEditor.h"
#include "NoxVisuFilters.h"
#include "apply/NoxExtIIniLayer.h"
#include "definitions/NoxAfrDocumentFiltersDefinition.h"
#include "definitions/NoxAfrDocumentLayersDefinition.h"
#include "show/NoxCmdSwapShowSpace.h"
#include "show/NoxHideShowFrmEditor.h"
#include "show/NoxHideShowManager.h"
#include "show/NoxHideShowViewer.h"
#include "show/NoxPreviousGenerationSelectShow.h"

// Both traces have external linkage, so a second definition of either name in a file linked with
// this one would break the link.
NoxTrace NoxVisuFiltersTrace("VisuFilters", "Visualization filters");
NoxTrace NoxLayersTrace("Layers", "Current layer");

NOX_REGISTER_TYPE(NoxLayer);
NOX_REGISTER_TYPE(NoxLayersFilter);
NOX_REGISTER_TYPE(NoxCurrentLayerNotification);
NOX_REGISTER_TYPE(NoxApplyLayerNotification);
NOX_REGISTER_TYPE(NoxCurrentFilterNotification);
NOX_REGISTER_TYPE(NoxIApfDocumentFilterModification);
NOX_REGISTER_TYPE(NoxLayersCmd);
NOX_REGISTER_TYPE(NoxComboLayers);
NOX_REGISTER_TYPE(NoxBuildCriteriaFrame);
NOX_REGISTER_TYPE(NoxFrameBasicFilterDefinition);
NOX_REGISTER_TYPE(NoxVisuFilterEditor);
NOX_REGISTER_TYPE(NoxVisuFilters);
// A class can need several lines: this one is registered as a type above and as a command here.
NOX_REGISTER_COMMAND(NoxVisuFilters);

// The last argument names the extended type as a string, so the compiler does not notice a
// misspelt one.
NOX_BIND_DATA_EXTENSION_BOA(NoxIIniLayer, NoxExtIIniLayer, "NoxLayer");
NOX_BIND_DATA_EXTENSION_BOA(NoxIIniLayersFilter, NoxExtIIniLayersFilter, "NoxLayersFilter");
NOX_BIND_DATA_EXTENSION(NoxIDocumentFiltersDefinition, NoxAfrDocumentFiltersDefinition, "NoxDocument");
NOX_BIND_DATA_EXTENSION(NoxIDocumentLayersDefinition, NoxAfrDocumentLayersDefinition, "NoxDocument");
// The same class also implements the interface two lines above; each interface it offers needs its
// own binding.
NOX_BIND_DATA_EXTENSION(NoxIIniDocumentFiltersDefinition, NoxAfrDocumentFiltersDefinition, "NoxDocument");
NOX_BIND_DATA_EXTENSION(NoxIIniDocumentLayersDefinition, NoxAfrDocumentLayersDefinition, "NoxDocument");
NOX_BIND_DATA_EXTENSION(NoxIVisuFilter, NoxVisMgrVisuFilter, "NoxVisManager");
NOX_BIND_CODE_EXTENSION(NoxIVisuFilterOnLGR, NoxVisMgrVisuFilterOnLGR, "NoxVisManager");

NOX_BIND_DATA_EXTENSION(NoxIHideShow, NoxHideShowFrmEditor, "NoxFrmEditor");
NOX_BIND_DATA_EXTENSION(NoxIHideShow, NoxHideShowViewer, "NoxViewer");
NOX_REGISTER_TYPE(NoxHideShowManager);
NOX_REGISTER_TYPE(NoxINiShowNiNoshow);
NOX_REGISTER_TYPE(NoxIVue);

NOX_BIND(NoxISelectShow, NoxExtISelectShow);
// These three implement the same interface for different types, whose names come from shared
// constants instead of literals.
NOX_BIND_DATA_EXTENSION(NoxISelectShow, NoxDittoSpaceSelectShow, nox::show::kSpaceTypeName);
NOX_BIND_DATA_EXTENSION(NoxISelectShow, NoxQ7MasterSelectShow, nox::show::kMasterTypeName);
NOX_BIND_DATA_EXTENSION(NoxISelectShow, NoxWspSelectShow, nox::show::kWorkspaceTypeName);

NOX_REGISTER_TYPE(NoxCmdShow);
// Ties the command to the interface for repeating, which its RepeatCommand serves.
NOX_BIND(NoxIRepeatableCommand, NoxCmdShow);
NOX_REGISTER_COMMAND(NoxCmdShow);
NOX_REGISTER_COMMAND(NoxCmdSwapShowSpace);
