#pragma once

#include "NoxCommand.h"

/// Centres the tree of the current window as it is created. The argument is the word that NoxCenterGraph takes.
class NoxCenterGraphCmd final : public NoxCommand {
    NOX_CLASS(NoxCenterGraphCmd, NoxCommand);

    explicit NoxCenterGraphCmd(const NoxString* where);
};
