/*
 * Lets the user move, turn and scale a 2D element by dragging handles, and keeps the handles in
 * step with it. Each family of handles has a table naming its list and its callbacks, and Register
 * subscribes a handle to them. The agent whose handle is dragged works out a move at each step and
 * passes it, through Follow, to the 2D agents on the shared agent list. A move is measured from
 * the start of the drag, so model and handles are placed afresh from their starting state and
 * errors do not pile up. Axis and bounds must be set before handles are added, because the handles
 * are placed from them.
 */
#include "Nox2DManipulatorAgent.h"

#include "Nox2DVisuHandle.h"
#include "NoxCallbackManager.h"
#include "NoxGestureNotifications.h"
#include "NoxMouseEvent.h"
#include "NoxSelectNotifications.h"
#include "NoxViewer.h"
#include "NoxViewerEvent.h"
#include "manipulators/ScaleStep.h"

#include <algorithm>
#include <compare>
#include <cstdlib>
#include <optional>
#include <utility>

using nox::select::ScaleFrame;

namespace {

/// How far the pointer goes, in pixels, before a press on the element itself is a drag and no click.
constexpr int kDragThreshold = 10;

constexpr int kPairSize = 2;
constexpr int kBoxSize = 4;
constexpr int kX = 0;
constexpr int kY = 1;

/// The handle of a sorted box that lies in the same row, and in the same column, as each of the four.
constexpr int kBoxPartners[2][kBoxSize] = {{2, 1, 4, 3}, {3, 4, 1, 2}};

// Swaps the two entries of a pair: 1 gives 1 % 2 + 1 = 2, and 2 gives 0 + 1 = 1.
int PairPartner(int index) {
    return index % kPairSize + 1;
}

/// Null when the list has no such entry, or that is no 2D manipulator.
Nox2DManipulator* HandleAt(const NoxListPtrNoxBaseUnknown& handles, int index) {
    // Entries are numbered from 1, so 0 is refused and Size() is the last valid index.
    return index >= 1 && index <= handles.Size() ? NoxCast<Nox2DManipulator>(handles[index]) : nullptr;
}

bool StartsWithHandles(const NoxListPtrNoxBaseUnknown& handles, int count) {
    // The size is tested first, so that begin() + count cannot run past the end.
    return handles.Size() >= count && std::all_of(handles.begin(), handles.begin() + count, [](NoxBaseUnknown* entry) {
               return NoxCast<Nox2DManipulator>(entry) != nullptr;
           });
}

const NoxMathPoint2D& PlaceOf(const Nox2DManipulator* handle) {
    return handle->GetPosition().GetOrigin();
}

/// Nothing when the agent lacks that scale handle.
std::optional<ScaleFrame> FindScaleFrame(Nox2DManipulatorAgent& agent, int index) {
    const Nox2DManipulator* const handle = HandleAt(agent.GetScaleManipulatorList(), index);
    if (!handle) {
        return std::nullopt;
    }
    return ScaleFrame{PlaceOf(handle), agent.GetScaleXOrigin(index), agent.GetScaleYOrigin(index)};
}

// Asks the handle what the notification means as a transformation. The result covers one step
// only, and is empty when there is no handle, no notification or no answer.
std::optional<NoxMathTransformation2D> ReadIncrement(NoxCommand* handle, NoxNotification* notification) {
    const auto step =
        handle && notification ? handle->SendObject<NoxTransformation2DNotification>(notification) : nullptr;
    return step ? std::optional(step->GetTransformation()) : std::nullopt;
}

NoxMathTransformation2D KeepLargerComponent(const NoxMathVector2D& translation) {
    // A translation of (5, -8) becomes (0, -8). Equal sizes count as vertical, so (5, 5) becomes
    // (0, 5).
    const bool horizontal = std::abs(translation.x) > std::abs(translation.y);
    return NoxMathTransformation2D(horizontal ? NoxMathVector2D(translation.x, 0) : NoxMathVector2D(0, translation.y));
}

} // namespace

/// Where the handles of a family are listed, and who hears their gestures. A null callback leaves them to others.
struct Nox2DManipulatorAgent::Family {
    using Callback = void (Nox2DManipulatorAgent::*)(NoxCommand*, NoxNotification*);

