/*
 * Turns gestures on the compass's handles into docking, placing and moving the compass, and draws
 * the lengths and angles of a move. ManipulatorCB receives the handles' notifications: on a docked
 * compass a recognized manipulation steers the viewpoint, the dock handle runs BeginDock, DockStep
 * and EndDock, and other drags go to the father command. BeginMove, Move and EndMove take the
 * total transformation since the start that BeginMove saves, so they are called in that order. The
 * docked or placed state, the grabbed handle kind and the display order are shared by these paths
 * and decide which branch runs and which axis is meant.
 */
#include "NoxGliderHandle.h"

#include "Nox3DBagRep.h"
#include "Nox3DCustomRep.h"
#include "Nox3DFixedGP.h"
#include "Nox3DManipulatorWithStep.h"
#include "Nox3DNoZCustomRep.h"
#include "Nox3DPrimitives.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "Nox3DWireReps.h"
#include "Nox3DXYZManipulator.h"
#include "NoxCallbackManager.h"
#include "NoxCmdWorkshop.h"
#include "NoxGestureNotifications.h"
#include "NoxGliderSelectCmd.h"
#include "NoxGraphicElements.h"
#include "NoxMathConstants.h"
#include "NoxMouseEvent.h"
#include "NoxObject.h"
#include "NoxPreSnapper.h"
#include "NoxSupport.h"
#include "NoxVR.h"
#include "NoxViewerEvent.h"
#include "NoxVizViewer.h"

#include <cmath>
#include <cstdio>

namespace {

using Handle = NoxGliderBase::Handle;
using ManipulationClass = NoxGliderBase::ManipulationClass;
using State = NoxGliderBase::State;

/// The groups of handles that a press activates, for those who ask which was clicked.
constexpr int kNoGroup = 0;
constexpr int kTranslationGroup = 1;
constexpr int kPlaneGroup = 2;
constexpr int kDockGroup = 3;

/// Grabbed handle kinds that this compass reads (see AnalyseGrabbedHandle).
constexpr int kFirstAlong = 2;
constexpr int kFirstIn = 5;
constexpr int kFirstAbout = 9;
constexpr int kPointKind = 12;
constexpr int kFreeTranslationKind = 13;
// A family is three consecutive kinds, one per displayed axis or plane: 2 to 4 along, 5 to 7 in, 9
// to 11 about. The kind minus the first of its family is therefore the axis index; kind 10 is a
// rotation about displayed axis 1.
constexpr int kFamilySize = 3;

/// The home corner: where the docked compass stands, in screen millimetres from the top right, and how near a dock drag
/// must come to it to drop the compass home.
constexpr double kHomeInset = 28;
constexpr double kHomeReach = 40;
// Used while capturing or replaying, in pixels from the right and top edges, so the corner does
// not depend on the screen's pixel density. In a viewer 1000 pixels wide it lies at (880, 115).
constexpr NoxPixel kRecordedHome{120, 115};

/// The late type that writes values in the user's units, and the ratio of its lengths, in metres, to the model's.
constexpr std::string_view kUnitConverter = "AfrUnitConverter";
constexpr double kMetresPerMillimetre = 1e-3;
constexpr const char* kNoAngle = "0 deg";

/// The feedback, in screen millimetres: where the angle stands and how long the wedge's arms are, in compass sizes.
constexpr double kAngleTextDistance = 2;
constexpr double kWedgeArm = 5;
constexpr double kFeedbackBounds = 4;
constexpr double kWedgeBounds = 3;
/// Guides are dashed, the wedge solid.
constexpr int kGuideLineType = 3;
constexpr int kWedgeLineType = 1;

/// The grip of the free translation: a cross of four arrows in the base plane, beyond the outer corner of the base, in
/// screen millimetres from the compass's origin.
constexpr float kGripCentre = -11;
constexpr float kGripArm = 3;
constexpr float kGripHead = 1;
constexpr NoxRGBA kGripColor{0, 167, 177, 255};
/// How far from the origin it reaches, for picks.
constexpr double kGripReach = 20;

/// For the compass's root to own.
Nox3DNoZCustomRep* MakeFreeGrip() {
    const NoxGraphicAttributeSet attributes;
    const NoxMathPointf centre(kGripCentre, kGripCentre, 0);
    auto* const rep = new Nox3DNoZCustomRep;
    for (const NoxMathVectorf& along : {NoxMathVectorf(1, 0, 0), NoxMathVectorf(0, 1, 0)}) {
        // Swapping x and y gives the perpendicular here because the arms run only along the two
        // unit axes: (1, 0) yields (0, 1) and the reverse.
        const NoxMathVectorf across(along.y, along.x, 0);
        const std::array<NoxMathPointf, 2> shaft{centre - kGripArm * along, centre + kGripArm * along};
        rep->AddGP(NoxNew<Nox3DFixedLineGP>(shaft, NoxMathPointf(), 0), attributes);
        for (const float side : {-1.0F, 1.0F}) {
            // For the x arm and side 1 the tip is (-8, -11), and its head runs from (-9, -10)
            // through the tip to (-9, -12).
            const NoxMathPointf tip = centre + side * kGripArm * along;
            const NoxMathVectorf back = -side * kGripHead * along;
            const std::array<NoxMathPointf, 3> head{tip + back + kGripHead * across, tip,
                                                    tip + back - kGripHead * across};
            rep->AddGP(NoxNew<Nox3DFixedLineGP>(head, NoxMathPointf(), 0), attributes);
        }
    }
    rep->GetGraphicAttributeSet().SetColorRGBA(kGripColor);
    rep->SetInheritanceMode(NoxInheritance::kColor);
    // The farthest points of the cross, such as (-14, -11), lie about 17.8 from the origin, so the
    // reach encloses the whole grip. It must grow if the centre or the arms move outwards.
    rep->SetBoundingElement({.center = NoxMathO, .radius = 1, .screenRadius = kGripReach});
    return rep;
}

bool InFamily(int kind, int first) {
    return kind >= first && kind < first + kFamilySize;
}

NoxGraphicAttributeSet FeedbackAttributes() {
    NoxGraphicAttributeSet attributes;
    attributes.SetColor(NoxColorIndex::Feedback);
    return attributes;
}

NoxHandle<NoxGraphicPrimitive> MakeText(const NoxMathPoint& at, std::string_view text) {
    return NoxNew<Nox3DAnnotationTextGP>(NoxMathPointf(at), text, NoxAnchorPoint::BottomLeft);
}

std::string Formatted(double value, const char* unit) {
    // Two decimals are written even for round values: 12.5 with mm gives 12.50 mm. Text beyond 63
    // characters is cut, still terminated.
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.2f %s", value, unit);
    return text.data();
}

} // namespace

