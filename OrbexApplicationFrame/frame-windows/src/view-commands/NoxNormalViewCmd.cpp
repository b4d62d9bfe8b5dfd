/*
 * Two interactive commands that take a plane from the user through the same set of agents and
 * differ in what they do with it. NoxNormalViewCmd first asks whether the UI-active object offers
 * a plane, and goes to the picking state otherwise; FindPlane then gives the plane in viewer
 * coordinates and TurnCamera moves the view. NoxPlaneAcquisitionCmd starts in the picking state
 * and dispatches its plane as an event. In both, the agents are created in BuildGraph, so
 * FindPlane may run only after it. The member _planeElement links finding and turning: while it is
 * set, the view is placed straight in front of the plane.
 */
#include "NoxNormalViewCmd.h"

#include "Nox3DViewer.h"
#include "NoxCamera.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxFrmEvents.h"
#include "NoxFrmLayout.h"
#include "NoxGestureNotifications.h"
#include "NoxGraphicElements.h"
#include "NoxIPlaneForNormalView.h"
#include "NoxInPlaceTransformation.h"
#include "NoxMathInputError.h"
#include "NoxMathLine.h"
#include "NoxMathTransformation.h"
#include "NoxPathElementAgent.h"
#include "NoxPlane.h"

namespace {

using namespace NoxBehavior;

constexpr NoxBehaviorBits kAgentBehavior = kFollowsPointer | kMarksCandidate;
constexpr const char* kCommandName = "PlaneAcq";
constexpr const char* kCameraName = "normal to plane";
/// Below it, in single precision, the view already looks along the normal.
constexpr double kColinearTolerance = 1e-6;

template <class Interface>
NoxHandle<Interface> GetLeaf(const NoxPathElement& path) {
    return NoxQuery<Interface>(path.GetLeaf());
}

/// The plane through the hit of a pick, with the normal there of the kind given; none when the pick has no hit.
template <class Normal>
std::optional<NoxMathPlane> GetTangentPlane(const NoxPathElement& path) {
    const auto point = path.FindHitData<NoxGraphicElementIntersection>();
    const auto normal = path.FindHitData<Normal>();
    // A zero vector has no direction, so a pick with such a normal counts as a pick without a
    // plane.
    if (!point || !normal || normal->GetNormal().SquareNorm() == 0) {
        return std::nullopt;
    }
    return NoxMathPlane(point->GetPoint(), normal->GetNormal());
}

/// The plane as the object offers it, in the coordinates of the viewer.
NoxMathPlane GetOfferedPlane(NoxIPlaneForNormalView& offer, const NoxMathTransformation& placement) {
    NoxMathPlane plane;
    offer.GetPlane(plane);
    return placement * plane;
}

} // namespace

// Three of the agents take path elements. The first two name the class that they accept, while the
// surface agent names none and so can serve picks that the others do not take.
NoxPlaneAgents::NoxPlaneAgents()
    : _plane(new NoxPathElementAgent("PlaneAgent", NoxPlane::ClassName(), kAgentBehavior)),
      _normal(new NoxPathElementAgent("NormalAgent", NoxIPlaneForNormalView::ClassName(), kAgentBehavior)),
      _surface(new NoxPathElementAgent("SurfaceAgent", {}, kAgentBehavior)),
      _nothing(new NoxDialogAgent("AcqNothingAgent", kNone, NoxCommandMode::Unstacked)) {
    _nothing->AcceptOnNotify(nullptr, NoxActivate::ClassName());
}

// The raw pointers are owned here, and the agents are given to NoxCommandDeletion instead of being
// deleted directly. Whoever holds a NoxPlaneAgents must keep it as long as the dialog state that
// uses its agents.
NoxPlaneAgents::~NoxPlaneAgents() {
    for (NoxDialogAgent* const agent : GetAll()) {
        NoxCommandDeletion(agent);
    }
}

