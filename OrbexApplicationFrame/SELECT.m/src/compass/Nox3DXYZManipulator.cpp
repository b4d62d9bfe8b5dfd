/*
 * Moves a compass along and about three axes from a device, from a 3D pointer or from the mouse,
 * and draws a box for the distance covered. StartDevice must come first for the device and the
 * pointer. Their handlers turn incoming poses into steps that meet in SendStep, where
 * _nextEventBegins decides between a begin and a further step, and _running tells whether an end
 * is still owed. The mouse goes another way: it shifts the compass in a plane facing the pointer,
 * or turns the view while the view button is down. The feedback methods keep _reference, the point
 * about which device motion is scaled and turned.
 */
#include "Nox3DXYZManipulator.h"

#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxGestureNotifications.h"
#include "NoxMathConstants.h"
#include "NoxMouseEvent.h"
#include "NoxNavigation3DViewer.h"
#include "NoxVRLauncher.h"
#include "NoxViewer.h"
#include "NoxViewerEvent.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// Compared exactly with the drivers' names. When a driver has this name, it alone decides which
// event is followed.
constexpr std::string_view kDaemon = "SpaceDaemon";
constexpr std::string_view kPointerName = "Glider3DPicking";
constexpr std::string_view kIncrementEvent = "INCREMENT_EVENT";
constexpr std::string_view kPositionEvent = "POSITION_EVENT";
/// Model units for a unit of the device, for each unit of depth of the compass in the view.
constexpr double kSideScale = 1.0 / 256;
constexpr double kDepthScale = 1.0 / 128;
// Bounds the sum of the deviations over all the values, not each deviation by itself.
constexpr double kRestTolerance = 1e-8;

// The values run column by column, four to a column, with the translation in 12 to 14: values[6]
// is row 2 of column 1. Entries 3, 7, 11 and 15 are not read.
NoxMathTransformation FromValues(const NoxVRValues& values) {
    NoxMath3x3Matrix matrix;
    NoxMathVector translation;
    for (int column = 0; column < 3; ++column) {
        NoxMathVector axis;
        for (int row = 0; row < 3; ++row) {
            axis[row] = values[4 * column + row];
        }
        matrix.SetColumn(column, axis);
        translation[column] = values[12 + column];
    }
    return {matrix, translation};
}

// Sums the absolute differences from the identity. A NaN among the values makes the sum NaN and
// the comparison false, so such values do not count as rest.
bool IsAtRest(const NoxVRValues& values) {
    static constexpr NoxVRValues kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double difference = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        difference += std::abs(values[i] - kIdentity[i]);
    }
    return difference <= kRestTolerance;
}

/// The first event named so among the drivers.
bool Offers(const NoxVRManager::Driver& driver, std::string_view event) {
    return std::ranges::any_of(driver.events, [&](const NoxString& name) { return std::string_view(name) == event; });
}

// Zero when the two are parallel or one of them is null, which is what Meet tests for.
double Cross(const NoxMathVector2D& a, const NoxMathVector2D& b) {
    return a.x * b.y - a.y * b.x;
}

/// Where the parallel to `along` through `point` meets the line through the origin along `image`, as a multiple of
/// `along`; none when they do not meet in one point.
std::optional<double> Meet(const NoxMathVector2D& point, const NoxMathVector2D& along, const NoxMathVector2D& image) {
    // Solves point + t * along = s * image for t; crossing both sides with image removes s. With
    // image (1, 0), along (0, 1) and point (3, 2), the denominator is 1 and t is -2, which leads
    // to (3, 0).
    const double denominator = Cross(image, along);
    // An axis that points straight at the eye has a null image, so its denominator is 0 and there
    // is no single meeting point.
    if (denominator == 0 || !std::isfinite(denominator)) {
        return std::nullopt;
    }
    return -Cross(image, point) / denominator;
}

NoxPixel PixelOf(const NoxMouseEvent& mouse) {
    return mouse.GetPixel();
}

