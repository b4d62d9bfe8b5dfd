/*
 * Draws a circle with a movable cursor in a viewer's overlay and turns the cursor's position on an
 * arc into a value, and back. BuildGraphics creates the representation, the bag that holds it and
 * the manipulator that moves it; LeaveViewer undoes this, and SetViewer runs the one after the
 * other. Drags of the cursor and changes in the edit dialog both arrive in Drag, which updates
 * _value, brings the other side into line and tells the father. _value is kept as an angle in
 * degrees, even when label and dialog show a focal length. Positions on the arc are in radians,
 * measured from the overlay's direction (1, 0).
 */
#include "NoxVq2DCircleSlider.h"

#include "Nox2DManipulator.h"
#include "Nox2DViewpoint.h"
#include "NoxCleaner.h"
#include "NoxDlgMenu.h"
#include "NoxFrmCurrent.h"
#include "NoxGestureNotifications.h"
#include "NoxMathConstants.h"
#include "NoxMathTransformation.h"
#include "NoxMsgCatalog.h"
#include "NoxRender.h"
#include "NoxViewAngleEditDialog.h"
#include "NoxViewer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

using namespace nox::slider;

namespace {

constexpr const char* kName = "NoxVq2DCircleSlider";
constexpr const char* kManipulatorName = "CursorManipulator";
constexpr const char* kEditItemName = "EditItem";
constexpr const char* kEditCatalog = "NoxViewAngleDialog";
constexpr const char* kNameCatalog = "NoxVqViewAngleManip";

/// The circle's diameter is this part of the viewer's smaller side.
constexpr float kCircleShare = 0.9F;
/// Around the overlay's origin, in overlay units. The bounds escape culling, so that a circle larger than them, in a
/// large viewer, is still drawn and picked whole.
constexpr double kBoundingRadius = 800;
// At a radius of 450 the straight pieces stray from the true circle by about 0.14 units.
constexpr int kCircleSegments = 128;

/// The cursor's size is the radius over this.
constexpr float kCursorDivisor = 20;
/// The label's height is the radius over this.
constexpr float kTextDivisor = 5;
/// Where the texts stand, in cursor sizes beyond the circle, and how far the name lies above the label.
constexpr float kLabelOffset = 2.5F;
constexpr float kNameOffset = 3;
// In overlay units, unlike the two offsets above. The label's height overtakes it once the radius
// passes 150, and DrawTexts then uses the height.
constexpr float kNameRise = 30;

constexpr NoxColorIndex kCursorColor = NoxColorIndex::Dimmed;
constexpr NoxColorIndex kPreactivatedColor = NoxColorIndex::Preselected;
constexpr NoxColorIndex kTextColor = NoxColorIndex::Feedback;

/// The focal length of a lens that sees this angle over half of a 24 mm high picture.
constexpr double kHalfPictureHeight = 12;

// Ample for "%.4g", whose longest results, such as -1.234e-05, take some ten characters and the
// closing zero.
constexpr int kLabelSize = 32;

NoxMathPoint2D Turn(const NoxMathPoint2D& point, double angle, const NoxMathPoint2D& center) {
    return NoxMathTransformation2D(angle, center) * point;
}

} // namespace

// The straight line through (minimum, startAngle) and (maximum, endAngle). For values 1 to 80 on
// an arc from -pi/3 to pi/3, 1 gives -pi/3, 40.5 gives 0 and 80 gives pi/3. Nothing is clamped: a
// value outside the range gives a position outside the arc.
float NoxVqSliderArc::PositionOf(float value) const {
    // An empty range would divide by zero.
    if (maximum == minimum) {
        return 0;
    }
    return (startAngle * maximum - endAngle * minimum) / (maximum - minimum) +
           (endAngle - startAngle) / (maximum - minimum) * value;
}

// The inverse of PositionOf, unclamped as well: on the same arc, position 0 gives 40.5.
float NoxVqSliderArc::ValueAt(float position) const {
    if (endAngle == startAngle) {
        return 0;
    }
    return (minimum * endAngle - maximum * startAngle) / (endAngle - startAngle) +
           (maximum - minimum) / (endAngle - startAngle) * position;
}

