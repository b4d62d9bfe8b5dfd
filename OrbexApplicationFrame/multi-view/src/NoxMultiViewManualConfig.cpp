/*
 * Keeps five split layouts as trees of cells, lets the caller set the view and locks of the
 * selected leaf, and stores or installs the chosen layout. The constructor builds the trees and
 * gives the leaves their start views; ReadSettings and the setters then change leaves, and
 * ApplyToViewer copies the chosen tree into the viewer's configuration with a viewpoint for its
 * leaves. The leaf order of GetLeaves ties this together: it numbers the settings keys, the start
 * views and the selected cell, so reshaping a tree changes what stored settings mean.
 */
#include "NoxMultiViewManualConfig.h"

#include "Nox3DViewpoint.h"
#include "NoxCamera.h"
#include "NoxFrmCurrent.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxSettingRepository.h"
#include "NoxViewConfig.h"
#include "NoxViewer.h"
#include "ShownGeometryViewer.h"

#include <cmath>
#include <string>

namespace {

using enum NoxStandardViewSet::View;

constexpr std::string_view kRepository = "NoxMultiViewSetting";
// Bounds are running fractions of the parent cell, so each list ends in 1: three equal rows are
// {1/3, 2/3, 1}.
constexpr float kThird = 1.0F / 3;
constexpr float kTwoThirds = 2.0F / 3;
constexpr float kNarrow = 0.3F;
constexpr float kHalf = 0.5F;
constexpr double kInset = 0.1;
constexpr int kQuarterTurn = 90;

NoxMultiViewCell Leaf() {
    return {};
}

// Place reads the bounds without a size check, so there must be at least one per row and one per
// column. Children are listed row by row from the bottom.
NoxMultiViewCell Node(int rows, int columns, std::vector<float> rowBounds, std::vector<float> columnBounds,
                      std::vector<NoxMultiViewCell> children) {
    NoxMultiViewCell node;
    node.rows = rows;
    node.columns = columns;
    node.rowBounds = std::move(rowBounds);
    node.columnBounds = std::move(columnBounds);
    node.children = std::move(children);
    return node;
}

NoxMultiViewCell Leaves(int rows, int columns, std::vector<float> rowBounds, std::vector<float> columnBounds) {
    return Node(rows, columns, std::move(rowBounds), std::move(columnBounds),
                std::vector<NoxMultiViewCell>(static_cast<std::size_t>(rows * columns)));
}

/// Gives a cell and those below it their outline and inner box.
void Place(NoxMultiViewCell& cell, float x0, float y0, float x1, float y1) {
    // The first point is repeated to close the line. Contains relies on points 0 and 2 being the
    // lower left and upper right corners.
    cell.outline = {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}};
    const auto inset = [](float from, float to, double fraction) {
        return static_cast<float>(from + fraction * (to - from));
    };
    // A tenth comes off each side: a cell from 0 to 100 has its inner box from 10 to 90.
    const float xa = inset(x0, x1, kInset);
    const float xb = inset(x0, x1, 1 - kInset);
    const float ya = inset(y0, y1, kInset);
    const float yb = inset(y0, y1, 1 - kInset);
    cell.innerBox = {{{xa, ya}, {xb, ya}, {xa, yb}, {xb, yb}}};
    for (int row = 0; row < cell.rows; ++row) {
        for (int column = 0; column < cell.columns; ++column) {
            const int flat = cell.columns * row + column;
            const auto index = static_cast<std::size_t>(flat);
            // Places in the grid without a child are passed over, which also ends the recursion
            // where a cell has no children.
            if (index >= cell.children.size()) {
                continue;
            }
            // A bound is the far edge of its row or column; the near edge is the bound before it,
            // or the cell's own edge for the first. In a cell from 100 to 700, column bounds 0.3
            // and 1 give columns from 100 to 280 and from 280 to 700.
            const float left = column == 0 ? x0 : x0 + (x1 - x0) * cell.columnBounds[column - 1];
            const float right = x0 + (x1 - x0) * cell.columnBounds[column];
            const float bottom = row == 0 ? y0 : y0 + (y1 - y0) * cell.rowBounds[row - 1];
            const float top = y0 + (y1 - y0) * cell.rowBounds[row];
            Place(cell.children[index], left, bottom, right, top);
        }
    }
}