/// An edge of the displacement box: two of its corners, and the compass axis along which it runs. Corner i lies at the
/// extent along axis b when bit b of i is set, else at 0.
struct BoxEdge {
    // The corners differ only in the bit of the edge's axis, clear in `from` and set in `to`.
    // BordersFaceSeen and the stubs' direction rely on that order.
    int from;
    int to;
    int axis;
};
constexpr std::array<BoxEdge, 12> kBoxEdges{{{0, 1, 0},
                                             {2, 3, 0},
                                             {0, 2, 1},
                                             {1, 3, 1},
                                             {4, 5, 0},
                                             {6, 7, 0},
                                             {4, 6, 1},
                                             {5, 7, 1},
                                             {0, 4, 2},
                                             {1, 5, 2},
                                             {3, 7, 2},
                                             {2, 6, 2}}};
/// Edges of faces turned towards the eye are drawn whole and solid, the others as dotted stubs.
constexpr int kWholeLineType = 1;
constexpr int kStubLineType = 2;
/// A stub is half the extent along its edge, or an eighth of the largest extent when that is shorter.
constexpr double kStubShare = 0.5;
// Applied before kStubShare, hence the eighth: 0.5 * 0.25.
constexpr double kLargestShare = 0.25;

// The shift binds before the mask. Corner 5, binary 101, is set along axes 0 and 2 and clear along
// axis 1.
bool IsSet(int corner, int axis) {
    return (corner >> axis & 1) != 0;
}

// With extents 4, -2 and 3, corner 5 is (4, 0, 3). Extents keep their sign, so a corner may lie on
// the negative side of an axis.
NoxMathPointf CornerOf(int corner, const std::array<double, 3>& extents) {
    NoxMathPointf point;
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = IsSet(corner, axis) ? static_cast<float>(extents[static_cast<std::size_t>(axis)]) : 0.0F;
    }
    return point;
}

/// Whether one of the two faces along the edge is turned towards the eye.
bool BordersFaceSeen(const BoxEdge& edge, const std::array<std::array<bool, 2>, 3>& seen) {
    // An edge lies in one face for each of the two axes it does not run along, on the side its
    // corner's bit gives. For {1, 5, 2} these are seen[0][1] and seen[1][0].
    for (int other = 0; other < 3; ++other) {
        if (other != edge.axis && seen[static_cast<std::size_t>(other)][IsSet(edge.from, other) ? 1 : 0]) {
            return true;
        }
    }
    return false;
}

} // namespace

NoxGliderViewpointEditor::NoxGliderViewpointEditor(Nox3DViewpoint& viewpoint, NoxViewer& viewer)
    : Nox3DViewpointEditor("GliderViewpointEditor", viewpoint), _viewer(&viewer) {}

void NoxGliderViewpointEditor::StartRotate(const NoxMouseEvent& mouse) {
    _last = PixelOf(mouse);
}

// Turns the view by the motion since the previous event only. _last moves on even when the viewer
// is gone, so it always holds the pixel last reported.
void NoxGliderViewpointEditor::DriveRotate(const NoxMouseEvent& mouse) {
    const NoxPixel now = PixelOf(mouse);
    if (const NoxViewer* const viewer = _viewer.get()) {
        Drive(*viewer, _last, now);
    }
    _last = now;
}

// The release may come at a new pixel, so the rest of the motion is applied before the editor is
// let go.
void NoxGliderViewpointEditor::StopRotate(const NoxMouseEvent& mouse) {
    DriveRotate(mouse);
}

Nox3DXYZManipulator::Nox3DXYZManipulator(NoxCommand* father, NoxString name, Nox3DRep* rep)
    : Nox3DManipulator(father, std::move(name), rep) {}

// The device goes first, since its callbacks hold `this`. The box is dropped whatever the feedback
// mode, as the viewpoint would otherwise keep showing it.
Nox3DXYZManipulator::~Nox3DXYZManipulator() {
    StopDevice();
    DropBox();
}

void Nox3DXYZManipulator::SetAxisDirections(const std::array<NoxMathDirection, 3>& directions) {
    _directions = directions;
}

// The axis is copied, so the caller need not keep it. A null axis makes Calibrate fall back on the
// compass's own directions.
void Nox3DXYZManipulator::SetDeviceManipulationMode(int mode, const NoxMathAxis* axis) {
    _deviceMode = mode;
    _deviceAxis = axis ? std::make_unique<NoxMathAxis>(*axis) : nullptr;
}

