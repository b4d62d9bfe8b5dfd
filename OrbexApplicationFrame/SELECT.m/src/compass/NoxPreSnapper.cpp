/*
 * Turns what lies under the pointer into an axis system and a kind, and shows a small symbol as
 * feedback. Snap takes a path when something was picked and tries point, line, circle and plane
 * before settling for the bare surface; without a path it works from the line of sight in the
 * selected viewer. The object itself is the element put into the editor's furtive set, while
 * NoxPreSnapperVisu builds the drawing. Snap only makes the symbol appear: MoveFeedback has to be
 * called to place it.
 */
#include "NoxPreSnapper.h"

#include "Nox3DBagRep.h"
#include "Nox3DCustomRep.h"
#include "Nox3DFixedGP.h"
#include "Nox3DPrimitives.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "Nox4x4Matrix.h"
#include "NoxApplication.h"
#include "NoxBounds.h"
#include "NoxCircle.h"
#include "NoxFrmEditor.h"
#include "NoxISO.h"
#include "NoxInPlaceTransformation.h"
#include "NoxLine.h"
#include "NoxPathElement.h"
#include "NoxPlane.h"
#include "NoxPoint.h"
#include "NoxSupport.h"

#include <cmath>

namespace {

using Kind = NoxPreSnapper::Kind;

/// The home corner, in pixels from the bottom right of the viewer, and how near the pointer must come to it.
constexpr int kHomeRight = 31;
constexpr int kHomeBottom = 26;
constexpr int kCompactHomeRight = 80;
constexpr int kCompactHomeBottom = 55;
constexpr int kCompactDialogLook = 3;
constexpr double kHomeReach = 30;

/// The symbol's square and arrow, in pixels.
constexpr float kSquarePixels = 15;
constexpr float kArrowPixels = 45;
constexpr auto kSquareSize = static_cast<float>(kSquarePixels / NoxSupport::kPixelsPerMM);
constexpr auto kArrowLength = static_cast<float>(kArrowPixels / NoxSupport::kPixelsPerMM);
constexpr double kFrameTolerance = 1e-6;

void Set(NoxMathAxis& axis, const NoxMathPoint& origin, const NoxMathDirection& u, const NoxMathDirection& v,
         const NoxMathDirection& w) {
    axis = {origin, u, v, w};
}

// A viewer of 1000 by 800 pixels puts the corner at (969, 774), or at (920, 745) with the compact
// dialog look. Without an interactive application the normal offsets apply.
NoxPixel HomeCorner(const NoxViewer& viewer) {
    const NoxGraphicSize size = viewer.GetGraphicSize();
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    const bool compact = application && application->GetDialogLook() == kCompactDialogLook;
    return compact ? NoxPixel{size.width - kCompactHomeRight, size.height - kCompactHomeBottom}
                   : NoxPixel{size.width - kHomeRight, size.height - kHomeBottom};
}

} // namespace

// The furtive set is taken once, from the editor current at construction, and a later change of
// editor does not alter it. Without a set the axes are still computed and only the symbol is
// missing.
NoxPreSnapper::NoxPreSnapper() {
    if (const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
        _furtiveSet = editor->GetFurtiveISO();
    }
}

// The set was given a pointer to this object, so the object has to leave it before it dies.
NoxPreSnapper::~NoxPreSnapper() {
    RemoveFeedback();
}

// With a path, axis and kind are always filled, since the surface case cannot fail. Without one, a
// false from SnapInSpace leaves both as the caller passed them and shows no symbol.
void NoxPreSnapper::Snap(const NoxPathElement* path, const NoxMathPoint& point, const NoxMathDirection& normal,
                         NoxMathAxis& axis, int& kind, const NoxMathAxis& reference) {
    if (path) {
        SnapOnPath(*path, point, normal, axis, kind);
    } else if (!SnapInSpace(axis, kind, reference)) {
        return;
    }
    ShowFeedback();
}

