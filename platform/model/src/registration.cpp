#include "LifeCycleObject.h"
#include "NoxDocument.h"
#include "NoxIAlias.h"
#include "NoxIBuildPath.h"
#include "NoxIEditor.h"
#include "NoxIExportTypeManager.h"
#include "NoxIInSelect.h"
#include "NoxILinkableObject.h"
#include "NoxINavigateObject.h"
#include "NoxIPathAccess.h"
#include "NoxIPersistent.h"
#include "NoxIProduct.h"
#include "NoxIProperty.h"
#include "NoxIReporter.h"
#include "NoxIUIActivate.h"
#include "NoxIVisuAlias.h"
#include "NoxInPlaceSite.h"
#include "NoxInit.h"
#include "NoxRegistration.h"
#include "NoxSession.h"

NOX_REGISTER_TYPE(NoxDocument);
NOX_REGISTER_TYPE(NoxSession);

NOX_REGISTER_TYPE(LifeCycleObject);
NOX_REGISTER_TYPE(NoxIAlias);
NOX_REGISTER_TYPE(NoxIBuildPath);
NOX_REGISTER_TYPE(NoxIEditor);
NOX_REGISTER_TYPE(NoxIExportTypeManager);
NOX_REGISTER_TYPE(NoxIInSelect);
NOX_REGISTER_TYPE(NoxILinkableObject);
NOX_REGISTER_TYPE(NoxINavigateObject);
NOX_REGISTER_TYPE(NoxIPathAccess);
NOX_REGISTER_TYPE(NoxIPersistent);
NOX_REGISTER_TYPE(NoxIProduct);
NOX_REGISTER_TYPE(NoxIProperty);
NOX_REGISTER_TYPE(NoxIReporter);
NOX_REGISTER_TYPE(NoxIReporterInfo);
NOX_REGISTER_TYPE(NoxISaveLoadError);
NOX_REGISTER_TYPE(NoxIUIActivate);
NOX_REGISTER_TYPE(NoxIVisuAlias);
NOX_REGISTER_TYPE(NoxInPlace3DSite);
NOX_REGISTER_TYPE(NoxInPlaceSite);
NOX_REGISTER_TYPE(NoxInit);