// A second call while started changes nothing: to follow another viewer, StopDevice has to come
// first.
void Nox3DXYZManipulator::StartDevice(Nox3DViewer* viewer, Nox3DViewpoint* viewpoint) {
    if (!viewer || !viewpoint || _deviceStarted) {
        return;
    }
    _deviceStarted = true;
    _deviceViewer = viewer;
    _deviceViewpoint = viewpoint;
    FollowPointer(*viewer);
    auto* const dispatcher = new NoxVRDispatcherOnIdle;
    _dispatcher = dispatcher;
    // The manager is made on the first start and kept by StopDevice, so later starts use it again.
    if (!_manager) {
        _manager = NoxNew<NoxVRManager>();
    }
    const std::vector<NoxVRManager::Driver>& drivers = _manager->GetDriverList();
    const auto daemon =
        std::ranges::find_if(drivers, [](const NoxVRManager::Driver& driver) { return driver.name == kDaemon; });
    bool increments = false;
    bool positions = false;
    if (daemon != drivers.end()) {
        increments = Offers(*daemon, kIncrementEvent);
        // Positions are followed only from a daemon that offers no increments; the two events are
        // never followed together.
        positions = !increments && Offers(*daemon, kPositionEvent);
    } else {
        // Without the daemon, increments from whichever driver offers them will do, but positions
        // are not looked for.
        increments = std::ranges::any_of(drivers, [](const auto& driver) { return Offers(driver, kIncrementEvent); });
    }
    if (increments) {
        // OnIncrement uses the calibration without a test, so it has to exist before the callback
        // is set.
        _calibration = NoxNew<NoxIncrementCalibration>();
        dispatcher->Follow(NoxString(kIncrementEvent), [this](const NoxVRValues& values) { OnIncrement(values); });
    } else if (positions) {
        dispatcher->Follow(NoxString(kPositionEvent), [this](const NoxVRValues& values) { OnPosition(values); });
    }
}

// The next step is marked as a begin even when no device was started. The rest undoes StartDevice
// and leaves it free to run again.
void Nox3DXYZManipulator::StopDevice() {
    _nextEventBegins = true;
    if (!_deviceStarted) {
        return;
    }
    LeavePointer();
    if (NoxVRDispatcherOnIdle* const dispatcher = _dispatcher.get()) {
        // The dispatcher's destruction is delayed, so it may outlive this object; the callback
        // that captured `this` is replaced first.
        dispatcher->Follow({}, nullptr);
        dispatcher->RequestDelayedDestruction();
    }
    _dispatcher = nullptr;
    _calibration = nullptr;
    _deviceStarted = false;
}

// The increment is scaled to the compass's depth in the view, so that the device moves it as fast on the screen
// however far it stands.
void Nox3DXYZManipulator::Calibrate() {
    const Nox3DViewpoint* const viewpoint = _deviceViewpoint.get();
    if (!viewpoint || !_calibration) {
        return;
    }
    _calibration->SetModelFrame(NoxMathTransformation(_reference.AsVector()));
    // Only the distance along the line of sight counts: a compass shifted sideways in the view
    // keeps its scale.
    const double depth = viewpoint->GetSightDirection().Dot(_reference - viewpoint->GetOrigin());
    // At a depth of 512 a device unit gives 2 model units sideways and 4 in depth.
    _calibration->SetScaleFactors(depth * kSideScale, depth * kSideScale, depth * kDepthScale);
    // Mode 1 takes its up and right from the device axis when one was given, else from the
    // compass. Any other mode is treated as 0, with fixed directions.
    if (_deviceMode == 1) {
        NoxMathDirection up = _directions[2];
        NoxMathDirection right = -_directions[1];
        if (_deviceAxis) {
            up = _deviceAxis->GetDirection(2);
            right = -_deviceAxis->GetDirection(1);
        }
        _calibration->SetMode(1, up, right);
    } else {
        _calibration->SetMode(0, NoxMathJ, NoxMathI);
    }
}

