/*
 * Turns a picked plane into a mirror in the 3D viewpoint. The constructor waits for the plane,
 * PlaceFrame() centres the mirror on the scene, and Build() makes the square, its grid with a
 * manipulator and, unless _front is set, the mask and the reflected copies. Viewer updates switch
 * _front when the eye changes sides; the end of a drag moves the frame. Both then rebuild
 * everything from _origin, _eyeNormal, _normal, _first and _second, so these must be settled
 * before Build().
 */
#include "NoxMirrorDisplayCmd.h"

#include "Nox3DManipulator.h"
#include "Nox3DPrimitives.h"
#include "Nox3DViewpoint.h"
#include "Nox3DWireReps.h"
#include "NoxCommandHeader.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEvents.h"
#include "NoxFrmWindow.h"
#include "NoxGestureNotifications.h"
#include "NoxGraphicMaterial.h"
#include "NoxMathAxis.h"
#include "NoxMathConstants.h"
#include "NoxMathPlane.h"
#include "NoxMathTransformation.h"
#include "NoxMirrorMaskRep.h"
#include "NoxSupport.h"
#include "NoxViewer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr const char* kPlaneAcquisition = "PlaneAcquisition";
constexpr const char* kReverseView = "ReverseView";
constexpr const char* kHandleName = "MirrorTranslate";

/// The square reaches this many radii of the scene from the mirror's origin, each way.
constexpr double kSizeInRadii = 2;

// Added to the background's components and capped at 255: green 240 becomes 260, hence 255, and
// blue 100 becomes 150.
constexpr int kFaceGreenShift = 20;
constexpr int kFaceBlueShift = 50;
constexpr int kFaceAlpha = 150;
constexpr int kMaxComponent = 255;
constexpr NoxRGBA kGridColor{150, 150, 150, 255};
/// Where the grid's lines cross each half side, as fractions of it.
constexpr std::array kGridSteps{0.0, 0.25, 0.5, 0.75, 1.0};

constexpr NoxGraphicMaterial::Color kGold{237 / 255.0F, 198 / 255.0F, 94 / 255.0F};
constexpr NoxGraphicMaterial::Coefficients kMirrorMaterial{1.0F, 1.0F, 1.0F, 1.0F, 0.3F, 0.75F};
/// Set to 0 for the opaque face.
constexpr int kTransparencyCoefficient = 3;

constexpr int kClippingMode = 3;
constexpr double kNearClipping = 1.0;
constexpr double kFarClipping = 100000.0;

void StartHeader(const char* id) {
    // An id that is not in the list starts nothing.
    if (NoxCommandHeader* const header = NoxCommandHeader::GetHeaderFromList(id)) {
        header->StartCommand();
    }
}

/// That of the viewer, or the one that viewers start with.
NoxRGBA GetBackground(const NoxViewer* viewer) {
    if (!viewer) {
        return NoxGetBackgroundRGB();
    }
    const NoxBackgroundColor color = viewer->GetBackgroundColor();
    // Scales a component from 0..1 to 0..255 with rounding: 0.5 gives 127.5, hence 128.
    const auto component = [](float value) { return static_cast<std::uint8_t>(std::lround(kMaxComponent * value)); };
    return {component(color.red), component(color.green), component(color.blue), kMaxComponent};
}

/// The grid of the square of half sides (a, b) about `origin`: four lines at each step, those through the origin twice.
Nox3DCustomRep* MakeGrid(const NoxMathPoint& origin, const NoxMathVector& u, const NoxMathVector& v, double a,
                         double b) {
    std::vector<NoxMathPointf> points;
    // Each pair of points is one separate line, from the given end back along the whole span.
    const auto segment = [&points](const NoxMathPoint& from, const NoxMathVector& span) {
        points.emplace_back(from);
        points.emplace_back(from - span);
    };
    // For half sides of 8, the step 0.25 draws lines at +2 and -2 in both directions, and the step
    // 1 draws the border. Five steps of four lines make 20 segments, or 40 points.
    for (const double t : kGridSteps) {
        segment(origin + a * u + t * b * v, 2 * a * u);
        segment(origin + a * u - t * b * v, 2 * a * u);
        segment(origin + t * a * u + b * v, 2 * b * v);
        segment(origin - t * a * u + b * v, 2 * b * v);
    }
    NoxGraphicAttributeSet attributes;
    attributes.SetType(NoxGraphicType::Line);
    attributes.SetColorRGBA(kGridColor);
    auto* const grid = new Nox3DCustomRep(NoxNew<Nox3DLineGP>(points, NoxLineMode::Segments), attributes);
    grid->SetGraphicAttributeSet(attributes);
    // The caller must take ownership of the returned rep, as BuildHandle() and ShowMovingGrid() do
    // at once.
    return grid;
}

