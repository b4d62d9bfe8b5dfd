#pragma once

#include "NoxCommand.h"

/// The search engine's command. Workbenches bind their search factories to it as extensions.
class NOX_API NoxMultiselManager : public NoxCommand {
    NOX_CLASS(NoxMultiselManager, NoxCommand);

    explicit NoxMultiselManager(NoxCommand* father) : NoxCommand(father, "MultiselManager") {}
};