// One list serves both the filling of a state and the destruction, so an agent added to the class
// has to be added here too. Its order is the order of trying: the surface agent must stay behind
// the two that name a class.
std::array<NoxDialogAgent*, 4> NoxPlaneAgents::GetAll() const {
    return {_plane, _normal, _surface, _nothing};
}

void NoxPlaneAgents::AddTo(NoxDialogState& state) const {
    for (NoxDialogAgent* const agent : GetAll()) {
        state.AddDialogAgent(agent);
    }
}

// The agent for the click on nothing is left out, since it can take no selected object.
void NoxPlaneAgents::OfferCurrentSelection(NoxStateCommand& command) const {
    for (NoxDialogAgent* const agent : {_plane, _normal, _surface}) {
        command.AddCSOClient(agent);
    }
}

// The output test lets callers dereference GetValue() without a check of their own once they have
// a non-null agent. The two getters below follow the same rule.
NoxPathElementAgent* NoxPlaneAgents::GetPlaneAgent() const {
    return _plane->IsOutputSet() ? _plane : nullptr;
}

NoxPathElementAgent* NoxPlaneAgents::GetNormalAgent() const {
    return _normal->IsOutputSet() ? _normal : nullptr;
}

NoxPathElementAgent* NoxPlaneAgents::GetSurfaceAgent() const {
    return _surface->IsOutputSet() ? _surface : nullptr;
}

NoxNormalViewCmd::NoxNormalViewCmd()
    : NoxStateCommand(kCommandName, kNone, NoxCommandMode::Shared), _editor(NoxFrmEditor::GetCurrentEditor()) {
    // The object is still under construction here, so it can only ask for a later destruction and
    // not delete itself.
    if (!_editor.lock()) {
        RequestDelayedDestruction();
    }
}

// Level 0 names the file of this class, and a higher level is passed to the base less one: level 1
// here is level 0 there.
NoxString NoxNormalViewCmd::GetResourceFilename(int level) const {
    return level == 0 ? "NoxNormalViewCmd" : NoxStateCommand::GetResourceFilename(level - 1);
}

void NoxNormalViewCmd::BuildGraph() {
    _agents = std::make_unique<NoxPlaneAgents>();
    _agents->OfferCurrentSelection(*this);
    NoxDialogState* const start = GetInitialState();
    NoxDialogState* const picking = AddDialogState("SelPlane");
    _agents->AddTo(*picking);
    // Two transitions leave the start: this one is guarded and ends the command with the active
    // object's plane, the next has no condition and leads to the picking state. A null target
    // state ends the command.
    AddTransition(start, nullptr, Condition(&NoxNormalViewCmd::OffersActivePlane),
                  Action(&NoxNormalViewCmd::LookAtPlane));
    AddTransition(start, picking);
    AddTransition(picking, nullptr, nullptr, Action(&NoxNormalViewCmd::LookAtPlane));
}

/// Whether the UI-active object offers a plane of its own.
bool NoxNormalViewCmd::OffersActivePlane() {
    // Although it is used as a condition, this method also prepares the action: it refreshes
    // _editor and _planeElement, which FindPlane reads afterwards. The element is cleared first,
    // so that an object from an earlier evaluation cannot be taken for the active one.
    const NoxHandle<NoxFrmEditor> editor = NoxFrmEditor::GetCurrentEditor();
    _editor = editor.get();
    _planeElement = nullptr;
    if (editor) {
        const NoxPathElement active = editor->GetUIActiveObject();
        if (NoxBaseUnknown* const leaf = active.GetLeaf(); NoxQuery<NoxIPlaneForNormalView>(leaf)) {
            _planeElement = leaf;
        }
    }
    return _planeElement != nullptr;
}

// Returns true whether or not a plane was found; without one the camera stays as it is.
bool NoxNormalViewCmd::LookAtPlane() {
    if (const std::optional<NoxMathPlane> plane = FindPlane()) {
        TurnCamera(*plane);
    }
    return true;
}

