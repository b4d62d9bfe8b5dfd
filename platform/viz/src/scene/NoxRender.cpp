/*
 * Gives drawing code its view of the running walk and turns convenience calls into a few basic
 * ones for meshes, lines, markers and text. The walk keeps the state: a frame with current and
 * inherited attributes, the coordinates and the view, which the getters here read. Attributes have
 * to be set, usually through IsDrawable, before a primitive is drawn, because the drawing calls
 * consult the current ones.
 */
#include "NoxRender.h"

#include "Geometry.h"
#include "Nox3DPrimitives.h"
#include "Nox3DViewpoint.h"
#include "NoxSupport.h"
#include "Walk.h"
#include "events/HeldBack.h"

#include <algorithm>
#include <cmath>
#include <utility>

NoxRepFilter::NoxRepFilter(std::function<bool(const NoxRep&)> accepts) : _accepts(std::move(accepts)) {
    // The walk is told of this very object, so the filter has to stay at its address until the
    // destructor takes it out again.
    nox::Walk::AddFilter(*this);
}

NoxRepFilter::~NoxRepFilter() {
    nox::Walk::RemoveFilter(*this);
}

namespace {

float fixedAccuracy = 0.01F;

} // namespace

float NoxGet3DFixedAccuracy() {
    return fixedAccuracy;
}

void NoxSet3DFixedAccuracy(float accuracy) {
    // A zero, negative or non-finite accuracy is ignored and the former one stays.
    if (std::isfinite(accuracy) && accuracy > 0) {
        fixedAccuracy = accuracy;
    }
}

NoxRender::NoxRender(const NoxSupport& support)
    : NoxRender(support.GetWidth(), support.GetHeight(), support.ShowsEdges()) {}

NoxRender::NoxRender(int width, int height, bool showsEdges)
    : _walk(std::make_unique<nox::Walk>(*this)), _width(width), _height(height), _showsEdges(showsEdges) {}

NoxRender::~NoxRender() = default;

bool NoxRender::IsWalking() {
    return nox::Walk::IsAnyRunning();
}

void NoxRender::Draw(NoxViewpoint& viewpoint) {
    _walk->Run(viewpoint);
    // A draw can be started from within another walk. What was held back is resumed only when no
    // walk is left running.
    if (!IsWalking()) {
        nox::ResumeHeldBack();
    }
}

void NoxRender::Draw(NoxRep& rep) {
    _walk->Run(rep);
    if (!IsWalking()) {
        nox::ResumeHeldBack();
    }
}

bool NoxRender::IsDrawable(const NoxGraphicAttributeSet& attributes) {
    // This happens even when the answer is no, so the current attributes are those of the last set
    // asked about.
    SetCurrentAttribute(attributes);
    // A hidden set is still drawn unless it is also show-free, as long as the walk is in space.
    return IsInSpace() && !(attributes.IsHidden() && attributes.IsShowFree());
}

bool NoxRender::IsDrawable(const NoxExtent& extent) {
    // Without a viewpoint there is nothing to cull against, and every extent passes.
    return !GetViewpoint() || GetProjection().GetPixelBounds(extent).Intersects(GetProjection().GetViewport());
}

const NoxGraphicAttributeSet& NoxRender::GetCurrentAttribute() const {
    return _walk->GetFrame().current;
}

void NoxRender::SetCurrentAttribute(const NoxGraphicAttributeSet& attributes, std::uint32_t exempt) {
    nox::Walk::Frame& frame = _walk->GetFrame();
    // An exempt bit keeps the caller's own value for that attribute even where the frame imposes
    // the ancestor's.
    frame.current = attributes.Under(frame.attributes, frame.inheritance & ~exempt);
}

int NoxRender::GetSubElement() const {
    return _walk->GetFrame().subElement;
}

void NoxRender::SetSubElement(int number) {
    _walk->GetFrame().subElement = number;
}