// The snap interface starts as the general one and is replaced by the workbench's own in
// UpdateCompassSnap. The free grip is handed to the manipulator and also hung under the root,
// which makes it part of the drawing.
NoxGliderHandle::NoxGliderHandle(NoxCommand* agent) : NoxGliderBase(agent), _snapInterface(IID_NoxI3DCompassSnap) {
    Nox3DNoZCustomRep* const grip = MakeFreeGrip();
    _xyz = new Nox3DXYZManipulator(this, "XYTransHandle", grip);
    // The root destroys it with the rest of the drawing.
    if (Nox3DBagRep* const root = GetRootRep()) {
        root->AddChild(*grip);
    }
    AddAnalyseNotificationCB(_xyz.get(), NoxManipulatorNotification::ClassName(), &NoxGliderHandle::ManipulatorCB);
    UpdateHandleAxes();
    for (const Handle handle :
         {Handle::XYArc, Handle::YZArc, Handle::ZXArc, Handle::XRotationAxis, Handle::YRotationAxis,
          Handle::ZRotationAxis, Handle::XBaseTranslation, Handle::YBaseTranslation, Handle::XYPlan, Handle::YZPlan,
          Handle::ZXPlan, Handle::Point, Handle::Dock, Handle::Dock2, Handle::XAnnot, Handle::YAnnot, Handle::ZAnnot}) {
        // A handle that does not exist is skipped. Those that do share one callback, which tells
        // them apart by comparing the sender with GetHandle.
        if (Nox3DManipulatorWithStep* const manipulator = GetHandle(handle)) {
            AddAnalyseNotificationCB(manipulator, NoxManipulatorNotification::ClassName(),
                                     &NoxGliderHandle::ManipulatorCB);
        }
    }
}

NoxGliderHandle::~NoxGliderHandle() = default;

void NoxGliderHandle::SetViewer(Nox3DViewer* viewer) {
    // A viewer that is not 3D counts as none: both this class and its base then hold null, and
    // ManipulatorCB ignores gestures.
    const bool in3D = viewer && NoxCast<NoxViz3DViewer>(&viewer->GetVizViewer());
    _viewer = in3D ? viewer : nullptr;
    NoxGliderBase::SetViewer(in3D ? &viewer->GetVizViewer() : nullptr);
}

void NoxGliderHandle::SetHandleState(bool toHome) {
    SetState(toHome ? State::Docked : State::Placed);
    // Docking ends a move that may be under way. The state is already Docked here, so EndMove
    // skips its last Move and the identity passed in moves nothing; what counts is that it drops
    // the feedback and the grabbed handle.
    if (GetState() == State::Docked) {
        EndMove(NoxMathTransformation());
    }
}

void NoxGliderHandle::UpdateHandleAxes() {
    if (Nox3DXYZManipulator* const xyz = _xyz.get()) {
        // The manipulator keeps its own copy of the directions and reference point only as given
        // here, in displayed order, so this has to be called again when the compass turns or
        // moves.
        xyz->SetAxisDirections({DisplayedDirection(0), DisplayedDirection(1), DisplayedDirection(2)});
        xyz->SetReferencePoint(GetPosition().GetOrigin());
    }
}

const NoxMathDirection& NoxGliderHandle::DisplayedDirection(int axis) const {
    // The display order maps a displayed axis to a stored direction. With order {1, 2, 0},
    // displayed axis 0 is stored direction 1. The axis must be 0 to 2, as nothing checks it.
    return GetDirections()[static_cast<std::size_t>(GetDisplayOrder()[static_cast<std::size_t>(axis)])];
}

NoxMathAxis NoxGliderHandle::DisplayedAxis() const {
    return {GetPosition().GetOrigin(), DisplayedDirection(0), DisplayedDirection(1), DisplayedDirection(2)};
}

void NoxGliderHandle::StartDeviceTracking() {
    Nox3DXYZManipulator* const xyz = _xyz.get();
    Nox3DViewer* const viewer = _viewer.get();
    // Tracking needs the manipulator, a viewer and the VR setting together; stopping needs only
    // the manipulator, so it also works once the viewer is gone.
    if (xyz && viewer && NoxGetMoveCompassWithVR()) {
        xyz->StartDevice(viewer, viewer->GetMain3DViewpoint());
    }
}

void NoxGliderHandle::StopDeviceTracking() {
    if (Nox3DXYZManipulator* const xyz = _xyz.get()) {
        xyz->StopDevice();
    }
}

