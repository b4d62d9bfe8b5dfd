#pragma once

#include "Canvas.h"
#include "Facet.h"
#include "NoxMathTransformation.h"
#include "NoxRender.h"

#include <cstdint>
#include <vector>

struct NoxScreenPoint;

namespace nox {

/// The render that makes pixels. Each viewpoint is a layer of the canvas, over the ones before it.
class RasterRender : public NoxRender {
public:
    RasterRender(const NoxSupport& support, Canvas& canvas) : NoxRender(support), _canvas(canvas) {}

protected:
    bool MakesPicture() const override { return true; }
    void BeginViewpoint() override;
    void EndViewpoint() override;
    bool EnterRep(NoxRep& rep) override;

    void DrawMesh(const NoxMesh& mesh) override;
    void DrawLines(NoxPoints points, NoxLineMode mode) override;
    void DrawMarkers(NoxPoints points, NoxSymbolType symbol) override;
    void DrawText(const NoxMathPointf& position, const NoxTextRun& run) override;
    void DrawImage(const NoxMathPointf& lowerLeft, const NoxPixelImage& image, bool blended) override;

private:
    Paint GetPaint() const;
    /// On the canvas, brought nearer by the length of `lift` pixels so that the surface it lies on does not hide it.
    NoxMathPoint Place(const NoxScreenPoint& point, double lift) const;
    void Light(Facet& facet, const NoxMesh& mesh, const NoxTriangle& triangle,
               const NoxMathTransformation& toCamera) const;

    Canvas& _canvas;
    /// From the viewpoint's coordinates to the camera's: x to the right, y up and z towards the eye.
    NoxMathTransformation _toCamera;
    /// They wait for the end of their viewpoint, to be blended from the back to the front.
    std::vector<Facet> _transparent;
    std::uint32_t _repCount = 0;
};

} // namespace nox
