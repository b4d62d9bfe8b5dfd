#pragma once

#include "Nox3DViewer.h"
#include "NoxI3DMultiViewpointViewer.h"

#include <vector>

class NoxViewpointEditor;

/// The 3D viewer of a document window, as opposed to a preview in a dialog. It can be split into cells.
class NOX_API NoxNavigation3DViewer : public Nox3DViewer, public NoxI3DMultiViewpointViewer {
    NOX_CLASS(NoxNavigation3DViewer, Nox3DViewer, NoxI3DMultiViewpointViewer);

    NoxNavigation3DViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, int width, int height);
    ~NoxNavigation3DViewer() override;

    /// The state of the small axis system in a corner. It is kept, and not drawn.
    bool IsReferenceAxisShown() const { return _axisShown; }
    void ShowReferenceAxis(bool shown) { _axisShown = shown; }
    bool IsAxisPickable() const { return _axisPickable; }
    void SetAxisPickable(bool pickable) { _axisPickable = pickable; }

    // The split: see NoxI3DMultiViewpointViewer.

    NoxViewConfig* GetViewConfig() override { return _config.get(); }
    void SetViewConfig(NoxViewConfig* config) override;
    bool RegisterViewpoint(Nox3DViewpoint& viewpoint, int frame, int takeOwnership,
                           const NoxUnicodeString& name) override;
    std::vector<NoxDefinedViewpoint*> GetViewpointCells() override;
    int GetViewpointCount() override;
    int GetMode() override { return _synchronised; }
    void SetMode(int synchronised) override { _synchronised = synchronised; }
    void Reframe(int all) override;
    using NoxViewer::Reframe;

    void LogicalDeath() override;

private:
    void TakeOutCells();
    void PlaceCell(NoxDefinedViewpoint& cell);
    void PlaceCells();

    NoxHandle<NoxViewConfig> _config;
    /// The cells' viewpoints other than the home one, which the viewer owns anyway.
    std::vector<NoxHandle<Nox3DViewpoint>> _cellViewpoints;
    /// The home viewpoint's own editor, while a cell's takes its place.
    NoxHandle<NoxViewpointEditor> _homeEditor;
    int _synchronised = 0;
    bool _axisShown = true;
    bool _axisPickable = false;
};
