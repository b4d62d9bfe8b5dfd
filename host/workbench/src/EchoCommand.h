#pragma once

#include "NoxCommand.h"

namespace orbex {

/// Shows its argument in a message box, so that one can see what the power input hands to a command.
class EchoCommand final : public NoxCommand {
    NOX_CLASS(EchoCommand, NoxCommand);

    explicit EchoCommand(const NoxString* text);
};

} // namespace orbex
