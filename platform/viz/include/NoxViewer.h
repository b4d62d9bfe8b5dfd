#pragma once

#include "NoxDialog.h"
#include "NoxPixel.h"
#include "NoxViewerMouse.h"
#include "NoxVizViewer.h"
#include "NoxWeak.h"

#include <cstdint>
#include <memory>
#include <vector>

class NoxDlgContextualMenu;
class NoxIndicator;
class NoxPickPath;
class NoxRep;
class NoxViewerPane;
struct NoxSightSegment;

/// Components from 0 to 1.
struct NoxBackgroundColor {
    float red = 0;
    float green = 0;
    float blue = 0;

    bool operator==(const NoxBackgroundColor&) const = default;
};

/// The widget that shows a scene and takes the mouse. NoxViewerMouse tells which gestures it sends.
class NOX_API NoxViewer : public NoxDialog {
    NOX_CLASS(NoxViewer, NoxDialog);

    /// Those of the NoxVizViewer, published again with this viewer as publisher.
    static constexpr const char* VIEWER_UPDATE = NoxVizViewer::VIEWER_UPDATE;
    static constexpr const char* VIEWER_MAINVIEWPOINT_CHANGED = NoxVizViewer::VIEWER_MAINVIEWPOINT_CHANGED;
    /// A right click on an object, with its NoxContext, once the commands have filled the menu.
    static constexpr const char* VIEWER_CONTEXT = "NoxViewerVIEWER_CONTEXTEvt";
    /// The user has closed the overview.
    static constexpr const char* VIEWER_OVERVIEW_DESTROYED = "NoxViewerVIEWER_OVERVIEW_DESTROYEDEvt";
    /// The user has finished moving a camera.
    static constexpr const char* VIEWER_END_VIEWPOINT_MANIPULATION = "NoxViewerVIEWER_END_VIEWPOINT_MANIPULATIONEvt";

    /// The bits of the view mode. Those without a name are only kept.
    static constexpr std::uint32_t kViewEdges = 0x2;
    static constexpr std::uint32_t kViewShadedWithEdges = 0x2027;

    ~NoxViewer() override;

    /// The viewer that last had the mouse; null when there is none.
    static NoxViewer* GetSelectedViewer();

    NoxVizViewer& GetVizViewer() const { return *_vizViewer; }
    NoxSupport& GetSupport() const { return _vizViewer->GetSupport(); }
    /// Follows the widget's rectangle, and is never less than one pixel.
    NoxGraphicSize GetGraphicSize() const { return _vizViewer->GetGraphicSize(); }

    // Viewpoints: see NoxVizViewer.

    void AddViewpoint(NoxViewpoint& viewpoint, bool inFront = false) { _vizViewer->AddViewpoint(viewpoint, inFront); }
    void RemoveViewpoint(NoxViewpoint& viewpoint) { _vizViewer->RemoveViewpoint(viewpoint); }
    NoxViewpoint* GetMainViewpoint() const { return _vizViewer->GetMainViewpoint(); }
    void SetMainViewpoint(NoxViewpoint& viewpoint) { _vizViewer->SetMainViewpoint(viewpoint); }
    Nox3DViewpoint* GetMain3DViewpoint() const { return _vizViewer->GetMain3DViewpoint(); }
    Nox2DViewpoint* GetMain2DViewpoint() const { return _vizViewer->GetMain2DViewpoint(); }
    Nox2DViewpoint* GetOverlayViewpoint() const { return _vizViewer->GetOverlayViewpoint(); }

    /// To and from the main viewpoint of the representation's dimension. Neither frees anything.
    void AddRep(NoxRep& rep);
    void RemoveRep(NoxRep& rep);

    /// Fits what the main viewpoint shows into the viewer.
    void Reframe();
    void Draw() { _vizViewer->Draw(); }

    // The look.

    NoxBackgroundColor GetBackgroundColor() const { return _background; }
    /// The last colour that was set with `save`, to come back to after a passing one.
    NoxBackgroundColor GetSaveBackgroundColor() const { return _savedBackground; }
    void SetBackgroundColor(const NoxBackgroundColor& color, bool save = true);

    std::uint32_t GetViewMode() const { return _viewMode; }
    void SetViewMode(std::uint32_t bits, bool on);

    /// Kept for a window system: whether a click offers the objects under the pointer one after the other.
    void SetDrillSelector(bool on) { _drillSelector = on; }