// Walks depth first in child order. The pointers lead into the tree itself, so they last only
// until its child vectors change.
template <class Cell>
void CollectLeaves(Cell& cell, std::vector<Cell*>& leaves) {
    if (cell.IsLeaf()) {
        leaves.push_back(&cell);
        return;
    }
    for (Cell& child : cell.children) {
        CollectLeaves(child, leaves);
    }
}

// The cell holds an index into the direction table, while the settings hold the code found there.
// The index is not checked, so a failed FindIsoDirection must not be stored in the cell.
int IsoCode(const NoxMultiViewCell& cell) {
    return NoxStandardViewSet::GetIsoDirections()[cell.isoDirection].code;
}

void SetViewFromCodes(NoxStandardViewRecord& view, int right, int up, int sight) {
    view.right = NoxStandardViewSet::CodeToVector(right);
    view.up = NoxStandardViewSet::CodeToVector(up);
    view.sight = NoxStandardViewSet::CodeToVector(sight);
    // The axis indices and the anchor corner follow from right and up, so they are renewed with
    // them to keep the record consistent.
    view.rightAxis = NoxStandardViewSet::AxisIndex(view.right);
    view.upAxis = NoxStandardViewSet::AxisIndex(view.up);
    view.anchorCorner = NoxStandardViewSet::AnchorCorner(view.right, view.up);
}

/// The keys of view n: "MVIsISO" + n, and so on.
std::string Key(std::string_view stem, int view, std::string_view suffix = {}) {
    // View 2 with the stem "ISO" and the suffix "UpX" gives "ISO2UpX".
    return std::string(stem).append(std::to_string(view)).append(suffix);
}

NoxSettingRepository* Repository() {
    return NoxSettingRepository::GetRepository(kRepository);
}

} // namespace

// Index 6 is a place in the direction table, so reordering that table changes this default.
const NoxMathVector NoxMultiViewCell::kDefaultIsoUp =
    NoxStandardViewSet::NaturalUp(NoxStandardViewSet::CodeToVector(NoxStandardViewSet::GetIsoDirections()[6].code));

std::vector<NoxMultiViewCell*> NoxMultiViewCell::GetLeaves() {
    std::vector<NoxMultiViewCell*> leaves;
    CollectLeaves(*this, leaves);
    return leaves;
}

std::vector<const NoxMultiViewCell*> NoxMultiViewCell::GetLeaves() const {
    std::vector<const NoxMultiViewCell*> leaves;
    CollectLeaves(*this, leaves);
    return leaves;
}

bool NoxMultiViewCell::Contains(float x, float y) const {
    // Edges count as inside, so a point on a border shared by two cells is in both.
    return outline[0].x <= x && x <= outline[2].x && outline[0].y <= y && y <= outline[2].y;
}

NoxMultiViewManualConfig::NoxMultiViewManualConfig(int previewWidth, int previewHeight)
    : _previewWidth(previewWidth), _previewHeight(previewHeight) {
    // The trees have to exist first, as the start views are written into their leaves.
    BuildLayouts();
    GiveStartViews();
}

