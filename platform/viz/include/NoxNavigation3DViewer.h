#pragma once

#include "Nox3DViewer.h"
#include "NoxI3DMultiViewpointViewer.h"

#include <vector>

class Nox3DPicking;
class Nox3DViewpointEditor;
class NoxViewpointEditor;

/// What an interactive manipulation of the camera does.
enum class NoxViewpointManipulation { None = 0, Rotate = 1 };

/// The 3D viewer of a document window, as opposed to a preview in a dialog. It can be split into cells.
class NOX_API NoxNavigation3DViewer : public Nox3DViewer, public NoxI3DMultiViewpointViewer {
    NOX_CLASS(NoxNavigation3DViewer, Nox3DViewer, NoxI3DMultiViewpointViewer);

    NoxNavigation3DViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, int width, int height);
    ~NoxNavigation3DViewer() override;

    /// The state of the small axis system in a corner. It is kept, and not drawn.
    void ShowReferenceAxis(bool shown) { _axisShown = shown; }
    void SetAxisPickable(bool pickable) { _axisPickable = pickable; }

    /// Makes the editor of the main 3D viewpoint the one that the next camera gesture drives, in this manner.
    void StartViewpointManipulation(NoxViewpointManipulation type);
    /// That editor, until another manipulation starts; null before any, or when the main viewpoint has no 3D editor.
    Nox3DViewpointEditor* GetManipulatedViewpointEditor() const;

    /// Picking with the virtual-reality pointer. Always there.
    Nox3DPicking& Get3DPicking() const { return *_picking; }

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
    NoxHandle<Nox3DPicking> _picking;
    NoxWeak<Nox3DViewpointEditor> _manipulatedEditor;
    int _synchronised = 0;
    bool _axisShown = true;
    bool _axisPickable = false;
};
