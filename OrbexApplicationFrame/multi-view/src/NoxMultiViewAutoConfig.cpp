/*
 * Splits the viewer into 2 by 2 cells, one of them isometric and three showing standard views
 * derived from a single Front frame. The read methods fill the Front record and the main view
 * index, ApplyHandle turns the standard views by quarter turns, and ApplyToViewer installs the
 * split and then aims a camera for each cell. The main view index picks both the isometric corner
 * and the row of the cell table. When Front is read from settings, Derive has to follow before the
 * other views are used.
 */
#include "NoxMultiViewAutoConfig.h"

#include "Nox3DViewpoint.h"
#include "NoxCamera.h"
#include "NoxFrmCurrent.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxSettingRepository.h"
#include "NoxViewConfig.h"
#include "NoxViewer.h"
#include "ShownGeometryViewer.h"

#include <algorithm>

namespace {

using enum NoxStandardViewSet::View;

/// The automatic Front looks along +Y, with +X to the right and +Z up.
constexpr int kFrontSight = 2;
constexpr int kFrontRight = 0;
constexpr int kFrontUp = 4;
constexpr int kMainViewCount = 4;
constexpr double kHalf[] = {0.5, 1.0};

/// What each cell of the layout shows, row 1 (the bottom) first, for each main view.
constexpr NoxStandardViewSet::View kCellViews[kMainViewCount][kMainViewCount] = {
    {Isometric, Bottom, Left, Front},
    {Bottom, Isometric, Front, Right},
    {Left, Front, Isometric, Top},
    {Front, Right, Top, Isometric},
};
constexpr const char* kIsoNames[kMainViewCount] = {"ISO1", "ISO2", "ISO3", "ISO4"};

/// One vector of a quarter turn: `target` becomes the unit form of a x b, all taken before the turn.
enum Part : char { kNone, kR, kU, kS };
struct Cross {
    Part target = kNone;
    Part a = kNone;
    Part b = kNone;
};
using Turn = std::array<Cross, 2>;

// The second Cross keeps its defaults, and ApplyHandle skips a cross whose target is kNone, so up
// stays as it was.
constexpr Turn NewRight(Part a, Part b) {
    return {{{kR, a, b}}};
}
constexpr Turn NewUp(Part a, Part b) {
    return {{{kU, a, b}}};
}
/// Right and up both crossed with the sight, on the same side.
constexpr Turn WithSight(bool sightFirst) {
    // Swapping the operands negates a cross product, so the flag picks the sense of the roll about
    // the sight. With right +X, up +Z and sight +Y, sight first gives right -Z and up +X.
    return sightFirst ? Turn{{{kR, kS, kR}, {kU, kS, kU}}} : Turn{{{kR, kR, kS}, {kU, kU, kS}}};
}

// The inner rows of kTurns follow this order, so the two have to be changed together.
constexpr std::array<NoxStandardViewSet::View, 5> kTurnedViews = {Front, Left, Right, Top, Bottom};
// The outer index is the handle code less 1, the inner one the place in kTurnedViews. Code 1 on a
// Front with right +X and up +Z keeps up and makes right +X x +Z, which is -Y.
constexpr std::array<std::array<Turn, 5>, 6> kTurns = {{
    {NewRight(kR, kU), NewRight(kR, kU), NewRight(kR, kU), WithSight(true), WithSight(false)},
    {NewRight(kU, kR), NewRight(kU, kR), NewRight(kU, kR), WithSight(false), WithSight(true)},
    {NewUp(kR, kU), WithSight(true), WithSight(false), NewUp(kR, kU), NewUp(kR, kU)},
    {NewUp(kU, kR), WithSight(false), WithSight(true), NewUp(kU, kR), NewUp(kU, kR)},
    {WithSight(true), NewUp(kU, kR), NewUp(kR, kU), NewRight(kU, kR), NewRight(kR, kU)},
    {WithSight(false), NewUp(kR, kU), NewUp(kU, kR), NewRight(kR, kU), NewRight(kU, kR)},
}};

const NoxMathVector& PartOf(const NoxStandardViewRecord& record, Part part) {
    return part == kR ? record.right : part == kU ? record.up : record.sight;
}

NoxSettingRepository* Repository() {
    return NoxSettingRepository::GetRepository(NoxMultiViewAutoConfig::kRepository);
}

} // namespace

