#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"
#include "NoxUnicodeString.h"

#include <vector>

class Nox3DViewpoint;
class NoxViewer;

NOX_DECLARE_INTERFACE(NoxICamera);

/// A snapshot of a view.
class NOX_API NoxICamera : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxICamera, NoxBaseUnknown);

    virtual NoxUnicodeString GetName() const = 0;
    virtual void SetName(NoxUnicodeString name) = 0;
};

NOX_DECLARE_INTERFACE(NoxI3DCamera);

class NOX_API NoxI3DCamera : public NoxICamera {
    NOX_INTERFACE(NoxI3DCamera, NoxICamera);

    virtual NoxMathPoint GetEye() const = 0;
    virtual NoxMathPoint GetTarget() const = 0;
    virtual NoxMathVector GetSightDirection() const = 0;
    virtual NoxMathVector GetUpDirection() const = 0;

    /// Each changes that value alone: the sight does not follow the eye or the target.
    virtual void SetEye(const NoxMathPoint& eye) = 0;
    virtual void SetTarget(const NoxMathPoint& target) = 0;
    virtual void SetSightDirection(const NoxMathVector& sight) = 0;
    virtual void SetUpDirection(const NoxMathVector& up) = 0;

    /// Only kept: 1 or 2, as the callers set it; 1 at first.
    virtual int GetMode() const = 0;
    virtual void SetMode(int mode) = 0;
};

NOX_DECLARE_INTERFACE(NoxIReframeCamera);

/// A camera of a viewer that can fit the viewer's scene.
class NOX_API NoxIReframeCamera : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIReframeCamera, NoxBaseUnknown);

    /// Keeps the sight and the up, aims at the middle of what the viewer's main 3D viewpoint shows and backs away until
    /// it fits the viewer. Nothing changes when that shows nothing. The mode is kept for the callers that pass one.
    virtual void Reframe(int mode) = 0;
};

/// That of the main 3D viewpoint, without a name, with NoxIReframeCamera; null for a 2D viewer. Changing it leaves the
/// viewer alone.
NOX_API NoxICamera_var CreateCameraFromViewer(const NoxViewer& viewer);
/// Looks from the eye along the sight, with the target at the focus distance.
NOX_API void ApplyCameraToViewer(NoxViewer& viewer, NoxICamera& camera);

/// That of one 3D viewpoint, without a name.
NOX_API NoxICamera_var CreateCameraFromViewpoint(const Nox3DViewpoint& viewpoint);
/// Eye, sight, up and the distance from the eye to the target, or the snapshot's distance when no target was set on
/// the camera. `animate` 1 marks the change as a continuous movement;
/// the camera still goes straight there.
NOX_API void ApplyCameraToViewpoint(Nox3DViewpoint& viewpoint, NoxICamera& camera, int animate);

/// The front, back, left, right, top and bottom views of the viewer's target, named as the user reads them. Their
/// directions are read from the repository "NoxStandardViewSetting" at each call. A 2D viewer has none.
NOX_API std::vector<NoxICamera_var> CreateStandardCameraList(const NoxViewer& viewer);
/// Does nothing for a name that none of them has.
NOX_API void ApplyStandardCamera(NoxViewer& viewer, const NoxUnicodeString& name);