// Rest values end a running manipulation once; further rest values find _running false and are
// dropped, so an idle device sends no steps.
void Nox3DXYZManipulator::OnIncrement(const NoxVRValues& values) {
    _deviceIncrement = true;
    if (_running && IsAtRest(values)) {
        EndDeviceManipulation();
        return;
    }
    if (IsAtRest(values)) {
        return;
    }
    // Repeated for each increment, because the last step or a turn of the view may have changed
    // the depth and the reference.
    Calibrate();
    NoxMathTransformation step = _calibration->Calibrate(values);
    // Shortens the translation to NoxMathInfinite while keeping its direction; the rotation stays
    // as it is.
    if (const double length = step.GetVector().Norm(); length > NoxMathInfinite) {
        step.SetVector(step.GetVector() * (NoxMathInfinite / length));
    }
    SendStep(step);
}

// Kept as the device's daemon means it: a step sends the motion since the begin, re-expressed in the view.
void Nox3DXYZManipulator::OnPosition(const NoxVRValues& values) {
    _deviceIncrement = false;
    const Nox3DViewpoint* const viewpoint = _deviceViewpoint.get();
    if (!viewpoint) {
        return;
    }
    const NoxMathTransformation pose = FromValues(values);
    // The identity pose stands for the released device: it closes a running manipulation and is
    // not sent as a step.
    if (_running && pose.IsIdentity()) {
        EndDeviceManipulation();
        return;
    }
    // At a begin the pose is compared with itself, so the first step is the identity wherever the
    // device happens to stand.
    if (_nextEventBegins) {
        _storedPose = pose;
        _accumulated = NoxMathTransformation();
    }
    const std::optional<NoxMathTransformation> undone = _storedPose.TryInverse();
    if (!undone) {
        return;
    }
    // The motion that takes the stored pose to the new one: for pure translations of 3 and then 5
    // it is 2.
    const NoxMathTransformation change = pose * *undone;
    _storedPose = pose;
    // The device's third axis points out of the screen, against the sight, which keeps the frame
    // right-handed. Its origin is the reference, so that rotations turn about the compass.
    const NoxMathTransformation view(NoxMath3x3Matrix(NoxMathVector(viewpoint->GetRightDirection()),
                                                      NoxMathVector(viewpoint->GetUpDirection()),
                                                      -NoxMathVector(viewpoint->GetSightDirection())),
                                     _reference.AsVector());
    // Going into the view's frame and back expresses the change in the model. It multiplies from
    // the left because the newest change is applied last.
    _accumulated = view * change * view.Inverse() * _accumulated;
    SendStep(_accumulated);
}

// Does nothing in a viewer without 3D picking navigation; LeavePointer then finds null pointers
// and does nothing either.
void Nox3DXYZManipulator::FollowPointer(Nox3DViewer& viewer) {
    auto* const navigation = NoxCast<NoxNavigation3DViewer>(&viewer);
    if (!navigation) {
        return;
    }
    auto* const pointer = new Nox3DManipulator(this, NoxString(kPointerName), nullptr);
    _pointer = pointer;
    _pointerViewer = navigation;
    navigation->Get3DPicking().Set3DManipulator(pointer);
    AddAnalyseNotificationCB(pointer, NoxManipulatorNotification::ClassName(),
                             &Nox3DXYZManipulator::OnPickingNotification);
}

// The picking is cleared only while it still holds this pointer, so a manipulator set there by
// others since then stays.
void Nox3DXYZManipulator::LeavePointer() {
    Nox3DManipulator* const pointer = _pointer.get();
    if (NoxNavigation3DViewer* const viewer = _pointerViewer.get();
        viewer && viewer->Get3DPicking().Get3DManipulator() == pointer) {
        viewer->Get3DPicking().Set3DManipulator(nullptr);
    }
    if (pointer) {
        pointer->RequestDelayedDestruction();
    }
    _pointer = nullptr;
    _pointerViewer = nullptr;
}

