/*
 * Hands each listed type to NOX_REGISTER_TYPE at file scope, so nothing here is called by name.
 * The list holds document and session classes, geometry classes, and the interfaces through which
 * the rest of the program reaches them. Implementations are tied to a document type elsewhere, as
 * SessionTest.cpp does with its NOX_BIND lines. Each type has one line, and apart from
 * NoxRegistration.h each included header has a type of the same name in the list.
 */
#include "LifeCycleObject.h"
#include "NoxCircle.h"
#include "NoxDocument.h"
#include "NoxGeoAxis.h"
#include "NoxIAlias.h"
#include "NoxIAttributesDescription.h"
#include "NoxIBuildPath.h"
#include "NoxICkeParm.h"
#include "NoxIDocumentFiltersDefinition.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxIEditor.h"
#include "NoxIExportTypeManager.h"
#include "NoxIInSelect.h"
#include "NoxIIniLayer.h"
#include "NoxIIniSearchCriterion.h"
#include "NoxIIniSearchServices.h"
#include "NoxIInstance.h"
#include "NoxILGRDocument.h"
#include "NoxILGRErrorReporter.h"
#include "NoxILayersAndFilters.h"
#include "NoxILinkableObject.h"
#include "NoxILockBytes2.h"
#include "NoxINavigateObject.h"
#include "NoxIPathAccess.h"
#include "NoxIPersistent.h"
#include "NoxIProduct.h"
#include "NoxIProductAttributesAccess.h"
#include "NoxIProperty.h"
#include "NoxIQorView.h"
#include "NoxIReporter.h"
#include "NoxIScriptManager.h"
#include "NoxISelectionSetsFactory.h"
#include "NoxIStandardManager.h"
#include "NoxIType.h"
#include "NoxITypeDictionary.h"
#include "NoxIUIActivate.h"
#include "NoxIUnitConverter.h"
#include "NoxIUuid.h"
#include "NoxIValue.h"
#include "NoxIVisuAlias.h"
#include "NoxInPlaceSite.h"
#include "NoxInit.h"
#include "NoxLine.h"
#include "NoxPlane.h"
#include "NoxPoint.h"
#include "NoxRegistration.h"
#include "NoxSession.h"

// Namespace-scope objects with dynamic initialization are set up from top to bottom within one
// source file, but C++ gives them no fixed order against those of other source files. Initializers
// elsewhere therefore can't count on these lines having run first.
NOX_REGISTER_TYPE(NoxDocument);
NOX_REGISTER_TYPE(NoxSession);

// The names are only roughly sorted: NoxIQorView stands before NoxIBuildPath, for example. Search
// the whole list before adding a type, since its absence from the expected place doesn't show that
// it is missing.
NOX_REGISTER_TYPE(LifeCycleObject);
NOX_REGISTER_TYPE(NoxGeoAxis);
NOX_REGISTER_TYPE(NoxIAlias);
NOX_REGISTER_TYPE(NoxILGRErrorReporter);
NOX_REGISTER_TYPE(NoxIQorView);
NOX_REGISTER_TYPE(NoxIBuildPath);
NOX_REGISTER_TYPE(NoxIEditor);
// Registering the interface is separate from supplying an exporter: SessionTest.cpp binds its own
// NoteExport to this interface under the name "note_txt".
NOX_REGISTER_TYPE(NoxIExportTypeManager);
NOX_REGISTER_TYPE(NoxIInSelect);
NOX_REGISTER_TYPE(NoxILinkableObject);
NOX_REGISTER_TYPE(NoxILayersAndFilters);
NOX_REGISTER_TYPE(NoxIStandardManager);
NOX_REGISTER_TYPE(NoxIDocumentFiltersDefinition);
NOX_REGISTER_TYPE(NoxIDocumentLayersDefinition);
// No included header bears the name of this type or of the next one. Check where such types are
// declared before removing an include that looks unused.
NOX_REGISTER_TYPE(NoxIIniDocumentFiltersDefinition);
NOX_REGISTER_TYPE(NoxIIniDocumentLayersDefinition);
NOX_REGISTER_TYPE(NoxIIniLayer);
NOX_REGISTER_TYPE(NoxIIniLayersFilter);
NOX_REGISTER_TYPE(NoxINavigateObject);
NOX_REGISTER_TYPE(NoxIPathAccess);
NOX_REGISTER_TYPE(NoxIPersistent);
NOX_REGISTER_TYPE(NoxIProduct);
NOX_REGISTER_TYPE(NoxIProductAttributesAccess);
NOX_REGISTER_TYPE(NoxIProperty);
NOX_REGISTER_TYPE(NoxIReporter);
NOX_REGISTER_TYPE(NoxIReporterInfo);
NOX_REGISTER_TYPE(NoxIScriptManager);
// GetJournalContext of NoxIScriptManager fills a handle to this interface, and its AddObject puts
// named objects into the recorded script.
NOX_REGISTER_TYPE(NoxIJournalContext);
NOX_REGISTER_TYPE(NoxISaveLoadError);
NOX_REGISTER_TYPE(NoxIUIActivate);
NOX_REGISTER_TYPE(NoxIVisuAlias);
NOX_REGISTER_TYPE(NoxInPlace3DSite);
NOX_REGISTER_TYPE(NoxInPlaceSite);
NOX_REGISTER_TYPE(NoxCircle);
NOX_REGISTER_TYPE(NoxLine);
NOX_REGISTER_TYPE(NoxPlane);
NOX_REGISTER_TYPE(NoxPoint);
NOX_REGISTER_TYPE(NoxInit);
NOX_REGISTER_TYPE(NoxILGRDocument);
NOX_REGISTER_TYPE(NoxILockBytes2);
NOX_REGISTER_TYPE(NoxIUuid);

NOX_REGISTER_TYPE(NoxIAddTypeLibrary);
NOX_REGISTER_TYPE(NoxIAttributesDescription);
NOX_REGISTER_TYPE(NoxIBrowseTypeDictionary);
NOX_REGISTER_TYPE(NoxICkeParm);
NOX_REGISTER_TYPE(NoxIEnumereType);
NOX_REGISTER_TYPE(NoxIInstance);
NOX_REGISTER_TYPE(NoxIParmDictionary);
NOX_REGISTER_TYPE(NoxIParmPublisher);
NOX_REGISTER_TYPE(NoxISelectionSetsFactory);
// NoxType objects answer this interface: TypeTest.cpp queries one for it to pass a parent type to
// another, which then lists the parent's attributes before its own.
NOX_REGISTER_TYPE(NoxIType);
NOX_REGISTER_TYPE(NoxITypeDictionary);
NOX_REGISTER_TYPE(NoxITypeDictionaryListener);
NOX_REGISTER_TYPE(NoxIUnitConverter);
NOX_REGISTER_TYPE(NoxIValue);

// Each criterion has a line of its own, beside the one for NoxIIniSearchCriterion. Of these 26
// types, only this one and the next have an included header of the same name.
NOX_REGISTER_TYPE(NoxIIniSearchServices);
NOX_REGISTER_TYPE(NoxIIniSearchCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchAndCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchCombinationCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchExceptCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchGraphNameCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchNameCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchOrCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchTypeCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchColorCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchDashedCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchLayerCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchSymbolCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchWeightCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchSVisibilityCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchVisibilityCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchBooleanCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchIntegerCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchRealCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchListingCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchDimensionCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchStringCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchUserCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchTopologyCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchQ7ModelCriterion);
NOX_REGISTER_TYPE(NoxIIniSearchSelectionSetCriterion);
