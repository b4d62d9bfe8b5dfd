#include "NoxHSFDocument.h"
#include "NoxLGRDocument.h"
#include "NoxLGREditor.h"
#include "NoxLGRErrorReporter.h"
#include "NoxRegistration.h"
#include "Rk0LGR.h"

NOX_REGISTER_TYPE(NoxILGRDocumentEditRep);
NOX_REGISTER_TYPE(NoxIUVRUnstream);
NOX_REGISTER_TYPE(NoxIRk0LGRConfiguration);
NOX_REGISTER_TYPE(NoxIRk0LGRWorkshopFactory);
NOX_REGISTER_TYPE(NoxILGRAddin);

// The light-weight document: one extension of the file type "lgr" for everything that the file type needs.
NOX_BIND_DATA_EXTENSION(NoxI3DGeoVisu, NoxLGRDocument, "lgr");
NOX_BIND_DATA_EXTENSION(NoxIPersistent, NoxLGRDocument, "lgr");
NOX_BIND_DATA_EXTENSION(NoxIEditor, NoxLGRDocument, "lgr");
NOX_BIND_DATA_EXTENSION(LifeCycleObject, NoxLGRDocument, "lgr");
NOX_BIND_DATA_EXTENSION(NoxILGRDocumentEditRep, NoxLGRDocument, "lgr");
NOX_BIND_DATA_EXTENSION(NoxILGRDocument, NoxLGRDocument, "lgr");
NOX_BIND_DATA_EXTENSION(NoxIUVRUnstream, NoxLGRDocument, "lgr");
NOX_BIND_DATA_EXTENSION(NoxIUuid, NoxLGRDocument, "lgr");
NOX_BIND_DATA_EXTENSION(NoxInit, NoxLGRDocument, "lgr");

NOX_REGISTER_TYPE(NoxLGREditor);
NOX_REGISTER_TYPE(NoxLGRWindow);

NOX_BIND(NoxIWorkshop, Rk0LGR);
NOX_BIND_CODE_EXTENSION(NoxIRk0LGRWorkshopFactory, Rk0LGRFactory, "NoxApplicationFrame");

// The HSF document, which the host shows in a window of its own.
NOX_BIND_DATA_EXTENSION(NoxI3DGeoVisu, NoxHSFDocument, "hsf");
NOX_BIND_DATA_EXTENSION(NoxIPersistent, NoxHSFDocument, "hsf");
NOX_BIND_DATA_EXTENSION(LifeCycleObject, NoxHSFDocument, "hsf");
NOX_BIND_DATA_EXTENSION(NoxIUuid, NoxHSFDocument, "hsf");
NOX_BIND_DATA_EXTENSION(NoxInit, NoxHSFDocument, "hsf");

// The reporter of the light-weight readers' and writers' errors, made by name.
NOX_BIND_BOA(NoxILGRErrorReporter, NoxLGRErrorReporter);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxLGRErrorReporterCreateInstance, "LGRErrorReporter");