/// Surfaces are mirrored; curves, lines and points, and what is hidden, are not.
bool IsMirrored(const NoxRep& rep) {
    const NoxGraphicAttributeSet& attributes = rep.GetGraphicAttributeSet();
    // The test relies on the order of NoxGraphicType: Surface and whatever ranks above it pass.
    return !NoxCast<Nox3DLineRep>(&rep) && !NoxCast<Nox3DPointRep>(&rep) &&
           static_cast<int>(attributes.GetType()) >= static_cast<int>(NoxGraphicType::Surface);
}

/// New bags down to the leaves, which are shared. Null for what is hidden.
Nox3DBagRep* MakeMirrorCopy(NoxRep& rep) {
    if (rep.GetGraphicAttributeSet().IsHidden()) {
        return nullptr;
    }
    // A leaf at the top gets a bag around it too, so that the caller has somewhere to put the
    // reflection. The bag stays empty if the leaf is not mirrored.
    auto* const copy = new Nox3DBagRep;
    copy->SetGraphicMaterial(rep.GetGraphicMaterial());
    copy->SetMaterialInheritance(rep.GetMaterialInheritance());
    auto* const bag = NoxCast<Nox3DBagRep>(&rep);
    if (!bag) {
        if (IsMirrored(rep)) {
            copy->AddChild(rep);
        }
        return copy;
    }
    // Each level keeps its own matrix, so the shared leaves land where the source puts them before
    // the reflection is applied.
    if (const std::optional<Nox4x4Matrix> matrix = bag->GetMatrix()) {
        copy->SetMatrix(NoxMathTransformation(*matrix));
    }
    if ((bag->GetInheritanceMode() & NoxInheritance::kColor) != 0) {
        copy->SetInheritanceMode(NoxInheritance::kColor);
    }
    for (NoxRep* const child : bag->GetChildren()) {
        // Bags are copied recursively, and a hidden one comes back null and is dropped with all it
        // holds. Leaves are tested here, since they are added without a bag of their own.
        if (NoxCast<Nox3DBagRep>(child)) {
            if (Nox3DBagRep* const childCopy = MakeMirrorCopy(*child)) {
                copy->AddChild(*childCopy);
            }
        } else if (IsMirrored(*child) && !child->GetGraphicAttributeSet().IsHidden()) {
            copy->AddChild(*child);
        }
    }
    return copy;
}

// The pointers are borrowed: the vector of owners keeps the reps, and the next CleanUp() lets them
// go.
std::vector<NoxRep*> Expose(const std::vector<NoxOwnedRep<Nox3DRep>>& reps) {
    std::vector<NoxRep*> exposed;
    exposed.reserve(reps.size());
    for (const NoxOwnedRep<Nox3DRep>& rep : reps) {
        exposed.push_back(rep.get());
    }
    return exposed;
}

} // namespace

NoxMirrorDisplayCmd::NoxMirrorDisplayCmd(Nox3DViewpoint& viewpoint) : _viewpoint(&viewpoint) {
    _window = NoxFrmGetCurrentWindow();
    _viewer = _window ? _window->GetViewer() : nullptr;
    _layoutEvents = NoxFrmGetLayoutCallbackManager();
    // The subscription comes before the acquisition command starts, so that its selection finds a
    // listener.
    if (NoxCallbackManager* const events = _layoutEvents.get()) {
        _planeSubscription = events->Subscribe(
            *this, NoxFrmEvents::PLANE_SELECTED(), [this](const NoxEvent& event) { PlaneSelected(event); }, nullptr);
    }
    StartHeader(kPlaneAcquisition);
}

NoxMirrorDisplayCmd::~NoxMirrorDisplayCmd() {
    // Callbacks go first, so that none can call into a command that is being taken down.
    RemoveCallback(this, _planeSubscription);
    RemoveCallback(this, _updateSubscription);
    CleanUp();
}

std::vector<NoxRep*> NoxMirrorDisplayCmd::GetPlaneReps() const {
    return Expose(_planeReps);
}

std::vector<NoxRep*> NoxMirrorDisplayCmd::GetMaskReps() const {
    return Expose(_mask);
}