void NoxMultiViewManualConfig::BuildLayouts() {
    // The place in this list is the layout number that MVLayout stores and that indexes _selected
    // and the start views, so reordering it changes the meaning of saved settings.
    _trees = {
        Leaves(2, 2, {kHalf, 1}, {kHalf, 1}),
        Node(1, 2, {1}, {kNarrow, 1}, {Leaves(3, 1, {kThird, kTwoThirds, 1}, {1}), Leaf()}),
        Node(2, 1, {kNarrow, 1}, {1}, {Leaves(1, 3, {1}, {kThird, kTwoThirds, 1}), Leaf()}),
        Leaves(2, 1, {kHalf, 1}, {1}),
        Leaves(1, 2, {1}, {kHalf, 1}),
    };
    const auto fraction = [](int size, double part) { return static_cast<float>(size * part); };
    for (NoxMultiViewCell& tree : _trees) {
        // An eighth of the preview stays free on each side: 800 by 600 gives x from 100 to 700 and
        // y from 75 to 525. The small cells of the second layout then end at x = 280 and meet at y
        // = 225 and y = 375.
        Place(tree, fraction(_previewWidth, 0.125), fraction(_previewHeight, 0.125), fraction(_previewWidth, 0.875),
              fraction(_previewHeight, 0.875));
    }
    // The middle one of the three small cells.
    _selected = {0, 1, 1, 0, 0};
}

void NoxMultiViewManualConfig::GiveStartViews() {
    struct Start {
        NoxStandardViewSet::View view;
        bool isometric;
    };
    // Each row follows the leaf order of its tree. In the second layout the small cells show
    // Front, Right and Top from the bottom up, and the large cell is isometric.
    const std::array<std::vector<Start>, kLayoutCount> starts = {{
        {{Rear, true}, {Front, false}, {Right, false}, {Top, false}},
        {{Front, false}, {Right, false}, {Top, false}, {Rear, true}},
        {{Front, false}, {Right, false}, {Top, false}, {Rear, true}},
        {{Right, true}, {Front, false}},
        {{Right, true}, {Front, false}},
    }};
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        const std::vector<NoxMultiViewCell*> leaves = _trees[layout].GetLeaves();
        for (std::size_t i = 0; i < leaves.size() && i < starts[layout].size(); ++i) {
            leaves[i]->view = _views.GetRecord(starts[layout][i].view);
            leaves[i]->isometric = starts[layout][i].isometric ? 1 : 0;
            ReadIsoSettings(*leaves[i]);
        }
    }
}

void NoxMultiViewManualConfig::ReadIsoSettings(NoxMultiViewCell& cell) const {
    const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(NoxStandardViewSet::kRepository);
    if (!repository) {
        return;
    }
    // The cell's own code stands in for a missing key. A code that is not in the table gives a
    // negative index and leaves the direction alone.
    if (const int found = NoxStandardViewSet::FindIsoDirection(repository->ReadSettingOr("Iso_Sight", IsoCode(cell)));
        found >= 0) {
        cell.isoDirection = found;
    }
    NoxMathVector up = cell.isoUp;
    repository->ReadSetting("Iso_Up_X", up[0]);
    repository->ReadSetting("Iso_Up_Y", up[1]);
    repository->ReadSetting("Iso_Up_Z", up[2]);
    // The components are read one by one and may mix stored and earlier values, so the length is
    // set right afterwards.
    cell.isoUp = NoxStandardViewSet::UnitForm(up);
}

