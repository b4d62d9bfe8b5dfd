#pragma once

#include "NoxBaseUnknown.h"
#include "NoxWeak.h"

#include <cstdint>

class Nox2DViewpoint;
class Nox3DViewpoint;
class NoxSupport;
class NoxViewpoint;

struct NoxGraphicSize {
    int width = 0;
    int height = 0;
};

/// The part of a viewer that is not a widget: its support and its viewpoints. It owns the viewpoints that it makes,
/// whether they are added or not: a 2D one and, in front, the overlay.
class NOX_API NoxVizViewer : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxVizViewer, NoxBaseUnknown);

    /// Sent once when an interaction ends, if any redraw was asked for, but never inside a transaction of graphic
    /// properties or a walk of the scene: then it waits for their end. A request made by a subscriber waits for the
    /// end of the next interaction.
    static constexpr const char* VIEWER_UPDATE = "NoxVizViewerVIEWER_UPDATEEvt";
    static constexpr const char* VIEWER_MAINVIEWPOINT_CHANGED = "NoxVizViewerVIEWER_MAINVIEWPOINT_CHANGEDEvt";
    /// Sent after AddViewpoint or RemoveViewpoint changed the viewpoints drawn; not when a viewpoint dies while added.
    static constexpr const char* VIEWER_VIEWPOINTS_CHANGED = "NoxVizViewerVIEWER_VIEWPOINTS_CHANGEDEvt";
    /// The last chance to remove a viewpoint: those still added afterwards are released.
    static constexpr const char* VIEWER_DESTROYED = "NoxVizViewerVIEWER_DESTROYEDEvt";

    NoxVizViewer(int width, int height);
    NoxVizViewer(const NoxVizViewer&) = delete;
    NoxVizViewer& operator=(const NoxVizViewer&) = delete;
    ~NoxVizViewer() override;

    NoxSupport& GetSupport() const;
    NoxGraphicSize GetGraphicSize() const;
    void SetGraphicSize(int width, int height);

    /// Only added viewpoints are drawn and picked. Adding takes no count, and removing frees nothing. Of those added in
    /// front, the overlay stays frontmost.
    void AddViewpoint(NoxViewpoint& viewpoint, bool inFront = false);
    void RemoveViewpoint(NoxViewpoint& viewpoint);

    /// Never null: when a main viewpoint dies, the viewer's own takes its place.
    NoxViewpoint* GetMainViewpoint() const;
    void SetMainViewpoint(NoxViewpoint& viewpoint);

    /// The last of its kind that was made main. A 2D viewer has no 3D one.
    Nox3DViewpoint* GetMain3DViewpoint() const;
    Nox2DViewpoint* GetMain2DViewpoint() const;

    /// The 3D viewpoint that the viewer made, which it falls back on; null for a 2D viewer.
    Nox3DViewpoint* GetHome3DViewpoint() const { return _home3D.get(); }

    /// Its origin is the middle of the viewer, and its unit the pixel.
    Nox2DViewpoint* GetOverlayViewpoint() const;

    /// Asks for a redraw. No pixel is made until somebody wants a picture.
    void Draw();
    std::uint64_t GetDrawRequestCount() const { return _drawRequestCount; }

    /// The code of the pointer's shape; 0 is the arrow.
    int GetCursor() const { return _cursor; }
    void SetCursor(int cursor) { _cursor = cursor; }

protected:
    /// With a 3D viewpoint, that one is the main one, and lies behind the others.
    NoxVizViewer(int width, int height, NoxHandle<Nox3DViewpoint> home3D);

private:
    void OnLastRelease() override;

    NoxHandle<NoxSupport> _support;
    NoxHandle<Nox3DViewpoint> _home3D;
    NoxHandle<Nox2DViewpoint> _home2D;
    NoxHandle<Nox2DViewpoint> _overlay;
    NoxWeak<Nox3DViewpoint> _main3D;
    NoxWeak<Nox2DViewpoint> _main2D;
    NoxWeak<NoxViewpoint> _main;
    std::uint64_t _drawRequestCount = 0;
    int _cursor = 0;
    bool _updatePending = false;
};

/// Also makes the home 3D viewpoint. Its 2D viewpoint is for the tree.
class NOX_API NoxViz3DViewer : public NoxVizViewer {
    NOX_CLASS(NoxViz3DViewer, NoxVizViewer);

    NoxViz3DViewer(int width, int height);
};
