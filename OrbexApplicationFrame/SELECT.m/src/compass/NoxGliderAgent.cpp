/*
 * Stands between an editor and its compass handle: clients' calls are passed on to the handle
 * while the agent is live, and changes are published as events. Construction makes the handle,
 * subscribes to the layout and may show the compass; the factory then attaches the editor, without
 * which the show and no-show callbacks do nothing. The layout's callbacks move the handle to the
 * activated viewer and hide or restore it. _currentTransformation holds the transformation of the
 * present move, which subscribers read through a pointer. Cancel and the destructor share
 * DestroyHandle, which takes the handle down once.
 */
#include "NoxGliderAgent.h"

#include "Nox3DViewer.h"
#include "NoxApplication.h"
#include "NoxCheckHeader.h"
#include "NoxCommandSelector.h"
#include "NoxEnvironment.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxGestureNotifications.h"
#include "NoxGliderHandle.h"
#include "NoxInPlaceTransformation.h"
#include "NoxMathInputError.h"
#include "NoxPathElement.h"
#include "NoxSelectMoveAgent.h"
#include "NoxSettingRepository.h"
#include "NoxVizViewer.h"
#include "move/MoveAgents.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace {

using State = NoxGliderBase::State;

constexpr std::string_view kDisplayHeader = "CompassDisplay";
constexpr std::string_view kResetHeader = "CompassReset";
constexpr std::string_view kConstraintRepository = "Constraint";
constexpr std::string_view kConstraintColorKey = "Status_ok";
constexpr std::array<int, 3> kDefaultConstraintColor{0, 217, 0};
constexpr int kStandardUI = 2;
constexpr int kPlainLook = 1;
constexpr int kLookCount = 4;
constexpr int kPlaneCount = 3;
constexpr int kStepCount = 6;

/// The interface's looks and the base's are the same four in another order, each mapping its own inverse.
constexpr std::array<int, kLookCount> kLookMapping{2, 1, 0, 3};

// Null when no header has the name, or when the one found is not a check header; callers test for
// it.
NoxCheckHeader* FindCheckHeader(std::string_view name) {
    return NoxCast<NoxCheckHeader>(NoxCommandHeader::GetHeaderFromList(name));
}

// An unavailable header is left as it is. ViewerNoShowCB makes it so, and ViewerShowCB then sets
// the mark itself.
void MarkDisplayHeader(bool checked) {
    if (NoxCheckHeader* const header = FindCheckHeader(kDisplayHeader); header && header->IsAvailable()) {
        header->SetCheck(checked, false);
    }
}

/// The first of the six for any other.
NoxCompassParameterType StoredStepType(NoxCompassParameterType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kStepCount ? type : NoxCompassParameterType::TranslationX;
}

bool ShowsCompassAtStart() {
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    // Either condition is enough: a look level above 1, or the UI class 2. Without an interactive
    // application the compass stays hidden.
    return application && (application->L1LookLevel() > kPlainLook || application->GetUIClass() == kStandardUI);
}

/// Decided once a session: while a record is captured or replayed the steps are the record's.
std::optional<bool> stepsRecorded;
// Clears the answer when the session ends, so that the next one in the same process decides anew.
const NoxAtSessionEnd forgetRecord([] { stepsRecorded.reset(); });

// The first call fixes the answer; a capture or replay that starts later in the session does not
// change it.
bool StepsAreRecorded() {
    if (!stepsRecorded) {
        stepsRecorded = NoxCommand::IsCapture() || NoxCommand::IsReplay();
    }
    return *stepsRecorded;
}

} // namespace

// The handle has to exist before ShowAtStart, which asks it for its visibility.
NoxGliderAgent::NoxGliderAgent(NoxCommand* father) : NoxCommand(father, "GliderAgent") {
    CreateGlider();
    FollowLayout();
    ShowAtStart();
}

// After a Cancel this finds the handle already gone and does nothing.
NoxGliderAgent::~NoxGliderAgent() {
    DestroyHandle();
}

