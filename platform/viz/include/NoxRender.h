#pragma once

#include "NoxApi.h"
#include "NoxBounds.h"
#include "NoxDrawing.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxMathFwd.h"
#include "NoxViewpoint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

class Nox3DFaceGP;
class Nox3DMarkerGP;
class Nox3DViewpoint;
class NoxPixelImage;
class NoxProjection;
class NoxRep;
class NoxSupport;

/// A filter of every walk, in force for as long as this object lasts: each walk asks each filter in force about each
/// stamped representation, and skips in both spaces one that any of them refuses, with all that is below it. Whoever
/// adds a filter owns it, so no one else can take it away or leave theirs behind.
class NOX_API NoxRepFilter {
public:
    explicit NoxRepFilter(std::function<bool(const NoxRep&)> accepts);
    NoxRepFilter(const NoxRepFilter&) = delete;
    NoxRepFilter& operator=(const NoxRepFilter&) = delete;
    ~NoxRepFilter();

    bool Accepts(const NoxRep& rep) const { return _accepts(rep); }

private:
    std::function<bool(const NoxRep&)> _accepts;
};

/// How far, in screen millimetres, a curve drawn at a fixed size may stray from its polyline. 0.01 at start.
NOX_API float NoxGet3DFixedAccuracy();
/// A value that is not a positive number is ignored.
NOX_API void NoxSet3DFixedAccuracy(float accuracy);

/// What the scene is walked into. Pictures, picks and bounds are all subclasses: the one walk settles spaces, filter,
/// matrices, inheritance and highlight, and hands over the geometry through five operations, `DrawMesh` to `DrawImage`,
/// in the coordinates of the current matrix (2D geometry has z = 0). A render keeps nothing that it is handed.
///
/// The walk does not recurse. Representations may be added, removed and destroyed while it runs.
class NOX_API NoxRender {
public:
    /// Takes the support's size and whether it shows edges.
    explicit NoxRender(const NoxSupport& support);
    NoxRender(int width, int height, bool showsEdges);
    NoxRender(const NoxRender&) = delete;
    NoxRender& operator=(const NoxRender&) = delete;
    virtual ~NoxRender();

    /// Whether any render is in a walk.
    static bool IsWalking();

    void Draw(NoxViewpoint& viewpoint);
    /// Outside a viewpoint this is the show space, and nothing is culled.
    void Draw(NoxRep& rep);

    // For representations and primitives, while they draw.

    /// Makes the attributes current, and tells whether what has them belongs in this walk.
    virtual bool IsDrawable(const NoxGraphicAttributeSet& attributes);
    /// Whether anything within the extent, under the current matrix, can matter. By default: can be in the viewport.
    virtual bool IsDrawable(const NoxExtent& extent);
    /// Whether the support shows the edges of bodies whose rendering style leaves that to it.
    bool ShowsEdges() const { return _showsEdges; }
    /// Whether the edges that a body shows beside the faces that it has just drawn are wanted.
    virtual bool WantsEdges() const { return true; }

    /// With what the ancestors impose. Entering a representation makes its own attributes current.
    const NoxGraphicAttributeSet& GetCurrentAttribute() const;
    /// `exempt` holds the bits of `NoxInheritance` that are not to be imposed this time.
    void SetCurrentAttribute(const NoxGraphicAttributeSet& attributes, std::uint32_t exempt = NoxInheritance::kNone);
    /// Numbers what is drawn next, for picks and highlights. Negative, none, on entering a representation.
    int GetSubElement() const;
    void SetSubElement(int number);

    /// Off: what is drawn writes depth only.
    bool GetColorMask() const { return _colorMask; }
    void SetColorMask(bool on) { _colorMask = on; }
    /// Off: what is drawn covers the rest of its viewpoint, whatever its depth.
    bool GetAllElementInZMode() const { return _depthTest; }
    void SetAllElementInZMode(bool on) { _depthTest = on; }
    /// Bits that whoever drives the render gives a meaning to, for what it draws to read; 0 at first. The platform sets
    /// none of them.
    std::uint32_t GetStateWord() const { return _stateWord; }
    void SetStateWord(std::uint32_t word) { _stateWord = word; }