// The anchors are the lower left corners of the isometric thumbnails, in the corner order of
// ComputeIsoFrame: low left, low right, high left, high right. A preview 800 wide puts them at x =
// 100 and x = 500.
NoxMultiViewAutoConfig::NoxMultiViewAutoConfig(int previewWidth, int previewHeight)
    : _previewWidth(previewWidth), _previewHeight(previewHeight) {
    const float eighthW = static_cast<float>(previewWidth * 0.125);
    const float eighthH = static_cast<float>(previewHeight * 0.125);
    const float farW = static_cast<float>(previewWidth * 0.5) + eighthW;
    const float farH = static_cast<float>(previewHeight * 0.5) + eighthH;
    _anchors = {{{eighthW, eighthH}, {farW, eighthH}, {eighthW, farH}, {farW, farH}}};
}

void NoxMultiViewAutoConfig::ReadSettings() {
    const NoxSettingRepository* const repository = Repository();
    if (!repository) {
        return;
    }
    repository->ReadSetting("MultiViewAutoSync", _synchronisation);
    repository->ReadSetting("MultiViewAutoRotateLock", _rotationLock);
    repository->ReadSetting("MultiViewAutoTransLock", _translationLock);
    repository->ReadSetting("MultiViewMainView", _mainView);
    NoxStandardViewRecord& front = _views.GetRecord(Front);
    front.sight = NoxStandardViewSet::CodeToVector(repository->ReadSettingOr("Front_Sight", kFrontSight));
    front.right = NoxStandardViewSet::CodeToVector(repository->ReadSettingOr("Front_Right", kFrontRight));
    front.up = NoxStandardViewSet::CodeToVector(repository->ReadSettingOr("Front_Up", kFrontUp));
    _views.Derive(Front);
    // SetMainViewCell writes _mainView back from the cell it is given, so a stored 7 selects the
    // first cell and ends as 0.
    SetMainViewCell(_mainView >= 0 && _mainView < kMainViewCount ? kMainViewCells[_mainView] : kMainViewCells[0]);
}

void NoxMultiViewAutoConfig::ReadOldSettings() {
    const NoxSettingRepository* const repository = Repository();
    if (!repository) {
        return;
    }
    // Kept as it always was: one value runs through the keys, so a missing key repeats the one before.
    int value = 0;
    NoxStandardViewRecord& front = _views.GetRecord(Front);
    repository->ReadSetting("MVWBaseAnchor", value);
    front.anchorCorner = value;
    repository->ReadSetting("MVWBaseHorizontal", value);
    front.rightAxis = value;
    repository->ReadSetting("MVWBaseVertical", value);
    front.upAxis = value;
    repository->ReadSetting("MVWMainISOView", value);
    _mainView = value;
    repository->ReadSetting("MVPSyncOption", _synchronisation);
    repository->ReadSetting("MultiViewAutoRotateLock", _rotationLock);
    repository->ReadSetting("MultiViewAutoTransLock", _translationLock);
    // These keys give Front as an anchor corner and two axis indices, so its vectors have to be
    // formed before the other views are derived from them.
    NoxStandardViewSet::SetRecordFromAxes(front);
    _views.Derive(Front);
    SetMainViewCell(_mainView >= 0 && _mainView < kMainViewCount ? kMainViewCells[_mainView] : kMainViewCells[0]);
}

void NoxMultiViewAutoConfig::WriteSettings() {
    NoxSettingRepository* const repository = Repository();
    if (!repository) {
        return;
    }
    // Front is the one view written, because ReadSettings derives the others from it.
    const NoxStandardViewRecord& front = _views.GetRecord(Front);
    repository->WriteSetting("Front_Sight", NoxStandardViewSet::VectorToCode(front.sight));
    repository->WriteSetting("Front_Right", NoxStandardViewSet::VectorToCode(front.right));
    repository->WriteSetting("Front_Up", NoxStandardViewSet::VectorToCode(front.up));
    repository->WriteSetting("MultiViewMainView", _mainView);
    repository->WriteSetting("MultiViewAutoSync", _synchronisation);
    repository->WriteSetting("MultiViewAutoRotateLock", _rotationLock);
    repository->WriteSetting("MultiViewAutoTransLock", _translationLock);
    repository->SaveRepository();
}