void NoxGliderAgent::CreateGlider() {
    _handle = new NoxGliderHandle(this);
    NoxGliderHandle* const handle = _handle.get();
    // Notifications registered with this empty callback are received and lead to no action.
    const auto consume = [] {};
    // The routes are kept because DestroyHandle has to remove each of them before the handle is
    // cancelled.
    _routes = {
        AddAnalyseNotificationCB(handle, NoxPreactivate::ClassName(), consume),
        AddAnalyseNotificationCB(handle, NoxEndPreactivate::ClassName(), consume),
        AddAnalyseNotificationCB(handle, NoxBeginManipulate::ClassName(), &NoxGliderAgent::GliderBeginManipulate),
        AddAnalyseNotificationCB(handle, NoxManipulate::ClassName(), &NoxGliderAgent::GliderManipulate),
        AddAnalyseNotificationCB(handle, NoxEndManipulate::ClassName(), &NoxGliderAgent::GliderEndManipulate),
        AddAnalyseNotificationCB(handle, NoxEdit::ClassName(), &NoxGliderAgent::GliderEdit),
        AddAnalyseNotificationCB(handle, NoxContext::ClassName(), &NoxGliderAgent::GliderContextMenu),
        AddAnalyseNotificationCB(handle, NoxEndContext::ClassName(), consume),
        AddAnalyseNotificationCB(handle, NoxGliderModify::ClassName(), &NoxGliderAgent::GliderModify),
    };
}

void NoxGliderAgent::FollowLayout() {
    NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    // Without a layout the agent still works but hears of no change of window or viewer.
    if (!layout) {
        return;
    }
    AddCallback(this, layout, NoxFrmWindow::VIEWER_ACTIVATED(), &NoxGliderAgent::ViewerActivatedCB);
    AddCallback(this, layout, NoxFrmWindow::VIEWER_SHOW(), [this] { ViewerShowCB(); });
    AddCallback(this, layout, NoxFrmWindow::VIEWER_NO_SHOW(), [this] { ViewerNoShowCB(); });
    AddCallback(this, layout, NoxFrmWindow::WINDOW_DEACTIVATED(), [this] { WindowDeactivatedCB(); });
}

void NoxGliderAgent::ShowAtStart() {
    // A handle that is already visible is skipped, and so the display header is not touched.
    if (ShowsCompassAtStart() && IsLive() && !_handle->GetVisibility()) {
        ShowHandle(true);
    }
}

// The order matters: the handle's move is ended with the last transformation, then subscribers are
// told while the handle still exists, and only then are the callbacks and the handle removed. A
// second call publishes nothing, since _destroyed is set.
HRESULT NoxGliderAgent::Cancel(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    if (IsLive()) {
        _handle->EndMove(_currentTransformation);
    }
    if (!_destroyed) {
        NoxPublish(*this, NoxGliderAgentCOMPASS_DESTROYEDEvt::ClassName());
    }
    RemoveSubscriberCallbacks(this);
    // The callbacks behind these numbers are gone; zero keeps a later SetEditor from removing one
    // by a stale number.
    _editorSubscription = 0;
    _mainViewpointSubscription = 0;
    DestroyHandle();
    _sniffer = nullptr;
    return S_OK;
}

void NoxGliderAgent::DestroyHandle() {
    NoxGliderHandle* const handle = _handle.get();
    if (_destroyed || !handle) {
        return;
    }
    // Removed first, so that whatever the handle sends during its own Cancel no longer reaches
    // this agent.
    for (const NoxRouteId route : _routes) {
        RemoveAnalyseNotificationCB(route);
    }
    _routes.clear();
    handle->Cancel(this, nullptr);
    // The handle's destruction is delayed, so it is detached from a father that may be gone before
    // it.
    handle->SetFather(nullptr);
    handle->RequestDelayedDestruction();
    _handle = nullptr;
    _destroyed = true;
}

// The editor and its viewers.

NoxFrmEditor* NoxGliderAgent::GetEditor() const {
    return _editor.get();
}

void NoxGliderAgent::SetEditor(NoxFrmEditor* editor) {
    // The old subscription is removed and its number zeroed in one step, so a null editor leaves
    // none behind.
    RemoveCallback(this, std::exchange(_editorSubscription, 0));
    _editor = editor;
    // Every editor tells the layout of its local axis system.
    if (NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout(); editor && layout) {
        _editorSubscription =
            AddCallback(this, layout, NoxFrmEditor::CURRENTLOCALAXISSYSTEM_CHANGED(), [this](const NoxEvent& event) {
                if (event.publisher == _editor.get()) {
                    CurrentLocalAxisSystemChangedCB();
                }
            });
    }
}