void NoxGliderHandle::OnCancel() {
    // Stopping goes through _xyz and so must come before it is cleared. The snapper's and the
    // move's feedback are likewise taken down before the base loses its viewer in the last line.
    StopDeviceTracking();
    _xyz = nullptr;
    if (_preSnapper) {
        _preSnapper->RemoveFeedback();
        _preSnapper = nullptr;
    }
    if (NoxGliderSelectCmd* const command = _selectCommand.get()) {
        command->RequestDelayedDestruction();
    }
    _selectCommand = nullptr;
    SetDragPreviewPath(nullptr);
    DropFeedback();
    _viewer = nullptr;
    _sniffer = nullptr;
    NoxGliderBase::SetViewer(nullptr);
}

void NoxGliderHandle::StateChanged(State state) {
    // Only a placed compass follows the device; entering any other state ends the tracking.
    if (state == State::Placed) {
        StartDeviceTracking();
    } else {
        StopDeviceTracking();
    }
}

void NoxGliderHandle::ViewerDeleted() {
    _viewer = nullptr;
}

void NoxGliderHandle::SetDeviceManipulationMode(int mode, const NoxMathAxis* axis) {
    if (Nox3DXYZManipulator* const xyz = _xyz.get()) {
        xyz->SetDeviceManipulationMode(mode, axis);
    }
}

void NoxGliderHandle::SetCompassSniffer(NoxI3DCompassSniff* sniffer) {
    _sniffer = sniffer;
}

void NoxGliderHandle::UpdateCompassSnap() {
    const NoxCmdWorkbench* const workbench = NoxCmdWorkbench::GetCurrent();
    // Without a current workbench the snap interface and the sniffer of the last lookup remain in
    // use.
    if (!workbench) {
        return;
    }
    _snapInterface = workbench->GetCustomIID(IID_NoxI3DCompassSnap);
    _sniffer = NoxQueryLateType<NoxI3DCompassSniff>(workbench->GetName() + "_Move");
}

void NoxGliderHandle::Publish(const char* event) {
    // Events go out in the father's name, so listeners subscribe to the father and not to this
    // handle. Without a father nothing is sent.
    if (NoxCommand* const father = GetFather()) {
        GetDefaultCallbackManager(*father).DispatchCallbacks(event, father);
    }
}

// The gestures.

void NoxGliderHandle::ManipulatorCB(NoxCommand* sender, NoxNotification* notification) {
    if (!sender || !notification || !GetViewer() || !GetOwnViewpoint()) {
        return;
    }
    Nox3DXYZManipulator* const xyz = _xyz.get();
    // The device type is set anew at each notification: 1 only when the free manipulator reports a
    // device increment, 0 for other senders.
    SetDeviceType(xyz && sender == xyz && xyz->IsDeviceIncrement() ? 1 : 0);
    if (SortGesture(sender, notification)) {
        return;
    }
    AnalyseGrabbedHandle(sender, notification);
    if (xyz && sender == xyz) {
        // This must follow AnalyseGrabbedHandle, because it overrides whatever kind that call set
        // for the free manipulator.
        SetGrabbedHandle(kFreeTranslationKind, ManipulationClass::Translation);
    }
    const ManipulationClass moved = GetManipulationClass();
    // On a docked compass a recognized translation or rotation steers the view and goes no
    // further. With class None the gesture continues below, which is how the dock handle can still
    // pull the compass out.
    if (GetState() == State::Docked && moved != ManipulationClass::None) {
        ManipulateViewpoint(sender, notification);
        return;
    }
    ReadModifiers(sender, notification);
    if (sender != GetHandle(Handle::Dock)) {
        ReadRotationDirection(sender, notification);
        // Read before the notification is forwarded, since the father's handling of the same step
        // passes GetPickDirection to the sniffer.
        if (_sniffer) {
            ReadPickDirection(sender, notification);
        }
        SendNotification(GetFather(), notification);
    } else if (NoxCast<NoxBeginManipulate>(notification)) {
        BeginDock();
    } else if (NoxCast<NoxManipulate>(notification)) {
        DockStep(sender, notification);
    } else if (NoxCast<NoxEndManipulate>(notification)) {
        EndDock(true);
    }
}

// Returns true when the notification is dealt with and ManipulatorCB must stop. Manipulations fall
// through to false, as does the activation of a label on a placed compass.
bool NoxGliderHandle::SortGesture(NoxCommand* sender, NoxNotification* notification) {
    const bool isLabel = IsLabel(sender);
    if (NoxCast<NoxActivate>(notification)) {
        SetActivatedHandleGroup(ActivationGroupOf(sender));
        if (!isLabel) {
            return true;
        }
        // On a docked compass a label is a view shortcut: clicking one looks along its axis, and
        // the activation ends here.
        if (GetState() == State::Docked) {
            static constexpr std::array kLabels{Handle::XAnnot, Handle::YAnnot, Handle::ZAnnot};
            for (const Handle label : kLabels) {
                if (sender == GetHandle(label)) {
                    ViewAlongAxis(label);
                }
            }
            return true;
        }
        return false;
    }
    if (NoxCast<NoxEndPreactivate>(notification)) {
        Publish(NoxGliderEndPreactivate::ClassName());
        EndPreHighlight(sender);
    } else if (NoxCast<NoxPreactivate>(notification)) {
        Publish(NoxGliderPreactivate::ClassName());
        // An axis highlighted from elsewhere gives way before the handle under the pointer lights
        // up.
        EndPreHighlightAxis();
        PreHighlight(sender);
    } else if (NoxCast<NoxContext>(notification)) {
        SendNotification(GetFather(), notification);
    } else if (NoxCast<NoxEndContext>(notification)) {
        ApplyLookColors();
        SendNotification(GetFather(), notification);
    } else {
        return false;
    }
    return true;
}