namespace nox::slider {

NoxUnicodeString FormatValue(float value) {
    // Four significant digits without trailing zeros: 45.678 becomes 45.68, and 80 stays 80.
    std::array<char, kLabelSize> text{};
    std::snprintf(text.data(), text.size(), "%.4g", static_cast<double>(value));
    return NoxUnicodeString(text.data());
}

float FocalLengthOf(float degrees) {
    // 45 degrees gives 12 and 30 degrees about 20.8: the narrower the angle, the longer the lens.
    return static_cast<float>(kHalfPictureHeight / std::tan(degrees * NoxDegreeToRadian));
}

float AngleOfFocalLength(float focalLength) {
    // Undoes FocalLengthOf: 20.8 gives about 30 degrees. With atan2 a focal length of 0 gives 90
    // degrees instead of a division by zero.
    return static_cast<float>(std::atan2(kHalfPictureHeight, focalLength) * NoxRadianToDegree);
}

} // namespace nox::slider

NoxVqSliderCursorGP::NoxVqSliderCursorGP(float startAngle, float endAngle)
    : _endAngle(endAngle), _startAngle(startAngle) {
    _cursorAttributes.SetColor(kCursorColor);
    _textAttributes.SetColor(kTextColor);
}

// Called by the representation before each drawing, so centre and radius need not be kept up to
// date in between.
void NoxVqSliderCursorGP::SetCenterAndRadius(const NoxMathPoint2Df& center, float radius) {
    _center = center;
    _radius = radius;
}

void NoxVqSliderCursorGP::SetArcAngleAndLabel(float arcAngle, NoxUnicodeString label) {
    _arcAngle = arcAngle;
    _label = std::move(label);
}

// Besides the colour, the flag makes DrawTexts add the slider's name.
void NoxVqSliderCursorGP::SetPreactivated(bool preactivated) {
    _preactivated = preactivated;
    _cursorAttributes.SetColor(preactivated ? kPreactivatedColor : kCursorColor);
}

/// A point `along` the cursor's arc position from the centre and `across` it, anticlockwise.
NoxMathPoint2Df NoxVqSliderCursorGP::Turned(float along, float across) const {
    // The point is laid out as if the cursor stood at angle 0 and then turned about the centre, so
    // the shape is described once for all positions. At an arc angle of pi/2, 100 along and 0
    // across ends 100 straight above the centre.
    const NoxMathPoint2D center(_center);
    const NoxMathPoint2D point(_center.x + along, _center.y + across);
    return NoxMathPoint2Df(Turn(point, _arcAngle, center));
}

void NoxVqSliderCursorGP::Draw(NoxRender& render) {
    // This check also covers the texts: where the cursor cannot be drawn they are left out,
    // whatever their own attributes say.
    if (!render.IsDrawable(_cursorAttributes)) {
        return;
    }
    const float size = _radius / kCursorDivisor;
    // The tip touches the circle and the base lies two sizes outside it. At a radius of 400 the
    // size is 20, so the triangle reaches from 400 to 440 and is 20 wide at its base.
    const std::array<NoxMathPoint2Df, 3> triangle = {Turned(_radius, 0), Turned(_radius + 2 * size, size / 2),
                                                     Turned(_radius + 2 * size, -size / 2)};
    render.ImmediateDraw2DPolygon(triangle);
    if (render.IsDrawable(_textAttributes)) {
        DrawTexts(render);
    }
}

void NoxVqSliderCursorGP::DrawTexts(NoxRender& render) const {
    const float size = _radius / kCursorDivisor;
    const float height = _radius / kTextDivisor;
    // On the left of the circle the texts end at the cursor instead of beginning there.
    const bool onTheLeft = _startAngle > NoxPIBY2 && _endAngle > NoxPIBY2;
    const NoxAnchorPoint anchor = onTheLeft ? NoxAnchorPoint::MiddleRight : NoxAnchorPoint::MiddleLeft;
    // Half a cursor size beyond the base of the triangle, so the two do not touch.
    const NoxMathPoint2Df label = Turned(_radius + kLabelOffset * size, 0);
    render.ImmediateDraw3DAnnotationText({label.x, label.y, 0}, _label.View(), anchor, height);
    // At a radius of 100 the texts are 20 high and the name rises 30; at 400 both figures are 80.
    // The rise is turned with the cursor, so it runs along the circle and not straight up the
    // screen.
    if (_preactivated) {
        // At least a line above the label, which is taller than the rise when the viewer is large.
        const NoxMathPoint2Df name = Turned(_radius + kNameOffset * size, std::max(kNameRise, height));
        const NoxUnicodeString text = NoxMsgCatalog::BuildMessage(kNameCatalog, "SliderName", {}, "View Angle");
        render.ImmediateDraw3DAnnotationText({name.x, name.y, 0}, text.View(), anchor, height);
    }
}

