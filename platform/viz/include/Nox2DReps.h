/*
 * Draws flat content through the same renderer as 3D content: shapes take 2D points, keep them as
 * the 3D points that NoxRender accepts, and drop z again when they are read. DrawShading draws a
 * shape and ComputeExtent gives its bounds. The bag draws nothing itself; it exposes its children
 * through GetContainer and their common matrix through GetPlacement.
 */
#pragma once

#include "Nox3DPrimitives.h"
#include "NoxApi.h"
#include "NoxDrawing.h"
#include "NoxHandle.h"
#include "NoxMathTransformation.h"
#include "NoxRep.h"
#include "NoxRepContainer.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

class NoxPixelImage;

using NoxPoints2D = std::span<const NoxMathPoint2Df>;

class NOX_API Nox2DBagRep : public Nox2DRep, public NoxRepContainer {
    NOX_CLASS(Nox2DBagRep, Nox2DRep);

public:
    // Nox2DRep comes first among the bases, so it is already built when the container receives
    // this reference to it.
    Nox2DBagRep() : NoxRepContainer(static_cast<NoxRep&>(*this)) {}

    void SetMatrix(const NoxMathTransformation2D& placement);
    /// Nothing until one is set.
    std::optional<NoxMathTransformation2D> GetMatrix() const;

    NoxRepContainer* GetContainer() override { return this; }
    // Null means that no matrix was set. Otherwise the pointer leads into `_placement`, so it must
    // not outlive the bag.
    const NoxMathTransformationf* GetPlacement() const override { return _placement ? &*_placement : nullptr; }
    void DrawShading(NoxRender&) override {}

protected:
    NoxExtent ComputeExtent() const override { return GetChildrenExtent(); }

private:
    std::optional<NoxMathTransformationf> _placement;
};

class NOX_API Nox2DLineRep : public Nox2DRep {
    NOX_CLASS(Nox2DLineRep, Nox2DRep);

public:
    explicit Nox2DLineRep(NoxPoints2D points, NoxLineMode mode = NoxLineMode::Strip);
    Nox2DLineRep(const NoxMathPoint2Df& start, const NoxMathPoint2Df& end);

    // A call without a mode asks for Strip; it does not keep the mode that the line had, and no
    // getter here tells which that was.
    void Modify(NoxPoints2D points, NoxLineMode mode = NoxLineMode::Strip);
    // Builds a new vector at each call, as the stored 3D points cannot be viewed as 2D ones.
    std::vector<NoxMathPoint2Df> GetPoints() const;

    void DrawShading(NoxRender& render) override;

protected:
    NoxExtent ComputeExtent() const override;

private:
    std::vector<NoxMathPointf> _points;
    NoxLineMode _mode = NoxLineMode::Strip;
};

/// One marker. Its symbol is that of its attributes.
class NOX_API Nox2DPointRep : public Nox2DRep {
    NOX_CLASS(Nox2DPointRep, Nox2DRep);

public:
    explicit Nox2DPointRep(const NoxMathPoint2Df& point, NoxSymbolType symbol = NoxSymbolType::Cross);

    NoxMathPoint2Df GetPoint() const { return {_point.x, _point.y}; }

    void DrawShading(NoxRender& render) override;

protected:
    NoxExtent ComputeExtent() const override;

private:
    NoxMathPointf _point;
};

/// A closed outline, or the area inside it. It may be concave.
class NOX_API Nox2DPolygonRep : public Nox2DRep {
    NOX_CLASS(Nox2DPolygonRep, Nox2DRep);

public:
    Nox2DPolygonRep(NoxPoints2D points, bool filled);

    std::vector<NoxMathPoint2Df> GetPoints() const;

    void DrawShading(NoxRender& render) override;

protected:
    NoxExtent ComputeExtent() const override;

private:
    std::vector<NoxMathPointf> _points;
    // Indices into the corners. A simple fan from one corner could spill outside a concave
    // outline.
    std::vector<NoxTriangle> _triangles;
    bool _filled;
};

class NOX_API Nox2DAnnotationTextRep : public Nox2DRep {
    NOX_CLASS(Nox2DAnnotationTextRep, Nox2DRep);

public:
    Nox2DAnnotationTextRep(const NoxMathPoint2Df& position, std::string_view text,
                           NoxAnchorPoint anchor = NoxAnchorPoint::MiddleLeft, float height = 0);

    NoxMathPoint2Df GetPosition() const { return {_text.GetPosition().x, _text.GetPosition().y}; }
    NoxTextRun GetTextRun() const { return _text.GetTextRun(); }

    void DrawShading(NoxRender& render) override { _text.Draw(render); }

protected:
    NoxExtent ComputeExtent() const override { return _text.GetExtent(); }

private:
    // Held by value: position, text and bounds all come from this one primitive, so there are no
    // copies to keep in step.
    Nox3DAnnotationTextGP _text;
};

/// An image, pixel for pixel, placed by its lower left corner. It counts the image.
class NOX_API Nox2DImagePixelRep : public Nox2DRep {
    NOX_CLASS(Nox2DImagePixelRep, Nox2DRep);

public:
    Nox2DImagePixelRep(const NoxMathPoint2Df& position, NoxPixelImage& image);
    // Defined out of line because NoxPixelImage is only declared in this header, and releasing the
    // image may need its full type.
    ~Nox2DImagePixelRep() override;

    NoxMathPoint2Df GetPosition() const { return {_position.x, _position.y}; }
    NoxPixelImage& GetImage() const;

    /// Whether the image is blended by its alpha.
    void SetAlphaMode(bool blended) { _blended = blended; }

    void DrawShading(NoxRender& render) override;

protected:
    NoxExtent ComputeExtent() const override;

private:
    NoxMathPointf _position;
    NoxHandle<NoxPixelImage> _image;
    bool _blended = false;
};