void NoxGliderAgent::SetViewer(Nox3DViewer* viewer) {
    if (IsLive()) {
        _handle->SetViewer(viewer);
    }
}

// The layout's show and no-show callbacks do not say which editor they concern, so the current
// editor is taken and compared with the agent's own.
bool NoxGliderAgent::ConcernsOwnEditor() const {
    return IsLive() && _editor && NoxFrmEditor::GetCurrentEditor() == _editor.get();
}

/// Follows the viewer of the window of its editor that was activated; the others' main viewpoints are left alone.
void NoxGliderAgent::ViewerActivatedCB(const NoxEvent& event) {
    auto* const activated = NoxCast<Nox3DViewer>(event.publisher);
    // Publishers that are not 3D viewers, or viewers without a window, give null here and are
    // ignored.
    const NoxFrmWindow* const window = activated ? NoxFrmFindWindowOf(*activated) : nullptr;
    if (!window || window->GetEditor() != _editor.get() || !IsLive()) {
        return;
    }
    // Done even when the viewer is the same as before, because WindowDeactivatedCB may have
    // stopped the device tracking.
    _handle->SetViewer(activated);
    // One subscription at a time: it only makes the compass follow that viewer again. The viewer goes through the data
    // as the NoxBaseUnknown that the callback takes it back as.
    if (_followedViewer.get() != activated) {
        // The previous viewer's subscription goes before the new one is made, so a change of its
        // main viewpoint no longer draws the compass back to it.
        RemoveCallback(this, std::exchange(_mainViewpointSubscription, 0));
        _followedViewer = activated;
        _mainViewpointSubscription =
            AddCallback(this, &activated->GetVizViewer(), NoxVizViewer::VIEWER_MAINVIEWPOINT_CHANGED,
                        &NoxGliderAgent::MainViewpointChangedCB, static_cast<NoxBaseUnknown*>(activated));
    }
}

void NoxGliderAgent::MainViewpointChangedCB(const NoxEvent& event) {
    if (auto* const viewer = NoxCast<Nox3DViewer>(static_cast<NoxBaseUnknown*>(event.data)); viewer && _handle) {
        _handle->SetViewer(viewer);
    }
}

void NoxGliderAgent::ViewerNoShowCB() {
    if (!ConcernsOwnEditor()) {
        return;
    }
    // Read before the handle is hidden below; ViewerShowCB restores the compass from it.
    _rememberedVisibility = _handle->GetVisibility();
    if (NoxCheckHeader* const header = FindCheckHeader(kDisplayHeader)) {
        // Unchecked directly and not through ShowHandle, which would return early for a compass
        // already hidden and leave the header available.
        header->SetCheck(false, false);
        header->BecomeUnavailable();
    }
    _handle->SetVisibility(false, false);
    if (NoxCommandHeader* const reset = NoxCommandHeader::GetHeaderFromList(kResetHeader)) {
        reset->BecomeUnavailable();
    }
}

// The device follows the window that the user works in; following its viewer again starts it anew.
void NoxGliderAgent::WindowDeactivatedCB() {
    if (IsLive()) {
        _handle->StopDeviceTracking();
    }
}

void NoxGliderAgent::ViewerShowCB() {
    if (!ConcernsOwnEditor()) {
        return;
    }
    if (NoxCheckHeader* const header = FindCheckHeader(kDisplayHeader)) {
        header->BecomeAvailable();
        if (_rememberedVisibility) {
            header->SetCheck(true, false);
        }
    }
    // A compass that the user had hidden before the viewer went away stays hidden.
    if (_rememberedVisibility) {
        _handle->SetVisibility(true, true);
    }
    if (NoxCommandHeader* const reset = NoxCommandHeader::GetHeaderFromList(kResetHeader)) {
        reset->BecomeAvailable();
    }
}

