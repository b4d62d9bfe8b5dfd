#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathFwd.h"

class NoxPathElement;

/// What a selected object does to be moved, in the plane or in space. Every transformation is the total since the move
/// began, never an increment. The library changes no model and keeps no undo record: both are the object's work.
template <int N>
class NoxSelectMoveOperations {
public:
    using Transformation = NoxBasicTransformation<double, N>;

    /// The object was selected, and `*agent` will stand for it until CleanMove. Ask the agent for its move
    /// configuration and its custom handle manager. Any answer but S_OK drops the agent: the object stays in place.
    virtual HRESULT InitMoveAgent(NoxBaseUnknown** agent) = 0;

    /// The agent goes. That may happen during a move, which then has no EndMove.
    virtual HRESULT CleanMove() = 0;

    virtual HRESULT BeginMove(const Transformation& total) = 0;
    virtual HRESULT Move(const Transformation& total) = 0;
    virtual HRESULT EndMove(const Transformation& total) = 0;

protected:
    ~NoxSelectMoveOperations() = default;
};

NOX_DECLARE_INTERFACE(NoxISelectMove2D);
NOX_DECLARE_INTERFACE(NoxISelectMove3D);

/// A workbench may have objects asked for an interface of its own instead (NoxCmdWorkbench::SetCustomIID). That one
/// derives from the one that it replaces.
class NOX_API NoxISelectMove2D : public virtual NoxBaseUnknown, public NoxSelectMoveOperations<2> {
    NOX_INTERFACE(NoxISelectMove2D, NoxBaseUnknown);
};

class NOX_API NoxISelectMove3D : public virtual NoxBaseUnknown, public NoxSelectMoveOperations<3> {
    NOX_INTERFACE(NoxISelectMove3D, NoxBaseUnknown);
};

NOX_DECLARE_INTERFACE(NoxISelectMoveSelector);

/// A UI-active object that chooses by itself what a selected path moves.
class NOX_API NoxISelectMoveSelector : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISelectMoveSelector, NoxBaseUnknown);

    /// `object` is borrowed, and stays null when there is nothing to move. Setting `handled` then also keeps the path
    /// from being moved through NoxIEditMove2D.
    virtual HRESULT GetObjectToMove(const NoxPathElement& path, NoxBaseUnknown*& object, bool& handled) = 0;
};

NOX_DECLARE_INTERFACE(NoxIMove);

/// The place of an object, for workbenches to share. The library does not use it.
class NOX_API NoxIMove : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIMove, NoxBaseUnknown);

    virtual HRESULT GetPosition(NoxMathTransformation& position) = 0;
    virtual HRESULT SetPosition(const NoxMathTransformation& position) = 0;
};