    virtual void Draw3DFace(const Nox3DFaceGP& face);
    void Draw3DMarker(const Nox3DMarkerGP& marker);
    void ImmediateDraw3DLine(NoxPoints points, NoxLineMode mode) { DrawLines(points, mode); }
    /// One open line through the points in a line type of the attributes (1 solid, 2 dotted, 3 dashed, ...), over
    /// that of the current attributes; 0 keeps theirs.
    void ImmediateDraw3DLine(NoxPoints points, int lineType);
    void ImmediateDraw3DPolyline(NoxPoints points) { DrawLines(points, NoxLineMode::Strip); }
    void ImmediateDraw3DMarker(NoxPoints points, NoxSymbolType symbol);
    void ImmediateDraw3DAnnotationText(const NoxMathPointf& position, std::string_view text, NoxAnchorPoint anchor,
                                       float height = 0);
    void ImmediateDraw3DImagePixel(const NoxMathPointf& lowerLeft, const NoxPixelImage& image, bool blended = true) {
        DrawImage(lowerLeft, image, blended);
    }
    void ImmediateDrawMesh(const NoxMesh& mesh) { DrawMesh(mesh); }
    /// Filled, and perhaps concave.
    void ImmediateDraw2DPolygon(std::span<const NoxMathPoint2Df> outline);
    void ImmediateDraw2DLine(std::span<const NoxMathPoint2Df> points, NoxLineMode mode);

    // Where the walk is.

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    /// Null outside a viewpoint, or in one of the other kind.
    NoxViewpoint* GetViewpoint() const;
    Nox3DViewpoint* Get3DViewpoint() const;
    /// From the current coordinates to the viewpoint's, and to the screen. Valid until the walk moves on.
    const NoxMathTransformation& GetMatrix() const;
    const NoxProjection& GetProjection() const;
    /// The current UNITS per screen millimetre at a point; 1 outside a viewpoint.
    float GetMMFromModelRatio(const NoxMathPointf& point) const;
    /// From the topmost representation to the one being drawn.
    std::span<NoxRep* const> GetRepStack() const;
    /// That of the current representation and sub-element, on this path. `None` unless `MakesPicture`.
    NoxHighlight GetHighlight() const;

protected:
    /// How the children of a bag or viewpoint are found.
    enum class Traversal {
        /// In order, and every one is offered to `EnterRep`.
        All,
        /// In order, but only those whose extent is drawable.
        Culled,
        /// Those whose extent is drawable when their turn comes, roughly from the eye outwards.
        NearestFirst,
    };

    virtual void DrawMesh(const NoxMesh& /*mesh*/) {}
    virtual void DrawLines(NoxPoints /*points*/, NoxLineMode /*mode*/) {}
    virtual void DrawMarkers(NoxPoints /*points*/, NoxSymbolType /*symbol*/) {}
    virtual void DrawText(const NoxMathPointf& /*position*/, const NoxTextRun& /*run*/) {}
    virtual void DrawImage(const NoxMathPointf& /*lowerLeft*/, const NoxPixelImage& /*image*/, bool /*blended*/) {}

    /// Only a picture gets highlights and furtive representations.
    virtual bool MakesPicture() const { return false; }
    /// Asked at each bag, once it is entered.
    virtual Traversal GetTraversal() const { return Traversal::Culled; }

    /// The viewpoint and its projection are current in both.
    virtual void BeginViewpoint() {}
    virtual void EndViewpoint() {}

    /// The representation is on the stack and its attributes are current, but its placement is not applied yet.
    /// Refusing it skips its descendants and `LeaveRep` too.
    virtual bool EnterRep(NoxRep& /*rep*/) { return true; }
    virtual void LeaveRep(NoxRep& /*rep*/) {}

    /// Whether the current attributes belong to the space that is walked. In the no-show space the walk passes through
    /// shown bags, for which this is false.
    bool IsInSpace() const;
    /// The positions of the stack's representations in their parents. They compare as the drawing order does.
    std::span<const std::uint32_t> GetDrawingOrder() const;

private:
    friend class nox::Walk;

    std::unique_ptr<nox::Walk> _walk;
    int _width;
    int _height;
    bool _showsEdges;
    bool _colorMask = true;
    bool _depthTest = true;
    std::uint32_t _stateWord = 0;
};
