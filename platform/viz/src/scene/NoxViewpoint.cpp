/*
 * Represents one view of a scene, with its ordinary and furtive representations, its highlight
 * sources and the supports that show it. A change asks every support for a redraw, while the
 * modified event is held back as long as a modification is open. Bounds are found by running a
 * special render over the viewpoint, which collects leaf extents instead of drawing.
 */
#include "NoxViewpoint.h"

#include "Geometry.h"
#include "NoxCallbackManager.h"
#include "NoxMathTransformation.h"
#include "NoxRender.h"
#include "NoxRep.h"
#include "NoxRepPath.h"
#include "NoxSupport.h"
#include "NoxViewpointEditor.h"

#include <utility>

namespace {

/// Gathers the extents of the leaves that are shown, without reading their geometry.
class ShownBoundsRender : public NoxRender {
public:
    ShownBoundsRender() : NoxRender(1, 1, false) {}

    const NoxMathBox& GetBox() const { return _box; }

protected:
    // Without culling, leaves outside the current view count towards the bounds too.
    Traversal GetTraversal() const override { return Traversal::All; }

    bool EnterRep(NoxRep& rep) override {
        if (rep.GetContainer()) {
            return !rep.EscapesCulling();
        }
        if (IsInSpace()) {
            // A walk applies a leaf's own placement only after EnterRep, so this matrix is the one
            // around the leaf.
            _box.AddInside(GetMatrix() * NoxMathBox(rep.GetExtent().box));
        }
        return false;
    }

private:
    NoxMathBox _box;
};

} // namespace

NoxViewpoint::NoxViewpoint() : _reps(*this), _furtiveReps(*this) {}

NoxViewpoint::~NoxViewpoint() {
    LeaveSupports();
}

void NoxViewpoint::LeaveSupports() {
    while (!_supports.empty()) {
        // RemoveViewpoint also erases the support from _supports, which is what ends this loop.
        _supports.back()->RemoveViewpoint(*this);
    }
}

void NoxViewpoint::SetEditor(NoxHandle<NoxViewpointEditor> editor) {
    _editor = std::move(editor);
}

void NoxViewpoint::SetHighlightSource(NoxHighlight kind, HighlightSource source) {
    (kind == NoxHighlight::Preselected ? _preselection : _selection) = std::move(source);
}

std::vector<NoxRepPath> NoxViewpoint::PullHighlights(NoxHighlight kind) const {
    // A copy, because the source may replace itself.
    const HighlightSource source = kind == NoxHighlight::Preselected ? _preselection : _selection;
    return source ? source() : std::vector<NoxRepPath>();
}

NoxMathBox2D NoxViewpoint::GetPixelArea(double width, double height) const {
    if (!_viewport.IsSet()) {
        return {NoxMathO2D, {std::max(width, 1.0), std::max(height, 1.0)}};
    }
    // The viewport counts y upwards from the bottom, pixels count it downwards. With height 600, a
    // viewport at (10, 100) of 200 by 50 gives the corners (10, 500) and (210, 450).
    const NoxMathPoint2D bottomLeft(_viewport.x, height - _viewport.y);
    return {bottomLeft, bottomLeft + NoxMathVector2D(_viewport.width, -_viewport.height)};
}

void NoxViewpoint::RequestRedraw() {
    for (NoxSupport* const support : _supports) {
        support->RequestRedraw();
    }
}

void NoxViewpoint::EndModification() {
    if (_modificationDepth > 0) {
        --_modificationDepth;
    }
    NotifyModified();
}

void NoxViewpoint::NotifyModified() {
    RequestRedraw();
    // Closing an inner modification, from depth 2 to 1, redraws without the event; closing the
    // outer one sends it.
    if (_modificationDepth == 0) {
        NoxPublish(*this, VIEWPOINT_MODIFIED);
    }
}

NoxMathBox NoxViewpoint::GetBoundingBox() {
    ShownBoundsRender render;
    render.Draw(*this);
    return render.GetBox();
}

Nox3DBoundingSphere NoxViewpoint::GetBoundingSphere() {
    return nox::SphereAround(GetBoundingBox());
}
