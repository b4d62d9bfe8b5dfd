/*
 * Keeps a view-angle slider and the camera of the layout's current window in step. The constructor
 * takes the current window, builds the slider and binds its notifications; from then on slider
 * movements reach ApplyAngle, while layout events reach OnViewerActivated and OnWindowDeleted.
 * Both sides meet in _angle, which holds the angle last read from or written to the camera and is
 * the starting point of the next zoom step. The first camera of each window is stored beside it,
 * so that ReturnToInitialState can put it back. CleanUp dismantles the slider and the
 * notifications, and nothing should be sent after it.
 */
#include "NoxViewAngleManipulator.h"

#include "NoxCleaner.h"
#include "NoxCommandHeader.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxMathConstants.h"
#include "NoxViewAngleAgent.h"
#include "NoxViewer.h"
#include "NoxVq2DCircleSlider.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kName = "ViewAngleManipulator";
constexpr const char* kParallelHeader = "CylindricView";
constexpr const char* kPerspectiveHeader = "ConicView";

/// The slider turns through a third of a half turn on either side of the overlay's direction (1, 0).
constexpr float kStartAngle = static_cast<float>(-NoxPI / 3);
constexpr float kEndAngle = static_cast<float>(NoxPI / 3);
// Both bounds are in degrees: 1 sits at the start angle, 80 at the end angle and 40.5 halfway.
// Between them the tangent is finite and above zero, which matters because ApplyAngle divides by
// it.
constexpr float kMinimumAngle = 1;
constexpr float kMaximumAngle = 80;
constexpr float kRadiusFactor = 0.9F;

// Null for a null window and for a window without a viewer, so callers test just the result.
Nox3DViewpoint* FindViewpoint(NoxFrmWindow* window) {
    NoxViewer* const viewer = window ? window->GetViewer() : nullptr;
    return viewer ? viewer->GetMain3DViewpoint() : nullptr;
}

// The camera and the slider speak in degrees, std::tan in radians.
float Tangent(float degrees) {
    return static_cast<float>(std::tan(degrees * NoxDegreeToRadian));
}

} // namespace

NoxVqViewpointState::NoxVqViewpointState(float angle, float focus, const NoxMathPointf& origin,
                                         NoxProjectionType projection, const NoxMathDirectionf& sight,
                                         const NoxMathDirectionf& up)
    : _angle(angle), _focus(focus), _origin(origin), _projection(projection), _sight(sight), _up(up) {}

std::unique_ptr<NoxVqViewpointState> NoxVqViewpointState::Of(const Nox3DViewpoint& viewpoint) {
    return std::make_unique<NoxVqViewpointState>(
        static_cast<float>(viewpoint.GetAngle()), static_cast<float>(viewpoint.GetFocusDistance()),
        NoxMathPointf(viewpoint.GetOrigin()), viewpoint.GetProjectionType(),
        NoxMathDirectionf(viewpoint.GetSightDirection()), NoxMathDirectionf(viewpoint.GetUpDirection()));
}

// Covers more than ApplyAngle changes: projection, sight and up are restored too, since the camera
// can be turned by other means between the first meeting and the return.
void NoxVqViewpointState::ApplyTo(Nox3DViewpoint& viewpoint) const {
    viewpoint.BeginModification();
    viewpoint.SetProjectionType(_projection);
    viewpoint.SetSightDirection(NoxMathVector(_sight));
    viewpoint.SetUpDirection(NoxMathVector(_up));
    viewpoint.SetAngle(_angle);
    viewpoint.SetOrigin(NoxMathPoint(_origin));
    viewpoint.SetFocus(_focus);
    viewpoint.EndModification();
}

NoxViewAngleManipulator::NoxViewAngleManipulator(NoxCommand* father)
    : NoxCommand(father, kName), _begin(NoxNew<NoxVqAngleBeginModifNotif>()),
      _modification(NoxNew<NoxVqAngleModificationNotif>()), _end(NoxNew<NoxVqAngleEndModifNotif>()),
      _projectionChange(NoxNew<NoxVqProjectionTypeModifNotif>()) {
    // Without a current layout there are no callbacks and no window, and both callback ids stay 0;
    // the slider is still built below.
    if (NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout()) {
        _layout = layout;
        _activationCallback =
            AddCallback(this, layout, NoxFrmWindow::VIEWER_ACTIVATED(), &NoxViewAngleManipulator::OnViewerActivated);
        _deletionCallback =
            AddCallback(this, layout, NoxFrmWindow::WINDOW_DELETED(), &NoxViewAngleManipulator::OnWindowDeleted);
        // Must precede the slider's set-up, which reads the viewpoint found here.
        TakeWindow(layout->GetCurrentWindow());
    }
    auto* const slider =
        new NoxVq2DCircleSlider(this, kStartAngle, kEndAngle, kMinimumAngle, kMaximumAngle, kRadiusFactor);
    _slider = slider;
    // A new slider stands at 0 and is in the overlay already, so it needs the camera's angle and
    // has to be hidden for a parallel view.
    if (const Nox3DViewpoint* const viewpoint = _viewpoint.get()) {
        slider->SetValue(static_cast<float>(viewpoint->GetAngle()));
        slider->Show(viewpoint->GetProjectionType() != NoxProjectionType::Parallel);
    }
    BindSlider();
    Redraw();
}

