#include "NoxCommandFactory.h"
#include "tree-commands/NoxReorderGraphCmd.h"

NOX_REGISTER_CREATOR(NoxReorderChildrenGraphCmd, NoxReorderInterfaces,
                     NoxReorderGraphCmd::Create<NoxReorderGraphCmd::Mode::Children>);
NOX_REGISTER_CREATOR(NoxReorderElementGraphCmd, NoxReorderInterfaces,
                     NoxReorderGraphCmd::Create<NoxReorderGraphCmd::Mode::Element>);