/// The circle takes the colour of the cursor at rest.
NoxVqSliderCursorRep::NoxVqSliderCursorRep(float startAngle, float endAngle)
    : _cursor(NoxNew<NoxVqSliderCursorGP>(startAngle, endAngle)) {
    GetGraphicAttributeSet().SetColor(kCursorColor);
}

void NoxVqSliderCursorRep::DrawShading(NoxRender& render) {
    const NoxViewpoint* const viewpoint = render.GetViewpoint();
    const auto* const overlay = NoxCast<Nox2DViewpoint>(viewpoint);
    // Without a 2D viewpoint the centre falls back to the default point and the radius to 0.
    const NoxMathPoint2Df center = overlay ? NoxMathPoint2Df(overlay->GetOrigin()) : NoxMathPoint2Df();
    // Computed at each drawing, so the circle follows a resized viewer: 1000 by 800 gives 0.45 *
    // 800 = 360.
    const float radius =
        overlay ? kCircleShare / 2 * static_cast<float>(std::min(render.GetWidth(), render.GetHeight())) : 0;
    _cursor->SetCenterAndRadius(center, radius);
    _cursor->Draw(render);
    // The circle has its own attributes, so it is tested apart from the cursor.
    if (render.IsDrawable(GetGraphicAttributeSet())) {
        DrawCircle(render, center, radius);
    }
}

void NoxVqSliderCursorRep::DrawCircle(NoxRender& render, const NoxMathPoint2Df& center, float radius) {
    // The points are kept in a member, so drawings after the first reuse its memory.
    _circle.resize(kCircleSegments);
    for (int i = 0; i < kCircleSegments; ++i) {
        const double angle = 2 * NoxPI * i / kCircleSegments;
        _circle[static_cast<std::size_t>(i)] = {center.x + radius * static_cast<float>(std::cos(angle)),
                                                center.y + radius * static_cast<float>(std::sin(angle))};
    }
    // The loop mode joins the last point to the first, which is why the points stop one step short
    // of a full turn.
    render.ImmediateDraw2DLine(_circle, NoxLineMode::Loop);
}

NoxVq2DCircleSlider::NoxVq2DCircleSlider(NoxCommand* father, float startAngle, float endAngle, float minimum,
                                         float maximum, float radiusFactor)
    : NoxCommand(father, kName), _arc{startAngle, endAngle, minimum, maximum}, _radiusFactor(radiusFactor),
      _value(minimum), _begin(NoxNew<NoxVqBeginSliderManipulation>()), _during(NoxNew<NoxVqSliderManipulation>()),
      _end(NoxNew<NoxVqEndSliderManipulation>()) {
    // The slider starts in whatever viewer is current; the owner moves it with SetViewer.
    _viewer = NoxFrmGetCurrentViewer();
    BuildGraphics();
}

NoxVq2DCircleSlider::~NoxVq2DCircleSlider() {
    // Has nothing left to remove if CleanUp has run before.
    LeaveViewer();
}

void NoxVq2DCircleSlider::SetViewer(NoxViewer* viewer) {
    // Has to come before the new viewer is stored, because it takes the graphics out of the old
    // viewer and redraws that one.
    LeaveViewer();
    _viewer = viewer;
    BuildGraphics();
}

void NoxVq2DCircleSlider::BuildGraphics() {
    NoxViewer* const viewer = _viewer.get();
    Nox2DViewpoint* const overlay = viewer ? viewer->GetOverlayViewpoint() : nullptr;
    // Reset even when there is no overlay, and it replaces the minimum set by the constructor.
    // Zero may lie outside the range, as it does for 1 to 80, so the owner has to call SetValue
    // after each rebuild.
    _value = 0;
    if (!overlay) {
        return;
    }
    _overlay = overlay;
    _center = overlay->GetOrigin();
    // Angle 0 of the arc is the first direction of this axis; Drag measures the cursor against it.
    _referenceAxis = NoxMathAxis2D(_center, {1, 0}, {0, 1});

    auto* const rep = new NoxVqSliderCursorRep(_arc.startAngle, _arc.endAngle);
    _cursorRep = rep;
    _bag = NoxMakeRep<Nox2DBagRep>();
    rep->SetBoundingElement({.center = {_center.x, _center.y, 0}, .radius = kBoundingRadius, .escapesCulling = true});
    rep->SetShowMode(false);
    rep->SetShowFreeMode(false);
    rep->SetPickMode(false);
    rep->GetCursor().SetArcAngleAndLabel(_arc.PositionOf(_value), FormatValue(_value));

    auto* const manipulator =
        new Nox2DManipulator(this, kManipulatorName, rep, NoxManipulator::ManipulationStyle::AboutPoint2D);
    _manipulator = manipulator;
    _bag->AddChild(*rep);
    manipulator->SetPosition(_referenceAxis);
    manipulator->SetRotationPoint(_center);
    // The slider is in the overlay as soon as it is built; an owner that wants it hidden calls
    // Show(false) afterwards.
    overlay->AddRep(*_bag);
    BindManipulator(*manipulator);
}