void NoxGliderAgent::CurrentLocalAxisSystemChangedCB() {
    if (!IsLive() || !_editor) {
        return;
    }
    const NoxMathAxis& local = _editor->GetCurrentLocalAxisSystem();
    const NoxMathVector first = local.GetFirstDirection();
    const NoxMathVector second = local.GetSecondDirection();
    // Parallel directions have a null cross product that cannot be normalized, so the x axis is
    // put in its place. Should the axis be refused, the outer catch takes over.
    const NoxMathVector third = first.IsParallel(second) ? NoxMathVector(1, 0, 0) : first.Cross(second).Normalized();
    NoxMathAxis axis;
    try {
        const NoxMathAxis squared(local.GetOrigin(), first, second, third);
        // Stays the identity when the local axis is already in model coordinates.
        NoxMathTransformation model;
        if (_editor->GetCurrentLocalAxisSystemInfo().inModelCoordinates) {
            // Already in the model's coordinates.
        } else {
            GetModelTransformation(_editor->GetUIActiveObject(), model);
            // A trial on the default axis: if the transformation is refused, the identity replaces
            // it and the local axis is kept, where the outer catch would give it up.
            try {
                (void)(model * NoxMathAxis());
            } catch (const NoxMathInputError&) {
                model = NoxMathTransformation();
            }
        }
        // The inner transformation takes the default axis to the local one; the model's is applied
        // after it, from the left.
        axis = model * (NoxMathTransformation(NoxMathAxis(), squared) * NoxMathAxis());
    } catch (const NoxMathInputError&) {
        // The handle gets an axis in every case, the default one when the local system cannot be
        // used.
        axis = NoxMathAxis();
    }
    _handle->SetLocalAxis(axis);
}

// Multiplies onto what the caller passes in, so an identity has to be given to get the path's
// transformation alone. The result tells whether the path contributed anything.
bool NoxGliderAgent::GetModelTransformation(const NoxPathElement& path, NoxMathTransformation& transformation) {
    bool contributed = false;
    transformation = transformation * ComputePathInPlaceTransformation(path, contributed);
    return contributed;
}

NoxMathAxis NoxGliderAgent::GetAgentAxis(Nox3DMoveAgent* agent) {
    return agent ? agent->GetAxis() : NoxMathAxis();
}

// Publishes both events for each notification, without finding out whether the position or the
// plane changed.
void NoxGliderAgent::GliderModify() {
    NoxPublish(*this, NoxGliderAgentCOMPASS_MODIFIEDEvt::ClassName());
    NoxPublish(*this, NoxGliderAgentMAINPLANE_MODIFIEDEvt::ClassName());
}

// Puts back the device mode, the axis, the plane and the docked state in turn. The results are not
// looked at: on an agent no longer live each step fails by itself and changes nothing.
void NoxGliderAgent::ResetCompass() {
    SetDeviceManipulationMode(0, nullptr);
    if (IsLive()) {
        _handle->SetUseLocalAxis(false);
    }
    const NoxMathAxis absolute;
    SetPosition(&absolute);
    // Counted from 0 here, unlike the planes of SetPrivilegedPlane, which start at 1.
    int plane = 0;
    SetMainPlane(&plane);
    const NoxCompassState docked = NoxCompassState::Docked;
    SetState(&docked);
}

void NoxGliderAgent::SetSelectMoveAgent(NoxSelectMoveAgent* agent) {
    _selectMoveAgent = agent;
    // Used as it stands when the repository or its integer setting is absent.
    std::array<int, 3> color = kDefaultConstraintColor;
    if (const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(kConstraintRepository);
        repository && repository->IsPresent(kConstraintColorKey, NoxSettingType::Int)) {
        repository->ReadSetting(kConstraintColorKey, color);
    }
    if (IsLive()) {
        _handle->SetConstraintColor(color[0], color[1], color[2]);
    }
}

HRESULT NoxGliderAgent::GetAutoSnapState(int* on) {
    *on = _autoSnap ? 1 : 0;
    return S_OK;
}

// Any value other than 0 switches it on, and GetAutoSnapState then gives back 1.
HRESULT NoxGliderAgent::SetAutoSnapState(int* on) {
    _autoSnap = *on != 0;
    return S_OK;
}

// This and the next two only pass the total to the handle: nothing is published here and
// _currentTransformation is not updated.
void NoxGliderAgent::BeginMoveHandle(const NoxMathTransformation& total) {
    if (_handle) {
        _handle->BeginMove(total);
    }
}

void NoxGliderAgent::MoveHandle(const NoxMathTransformation& total) {
    if (_handle) {
        _handle->Move(total);
    }
}

void NoxGliderAgent::EndMoveHandle(const NoxMathTransformation& total) {
    if (_handle) {
        _handle->EndMove(total);
    }
}

// State, position, visibility and look.

HRESULT NoxGliderAgent::GetState(NoxCompassState* state) {
    // A handle state other than Placed is reported as docked.
    if (!IsLive()) {
        return E_FAIL;
    }
    *state = _handle->GetState() == State::Placed ? NoxCompassState::Placed : NoxCompassState::Docked;
    return S_OK;
}

