/*
 * Makes the view tools' commands known to the command factory, so that they can be started by
 * class name, and binds one data extension.
 */
#include "NoxApfCmdViewSelector.h"
#include "NoxCmdQuickSnapView.h"
#include "NoxCommandFactory.h"
#include "NoxRegistration.h"
#include "NoxVRCommands.h"
#include "NoxVqCmdViewAngleManip.h"

NOX_REGISTER_COMMAND(NoxCmdQuickSnapView);
NOX_REGISTER_COMMAND(NoxApfCmdViewSelector);
NOX_REGISTER_COMMAND(NoxVqCmdViewAngleManip);
NOX_REGISTER_COMMAND(NoxVRRestart);
NOX_REGISTER_COMMAND(NoxVRMonitor);
NOX_REGISTER_COMMAND(NoxVRViewTracking);
NOX_BIND_DATA_EXTENSION(NoxI3DGeoVisu, NoxApfExt3DVisuISO, "NoxApfViewSelector3DISO");