NoxViewAngleManipulator::~NoxViewAngleManipulator() {
    RemoveCallback(this, _activationCallback);
    RemoveCallback(this, _deletionCallback);
}

/// The slider keeps its notifications when it changes viewers, so one binding lasts.
void NoxViewAngleManipulator::BindSlider() {
    // The begin and end notifications are passed on to the father as this object's own; the one in
    // between first changes the camera.
    NoxVq2DCircleSlider* const slider = _slider.get();
    AddAnalyseNotificationCB(slider, slider->GetBeginNotification(),
                             [this] { SendNotification(GetFather(), _begin.get()); });
    AddAnalyseNotificationCB(slider, slider->GetDuringNotification(), &NoxViewAngleManipulator::ApplyAngle);
    AddAnalyseNotificationCB(slider, slider->GetEndNotification(), &NoxViewAngleManipulator::SendEnd);
}

/// Makes the window the one worked on, and remembers its camera the first time.
void NoxViewAngleManipulator::TakeWindow(NoxFrmWindow* window) {
    _currentWindow = window;
    _viewer = window ? window->GetViewer() : nullptr;
    Nox3DViewpoint* const viewpoint = FindViewpoint(window);
    _viewpoint = viewpoint;
    // A window without a camera becomes the current one but is not remembered, and _angle, _focus
    // and _projection keep their former values.
    if (!viewpoint) {
        return;
    }
    const auto known = std::ranges::find(_windows, window, [](const NoxWeak<NoxFrmWindow>& met) { return met.get(); });
    // For a window met before, just the working values are read again. Its stored state stays as
    // it was, otherwise ReturnToInitialState would go back to the latest visit instead of the
    // first.
    if (known != _windows.end()) {
        ReadCamera(*viewpoint);
    } else {
        Remember(*window, *viewpoint);
    }
}

// The two lists grow together here and shrink together in OnWindowDeleted, so that index i means
// the same window in both.
void NoxViewAngleManipulator::Remember(NoxFrmWindow& window, const Nox3DViewpoint& viewpoint) {
    ReadCamera(viewpoint);
    _windows.emplace_back(&window);
    _states.push_back(NoxVqViewpointState::Of(viewpoint));
}

// The angle read here is the old angle of the next ApplyAngle; a value left from another window
// would give a wrong focus.
void NoxViewAngleManipulator::ReadCamera(const Nox3DViewpoint& viewpoint) {
    _angle = static_cast<float>(viewpoint.GetAngle());
    _focus = static_cast<float>(viewpoint.GetFocusDistance());
    _projection = viewpoint.GetProjectionType();
}

std::vector<NoxFrmWindow*> NoxViewAngleManipulator::GetWindows() const {
    std::vector<NoxFrmWindow*> windows;
    for (const NoxWeak<NoxFrmWindow>& window : _windows) {
        // A weak reference whose window has died gives null and is skipped.
        if (window.get()) {
            windows.push_back(window.get());
        }
    }
    return windows;
}

void NoxViewAngleManipulator::OnViewerActivated() {
    NoxFrmLayout* const layout = _layout.get();
    NoxFrmWindow* const window = layout ? layout->GetCurrentWindow() : nullptr;
    // With no current window the former one is kept; letting go is left to OnWindowDeleted.
    if (!window) {
        return;
    }
    // Read before TakeWindow overwrites it.
    _previousWindow = _currentWindow.get();
    TakeWindow(window);
    if (NoxVq2DCircleSlider* const slider = _slider.get()) {
        // SetViewer rebuilds the slider's graphics and resets its value to 0, so the angle has to
        // be set after it. The rebuilt slider is in the overlay, so a parallel view needs the
        // explicit hiding below and a perspective one needs nothing.
        slider->SetViewer(_viewer.get());
        slider->SetValue(_angle);
        if (_projection == NoxProjectionType::Parallel) {
            slider->Show(false);
        }
    }
}

