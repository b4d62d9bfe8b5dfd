#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxBounds.h"
#include "NoxMathBox.h"
#include "NoxRepContainer.h"

#include <functional>
#include <vector>

class NoxProjection;
class NoxRep;
class NoxRepPath;
class NoxSupport;
class NoxViewpointEditor;

/// Where both apply, preselection shows.
enum class NoxHighlight { None, Selected, Preselected };

/// A part of a viewer, in pixels from its BOTTOM left corner.
struct NoxViewportRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsSet() const { return width > 0 && height > 0; }
    bool operator==(const NoxViewportRect&) const = default;
};

/// A camera and the representations that it looks at. It counts none of them, and frees none when it dies.
/// Every `width` and `height` below is that of the whole viewer, in pixels.
class NOX_API NoxViewpoint : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxViewpoint, NoxBaseUnknown);

public:
    using HighlightSource = std::function<std::vector<NoxRepPath>()>;

    /// Sent by every setter of the camera, or once by the outermost `EndModification`.
    static constexpr const char* VIEWPOINT_MODIFIED = "NoxViewpointVIEWPOINT_MODIFIEDEvt";

    NoxViewpoint(const NoxViewpoint&) = delete;
    NoxViewpoint& operator=(const NoxViewpoint&) = delete;
    ~NoxViewpoint() override;

    void AddRep(NoxRep& rep) { _reps.AddChild(rep); }
    void RemoveRep(NoxRep& rep) { _reps.RemoveChild(rep); }
    bool HasRep(const NoxRep& rep) const { return _reps.HasChild(rep); }
    std::vector<NoxRep*> GetRepList() const { return _reps.GetChildren(); }

    /// Passing feedback: drawn last and in either space, never picked, and outside the bounds.
    void AddFurtiveRep(NoxRep& rep) { _furtiveReps.AddChild(rep); }
    void RemoveFurtiveRep(NoxRep& rep) { _furtiveReps.RemoveChild(rep); }
    std::vector<NoxRep*> GetFurtiveRepList() const { return _furtiveReps.GetChildren(); }

    /// The show space draws what is not hidden; the no-show space what is hidden or lies under a hidden bag.
    bool IsShowSpace() const { return _showSpace; }
    void SetShowSpace(bool showSpace) { _showSpace = showSpace; }

    /// Whether a printer gets what it shows; it does at first.
    void SetPrinted(bool printed) { _printed = printed; }

    /// Raised around the additions and removals that a record of the user's dialog is to hold. Kept only.
    bool GetAddToDialogFlag() const { return _addsToDialog; }
    void SetAddToDialogFlag(bool on) { _addsToDialog = on; }

    /// Without one, as at first, the user cannot move the camera.
    NoxViewpointEditor* GetEditor() const { return _editor.get(); }
    void SetEditor(NoxHandle<NoxViewpointEditor> editor);

    /// The source is asked for its paths whenever a picture is made, and only then. An empty one highlights nothing.
    void SetHighlightSource(NoxHighlight kind, HighlightSource source);

    /// While it is not set, the viewpoint fills the viewer.
    const NoxViewportRect& GetViewport() const { return _viewport; }
    void SetViewport(const NoxViewportRect& viewport) { _viewport = viewport; }
    /// The same in pixels from the TOP left.
    NoxMathBox2D GetPixelArea(double width, double height) const;

    const std::vector<NoxSupport*>& GetSupports() const { return _supports; }
    /// Asks the supports that it is added to for a redraw.
    void RequestRedraw();

    void BeginModification() { ++_modificationDepth; }
    void EndModification();

    /// Marks a continuous movement. The camera always goes straight to where it is set.
    void StartAnimation() { _animated = true; }
    void StopAnimation() { _animated = false; }

    /// Around what the present space shows, without what escapes culling. The cost is a walk of it all.
    NoxMathBox GetBoundingBox();
    Nox3DBoundingSphere GetBoundingSphere();

    /// Fits the bounding box into the viewport. An empty viewpoint keeps its camera.
    virtual void Reframe(double width, double height) = 0;
    virtual NoxProjection GetProjection(double width, double height) const = 0;
    virtual bool Is3D() const = 0;

protected:
    NoxViewpoint();

    void NotifyModified();
    void LeaveSupports();

private:
    friend class NoxSupport;
    friend class nox::Walk;

    std::vector<NoxRepPath> PullHighlights(NoxHighlight kind) const;

    NoxRepContainer _reps;
    NoxRepContainer _furtiveReps;
    HighlightSource _selection;
    HighlightSource _preselection;
    std::vector<NoxSupport*> _supports;
    NoxHandle<NoxViewpointEditor> _editor;
    NoxViewportRect _viewport;
    int _modificationDepth = 0;
    bool _showSpace = true;
    bool _animated = false;
    bool _printed = true;
    bool _addsToDialog = false;
};
