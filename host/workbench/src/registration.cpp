/*
 * Tells the framework which classes serve which interfaces, and declares the commands, dialog
 * pages, workbenches and markets. No function is defined here: the work is left to registration
 * macros and to static objects that are built when the module is initialised. Most bindings name
 * an interface, the class that implements it and, as a string, the type or place it is attached
 * to. Those strings are not tied to C++ names, so they must be kept in step by hand.
 */
#include "Alternatives.h"
#include "ChildOrder.h"
#include "DrawingLayersAndFilters.h"
#include "EchoCommand.h"
#include "ModelObject.h"
#include "Movable.h"
#include "NoxCommandFactory.h"
#include "NoxFactoryToken.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxPropertyPageRegistration.h"
#include "NoxRegistration.h"
#include "NoxWorkbenchServices.h"
#include "ObjectAdapters.h"
#include "OptionsPages.h"
#include "PropertyPages.h"
#include "PrtDocument.h"
#include "PrtLgrExport.h"
#include "Selection.h"
#include "SelectionSets.h"
#include "ShapesSearch.h"
#include "Topology.h"
#include "ViewCommands.h"
#include "Windows.h"
#include "Workshop.h"
#include "drawing/DrawingVisu.h"

using namespace orbex;

NOX_REGISTER_TYPE(ModelObject);
// Bound to "SpatialObject", unlike the four extensions below it, which are bound to "ModelObject".
NOX_BIND_DATA_EXTENSION(NoxISelectMove3D, Movable, "SpatialObject");
NOX_BIND_CODE_EXTENSION(NoxINavigateObjectMove, ChildOrder, "ModelObject");
NOX_BIND_DATA_EXTENSION(NoxIAlternateSelection, Alternatives, "ModelObject");
NOX_BIND_DATA_EXTENSION(OrbexBase, ObjectAutomation, "ModelObject");
NOX_BIND_CODE_EXTENSION(NoxISelectShow, ObjectSelectShow, "ModelObject");

NOX_BIND_DATA_EXTENSION(NoxI2DGeoVisu, DrawingVisu, "Drawing");
// The key here is "NoxDrawing", while DrawingVisu is bound to "Drawing": two separate strings.
NOX_BIND_DATA_EXTENSION(NoxILayersAndFilters, DrawingLayersAndFilters, "NoxDrawing");
NOX_BIND_DATA_EXTENSION(NoxI2DGeoVisu, DrawingElementVisu, "DrawingElement");

// One class serves as both persistence and editor of "prt". ModelTest queries an open document for
// this interface to learn whether it has unsaved changes.
NOX_BIND_CODE_EXTENSION(NoxIPersistent, PrtDocument, "prt");
NOX_BIND_CODE_EXTENSION(NoxIEditor, PrtDocument, "prt");
NOX_BIND_CODE_EXTENSION(NoxISelectionSetsFactory, SelectionSets, "prt");
NOX_BIND_CODE_EXTENSION(NoxIExportTypeManager, PrtLgrExport, "prt_lgr");

NOX_BIND_CODE_EXTENSION(IModelWorkshopFactory, ModelWorkshopFactory, "NoxApplicationFrame");

NOX_BIND(NoxISearchInformation, ShapesSearch);
NOX_BIND_CODE_EXTENSION(IShapesSearchFactory, ShapesSearchFactory, "NoxMultiselManager");
NOX_BIND_CODE_EXTENSION(NoxIAddTypeLibrary, ShapesLibrary, "ShapesPackage");
NOX_BIND_CODE_EXTENSION(NoxISearchMagnitude, QueryUnits, "NoxSearchDimensionedAttributeCriteria");
// Both names are taken from the classes and not from literals, so a renamed class stops this line
// from compiling until it is adapted.
static const NoxFactoryToken shapesSearchToken(ShapesSearch::ClassName(), IShapesSearchFactory::ClassName());

// The modeller's cells, and the two search editors through which a query names them and the older model's objects.
NOX_BIND_DATA_EXTENSION(NoxIApfTopologySearch, ShapesTopology, "NoxTopologySearch");
// The two search editors implement the same interface and are bound without a key. Their factories
// differ in interface but share the key "NoxMultiselManager".
NOX_BIND(NoxISearchEditor, ShpTopologySearch);
NOX_BIND(NoxISearchEditor, ShpQ7ModelSearch);
NOX_BIND_CODE_EXTENSION(NoxITopologySearchFactory, ShpTopologySearchFactory, "NoxMultiselManager");
NOX_BIND_CODE_EXTENSION(NoxIQ7ModelSearchFactory, ShpQ7ModelSearchFactory, "NoxMultiselManager");