// The three rotation axis handles count as translation handles here, together with the two base
// ones. Arcs, the point and the labels fall into no group.
int NoxGliderHandle::ActivationGroupOf(const NoxCommand* sender) const {
    if (sender == GetHandle(Handle::Dock)) {
        return kDockGroup;
    }
    for (const Handle handle : {Handle::XRotationAxis, Handle::YRotationAxis, Handle::ZRotationAxis,
                                Handle::XBaseTranslation, Handle::YBaseTranslation}) {
        if (sender == GetHandle(handle)) {
            return kTranslationGroup;
        }
    }
    for (const Handle handle : {Handle::XYPlan, Handle::YZPlan, Handle::ZXPlan}) {
        if (sender == GetHandle(handle)) {
            return kPlaneGroup;
        }
    }
    return kNoGroup;
}

void NoxGliderHandle::ReadModifiers(NoxCommand* sender, NoxNotification* notification) {
    // A notification without a mouse event leaves the modifiers as last read.
    if (const auto mouse = sender->SendObject<NoxMouseEvent>(notification)) {
        const NoxModifiers modifiers = mouse->GetModifiers();
        SetModifiers((modifiers & NoxMouseEvent::kShift) != 0, (modifiers & NoxMouseEvent::kControl) != 0);
    }
}

// A rotation's wedge opens from where the arc was grabbed.
void NoxGliderHandle::ReadRotationDirection(NoxCommand* sender, NoxNotification* notification) {
    // The direction is taken once, at the press. ShowGuides later turns this fixed direction by
    // the total to find the wedge's other arm.
    if (GetManipulationClass() != ManipulationClass::Rotation || !NoxCast<NoxBeginManipulate>(notification)) {
        return;
    }
    const auto hit = sender->SendObject<NoxGraphicElementIntersection>(notification);
    if (!hit) {
        SetDragDirection(NoxMathVector(DisplayedDirection(0)));
        return;
    }
    const NoxMathVector along = hit->GetPoint() - GetPosition().GetOrigin();
    // A hit exactly on the compass's origin has no direction to normalize, so the x axis stands in
    // for it.
    SetDragDirection(along.IsZero() ? NoxMathVector(NoxMathI) : along.Normalized());
}

// The dock drag.

void NoxGliderHandle::BeginDock() {
    Publish(NoxGliderBeginDrag::ClassName());
    if (_sniffer) {
        _sniffer->BeginDragPreview();
    }
    // A press and release without a step leaves the compass as it stands.
    *GetDragPreviewAxis() = DisplayedAxis();
    GetSnapType() = 0;
    // A snapper that is set also marks a dock drag as under way: CancelDock tests it and EndDock
    // clears it.
    _preSnapper = NoxNew<NoxPreSnapper>();
    // The marker is state as well as drawing, because EndDock reads a shown marker as a drop at
    // home. It is up from the start, so a docked compass released without a step goes back home.
    ShowDropMarker(true);
    if (NoxGliderSelectCmd* const former = _selectCommand.get()) {
        former->RequestDelayedDestruction();
    }
    _selectCommand = new NoxGliderSelectCmd;
    // The compass itself is hidden while the snapper's feedback stands for it; EndDock shows it
    // again.
    SetVisibility(false, true);
    UpdateCompassSnap();
}

void NoxGliderHandle::DockStep(NoxCommand* sender, NoxNotification* notification) {
    // Clearing the group records that the drag has made a step. EndDock leaves a placed compass
    // alone when a group is still set.
    SetActivatedHandleGroup(kNoGroup);
    SetDragPreviewPath(sender->SendObject<NoxPathElement>(notification));
    NoxPathElement* const path = GetDragPreviewPath();
    const auto hit = sender->SendObject<NoxGraphicElementIntersection>(notification);
    const auto normal = sender->SendObject<NoxGraphicElementNormale>(notification);
    const NoxMathPoint point = hit ? hit->GetPoint() : NoxMathO;
    const NoxMathDirection direction = normal ? NoxMathDirection(normal->GetNormal()) : NoxMathI;
    NoxMathAxis& axis = *GetDragPreviewAxis();
    const std::array<int, 3>& order = GetDisplayOrder();
    // With nothing under the pointer, the preview returns to the compass's own axes before any
    // snap is tried.
    if (!path) {
        axis = DisplayedAxis();
    }
    GetSnapType() = 0;
    const NoxMathAxis reference = GetUseLocalAxis() ? GetLocalAxis() : NoxMathAxis();
    if (_preSnapper) {
        _preSnapper->Snap(path, point, direction, axis, GetSnapType(), reference);
    }
    // The workbench comes after the general snap and receives its axis and snap type, so it can
    // refine or replace both.
    SnapOnWorkbench(sender, notification);
    // Shift turns the preview to the local axis system, or to the model's axes when none is in
    // use. The origin found by the snaps stays, and a locked orientation makes Shift ineffective.
    if (GetShiftModifierState() && !GetLockOrientation()) {
        const NoxMathAxis oriented = GetUseLocalAxis() ? GetLocalAxis() : NoxMathAxis();
        for (int i = 0; i < 3; ++i) {
            // The preview is kept in displayed order: with order {1, 2, 0}, its direction 0 comes
            // from direction 1 of the reference.
            axis.SetDirection(i, oriented.GetDirection(order[static_cast<std::size_t>(i)]));
        }
    }
    ShowDropMarker(path == nullptr);
    // Over an object the compass still counts as dropped home when the mouse is near the corner;
    // off any object the marker is already shown.
    if (!IsDropMarkerShown() && _viewer && IsNearHome(_viewer->GetMousePosition())) {
        ShowDropMarker(true);
    }
    Publish(NoxGliderDrag::ClassName());
    // The lock is applied last, after the snaps, Shift and the published drag event, so none of
    // them can turn a locked compass. Only the origin follows the pointer.
    if (GetLockOrientation()) {
        const NoxMathAxis& locked = GetLockedOrientation();
        for (int i = 0; i < 3; ++i) {
            axis.SetDirection(i, locked.GetDirection(order[static_cast<std::size_t>(i)]));
        }
    }
    if (_preSnapper) {
        _preSnapper->MoveFeedback(axis);
    }
}