/// The event names the viewer, not the window: the window that closed is the one that the layout no longer lists.
void NoxViewAngleManipulator::OnWindowDeleted() {
    NoxFrmLayout* const layout = _layout.get();
    const std::vector<NoxFrmWindow*> listed = layout ? layout->GetWindowList() : std::vector<NoxFrmWindow*>();
    // An expired reference counts as gone. Without a layout the list is empty, and so every window
    // counts as gone.
    const auto isGone = [&listed](NoxFrmWindow* window) { return !window || std::ranges::count(listed, window) == 0; };
    // Runs backwards so that erasing does not shift the entries still to be visited: with A, B, C
    // and the last two closed, C goes at index 2, B at 1, and A is checked at 0.
    for (std::size_t i = _windows.size(); i-- > 0;) {
        if (isGone(_windows[i].get())) {
            _windows.erase(_windows.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < _states.size()) {
                _states.erase(_states.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    if (isGone(_previousWindow.get())) {
        _previousWindow = nullptr;
    }
    // Its viewer still lives, but is on its way out: nothing may draw into it or read its camera any more.
    if (isGone(_currentWindow.get())) {
        _currentWindow = nullptr;
        _viewer = nullptr;
        _viewpoint = nullptr;
        if (NoxVq2DCircleSlider* const slider = _slider.get()) {
            // Also closes the slider's edit dialog and leaves it without graphics until the next
            // activation.
            slider->SetViewer(nullptr);
        }
    }
}

/// A dolly zoom: the target stays, and focus x tan(angle) too, so what lies at the target keeps its size.
void NoxViewAngleManipulator::ApplyAngle() {
    NoxVq2DCircleSlider* const slider = _slider.get();
    Nox3DViewpoint* const viewpoint = _viewpoint.get();
    if (slider && viewpoint) {
        // Taken before the camera is touched, because the new origin is measured from it.
        const NoxMathPointf target(viewpoint->GetTarget());
        const float newAngle = slider->GetValue();
        const auto oldFocus = static_cast<float>(viewpoint->GetFocusDistance());
        // From 45 to 30 degrees with a focus of 100: 1 * 100 / 0.577 gives about 173, and the
        // origin is then placed 173 behind the target along the sight direction.
        const float newFocus = Tangent(_angle) * oldFocus / Tangent(newAngle);
        const NoxMathPointf origin = target + -newFocus * NoxMathVectorf(viewpoint->GetSightDirection());
        _focus = newFocus;
        viewpoint->BeginModification();
        viewpoint->StartAnimation();
        viewpoint->SetAngle(newAngle);
        viewpoint->SetOrigin(NoxMathPoint(origin));
        viewpoint->SetFocus(newFocus);
        viewpoint->StopAnimation();
        viewpoint->EndModification();
        // Set after the focus is computed, which needs the old angle. The next step pairs this
        // angle with the focus just given to the camera.
        _angle = newAngle;
    }
    // Sent even when there is no camera to change.
    SendNotification(GetFather(), _modification.get());
}

void NoxViewAngleManipulator::SendEnd() {
    SendNotification(GetFather(), _end.get());
}

// Windows that have closed or have no camera are passed over. The slider and the working values
// _angle, _focus and _projection are not touched here.
void NoxViewAngleManipulator::ReturnToInitialState() const {
    const std::size_t count = std::min(_windows.size(), _states.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (Nox3DViewpoint* const viewpoint = FindViewpoint(_windows[i].get())) {
            _states[i]->ApplyTo(*viewpoint);
        }
    }
}

/// The camera changes only through the frame's own command.
void NoxViewAngleManipulator::SetProjectionType(NoxProjectionType projection) {
    _projection = projection;
    // Any projection other than these two has no command, so the camera is left alone.
    const char* const headerName = projection == NoxProjectionType::Parallel      ? kParallelHeader
                                   : projection == NoxProjectionType::Perspective ? kPerspectiveHeader
                                                                                  : nullptr;
    if (NoxCommandHeader* const header = headerName ? NoxCommandHeader::GetHeaderFromList(headerName) : nullptr) {
        header->StartCommand();
    }
    if (NoxVq2DCircleSlider* const slider = _slider.get()) {
        // The slider is hidden in a parallel view and put back for the others.
        slider->Show(projection != NoxProjectionType::Parallel);
    }
    Redraw();
}

void NoxViewAngleManipulator::Redraw() const {
    if (NoxViewer* const viewer = _viewer.get()) {
        viewer->Draw();
    }
}

void NoxViewAngleManipulator::CleanUp() {
    if (NoxVq2DCircleSlider* const slider = _slider.get()) {
        // Unbound first, so that nothing the slider sends while it is taken down arrives here.
        RemoveAnalyseNotificationCBs(slider);
        slider->CleanUp();
        slider->RequestDelayedDestruction();
    }
    // The slider's destruction is delayed, so the weak reference might still find it; clearing it
    // by hand makes a second CleanUp skip this part.
    _slider = nullptr;
    for (NoxHandle<NoxNotification>* const notification : {&_begin, &_modification, &_end, &_projectionChange}) {
        if (*notification) {
            // The notification is handed over for later deletion and the handle emptied, so a
            // second call finds nothing to delete and GetEndNotification gives null from now on.
            NoxCleaner::DeleteOnTransactionEnd(notification->get());
            *notification = nullptr;
        }
    }
}
