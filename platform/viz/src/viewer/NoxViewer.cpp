/*
 * Joins a dialog window to the NoxVizViewer that holds its viewpoints and support, and adds what
 * the user works with: background, overview, indicator, gestures and picking. Changes go to the
 * viewer's viewpoints or support and end in Draw, while events of the NoxVizViewer are published
 * again as the viewer's own. The GestureRouter handles the pointer, and SendGesture passes its
 * gestures on to the receiver. Nox2DViewer and Nox3DViewer choose the kind of NoxVizViewer and set
 * the first viewpoint editor.
 */
#include "NoxViewer.h"

#include "Nox2DViewer.h"
#include "Nox2DViewpoint.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxCheck.h"
#include "NoxDlgMenu.h"
#include "NoxGestureNotifications.h"
#include "NoxIndicator.h"
#include "NoxPathElement.h"
#include "NoxPick.h"
#include "NoxRep.h"
#include "NoxSupport.h"
#include "NoxViewerEvent.h"
#include "NoxViewerPane.h"
#include "NoxViewpointEditor.h"
#include "Overview2D.h"
#include "input/GestureRouter.h"
#include "input/PointerPicker.h"

#include <cmath>
#include <utility>

namespace {

constexpr float kFullIntensity = 255;

// Clamps first, so 1.2 gives 255 and a NaN gives 0, then rounds: 0.5 * 255 = 127.5 becomes 128.
std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(component, 0.0F), 1.0F) * kFullIntensity));
}

NoxBackgroundColor ToFractions(const NoxRGBA& color) {
    return {color.red / kFullIntensity, color.green / kFullIntensity, color.blue / kFullIntensity};
}

} // namespace

NoxViewer::NoxViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, NoxHandle<NoxVizViewer> vizViewer)
    : NoxDialog(parent, name, style), _vizViewer(std::move(vizViewer)),
      _backgroundIndicator(new NoxIndicator(this, "BackgroundIndicator", nullptr)),
      _manipulatorToActivate(new NoxManipulator(this, "ManipulatorToActivate", nullptr)),
      _contextualMenu(new NoxDlgContextualMenu(this, "ContextualMenu")),
      _router(std::make_unique<nox::GestureRouter>(*this)), _background(ToFractions(GetSupport().GetBackgroundColor())),
      _savedBackground(_background) {
    _backgroundIndicator->SetTrapStyle(NoxTrapStyle::Rectangle);
    const auto [width, height] = GetGraphicSize();
    // The height goes before the width here.
    SetRectDimensions(0, 0, height, width);
    // Listeners can subscribe to the viewer alone, without knowing the object behind it.
    for (const char* const event : {VIEWER_UPDATE, VIEWER_MAINVIEWPOINT_CHANGED}) {
        AddCallback(this, _vizViewer.get(), event, [this, event] { NoxPublish(*this, event); });
    }
}

// Defined here because destroying the router needs its full type.
NoxViewer::~NoxViewer() = default;

void NoxViewer::LogicalDeath() {
    // The router lets go while the dialog is still whole.
    _router->LetGo();
    NoxDialog::LogicalDeath();
}

NoxViewer* NoxViewer::GetSelectedViewer() {
    return nox::GestureRouter::GetSelectedViewer();
}

// Window size travels one way: from here to the NoxVizViewer, which passes it to the home
// viewpoint and the support.
void NoxViewer::OnResize() {
    const NoxDlgRect rect = GetRectDimensions();
    _vizViewer->SetGraphicSize(rect.width, rect.height);
}

// A representation that is not 2D goes to the main 3D viewpoint, which is null in a viewer made
// without one.
NoxViewpoint* NoxViewer::FindViewpointFor(const NoxRep& rep) const {
    if (NoxCast<Nox2DRep>(&rep)) {
        return GetMain2DViewpoint();
    }
    return GetMain3DViewpoint();
}

// A missing viewpoint is a failed check here, while RemoveRep passes over it in silence.
void NoxViewer::AddRep(NoxRep& rep) {
    NoxViewpoint* const viewpoint = FindViewpointFor(rep);
    if (NOX_CHECK(viewpoint)) {
        // The analyzer does not know that a failed check answers false.
        viewpoint->AddRep(rep); // NOLINT(clang-analyzer-core.CallAndMessage)
        Draw();
    }
}