std::optional<NoxMathPlane> NoxNormalViewCmd::FindPlane() {
    // An element found by OffersActivePlane settles the matter: if the editor has gone since, the
    // result is empty and the agents are not asked. The editor's model matrix places this plane,
    // whereas picked objects are placed by the transformation of their path.
    if (_planeElement) {
        const NoxHandle<NoxFrmEditor> editor = _editor.lock();
        const auto offer = NoxQuery<NoxIPlaneForNormalView>(_planeElement.get());
        return editor && offer ? std::optional(GetOfferedPlane(*offer, editor->GetModelMatrix())) : std::nullopt;
    }
    if (const NoxPathElementAgent* const agent = _agents->GetPlaneAgent()) {
        const NoxPathElement& path = *agent->GetValue();
        const auto plane = GetLeaf<NoxPlane>(path);
        return plane ? std::optional(ComputePathInPlaceTransformation(path) * plane->GetMathPlane()) : std::nullopt;
    }
    if (const NoxPathElementAgent* const agent = _agents->GetNormalAgent()) {
        const NoxPathElement& path = *agent->GetValue();
        const auto offer = GetLeaf<NoxIPlaneForNormalView>(path);
        if (!offer) {
            return std::nullopt;
        }
        // Remembering the object makes TurnCamera treat a picked offer like that of the active
        // object. The plane and surface branches leave the member null and so get the turn by the
        // smallest angle.
        _planeElement = path.GetLeaf();
        return GetOfferedPlane(*offer, ComputePathInPlaceTransformation(path));
    }
    if (const NoxPathElementAgent* const agent = _agents->GetSurfaceAgent()) {
        return GetTangentPlane<NoxGraphicElementGlobalNormale>(*agent->GetValue());
    }
    return std::nullopt;
}

/// A plane of geometry turns the view by the smallest angle that makes it look along the normal, about the plane's
/// origin. An offered plane is looked at straight on, from the other side when the view already looks along it.
void NoxNormalViewCmd::TurnCamera(NoxMathPlane plane) const {
    Nox3DViewer* const viewer = NoxFrmGetCurrentViewer<Nox3DViewer>();
    // Without a current 3D viewer there is no camera and the method leaves at the test below.
    // Otherwise the changes are made on a camera created from the viewer, and are handed to the
    // viewer only at the end.
    const NoxICamera_var camera = viewer ? CreateCameraFromViewer(*viewer) : nullptr;
    const auto view = NoxQuery<NoxI3DCamera>(camera.get());
    if (!view) {
        return;
    }
    const NoxMathVector sight = view->GetSightDirection();
    const NoxMathPoint eye = view->GetEye();
    const NoxMathPoint target = view->GetTarget();
    // Both branches put eye and target this far apart again, so the change of direction does not
    // alter the viewing distance.
    const double distance = eye.DistanceTo(target);
    NoxMathDirection normal = plane.GetNormal();
    // Of the two normals of the plane, the one nearer to the sight is kept, so the turn is at most
    // 90 degrees. With sight (0,0,-1) and normal (0,0,1) the product is -1, and the normal becomes
    // (0,0,-1).
    if (sight.Dot(normal) < 0) {
        normal = -normal;
    }
    if (!_planeElement) {
        const NoxMathDirection axis(sight.Cross(normal));
        // The angle is measured from the normal back to the sight, hence the reversed axis in the
        // rotation. With sight (1,0,0) and normal (0,1,0) the axis is (0,0,1); the angle is a
        // quarter turn backwards about it, which about the opposite axis carries the sight onto
        // the normal.
        const double angle = NoxMathVector(normal).AngleTo(sight, axis);
        const NoxMathTransformation rotation(angle, NoxMathLine(plane.GetOrigin(), -axis));
        const NoxMathDirection newSight(rotation * sight);
        // The eye turns about the plane's origin and so keeps its distance from it. The target is
        // not rotated but set again along the new sight.
        const NoxMathPoint newEye = rotation * eye;
        view->SetEye(newEye);
        view->SetTarget(newEye + distance * newSight);
        view->SetSightDirection(newSight);
    } else {
        // The normal already points along the sight's side here, so colinear means that the view
        // faces the plane. Reversing it makes a repeated command alternate between the sides:
        // sight (0,0,-1) gives (0,0,1), and the next run gives (0,0,-1) again.
        if (AreDirectionsColinears(NoxMathVectorf(normal), NoxMathVectorf(sight), kColinearTolerance)) {
            normal = -normal;
        }
        // The target drops perpendicularly onto the plane and the eye backs off from there. For
        // the plane z = 0, target (3,4,5), distance 10 and normal (0,0,-1), the foot is (3,4,0)
        // and the eye (3,4,10).
        const NoxMathPoint foot = NoxMathPlane(plane.GetOrigin(), normal).Project(target);
        view->SetEye(foot - distance * normal);
        view->SetTarget(foot);
        view->SetSightDirection(normal);
        view->SetUpDirection(plane.GetSecondDirection());
    }
    view->SetName(kCameraName);
    ApplyCameraToViewer(*viewer, *camera);
}