    /// Kept for a window system: the viewer's rectangle does not change.
    bool IsFullScreen() const { return _fullScreen; }
    void SetFullScreen(bool fullScreen) { _fullScreen = fullScreen; }

    /// The overview is a dialog that shows the whole of a 2D viewpoint: the main one, unless another was named.
    bool GetOverviewVisibility() const { return _overview && !_overview->IsDoomed(); }
    void SetOverviewVisibility(bool visible);
    void SetOverviewViewpoint(Nox2DViewpoint* viewpoint);

    /// Lets the user slide the main 2D viewpoint apart from the others, by taking hold of what it shows.
    void SetPickEditor();

    // Picks.

    /// Each object drawn in a box of pixels, once, covered or not.
    std::vector<NoxPickPath> Pick(const NoxMathPoint2D& center, const NoxMathVector2D& halfSize) const;
    /// The path of the model that shows at a pixel, with its hit data. It sees through what is no part of a model.
    NoxHandle<NoxPathElement> PickModel(NoxPixel pixel) const;

    NoxSightSegment GetViewpointCoordinatesFromPixel(NoxPixel pixel, const Nox3DViewpoint& viewpoint) const;
    NoxMathPoint2D GetViewpointCoordinatesFromPixel(NoxPixel pixel, const Nox2DViewpoint& viewpoint) const;

    // Input.

    NoxViewerMouse GetMouse() { return NoxViewerMouse(*this); }
    NoxPixel GetMousePosition() const;

    /// Makes the viewer selectable: what its own callbacks leave of its gestures goes to `receiver`, an editor's
    /// selector as a rule. Without one, as at first, gestures climb the fathers and reach no active command.
    void SetGestureReceiver(NoxCommand* receiver) { _gestureReceiver = receiver; }
    NoxCommand* GetGestureReceiver() const { return _gestureReceiver.get(); }

    /// In preselect mode the object under the pointer is preactivated, and is in the PSO attached to its viewpoint.
    bool IsPreselectModeOn() const { return _preselects; }
    void SetPreselectModeOn() { _preselects = true; }
    void SetPreselectModeOff();

    /// Gives all input to an indicator for as long as it lives, and answers the former one. Null stands for the default
    /// one, which takes only the drags from empty space.
    NoxIndicator* SetIndicator(NoxIndicator* indicator);
    NoxIndicator* GetIndicator() const;
    /// Holds the style and the behaviour of the default trap, which the viewer itself reports.
    NoxIndicator& GetDefaultBackgroundIndicator() const { return *_backgroundIndicator; }

    /// The pane has the mouse over its items for as long as it lives. Null for none.
    void SetPane(NoxViewerPane* pane);
    NoxViewerPane* GetPane() const;

    /// Sends NoxManipulator::GetRAZActivate at every press.
    NoxManipulator& GetManipulatorToActivate() const { return *_manipulatorToActivate; }

    NoxDlgContextualMenu& GetContextualMenu() const { return *_contextualMenu; }

    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification* notification) override;
    void ReceiveDrag(NoxDlgDragNotification& notification) override;
    void LogicalDeath() override;
    std::string_view GetKind() const override { return "viewer"; }

protected:
    NoxViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, NoxHandle<NoxVizViewer> vizViewer);

    void OnResize() override;
    /// Gives up the trap that an indicator is waiting for.
    bool OnEscape() override;

private:
    friend class NoxViewerMouse;
    friend class nox::GestureRouter;

    NoxViewpoint* FindViewpointFor(const NoxRep& rep) const;
    void SendGesture(NoxNotification& gesture);

    NoxHandle<NoxVizViewer> _vizViewer;
    NoxHandle<NoxIndicator> _backgroundIndicator;
    NoxHandle<NoxManipulator> _manipulatorToActivate;
    NoxHandle<NoxDlgContextualMenu> _contextualMenu;
    std::unique_ptr<nox::GestureRouter> _router;
    NoxWeak<NoxCommand> _gestureReceiver;
    NoxWeak<NoxIndicator> _indicator;
    NoxWeak<NoxViewerPane> _pane;
    NoxWeak<NoxDialog> _overview;
    NoxWeak<Nox2DViewpoint> _overviewViewpoint;
    NoxBackgroundColor _background;
    NoxBackgroundColor _savedBackground;
    std::uint32_t _viewMode = kViewShadedWithEdges;
    bool _preselects = false;
    bool _fullScreen = false;
    bool _drillSelector = true;
};
