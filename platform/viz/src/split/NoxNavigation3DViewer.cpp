/*
 * Shows one model in several cells of one window, each with its own camera, and drives those
 * cameras together when asked. SetViewConfig installs a layout and gives the window back to the
 * home viewpoint; RegisterViewpoint then fills cells of that layout with viewpoints, so it has to
 * come second. PlaceCell turns a cell's fractions of the window into pixels, at registration and
 * again after a resize. Owned viewpoints get a CellEditor, which reads the locks of the current
 * layout and carries a turn or slide over to the other cells. The viewer keeps handles on the
 * owned viewpoints, except the home one, until the layout changes or the viewer dies.
 */
#include "NoxNavigation3DViewer.h"

#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxInteraction.h"
#include "NoxSupport.h"
#include "NoxVRLauncher.h"
#include "NoxViewConfig.h"
#include "NoxViewpointEditor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

/// Turns or slides the camera of one cell, unless its cell or its navigation mode forbids that, and with the split
/// synchronised the cameras of the other cells that do not lock it.
class CellEditor final : public NoxBasic3DViewpointEditor {
    NOX_CLASS(CellEditor, NoxBasic3DViewpointEditor);

public:
    CellEditor(NoxNavigation3DViewer& viewer, Nox3DViewpoint& viewpoint)
        : NoxBasic3DViewpointEditor("CellViewpointEditor", viewpoint), _viewer(&viewer) {}

    // The axis is taken before the checks, so also when the turn is then refused. A lock on the
    // driven cell stops everything: the other cells do not turn either.
    void Drive(const NoxViewer& viewer, NoxPixel from, NoxPixel to) override {
        Nox3DViewpoint* const camera = GetViewpoint();
        const std::optional<NoxMathLine> axis = TakeRotateAxis();
        if (!camera || !_viewer || from == to || !AllowsRotation() || IsRotationLocked(*camera)) {
            return;
        }
        if (axis) {
            // A turn about a line of the model is this cell's alone.
            TurnAbout(viewer, *camera, *axis, from, to);
            return;
        }
        // Computed once from the driven camera and applied to each of the others as it is, so
        // cameras that look in different directions keep their differences.
        const Turn turn = ComputeTurn(viewer, *camera, from, to);
        ApplyTurn(*camera, turn);
        if (!_viewer->GetMode()) {
            return;
        }
        for (NoxDefinedViewpoint* const cell : _viewer->GetViewpointCells()) {
            Nox3DViewpoint* const other = cell->GetViewpoint();
            // The driven camera has already turned, and a cell may have no viewpoint yet.
            if (other && other != camera && !cell->GetRotationLock()) {
                ApplyTurn(*other, turn);
            }
        }
    }

    // Works as Drive does, but under the translation locks: a cell that is locked against rotation
    // alone still slides with the others.
    void Slide(const NoxViewer& viewer, NoxPixel from, NoxPixel to) override {
        Nox3DViewpoint* const camera = GetViewpoint();
        if (!camera || !_viewer || from == to || !AllowsTranslation() || IsTranslationLocked(*camera)) {
            return;
        }
        const NoxMathVector slide = ComputeSlide(viewer, *camera, from, to);
        ApplySlide(*camera, slide);
        if (!_viewer->GetMode()) {
            return;
        }
        for (NoxDefinedViewpoint* const cell : _viewer->GetViewpointCells()) {
            Nox3DViewpoint* const other = cell->GetViewpoint();
            if (other && other != camera && !cell->GetTranslationLock()) {
                ApplySlide(*other, slide);
            }
        }
    }

private:
    // A camera that sits in no cell of the current layout counts as unlocked.
    bool IsRotationLocked(const Nox3DViewpoint& camera) const {
        const NoxDefinedViewpoint* const cell = _viewer->GetViewConfig()->FindCell(camera);
        return cell && cell->GetRotationLock();
    }
    bool IsTranslationLocked(const Nox3DViewpoint& camera) const {
        const NoxDefinedViewpoint* const cell = _viewer->GetViewConfig()->FindCell(camera);
        return cell && cell->GetTranslationLock();
    }

