#include "NoxExportVrmlManager.h"
#include "NoxRegistration.h"
#include "NoxVRMLDocument.h"

// The VRML document, read at once and never filtered.
NOX_BIND_DATA_EXTENSION(NoxI3DGeoVisu, NoxVRMLDocument, "wrl");
NOX_BIND_DATA_EXTENSION(NoxIPersistent, NoxVRMLDocument, "wrl");
NOX_BIND_DATA_EXTENSION(NoxIEditor, NoxVRMLDocument, "wrl");
NOX_BIND_DATA_EXTENSION(LifeCycleObject, NoxVRMLDocument, "wrl");
NOX_BIND_DATA_EXTENSION(NoxInit, NoxVRMLDocument, "wrl");
NOX_REGISTER_TYPE(NoxVRMLEditor);
NOX_REGISTER_TYPE(NoxVRMLWindow);

// The export to VRML, of light-weight documents and of the model types that can be exported to light-weight files.
NOX_BIND_DATA_EXTENSION(NoxIExportTypeManager, NoxExportVrmlManager, "lgr_wrl");
#define NOX_VRML_EXPORT_OF(lateType)                                                                                   \
    {                                                                                                                  \
        NOX_FRAMEWORK, *NoxExportVrmlManager::MetaObject(), *NoxIExportTypeManager::MetaObject(),                      \
            CreateTIENoxIExportTypeManagerNoxExportVrmlManager, NoxMetaClass::Kind::DataExtension, lateType            \
    }
static const NoxRegistration modelsToVrml[] = {NOX_VRML_EXPORT_OF("model_wrl"), NOX_VRML_EXPORT_OF("prt_wrl"),
                                               NOX_VRML_EXPORT_OF("mf1_wrl"), NOX_VRML_EXPORT_OF("mf_wrl")};
#undef NOX_VRML_EXPORT_OF
