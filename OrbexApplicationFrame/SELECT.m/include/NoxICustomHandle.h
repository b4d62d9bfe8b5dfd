#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathFwd.h"

/// A handle that a workbench shows on a selected object. It is told of every move of the selection but its own.
/// Every transformation is the total since the move began.
template <int N>
class NoxCustomHandleOperations {
public:
    using Transformation = NoxBasicTransformation<double, N>;

    virtual HRESULT BeginMoveHandle(const Transformation& total) = 0;
    virtual HRESULT MoveHandle(const Transformation& total) = 0;
    virtual HRESULT EndMoveHandle(const Transformation& total) = 0;

protected:
    ~NoxCustomHandleOperations() = default;
};

NOX_DECLARE_INTERFACE(NoxI2DCustomHandle);
NOX_DECLARE_INTERFACE(NoxI3DCustomHandle);

class NOX_API NoxI2DCustomHandle : public virtual NoxBaseUnknown, public NoxCustomHandleOperations<2> {
    NOX_INTERFACE(NoxI2DCustomHandle, NoxBaseUnknown);
};

class NOX_API NoxI3DCustomHandle : public virtual NoxBaseUnknown, public NoxCustomHandleOperations<3> {
    NOX_INTERFACE(NoxI3DCustomHandle, NoxBaseUnknown);
};

/// A move agent, as the handles of its object see it. A handle that is dragged makes itself the active one; then, at
/// the begin, each step and the end, it moves its object, the object's other handles and the rest of the selection.
template <int N>
class NoxCustomHandleManagerOperations {
public:
    using Transformation = NoxBasicTransformation<double, N>;

    /// The agent does not keep the handle alive. One that is null, or no custom handle, is not added: an agent in the
    /// plane then answers E_FAIL, and one in space S_OK.
    virtual HRESULT AddCustomHandle(NoxBaseUnknown* handle) = 0;
    virtual HRESULT RemoveCustomHandle(NoxBaseUnknown* handle) = 0;

    /// The handle that drives the move and is not told of it; may be null.
    virtual HRESULT SetActiveHandle(NoxBaseUnknown* handle) = 0;

    /// These tell the other handles of this object.
    virtual HRESULT BeginMoveCustomHandles(const Transformation& total) = 0;
    virtual HRESULT MoveCustomHandles(const Transformation& total) = 0;
    virtual HRESULT EndMoveCustomHandles(const Transformation& total) = 0;

    /// These move the other selected objects, their handles and the compass. The end makes the undo step.
    virtual HRESULT BeginMoveSelection(const Transformation& total) = 0;
    virtual HRESULT MoveSelection(const Transformation& total) = 0;
    virtual HRESULT EndMoveSelection(const Transformation& total) = 0;

protected:
    ~NoxCustomHandleManagerOperations() = default;
};

NOX_DECLARE_INTERFACE(NoxI2DCustomHandleManager);
NOX_DECLARE_INTERFACE(NoxI3DCustomHandleManager);

class NOX_API NoxI2DCustomHandleManager : public virtual NoxBaseUnknown, public NoxCustomHandleManagerOperations<2> {
    NOX_INTERFACE(NoxI2DCustomHandleManager, NoxBaseUnknown);
};

class NOX_API NoxI3DCustomHandleManager : public virtual NoxBaseUnknown, public NoxCustomHandleManagerOperations<3> {
    NOX_INTERFACE(NoxI3DCustomHandleManager, NoxBaseUnknown);
};