NoxViewer* NoxMultiViewAutoConfig::FindViewer() {
    if (const NoxFrmWindow* const window = NoxFrmGetCurrentWindow()) {
        _viewer = nox::view::GetShownGeometryViewer(*window);
    }
    // The viewer of an earlier call is not ours: it may have gone with its window.
    return _viewer.get();
}

void NoxMultiViewAutoConfig::ApplyToViewer() {
    NoxViewer* const viewer = FindViewer();
    const NoxI3DMultiViewpointViewer_var split = NoxQuery<NoxI3DMultiViewpointViewer>(viewer);
    if (!split || !viewer->GetMain3DViewpoint()) {
        return;
    }
    const NoxHandle<NoxViewConfig> config = split->GetViewConfig();
    if (!config) {
        return;
    }
    config->SetRowAndCol(2, 2, kHalf, kHalf);
    for (NoxViewConfig* const child : config->GetConfigList()) {
        NoxDefinedViewpoint* const cell = child->GetDefinedVP();
        int row = 0;
        int column = 0;
        if (!cell || !config->GetConfigPos(*child, row, column)) {
            continue;
        }
        cell->SetViewpoint(nullptr);
        cell->SetMainFlag(0);
        // Rows and columns count from 1 but _mainView from 0: row 2, column 1 gives 1 * 2 + 0 = 2,
        // the upper left cell.
        if ((row - 1) * 2 + (column - 1) == _mainView) {
            cell->SetName("ISO");
            cell->SetMainFlag(1);
        }
    }
    // The configuration has to be installed first, because TurnCells reads it back from the split.
    split->SetViewConfig(config.get());
    TurnCells(*viewer, *split);
    split->SetMode(_synchronisation);
}

// Gives each cell a viewpoint, aims it with the shared camera and registers it in the cell's
// frame. The target is put back and the distance kept each time, so with unit sights one cell's
// aim does not shift the next.
void NoxMultiViewAutoConfig::TurnCells(NoxViewer& viewer, NoxI3DMultiViewpointViewer& split) {
    // The one camera of the main viewpoint, as the install left it, serves all four cells.
    const NoxICamera_var camera = CreateCameraFromViewpoint(*viewer.GetMain3DViewpoint());
    const NoxI3DCamera_var view = NoxQuery<NoxI3DCamera>(camera);
    int position = 0;
    for (NoxDefinedViewpoint* const cell : split.GetViewConfig()->GetDefinedVPList()) {
        const int index = position++;
        NoxHandle<Nox3DViewpoint> viewpoint;
        if (cell->GetMainFlag() == 1) {
            cell->SetRotationLock(0);
            cell->SetTranslationLock(0);
            viewpoint = viewer.GetMain3DViewpoint();
        } else {
            cell->SetRotationLock(_rotationLock);
            cell->SetTranslationLock(_translationLock);
            // The clone gives the cell a sight of its own; turning the shared main viewpoint would
            // turn the main cell with it.
            viewpoint = cell->GetMainFlag() == 0 ? viewer.GetMain3DViewpoint()->Clone()
                                                 : NoxHandle<Nox3DViewpoint>(viewer.GetMain3DViewpoint());
        }
        NoxUnicodeString name = "default";
        // The index test keeps ViewOfCell inside its table, as that method clamps the main view
        // but not the cell.
        if (view && index < kMainViewCount) {
            NoxStandardViewSet::View shown = ViewOfCell(index);
            if (shown == Isometric) {
                NoxStandardViewRecord& iso = _views.GetRecord(Isometric);
                ComputeIsoFrame(_mainView, iso.sight, iso.up);
                name = kIsoNames[std::clamp(_mainView, 0, kMainViewCount - 1)];
            }
            const NoxStandardViewRecord& record = _views.GetRecord(shown);
            // Target and distance are read before the eye moves. With the target at the origin, a
            // distance of 10 and a sight of +Y, the eye goes to (0, -10, 0).
            const NoxMathPoint target = view->GetTarget();
            const double distance = target.DistanceTo(view->GetEye());
            view->SetEye(target - distance * record.sight);
            view->SetTarget(target);
            view->SetSightDirection(record.sight);
            view->SetUpDirection(record.up);
            ApplyCameraToViewpoint(*viewpoint, *camera, 0);
        }
        split.RegisterViewpoint(*viewpoint, cell->GetFrame(), 1, name);
    }
}