    // A pointer to member, not a list, so that one table serves for reading the same family in
    // other agents too.
    NoxListPtrNoxBaseUnknown Nox2DManipulatorAgent::*handles;
    Callback preactivate;
    Callback endPreactivate;
    Callback begin;
    Callback step;
    Callback end;
    Callback activate;
    // By default context gestures are taken and ignored; a family with null here does not
    // subscribe to them.
    Callback context = &Nox2DManipulatorAgent::DoNothingCB;

    // The gesture names are the same for every family and only the callbacks differ. Unsubscribe
    // relies on this.
    std::array<std::pair<const char*, Callback>, 8> GetRoutes() const {
        return {{{NoxPreactivate::ClassName(), preactivate},
                 {NoxEndPreactivate::ClassName(), endPreactivate},
                 {NoxBeginManipulate::ClassName(), begin},
                 {NoxManipulate::ClassName(), step},
                 {NoxEndManipulate::ClassName(), end},
                 {NoxActivate::ClassName(), activate},
                 {NoxContext::ClassName(), context},
                 {NoxEndContext::ClassName(), context}}};
    }
};

const Nox2DManipulatorAgent::Family Nox2DManipulatorAgent::kTranslation{
    .handles = &Nox2DManipulatorAgent::_translationHandles,
    .preactivate = &Nox2DManipulatorAgent::TranslatePreactivate,
    .endPreactivate = &Nox2DManipulatorAgent::TranslateEndPreactivate,
    .begin = &Nox2DManipulatorAgent::TranslateBeginManipulate,
    .step = &Nox2DManipulatorAgent::TranslateManipulate,
    .end = &Nox2DManipulatorAgent::TranslateEndManipulate,
    .activate = &Nox2DManipulatorAgent::TranslateActivate,
};

const Nox2DManipulatorAgent::Family Nox2DManipulatorAgent::kRotation{
    .handles = &Nox2DManipulatorAgent::_rotationHandles,
    .preactivate = &Nox2DManipulatorAgent::RotatePreactivate,
    .endPreactivate = &Nox2DManipulatorAgent::RotateEndPreactivate,
    .begin = &Nox2DManipulatorAgent::RotateBeginManipulate,
    .step = &Nox2DManipulatorAgent::RotateManipulate,
    .end = &Nox2DManipulatorAgent::RotateEndManipulate,
    .activate = &Nox2DManipulatorAgent::RotateActivate,
};

const Nox2DManipulatorAgent::Family Nox2DManipulatorAgent::kScale{
    .handles = &Nox2DManipulatorAgent::_scaleHandles,
    .preactivate = &Nox2DManipulatorAgent::ScalePreactivate,
    .endPreactivate = &Nox2DManipulatorAgent::ScaleEndPreactivate,
    .begin = &Nox2DManipulatorAgent::ScaleBeginManipulate,
    .step = &Nox2DManipulatorAgent::ScaleManipulate,
    .end = &Nox2DManipulatorAgent::ScaleEndManipulate,
    .activate = &Nox2DManipulatorAgent::ScaleActivate,
};

// State of one handle when the drag began. The reference is weak, so a handle that goes away
// during the drag reads as null and is skipped.
struct Nox2DManipulatorAgent::SavedHandle {
    NoxWeak<Nox2DManipulator> handle;
    NoxMathPoint2D place;
    NoxMathPoint2D rotationPoint;
};

// The object may not offer NoxIEditMove2D. The three model methods then do nothing, and a drag
// moves only the handles.
Nox2DManipulatorAgent::Nox2DManipulatorAgent(NoxBaseUnknown* object)
    : NoxManipulatorAgent(object), _editMove(NoxQuery<NoxIEditMove2D>(object)) {}

Nox2DManipulatorAgent::~Nox2DManipulatorAgent() = default;

// The second direction is kept from the axis set before.
void Nox2DManipulatorAgent::Set1DAxis(const NoxMathPoint2D& origin, const NoxMathDirection2D& direction) {
    _axisDimension = 1;
    _axis = {origin, direction, _axis.GetSecondDirection()};
}