// The pointer's pose is in the model: a step is its change since the last one.
void Nox3DXYZManipulator::OnPickingNotification(NoxCommand* sender, NoxNotification* notification) {
    const auto pose = sender ? sender->SendObject<NoxTransformationNotification>(notification) : nullptr;
    if (NoxCast<NoxBeginManipulate>(notification)) {
        // A begin without a preceding end closes the old manipulation first, so that begins and
        // ends stay paired.
        if (_running) {
            EndDeviceManipulation();
        }
        // A begin without a transformation measures from the identity.
        _storedPose = pose ? pose->GetTransformation() : NoxMathTransformation();
        _nextEventBegins = true;
        _deviceIncrement = false;
        SendStep(NoxMathTransformation());
    } else if (NoxCast<NoxManipulate>(notification)) {
        const std::optional<NoxMathTransformation> undone = _storedPose.TryInverse();
        // A step before a begin, or one without a pose, is ignored and leaves the stored pose for
        // the next one to compare with.
        if (!_running || !pose || !undone) {
            return;
        }
        const NoxMathTransformation& now = pose->GetTransformation();
        _storedPose = now;
        _deviceIncrement = false;
        SendStep(now * *undone);
    } else if (NoxCast<NoxEndManipulate>(notification) && _running) {
        EndDeviceManipulation();
    }
}

// The common exit for device and pointer steps. If the viewer or the viewpoint is gone nothing is
// sent and the flags stay, so a pending begin remains pending.
void Nox3DXYZManipulator::SendStep(const NoxMathTransformation& step) {
    Nox3DViewer* const viewer = _deviceViewer.get();
    Nox3DViewpoint* const viewpoint = _deviceViewpoint.get();
    if (!viewer || !viewpoint) {
        return;
    }
    SetViewer(viewer, viewpoint);
    auto event = NoxNew<NoxViewerEvent>(viewer, viewpoint, nullptr);
    auto notification = NoxNew<NoxTransformationNotification>();
    notification->SetTransformation(step);
    event->SetBasicNotification(notification);
    // A typed step has no mouse: it skips the 3D manipulator's drag, which reads one.
    if (_nextEventBegins) {
        NoxManipulator::BeginManipulate(*event); // NOLINT(bugprone-parent-virtual-call)
        _running = true;
    } else {
        NoxManipulator::Manipulate(*event); // NOLINT(bugprone-parent-virtual-call)
    }
    _nextEventBegins = false;
}

void Nox3DXYZManipulator::EndDeviceManipulation() {
    Nox3DViewer* const viewer = _deviceViewer.get();
    Nox3DViewpoint* const viewpoint = _deviceViewpoint.get();
    // The flags are reset before the end is sent, and also when the view is gone, so the next step
    // always begins a new manipulation.
    _running = false;
    _nextEventBegins = true;
    if (viewer && viewpoint) {
        NoxManipulator::EndManipulate(*NoxNew<NoxViewerEvent>(viewer, viewpoint, nullptr));
    }
}

// Returns true when the event went to the compass and false when it went to the view. The presence
// of _viewpointEditor remembers that a turn is under way, so the first event without the button
// only stops the turn and moves nothing.
bool Nox3DXYZManipulator::MouseManipulate(const NoxMouseEvent& mouse, ManipulationStyle /*style*/) {
    _deviceIncrement = false;
    const bool turnsView = (mouse.GetButtonState() & NoxMouseEvent::kViewButton) != 0;
    if (!turnsView && !_viewpointEditor) {
        ManipulateInPlane(mouse);
        return true;
    }
    if (!turnsView) {
        _viewpointEditor->StopRotate(mouse);
        _viewpointEditor = nullptr;
    } else if (_viewpointEditor) {
        // Which faces are turned towards the eye depends on the view, so the line styles are
        // worked out again during a turn.
        RefreshBoxEdges();
        _viewpointEditor->DriveRotate(mouse);
    } else if (auto* const viewpoint = NoxCast<Nox3DViewpoint>(GetViewpoint()); viewpoint && GetViewer()) {
        _viewpointEditor = NoxNew<NoxGliderViewpointEditor>(*viewpoint, *GetViewer());
        _viewpointEditor->StartRotate(mouse);
    }
    return false;
}

