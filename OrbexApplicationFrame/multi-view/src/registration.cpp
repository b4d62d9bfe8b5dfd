// The multi-view classes are reached through their headers; a command header creates the axis selection by name.
#include "NoxCmdSelectAxis.h"
#include "NoxCommandFactory.h"
#include "NoxRegistration.h"

NOX_REGISTER_COMMAND(NoxCmdSelectAxis);