void Nox2DManipulatorAgent::Set2DAxis(const NoxMathPoint2D& origin, const NoxMathDirection2D& first,
                                      const NoxMathDirection2D& second) {
    _axisDimension = 2;
    _axis = {origin, first, second};
}

const NoxMathDirection2D& Nox2DManipulatorAgent::GetDirection(int index) const {
    // An index other than 0 or 1 falls back to the first direction.
    return _axis.GetDirection(NOX_CHECK(index == 0 || index == 1) ? index : 0);
}

// Only the first two places are written; the other two keep their former values.
void Nox2DManipulatorAgent::Set1DBounds(const NoxMathPoint2D& first, const NoxMathPoint2D& second) {
    _bounds[0] = first;
    _bounds[1] = second;
}

// Splits the diagonal along the two axis directions to find the four corners, so the axis has to
// be set first. With directions along x and y, (0, 0) and (4, 3) give (0, 0), (4, 0), (0, 3) and
// (4, 3). Parallel directions have no inverse, and the two given points are then used twice.
void Nox2DManipulatorAgent::Set2DBounds(const NoxMathPoint2D& first, const NoxMathPoint2D& second) {
    const NoxMath2x2Matrix basis(_axis.GetFirstDirection(), _axis.GetSecondDirection());
    if (const std::optional<NoxMath2x2Matrix> inverse = basis.TryInverse()) {
        const NoxMathVector2D sides = *inverse * (second - first);
        _bounds = {first, first + sides.x * basis.GetColumn(0), first + sides.y * basis.GetColumn(1), second};
    } else {
        _bounds = {first, second, first, second};
    }
}

void Nox2DManipulatorAgent::AddTranslationManipulator(NoxCommand* handle) {
    Register(kTranslation, handle, /*show=*/true);
}

void Nox2DManipulatorAgent::AddRotationManipulator(NoxCommand* handle) {
    Register(kRotation, handle, /*show=*/true);
}

void Nox2DManipulatorAgent::AddScaleManipulator(NoxCommand* handle) {
    Register(kScale, handle, /*show=*/true);
}

void Nox2DManipulatorAgent::AddTranslationHandle(Nox2DVisuHandle* handle) {
    if (!handle) {
        return;
    }
    // Works on a copy of the table, so the shared translation family keeps its own activation and
    // context callbacks.
    Family family = kTranslation;
    family.activate = &Nox2DManipulatorAgent::TranslateActivateObject;
    family.context = nullptr;
    Register(family, handle, /*show=*/false);
    // Remembered because this handle alone has to pass the drag threshold in HasLeftDragStart.
    _translationHandle = handle;
}

// The position in the span picks the corner, so a null entry leaves its corner without a handle
// and does not shift the others. The span must not hold more handles than there are bounds. The
// turning point is the axis origin at the time of this call.
void Nox2DManipulatorAgent::AddRotationHandles(std::span<Nox2DVisuHandle* const> handles) {
    Family family = kRotation;
    family.context = nullptr;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (handles[i]) {
            handles[i]->SetPosition(NoxMathAxis2D(_bounds[i]));
            handles[i]->SetRotationPoint(GetOrigin());
            Register(family, handles[i], /*show=*/true);
        }
    }
}

// Corners are matched by position as for rotation handles, but the context callback of the family
// stays in place.
void Nox2DManipulatorAgent::AddScaleHandles(std::span<Nox2DVisuHandle* const> handles) {
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (handles[i]) {
            handles[i]->SetPosition(NoxMathAxis2D(_bounds[i]));
            Register(kScale, handles[i], /*show=*/true);
        }
    }
}

// Appending gives the handle its index in the family list, which the drag code later uses to find
// the matching handle in other agents.
void Nox2DManipulatorAgent::Register(const Family& family, NoxCommand* handle, bool show) {
    if (!handle) {
        return;
    }
    AddManipulator(handle, show);
    for (const auto& [gesture, callback] : family.GetRoutes()) {
        if (callback) {
            AddAnalyseNotificationCB(handle, gesture, callback);
        }
    }
    (this->*family.handles).Append(handle);
}

