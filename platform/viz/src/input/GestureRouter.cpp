/*
 * Turns the mouse input of a viewer into gestures for manipulators, indicators, panes and the
 * viewer itself. Track records the pointer first, since the other steps pick and build their
 * events from that position. A press chooses who takes hold, moves are then routed by that hold,
 * and EndGrab gives it up. Without a hold, moves drive the hover state, where an end gesture for
 * what is left precedes the start for what is entered. The viewers share one mouse state, so a
 * release reaches the viewer that was pressed even if the pointer is over another.
 */
#include "GestureRouter.h"

#include "Nox2DViewpoint.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxDlgMenu.h"
#include "NoxGestureNotifications.h"
#include "NoxGraphicElements.h"
#include "NoxImmortal.h"
#include "NoxInteraction.h"
#include "NoxViewer.h"
#include "NoxViewerEvent.h"
#include "NoxViewerPane.h"
#include "NoxVisContextualManager.h"
#include "NoxVisManager.h"
#include "NoxXSO.h"

#include <utility>

namespace nox {
namespace {

/// There is one mouse for all viewers.
struct MouseState {
    // The viewer whose router last tracked the pointer.
    NoxWeak<NoxViewer> selected;
    /// Where the button went down, while it is down.
    NoxWeak<NoxViewer> pressed;
    /// Where the last contextual menu was opened.
    const NoxViewer* menuOwner = nullptr;
};

MouseState& Mouse() {
    return NoxImmortal<MouseState>();
}

// A doomed manipulator counts as gone even while references still hold it, so it is sent no more
// gestures.
NoxHandle<NoxManipulator> IfAlive(const NoxWeak<NoxManipulator>& manipulator) {
    return manipulator && !manipulator->IsDoomed() ? manipulator.lock() : nullptr;
}

void AttachHit(NoxViewerEvent& event, const NoxHit& hit) {
    event.Attach(NoxNew<NoxGraphicElementIntersection>(hit));
    event.Attach(NoxNew<NoxGraphicElementGlobalNormale>(hit));
}

} // namespace

NoxViewer* GestureRouter::GetSelectedViewer() {
    return Mouse().selected.get();
}

// Ends the hold of whichever viewer was pressed, at the pointer position its own router last
// tracked. False means that no button is down in a living viewer.
bool GestureRouter::EndPressedGrab() {
    const NoxHandle<NoxViewer> pressed = Mouse().pressed.lock();
    if (!pressed) {
        return false;
    }
    const NoxInteraction interaction;
    pressed->_router->EndGrab();
    return true;
}

bool GestureRouter::Contains(NoxPixel pixel) const {
    const auto [width, height] = _viewer.GetGraphicSize();
    // The upper bounds are exclusive: at a width of 800, x = 799 is inside and x = 800 is not.
    return pixel.x >= 0 && pixel.x < width && pixel.y >= 0 && pixel.y < height;
}

void GestureRouter::Track(NoxPixel pointer, NoxModifiers modifiers) {
    _pointer = pointer;
    _modifiers = modifiers;
    const NoxHandle<NoxViewer> former = std::exchange(Mouse().selected, &_viewer).lock();
    // Only one viewer can be hovered, so the former one ends its hover here; successive input in
    // the same viewer leaves it alone.
    if (former && former != &_viewer) {
        former->_router->LeaveAll();
    }
}

void GestureRouter::Press() {
    // Comes before any picking, because ending the former input runs handlers that may change what
    // lies under the pointer.
    EndFormerInput();
    if (const NoxHandle<NoxIndicator> indicator = _viewer.GetIndicator()) {
        PressIndicator(*indicator);
        return;
    }
    if (const NoxHandle<NoxViewerPane> pane = PickPane()) {
        PressPane(*pane);
        return;
    }
    LeavePane();
    const PointerTarget target = PickTarget();
    // Preselection would hide that the object is now selected.
    LeaveObject();
    HoverManipulator(target);
    if (target.manipulator) {
        target.manipulator->SendLocalNotification(nullptr, NoxManipulator::GetRAZActivate());
    }
    _viewer.GetManipulatorToActivate().SendLocalNotification(nullptr, NoxManipulator::GetRAZActivate());
    if (target.manipulator) {
        PressManipulator(target);
        return;
    }

    TakeHold(target.model.path ? Grab::Object : Grab::Background);
    const NoxTrapStyle trapStyle = _viewer.GetDefaultBackgroundIndicator().GetTrapStyle();
    // Only a press on empty background starts a trap, and only if the background indicator has a
    // trap style; a press on an object never does.
    if (_grab == Grab::Background && trapStyle != NoxTrapStyle::None) {
        _trap.emplace(_viewer, trapStyle, _pointer);
        // Noted at the press, since it is where the trap began that decides whether the pane is
        // offered the result in CloseTrap.
        _trappedPane = PickPaneBackground(target);
    }
    const NoxHandle<NoxViewerEvent> event = MakeEvent(target);
    Send<NoxActivate>(nullptr, event);
    Send<NoxBeginManipulate>(nullptr, event);
}

void GestureRouter::Move() {
    const NoxHandle<NoxIndicator> indicator = _viewer.GetIndicator();
    if (NoxDlgDragSession::IsRunning()) {
        DriveDragAndDrop();
    } else if (_trap) {
        _trap->Follow(_pointer);
    } else if (_grab == Grab::Object || _grab == Grab::Manipulator || _grab == Grab::Pane) {
        Drag();
    } else if (!indicator) {
        // Also reached while the background is held without a trap, so hovering goes on during
        // such a press.
        Hover();
    } else if (indicator->GetTrapStyle() == NoxTrapStyle::None) {
        // An indicator with a trap style gets no moves before its trap has begun.
        Indicate<NoxMove>(*indicator);
    }
}

void GestureRouter::Release() {
    if (NoxDlgDragSession::IsRunning()) {
        // Brings the session to the final position before the hold is given up.
        DriveDragAndDrop();
    }
    // Falls back on this viewer when no press is recorded, as after a double click on the model,
    // which takes no hold.
    const NoxHandle<NoxViewer> pressed = Mouse().pressed ? Mouse().pressed.get() : &_viewer;
    pressed->_router->EndGrab();
}

void GestureRouter::PressAgain() {
    EndFormerInput();
    if (const NoxHandle<NoxIndicator> indicator = _viewer.GetIndicator()) {
        // Read before PressIndicator, which may start a trap itself: a polygon begun by this very
        // press must not be closed by it.
        const bool closesPolygon = _trap && _trap->IsPolygon();
        PressIndicator(*indicator);
        if (closesPolygon) {
            CloseTrap(*indicator, indicator.get());
        }
        return;
    }
    if (const NoxHandle<NoxViewerPane> pane = PickPane()) {
        pane->OnDoubleClick(*MakeMouseEvent());
        return;
    }
    const PointerTarget target = PickTarget();
    Send<NoxEdit>(target.manipulator.get(), MakeEvent(target));
}

void GestureRouter::RightClick() {
    EndFormerInput();
    // An active indicator suppresses the contextual menu; the click has then only ended the former
    // input.
    if (_viewer.GetIndicator()) {
        return;
    }
    const PointerTarget target = PickTarget();
    // An item of the pane wins over the model, but the pane's background counts only where neither
    // a manipulator nor an object was picked.
    if (const NoxHandle<NoxViewerPane> pane = PickPane() ? PickPane() : PickPaneBackground(target)) {
        OpenPaneMenu(*pane);
        return;
    }
    const NoxHandle<NoxViewerEvent> event = MakeEvent(target);
    const auto fill = [&] {
        Mouse().menuOwner = &_viewer;
        NoxVisContextualManager::GetContextualManager()->SetSelection(target.model.path);
        const NoxHandle<NoxContext> context = NoxNew<NoxContext>(*event);
        context->SetContextualMenu(&_viewer.GetContextualMenu());
        Send(target.manipulator.get(), *context);
        // Subscribers of the viewer hear of the menu only when it concerns an object of the model
        // and no manipulator.
        if (target.model.path && !target.manipulator) {
            NoxPublish(_viewer, NoxViewer::VIEWER_CONTEXT, context.get());
        }
    };
    // Viewer and manipulator are held weakly, as either may be gone when the menu closes. If just
    // the manipulator is gone, the end gesture goes to the viewer. The event is held, so the end
    // carries the same one as the opening.
    const auto closed = [viewer = NoxWeak(&_viewer), sender = NoxWeak(target.manipulator), event] {
        if (const NoxHandle<NoxViewer> alive = viewer.lock()) {
            alive->_router->Send<NoxEndContext>(IfAlive(sender).get(), event);
        }
    };
    _viewer.GetContextualMenu().Open(fill, closed);
}

void GestureRouter::ForwardDrag(NoxDlgDragNotification& step) {
    const bool leaves = NoxCast<NoxDlgDragLeaveNotification>(&step) != nullptr;
    if (const NoxHandle<NoxViewerPane> pane = leaves ? nullptr : PickPane()) {
        pane->OnDragAndDrop(*MakeMouseEvent(), step);
        return;
    }
    // A drag that leaves has nothing under it, so its event is made without a pick.
    const NoxHandle<NoxViewerEvent> event = leaves ? MakeEvent(ModelHit()) : MakeEventWithPick();
    event->SetBasicNotification(&step);
    if (leaves) {
        Send<NoxEndPreDrop>(nullptr, event);
    } else if (NoxCast<NoxDlgDragEnterNotification>(&step)) {
        Send<NoxBeginPreDrop>(nullptr, event);
    } else if (NoxCast<NoxDlgDropNotification>(&step)) {
        Send<NoxDrop>(nullptr, event);
    } else {
        // Any step that is not a leave, an enter or a drop counts as a move over the viewer.
        Send<NoxPreDrop>(nullptr, event);
    }
}

void GestureRouter::LetGo() {
    AbandonTrap();
    // Takes the object out of the preselection without sending NoxEndPreactivate, unlike
    // LeaveObject.
    if (const NoxHandle<NoxPathElement> object = std::exchange(_hoveredObject, nullptr); object && _preselection) {
        _preselection->RemoveElement(object.get());
    }
    // Only the viewer that opened the last menu clears the contextual selection, so the selection
    // made for another viewer's menu survives.
    if (Mouse().menuOwner == &_viewer) {
        Mouse().menuOwner = nullptr;
        NoxVisContextualManager::GetContextualManager()->SetSelection(nullptr);
    }
}

/// A press ends an open menu, and whatever still waits for a release that never came.
void GestureRouter::EndFormerInput() {
    if (NoxDlgContextualMenu* const menu = NoxDlgContextualMenu::GetOpen()) {
        menu->Dismiss();
    }
    NoxDlgDragSession::Cancel();
    // A polygon trap survives between clicks because each release has already reset `pressed`.
    // Where a press is still recorded, its trap is abandoned first, as EndGrab would act on a trap
    // that is still there.
    if (const NoxHandle<NoxViewer> pressed = Mouse().pressed.lock()) {
        pressed->_router->AbandonTrap();
        pressed->_router->EndGrab();
    }
}

void GestureRouter::TakeHold(Grab grab) {
    _grab = grab;
    _grabIsSpent = false;
    Mouse().pressed = &_viewer;
}

void GestureRouter::PressManipulator(const PointerTarget& target) {
    TakeHold(Grab::Manipulator);
    _grabbed = target.manipulator;
    Send<NoxActivate>(target.manipulator.get(), MakeEvent(target));
    // Looked up again through the weak reference, since handling NoxActivate may have doomed the
    // manipulator or ended the grab.
    if (const NoxHandle<NoxManipulator> manipulator = IfAlive(_grabbed)) {
        const NoxHandle<NoxViewerEvent> begin = MakeEvent(target);
        // Adds the point and normal at which the handle itself was gripped, which need not be
        // those of the model picked with it.
        AttachHit(*begin, {target.grip.GetGlobalIntersection(), target.grip.GetGlobalNormal()});
        manipulator->BeginManipulate(*begin);
    }
}

void GestureRouter::PressIndicator(NoxIndicator& indicator) {
    LeaveAll();
    TakeHold(Grab::Indicator);
    if (indicator.GetTrapStyle() == NoxTrapStyle::None) {
        Indicate<NoxActivate>(indicator);
    } else if (_trap) {
        // A trap that is already open gets a further corner at the pointer; otherwise the press
        // below starts a new one there.
        _trap->Follow(_pointer);
        _trap->Pin();
    } else {
        _trap.emplace(_viewer, indicator.GetTrapStyle(), _pointer);
    }
}

void GestureRouter::PressPane(NoxViewerPane& pane) {
    LeaveObject();
    HoverManipulator({});
    _viewer.GetManipulatorToActivate().SendLocalNotification(nullptr, NoxManipulator::GetRAZActivate());
    // Must precede OnPress: MakeMouseEvent derives the button state from the grab and would report
    // no button down.
    TakeHold(Grab::Pane);
    pane.OnPress(*MakeMouseEvent());
}

void GestureRouter::OpenPaneMenu(NoxViewerPane& pane) {
    // Made once, so opening and closing the menu report the same pointer position, however far the
    // mouse has moved meanwhile.
    const NoxHandle<NoxMouseEvent> mouse = MakeMouseEvent();
    const auto fill = [&] {
        Mouse().menuOwner = &_viewer;
        pane.OnMenuOpened(*mouse, _viewer.GetContextualMenu());
    };
    _viewer.GetContextualMenu().Open(fill, [watched = NoxWeak(&pane), mouse] {
        if (const NoxHandle<NoxViewerPane> alive = watched.lock()) {
            alive->OnMenuClosed(*mouse);
        }
    });
}

void GestureRouter::Drag() {
    if (_grabIsSpent) {
        return;
    }
    if (_grab == Grab::Object) {
        Send<NoxManipulate>(nullptr, MakeEventWithPick());
    } else if (const NoxHandle<NoxViewerPane> pane = _grab == Grab::Pane ? _viewer.GetPane() : nullptr) {
        pane->OnDrag(*MakeMouseEvent());
    } else if (const NoxHandle<NoxManipulator> manipulator = IfAlive(_grabbed)) {
        manipulator->Manipulate(*MakeEventWithPick(manipulator->GetViewpoint()));
    }
    // The handler may have started a drag and drop. From then on the grab sends no more drags,
    // even once the session is over, until TakeHold starts a new one.
    _grabIsSpent = NoxDlgDragSession::IsRunning();
}

void GestureRouter::EndGrab() {
    // Grab, manipulator and pressed viewer are cleared before anyone is notified, so handlers find
    // the hold already over and mouse events made from here on report no button.
    const Grab grab = std::exchange(_grab, Grab::Nothing);
    const NoxHandle<NoxManipulator> manipulator = IfAlive(std::exchange(_grabbed, {}));
    const NoxHandle<NoxIndicator> indicator = _viewer.GetIndicator();
    Mouse().pressed.reset();
    if (manipulator) {
        manipulator->EndManipulate(*MakeEventWithPick(manipulator->GetViewpoint()));
    } else if (const NoxHandle<NoxViewerPane> pane = grab == Grab::Pane ? _viewer.GetPane() : nullptr) {
        pane->OnRelease(*MakeMouseEvent());
    } else if (grab == Grab::Indicator && indicator) {
        ReleaseIndicator(*indicator);
    } else if (grab == Grab::Background && _trap) {
        CloseTrap(_viewer.GetDefaultBackgroundIndicator(), nullptr);
    } else {
        // Serves objects, a background without a trap and a release without a hold, but also a
        // manipulator, pane or indicator that vanished while held: the viewer then gets the end.
        Send<NoxEndManipulate>(nullptr, MakeEventWithPick());
    }
}

void GestureRouter::ReleaseIndicator(NoxIndicator& indicator) {
    // A polygon stays open across releases and is closed by PressAgain, while other traps close
    // here. If PressAgain has just closed it, there is no trap left and the release sends nothing
    // more.
    if (_trap && _trap->IsPolygon()) {
        _trap->Follow(_pointer);
        _trap->Pin();
    } else if (_trap) {
        CloseTrap(indicator, &indicator);
    }
}

// Requires an open trap. A null `sender` means a trap on the background, whose gestures go to the
// viewer.
void GestureRouter::CloseTrap(NoxIndicator& indicator, NoxManipulator* sender) {
    _trap->Follow(_pointer);
    const std::optional<NoxTrap> trap = _trap->Close(indicator.GetMultiSelBehavior());
    _trap.reset();

    const NoxHandle<NoxViewpoint> viewpoint = &GetViewpointOf(indicator);
    indicator.SetViewer(&_viewer, viewpoint.get());
    // Made before the selection is sent, so it does not depend on what the handlers of NoxMultiSel
    // change.
    const NoxHandle<NoxViewerEvent> end = MakeEvent(ModelHit(), viewpoint.get());
    const NoxHandle<NoxViewerPane> pane = std::exchange(_trappedPane, {}).lock();
    // Only a background trap is offered to the pane it began on. If OnTrap returns true, the pane
    // has taken it and no multiple selection is sent; NoxEndManipulate follows in either case.
    if (trap && !(pane && !sender && pane->OnTrap(*MakeMouseEvent(), *trap))) {
        const NoxHandle<NoxViewerEvent> event = MakeEvent(ModelHit(), viewpoint.get());
        event->SetPicked(PickModel(_viewer.GetSupport(), *trap, *viewpoint));
        Send<NoxMultiSel>(sender, event);
    }
    Send<NoxEndManipulate>(sender, end);
}

void GestureRouter::DriveDragAndDrop() {
    // Keeps Drag from resuming with the old grab after the session has ended.
    _grabIsSpent = true;
    NoxDlgDragSession::MoveOver(Contains(_pointer) ? &_viewer : nullptr, _modifiers);
}

void GestureRouter::Hover() {
    if (!Contains(_pointer)) {
        LeaveAll();
        return;
    }
    if (const NoxHandle<NoxViewerPane> pane = PickPane()) {
        LeaveObject();
        HoverManipulator({});
        pane->OnHover(*MakeMouseEvent());
        return;
    }
    LeavePane();
    const PointerTarget target = PickTarget();
    // A manipulator takes precedence over the object behind it, and objects react only while
    // preselection is on.
    if (target.manipulator || !target.model.path || !_viewer.IsPreselectModeOn()) {
        LeaveObject();
        HoverManipulator(target);
    } else {
        // There is no manipulator in this branch, so this only ends a former hover, which must
        // happen before the object's begins.
        HoverManipulator(target);
        HoverObject(target.model);
    }
}

void GestureRouter::HoverManipulator(const PointerTarget& target) {
    const NoxHandle<NoxManipulator> former = IfAlive(std::exchange(_hoveredManipulator, target.manipulator));
    // Staying on the same manipulator, or on none, sends nothing. One that died meanwhile counts
    // as none and gets no end gesture.
    if (former == target.manipulator) {
        return;
    }
    if (former) {
        Send<NoxEndPreactivate>(former.get(), MakeEvent(ModelHit(), former->GetViewpoint()));
    }
    if (target.manipulator) {
        Send<NoxPreactivate>(target.manipulator.get(), MakeEvent(target));
    }
}

void GestureRouter::HoverObject(const ModelHit& hit) {
    // Paths are compared by value, as each pick may deliver a new path to the same object.
    // Requires a hit with both path and viewpoint.
    if (_hoveredObject && *_hoveredObject == *hit.path) {
        Send<NoxMove>(nullptr, MakeEvent(hit));
        return;
    }
    // Must run before the two members are overwritten: it removes the former object from the
    // preselection it was added to, which may belong to another viewpoint.
    LeaveObject();
    _hoveredObject = hit.path;
    _preselection = NoxVisManager::GetVisManager()->GetPSO(*hit.viewpoint);
    if (_preselection) {
        _preselection->AddElement(hit.path.get());
    }
    Send<NoxPreactivate>(nullptr, MakeEvent(hit));
}

void GestureRouter::LeaveObject() {
    // Emptied first, so a handler that leads back here finds nothing left to leave.
    const NoxHandle<NoxPathElement> object = std::exchange(_hoveredObject, nullptr);
    if (!object) {
        return;
    }
    if (_preselection) {
        _preselection->RemoveElement(object.get());
    }
    Send<NoxEndPreactivate>(nullptr, MakeEvent(ModelHit{object, nullptr}));
}

void GestureRouter::LeavePane() {
    if (const NoxHandle<NoxViewerPane> pane = _viewer.GetPane()) {
        // Sent whether or not the pane was hovered before, so a pane may be told several times in
        // a row.
        pane->OnLeave(*MakeMouseEvent());
    }
}

void GestureRouter::LeaveAll() {
    LeaveObject();
    HoverManipulator({});
    LeavePane();
}

NoxHandle<NoxViewerPane> GestureRouter::PickPane() const {
    NoxViewerPane* const pane = _viewer.GetPane();
    return pane && pane->HasItemAt(_pointer) ? pane : nullptr;
}

NoxHandle<NoxViewerPane> GestureRouter::PickPaneBackground(const PointerTarget& target) const {
    NoxViewerPane* const pane = _viewer.GetPane();
    return pane && !target.manipulator && !target.model.path && pane->HasBackgroundAt(_pointer) ? pane : nullptr;
}

NoxHandle<NoxMouseEvent> GestureRouter::MakeMouseEvent() const {
    // The button state follows the grab, not the device: it is down exactly while something is
    // held.
    const std::uint32_t buttons = _grab == Grab::Nothing ? 0 : NoxMouseEvent::kSelectButton;
    return NoxNew<NoxMouseEvent>(NoxMathPoint2Df(_pointer.x, _pointer.y), _modifiers, buttons);
}

PointerTarget GestureRouter::PickTarget() {
    PointerTarget target = PointerPicker(_viewer.GetSupport()).Pick(_pointer);
    if (target.manipulator) {
        // Done as part of the pick, so the manipulator knows its viewer and viewpoint before any
        // gesture built from this target reaches it.
        target.manipulator->SetViewer(&_viewer, target.grip.GetViewpoint());
    }
    return target;
}

NoxViewpoint& GestureRouter::GetViewpointOf(const NoxIndicator& indicator) const {
    NoxViewpoint* const indicated = indicator.GetIndicatedViewpoint();
    return indicated ? *indicated : *_viewer.GetMainViewpoint();
}

NoxHandle<NoxViewerEvent> GestureRouter::MakeEvent(const ModelHit& hit, NoxViewpoint* viewpoint) const {
    // Two viewpoints can be involved: the one the event is for and the one the model was hit in.
    // With a grip in a 2D viewpoint over a model in a 3D one, the event gets the line of sight
    // from the latter and a 2D point from the former. Without a given viewpoint, both are the
    // same.
    NoxViewpoint* const modelViewpoint = hit.viewpoint ? hit.viewpoint.get() : _viewer.GetMainViewpoint();
    if (!viewpoint) {
        viewpoint = modelViewpoint;
    }
    NoxHandle<NoxViewerEvent> event = NoxNew<NoxViewerEvent>(&_viewer, viewpoint, MakeMouseEvent());

    event->SetPicked(hit.path);
    if (hit.path && hit.path->GetHit()) {
        AttachHit(*event, *hit.path->GetHit());
    }
    if (const Nox3DViewpoint* const space = NoxCast<Nox3DViewpoint>(modelViewpoint)) {
        const NoxSightSegment sight = _viewer.GetViewpointCoordinatesFromPixel(_pointer, *space);
        event->Attach(NoxNew<NoxIndicationSegment>(sight.nearPoint, sight.farPoint));
    }
    if (const Nox2DViewpoint* const plane = NoxCast<Nox2DViewpoint>(viewpoint)) {
        event->Attach(NoxNew<Nox2DIndication>(_viewer.GetViewpointCoordinatesFromPixel(_pointer, *plane)));
    }
    return event;
}

NoxHandle<NoxViewerEvent> GestureRouter::MakeEvent(const PointerTarget& target) const {
    return MakeEvent(target.model, target.grip.GetViewpoint());
}

NoxHandle<NoxViewerEvent> GestureRouter::MakeEventWithPick(NoxViewpoint* viewpoint) const {
    // The pointer can lie outside the viewer during a drag; the event then has no picked object.
    return MakeEvent(Contains(_pointer) ? PickModel(_viewer.GetSupport(), _pointer) : ModelHit(), viewpoint);
}

void GestureRouter::Send(NoxManipulator* sender, NoxNotification& gesture) {
    if (sender) {
        sender->SendGesture(gesture);
    } else {
        _viewer.SendGesture(gesture);
    }
}

template <class Gesture>
void GestureRouter::Send(NoxManipulator* sender, const NoxHandle<NoxViewerEvent>& event) {
    // The gesture is new for each call, while the event may be shared, as a press does for
    // NoxActivate and NoxBeginManipulate.
    Send(sender, *NoxNew<Gesture>(*event));
}

template <class Gesture>
void GestureRouter::Indicate(NoxIndicator& indicator) {
    NoxViewpoint& viewpoint = GetViewpointOf(indicator);
    indicator.SetViewer(&_viewer, &viewpoint);
    // Names no object but keeps the viewpoint, so the pointer position is converted in the
    // viewpoint being indicated.
    Send<Gesture>(&indicator, MakeEvent(ModelHit{nullptr, &viewpoint}));
}

} // namespace nox
