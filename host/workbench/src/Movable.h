#pragma once

#include "NoxCommand.h"
#include "NoxISelectMove.h"
#include "NoxMathTransformation.h"

#include <optional>

namespace orbex {

class ModelObject;

/// Moves any object but the root. What lies below another selected object goes with that one, and so moves only once.
class Movable final : public NoxISelectMove3D {
    NOX_CLASS(Movable, NoxBaseUnknown, NoxISelectMove3D);

    HRESULT InitMoveAgent(NoxBaseUnknown** agent) override;

    /// A move that has not ended has no undo record, and is taken back.
    HRESULT CleanMove() override;

    HRESULT BeginMove(const NoxMathTransformation& total) override;
    HRESULT Move(const NoxMathTransformation& total) override;
    HRESULT EndMove(const NoxMathTransformation& total) override;

private:
    ModelObject& GetObject() const;
    bool IsCarried() const;
    void TakeBack();

    bool _hasAgent = false;
    std::optional<NoxMathTransformation> _start; ///< Its placement when the move under way began.
};

/// Switches the bounding boxes of selected objects: on with any argument but "Off", as its check header gives one.
/// It is exclusive, so that the Select command is made anew, with its handles.
class BoundingBoxCommand final : public NoxCommand {
    NOX_CLASS(BoundingBoxCommand, NoxCommand);

    explicit BoundingBoxCommand(const NoxString* state);

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;
};

} // namespace orbex