void Nox2DManipulatorAgent::Unsubscribe(NoxCommand* handle) {
    if (!handle) {
        return;
    }
    // The translation table will do for a handle of any family, since just the gesture names are
    // read.
    for (const auto& route : kTranslation.GetRoutes()) {
        RemoveAnalyseNotificationCB(handle, route.first);
    }
}

// Drops the callbacks first, then clears the manipulator from all three family lists, whichever it
// was added to.
void Nox2DManipulatorAgent::ForgetManipulator(NoxBaseUnknown& manipulator) {
    Unsubscribe(NoxCast<NoxCommand>(&manipulator));
    for (const Family* const family : {&kTranslation, &kRotation, &kScale}) {
        (this->*family->handles).RemoveValue(&manipulator);
    }
    // HasLeftDragStart compares addresses, so a stale pointer could match a later handle at the
    // same address.
    if (_translationHandle == &manipulator) {
        _translationHandle = nullptr;
    }
}

// The index is not used here. The move is read from _currentMove, which Follow sets before the
// call.
void Nox2DManipulatorAgent::BeginManipulateModel(int) {
    if (_editMove) {
        _editMove->BeginMove(_currentMove);
    }
}

void Nox2DManipulatorAgent::ManipulateModel(int) {
    if (_editMove) {
        _editMove->Move(_currentMove);
    }
}

void Nox2DManipulatorAgent::EndManipulateModel(int) {
    if (_editMove) {
        _editMove->EndMove(_currentMove);
    }
}

// Records the handles of every family, not just the dragged one, since all of them must travel
// with the element.
void Nox2DManipulatorAgent::BeginMoveManipulators() {
    _savedHandles.clear();
    for (NoxBaseUnknown* const manipulator : GetManipulatorList()) {
        if (auto* const handle = NoxCast<Nox2DManipulator>(manipulator)) {
            _savedHandles.push_back({handle, PlaceOf(handle), handle->GetRotationPoint()});
        }
    }
    _savedOrigin = GetOrigin();
}

// Places are computed from the saved ones, so calling this again with the same move changes
// nothing. A handle saved at (2, 1) goes to (5, 1) under a shift of (3, 0), and to (7, 1) when the
// shift has grown to (5, 0).
void Nox2DManipulatorAgent::MoveManipulators() {
    for (const SavedHandle& saved : _savedHandles) {
        if (saved.handle) {
            NoxMathAxis2D position = saved.handle->GetPosition();
            position.SetOrigin(_currentMove * saved.place);
            saved.handle->SetPosition(position);
            saved.handle->SetRotationPoint(_currentMove * saved.rotationPoint);
        }
    }
    _axis.SetOrigin(_currentMove * _savedOrigin);
}

void Nox2DManipulatorAgent::EndMoveManipulators() {
    MoveManipulators();
    _axis.SetOrigin(_currentMove * _savedOrigin); // A derived agent may have replaced MoveManipulators.
    _savedHandles.clear();
}

// Collects the 2D agents on the agent list that have at least handleCount handles of the family.
// This agent takes part only as an entry of that list, so without a list a drag moves nothing. The
// result is a copy, which lets the list change while a caller walks through it.
std::vector<NoxHandle<Nox2DManipulatorAgent>> Nox2DManipulatorAgent::GetSiblings(const Family& family,
                                                                                 int handleCount) const {
    std::vector<NoxHandle<Nox2DManipulatorAgent>> siblings;
    if (!GetAgentList()) {
        return siblings;
    }
    for (NoxBaseUnknown* const entry : *GetAgentList()) {
        Nox2DManipulatorAgent* const agent = NoxCast<Nox2DManipulatorAgent>(entry);
        if (agent && (agent->*family.handles).Size() >= handleCount) {
            siblings.emplace_back(agent);
        }
    }
    return siblings;
}

// The count of 0 lets every 2D agent on the list in, even without handles of this family. Their
// moves must return to the default because rotation and scaling build each step on the previous
// move.
void Nox2DManipulatorAgent::BeginDrag(const Family& family, NoxCommand* handle) {
    _activeIndex = (this->*family.handles).Locate(handle);
    _firstMovePending = true;
    _accumulated = {};
    for (const auto& agent : GetSiblings(family, 0)) {
        agent->SetCurrentMove({});
    }
}