NoxPlaneAcquisitionCmd::NoxPlaneAcquisitionCmd() : NoxStateCommand(kCommandName, kNone, NoxCommandMode::Shared) {}

NoxString NoxPlaneAcquisitionCmd::GetResourceFilename(int level) const {
    return level == 0 ? "NoxPlaneAcquisitionCmd" : NoxStateCommand::GetResourceFilename(level - 1);
}

// The picking state is the initial one and the current selection is not offered to the agents,
// unlike in NoxNormalViewCmd.
void NoxPlaneAcquisitionCmd::BuildGraph() {
    _agents = std::make_unique<NoxPlaneAgents>();
    NoxDialogState* const picking = GetInitialState("SelPlane");
    _agents->AddTo(*picking);
    AddTransition(picking, nullptr, nullptr, Action(&NoxPlaneAcquisitionCmd::PublishPlane));
}

bool NoxPlaneAcquisitionCmd::PublishPlane() {
    const std::optional<NoxMathPlane> plane = FindPlane();
    if (NoxCallbackManager* const events = NoxFrmGetLayoutCallbackManager(); plane && events) {
        // The notification receives the address of this local copy, which ends with the block. A
        // subscriber has to read the plane during the dispatch and must not keep the pointer.
        NoxMathPlane published = *plane;
        const auto notification = NoxNew<NoxNotificationWithData>(&published);
        events->DispatchCallbacks(NoxFrmEvents::PLANE_SELECTED(), NoxFrmLayout::GetCurrentLayout(), notification.get());
    }
    return true;
}

/// A point and a normal, brought into the viewer's coordinates.
std::optional<NoxMathPlane> NoxPlaneAcquisitionCmd::FindPlane() const {
    // The point moves with the whole placement while the normal is transformed as a vector, so a
    // translation does not change it. Only these two define the result: the in-plane directions of
    // the picked plane are not carried over.
    const auto placed = [](const NoxPathElement& path, const NoxMathPoint& point, const NoxMathVector& normal) {
        const NoxMathTransformation placement = ComputePathInPlaceTransformation(path);
        return NoxMathPlane(placement * point, NoxMathDirection(placement * normal));
    };
    if (const NoxPathElementAgent* const agent = _agents->GetPlaneAgent()) {
        const auto plane = GetLeaf<NoxPlane>(*agent->GetValue());
        return plane ? std::optional(placed(*agent->GetValue(), plane->GetOrigin(), plane->GetNormal())) : std::nullopt;
    }
    if (const NoxPathElementAgent* const agent = _agents->GetNormalAgent()) {
        const auto offer = GetLeaf<NoxIPlaneForNormalView>(*agent->GetValue());
        NoxMathPoint point;
        NoxMathVector normal;
        if (!offer) {
            return std::nullopt;
        }
        offer->GetPointAndNormal(point, normal);
        return placed(*agent->GetValue(), point, normal);
    }
    if (const NoxPathElementAgent* const agent = _agents->GetSurfaceAgent()) {
        return GetTangentPlane<NoxGraphicElementNormale>(*agent->GetValue());
    }
    return std::nullopt;
}