void NoxRender::ImmediateDraw3DLine(NoxPoints points, int lineType) {
    // Zero means the line type already in force.
    if (lineType == 0) {
        DrawLines(points, NoxLineMode::Strip);
        return;
    }
    // A copy is needed, as the getter returns a reference to the very attributes that
    // SetCurrentAttribute overwrites.
    const NoxGraphicAttributeSet saved = GetCurrentAttribute();
    NoxGraphicAttributeSet typed = saved;
    typed.SetLineType(lineType);
    // Without the exemption a frame that passes on its line type would replace the one asked for.
    SetCurrentAttribute(typed, NoxInheritance::kLineType);
    DrawLines(points, NoxLineMode::Strip);
    SetCurrentAttribute(saved);
}

void NoxRender::Draw3DFace(const Nox3DFaceGP& face) {
    DrawMesh(face.GetMesh());
}

void NoxRender::Draw3DMarker(const Nox3DMarkerGP& marker) {
    ImmediateDraw3DMarker(marker.GetPoints(), marker.GetSymbol());
}

void NoxRender::ImmediateDraw3DMarker(NoxPoints points, NoxSymbolType symbol) {
    // A symbol in the current attributes wins over the argument, which serves only as a default.
    const NoxSymbolType chosen = GetCurrentAttribute().GetSymbol();
    DrawMarkers(points, chosen == NoxSymbolType::None ? symbol : chosen);
}

void NoxRender::ImmediateDraw3DAnnotationText(const NoxMathPointf& position, std::string_view text,
                                              NoxAnchorPoint anchor, float height) {
    if (!text.empty()) {
        DrawText(position, {text, anchor, height});
    }
}

void NoxRender::ImmediateDraw2DPolygon(std::span<const NoxMathPoint2Df> outline) {
    // Kept in a local because the mesh refers to these vertices while it is drawn.
    const std::vector<NoxMathPointf> vertices = nox::Lift(outline);
    DrawMesh({vertices, {}, nox::Triangulate(vertices)});
}

void NoxRender::ImmediateDraw2DLine(std::span<const NoxMathPoint2Df> points, NoxLineMode mode) {
    DrawLines(nox::Lift(points), mode);
}

NoxViewpoint* NoxRender::GetViewpoint() const {
    return _walk->GetView().viewpoint;
}

Nox3DViewpoint* NoxRender::Get3DViewpoint() const {
    // Null when there is no viewpoint or when it is of another kind.
    return NoxCast<Nox3DViewpoint>(GetViewpoint());
}

const NoxMathTransformation& NoxRender::GetMatrix() const {
    return _walk->GetCoordinates().matrix;
}

const NoxProjection& NoxRender::GetProjection() const {
    return _walk->GetCoordinates().projection;
}

float NoxRender::GetMMFromModelRatio(const NoxMathPointf& point) const {
    // The cube root of the determinant is the mean scale of the placement: doubling along every
    // axis gives 8 and so 2. A flattening placement gives 0 and falls back to a ratio of 1.
    const double scale = std::cbrt(std::abs(GetMatrix().GetMatrix().Determinant()));
    if (!GetViewpoint() || !std::isnormal(scale)) {
        return 1;
    }
    const double depth = (GetProjection().GetTransformation() * NoxMathPoint(point)).z;
    // Model units per pixel times pixels per millimetre, brought back to the scale of the local
    // coordinates. At 0.5 units per pixel, 4 pixels per millimetre and scale 2 the result is 1.
    return static_cast<float>(std::abs(GetProjection().GetUnitsPerPixel(depth)) * NoxSupport::kPixelsPerMM / scale);
}

std::span<NoxRep* const> NoxRender::GetRepStack() const {
    return _walk->GetReps();
}

NoxHighlight NoxRender::GetHighlight() const {
    const nox::Walk::Frame& frame = _walk->GetFrame();
    const nox::Highlights* const highlights = _walk->GetView().highlights;
    // The stronger of the highlight carried by the frame and the one recorded for this node and
    // sub-element.
    return highlights ? std::max(frame.highlight, highlights->Get(frame.highlightNode, frame.subElement))
                      : NoxHighlight::None;
}

bool NoxRender::IsInSpace() const {
    return _walk->IsInSpace();
}

std::span<const std::uint32_t> NoxRender::GetDrawingOrder() const {
    return _walk->GetSlots();
}