// Works in pixels: the compass point is the origin and each axis is the image of one unit along
// it. Returns the first axis, as plane normal, that passes the test below, or none.
std::optional<int> Nox3DXYZManipulator::ChoosePlane(const NoxMouseEvent& mouse) const {
    const auto* const viewpoint = NoxCast<Nox3DViewpoint>(GetViewpoint());
    if (!viewpoint || !GetViewer()) {
        return std::nullopt;
    }
    const NoxGraphicSize size = GetViewer()->GetGraphicSize();
    const auto onScreen = [&](const NoxMathPoint& point) {
        return viewpoint->ComputePixelFromModel(point, size.width, size.height);
    };
    const NoxMathPoint2D center = onScreen(GetCurrentPoint());
    std::array<NoxMathVector2D, 3> images;
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i] = onScreen(GetCurrentPoint() + NoxMathVector(_directions[i])) - center;
    }
    const NoxMathVector2D pointer = NoxMathPoint2D(mouse.GetPosition().x, mouse.GetPosition().y) - center;
    for (int normal = 0; normal < 3; ++normal) {
        const NoxMathVector2D& along = images[static_cast<std::size_t>(normal)];
        // Both multiples are measured from the pointer along the normal's image. Opposite signs,
        // such as 3 and -2, put the pointer between the lines of the other two axes; 3 and 2 put
        // it outside both. A zero, on a line, is accepted.
        const std::optional<double> first = Meet(pointer, along, images[static_cast<std::size_t>((normal + 1) % 3)]);
        const std::optional<double> second = Meet(pointer, along, images[static_cast<std::size_t>((normal + 2) % 3)]);
        if (first && second && *first * *second <= 0) {
            return normal;
        }
    }
    return std::nullopt;
}

// Without a plane or a meeting point, the step sent is the identity, not the previous one again.
void Nox3DXYZManipulator::ManipulateInPlane(const NoxMouseEvent& mouse) {
    const std::optional<int> normal = ChoosePlane(mouse);
    if (!normal) {
        return;
    }
    if (const std::optional<NoxMathPoint> reached =
            FindOnPlane(mouse, _directions[static_cast<std::size_t>(*normal)])) {
        // A pure translation from the present point to the one under the pointer, so a drag in a
        // plane never turns the compass.
        const NoxMathTransformation shift(*reached - GetCurrentPoint());
        ApplyStep(shift, shift);
    }
}

// The displacement box.

void Nox3DXYZManipulator::BeginFeedback(const NoxMathPoint& point) {
    // Kept even when no box is wanted, since the device's scaling and turning need it.
    _reference = point;
    const NoxViewer* const viewer = GetViewer();
    Nox3DViewpoint* const viewpoint = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    if (!GetFeedbackMode() || !viewpoint) {
        return;
    }
    // A box left from an earlier begin is used again and only gets a new start.
    if (!_box) {
        _box = NoxMakeRep<Nox3DBagRep>();
        NoxGraphicAttributeSet attributes;
        attributes.SetColor(NoxColorIndex::Feedback);
        for (NoxWeak<Nox3DLineRep>& line : _boxLines) {
            // The bag owns the lines and the array only refers to them. They have no length until
            // RefreshBoxEdges gives them their ends.
            line = &_box->AddNewChild<Nox3DLineRep>(NoxMathPointf(), NoxMathPointf());
            line->GetGraphicAttributeSet() = attributes;
        }
        viewpoint->AddFurtiveRep(*_box);
        // Remembered so that the box is later removed from the viewpoint it was added to, even if
        // the viewer has changed since.
        _boxViewpoint = viewpoint;
    }
    _boxStart = point;
    UpdateFeedback(point);
}

void Nox3DXYZManipulator::UpdateFeedback(const NoxMathPoint& point) {
    _reference = point;
    if (!GetFeedbackMode() || !_box) {
        return;
    }
    const NoxMathVector moved = point - _boxStart;
    for (std::size_t axis = 0; axis < _extents.size(); ++axis) {
        // Signed lengths along the compass axes: with axes along the model's, a move of (3, -2, 0)
        // gives 3, -2 and 0.
        _extents[axis] = moved.Dot(_directions[axis]);
    }
    RefreshBoxEdges();
    // The lines are written in compass axes from a corner at 0; this matrix turns them and places
    // that corner at the start of the move.
    _box->SetMatrix(
        {NoxMath3x3Matrix(NoxMathVector(_directions[0]), NoxMathVector(_directions[1]), NoxMathVector(_directions[2])),
         _boxStart.AsVector()});
    if (NoxViewer* const viewer = GetViewer()) {
        viewer->Draw();
    }
}

