#pragma once

#include "NoxManipulator.h"
#include "NoxPick.h"
#include "NoxWeak.h"

class Nox2DViewpoint;
class Nox3DViewpoint;

enum class NoxTrapStyle {
    None = 0,
    Rectangle = 1,
    Polygon = 2, ///< Each click adds a corner, and a double click adds the last.
    Lasso = 3,
    LassoWithoutCovered = 5,
};

/// Takes all the mouse input of the viewer in which it is set, and reports to its father.
///
/// With a trap style it draws the trap in the overlay, and sends only NoxMultiSel and then NoxEndManipulate when the
/// trap is closed; a trap that encloses nothing of the screen, such as a click, sends only the second, as does
/// Escape. Without one it sends NoxMove for each motion and NoxActivate for each press, with the point indicated.
class NOX_API NoxIndicator : public NoxManipulator {
    NOX_CLASS(NoxIndicator, NoxManipulator);

    /// Without a viewpoint it works in the viewer's main one.
    NoxIndicator(NoxCommand* father, NoxString name, NoxViewpoint* viewpoint);

    NoxViewpoint* GetIndicatedViewpoint() const { return _indicatedViewpoint.get(); }

    NoxTrapRule GetMultiSelBehavior() const { return _rule; }
    void SetMultiSelBehavior(NoxTrapRule rule) { _rule = rule; }

    NoxTrapStyle GetTrapStyle() const { return _trapStyle; }
    void SetTrapStyle(NoxTrapStyle style) { _trapStyle = style; }

private:
    NoxWeak<NoxViewpoint> _indicatedViewpoint;
    NoxTrapRule _rule = NoxTrapRule::Inside;
    NoxTrapStyle _trapStyle = NoxTrapStyle::None;
};

/// Indicates a NoxIndicationSegment.
class NOX_API Nox3DIndicator : public NoxIndicator {
    NOX_CLASS(Nox3DIndicator, NoxIndicator);

    Nox3DIndicator(NoxCommand* father, NoxString name, Nox3DViewpoint* viewpoint);
};

/// Indicates a Nox2DIndication.
class NOX_API Nox2DIndicator : public NoxIndicator {
    NOX_CLASS(Nox2DIndicator, NoxIndicator);

    Nox2DIndicator(NoxCommand* father, NoxString name, Nox2DViewpoint* viewpoint);
};
