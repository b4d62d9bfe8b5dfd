#pragma once

#include "NoxApi.h"
#include "NoxHandle.h"
#include "NoxMathPoint.h"
#include "NoxSupport.h"
#include "NoxViewpoint.h"

/// A camera on the plane, where y runs upwards. Its origin is the model point in the middle of the viewport, and one
/// unit covers zoom x `NoxSupport::kPixelsPerMM` pixels. A setter ignores a value that would leave no camera.
class NOX_API Nox2DViewpoint : public NoxViewpoint {
    NOX_CLASS(Nox2DViewpoint, NoxViewpoint);

public:
    /// The zoom at which a unit is a pixel.
    static constexpr double kPixelZoom = 1 / NoxSupport::kPixelsPerMM;

    explicit Nox2DViewpoint(const NoxMathPoint2D& origin = {}, double zoom = 1);

    /// Copies the camera only.
    Nox2DViewpoint& operator=(const Nox2DViewpoint& other);
    /// A new viewpoint with the same camera and space, and no representation.
    NoxHandle<Nox2DViewpoint> Clone() const;

    const NoxMathPoint2D& GetOrigin() const { return _origin; }
    void SetOrigin(const NoxMathPoint2D& origin) { Set(origin, _zoom); }
    double GetZoom() const { return _zoom; }
    void SetZoom(double zoom) { Set(_origin, zoom); }
    void Set(const NoxMathPoint2D& origin, double zoom);

    NoxMathPoint2D ComputePixelFromModel(const NoxMathPoint2D& point, double width, double height) const;
    NoxMathPoint2D ComputeModelFromPixel(const NoxMathPoint2D& pixel, double width, double height) const;

    /// Fits exactly, with no margin.
    void ReframeOn(const NoxMathBox2D& box, double width, double height);

    void Reframe(double width, double height) override;
    NoxProjection GetProjection(double width, double height) const override;
    bool Is3D() const override { return false; }

private:
    NoxMathPoint2D _origin;
    double _zoom = 1;
};