void NoxViewer::RemoveRep(NoxRep& rep) {
    if (NoxViewpoint* const viewpoint = FindViewpointFor(rep)) {
        viewpoint->RemoveRep(rep);
        Draw();
    }
}

void NoxViewer::Reframe() {
    const auto [width, height] = GetGraphicSize();
    GetMainViewpoint()->Reframe(width, height);
    Draw();
}

// The exact fractions are kept, and only the support gets rounded bytes. Without save, the colour
// set aside earlier stays as it was.
void NoxViewer::SetBackgroundColor(const NoxBackgroundColor& color, bool save) {
    _background = color;
    if (save) {
        _savedBackground = color;
    }
    GetSupport().SetBackgroundColor({ToByte(color.red), ToByte(color.green), ToByte(color.blue)});
    Draw();
}

// Switches only the given bits: mode 5 with bit 1 switched off leaves 4. Edges are derived from
// the whole mode, so a change to other bits does not disturb them.
void NoxViewer::SetViewMode(std::uint32_t bits, bool on) {
    _viewMode = on ? _viewMode | bits : _viewMode & ~bits;
    GetSupport().SetShowsEdges((_viewMode & kViewEdges) != 0);
    Draw();
}

// Showing an overview that is already visible does nothing. A new one uses the chosen viewpoint,
// or else the main 2D one.
void NoxViewer::SetOverviewVisibility(bool visible) {
    if (!visible) {
        NoxCommandDeletion(_overview.get());
    } else if (!GetOverviewVisibility()) {
        Nox2DViewpoint* const chosen = _overviewViewpoint.get();
        _overview = new nox::Overview2D(*this, chosen ? *chosen : *GetMain2DViewpoint());
    }
}

// Only records the choice: an overview that is already open keeps its viewpoint.
void NoxViewer::SetOverviewViewpoint(Nox2DViewpoint* viewpoint) {
    _overviewViewpoint = viewpoint;
}

void NoxViewer::SetPickEditor() {
    Nox2DViewpoint& viewpoint = *GetMain2DViewpoint();
    viewpoint.SetEditor(NoxNew<Nox2DPickViewpointEditor>("PickEditor", viewpoint));
}

std::vector<NoxPickPath> NoxViewer::Pick(const NoxMathPoint2D& center, const NoxMathVector2D& halfSize) const {
    return NoxPickBox(GetSupport(), center, halfSize);
}

NoxHandle<NoxPathElement> NoxViewer::PickModel(NoxPixel pixel) const {
    return nox::PickModel(GetSupport(), pixel).path;
}

// Goes through the centre of the pixel, not its corner. The answer is a segment, because one pixel
// of a 3D view covers a whole line of sight.
NoxSightSegment NoxViewer::GetViewpointCoordinatesFromPixel(NoxPixel pixel, const Nox3DViewpoint& viewpoint) const {
    const auto [width, height] = GetGraphicSize();
    return viewpoint.ComputeModelFromPixel(pixel.GetCenter(), width, height);
}

NoxMathPoint2D NoxViewer::GetViewpointCoordinatesFromPixel(NoxPixel pixel, const Nox2DViewpoint& viewpoint) const {
    const auto [width, height] = GetGraphicSize();
    return viewpoint.ComputeModelFromPixel(pixel.GetCenter(), width, height);
}

NoxPixel NoxViewer::GetMousePosition() const {
    return _router->GetPointer();
}

// The flag falls first, then the router leaves the object it may still be on.
void NoxViewer::SetPreselectModeOff() {
    _preselects = false;
    _router->LeaveObject();
}

