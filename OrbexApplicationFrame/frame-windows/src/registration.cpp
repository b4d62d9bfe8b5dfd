/*
 * Makes the commands of this module known to the command framework, and binds the window with a
 * graph to its interface.
 */
#include "NoxCommandFactory.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxFrmStWinCmd.h"
#include "NoxIPlaneForNormalView.h"
#include "NoxRegistration.h"
#include "tree-commands/NoxReorderGraphCmd.h"
#include "view-commands/NoxNormalViewCmd.h"
#include "view-commands/NoxRotateAroundAxisCmd.h"

NOX_BIND(NoxIWindowWithGraph, NoxFrmNavigGraphicWindow);
NOX_REGISTER_COMMAND(NoxFrmStWinCmd);
NOX_REGISTER_TYPE(NoxIPlaneForNormalView);
NOX_REGISTER_TYPE(NoxIWindowWithGraph);

// One class serves both reorder commands. The mode is a template argument of Create, so each
// creator is left with the single parameter that the registration names, the interfaces.
NOX_REGISTER_CREATOR(NoxReorderChildrenGraphCmd, NoxReorderInterfaces,
                     NoxReorderGraphCmd::Create<NoxReorderGraphCmd::Mode::Children>);
NOX_REGISTER_CREATOR(NoxReorderElementGraphCmd, NoxReorderInterfaces,
                     NoxReorderGraphCmd::Create<NoxReorderGraphCmd::Mode::Element>);
NOX_REGISTER_COMMAND(NoxNormalViewCmd);
NOX_REGISTER_COMMAND(NoxPlaneAcquisitionCmd);
NOX_REGISTER_COMMAND(NoxRotateAroundAxisCmd);
