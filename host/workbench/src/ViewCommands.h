#pragma once

#include "NoxCommand.h"

namespace orbex {

/// Gives the current viewer the projection "Perspective", or else the parallel one. It acts as it is created and stays
/// off the stack, so the running command goes on.
class ProjectionCommand final : public NoxCommand {
    NOX_CLASS(ProjectionCommand, NoxCommand);

    explicit ProjectionCommand(const NoxString* projection);
};

/// Looks at the target from the other side. It acts when it is activated, so only after whoever started it has
/// returned.
class ReverseViewCommand final : public NoxCommand {
    NOX_CLASS(ReverseViewCommand, NoxCommand);

    ReverseViewCommand() : NoxCommand("ReverseView", NoxCommandMode::Shared) {}

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;
};

/// Fits the highlighted objects into the current 3D view, or with "OnPSO" the object under the contextual menu.
class ReframeOnCommand final : public NoxCommand {
    NOX_CLASS(ReframeOnCommand, NoxCommand);

    explicit ReframeOnCommand(const NoxString* where);
};

} // namespace orbex