void NoxGliderHandle::SnapOnWorkbench(NoxCommand* sender, NoxNotification* notification) {
    NoxPathElement* const path = GetDragPreviewPath();
    NoxMathAxis& axis = *GetDragPreviewAxis();
    if (path) {
        // The element is looked for in the path by the workbench's interface identifier, and what
        // is found must also answer to the snap interface, or it has no say.
        if (const auto snap = NoxQuery<NoxI3DCompassSnap>(path->FindElement(_snapInterface).get())) {
            ReadPickDirection(sender, notification);
            snap->SnapCompass(*path, NoxMathDirection(*GetPickDirection()), axis, GetSnapType());
        }
    }
    // The sniffer comes second and so sees what the element's snap left. It is called even when
    // the path is null, unlike that snap.
    if (_sniffer) {
        ReadPickDirection(sender, notification);
        _sniffer->DragPreview(path, NoxMathDirection(*GetPickDirection()), axis, GetSnapType());
    }
}

bool NoxGliderHandle::IsNearHome(NoxPixel mouse) const {
    const NoxVizViewer* const viewer = GetViewer();
    const Nox3DViewpoint* const main = GetMainViewpoint();
    if (!viewer || !main) {
        return false;
    }
    const NoxGraphicSize size = viewer->GetGraphicSize();
    NoxPixel home{size.width - kRecordedHome.x, kRecordedHome.y};
    if (!IsCapture() && !IsReplay()) {
        const double inset = std::trunc(kHomeInset * NoxSupport::kPixelsPerMM);
        // The viewport's y counts up from the bottom while the mouse's counts down, hence the
        // flip. For a viewport at (0, 0) of 500 by 400 in a viewer 800 high, an inset of 100 puts
        // the corner at (400, 500).
        const NoxViewportRect& rectangle = main->GetViewport();
        home = rectangle.IsSet() ? NoxPixel{static_cast<int>(rectangle.x + rectangle.width - inset),
                                            static_cast<int>(size.height - rectangle.y - rectangle.height + inset)}
                                 : NoxPixel{static_cast<int>(size.width - inset), static_cast<int>(inset)};
    }
    // The distance is in pixels, whereas the inset was scaled from millimetres. The test is
    // strict: 24 across and 32 down is exactly 40 and counts as outside.
    return std::hypot(mouse.x - home.x, mouse.y - home.y) < kHomeReach;
}

void NoxGliderHandle::CancelDock() {
    // Does nothing unless a dock drag is under way. The drag ends with the preview as it stands,
    // and NoxGliderEndDrag is not published.
    if (_preSnapper) {
        EndDock(false);
    }
}

namespace {

/// The preview lists the compass's axes; the compass keeps its directions in the order of the model's.
NoxMathAxis InModelOrder(const NoxMathAxis& preview, const std::array<int, 3>& order) {
    NoxMathAxis placed(preview.GetOrigin());
    for (int i = 0; i < 3; ++i) {
        // The inverse of DisplayedDirection: with order {1, 2, 0}, preview direction 0 is stored
        // in slot 1, from where displayed axis 0 is read again.
        placed.SetDirection(order[static_cast<std::size_t>(i)], preview.GetDirection(i));
    }
    return placed;
}

} // namespace

void NoxGliderHandle::EndDock(bool publish) {
    if (_preSnapper) {
        _preSnapper->RemoveFeedback();
        _preSnapper = nullptr;
    }
    // Read now, because hiding the marker below erases the answer. The path is likewise held
    // locally for the decisions that follow.
    const bool droppedHome = IsDropMarkerShown();
    const NoxHandle<NoxPathElement> path = GetDragPreviewPath();
    if (NoxGliderSelectCmd* const command = _selectCommand.get()) {
        // Only a compass pulled out of its dock onto an object selects that object; moving an
        // already placed compass leaves the selection to others.
        if (GetState() == State::Docked && path && !droppedHome) {
            command->SelectPath(path.get());
        }
        command->RequestDelayedDestruction();
    }
    _selectCommand = nullptr;
    ShowDropMarker(false);
    SetVisibility(true, true);

    NoxMathAxis& preview = *GetDragPreviewAxis();
    if (GetSnapType() == static_cast<int>(NoxPreSnapper::Kind::Home)) {
        // A snap of the Home kind also resets the privileged plane and, if a local axis system is
        // in use, takes its directions.
        ApplyPrivilegedPlane(0);
        if (GetUseLocalAxis()) {
            preview = {preview.GetOrigin(), GetLocalAxis().GetDirection(0), GetLocalAxis().GetDirection(1),
                       GetLocalAxis().GetDirection(2)};
        }
    }
    // The display order is read only here, after the privileged plane may have been reset. From
    // this line on the preview is in stored order and can be given to SetPosition.
    preview = InModelOrder(preview, GetDisplayOrder());

    const bool goesHome = !path || droppedHome;
    if (GetState() == State::Placed) {
        // DockStep clears the group, so one still set means an activation with no step since: the
        // placed compass was clicked, not dragged, and stays put.
        if (GetActivatedHandleGroup() != kNoGroup) {
            return;
        }
        if (goesHome) {
            // Going home from a placed state keeps the preview's directions but does not apply its
            // origin.
            SetDirections(preview.GetDirections());
            SetHandleState(true);
        } else {
            SetPosition(preview);
        }
    } else if (goesHome) {
        MarkLabelsDirty();
        // A docked compass stays docked: its origin returns to zero, its directions are kept, and
        // ReplaceDocked puts it back in its corner.
        preview.SetOrigin(NoxMathO);
        SetPosition(preview);
        ReplaceDocked();
    } else {
        MarkLabelsDirty();
        SetHandleState(false);
        SetPosition(preview);
    }
    if (_sniffer) {
        _sniffer->EndDragPreview();
    }
    if (publish) {
        Publish(NoxGliderEndDrag::ClassName());
    }
    // Cleared only after the sniffer and the end event, so listeners can still ask for the path
    // while they are called.
    SetDragPreviewPath(nullptr);
}