    // Weak, because the viewer holds the cell viewpoints and they hold this editor: a strong
    // handle would close a cycle that keeps all three alive.
    NoxWeak<NoxNavigation3DViewer> _viewer;
};

/// Cells meet without a gap: each edge is rounded once, whichever cell it bounds.
int ToPixels(double fraction, int size) {
    // In a window 801 pixels wide an edge at 0.5 gives 400.5 and rounds to 401: the left cell
    // takes 401 pixels and the right one starts at 401 with 400.
    return static_cast<int>(std::lround(fraction * size));
}

} // namespace

NoxNavigation3DViewer::NoxNavigation3DViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, int width,
                                             int height)
    : Nox3DViewer(parent, name, style, width, height), _config(NoxNew<NoxViewConfig>()),
      _picking(NoxNew<Nox3DPicking>(*this)) {
    // After the home viewpoint took the whole new size.
    AddCallback(this, &GetSupport(), NoxSupport::GRAPHICWINDOW_RESIZE, [this] { PlaceCells(); });
}

// For a viewer destroyed without LogicalDeath; after one, the list is already empty and this does
// nothing.
NoxNavigation3DViewer::~NoxNavigation3DViewer() {
    TakeOutCells();
}

// Remembers the editor of the viewpoint that is main at this moment. The type None, or a viewer
// without a 3D viewpoint, clears it.
void NoxNavigation3DViewer::StartViewpointManipulation(NoxViewpointManipulation type) {
    const Nox3DViewpoint* const main = GetMain3DViewpoint();
    _manipulatedEditor =
        main && type != NoxViewpointManipulation::None ? NoxCast<Nox3DViewpointEditor>(main->GetEditor()) : nullptr;
}

Nox3DViewpointEditor* NoxNavigation3DViewer::GetManipulatedViewpointEditor() const {
    return _manipulatedEditor.get();
}

void NoxNavigation3DViewer::LogicalDeath() {
    TakeOutCells();
    Nox3DViewer::LogicalDeath();
}

// The order matters: the main camera is copied before its cell goes, and the old cells leave
// before the new layout is installed. A null config stands for a fresh one.
void NoxNavigation3DViewer::SetViewConfig(NoxViewConfig* config) {
    Nox3DViewpoint& home = *GetVizViewer().GetHome3DViewpoint();
    if (Nox3DViewpoint* const main = GetMain3DViewpoint(); main && main != &home) {
        // The view the user was working in carries over to the home viewpoint, which becomes main
        // again below.
        home = *main;
    }
    // A window may still be walking the cells that it attached to: they live until the interaction ends.
    std::vector<NoxHandle<Nox3DViewpoint>> former = std::exchange(_cellViewpoints, {});
    for (const NoxHandle<Nox3DViewpoint>& viewpoint : former) {
        RemoveViewpoint(*viewpoint);
    }
    if (!former.empty()) {
        // The empty callback exists for what it captures: the handles are released when it is
        // destroyed.
        NoxInteraction::AtEnd(NoxInteraction::Phase::Changes, [former = std::move(former)] {});
    }
    if (_homeEditor) {
        // Only set when a cell had taken the home viewpoint and replaced its editor.
        home.SetEditor(std::exchange(_homeEditor, nullptr));
    }
    _config = config ? NoxHandle<NoxViewConfig>(config) : NoxNew<NoxViewConfig>();
    // A cell may have shrunk the home viewpoint to its own part of the window.
    home.SetViewport({0, 0, GetGraphicSize().width, GetGraphicSize().height});
    if (_config->GetDefinedVPList().empty()) {
        AddViewpoint(home);
    } else {
        // Shown again only in the cell that it is registered in.
        RemoveViewpoint(home);
    }
    SetMainViewpoint(home);
    Draw();
}

