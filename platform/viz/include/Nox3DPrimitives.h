/*
 * Holds geometry that is fixed at construction and sends it to a NoxRender on Draw, while
 * GetExtent gives its bounds for the walk. Callers read lines and markers through views of the
 * primitive's own vectors, so such a view must not outlive the primitive.
 */
#pragma once

#include "NoxApi.h"
#include "NoxDrawing.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxGraphicPrimitive.h"

#include <string>
#include <string_view>
#include <vector>

// The plain primitives. They copy their points and never change, so representations can share them.

class NOX_API Nox3DFaceGP : public NoxGraphicPrimitive {
    NOX_CLASS(Nox3DFaceGP, NoxGraphicPrimitive);

public:
    /// Normals are as in `NoxMesh`; any other number of them is dropped, like a triangle that names a missing vertex.
    Nox3DFaceGP(std::vector<NoxMathPointf> vertices, std::vector<NoxMathVectorf> normals,
                std::vector<NoxTriangle> triangles);

    NoxMesh GetMesh() const { return {_vertices, _normals, _triangles}; }

    void Draw(NoxRender& render) override;
    NoxExtent GetExtent() const override { return _extent; }

private:
    std::vector<NoxMathPointf> _vertices;
    std::vector<NoxMathVectorf> _normals;
    std::vector<NoxTriangle> _triangles;
    // Can be stored because nothing changes the vertices after construction. The line, marker and
    // text primitives have no such field and work their extent out when asked.
    NoxExtent _extent;
};

// Adds only a constructor: the outline has to be cut into triangles before the base is built,
// since the base keeps its data private and has no setter.
class NOX_API Nox3DPlanarFaceGP : public Nox3DFaceGP {
    NOX_CLASS(Nox3DPlanarFaceGP, Nox3DFaceGP);

public:
    /// The polygon with these corners, in order. It may be concave.
    Nox3DPlanarFaceGP(NoxPoints outline, const NoxMathVectorf& normal);
};

class NOX_API Nox3DLineGP : public NoxGraphicPrimitive {
    NOX_CLASS(Nox3DLineGP, NoxGraphicPrimitive);

public:
    explicit Nox3DLineGP(NoxPoints points, NoxLineMode mode = NoxLineMode::Strip);

    NoxPoints GetPoints() const { return _points; }
    NoxLineMode GetMode() const { return _mode; }

    void Draw(NoxRender& render) override;
    NoxExtent GetExtent() const override;

private:
    std::vector<NoxMathPointf> _points;
    NoxLineMode _mode;
};

// One symbol serves all the points. It is kept here, whereas Nox3DPointRep takes its symbol from
// its attributes.
class NOX_API Nox3DMarkerGP : public NoxGraphicPrimitive {
    NOX_CLASS(Nox3DMarkerGP, NoxGraphicPrimitive);

public:
    explicit Nox3DMarkerGP(NoxPoints points, NoxSymbolType symbol = NoxSymbolType::Cross);

    NoxPoints GetPoints() const { return _points; }
    NoxSymbolType GetSymbol() const { return _symbol; }

    void Draw(NoxRender& render) override;
    NoxExtent GetExtent() const override;

private:
    std::vector<NoxMathPointf> _points;
    NoxSymbolType _symbol;
};

class NOX_API Nox3DAnnotationTextGP : public NoxGraphicPrimitive {
    NOX_CLASS(Nox3DAnnotationTextGP, NoxGraphicPrimitive);

public:
    Nox3DAnnotationTextGP(const NoxMathPointf& position, std::string_view text,
                          NoxAnchorPoint anchor = NoxAnchorPoint::MiddleLeft, float height = 0);

    const NoxMathPointf& GetPosition() const { return _position; }
    NoxTextRun GetTextRun() const { return {_text, _anchor, _height}; }

    void Draw(NoxRender& render) override;
    NoxExtent GetExtent() const override;

private:
    NoxMathPointf _position;
    // An owned copy, so the characters behind the constructor's string_view need not outlive the
    // call.
    std::string _text;
    NoxAnchorPoint _anchor;
    float _height;
};