// A move of the compass, and its feedback.

void NoxGliderHandle::BeginMove(const NoxMathTransformation& total) {
    if (GetState() == State::Docked) {
        return;
    }
    // Later steps are computed from the start saved here, so it must precede any change of
    // position. The most visible plane mode is suspended until EndMove resumes it.
    SaveStart();
    SuspendMostVisiblePlane();
    _moving = true;
    const int kind = GetGrabbedHandleKind();
    // Without a viewer there is nowhere to draw. Kind 0 is a move with no handle grabbed, and the
    // point handle shows no length or angle.
    if (GetViewer() && kind != 0 && kind != kPointKind) {
        BuildFeedback();
    }
    if (Nox3DXYZManipulator* const xyz = _xyz.get(); xyz && kind == kFreeTranslationKind) {
        xyz->BeginFeedback(GetPosition().GetOrigin());
    }
    // Looked up before the first Move, which already formats values, and released in EndMove. If
    // it is not found, the formatters use their fixed units.
    _unitConverter = NoxQueryLateType<NoxIUnitConverter>(kUnitConverter);
    Move(total);
}

void NoxGliderHandle::BuildFeedback() {
    DropFeedback();
    const NoxMathPoint& start = GetStartOrigin();
    const int kind = GetGrabbedHandleKind();
    const NoxGraphicAttributeSet attributes = FeedbackAttributes();
    _feedback.text = NoxOwnedRep<Nox3DCustomRep>(new Nox3DNoZCustomRep(MakeText(start, ""), attributes));
    // A drag in a plane shows two lengths, one per leg, so a second text is added. ShowGuides
    // addresses them as 0 and 1, in this order.
    if (InFamily(kind, kFirstIn)) {
        _feedback.text->AddGP(MakeText(start, ""), attributes);
    }
    AddFeedback(*_feedback.text);
    if (GetManipulationClass() == ManipulationClass::Translation) {
        // Both guides are made for any translation and start with no length. A drag along one axis
        // moves only the first; the second stays a point at the start.
        for (NoxOwnedRep<Nox3DLineRep>& guide : _feedback.guides) {
            guide = NoxMakeRep<Nox3DLineRep>(NoxMathPointf(start), NoxMathPointf(start));
            guide->GetGraphicAttributeSet() = attributes;
            guide->GetGraphicAttributeSet().SetLineType(kGuideLineType);
            AddFeedback(*guide);
        }
        _feedback.marker = NoxMakeRep<Nox3DPointRep>(NoxMathPointf(start), NoxSymbolType::Dot);
        _feedback.marker->GetGraphicAttributeSet() = attributes;
        AddFeedback(*_feedback.marker);
    } else if (GetManipulationClass() == ManipulationClass::Rotation) {
        // The three points coincide until ShowGuides replaces the line with the real wedge.
        const std::array<NoxMathPointf, 3> wedge{NoxMathPointf(start), NoxMathPointf(start), NoxMathPointf(start)};
        _feedback.wedge = NoxOwnedRep<Nox3DCustomRep>(
            new Nox3DNoZCustomRep(NoxNew<Nox3DFixedLineGP>(wedge, NoxMathPointf(start), kWedgeLineType), attributes));
        AddFeedback(*_feedback.wedge);
    }
}

void NoxGliderHandle::Move(const NoxMathTransformation& total) {
    if (!_moving || GetState() == State::Docked) {
        return;
    }
    // The total is applied to the saved start, not to the current position, so steps do not pile
    // up: from x = 10, a total of 5 gives 15 however often it is applied. EndMove relies on this
    // when it repeats the last total.
    NoxMathAxis current(total * GetStartOrigin());
    for (int i = 0; i < 3; ++i) {
        current.SetDirection(
            i, NoxMathDirection(total * NoxMathVector(GetStartDirections()[static_cast<std::size_t>(i)])));
    }
    // The compass moves first, because the values and guides below read its new position.
    MoveTo(current);
    ShowValue(total);
    ShowGuides(total);
    if (Nox3DXYZManipulator* const xyz = _xyz.get(); xyz && GetGrabbedHandleKind() == kFreeTranslationKind) {
        xyz->UpdateFeedback(GetPosition().GetOrigin());
    }
}