// Applies a whole move, measured from the start of the drag, to this agent. The first step saves
// the handles before the model edit begins, so that the starting places are recorded. It does not
// shift the handles yet; the next step or EndDrag does, and nothing is lost since each move
// contains the earlier ones.
void Nox2DManipulatorAgent::Follow(const NoxMathTransformation2D& move, int index, bool isFirstStep) {
    if (IsDoomed()) {
        return;
    }
    SetCurrentMove(move);
    if (isFirstStep) {
        BeginMoveManipulators();
        BeginManipulateModel(index);
    } else {
        ManipulateModel(index);
        MoveManipulators();
    }
    UpdateManipulators();
}

void Nox2DManipulatorAgent::EndDrag(const Family& family, int handleCount) {
    // Still pending means that no step was applied, as with a plain click, so there is no edit to
    // close and no end to announce.
    if (_firstMovePending) {
        return;
    }
    for (const auto& agent : GetSiblings(family, handleCount)) {
        if (!agent->IsDoomed()) {
            agent->EndManipulateModel(_activeIndex);
            agent->EndMoveManipulators();
            agent->UpdateManipulators();
        }
    }
    // Sent once per drag, by the agent whose handle was dragged, after the siblings have finished.
    GetDefaultCallbackManager(*this).DispatchCallbacks(*NoxNew<NoxEndDirectManipulation>(), this);
}

void Nox2DManipulatorAgent::TranslateBeginManipulate(NoxCommand* handle, NoxNotification*) {
    if (!handle) {
        return;
    }
    BeginDrag(kTranslation, handle);
    if (const NoxViewer* const viewer = NoxViewer::GetSelectedViewer()) {
        _dragStart = viewer->GetMousePosition();
    }
}

// Tells whether a waiting drag may begin. Handles other than _translationHandle pass at once,
// provided a viewer is selected. The distance is taken per axis: from (100, 100), a pointer at
// (109, 109) is still a click, and one at (110, 100) is a drag.
bool Nox2DManipulatorAgent::HasLeftDragStart(const NoxCommand& handle) const {
    const NoxViewer* const viewer = NoxViewer::GetSelectedViewer();
    if (!viewer) {
        return false;
    }
    const NoxPixel mouse = viewer->GetMousePosition();
    return &handle != _translationHandle || std::abs(mouse.x - _dragStart.x) >= kDragThreshold ||
           std::abs(mouse.y - _dragStart.y) >= kDragThreshold;
}

void Nox2DManipulatorAgent::TranslateManipulate(NoxCommand* handle, NoxNotification* notification) {
    // A step inside the threshold returns before its increment is read, so it does not count in
    // the move.
    if (!handle || (_firstMovePending && !HasLeftDragStart(*handle))) {
        return;
    }
    const std::optional<NoxMathTransformation2D> increment = ReadIncrement(handle, notification);
    if (!increment) {
        return;
    }
    _accumulated = *increment * _accumulated;
    const NoxHandle<NoxMouseEvent> mouse = handle->SendObject<NoxMouseEvent>(notification);
    // Shift limits only the move that is applied, while _accumulated keeps both components. Steps
    // of (6, 2) and (1, 7) add up to (7, 9), which Shift turns into (0, 9); letting go of Shift
    // brings back (7, 9).
    const NoxMathTransformation2D move =
        mouse && mouse->IsShiftDown() ? KeepLargerComponent(_accumulated.GetVector()) : _accumulated;
    for (const auto& agent : GetSiblings(kTranslation, 1)) {
        agent->Follow(move, _activeIndex, _firstMovePending);
    }
    // Cleared after the loop, so that every sibling gets this step as its first.
    _firstMovePending = false;
}

void Nox2DManipulatorAgent::TranslateEndManipulate(NoxCommand*, NoxNotification*) {
    EndDrag(kTranslation, 1);
}

