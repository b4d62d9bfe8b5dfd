#pragma once

#include "NoxGliderBase.h"

class Nox3DViewer;

/// The compass as its agent drives it: the drawn compass, following one 3D viewer, carried along in moves.
class NOX_API NoxGliderHandle : public NoxGliderBase {
    NOX_CLASS(NoxGliderHandle, NoxGliderBase);

public:
    /// `agent` is its father and the publisher of its events.
    explicit NoxGliderHandle(NoxCommand* agent);

    /// Null stops following any.
    void SetViewer(Nox3DViewer* viewer);
    /// Ends a move in progress with the identity before it docks.
    void ChangeState(State state);

    /// Carries the drawing along in a move: each is given the total since the begin.
    void BeginMove(const NoxMathTransformation& total);
    void Move(const NoxMathTransformation& total);
    void EndMove(const NoxMathTransformation& total);
    bool IsMoving() const { return _moving; }

    /// Turns and moves the view of its viewer by the transformation: its target, sight and up move with it, and the
    /// eye keeps its distance from the target.
    void MoveViewpoint(const NoxMathTransformation& transformation);

    /// For a 3D input device: 0 leaves it free; otherwise its motion is to keep to `axis`.
    void SetDeviceManipulationMode(int mode, const NoxMathAxis* axis);
    int GetDeviceManipulationMode() const { return _deviceMode; }

private:
    NoxMathAxis _moveStart;
    bool _moving = false;
    int _deviceMode = 0;
    NoxMathAxis _deviceAxis;
};