// These bindings belong to one manipulator. LeaveViewer removes them with it, and the next
// BuildGraphics makes them anew.
void NoxVq2DCircleSlider::BindManipulator(Nox2DManipulator& manipulator) {
    AddAnalyseNotificationCB(&manipulator, NoxBeginManipulate::ClassName(), &NoxVq2DCircleSlider::OnBegin);
    AddAnalyseNotificationCB(&manipulator, NoxManipulate::ClassName(),
                             [this](NoxCommand* sender, NoxNotification*) { Drag(sender); });
    AddAnalyseNotificationCB(&manipulator, NoxEndManipulate::ClassName(), &NoxVq2DCircleSlider::OnEnd);
    AddAnalyseNotificationCB(&manipulator, NoxPreactivate::ClassName(), &NoxVq2DCircleSlider::OnPreactivate, true);
    AddAnalyseNotificationCB(&manipulator, NoxEndPreactivate::ClassName(), &NoxVq2DCircleSlider::OnPreactivate, false);
    AddAnalyseNotificationCB(&manipulator, NoxContext::ClassName(), &NoxVq2DCircleSlider::OnContext);
}

// Takes the slider out of its viewer in an order that matters: first out of the overlay, then the
// objects go, then the old viewer is redrawn, and its references are dropped last. Every step
// tolerates missing parts, so it may run repeatedly.
void NoxVq2DCircleSlider::LeaveViewer() {
    if (_bag) {
        if (Nox2DViewpoint* const overlay = _overlay.get()) {
            overlay->RemoveRep(*_bag);
        }
    }
    CloseEditDialog();
    if (Nox2DManipulator* const manipulator = _manipulator.get()) {
        // Before the destruction, so that no late notification from the manipulator calls back
        // into the slider.
        RemoveAnalyseNotificationCBs(manipulator);
        manipulator->Destroy();
    }
    _manipulator = nullptr;
    // The bag takes the cursor with it.
    _bag = {};
    _cursorRep = nullptr;
    // Needs _viewer, which is why that is cleared below and not earlier; without this drawing the
    // removed slider would stay on the screen.
    Redraw();
    _overlay = nullptr;
    _viewer = nullptr;
}

void NoxVq2DCircleSlider::CleanUp() {
    LeaveViewer();
    for (NoxHandle<NoxNotification>* const notification : {&_begin, &_during, &_end}) {
        if (*notification) {
            // Emptying the handle afterwards makes a second CleanUp harmless, and this slider has
            // no notifications to offer from then on.
            NoxCleaner::DeleteOnTransactionEnd(notification->get());
            *notification = nullptr;
        }
    }
}

// Moves the bag in or out of the overlay and keeps the graphics, so the value can still be set
// while the slider is hidden. It does not redraw; that is left to the caller.
void NoxVq2DCircleSlider::Show(bool shown) {
    Nox2DViewpoint* const overlay = _overlay.get();
    if (!overlay || !_bag) {
        return;
    }
    if (shown) {
        overlay->AddRep(*_bag);
    } else {
        overlay->RemoveRep(*_bag);
    }
}

bool NoxVq2DCircleSlider::IsShown() const {
    const Nox2DViewpoint* const overlay = _overlay.get();
    return overlay && _bag && overlay->HasRep(*_bag);
}

// Null as long as the slider has no graphics, for instance without a viewer.
NoxVqSliderCursorGP* NoxVq2DCircleSlider::GetCursor() const {
    NoxVqSliderCursorRep* const rep = _cursorRep.get();
    return rep ? &rep->GetCursor() : nullptr;
}

void NoxVq2DCircleSlider::Redraw() const {
    if (NoxViewer* const viewer = _viewer.get()) {
        viewer->Draw();
    }
}