void Nox2DManipulatorAgent::TranslatePreactivate(NoxCommand* handle, NoxNotification* notification) {
    Relay(handle, notification);
}

void Nox2DManipulatorAgent::TranslateEndPreactivate(NoxCommand* handle, NoxNotification* notification) {
    Relay(handle, notification);
}

// Passes the gesture on to the father as coming from the handle, so preactivation has no effect of
// its own here.
void Nox2DManipulatorAgent::Relay(NoxCommand* handle, NoxNotification* notification) {
    if (handle && notification) {
        handle->SendNotification(GetFather(), notification);
    }
}

// An activation removes its own subscription, so later ones on this handle no longer reach the
// agent.
void Nox2DManipulatorAgent::TranslateActivateObject(NoxCommand* handle, NoxNotification*) {
    if (handle) {
        RemoveAnalyseNotificationCB(handle, NoxActivate::ClassName());
    }
}

void Nox2DManipulatorAgent::RotateBeginManipulate(NoxCommand* handle, NoxNotification*) {
    BeginDrag(kRotation, handle);
}

void Nox2DManipulatorAgent::RotateManipulate(NoxCommand* handle, NoxNotification* notification) {
    const std::optional<NoxMathTransformation2D> increment = ReadIncrement(handle, notification);
    if (!increment || _activeIndex == NoxListPtrNoxBaseUnknown::kAbsent) {
        return;
    }
    for (const auto& agent : GetSiblings(kRotation, 1)) {
        // An agent with fewer handles uses its last one: active index 3 in an agent with two
        // handles gives 2.
        const int index = std::min(_activeIndex, agent->_rotationHandles.Size());
        const Nox2DManipulator* const own = HandleAt(agent->_rotationHandles, index);
        const NoxMathPoint2D center = own ? own->GetRotationPoint() : agent->GetOrigin();
        // Each agent turns about its own centre. Only the matrix of the increment is used, and
        // About supplies the translation that holds the centre still. The turn goes on the left
        // because it acts on what has already been moved.
        agent->Follow(NoxMathTransformation2D::About(center, increment->GetMatrix()) * agent->_currentMove, index,
                      _firstMovePending);
    }
    _firstMovePending = false;
}

void Nox2DManipulatorAgent::RotateEndManipulate(NoxCommand*, NoxNotification*) {
    EndDrag(kRotation, 1);
}

// Sorting takes place before the drag, since BeginDrag stores an index that a later sort would
// make wrong. It covers all siblings, so that one index means the same corner in each.
void Nox2DManipulatorAgent::ScalePreactivate(NoxCommand*, NoxNotification*) {
    for (const auto& agent : GetSiblings(kScale, 0)) {
        agent->SortScaleManipulator();
    }
}

void Nox2DManipulatorAgent::ScaleBeginManipulate(NoxCommand* handle, NoxNotification*) {
    BeginDrag(kScale, handle);
}

void Nox2DManipulatorAgent::ScaleManipulate(NoxCommand* handle, NoxNotification* notification) {
    const std::optional<NoxMathTransformation2D> increment = ReadIncrement(handle, notification);
    const std::optional<ScaleFrame> dragged = increment ? FindScaleFrame(*this, _activeIndex) : std::nullopt;
    if (!dragged) {
        return;
    }
    const int partner = PairPartner(_activeIndex);
    // Set only for exactly two handles whose frame is upright; the move is then a matrix applied
    // about the partner. In other cases the factors below are used.
    std::optional<NoxMath2x2Matrix> stretch;
    if (_scaleHandles.Size() == kPairSize && HandleAt(_scaleHandles, partner) && dragged->IsUpright()) {
        const NoxMathVector2D arm = dragged->handle - PlaceOf(HandleAt(_scaleHandles, partner));
        stretch = nox::select::StretchArm(arm, increment->GetVector());
    }
    // Arm and factors are measured before the loop, because Follow may move the very handles they
    // are read from. Applying the same factors in each agent's own frame scales the siblings in
    // proportion.
    const NoxMathVector2D factors = dragged->MeasureFactors(increment->GetVector());

    for (const auto& agent : GetSiblings(kScale, _activeIndex)) {
        // The entry can exist without being a 2D manipulator. This test also guarantees that
        // FindScaleFrame has a value where it is dereferenced below.
        if (!HandleAt(agent->_scaleHandles, _activeIndex)) {
            continue;
        }
        NoxMathTransformation2D move;
        if (!stretch) {
            move = FindScaleFrame(*agent, _activeIndex)->Scale(factors) * agent->_currentMove;
        } else if (const Nox2DManipulator* const fixed = HandleAt(agent->_scaleHandles, partner)) {
            move = NoxMathTransformation2D::About(PlaceOf(fixed), *stretch) * agent->_currentMove;
        }
        agent->Follow(move, _activeIndex, _firstMovePending);
    }
    _firstMovePending = false;
}