// For each axis, entry 0 is the face at 0 and entry 1 the face at the extent.
std::array<std::array<bool, 2>, 3> Nox3DXYZManipulator::FindFacesTowardsEye(const Nox3DViewpoint& viewpoint) const {
    std::array<std::array<bool, 2>, 3> seen{};
    const NoxMathVector eye = viewpoint.GetOrigin() - _boxStart;
    for (std::size_t axis = 0; axis < seen.size(); ++axis) {
        const double extent = _extents[axis];
        if (viewpoint.GetProjectionType() == NoxProjectionType::Parallel) {
            // The face at the extent looks along the axis times the extent's sign and is seen when
            // that opposes the sight. Extent 5 with a dot product of -0.6 gives 3, so it is seen
            // and the face at 0 is not.
            const bool atExtent = -extent * viewpoint.GetSightDirection().Dot(_directions[axis]) > 0;
            seen[axis] = {!atExtent, atExtent};
        } else {
            // In perspective a face is seen only from beyond it, so neither is when the eye lies
            // between them. With extent -4, an eye at 2 sees the face at 0, an eye at -6 the face
            // at the extent, and an eye at -2 none.
            const double at = eye.Dot(_directions[axis]);
            const double low = std::min(0.0, extent);
            const double high = std::max(0.0, extent);
            const bool zeroIsLow = extent >= 0;
            seen[axis] = {zeroIsLow ? at <= low : at >= high, zeroIsLow ? at >= high : at <= low};
        }
    }
    return seen;
}

void Nox3DXYZManipulator::RefreshBoxEdges() {
    const Nox3DViewpoint* const viewpoint = _boxViewpoint.get();
    if (!_box || !viewpoint) {
        return;
    }
    // The maximum is chosen by size but returned with its sign, hence the absolute value taken
    // again below.
    const double largest = std::ranges::max(_extents, {}, [](double extent) { return std::abs(extent); });
    const std::array<std::array<bool, 2>, 3> seen = FindFacesTowardsEye(*viewpoint);
    for (std::size_t k = 0; k < kBoxEdges.size(); ++k) {
        const BoxEdge& edge = kBoxEdges[k];
        Nox3DLineRep* const first = _boxLines[2 * k].get();
        Nox3DLineRep* const second = _boxLines[2 * k + 1].get();
        if (!first || !second) {
            continue;
        }
        const bool whole = BordersFaceSeen(edge, seen);
        const NoxMathPointf from = CornerOf(edge.from, _extents);
        const NoxMathPointf to = CornerOf(edge.to, _extents);
        if (whole) {
            first->Modify(from, to);
            // The first line covers the whole edge, so the second shrinks to a point instead of
            // being drawn over it.
            second->Modify(from, from);
        } else {
            const double along = _extents[static_cast<std::size_t>(edge.axis)];
            // With extents 8, 4 and 1 the cap is 2, which gives stubs of 1, 1 and 0.5.
            const double stub = kStubShare * std::min(std::abs(along), kLargestShare * std::abs(largest));
            NoxMathVectorf step;
            // The step follows the extent's sign, so both stubs point inwards from their corners.
            step[edge.axis] = static_cast<float>(along < 0 ? -stub : stub);
            first->Modify(from, from + step);
            second->Modify(to, to - step);
        }
        for (Nox3DLineRep* const line : {first, second}) {
            line->GetGraphicAttributeSet().SetLineType(whole ? kWholeLineType : kStubLineType);
        }
    }
}

void Nox3DXYZManipulator::DropBox() {
    if (_box) {
        // The rep leaves the viewpoint before the last reference here is let go, and the redraw
        // then shows the view without it.
        if (Nox3DViewpoint* const viewpoint = _boxViewpoint.get()) {
            viewpoint->RemoveFurtiveRep(*_box);
        }
        if (NoxViewer* const viewer = GetViewer()) {
            viewer->Draw();
        }
    }
    _box = {};
    _boxLines = {};
    _boxViewpoint = nullptr;
}

void Nox3DXYZManipulator::EndManipulate(NoxViewerEvent& event) {
    if (GetFeedbackMode()) {
        DropBox();
    }
    Nox3DManipulator::EndManipulate(event);
}