void NoxMultiViewManualConfig::ReadSettings() {
    const NoxSettingRepository* const repository = Repository();
    if (!repository) {
        return;
    }
    // A layout that does not exist would index no tree: it reads as the first.
    _layout = ValidLayout(repository->ReadSettingOr("MVLayout", kFourViews));
    int view = 0;
    // Fills the leaves of the stored layout and leaves the other trees as they are. Views count
    // from 1, so the first leaf reads "MVIsISO1".
    for (NoxMultiViewCell* const cell : _trees[_layout].GetLeaves()) {
        ++view;
        repository->ReadSetting(Key("MVIsISO", view), cell->isometric);
        repository->ReadSetting(Key("MVTransLock", view), cell->translationLock);
        repository->ReadSetting(Key("MVRotateLock", view), cell->rotationLock);
        // The flag read above decides which keys apply: a direction and an up for an isometric
        // cell, three direction codes and an orientation for a standard one.
        if (cell->isometric == 1) {
            NoxMathVector up = cell->isoUp;
            repository->ReadSetting(Key("ISO", view, "UpX"), up[0]);
            repository->ReadSetting(Key("ISO", view, "UpY"), up[1]);
            repository->ReadSetting(Key("ISO", view, "UpZ"), up[2]);
            cell->isoUp = NoxStandardViewSet::UnitForm(up);
            if (const int found = NoxStandardViewSet::FindIsoDirection(
                    repository->ReadSettingOr(Key("ISO", view, "Sight"), IsoCode(*cell)));
                found >= 0) {
                cell->isoDirection = found;
            }
        } else {
            const NoxStandardViewRecord& current = cell->view;
            const int right =
                repository->ReadSettingOr(Key("MVRight", view), NoxStandardViewSet::VectorToCode(current.right));
            const int up = repository->ReadSettingOr(Key("MVUp", view), NoxStandardViewSet::VectorToCode(current.up));
            const int sight =
                repository->ReadSettingOr(Key("MVSight", view), NoxStandardViewSet::VectorToCode(current.sight));
            repository->ReadSetting(Key("MVOrient", view), cell->orientation);
            // The fallbacks above come from this same record, so it may be overwritten only after
            // the three codes are read.
            SetViewFromCodes(cell->view, right, up, sight);
        }
    }
    repository->ReadSetting("MultiViewManualSync", _synchronisation);
}

void NoxMultiViewManualConfig::WriteSettings() {
    NoxSettingRepository* const repository = Repository();
    if (!repository) {
        return;
    }
    repository->WriteSetting("MVLayout", _layout);
    int view = 0;
    // The order has to match ReadSettings, because the number alone ties a key to its cell. After
    // a change to a layout with fewer cells, the keys of the higher views are not rewritten, and
    // ReadSettings does not ask for them either.
    for (const NoxMultiViewCell* const cell : GetLayoutTree(_layout).GetLeaves()) {
        ++view;
        repository->WriteSetting(Key("MVIsISO", view), cell->isometric);
        repository->WriteSetting(Key("MVTransLock", view), cell->translationLock);
        repository->WriteSetting(Key("MVRotateLock", view), cell->rotationLock);
        if (cell->isometric == 1) {
            repository->WriteSetting(Key("ISO", view, "UpX"), cell->isoUp[0]);
            repository->WriteSetting(Key("ISO", view, "UpY"), cell->isoUp[1]);
            repository->WriteSetting(Key("ISO", view, "UpZ"), cell->isoUp[2]);
            repository->WriteSetting(Key("ISO", view, "Sight"), IsoCode(*cell));
        } else {
            repository->WriteSetting(Key("MVRight", view), NoxStandardViewSet::VectorToCode(cell->view.right));
            repository->WriteSetting(Key("MVUp", view), NoxStandardViewSet::VectorToCode(cell->view.up));
            repository->WriteSetting(Key("MVSight", view), NoxStandardViewSet::VectorToCode(cell->view.sight));
            repository->WriteSetting(Key("MVOrient", view), cell->orientation);
        }
    }
    repository->WriteSetting("MultiViewManualSync", _synchronisation);
    repository->SaveRepository();
}

NoxMultiViewCell* NoxMultiViewManualConfig::GetSelectedCell() {
    return const_cast<NoxMultiViewCell*>(std::as_const(*this).GetSelectedCell());
}

const NoxMultiViewCell* NoxMultiViewManualConfig::GetSelectedCell() const {
    const int layout = ValidLayout(_layout);
    const std::vector<const NoxMultiViewCell*> leaves = _trees[layout].GetLeaves();
    // A negative selection turns into a very large index, so this one comparison covers both ends
    // and gives null.
    const auto index = static_cast<std::size_t>(_selected[layout]);
    return index < leaves.size() ? leaves[index] : nullptr;
}