NoxStandardViewSet::View NoxMultiViewAutoConfig::ViewOfCell(int cell) const {
    return kCellViews[std::clamp(_mainView, 0, kMainViewCount - 1)][cell];
}

// Takes a cell of the 3 by 3 preview grid. One that is not in kMainViewCells leaves the main view
// and the highlight as they were.
void NoxMultiViewAutoConfig::SetMainViewCell(int cell) {
    const auto found = std::ranges::find(kMainViewCells, cell);
    if (found == kMainViewCells.end()) {
        return;
    }
    _mainView = static_cast<int>(found - kMainViewCells.begin());
    _mainViewCell = cell;
    // The block reaches from the corner cell to the centre.
    const float x = static_cast<float>(_previewWidth * (cell % 3 == 0 ? 0.125 : 0.375));
    const float y = static_cast<float>(_previewHeight * (cell < 3 ? 0.125 : 0.375));
    const float width = 2 * CellWidth();
    const float height = 2 * CellHeight();
    _highlight = {{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
}

// Codes 1 to 6 turn the five unfolded views. Another code picks an empty turn, so the views are
// set again with the right and up they had. The isometric view is left out, since ComputeIsoFrame
// forms it from Front when asked.
void NoxMultiViewAutoConfig::ApplyHandle(int code) {
    const bool known = code >= 1 && code <= static_cast<int>(kTurns.size());
    std::array<NoxStandardViewRecord, kTurnedViews.size()> turned;
    for (std::size_t i = 0; i < kTurnedViews.size(); ++i) {
        const NoxStandardViewRecord& before = _views.GetRecord(kTurnedViews[i]);
        turned[i] = before;
        for (const Cross& cross : known ? kTurns[code - 1][i] : Turn{}) {
            if (cross.target != kNone) {
                const NoxMathVector value =
                    NoxStandardViewSet::UnitCross(PartOf(before, cross.a), PartOf(before, cross.b));
                (cross.target == kR ? turned[i].right : turned[i].up) = value;
            }
        }
    }
    // Stored in a second pass, once the last cross has been formed from the old records.
    for (std::size_t i = 0; i < kTurnedViews.size(); ++i) {
        _views.SetView(kTurnedViews[i], turned[i].right, turned[i].up);
    }
}

// The corner picks a point of a cube about the centre, and the sight runs from that point inwards.
// With right +X, up +Z and sight +Y, corner 3 is (1, -1, 1), the sight about (-0.577, 0.577,
// -0.577) and the up about (-0.408, 0.408, 0.816).
void NoxMultiViewAutoConfig::ComputeIsoFrame(int corner, NoxMathVector& sight, NoxMathVector& up) const {
    const NoxStandardViewRecord& front = _views.GetRecord(Front);
    const NoxMathVectorf r(front.right);
    const NoxMathVectorf u(front.up);
    const NoxMathVectorf s(front.sight);
    // Formed in single precision, as the stored frames always were.
    NoxMathVectorf corners[kMainViewCount] = {-r - u - s, r - u - s, -r + u - s, r + u - s};
    const NoxMathVectorf point = corner >= 0 && corner < kMainViewCount ? corners[corner] : NoxMathVectorf();
    sight = NoxStandardViewSet::UnitForm(-NoxMathVector(point));
    // Front's up is not square to the slanted sight. Crossing twice gives an up that is, and that
    // still leans towards Front's up.
    const NoxMathVector right = NoxStandardViewSet::UnitCross(sight, front.up);
    up = NoxStandardViewSet::UnitCross(right, sight);
}
