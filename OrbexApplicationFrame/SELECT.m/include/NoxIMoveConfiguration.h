#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathFwd.h"

class NoxFrmEditor;

/// How an object sets up its move agent, in InitMoveAgent.
template <int N>
class NoxMoveConfigurationOperations {
public:
    /// The object's own frame. A compass that snaps by itself goes there.
    virtual HRESULT SetAxis(const NoxBasicAxis<N>& axis) = 0;

    /// Has no effect.
    virtual HRESULT SetReserved(void* reserved) = 0;

    /// In the plane, whether the object's own representation can be dragged. In space it has no effect: the box shows
    /// whenever the bounding-box selection mode is on.
    virtual HRESULT ShowStandardHandle(bool show) = 0;

protected:
    ~NoxMoveConfigurationOperations() = default;
};

NOX_DECLARE_INTERFACE(NoxI2DMoveConfiguration);
NOX_DECLARE_INTERFACE(NoxI3DMoveConfiguration);

class NOX_API NoxI2DMoveConfiguration : public virtual NoxBaseUnknown, public NoxMoveConfigurationOperations<2> {
    NOX_INTERFACE(NoxI2DMoveConfiguration, NoxBaseUnknown);
};

class NOX_API NoxI3DMoveConfiguration : public virtual NoxBaseUnknown, public NoxMoveConfigurationOperations<3> {
    NOX_INTERFACE(NoxI3DMoveConfiguration, NoxBaseUnknown);
};

NOX_DECLARE_INTERFACE(NoxI3DMoveContext);

class NOX_API NoxI3DMoveContext : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxI3DMoveContext, NoxBaseUnknown);

    /// The editor of the compass that moves the selection: null when there is no compass. E_FAIL, with `editor`
    /// untouched, from an agent that belongs to no selection.
    virtual HRESULT GetEditor(NoxFrmEditor** editor) = 0;
};