// Isometric reloads the stored direction and up but keeps the cell's last standard view. A number
// that is neither isometric nor a standard view also keeps that view, yet still clears the
// isometric flag and the orientation.
void NoxMultiViewManualConfig::SetSelectedView(int view) {
    NoxMultiViewCell* const cell = GetSelectedCell();
    if (!cell) {
        return;
    }
    cell->isometric = view == kIsometricView ? 1 : 0;
    if (view == kIsometricView) {
        ReadIsoSettings(*cell);
    }
    cell->orientation = 0;
    if (view >= NoxStandardViewSet::Front && view < kIsometricView) {
        cell->view = _views.GetRecord(static_cast<NoxStandardViewSet::View>(view));
    }
}

int NoxMultiViewManualConfig::GetRotationLock() const {
    const NoxMultiViewCell* const cell = GetSelectedCell();
    return cell ? cell->rotationLock : 0;
}

void NoxMultiViewManualConfig::SetRotationLock(int lock) {
    if (NoxMultiViewCell* const cell = GetSelectedCell()) {
        cell->rotationLock = lock;
    }
}

int NoxMultiViewManualConfig::GetTranslationLock() const {
    const NoxMultiViewCell* const cell = GetSelectedCell();
    return cell ? cell->translationLock : 0;
}

void NoxMultiViewManualConfig::SetTranslationLock(int lock) {
    if (NoxMultiViewCell* const cell = GetSelectedCell()) {
        cell->translationLock = lock;
    }
}

void NoxMultiViewManualConfig::SetSynchronisation(int synchronisation) {
    _synchronisation = synchronisation;
    if (synchronisation != 1) {
        return;
    }
    // Value 1 drops both locks in the leaves of all the trees, not just those of the chosen
    // layout. Other values leave the locks as they are.
    for (NoxMultiViewCell& tree : _trees) {
        for (NoxMultiViewCell* const cell : tree.GetLeaves()) {
            cell->rotationLock = cell->translationLock = 0;
        }
    }
}

void NoxMultiViewManualConfig::SightAndUp(const NoxMultiViewCell& cell, NoxMathVector& sight, NoxMathVector& up) const {
    if (cell.isometric == 1) {
        sight = NoxStandardViewSet::CodeToVector(IsoCode(cell));
        up = cell.isoUp;
        return;
    }
    sight = cell.view.sight;
    // The orientation, in degrees, rolls the picture by choosing which vector points up. With
    // right +X and up +Z, 0 gives +Z, 90 gives +X, 180 gives -Z and 270 gives -X.
    switch (cell.orientation) {
    case 0:
        up = NoxStandardViewSet::UnitForm(cell.view.up);
        break;
    case kQuarterTurn:
        up = NoxStandardViewSet::UnitForm(cell.view.right);
        break;
    case 2 * kQuarterTurn:
        up = NoxStandardViewSet::Opposite(cell.view.up);
        break;
    case 3 * kQuarterTurn:
        up = NoxStandardViewSet::Opposite(cell.view.right);
        break;
    default:
        up = {1, 0, 0};
        break;
    }
}