std::vector<NoxRep*> NoxMirrorDisplayCmd::GetCopies() const {
    return Expose(_copies);
}

/// A mirror takes one plane only.
void NoxMirrorDisplayCmd::PlaneSelected(const NoxEvent& event) {
    // Leaves 0 behind, so that the destructor does not remove the same subscription again.
    RemoveCallback(this, std::exchange(_planeSubscription, 0));
    const auto* const carrier = NoxCast<NoxNotificationWithData>(event.notification);
    const auto* const plane = carrier ? static_cast<const NoxMathPlane*>(carrier->GetData()) : nullptr;
    if (!plane || !_viewpoint) {
        return;
    }
    // The view turns once the interaction settles, after the side of the eye is read below.
    StartHeader(kReverseView);
    Place(*plane);
    Build();
    // Updates are followed only from here on, because ViewerUpdated() compares the eye with the
    // origin and normal that Place() has just set.
    _updateSubscription =
        AddCallback(this, _viewer.get(), NoxViewer::VIEWER_UPDATE, &NoxMirrorDisplayCmd::ViewerUpdated);
}

void NoxMirrorDisplayCmd::Place(const NoxMathPlane& plane) {
    Nox3DViewpoint& viewpoint = *_viewpoint.get();
    _origin = plane.GetOrigin();
    NoxMathDirection towardsEye = plane.GetNormal();
    // A positive product means that the normal points away from the eye. With the sight along (0,
    // 0, -1), a normal of (0, 0, -1) gives 1 and is turned to (0, 0, 1).
    if (NoxMathVector(viewpoint.GetSightDirection()).Dot(towardsEye) > 0) {
        towardsEye = -towardsEye;
    }
    _eyeNormal = towardsEye;
    _normal = -_eyeNormal;
    // A cross product with a parallel vector is zero and has no direction, hence the second
    // choice. No normal is parallel to both axes. For _normal (0, 0, -1), _first is (0, -1, 0) and
    // _second is (-1, 0, 0).
    if (!_normal.IsParallel(NoxMathI)) {
        _first = NoxMathDirection(_normal.Cross(NoxMathI));
    } else if (!_normal.IsParallel(NoxMathJ)) {
        _first = NoxMathDirection(_normal.Cross(NoxMathJ));
    }
    _second = NoxMathDirection(_normal.Cross(_first));
    const Nox3DBoundingSphere sphere = viewpoint.GetBoundingSphere();
    _center = sphere.center;
    _radius = sphere.radius;
    // A scene of radius 10 gets a square of 40 by 40. A drag keeps this size, since only this
    // method sets it.
    _halfWidth = kSizeInRadii * _radius;
    _halfHeight = kSizeInRadii * _radius;
    PlaceFrame();
}

/// The origin is the foot of the scene's centre on the mirror, on whichever side the centre lies.
void NoxMirrorDisplayCmd::PlaceFrame() {
    const NoxMathPlane mirror(_origin, _eyeNormal);
    // Measured before the origin moves to the foot. The depth of the mask must hold the reflected
    // scene: with radius 10 and distance 4, the farthest reflected point is 14 behind the mirror,
    // so the half depth is 7.
    const double distance = mirror.Distance(_center);
    _origin = mirror.Project(_center);
    _halfDepth = (_radius + distance) / 2;
}

void NoxMirrorDisplayCmd::Build() {
    // The previous copies must go before BuildMirrorImage() walks the viewpoint's list, as it
    // skips only the square, the grid and the mask.
    CleanUp();
    Nox3DViewpoint* const viewpoint = _viewpoint.get();
    if (!viewpoint) {
        return;
    }
    // Comes first because it fills _planeReps, which BuildMirrorImage() reads to leave the
    // mirror's own reps out.
    BuildFace(*viewpoint);
    if (!_front) {
        BuildMirrorImage(*viewpoint);
    }
    viewpoint->SetClippingMode(kClippingMode);
    viewpoint->SetClippingValue(kNearClipping, kFarClipping);
    if (NoxViewer* const viewer = _viewer.get()) {
        viewer->Draw();
    }
}

