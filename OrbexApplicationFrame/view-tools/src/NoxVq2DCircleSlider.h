#pragma once

#include "Nox2DReps.h"
#include "NoxCommand.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxGraphicPrimitive.h"
#include "NoxMathAxis.h"
#include "NoxMathPoint.h"
#include "NoxNotification.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <vector>

class Nox2DManipulator;
class Nox2DViewpoint;
class NoxViewAngleEditDialog;
class NoxViewer;

/// What the circle slider tells its father. They carry nothing: the father reads the slider's value.
NOX_NOTIFICATION(NoxVqBeginSliderManipulation, NoxNotification);
/// The value changed: by the cursor, by the edit dialog, or back to the dialog's first value on its Cancel.
NOX_NOTIFICATION(NoxVqSliderManipulation, NoxNotification);
/// A drag ended, or the pointer came over the cursor or left it.
NOX_NOTIFICATION(NoxVqEndSliderManipulation, NoxNotification);

/// How the values of a slider lie on its arc: linearly, the minimum at the start angle and the maximum at the end
/// angle. Angles are radians counted from the overlay's direction (1, 0).
struct NoxVqSliderArc {
    float startAngle = 0;
    float endAngle = 0;
    float minimum = 0;
    float maximum = 0;

    /// 0 when the range is empty.
    float PositionOf(float value) const;
    /// 0 when the arc is empty.
    float ValueAt(float position) const;
};

/// The text of a value: the value itself, or in focal display the focal length that is equivalent to it as an angle.
namespace nox::slider {
NoxUnicodeString FormatValue(float value);
/// For a 24 mm high picture: 24 / (2 tan(angle)).
float FocalLengthOf(float degrees);
float AngleOfFocalLength(float focalLength);
} // namespace nox::slider

/// The cursor of the slider: a triangle whose tip touches the circle at its arc position, pointing inward, with the
/// value beside it and, while the pointer is over it, the slider's name.
class NoxVqSliderCursorGP final : public NoxDynamicGP {
    NOX_CLASS(NoxVqSliderCursorGP, NoxDynamicGP);

    NoxVqSliderCursorGP(float startAngle, float endAngle);

    void SetCenterAndRadius(const NoxMathPoint2Df& center, float radius);
    void SetArcAngleAndLabel(float arcAngle, NoxUnicodeString label);
    /// Also chooses the cursor's colour.
    void SetPreactivated(bool preactivated);

    float GetArcAngle() const { return _arcAngle; }
    const NoxUnicodeString& GetLabel() const { return _label; }
    bool IsPreactivated() const { return _preactivated; }

    void Draw(NoxRender& render) override;

private:
    void DrawTexts(NoxRender& render) const;
    NoxMathPoint2Df Turned(float along, float across) const;

    NoxMathPoint2Df _center;
    float _endAngle;
    float _startAngle;
    float _arcAngle = 0;
    float _radius = 0;
    bool _preactivated = false;
    NoxGraphicAttributeSet _cursorAttributes;
    NoxGraphicAttributeSet _textAttributes;
    NoxUnicodeString _label;
};

/// The circle and its cursor, drawn at every walk to fit the viewer: a circle whose diameter is 90 % of the smaller
/// side, about the overlay's origin.
class NoxVqSliderCursorRep final : public Nox2DRep {
    NOX_CLASS(NoxVqSliderCursorRep, Nox2DRep);

    NoxVqSliderCursorRep(float startAngle, float endAngle);

    NoxVqSliderCursorGP& GetCursor() const { return *_cursor; }

    void DrawShading(NoxRender& render) override;

private:
    void DrawCircle(NoxRender& render, const NoxMathPoint2Df& center, float radius);

    NoxHandle<NoxVqSliderCursorGP> _cursor;
    std::vector<NoxMathPoint2Df> _circle;
};

/// A value slider drawn in the overlay of a viewer: a full circle and a cursor that the user turns about its centre
/// between two arc positions. Its contextual menu has "Edit", which opens a dialog in which the value is typed.
///
/// The slider keeps its three notifications for its whole life, so that its father stays bound to them when the
/// slider moves to another viewer. It holds its viewer and overlay weakly, and never draws into a dead one.
class NoxVq2DCircleSlider final : public NoxCommand {
    NOX_CLASS(NoxVq2DCircleSlider, NoxCommand);

    /// Builds its graphics in the viewer of the current window, if there is one. The value is then 0.
    NoxVq2DCircleSlider(NoxCommand* father, float startAngle, float endAngle, float minimum, float maximum,
                        float radiusFactor);
    ~NoxVq2DCircleSlider() override;

    /// Leaves the current viewer and builds its graphics in this one; null leaves it only.
    void SetViewer(NoxViewer* viewer);
    NoxViewer* GetViewer() const { return _viewer.get(); }

    /// Moves the cursor and the label; a value outside the range puts the cursor outside the arc. Sends nothing.
    void SetValue(float value);
    float GetValue() const { return _value; }
    /// The label changes at its next update.
    void SetFocalDisplay(bool focal) { _focalDisplay = focal; }
    bool IsFocalDisplay() const { return _focalDisplay; }
    /// Puts the circle in the overlay, or takes it out.
    void Show(bool shown);
    bool IsShown() const;

    NoxNotification* GetBeginNotification() const { return _begin.get(); }
    NoxNotification* GetDuringNotification() const { return _during.get(); }
    NoxNotification* GetEndNotification() const { return _end.get(); }

    /// Null without graphics.
    NoxVqSliderCursorGP* GetCursor() const;
    NoxViewAngleEditDialog* GetEditDialog() const { return _editDialog.get(); }

    /// Leaves the viewer and hands the notifications to the cleaner. For the owner, before it destroys the slider.
    void CleanUp();

private:
    void BuildGraphics();
    void LeaveViewer();
    void BindManipulator(Nox2DManipulator& manipulator);
    void Redraw() const;
    void UpdateCursor(float arcAngle);
    NoxMathAxis2D CursorAxis(float arcAngle) const;

    void OnBegin();
    void OnEnd();
    void OnPreactivate(bool preactivated);
    void Drag(NoxCommand* sender);
    bool SnapBack(const NoxMathDirection2D& direction);
    void OnContext(NoxCommand* sender, NoxNotification* gesture);

    void OpenEditDialog();
    void CloseEditDialog();
    void CancelEditDialog();
    /// The value as the dialog shows it, and back.
    float ToDialog(float value) const;
    float FromDialog(float shown) const;

    NoxVqSliderArc _arc;
    float _radiusFactor;
    float _value;
    bool _focalDisplay = false;
    NoxMathPoint2D _center;
    NoxMathAxis2D _referenceAxis;

    NoxWeak<NoxViewer> _viewer;
    NoxWeak<Nox2DViewpoint> _overlay;
    NoxWeak<Nox2DManipulator> _manipulator;
    NoxWeak<NoxVqSliderCursorRep> _cursorRep;
    NoxOwnedRep<Nox2DBagRep> _bag;
    NoxWeak<NoxViewAngleEditDialog> _editDialog;

    NoxHandle<NoxNotification> _begin;
    NoxHandle<NoxNotification> _during;
    NoxHandle<NoxNotification> _end;
};