void NoxGliderHandle::ShowValue(const NoxMathTransformation& total) {
    if (!_feedback.text) {
        return;
    }
    const int kind = GetGrabbedHandleKind();
    const std::array<int, 3>& order = GetDisplayOrder();
    const NoxMathPoint& start = GetStartOrigin();
    const NoxMathPoint origin = GetPosition().GetOrigin();
    if (InFamily(kind, kFirstAlong)) {
        const NoxMathDirection& along = DisplayedDirection(kind - kFirstAlong);
        // The length is signed along the displayed axis: from the origin to x = -20 it reads -20,
        // written at the middle, x = -10.
        _feedback.text->Modify(0, MakeText(Midpoint(start, origin), FormatLength((origin - start).Dot(along))));
    } else if (InFamily(kind, kFirstAbout)) {
        const int about = kind - kFirstAbout;
        // A total that is not a rotation, which the first step may well be, shows the zero angle.
        std::string text = FormatNoAngle();
        if (const std::optional<NoxMathRotation> rotation = total.IsRotation()) {
            const NoxMathDirection& axis = DisplayedDirection(about);
            // The rotation's own line may point against the handle's axis. A turn of 30 degrees
            // about minus z is then shown as -30 for the z arc.
            text = FormatAngle(rotation->line.GetDirection().Dot(axis) < 0 ? -rotation->angle : rotation->angle);
        }
        NoxMathVector between;
        // The sum of the two other start directions points between them, so the text stands off
        // the rotation axis. Start directions keep it from turning with the compass.
        for (int other = 0; other < 3; ++other) {
            if (other != about) {
                between = between +
                          NoxMathVector(
                              GetStartDirections()[static_cast<std::size_t>(order[static_cast<std::size_t>(other)])]);
            }
        }
        const NoxMathPointf anchor(origin);
        const NoxMathPointf at(origin + kAngleTextDistance * kBaseSize * between);
        _feedback.text->Modify(0,
                               NoxNew<Nox3DFixedAnnotationTextGP>(at, NoxUnicodeString(text), anchor,
                                                                  static_cast<int>(NoxAnchorPoint::BottomLeft), 0, 0));
    }
    _feedback.text->SetBoundingElement({.center = origin, .radius = 1, .screenRadius = kFeedbackBounds * kBaseSize});
}

void NoxGliderHandle::ShowGuides(const NoxMathTransformation& total) {
    const int kind = GetGrabbedHandleKind();
    const NoxMathPoint& start = GetStartOrigin();
    const NoxMathPoint origin = GetPosition().GetOrigin();
    if (InFamily(kind, kFirstAlong) && _feedback.guides[0]) {
        _feedback.guides[0]->Modify(NoxMathPointf(start), NoxMathPointf(origin));
    } else if (InFamily(kind, kFirstIn) && _feedback.guides[0] && _feedback.guides[1]) {
        // An L: along the longer leg first, the second axis of the plane in a tie.
        const int first = kind - kFirstIn;
        // The plane's second axis is the next one, wrapping round: kind 7 gives axes 2 and 0.
        const int second = (first + 1) % 3;
        const NoxMathVector moved = origin - start;
        const NoxMathVector a(DisplayedDirection(first));
        const NoxMathVector b(DisplayedDirection(second));
        const auto x = static_cast<float>(moved.Dot(a));
        const auto y = static_cast<float>(moved.Dot(b));
        // Moved by 30 along the first axis and 10 along the second, the elbow lies 30 along the
        // first, and the two texts read 30 and 10. These lengths are norms, so unlike a drag along
        // one axis they carry no sign.
        const NoxMathPoint elbow =
            std::abs(x) > std::abs(y) ? start + static_cast<double>(x) * a : start + static_cast<double>(y) * b;
        _feedback.guides[0]->Modify(NoxMathPointf(start), NoxMathPointf(elbow));
        _feedback.guides[1]->Modify(NoxMathPointf(elbow), NoxMathPointf(origin));
        if (_feedback.text) {
            _feedback.text->Modify(0, MakeText(Midpoint(start, elbow), FormatLength((elbow - start).Norm())));
            _feedback.text->Modify(1, MakeText(Midpoint(elbow, origin), FormatLength((origin - elbow).Norm())));
            _feedback.text->SetBoundingElement(
                {.center = origin, .radius = 1, .screenRadius = kFeedbackBounds * kBaseSize});
        }
    } else if (InFamily(kind, kFirstAbout) && _feedback.wedge) {
        // One arm stays where the arc was grabbed and the other is that direction turned by the
        // total, so the opening between them is the angle so far.
        const NoxMathVector from = GetDragDirection();
        const NoxMathVector to = NoxMathDirection(total * from);
        const std::array<NoxMathPointf, 3> wedge{NoxMathPointf(start + kWedgeArm * kBaseSize * from),
                                                 NoxMathPointf(start),
                                                 NoxMathPointf(start + kWedgeArm * kBaseSize * to)};
        _feedback.wedge->Modify(0, NoxNew<Nox3DFixedLineGP>(wedge, NoxMathPointf(start), kWedgeLineType));
        _feedback.wedge->SetBoundingElement({.center = origin, .radius = 1, .screenRadius = kWedgeBounds * kBaseSize});
    }
}