// What is nearest the leaf wins, a line at the leaf over a point above it, and a point over a line above it.
void NoxPreSnapper::SnapOnPath(const NoxPathElement& path, const NoxMathPoint& point, const NoxMathDirection& normal,
                               NoxMathAxis& axis, int& kind) {
    const NoxHandle<NoxPathElement> pointPath = path.GetSubPath(NoxPoint::ClassName());
    const NoxHandle<NoxPathElement> linePath = path.GetSubPath(NoxLine::ClassName());
    // Equal sizes mean that nothing follows the line in the path. In a path of four elements with
    // a point third and a line fourth, linePath has four, so the point is passed over and the line
    // is tried first.
    const bool lineIsLeaf = linePath && linePath->GetSize() == path.GetSize();
    // A helper that returns false has not touched axis or kind, so the search simply goes on to
    // the next one.
    if (!lineIsLeaf && pointPath && SnapOnPoint(*pointPath, axis, kind)) {
        return;
    }
    if (linePath && SnapOnLine(*linePath, point, axis, kind)) {
        return;
    }
    if (const NoxHandle<NoxPathElement> circlePath = path.GetSubPath(NoxCircle::ClassName());
        circlePath && SnapOnCircle(*circlePath, axis, kind)) {
        return;
    }
    if (const NoxHandle<NoxPathElement> planePath = path.GetSubPath(NoxPlane::ClassName());
        planePath && SnapOnPlane(*planePath, point, axis, kind)) {
        return;
    }
    // Nothing more precise answered, so the axis sits at the picked point with the given normal as
    // its third direction.
    NoxMathDirection u;
    NoxMathDirection v;
    MakeFrame(normal, u, v);
    Set(axis, point, u, v, normal);
    kind = static_cast<int>(Kind::Surface);
}

bool NoxPreSnapper::SnapOnPoint(const NoxPathElement& path, NoxMathAxis& axis, int& kind) {
    const auto found = NoxQuery<NoxPoint>(path.GetLeaf());
    if (!found) {
        return false;
    }
    // The element's own placed coordinates are used, not the spot under the pointer, and the
    // directions stay I, J and K however the element is turned.
    Set(axis, ComputePathInPlaceTransformation(path) * found->GetMathPoint(), NoxMathI, NoxMathJ, NoxMathK);
    kind = static_cast<int>(Kind::Point);
    return true;
}

bool NoxPreSnapper::SnapOnLine(const NoxPathElement& path, const NoxMathPoint& point, NoxMathAxis& axis, int& kind) {
    const auto found = NoxQuery<NoxLine>(path.GetLeaf());
    if (!found) {
        return false;
    }
    const NoxMathLine local = found->GetMathLine();
    const NoxMathTransformation place = ComputePathInPlaceTransformation(path);
    // The origin is transformed as a point and the direction as a vector, so that a translation
    // shifts the line without changing where it points.
    const NoxMathLine placed(place * local.GetOrigin(), place * NoxMathVector(local.GetDirection()));
    NoxMathDirection u;
    NoxMathDirection v;
    MakeFrame(NoxMathVector(placed.GetDirection()), u, v);
    // The origin slides along the line to the projection of the picked point, and the third
    // direction follows the line.
    Set(axis, placed.Project(point), u, v, placed.GetDirection());
    kind = static_cast<int>(Kind::Line);
    return true;
}

bool NoxPreSnapper::SnapOnCircle(const NoxPathElement& path, NoxMathAxis& axis, int& kind) {
    const auto found = NoxQuery<NoxCircle>(path.GetLeaf());
    if (!found) {
        return false;
    }
    const NoxMathPlane local = found->GetMathPlane();
    const NoxMathTransformation place = ComputePathInPlaceTransformation(path);
    const NoxMathDirection first(place * NoxMathVector(local.GetFirstDirection()));
    const NoxMathDirection second(place * NoxMathVector(local.GetSecondDirection()));
    // The axis goes to the centre, wherever on the circle the pointer is. The cross product is
    // taken after placement, which keeps the frame right-handed even if the placement mirrors.
    Set(axis, place * found->GetCenter(), first, second, NoxMathDirection(first.Cross(second)));
    kind = static_cast<int>(Kind::Circle);
    return true;
}

bool NoxPreSnapper::SnapOnPlane(const NoxPathElement& path, const NoxMathPoint& point, NoxMathAxis& axis, int& kind) {
    const auto found = NoxQuery<NoxPlane>(path.GetLeaf());
    if (!found) {
        return false;
    }
    const NoxMathPlane local = found->GetMathPlane();
    const NoxMathTransformation place = ComputePathInPlaceTransformation(path);
    const NoxMathDirection first(place * NoxMathVector(local.GetFirstDirection()));
    const NoxMathDirection second(place * NoxMathVector(local.GetSecondDirection()));
    const NoxMathPlane placed(place * local.GetOrigin(), first, second);
    // Unlike the circle case, the origin follows the pointer: it is the picked point projected on
    // the placed plane.
    Set(axis, placed.Project(point), first, second, NoxMathDirection(first.Cross(second)));
    kind = static_cast<int>(Kind::Plane);
    return true;
}