NOX_BIND_CODE_EXTENSION(NoxICustomFilteredSelection, BodyFilter, "Shapes_selection");
// TypeFilter is bound to one key under two interfaces, so a change of the key concerns this line
// and the next.
NOX_BIND_CODE_EXTENSION(NoxIFilteredSelection, TypeFilter, "OrbexModelEditor_selection");
NOX_BIND_CODE_EXTENSION(NoxICustomFilteredSelection, TypeFilter, "OrbexModelEditor_selection");
NOX_BIND_CODE_EXTENSION(NoxIDropManager, ColorDropManager, "Shapes_init");
NOX_BIND_DATA_EXTENSION(NoxIContextualMenu, SolidMenu, "ModelSolid");
NOX_BIND_DATA_EXTENSION(NoxIContextualMenu, AssemblyMenu, "ModelAssembly");

NOX_REGISTER_COMMAND(ActivateCommand);
NOX_REGISTER_COMMAND(BoundingBoxCommand);
NOX_REGISTER_COMMAND(EchoCommand);
NOX_REGISTER_COMMAND(WorkbenchCommand);
NOX_REGISTER_COMMAND(ProjectionCommand);
NOX_REGISTER_COMMAND(ReframeOnCommand);
// ModelTest starts this command by the string "ReverseView".
NOX_REGISTER_COMMAND(ReverseViewCommand);
NOX_REGISTER_COMMAND(NewWindowCommand);
NOX_REGISTER_COMMAND(OpenSubTreeCommand);

// The property pages: that of the holes, which every solid names as its main one, and that of the material, which none
// does.
NOX_REGISTER_PROPERTY_PAGE(HolesPage, IHolesPageFactory, HolesPageFactory);
NOX_REGISTER_PROPERTY_PAGE(MaterialPage, IMaterialPageFactory, MaterialPageFactory);

// The options pages, and the markets under which the Options dialog places them.
NOX_REGISTER_OPTIONS_PAGE(ShapesGeneralSettings, IShapesGeneralSettingsFactory, ShapesGeneralSettingsFactory);
NOX_REGISTER_OPTIONS_PAGE(ShapesEdgesSettings, IShapesEdgesSettingsFactory, ShapesEdgesSettingsFactory);
NOX_REGISTER_OPTIONS_PAGE(ShapesShadingSettings, IShapesShadingSettingsFactory, ShapesShadingSettingsFactory);
NOX_REGISTER_OPTIONS_PAGE(ShapesPickingSettings, IShapesPickingSettingsFactory, ShapesPickingSettingsFactory);

// Statics of one file are built from top to bottom, so the workbenches exist before the
// subcategory and the markets that name them. The first market repeats the constant
// kWorkbenchName, which keeps the two in step.
static const NoxWorkbenchDeclaration shapesWorkbench(kWorkbenchName, "Shapes", "I_GreenTest");
static const NoxWorkbenchDeclaration assembliesWorkbench("Assemblies", "Assemblies", "I_GreenTest");
static const NoxWorkbenchDeclaration drawingsWorkbench("Drawings", "Drawings", "I_GreenTest");
static const NoxWorkbenchSubcategory sheetsSubcategory("Sheets", "Sheets", "I_GreenTest",
                                                       NoxListValNoxString({"Drawings"}));
static const NoxMarket infrastructureMarket("Infrastructure", "Infrastructure", "I_AllSolutions",
                                            NoxListValNoxString({kWorkbenchName, "Assemblies"}));
// This market names a subcategory and not a workbench, which the marker before "Sheets" expresses.
// The way from Drafting to the drawings thus leads through Sheets.
static const NoxMarket
    draftingMarket("Drafting", "Drafting", "I_AllSolutions",
                   NoxListValNoxString({NoxString(NoxWorkbenchSubcategory::SubcategoryMarker) + "Sheets"}));
static const NoxMarket developmentMarket("Development", "Development", "I_AllSolutions", {});
