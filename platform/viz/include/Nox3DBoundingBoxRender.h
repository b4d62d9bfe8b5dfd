#pragma once

#include "NoxApi.h"
#include "NoxMathBox.h"
#include "NoxMathTransformation.h"
#include "NoxRender.h"

/// Measures the geometry that is drawn into it, vertex by vertex. Texts, markers and images count as points.
class NOX_API Nox3DBoundingBoxRender : public NoxRender {
public:
    /// The box is given in the coordinates that `frame` carries into the model's. Throws NoxMathInputError when it is
    /// singular.
    explicit Nox3DBoundingBoxRender(const NoxSupport& support, const NoxMathTransformation& frame = {});

    /// Around all that was drawn so far; empty at first.
    const NoxMathBox& GetBoundingBox() const { return _box; }

    using NoxRender::IsDrawable;
    bool IsDrawable(const NoxExtent&) override { return true; }

protected:
    void DrawMesh(const NoxMesh& mesh) override { Add(mesh.vertices); }
    void DrawLines(NoxPoints points, NoxLineMode) override { Add(points); }
    void DrawMarkers(NoxPoints points, NoxSymbolType) override { Add(points); }
    void DrawText(const NoxMathPointf& position, const NoxTextRun&) override { Add({&position, 1}); }
    void DrawImage(const NoxMathPointf& lowerLeft, const NoxPixelImage&, bool) override { Add({&lowerLeft, 1}); }
    Traversal GetTraversal() const override { return Traversal::All; }

private:
    void Add(NoxPoints points);

    NoxMathTransformation _toFrame;
    NoxMathBox _box;
};