/// The square, in the background's colour shifted towards blue, and its grid, which is the handle of the mirror.
void NoxMirrorDisplayCmd::BuildFace(Nox3DViewpoint& viewpoint) {
    const NoxRGBA background = GetBackground(_viewer.get());
    auto* const face = new Nox3DCustomRep;
    NoxGraphicAttributeSet attributes = face->GetGraphicAttributeSet();
    attributes.SetType(NoxGraphicType::Surface);
    attributes.SetColorRGBA(background.red, std::min(background.green + kFaceGreenShift, kMaxComponent),
                            std::min(background.blue + kFaceBlueShift, kMaxComponent), kFaceAlpha);
    attributes.SetTransparentMode(!_front);
    const NoxMathPoint& o = _origin;
    const double a = _halfWidth;
    const double b = _halfHeight;
    // The corners run around the square in order, counterclockwise about _normal; another order
    // would cross the outline.
    const std::array corners{NoxMathPointf(o + a * _first + b * _second), NoxMathPointf(o - a * _first + b * _second),
                             NoxMathPointf(o - a * _first - b * _second), NoxMathPointf(o + a * _first - b * _second)};
    face->AddGP(NoxNew<Nox3DPlanarFaceGP>(corners, NoxMathVectorf(_normal)), attributes);
    face->SetGraphicAttributeSet(attributes);
    const auto material = NoxNew<NoxGraphicMaterial>(kGold, kGold, kGold, kMirrorMaterial);
    if (_front) {
        material->SetCoefficient(kTransparencyCoefficient, 0);
    }
    face->SetGraphicMaterial(material.get());
    viewpoint.AddRep(*face);
    _planeReps.emplace_back(face);
    BuildHandle(viewpoint);
}

void NoxMirrorDisplayCmd::BuildHandle(Nox3DViewpoint& viewpoint) {
    Nox3DCustomRep* const grid = MakeGrid(_origin, _first, _second, _halfWidth, _halfHeight);
    viewpoint.AddRep(*grid);
    _planeReps.emplace_back(grid);
    using Style = NoxManipulator::ManipulationStyle;
    auto* const manipulator = new Nox3DManipulator(this, kHandleName, grid, Style::AlongLine, Style::AboutPoint);
    // The mirror slides only along its normal and turns about its origin.
    manipulator->SetTranslationDirection(NoxMathDirection(_normal));
    manipulator->SetRotationPoint(_origin);
    // The same axis as the start in GetDragTransformation(), so an untouched manipulator gives the
    // identity.
    manipulator->SetPosition(
        NoxMathAxis(_origin, NoxMathDirection(_first), NoxMathDirection(_second), NoxMathDirection(_normal)));
    AddAnalyseNotificationCB(manipulator, NoxBeginManipulate::ClassName(), &NoxMirrorDisplayCmd::BeginDrag);
    AddAnalyseNotificationCB(manipulator, NoxManipulate::ClassName(), &NoxMirrorDisplayCmd::Drag);
    AddAnalyseNotificationCB(manipulator, NoxEndManipulate::ClassName(), &NoxMirrorDisplayCmd::EndDrag);
    _manipulator = manipulator;
}

/// The mask behind the mirror, then the reflection of every surface that the viewpoint showed before: not the square,
/// its grid or the mask, whose reflected depth would hide the model.
void NoxMirrorDisplayCmd::BuildMirrorImage(Nox3DViewpoint& viewpoint) {
    const NoxRGBA background = GetBackground(_viewer.get());
    // The centre lies half a depth from the mirror on the side of _eyeNormal, so the open face
    // falls in the mirror's plane. With a half depth of 7, the box reaches 14 away from it.
    const NoxMirrorMaskRep::Box box{.center = _origin - _halfDepth * _normal,
                                    .first = _first,
                                    .second = _second,
                                    .normal = _normal,
                                    .halfWidth = _halfWidth,
                                    .halfHeight = _halfHeight,
                                    .halfDepth = _halfDepth};
    auto* const mask = new NoxMirrorMaskRep(box, background);
    viewpoint.AddRep(*mask);
    _mask.emplace_back(mask);

    const NoxMathTransformation reflection(NoxMathPlane(_origin, _eyeNormal));
    for (NoxRep* const rep : viewpoint.GetRepList()) {
        const auto isRep = [rep](const NoxOwnedRep<Nox3DRep>& built) { return built.get() == rep; };
        if (std::ranges::any_of(_planeReps, isRep) || std::ranges::any_of(_mask, isRep)) {
            continue;
        }
        Nox3DBagRep* const copy = MakeMirrorCopy(*rep);
        if (!copy) {
            continue;
        }
        const std::optional<Nox4x4Matrix> own = copy->GetMatrix();
        // The rep's own matrix acts first, then the reflection. For a mirror at z = 0 and a rep
        // shifted by 3, a point at z = 1 goes to 4 and then -4; the other order would give 2.
        copy->SetMatrix(own ? reflection * NoxMathTransformation(*own) : reflection);
        Nox3DBoundingSphere bounds = copy->GetBoundingElement();
        bounds.escapesCulling = true;
        copy->SetBoundingElement(bounds);
        viewpoint.AddRep(*copy);
        _copies.emplace_back(copy);
    }
}

