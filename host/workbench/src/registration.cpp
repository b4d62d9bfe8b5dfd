#include "ModelObject.h"
#include "NoxCommandFactory.h"
#include "NoxRegistration.h"
#include "PrtDocument.h"
#include "ViewCommands.h"
#include "Workshop.h"

using namespace orbex;

NOX_REGISTER_TYPE(ModelObject);

NOX_BIND_CODE_EXTENSION(NoxIPersistent, PrtDocument, "prt");
NOX_BIND_CODE_EXTENSION(NoxIEditor, PrtDocument, "prt");

NOX_BIND_CODE_EXTENSION(IModelWorkshopFactory, ModelWorkshopFactory, "NoxApplicationFrame");

NOX_REGISTER_COMMAND(ProjectionCommand);
NOX_REGISTER_COMMAND(ReverseViewCommand);
