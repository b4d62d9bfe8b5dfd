#pragma once

#include "NoxGestureResult.h"
#include "NoxMouseEvent.h"
#include "NoxPixel.h"
#include "NoxString.h"
#include "NoxWeak.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

class NoxManipulator;
class NoxPathElement;
class NoxViewer;

namespace nox {
class GestureRouter;
}

/// The user's mouse over a viewer: where the window system's events enter. Each event is one interaction.
///
/// Events are refused by a viewer that cannot be operated or is gone, and presses also outside it. The pointer may
/// leave the viewer, with the button down too.
///
/// The sender of a gesture is the manipulator under the pointer, or else the viewer:
///
///     press           NoxActivate, NoxBeginManipulate
///     move, pressed   NoxManipulate; after a press in empty space nothing, since that draws a trap
///     release         NoxMultiSel if a trap was drawn, then always NoxEndManipulate
///     move            NoxPreactivate, NoxEndPreactivate; over an object also NoxMove, and only in preselect mode
///     double click    NoxEdit
///     right click     NoxContext, and NoxEndContext when the menu closes
///
/// An indicator, while one is set, and a drag and drop, while one runs, take the mouse over.
class NOX_API NoxViewerMouse {
public:
    explicit NoxViewerMouse(NoxViewer& viewer);

    NoxGestureResult Press(NoxPixel pixel, NoxModifiers modifiers = 0) const;
    NoxGestureResult Move(NoxPixel pixel, NoxModifiers modifiers = 0) const;
    NoxGestureResult Release(NoxPixel pixel, NoxModifiers modifiers = 0) const;
    /// The second press of a double click.
    NoxGestureResult PressAgain(NoxPixel pixel, NoxModifiers modifiers = 0) const;
    NoxGestureResult RightClick(NoxPixel pixel, NoxModifiers modifiers = 0) const;

    /// Whole gestures, made of the events above. They answer for their first press.
    NoxGestureResult Click(NoxPixel pixel, NoxModifiers modifiers = 0) const;
    NoxGestureResult DoubleClick(NoxPixel pixel, NoxModifiers modifiers = 0) const;
    /// Presses at the first pixel, moves through the others in small steps and releases at the last.
    NoxGestureResult Drag(std::span<const NoxPixel> route, NoxModifiers modifiers = 0) const;

    /// A drag with the middle button: it turns a 3D view, or slides it with Control held, and slides a 2D one. It goes
    /// to the frontmost viewpoint editor that grabs it, and ends with the viewer's VIEWER_END_VIEWPOINT_MANIPULATION.
    NoxGestureResult Navigate(NoxPixel from, NoxPixel to, NoxModifiers modifiers = 0) const;

    /// A pixel at which a press really reaches that object (or a part of it) or that manipulator: its middle
    /// if that will do. Nothing when it is covered, hidden or off the screen, or when all that shows of something large
    /// is a sliver of a pixel or two.
    std::optional<NoxPixel> Aim(const NoxPathElement& path) const;
    std::optional<NoxPixel> Aim(const NoxManipulator& manipulator) const;
    /// The same for the oldest manipulator of that name that can be reached.
    std::optional<NoxPixel> AimAtManipulator(std::string_view name) const;
    /// The names of the manipulators that have something to grab, oldest first and each once: those to aim at.
    static std::vector<NoxString> GetManipulatorNames();

private:
    using Handler = void (nox::GestureRouter::*)();

    NoxGestureResult Deliver(Handler handler, NoxPixel pixel, NoxModifiers modifiers) const;
    NoxGestureResult DeliverInside(Handler handler, NoxPixel pixel, NoxModifiers modifiers) const;

    NoxWeak<NoxViewer> _viewer;
};