void NoxMultiViewManualConfig::ApplyToViewer() {
    if (const NoxFrmWindow* const window = NoxFrmGetCurrentWindow()) {
        _viewer = nox::view::GetShownGeometryViewer(*window);
    }
    // The viewer of an earlier call is not ours: it may have gone with its window.
    NoxViewer* const viewer = _viewer.get();
    const NoxI3DMultiViewpointViewer_var split = NoxQuery<NoxI3DMultiViewpointViewer>(viewer);
    Nox3DViewpoint* const main = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    const NoxHandle<NoxViewConfig> config = split ? split->GetViewConfig() : nullptr;
    if (!main || !config) {
        return;
    }
    // The configuration does not hold the viewpoints that it names: these do until the viewer takes them.
    std::vector<NoxHandle<Nox3DViewpoint>> viewpoints;
    // The leaves get their clones before the configuration is installed, and the handles in the
    // list outlive the registrations below.
    BuildViewConfig(*config, GetLayoutTree(_layout), *main, viewpoints);
    split->SetViewConfig(config.get());
    const std::vector<NoxDefinedViewpoint*> cells = config->GetDefinedVPList();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        NoxDefinedViewpoint& cell = *cells[i];
        if (i == 0 && cell.GetViewpoint()) {
            // The first cell shows the viewer's main viewpoint itself, with the camera made for it.
            const NoxICamera_var camera = CreateCameraFromViewpoint(*cell.GetViewpoint());
            // Lets go of the clone made for the first leaf, so its camera has to be taken before
            // this. The cell is then pointed at the main viewpoint instead.
            viewpoints.front() = nullptr;
            Nox3DViewpoint& home = *viewer->GetMain3DViewpoint();
            cell.SetViewpoint(&home);
            cell.SetMainFlag(1);
            ApplyCameraToViewpoint(home, *camera, 0);
        }
        if (Nox3DViewpoint* const viewpoint = cell.GetViewpoint()) {
            split->RegisterViewpoint(*viewpoint, cell.GetFrame(), 1, NoxUnicodeString("default"));
        }
    }
    split->SetMode(_synchronisation);
}

// Copies the tree of cells into a configuration of the same shape, child by child in order, and
// clones the main viewpoint for the leaves.
void NoxMultiViewManualConfig::BuildViewConfig(NoxViewConfig& config, const NoxMultiViewCell& cell,
                                               const Nox3DViewpoint& main,
                                               std::vector<NoxHandle<Nox3DViewpoint>>& viewpoints) const {
    if (!cell.IsLeaf()) {
        const std::vector<double> rows(cell.rowBounds.begin(), cell.rowBounds.end());
        const std::vector<double> columns(cell.columnBounds.begin(), cell.columnBounds.end());
        // The grid is set before the children are listed, since the recursion fills the
        // configurations that belong to this grid.
        config.SetRowAndCol(cell.rows, cell.columns, rows, columns);
        const std::vector<NoxViewConfig*> children = config.GetConfigList();
        for (std::size_t i = 0; i < children.size() && i < cell.children.size(); ++i) {
            BuildViewConfig(*children[i], cell.children[i], main, viewpoints);
        }
        return;
    }
    NoxDefinedViewpoint* const defined = config.GetDefinedVP();
    if (!defined) {
        return;
    }
    NoxMathVector sight;
    NoxMathVector up;
    SightAndUp(cell, sight, up);
    NoxHandle<Nox3DViewpoint> viewpoint = main.Clone();
    defined->SetViewpoint(viewpoint.get());
    defined->SetMainFlag(0);
    defined->SetTranslationLock(cell.translationLock);
    defined->SetRotationLock(cell.rotationLock);
    // The same target, from as far, along the cell's own sight.
    const NoxICamera_var camera = CreateCameraFromViewpoint(*viewpoint);
    if (const NoxI3DCamera_var view = NoxQuery<NoxI3DCamera>(camera.get())) {
        // With the target at the origin, a distance of 50 and a sight of -Z, the eye goes to (0,
        // 0, 50). Target and distance are read first, as moving the eye would change the distance.
        const NoxMathPoint target = view->GetTarget();
        const double distance = target.DistanceTo(view->GetEye());
        view->SetEye(target - distance * sight);
        view->SetTarget(target);
        view->SetSightDirection(sight);
        view->SetUpDirection(up);
        ApplyCameraToViewpoint(*viewpoint, *camera, 0);
    }
    // The cell was given a plain pointer, so the handle moves to the caller's list; if it ended
    // here, the cell could name a viewpoint that is gone. A viewpoint whose camera is not a 3D
    // camera is kept too, unturned.
    viewpoints.push_back(std::move(viewpoint));
}