// Fails only without a selected 3D viewer or a main viewpoint in it. Otherwise the origin is
// always set, but directions and kind change only near the home corner and elsewhere stay the
// caller's.
bool NoxPreSnapper::SnapInSpace(NoxMathAxis& axis, int& kind, const NoxMathAxis& reference) {
    NoxViewer* const viewer = NoxViewer::GetSelectedViewer();
    Nox3DViewpoint* const viewpoint = NoxCast<Nox3DViewer>(viewer) ? viewer->GetMain3DViewpoint() : nullptr;
    if (!viewpoint) {
        return false;
    }
    const NoxPixel mouse = viewer->GetMousePosition();
    const NoxSightSegment sight = viewer->GetViewpointCoordinatesFromPixel(mouse, *viewpoint);
    axis.SetOrigin(Midpoint(sight.nearPoint, sight.farPoint));
    const NoxPixel home = HomeCorner(*viewer);
    // With the corner at (969, 774), a pointer at (950, 754) is about 27.6 pixels away and takes
    // the reference directions; at (945, 754) it is about 31.2 away and does not.
    if (std::hypot(mouse.x - home.x, mouse.y - home.y) < kHomeReach) {
        for (int i = 0; i < 3; ++i) {
            axis.SetDirection(i, reference.GetDirection(i));
        }
        kind = static_cast<int>(Kind::Home);
    }
    return true;
}

void NoxPreSnapper::ShowFeedback() {
    // The flag keeps repeated snaps from adding the same element twice.
    if (!_shown && _furtiveSet) {
        _furtiveSet->AddElement(this);
        _shown = true;
    }
}

void NoxPreSnapper::MoveFeedback(const NoxMathAxis& axis) {
    if (_furtiveSet) {
        _furtiveSet->UpdateElement(this, Nox4x4Matrix(axis));
    }
}

void NoxPreSnapper::RemoveFeedback() {
    if (_furtiveSet) {
        _furtiveSet->RemoveElement(this);
    }
}

// Single precision, as the symbol is drawn.
void NoxPreSnapper::MakeFrame(const NoxMathVector& normal, NoxMathDirection& u, NoxMathDirection& v) {
    const auto a = static_cast<float>(normal.x);
    const auto b = static_cast<float>(normal.y);
    const auto c = static_cast<float>(normal.z);
    // Here u is (b, -a, 0) brought to unit length, so it lies in the XY plane at right angles to
    // the normal. A normal of (0.6, 0.8, 0) gives u = (0.8, -0.6, 0) and v = (0, 0, -1). The
    // division by b is why b must be clear of zero.
    if (std::abs(a) > kFrameTolerance && std::abs(b) > kFrameTolerance) {
        const float s = std::copysign(std::sqrt(b * b / (a * a + b * b)), b);
        u = NoxMathDirection(s, -a * s / b, 0.0F);
    } else if (std::abs(a) <= kFrameTolerance) {
        u = NoxMathI;
    } else {
        u = a >= 0 ? NoxMathJ : -NoxMathJ;
    }
    v = NoxMathDirection(NoxMathVector(a, b, c).Cross(u));
}

NoxRep* NoxPreSnapperVisu::BuildRep() {
    NoxGraphicAttributeSet attributes;
    attributes.SetColor(NoxColorIndex::Feedback);
    const NoxMathPointf origin;
    auto* const symbol =
        new Nox3DCustomRep(NoxNew<Nox3DFixedPlanGP>(origin, NoxMathIf, NoxMathJf, kSquareSize), attributes);
    symbol->AddGP(NoxNew<Nox3DMarkerGP>(NoxPoints(&origin, 1), NoxSymbolType::Cross), attributes);
    symbol->AddGP(NoxNew<Nox3DFixedArrowGP>(origin, NoxMathKf, kArrowLength), attributes);
    // The symbol keeps its size on screen, so its extent is a screen radius, that of the arrow as
    // its longest part, and the model radius is zero.
    symbol->SetBoundingElement(
        {.center = NoxMathPoint(), .radius = 0, .screenRadius = kArrowLength, .escapesCulling = true});
    auto* const bag = new Nox3DBagRep;
    bag->AddChild(*symbol);
    return bag;
}
