#pragma once

#include "NoxApi.h"
#include "NoxHandle.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"
#include "NoxViewpoint.h"

enum class NoxProjectionType { Parallel = 0, Perspective = 1 };

/// Where a graphics card would cut the scene along the sight, and how. Kept only: pictures and picks are not clipped.
struct NoxClippingValues {
    int mode = 0;
    double nearValue = 0;
    double farValue = 0;

    bool operator==(const NoxClippingValues&) const = default;
};

/// Two points of the line of sight through a pixel. The target's plane lies half way between them.
struct NoxSightSegment {
    NoxMathPoint nearPoint;
    NoxMathPoint farPoint;
};

/// A camera in space: target = origin + focus x sight, and right = sight x up. The half height seen at the target is
/// focus x tan(angle) in both projections. A setter ignores a value that is not finite or would leave no camera.
class NOX_API Nox3DViewpoint : public NoxViewpoint {
    NOX_CLASS(Nox3DViewpoint, NoxViewpoint);

public:
    /// Sent by the destructor, while the camera can still be read.
    static constexpr const char* VIEWPOINT3D_DESTROYED = "Nox3DViewpointVIEWPOINT3D_DESTROYEDEvt";

    /// Looks at the model's origin from +X, with +Z up.
    explicit Nox3DViewpoint(NoxProjectionType projection = NoxProjectionType::Parallel);
    ~Nox3DViewpoint() override;

    /// Copies the camera only.
    Nox3DViewpoint& operator=(const Nox3DViewpoint& other);
    /// A new viewpoint with the same camera and space, and no representation.
    NoxHandle<Nox3DViewpoint> Clone() const;

    const NoxMathPoint& GetOrigin() const { return _camera.origin; }
    const NoxMathDirection& GetSightDirection() const { return _camera.sight; }
    /// Square to the sight, whatever was set.
    NoxMathDirection GetUpDirection() const;
    NoxMathDirection GetRightDirection() const;
    NoxMathPoint GetTarget() const { return _camera.origin + _camera.focus * _camera.sight; }
    double GetFocusDistance() const { return _camera.focus; }
    /// The HALF angle, in DEGREES.
    double GetAngle() const { return _camera.angle; }
    NoxProjectionType GetProjectionType() const { return _camera.projection; }

    void Set(const NoxMathPoint& origin, const NoxMathVector& sight, const NoxMathVector& up);
    /// The target moves with it.
    void SetOrigin(const NoxMathPoint& origin);
    void SetSightDirection(const NoxMathVector& sight);
    void SetUpDirection(const NoxMathVector& up);
    /// The origin stays; the sight and the focus follow.
    void SetTarget(const NoxMathPoint& target);
    void SetFocus(double focus);
    void SetAngle(double degrees);
    void SetProjectionType(NoxProjectionType projection);

    /// Kept with the viewpoint, outside the camera: assignment leaves them, and setting them notifies nothing.
    const NoxClippingValues& GetClipping() const { return _clipping; }
    void SetClippingMode(int mode) { _clipping.mode = mode; }
    void SetClippingValue(double nearValue, double farValue) {
        _clipping.nearValue = nearValue;
        _clipping.farValue = farValue;
    }

    /// A point that is not in front of a perspective camera is taken at the near depth.
    NoxMathPoint2D ComputePixelFromModel(const NoxMathPoint& point, double width, double height) const;
    NoxSightSegment ComputeModelFromPixel(const NoxMathPoint2D& pixel, double width, double height) const;

    /// Keeps the sight, aims at the sphere's centre and backs away until the sphere fits.
    void ReframeOn(const Nox3DBoundingSphere& sphere, double width, double height);

    void Reframe(double width, double height) override;
    NoxProjection GetProjection(double width, double height) const override;
    bool Is3D() const override { return true; }

private:
    struct Camera {
        static constexpr double kDefaultFocus = 1000;
        static constexpr double kDefaultAngle = 15;

        NoxMathPoint origin{kDefaultFocus, 0, 0};
        NoxMathDirection sight = -NoxMathI;
        NoxMathDirection up = NoxMathK;
        double focus = kDefaultFocus;
        double angle = kDefaultAngle;
        NoxProjectionType projection = NoxProjectionType::Parallel;
    };

    double GetNearDepth() const;

    Camera _camera;
    NoxClippingValues _clipping;
};