HRESULT NoxGliderAgent::SetState(const NoxCompassState* state) {
    if (!IsLive()) {
        return E_FAIL;
    }
    // The handle takes a flag for docked, so any other state undocks it.
    _handle->SetHandleState(*state == NoxCompassState::Docked);
    return S_OK;
}

HRESULT NoxGliderAgent::GetPosition(NoxMathAxis* position) {
    if (!IsLive() || !position) {
        return E_FAIL;
    }
    *position = _handle->GetPosition();
    return S_OK;
}

// The position is read without a test, so it must not be null.
HRESULT NoxGliderAgent::SetPosition(const NoxMathAxis* position) {
    if (!IsLive()) {
        return E_FAIL;
    }
    _handle->SetPosition(*position);
    return S_OK;
}

HRESULT NoxGliderAgent::ShowHandle(bool show) {
    if (!IsLive()) {
        return E_FAIL;
    }
    // S_FALSE still counts as success; it tells the caller that the compass was already as wanted
    // and that the header was not marked.
    if (_handle->GetVisibility() == show) {
        return S_FALSE;
    }
    MarkDisplayHeader(show);
    _handle->SetVisibility(show, true);
    return S_OK;
}

HRESULT NoxGliderAgent::Show() {
    return ShowHandle(true);
}

HRESULT NoxGliderAgent::Hide() {
    return ShowHandle(false);
}

HRESULT NoxGliderAgent::GetVisibility(bool* visible) {
    if (!IsLive()) {
        return E_FAIL;
    }
    *visible = _handle->GetVisibility();
    return S_OK;
}

HRESULT NoxGliderAgent::SetLook(const NoxCompassLook* look) {
    if (!IsLive()) {
        return E_FAIL;
    }
    const int wanted = static_cast<int>(*look);
    NoxCompassLook current{};
    // An unreadable look becomes -1, which equals no valid look and so counts as a change.
    const int now = Failed(GetLook(&current)) ? -1 : static_cast<int>(current);
    // Docking is cancelled on a change of look, except when leaving look 1 or going to look 0:
    // from 2 to 3 cancels it, from 1 to 3 or from 2 to 0 does not.
    if (now != wanted && now != 1 && wanted != 0) {
        _handle->CancelDock();
    }
    if (wanted < 0 || wanted >= kLookCount) {
        return E_FAIL;
    }
    // Look 0 is stored as 2 and look 2 as 0, while 1 and 3 stay. GetLook reads back through the
    // same table, which works only as long as the table is its own inverse.
    _handle->SetLook(kLookMapping[static_cast<std::size_t>(wanted)]);
    return S_OK;
}

HRESULT NoxGliderAgent::GetLook(NoxCompassLook* look) {
    if (!IsLive()) {
        return E_FAIL;
    }
    const int base = _handle->GetLook();
    // Checked before it serves as an index; a look of the handle outside the table is a failure
    // and leaves the output alone.
    if (base < 0 || base >= kLookCount) {
        return E_FAIL;
    }
    *look = static_cast<NoxCompassLook>(kLookMapping[static_cast<std::size_t>(base)]);
    return S_OK;
}

// The agent publishes its own events, so it gives itself, without adding a reference.
HRESULT NoxGliderAgent::GetEventPublisher(NoxBaseUnknown** publisher) {
    *publisher = this;
    return S_OK;
}

// Gives the address of the member, not a copy: the caller sees later moves through it and must not
// use it after the agent is gone.
HRESULT NoxGliderAgent::GetCurrentTransformation(NoxMathTransformation** total) {
    *total = &_currentTransformation;
    return S_OK;
}

HRESULT NoxGliderAgent::GetShiftModifierState(bool* down) {
    if (!IsLive()) {
        return E_FAIL;
    }
    *down = _handle->GetShiftModifierState();
    return S_OK;
}

HRESULT NoxGliderAgent::GetControlModifierState(bool* down) {
    if (!IsLive()) {
        return E_FAIL;
    }
    *down = _handle->GetControlModifierState();
    return S_OK;
}

// The value is cast without a mapping, so both enumerations have to number their types alike.
HRESULT NoxGliderAgent::GetTransformationType(NoxCompassTransformationType* type) {
    if (!IsLive()) {
        return E_FAIL;
    }
    *type = static_cast<NoxCompassTransformationType>(_handle->GetTransformationType());
    return S_OK;
}