void Nox2DManipulatorAgent::ScaleEndManipulate(NoxCommand*, NoxNotification*) {
    EndDrag(kScale, _activeIndex);
}

NoxMathPoint2D Nox2DManipulatorAgent::GetScaleXOrigin(int index) {
    return FindScaleOrigin(index, kX);
}

NoxMathPoint2D Nox2DManipulatorAgent::GetScaleYOrigin(int index) {
    return FindScaleOrigin(index, kY);
}

// Finds the point that stays fixed in one coordinate while handle index is dragged. In a sorted
// box the x origin of handle 1 is handle 2, in its row, and the y origin is handle 3, in its
// column. For a pair, the handle's own place is taken with one coordinate from its partner: with
// (1, 2) and (5, 8), handle 1 has the x origin (5, 2) and the y origin (1, 8).
NoxMathPoint2D Nox2DManipulatorAgent::FindScaleOrigin(int index, int coordinate) {
    NoxMathPoint2D& stored = _scaleOrigins[static_cast<std::size_t>(coordinate)];
    if (index >= 1 && index <= kBoxSize && StartsWithHandles(_scaleHandles, kBoxSize)) {
        return PlaceOf(HandleAt(_scaleHandles, kBoxPartners[coordinate][index - 1]));
    }
    if (_scaleHandles.Size() == kPairSize && HandleAt(_scaleHandles, index) &&
        StartsWithHandles(_scaleHandles, kPairSize)) {
        stored = PlaceOf(HandleAt(_scaleHandles, index));
        stored[coordinate] = PlaceOf(HandleAt(_scaleHandles, PairPartner(index)))[coordinate];
    }
    // With neither a box nor a pair, this is the origin as last stored.
    return stored;
}

// Brings a box into the order that kBoxPartners expects: the row with larger y first, and each row
// from left to right.
void Nox2DManipulatorAgent::SortScaleManipulator() {
    _scaleHandles.QuickSort([](NoxBaseUnknown* a, NoxBaseUnknown* b) { return CompareScaleManipulator(a, b) < 0; });
    if (!StartsWithHandles(_scaleHandles, kBoxSize)) {
        return;
    }
    // Handles of one row may differ slightly in y and so come out in the wrong order. With (10,
    // 5.1) and (0, 5) the sort puts x = 10 first, and the swap puts it right.
    for (const int left : {1, 3}) {
        if (PlaceOf(HandleAt(_scaleHandles, left)).x > PlaceOf(HandleAt(_scaleHandles, left + 1)).x) {
            _scaleHandles.Swap(left, left + 1);
        }
    }
}

int Nox2DManipulatorAgent::CompareScaleManipulator(NoxBaseUnknown* first, NoxBaseUnknown* second) {
    const Nox2DManipulator* const a = NoxCast<Nox2DManipulator>(first);
    const Nox2DManipulator* const b = NoxCast<Nox2DManipulator>(second);
    if (!a || !b) {
        return 0;
    }
    // Negating y puts larger values first, and x decides between equal ones: (0, 5) against (3, 5)
    // compares (-5, 0) with (-5, 3) and gives -1.
    const auto order = std::pair(-PlaceOf(a).y, PlaceOf(a).x) <=> std::pair(-PlaceOf(b).y, PlaceOf(b).x);
    return static_cast<int>(std::is_gt(order)) - static_cast<int>(std::is_lt(order));
}