// The label is made from _value and not from the given angle, so _value must be set first.
void NoxVq2DCircleSlider::UpdateCursor(float arcAngle) {
    if (NoxVqSliderCursorGP* const cursor = GetCursor()) {
        cursor->SetArcAngleAndLabel(arcAngle, FormatValue(_focalDisplay ? FocalLengthOf(_value) : _value));
    }
    Redraw();
}

NoxMathAxis2D NoxVq2DCircleSlider::CursorAxis(float arcAngle) const {
    const double first = arcAngle;
    // A quarter turn further on, so the two directions stay perpendicular. At angle 0 and a factor
    // of 0.9 they are (0.9, 0) and (0, 0.9).
    const double second = arcAngle + NoxPIBY2;
    return {_referenceAxis.GetOrigin(), NoxMathVector2D(std::cos(first), std::sin(first)) * _radiusFactor,
            NoxMathVector2D(std::cos(second), std::sin(second)) * _radiusFactor};
}

// Takes an angle in degrees, does not clamp it and tells the father nothing. Drawn cursor and
// manipulator are moved together, so that the next drag starts where the cursor is seen.
void NoxVq2DCircleSlider::SetValue(float value) {
    _value = value;
    const float arcAngle = _arc.PositionOf(value);
    UpdateCursor(arcAngle);
    if (Nox2DManipulator* const manipulator = _manipulator.get()) {
        manipulator->SetPosition(CursorAxis(arcAngle));
    }
    Redraw();
}

void NoxVq2DCircleSlider::OnBegin() {
    SendNotification(GetFather(), _begin.get());
}

void NoxVq2DCircleSlider::OnEnd() {
    // Takes the highlight off, and the end notification goes out from there.
    OnPreactivate(false);
}

void NoxVq2DCircleSlider::OnPreactivate(bool preactivated) {
    if (NoxVqSliderCursorGP* const cursor = GetCursor()) {
        cursor->SetPreactivated(preactivated);
    }
    Redraw();
    SendNotification(GetFather(), _end.get());
}

/// From the cursor or from the edit dialog.
void NoxVq2DCircleSlider::Drag(NoxCommand* sender) {
    Nox2DManipulator* const manipulator = _manipulator.get();
    NoxViewAngleEditDialog* const dialog = _editDialog.get();
    // The same handler serves cursor and dialog; the sender decides which of the two is read and
    // which is brought up to date.
    const bool fromCursor = manipulator && sender == manipulator;
    if (fromCursor) {
        if (const Nox2DViewpoint* const overlay = _overlay.get()) {
            // Read anew, because the overlay's origin may have changed since the graphics were
            // built.
            _center = overlay->GetOrigin();
        }
        NoxMathAxis2D position = manipulator->GetPosition();
        // Pins the manipulator to the centre, so that a drag changes its direction and not its
        // place.
        position.SetOrigin(_center);
        manipulator->SetPosition(position);
        const NoxMathDirection2D direction = position.GetFirstDirection();
        // Beyond the arc neither the value nor the dialog changes, and the father gets no
        // notification for this movement.
        if (SnapBack(direction)) {
            return;
        }
        float arcAngle = static_cast<float>(_referenceAxis.GetFirstDirection().AngleTo(direction) * NoxDegreeToRadian);
        // The signed angle jumps to negative values past half a turn, while an arc on the left may
        // run on beyond pi. On an arc from 120 to 240 degrees, a cursor at -170 is counted as 190,
        // which lies inside.
        if (arcAngle < 0 && (arcAngle < _arc.startAngle || arcAngle > _arc.endAngle)) {
            arcAngle += static_cast<float>(2 * NoxPI);
        }
        _value = _arc.ValueAt(arcAngle);
        UpdateCursor(arcAngle);
    }
    if (dialog) {
        if (sender == dialog) {
            // The typed value moves the cursor. It is not written back to the dialog, which shows
            // it already.
            SetValue(FromDialog(dialog->GetSpinnerValue()));
        } else {
            // Set without notification, as the dialog would otherwise report the change back to
            // this method. It also becomes the value that Cancel returns to.
            dialog->SetValue(ToDialog(_value), false);
        }
    }
    SendNotification(GetFather(), _during.get());
}