// With takeOwnership the cell is looked up by frame and bound to the viewpoint. Without it, the
// viewpoint must already sit in a cell, and frame and name are ignored. Returns false, with
// nothing changed, when no cell matches.
bool NoxNavigation3DViewer::RegisterViewpoint(Nox3DViewpoint& viewpoint, int frame, int takeOwnership,
                                              const NoxUnicodeString& name) {
    NoxDefinedViewpoint* const cell = takeOwnership ? _config->FindCell(frame) : _config->FindCell(viewpoint);
    if (!cell) {
        return false;
    }
    if (takeOwnership) {
        cell->SetViewpoint(&viewpoint);
        cell->SetName(name);
        Nox3DViewpoint& home = *GetVizViewer().GetHome3DViewpoint();
        if (&viewpoint != &home) {
            // Registering the same viewpoint again must not add a second handle to the list.
            if (std::ranges::find(_cellViewpoints, &viewpoint, &NoxHandle<Nox3DViewpoint>::get) ==
                _cellViewpoints.end()) {
                _cellViewpoints.emplace_back(&viewpoint);
            }
        } else if (!_homeEditor) {
            // Saved the first time only: on a second registration the current editor would be a
            // CellEditor, and the original would be lost.
            _homeEditor = home.GetEditor();
        }
        viewpoint.SetEditor(NoxNew<CellEditor>(*this, viewpoint));
    }
    // Placed before it is added, so that it does not first appear with a viewport from elsewhere.
    PlaceCell(*cell);
    AddViewpoint(viewpoint);
    return true;
}

std::vector<NoxDefinedViewpoint*> NoxNavigation3DViewer::GetViewpointCells() {
    return _config->GetDefinedVPList();
}

// Counts the cells whose viewpoint is really in the support; a cell without one, or whose
// viewpoint was removed since, does not count.
int NoxNavigation3DViewer::GetViewpointCount() {
    const std::vector<NoxDefinedViewpoint*> cells = GetViewpointCells();
    return static_cast<int>(std::ranges::count_if(cells, [this](const NoxDefinedViewpoint* cell) {
        return cell->GetViewpoint() && GetSupport().HasViewpoint(*cell->GetViewpoint());
    }));
}

// The value 1 reframes each cell that has a viewpoint; any other value reframes only the cell that
// shows the main viewpoint. The redraw is requested in both cases.
void NoxNavigation3DViewer::Reframe(int all) {
    const NoxGraphicSize size = GetGraphicSize();
    for (NoxDefinedViewpoint* const cell : GetViewpointCells()) {
        if (Nox3DViewpoint* const viewpoint = cell->GetViewpoint();
            viewpoint && (all == 1 || viewpoint == GetMain3DViewpoint())) {
            viewpoint->Reframe(size.width, size.height);
        }
    }
    Draw();
}

void NoxNavigation3DViewer::TakeOutCells() {
    // The support would release what is still added, and those counts are ours.
    for (const NoxHandle<Nox3DViewpoint>& viewpoint : std::exchange(_cellViewpoints, {})) {
        // The list was emptied before the loop, and the handles taken from it keep each viewpoint
        // alive while it is removed.
        RemoveViewpoint(*viewpoint);
    }
}

// The right half of an 800 by 600 window becomes left 400, bottom 0, width 400, height 600. A cell
// without a viewpoint, or outside the current layout, is left alone.
void NoxNavigation3DViewer::PlaceCell(NoxDefinedViewpoint& cell) {
    NoxViewConfig::Area area;
    Nox3DViewpoint* const viewpoint = cell.GetViewpoint();
    if (!viewpoint || !_config->FindCell(cell.GetFrame(), &area)) {
        return;
    }
    const auto [width, height] = GetGraphicSize();
    const int left = ToPixels(area.left, width);
    const int bottom = ToPixels(area.bottom, height);
    // Width and height come from rounded edges, not from a rounded size. In a window one pixel
    // wide the right half has both edges at 1, and the minimum turns its width of 0 into 1.
    viewpoint->SetViewport({left, bottom, std::max(ToPixels(area.right, width) - left, 1),
                            std::max(ToPixels(area.top, height) - bottom, 1)});
}

void NoxNavigation3DViewer::PlaceCells() {
    for (NoxDefinedViewpoint* const cell : GetViewpointCells()) {
        PlaceCell(*cell);
    }
}