void NoxMirrorDisplayCmd::CleanUp() {
    if (Nox3DManipulator* const manipulator = _manipulator.get()) {
        // The manipulator loses its callbacks at once but is destroyed later, because EndDrag()
        // reaches this point from the manipulator's own notification.
        RemoveAnalyseNotificationCBs(manipulator);
        manipulator->RequestDelayedDestruction();
        _movingGrid = {};
    }
    _manipulator = nullptr;
    _copies.clear();
    // The grid goes after the manipulator that was built on it has been let go.
    _planeReps.clear();
    _mask.clear();
}

/// Full with the eye on the far side of the mirror from where it was picked, simple on the near side.
void NoxMirrorDisplayCmd::ViewerUpdated() {
    const Nox3DViewpoint* const viewpoint = _viewpoint.get();
    if (!viewpoint) {
        return;
    }
    const NoxMathDirectionf towardsMirror(NoxMathVectorf(_origin - viewpoint->GetOrigin()));
    // For a mirror at the origin with _eyeNormal (0, 0, 1), an eye at z = 5 gives -1, the near
    // side, and an eye at z = -5 gives 1, the far side.
    const double side = NoxMathVector(towardsMirror).Dot(_eyeNormal);
    // Only a change of side rebuilds, and an eye exactly in the plane changes nothing. _front is
    // set before Build(), which reads it to choose the form.
    if (side < 0 && !_front) {
        _front = true;
        Build();
    } else if (side > 0 && _front) {
        _front = false;
        Build();
    }
}

NoxMathTransformation NoxMirrorDisplayCmd::GetDragTransformation() const {
    // The members still hold the frame from before the drag, so this is the whole movement since
    // its start, not the step since the last notification.
    const NoxMathAxis start(_origin, NoxMathDirection(_first), NoxMathDirection(_second), NoxMathDirection(_normal));
    const Nox3DManipulator* const manipulator = _manipulator.get();
    return manipulator ? NoxMathTransformation(start, manipulator->GetPosition()) : NoxMathTransformation();
}

void NoxMirrorDisplayCmd::ShowMovingGrid(const NoxMathTransformation& moved) {
    // The previous grid goes first, so at most one follows the drag. The mirror's own frame is
    // untouched until EndDrag().
    _movingGrid = {};
    Nox3DViewpoint* const viewpoint = _viewpoint.get();
    if (!viewpoint) {
        return;
    }
    _movingGrid = NoxOwnedRep<Nox3DCustomRep>(MakeGrid(moved * _origin, NoxMathDirection(moved * _first),
                                                       NoxMathDirection(moved * _second), _halfWidth, _halfHeight));
    viewpoint->AddRep(*_movingGrid);
}

void NoxMirrorDisplayCmd::BeginDrag() {
    // The identity puts the moving grid exactly on the mirror.
    ShowMovingGrid(NoxMathTransformation());
}

void NoxMirrorDisplayCmd::Drag() {
    ShowMovingGrid(GetDragTransformation());
    if (NoxViewer* const viewer = _viewer.get()) {
        viewer->Draw();
    }
}

void NoxMirrorDisplayCmd::EndDrag() {
    _movingGrid = {};
    // Read before any member changes, since the start of the movement is taken from them. Using it
    // after _origin is updated would lose the translation.
    const NoxMathTransformation moved = GetDragTransformation();
    if (const Nox3DManipulator* const manipulator = _manipulator.get()) {
        _origin = manipulator->GetPosition().GetOrigin();
    }
    _eyeNormal = NoxMathDirection(moved * _eyeNormal);
    _first = NoxMathDirection(moved * _first);
    _second = NoxMathDirection(moved * _second);
    _normal = NoxMathDirection(moved * _normal);
    // Slides the origin within the new plane to the foot of the scene's centre and adapts the
    // depth, which Build() then uses for the new mask.
    PlaceFrame();
    Build();
}
