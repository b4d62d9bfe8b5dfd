/*
 * Maps the dimension 2 or 3 to the interfaces and the notification of a move, so that templates
 * such as MoveAgent are written once for both.
 */
#pragma once

#include "NoxICustomHandle.h"
#include "NoxIMoveConfiguration.h"
#include "NoxISelectMove.h"

class NoxTransformation2DNotification;
class NoxTransformationNotification;

namespace nox::select {

/// What differs between a move in the plane and one in space.
template <int N>
struct MoveSpace;

template <>
struct MoveSpace<2> {
    using Movable = NoxISelectMove2D;
    using Configuration = NoxI2DMoveConfiguration;
    using CustomHandle = NoxI2DCustomHandle;
    using CustomHandleManager = NoxI2DCustomHandleManager;
    using StepNotification = NoxTransformation2DNotification;
};

template <>
struct MoveSpace<3> {
    using Movable = NoxISelectMove3D;
    using Configuration = NoxI3DMoveConfiguration;
    using CustomHandle = NoxI3DCustomHandle;
    using CustomHandleManager = NoxI3DCustomHandleManager;
    using StepNotification = NoxTransformationNotification;
};

// The transformation that goes with a stage is the total since Begin, not the change since the
// last Step; MoveBox relies on this.
enum class MoveStage { Begin, Step, End };

} // namespace nox::select