void NoxGliderHandle::EndMove(const NoxMathTransformation& total) {
    // Kept because the flag is cleared before the end, and because EndMove is also called with no
    // move open, from SetHandleState.
    const bool moved = _moving;
    if (GetState() == State::Placed) {
        // Brings the compass to the final total; without an open move this returns at once. It
        // needs the feedback and the grabbed kind, which are dropped only below.
        Move(total);
    }
    // Only a move that suspended the most-visible-plane mode gives it back.
    if (moved) {
        ResumeMostVisiblePlane();
    }
    _moving = false;
    DropFeedback();
    _unitConverter = nullptr;
    SetGrabbedHandle(0, ManipulationClass::None);
    if (GetLockOrientation()) {
        // The lock keeps its directions but follows the compass's origin. Setting the position
        // from it undoes any turn made by the drag and leaves only the displacement.
        NoxMathAxis locked = GetLockedOrientation();
        locked.SetOrigin(GetPosition().GetOrigin());
        SetLockedOrientation(locked);
        SetPosition(locked);
    } else {
        ApplyLookColors();
        // The view may no longer match after the move, so the plane parallel to the screen is
        // computed again.
        if (GetScreenPlaneState()) {
            SetPosition(ComputeScreenAxis());
        } else {
            MarkLabelsDirty();
            Refresh();
        }
    }
}

std::vector<std::string> NoxGliderHandle::GetFeedbackTexts() const {
    std::vector<std::string> texts;
    // Empty when no feedback stands. Lengths and angles are drawn by different primitives, so both
    // kinds are tried; a drag in a plane yields two texts, in the order of its legs.
    for (int i = 0; _feedback.text && i < _feedback.text->GetGPCount(); ++i) {
        const NoxGraphicPrimitive* const primitive = _feedback.text->GetGP(i);
        if (const auto* const text = NoxCast<Nox3DAnnotationTextGP>(primitive)) {
            texts.emplace_back(text->GetTextRun().text);
        } else if (const auto* const fixed = NoxCast<Nox3DFixedAnnotationTextGP>(primitive)) {
            texts.push_back(fixed->GetText().Str());
        }
    }
    return texts;
}

void NoxGliderHandle::DropFeedback() {
    for (NoxRep* const rep :
         std::initializer_list<NoxRep*>{_feedback.text.get(), _feedback.guides[0].get(), _feedback.guides[1].get(),
                                        _feedback.wedge.get(), _feedback.marker.get()}) {
        // Parts that this kind of move never built are null and skipped. The others are taken out
        // of the drawing before the assignment below lets them go.
        if (rep) {
            RemoveFeedback(*rep);
        }
    }
    _feedback = {};
}

bool NoxGliderHandle::Convert(int magnitude, double value, std::string& text) const {
    NoxUnicodeString converted;
    // A false return leaves the text untouched, and each caller then writes its own fallback.
    if (!_unitConverter || _unitConverter->FormatValue(magnitude, value, converted) != S_OK) {
        return false;
    }
    text = converted.Str();
    return true;
}

std::string NoxGliderHandle::FormatLength(double millimetres) const {
    std::string text;
    // The converter is given metres: 250 mm goes in as 0.25. The fallback writes the millimetres
    // themselves, 250.00 mm.
    return Convert(NoxIUnitConverter::kLength, millimetres * kMetresPerMillimetre, text) ? text
                                                                                         : Formatted(millimetres, "mm");
}

std::string NoxGliderHandle::FormatAngle(double radians) const {
    std::string text;
    // The converter is given radians, while the fallback turns them into degrees: half of pi gives
    // 90.00 deg.
    return Convert(NoxIUnitConverter::kAngle, radians, text) ? text : Formatted(radians * NoxRadianToDegree, "deg");
}

std::string NoxGliderHandle::FormatNoAngle() const {
    std::string text;
    // The fallback is a fixed text without decimals, unlike that of FormatAngle.
    return Convert(NoxIUnitConverter::kAngle, 0, text) ? text : kNoAngle;
}

void NoxGliderHandle::MoveViewpoint(const NoxMathTransformation& transformation) {
    NoxVizViewer* const viewer = GetViewer();
    Nox3DViewpoint* const camera = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    if (!camera) {
        return;
    }
    // The navigation mode keeps the part of the move that it allows.
    const NoxMathTransformation allowed(ViewMayRotate() ? transformation.GetMatrix()
                                                        : NoxMathTransformation().GetMatrix(),
                                        ViewMayTranslate() ? transformation.GetVector() : NoxMathVector());
    // The target takes the whole allowed move, while the sight and up directions are turned as
    // vectors.
    const NoxMathPoint target = allowed * camera->GetTarget();
    const NoxMathVector sight = allowed * NoxMathVector(camera->GetSightDirection());
    const NoxMathVector up = allowed * NoxMathVector(camera->GetUpDirection());
    // The eye is set back from the new target by the focus distance, against the sight, so the
    // distance between them is kept: with a focus of 500 and a sight of (0, 0, -1), it stands 500
    // above the target on z.
    camera->Set(target - camera->GetFocusDistance() * sight.Normalized(), sight, up);
    viewer->Draw();
}

NoxRep* NoxGliderHandleVisu::BuildRep() {
    // No drawing is made here: the handle's own root serves as the representation, so the handle
    // and the viewer work on the same objects.
    SetRep(GetRep());
    return GetRep();
}

NoxRep* NoxGliderHandleVisu::GetRep() {
    return GetHandle().GetRootRep();
}

bool NoxGliderHandleVisu::ModifyRep(const NoxNotification& /*notification*/) {
    // Whatever the notification says, the handles are updated as a whole.
    GetHandle().UpdateHandles();
    return true;
}

void NoxGliderHandleVisu::UnreferenceRep() {
    // The base lets go of the representation first; the handle then forgets its root, so that it
    // does not go on using a drawing that has been given up.
    NoxExtIVisu::UnreferenceRep();
    GetHandle().ForgetRootRep();
}
