#pragma once

#include "NoxMouseEvent.h"
#include "NoxPixel.h"
#include "NoxWeak.h"
#include "PointerPicker.h"
#include "TrapOutline.h"

#include <optional>

class NoxDlgDragNotification;
class NoxPSO;
class NoxViewer;
class NoxViewerEvent;
class NoxViewerPane;

namespace nox {

/// Turns the mouse events of one viewer into gestures, and decides who sends them.
class GestureRouter {
public:
    explicit GestureRouter(NoxViewer& viewer) : _viewer(viewer) {}

    static NoxViewer* GetSelectedViewer();
    /// Ends the drag that a press began, wherever the button comes up. Answers whether there was one.
    static bool EndPressedGrab();

    NoxPixel GetPointer() const { return _pointer; }
    bool Contains(NoxPixel pixel) const;

    /// Comes before each of the five events.
    void Track(NoxPixel pointer, NoxModifiers modifiers);
    void Press();
    void Move();
    void Release();
    void PressAgain();
    void RightClick();

    /// Wraps a step of a drag and drop in its gesture.
    void ForwardDrag(NoxDlgDragNotification& step);

    void LeaveObject();
    void AbandonTrap() { _trap.reset(); }
    /// Drops all that it holds of a model, silently.
    void LetGo();

private:
    /// What the last press took hold of.
    enum class Grab { Nothing, Object, Background, Manipulator, Indicator, Pane };

    void EndFormerInput();
    void TakeHold(Grab grab);
    void PressManipulator(const PointerTarget& target);
    void PressIndicator(NoxIndicator& indicator);
    void PressPane(NoxViewerPane& pane);
    void OpenPaneMenu(NoxViewerPane& pane);
    void Drag();
    void EndGrab();
    void ReleaseIndicator(NoxIndicator& indicator);
    void CloseTrap(NoxIndicator& indicator, NoxManipulator* sender);
    void DriveDragAndDrop();

    void Hover();
    void HoverManipulator(const PointerTarget& target);
    void HoverObject(const ModelHit& hit);
    void LeavePane();
    void LeaveAll();

    /// The viewer's pane, when one of its items is under the pointer.
    NoxHandle<NoxViewerPane> PickPane() const;
    /// The same for its background, which only counts where nothing of the scene shows.
    NoxHandle<NoxViewerPane> PickPaneBackground(const PointerTarget& target) const;
    NoxHandle<NoxMouseEvent> MakeMouseEvent() const;
    PointerTarget PickTarget();
    NoxViewpoint& GetViewpointOf(const NoxIndicator& indicator) const;
    NoxHandle<NoxViewerEvent> MakeEvent(const ModelHit& hit, NoxViewpoint* viewpoint = nullptr) const;
    NoxHandle<NoxViewerEvent> MakeEvent(const PointerTarget& target) const;
    NoxHandle<NoxViewerEvent> MakeEventWithPick(NoxViewpoint* viewpoint = nullptr) const;

    /// A null sender is the viewer.
    void Send(NoxManipulator* sender, NoxNotification& gesture);
    template <class Gesture>
    void Send(NoxManipulator* sender, const NoxHandle<NoxViewerEvent>& event);
    template <class Gesture>
    void Indicate(NoxIndicator& indicator);

    NoxViewer& _viewer;
    NoxPixel _pointer;
    NoxModifiers _modifiers = 0;

    Grab _grab = Grab::Nothing;
    NoxWeak<NoxManipulator> _grabbed;
    /// Once a drag and drop has had the mouse, the press sends no further step, even if that is cancelled.
    bool _grabIsSpent = false;
    std::optional<TrapOutline> _trap;
    /// The pane on whose background the trap began.
    NoxWeak<NoxViewerPane> _trappedPane;

    NoxWeak<NoxManipulator> _hoveredManipulator;
    NoxHandle<NoxPathElement> _hoveredObject;
    NoxWeak<NoxPSO> _preselection;
};

} // namespace nox