// Returns the indicator that was in force, or null. The background indicator is stored as null,
// since it is what remains when no other is set. A trap in progress is abandoned, because it
// belonged to the former indicator.
NoxIndicator* NoxViewer::SetIndicator(NoxIndicator* indicator) {
    NoxIndicator* const former = GetIndicator();
    RemoveCallbacksOn(this, _indicator.get());
    _indicator = indicator == _backgroundIndicator.get() ? nullptr : indicator;
    // A deleted indicator takes itself out through this same method.
    AddCallback(this, _indicator.get(), NoxCommand::Delete(), [this] { SetIndicator(nullptr); });
    _router->AbandonTrap();
    return former;
}

// Returns true only when the key was used, that is when an indicator with a trap is in force. The
// trap is abandoned before the indicator's father hears of the end, so a listener finds no trap
// still running.
bool NoxViewer::OnEscape() {
    NoxIndicator* const indicator = GetIndicator();
    if (!indicator || indicator->GetTrapStyle() == NoxTrapStyle::None) {
        return false;
    }
    _router->AbandonTrap();
    indicator->SendNotification(indicator->GetFather(), NoxNew<NoxEndManipulate>().get());
    return true;
}

// An indicator that is doomed but not yet gone already counts as none.
NoxIndicator* NoxViewer::GetIndicator() const {
    return _indicator && !_indicator->IsDoomed() ? _indicator.get() : nullptr;
}

void NoxViewer::SetPane(NoxViewerPane* pane) {
    _pane = pane;
}

NoxViewerPane* NoxViewer::GetPane() const {
    return _pane && !_pane->IsDoomed() ? _pane.get() : nullptr;
}

NoxHandle<NoxBaseUnknown> NoxViewer::SendCommandSpecificObject(const char* className, NoxNotification* notification) {
    return NoxViewerEvent::FindObject(className, notification);
}

void NoxViewer::ReceiveDrag(NoxDlgDragNotification& notification) {
    _router->ForwardDrag(notification);
}

// Without a receiver the gesture stays local to the viewer. With one, callbacks on the viewer
// itself come first, and the receiver gets the gesture only if none of them ran.
void NoxViewer::SendGesture(NoxNotification& gesture) {
    if (!_gestureReceiver) {
        SendLocalNotification(this, &gesture);
    } else if (!RunCallback(*this, gesture)) {
        SendNotification(_gestureReceiver.get(), &gesture);
    }
}

Nox2DViewer::Nox2DViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, int width, int height)
    : NoxViewer(parent, name, style, NoxNew<NoxVizViewer>(width, height)) {
    GetMain2DViewpoint()->SetEditor(NoxNew<Nox2DViewpointEditor>("ViewpointEditor", *GetMain2DViewpoint()));
}

Nox3DViewer::Nox3DViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, int width, int height)
    : NoxViewer(parent, name, style, NoxNew<NoxViz3DViewer>(width, height)) {
    GetMain3DViewpoint()->SetEditor(NoxNew<NoxBasic3DViewpointEditor>("ViewpointEditor", *GetMain3DViewpoint()));
}

void Nox3DViewer::SetLightSourceReps(Nox3DLightSourceRep* first, Nox3DLightSourceRep* second) {
    _lights = {NoxOwnedRep<Nox3DLightSourceRep>(first), NoxOwnedRep<Nox3DLightSourceRep>(second)};
}

// Asking also cleans up: a tracking that has lost its connection is dropped here, so that
// ViewpointTracking can start a new one.
NoxViewpointTracking* Nox3DViewer::IsViewpointTracking() {
    if (_tracking && !_tracking->IsConnected()) {
        _tracking = nullptr;
    }
    return _tracking.get();
}

// Returns whether the state asked for was reached. Switching on without an instantiated launcher
// gives false, switching off gives true, and switching on twice keeps the first tracking.
bool Nox3DViewer::ViewpointTracking(bool on, int /*device*/, int /*mode*/) {
    if (!on) {
        _tracking = nullptr;
    } else if (!IsViewpointTracking() && NoxVRLauncher::IsInstantiated()) {
        _tracking = NoxNew<NoxViewpointTracking>(*this);
    }
    return (IsViewpointTracking() != nullptr) == on;
}

void Nox3DViewer::AddClippingPlanes(std::span<const NoxClippingPlane> planes) {
    GetSupport().AddClippingPlanes(planes);
    Draw();
}