HRESULT NoxGliderAgent::GetDragPreviewPosition(NoxPathElement** path, NoxMathAxis** axis) {
    if (!IsLive()) {
        return E_FAIL;
    }
    *path = _handle->GetDragPreviewPath();
    *axis = _handle->GetDragPreviewAxis();
    return S_OK;
}

// Planes.

HRESULT NoxGliderAgent::GetMainPlane(NoxMathPlane* plane) {
    if (!IsLive()) {
        return E_FAIL;
    }
    *plane = _handle->GetMainPlane();
    return S_OK;
}

// Takes a plane counted from 0 and passes it on unchecked; SetPrivilegedPlane is the checked form,
// counted from 1.
HRESULT NoxGliderAgent::SetMainPlane(int* plane) {
    if (!IsLive()) {
        return E_FAIL;
    }
    _handle->SetPrivilegedPlane(*plane);
    return S_OK;
}

HRESULT NoxGliderAgent::ShowMainPlane() {
    if (!IsLive()) {
        return E_FAIL;
    }
    _handle->ShowMainPlane(true);
    return S_OK;
}

HRESULT NoxGliderAgent::HideMainPlane() {
    if (!IsLive()) {
        return E_FAIL;
    }
    _handle->ShowMainPlane(false);
    return S_OK;
}

// Adds 1 to the handle's number, so that its plane 0 is reported as 1 and fits SetPrivilegedPlane.
HRESULT NoxGliderAgent::GetPrivilegedPlane(int* plane) {
    if (!IsLive()) {
        return E_FAIL;
    }
    if (!plane) {
        return E_INVALIDARG;
    }
    *plane = _handle->GetPrivilegedPlane() + 1;
    return S_OK;
}

HRESULT NoxGliderAgent::SetPrivilegedPlane(int* plane) {
    if (!IsLive()) {
        return E_FAIL;
    }
    // Accepts 1 to 3 and passes 0 to 2 to the handle; 0 and 4 are refused before it is touched.
    if (!plane || *plane < 1 || *plane > kPlaneCount) {
        return E_INVALIDARG;
    }
    _handle->SetPrivilegedPlane(*plane - 1);
    return S_OK;
}

HRESULT NoxGliderAgent::SetMostViewPlaneState(bool* on) {
    if (!IsLive()) {
        return E_FAIL;
    }
    // The handle can only toggle, so it is asked first. Setting the present state again changes
    // nothing and publishes nothing.
    if (*on != _handle->GetMostViewPlaneState()) {
        _handle->ToggleMostViewPlane();
        NoxPublish(*this, NoxGliderAgentMVPM_MODIFIEDEvt::ClassName());
    }
    return S_OK;
}

HRESULT NoxGliderAgent::GetMostViewPlaneState(bool* on) {
    if (!IsLive()) {
        return E_FAIL;
    }
    *on = _handle->GetMostViewPlaneState();
    return S_OK;
}

// Driving it.

HRESULT NoxGliderAgent::Move(NoxMathTransformation* transformation) {
    // An agent no longer alive answers with success and does nothing; the failure below is for one
    // that is alive but cannot move, or for a null transformation.
    if (!_alive) {
        return S_OK;
    }
    if (!IsLive() || !transformation) {
        return E_FAIL;
    }
    // A docked compass steers the view: the transformation goes to the viewpoint, and no move is
    // opened, stepped or closed.
    if (_handle->GetState() == State::Docked) {
        _currentTransformation = *transformation;
        _handle->MoveViewpoint(*transformation);
        return S_OK;
    }
    // Subscribers read the identity at the begin and the whole transformation after it.
    _currentTransformation = NoxMathTransformation();
    // A typed move runs through the same three stages as a drag, with the transformation stored in
    // between so that the step carries it.
    OpenMove();
    _currentTransformation = *transformation;
    StepMove();
    CloseMove(true); // whatever the order of the drags
    return S_OK;
}

HRESULT NoxGliderAgent::GetManipulatedElementCount(int* count) {
    // Depends on the select-move agent alone, so it fails until SetSelectMoveAgent has given one.
    if (!_selectMoveAgent) {
        return E_FAIL;
    }
    *count = _selectMoveAgent->GetManipulatedElementCount();
    return S_OK;
}