/// A cursor turned beyond an end of the arc goes back to that end, and the value stays.
bool NoxVq2DCircleSlider::SnapBack(const NoxMathDirection2D& direction) {
    const auto limit = [this](float angle) {
        return NoxMathTransformation2D(angle, _center) * NoxMathAxis2D(_center, {1, 0}, {0, 1});
    };
    const NoxMathAxis2D startLimit = limit(_arc.startAngle);
    const NoxMathAxis2D endLimit = limit(_arc.endAngle);
    // The sign of the angle from each limit tells on which side the cursor lies. On an arc from
    // -60 to 60 degrees, a cursor at 70 is +10 from the end and snaps there; one at -70 is -10
    // from the start and snaps to that.
    const NoxMathAxis2D* const snapped = startLimit.GetFirstDirection().AngleTo(direction) < 0 ? &startLimit
                                         : endLimit.GetFirstDirection().AngleTo(direction) > 0 ? &endLimit
                                                                                               : nullptr;
    if (!snapped) {
        return false;
    }
    _manipulator->SetPosition(*snapped);
    // Cursor and label are drawn from the kept value, not from the limit.
    UpdateCursor(_arc.PositionOf(_value));
    return true;
}

void NoxVq2DCircleSlider::OnContext(NoxCommand* /*sender*/, NoxNotification* gesture) {
    const auto* const context = NoxCast<NoxContext>(gesture);
    // Null as well when the notification is not a context gesture.
    NoxDlgContextualMenu* const menu = context ? context->GetContextualMenu() : nullptr;
    if (!menu) {
        return;
    }
    // Empties the menu, so the edit item is the one entry added here.
    menu->Clear();
    auto* const item = new NoxDlgPushItem(menu, kEditItemName);
    item->SetTitle(NoxMsgCatalog::BuildMessage(kEditCatalog, "EditItem.Title", {}, "Edit"));
    item->SetFather(this);
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification(), &NoxVq2DCircleSlider::OpenEditDialog);
}

void NoxVq2DCircleSlider::OpenEditDialog() {
    // Keeps a single dialog per slider: one still open is dismissed and not reused.
    CloseEditDialog();
    auto* const dialog = new NoxViewAngleEditDialog(NoxFrmGetCurrentWindow(), this);
    _editDialog = dialog;
    dialog->SetVisibility(NoxDialog::Visibility::Shown);
    // Comes before the change callback is bound, so this first notification does not run Drag. The
    // value is also kept in the dialog for Cancel.
    dialog->SetValue(ToDialog(_value), true);
    AddAnalyseNotificationCB(dialog, dialog->GetChangeNotification(),
                             [this](NoxCommand* sender, NoxNotification*) { Drag(sender); });
    AddAnalyseNotificationCB(dialog, dialog->GetCancelNotification(), &NoxVq2DCircleSlider::CancelEditDialog);
    AddAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification(), &NoxVq2DCircleSlider::CancelEditDialog);
    // What was typed is applied already.
    AddAnalyseNotificationCB(dialog, dialog->GetOKNotification(), &NoxVq2DCircleSlider::CloseEditDialog);
}

void NoxVq2DCircleSlider::CloseEditDialog() {
    if (NoxViewAngleEditDialog* const dialog = _editDialog.get()) {
        // Unbound first, so the dismissed dialog can no longer change the slider. Its destruction
        // is delayed because this method also runs inside the dialog's own OK callback.
        RemoveAnalyseNotificationCBs(dialog);
        dialog->RequestDelayedDestruction();
    }
    _editDialog = nullptr;
}

void NoxVq2DCircleSlider::CancelEditDialog() {
    NoxViewAngleEditDialog* const dialog = _editDialog.get();
    if (!dialog) {
        return;
    }
    // Goes back to the value last set from the slider: opened at 45 and typed up to 60, it returns
    // to 45. A cursor drag made in the meantime replaces the 45. It has to be read before the
    // dialog is closed.
    SetValue(FromDialog(dialog->GetValue()));
    CloseEditDialog();
    // Typing has already been applied by the father, so it needs this notification to follow the
    // value back.
    SendNotification(GetFather(), _during.get());
}

// Converts from the kept angle to what the dialog shows: in focal display 45 degrees is shown as
// 12.
float NoxVq2DCircleSlider::ToDialog(float value) const {
    return _focalDisplay ? FocalLengthOf(value) : value;
}

// The way back, for whatever is read from the dialog; skipping it would take a focal length for an
// angle.
float NoxVq2DCircleSlider::FromDialog(float shown) const {
    return _focalDisplay ? AngleOfFocalLength(shown) : shown;
}
