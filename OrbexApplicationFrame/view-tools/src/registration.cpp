#include "NoxCmdQuickSnapView.h"
#include "NoxCommandFactory.h"
#include "NoxNormalViewCmd.h"
#include "NoxRegistration.h"

NOX_REGISTER_COMMAND(NoxNormalViewCmd);
NOX_REGISTER_COMMAND(NoxPlaneAcquisitionCmd);
NOX_REGISTER_COMMAND(NoxCmdQuickSnapView);