HRESULT NoxGliderAgent::GetShiftStateForBoxOrCompass(bool* down) {
    if (!IsLive()) {
        return E_FAIL;
    }
    *down = _boxShift || _handle->GetShiftModifierState();
    // Either source is enough, the box's remembered shift or the key state the handle reports.
    return S_OK;
}

HRESULT NoxGliderAgent::AllowLateManipulation(bool* allowed) {
    _lateManipulation = *allowed;
    return S_OK;
}

HRESULT NoxGliderAgent::GetLateManipulationState(bool* allowed) {
    *allowed = _lateManipulation;
    return S_OK;
}

HRESULT NoxGliderAgent::GetDeviceType(int* type) {
    if (!IsLive()) {
        return E_FAIL;
    }
    *type = _handle->GetDeviceType();
    return S_OK;
}

HRESULT NoxGliderAgent::SetDeviceManipulationMode(int mode, NoxMathAxis* axis) {
    if (!IsLive()) {
        return E_FAIL;
    }
    _handle->SetDeviceManipulationMode(mode, axis);
    return S_OK;
}

// Steps.

HRESULT NoxGliderAgent::SetStepValue(ParameterType type, double value) {
    if (!IsLive()) {
        return E_FAIL;
    }
    // A type outside the six is stored as TranslationX, whereas the event below carries the type
    // as the caller gave it.
    _handle->SetStepValue(StoredStepType(type), value);
    NoxPublish(*this, NoxGliderAgentCOMPASS_STEP_MODIFIEDEvt::ClassName(),
               new NoxCompassStepModificationNotification(type, value));
    return S_OK;
}

// For a type outside the six the value is left untouched and the call still succeeds, so the
// caller should set it beforehand.
HRESULT NoxGliderAgent::GetStepValue(ParameterType type, double& value) {
    if (!_handle) {
        return E_FAIL;
    }
    if (const int index = static_cast<int>(type); index >= 0 && index < kStepCount) {
        value = _handle->GetStepValue(type);
    }
    return S_OK;
}

HRESULT NoxGliderAgent::SetPanelUpdatedWithCompass(bool updated) {
    _panelUpdatedWithCompass = updated;
    return S_OK;
}

HRESULT NoxGliderAgent::GetPanelUpdatedWithCompass(bool& updated) {
    // Indexed by the parameter type, so the keys must stay in its order: three translations, then
    // three rotations.
    static constexpr std::array<std::string_view, kStepCount> kStepKeys{
        "RobotXTransParm", "RobotYTransParm", "RobotZTransParm", "RobotXRotParm", "RobotYRotParm", "RobotZRotParm"};
    // Reading this flag also reloads the six steps from the settings, and each one publishes its
    // event through SetStepValue. During a capture or replay they are left alone.
    if (const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository("FrameGeneral");
        repository && !StepsAreRecorded()) {
        for (int type = 0; type < kStepCount; ++type) {
            SetStepValue(static_cast<ParameterType>(type),
                         repository->ReadSettingOr(kStepKeys[static_cast<std::size_t>(type)], 0.0));
        }
    }
    updated = _panelUpdatedWithCompass;
    return S_OK;
}

HRESULT NoxGliderAgent::PreHighlightAxis(ParameterType type) {
    if (!IsLive()) {
        return E_FAIL;
    }
    const int index = static_cast<int>(type);
    // The old highlight is cleared first. The handle counts axes from 1, with 0 for none: type 2
    // highlights 3, and a type outside the six leaves nothing highlighted.
    _handle->PreHighlightAxis(0);
    _handle->PreHighlightAxis(index >= 0 && index < kStepCount ? index + 1 : 0);
    return S_OK;
}

// The factory.

void NoxGliderFactory::Create(NoxFrmEditor* editor) {
    // An editor gets one compass; a call for an editor that has one changes nothing.
    if (!editor || editor->GetCompass()) {
        return;
    }
    auto* const agent = new NoxGliderAgent(editor->GetCommandSelector());
    editor->SetCompass(agent);
    // Comes after construction, so the editor's callbacks start only once the handle exists and
    // the editor knows its compass.
    agent->SetEditor(editor);
}

void NoxGliderFactory::Create() {
    // Without a current editor this passes null, which the other overload ignores.
    Create(NoxFrmEditor::GetCurrentEditor());
}
