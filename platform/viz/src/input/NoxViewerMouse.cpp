/*
 * Plays mouse gestures on a viewer. Single events go through Deliver, which has the router track
 * the pointer before it runs the handler; Click, DoubleClick and Drag are built from Press, Move,
 * PressAgain and Release. Navigate goes round the router's events and moves a viewpoint through
 * its editor. A result tells whether the gesture was accepted, not what it brought about.
 */
#include "NoxViewerMouse.h"

#include "GestureRouter.h"
#include "NoxCallbackManager.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxMouseEvent.h"
#include "NoxSupport.h"
#include "NoxViewer.h"
#include "NoxViewpoint.h"
#include "NoxViewpointEditor.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

/// A drag moves this many pixels at a time, or more where it would take too many steps.
constexpr double kDragStep = 4;
constexpr double kMostStepsPerLeg = 500;

/// The pixels on the way to `to`, which is the last of them.
std::vector<NoxPixel> StepsBetween(NoxPixel from, NoxPixel to) {
    const NoxMathVector2D leg = to.GetCenter() - from.GetCenter();
    // A leg of 10 pixels takes ceil(2.5) = 3 steps, one of 4000 is held to 500 steps of 8 pixels,
    // and one of no length takes none, so the division below never meets 0.
    const int count = static_cast<int>(std::min(std::ceil(leg.Norm() / kDragStep), kMostStepsPerLeg));
    std::vector<NoxPixel> steps;
    for (int i = 1; i <= count; ++i) {
        steps.push_back(NoxPixel::Containing(from.GetCenter() + leg * i / count));
    }
    return steps;
}

constexpr const char* kViewerClosed = "The viewer has been closed";

NoxHandle<NoxViewpointEditor> FindEditor(const NoxViewer& viewer, NoxPixel pixel) {
    const std::vector<NoxViewpoint*>& viewpoints = viewer.GetSupport().GetViewpoints();
    const NoxGraphicSize size = viewer.GetGraphicSize();
    // Searches from the last viewpoint back, so where areas overlap the later one wins, provided
    // its editor grabs the pixel.
    const auto found = std::find_if(viewpoints.rbegin(), viewpoints.rend(), [&](const NoxViewpoint* viewpoint) {
        // In a split viewer, each cell moves its own camera.
        return viewpoint->GetEditor() && viewpoint->GetPixelArea(size.width, size.height).Contains(pixel.GetCenter()) &&
               viewpoint->GetEditor()->Grabs(viewer, pixel);
    });
    return found == viewpoints.rend() ? nullptr : (*found)->GetEditor();
}

} // namespace

NoxViewerMouse::NoxViewerMouse(NoxViewer& viewer) : _viewer(&viewer) {}

NoxGestureResult NoxViewerMouse::Deliver(Handler handler, NoxPixel pixel, NoxModifiers modifiers) const {
    if (!_viewer) {
        return NoxGestureResult::Refused(kViewerClosed);
    }
    return _viewer->Gesture([&] {
        // Held strongly for the whole call, so that a handler which closes the viewer does not
        // destroy it under the router.
        const NoxHandle<NoxViewer> viewer = _viewer.lock();
        viewer->_router->Track(pixel, modifiers);
        (*viewer->_router.*handler)();
        return NoxGestureResult::Done();
    });
}

NoxGestureResult NoxViewerMouse::DeliverInside(Handler handler, NoxPixel pixel, NoxModifiers modifiers) const {
    // A closed viewer skips this test and gets its refusal from Deliver.
    if (_viewer && !_viewer->_router->Contains(pixel)) {
        return _viewer->Refuse("has no pixel " + std::to_string(pixel.x) + "," + std::to_string(pixel.y));
    }
    return Deliver(handler, pixel, modifiers);
}

NoxGestureResult NoxViewerMouse::Press(NoxPixel pixel, NoxModifiers modifiers) const {
    return DeliverInside(&nox::GestureRouter::Press, pixel, modifiers);
}

NoxGestureResult NoxViewerMouse::Move(NoxPixel pixel, NoxModifiers modifiers) const {
    // Neither this nor Release asks for a pixel inside, so a drag may leave the viewer.
    return Deliver(&nox::GestureRouter::Move, pixel, modifiers);
}

// A viewer that has been hidden or made insensitive since the press cannot refuse the button's coming up: the drag
// ends without it.
NoxGestureResult NoxViewerMouse::Release(NoxPixel pixel, NoxModifiers modifiers) const {
    NoxGestureResult result = Deliver(&nox::GestureRouter::Release, pixel, modifiers);
    if (result) {
        NoxDlgDragSession::Drop(modifiers);
        return result;
    }
    NoxDlgDragSession::Cancel();
    // Where no press was waiting to end, the viewer's refusal stands.
    return nox::GestureRouter::EndPressedGrab() ? NoxGestureResult::Done() : result;
}

NoxGestureResult NoxViewerMouse::PressAgain(NoxPixel pixel, NoxModifiers modifiers) const {
    return DeliverInside(&nox::GestureRouter::PressAgain, pixel, modifiers);
}

NoxGestureResult NoxViewerMouse::RightClick(NoxPixel pixel, NoxModifiers modifiers) const {
    return DeliverInside(&nox::GestureRouter::RightClick, pixel, modifiers);
}

NoxGestureResult NoxViewerMouse::Click(NoxPixel pixel, NoxModifiers modifiers) const {
    // A route of one pixel has no legs, so it is pressed and released in place.
    return Drag({&pixel, 1}, modifiers);
}

NoxGestureResult NoxViewerMouse::DoubleClick(NoxPixel pixel, NoxModifiers modifiers) const {
    NoxGestureResult result = Click(pixel, modifiers);
    // The second press can be refused, for instance if the first click closed the viewer. Then no
    // second release is sent, and the answer is still that of the first click.
    if (result && PressAgain(pixel, modifiers)) {
        Release(pixel, modifiers);
    }
    return result;
}

NoxGestureResult NoxViewerMouse::Drag(std::span<const NoxPixel> route, NoxModifiers modifiers) const {
    if (route.empty()) {
        return NoxGestureResult::Refused("A drag needs a place to start from");
    }
    NoxGestureResult result = Press(route.front(), modifiers);
    if (result) {
        for (std::size_t i = 1; i < route.size(); ++i) {
            for (const NoxPixel step : StepsBetween(route[i - 1], route[i])) {
                Move(step, modifiers);
            }
        }
        // Sent even if moves were refused, since the accepted press has to be ended; the press
        // alone decides the result.
        Release(route.back(), modifiers);
    }
    return result;
}

NoxGestureResult NoxViewerMouse::Navigate(NoxPixel from, NoxPixel to, NoxModifiers modifiers) const {
    if (!_viewer) {
        return NoxGestureResult::Refused(kViewerClosed);
    }
    NoxViewer& viewer = *_viewer.get();
    return viewer.Gesture([&] {
        const auto editor = viewer._router->Contains(from) ? FindEditor(viewer, from) : nullptr;
        if (!editor) {
            return viewer.Refuse("has no view to move there");
        }
        if ((modifiers & NoxMouseEvent::kControl) != 0) {
            editor->Slide(viewer, from, to);
        } else {
            editor->Drive(viewer, from, to);
        }
        // Published once the editor has finished, so that subscribers hear of it after the motion;
        // a refused call publishes nothing.
        NoxPublish(viewer, NoxViewer::VIEWER_END_VIEWPOINT_MANIPULATION);
        return NoxGestureResult::Done();
    });
}
