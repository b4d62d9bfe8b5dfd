/*
 * Holds a set of standard views, one isometric view and the axis system they are measured in, and
 * turns the camera of the current viewer to the selected one. The selected view decides whether
 * reading, typing and turning work on the isometric direction and its up vector or on the selected
 * standard record. SightAndUp makes the same choice for the camera and for the preview picture.
 * Edits change only this object until WriteSettings stores them, and ReadSettings reads the stored
 * values over the current ones.
 */
#include "NoxMultiViewStdConfig.h"

#include "NoxCamera.h"
#include "NoxFrmCurrent.h"
#include "NoxMathTransformation.h"
#include "NoxPreviewDrawing.h"
#include "NoxSettingRepository.h"
#include "NoxViewer.h"

#include <string>

namespace {

namespace preview = nox::preview;

constexpr int kCameraMode = 2;
// Both are fractions of the whole preview size, measured inwards from an edge of the rectangle. In
// a preview 200 wide, the marker's corner lies 20 from the edge and the end of its leg 80.
constexpr double kMarkerInset = 0.1;
constexpr double kMarkerReach = 0.4;

NoxSettingRepository* Repository() {
    return NoxSettingRepository::GetRepository(NoxStandardViewSet::kRepository);
}

// The cast cuts toward zero: 1.0 gives 1, -1.0 gives -1 and 0.7 gives 0.
int Truncated(double value) {
    return static_cast<int>(value);
}

} // namespace

NoxMultiViewStdConfig::NoxMultiViewStdConfig(int previewWidth, int previewHeight)
    : _previewWidth(previewWidth), _previewHeight(previewHeight),
      _isoUp(NoxStandardViewSet::NaturalUp(NoxStandardViewSet::IsoVector(NoxStandardViewSet::kDefaultIsoDirection))) {
    // The rectangle leaves an eighth of the preview free on each side: a width of 200 gives 25 and
    // 175. Its points run round from low x and low y, so 0 and 2 are opposite corners, which
    // DrawView needs for the size.
    const auto at = [](int size, double fraction) { return static_cast<float>(size * fraction); };
    const float left = at(previewWidth, 0.125);
    const float right = at(previewWidth, 0.875);
    const float bottom = at(previewHeight, 0.125);
    const float top = at(previewHeight, 0.875);
    _rectangle = {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

// A number out of range changes nothing. Choosing the isometric view leaves the last standard
// record in place, so GetSelectedRecord still has a standard view to return.
void NoxMultiViewStdConfig::SelectView(int view) {
    if (view < NoxStandardViewSet::Front || view > kIsometricView) {
        return;
    }
    _selectedView = view;
    if (view != kIsometricView) {
        _selectedRecord = static_cast<NoxStandardViewSet::View>(view);
    }
}

void NoxMultiViewStdConfig::GetDirection(int& x, int& y, int& z) const {
    if (_selectedView == kIsometricView) {
        // The components of a unit diagonal are smaller than 1 and would be cut to 0, so the signs
        // come from the direction's code instead.
        NoxStandardViewSet::DiagonalSigns(NoxStandardViewSet::GetIsoDirections()[_isoDirection].code, x, y, z);
        return;
    }
    const NoxMathVector& sight = GetSelectedRecord().sight;
    x = Truncated(sight[0]);
    y = Truncated(sight[1]);
    z = Truncated(sight[2]);
}

void NoxMultiViewStdConfig::SetDirection(int x, int y, int z) {
    const NoxMathVector typed(x, y, z);
    if (_selectedView == kIsometricView) {
        const NoxMathVector sight = NoxStandardViewSet::UnitForm(typed);
        // A typed direction that is not among the isometric ones is ignored. One that is found
        // also gets its natural up vector, which drops any earlier turn.
        if (const int found = NoxStandardViewSet::FindIsoDirection(NoxStandardViewSet::VectorToCode(sight));
            found >= 0) {
            _isoDirection = found;
            _isoUp = NoxStandardViewSet::NaturalUp(sight);
        }
        return;
    }
    NoxStandardViewRecord& record = GetSelectedRecord();
    record.sight = NoxStandardViewSet::UnitForm(typed);
    // The up vector must not be parallel to the sight, or their cross product would be zero. A
    // typed (0, 0, -1) therefore takes X as up, which makes the right vector (0, -1, 0).
    record.up = z != 0 ? NoxMathVector(1, 0, 0) : NoxMathVector(0, 0, 1);
    record.right = NoxStandardViewSet::UnitCross(record.sight, record.up);
    // The axis letters and the marker corner are derived from the two vectors above, so they must
    // be renewed after them. DrawView reads them from the record.
    record.rightAxis = NoxStandardViewSet::AxisIndex(record.right);
    record.upAxis = NoxStandardViewSet::AxisIndex(record.up);
    record.anchorCorner = NoxStandardViewSet::AnchorCorner(record.right, record.up);
}

void NoxMultiViewStdConfig::ApplyHandle(int code) {
    if (_selectedView == kIsometricView) {
        NoxStandardViewSet::TurnIsometric(_isoDirection, _isoUp, code);
    } else {
        NoxStandardViewSet::TurnRecord(GetSelectedRecord(), code);
    }
}

// Puts the front view back to looking along negative X with Z up, and derives from it. The right
// vector is sight cross up: (-1, 0, 0) x (0, 0, 1) = (0, 1, 0). The selected view, the axis flag
// and the picked axes stay as they are.
void NoxMultiViewStdConfig::ResetAll() {
    NoxStandardViewRecord& front = _views.GetRecord(NoxStandardViewSet::Front);
    front.sight = {-1, 0, 0};
    front.up = {0, 0, 1};
    front.right = {0, 1, 0};
    _views.Derive(NoxStandardViewSet::Front);
    _isoDirection = NoxStandardViewSet::kDefaultIsoDirection;
    _isoUp = NoxStandardViewSet::NaturalUp(NoxStandardViewSet::IsoVector(_isoDirection));
}

void NoxMultiViewStdConfig::ReadSettings() {
    const NoxSettingRepository* const repository = Repository();
    if (!repository) {
        return;
    }
    repository->ReadSetting("UseLocalAxis", _axisFlag);
    _views.ReadSettings();
    // The code of the current direction is the fallback, so a missing setting leaves the direction
    // alone. So does a code that is not in the table.
    const int isoCode = NoxStandardViewSet::GetIsoDirections()[_isoDirection].code;
    if (const int found = NoxStandardViewSet::FindIsoDirection(repository->ReadSettingOr("Iso_Sight", isoCode));
        found >= 0) {
        _isoDirection = found;
    }
    // The components are read over a copy of the current up vector, and the result is brought to
    // unit length before it replaces the old one.
    NoxMathVector up = _isoUp;
    repository->ReadSetting("Iso_Up_X", up[0]);
    repository->ReadSetting("Iso_Up_Y", up[1]);
    repository->ReadSetting("Iso_Up_Z", up[2]);
    _isoUp = NoxStandardViewSet::UnitForm(up);
    // The picked axes come back with their session, or the next Apply would store the absolute ones over them. An
    // edited pair that spans no plane is left out.
    std::array<double, 3> first{};
    std::array<double, 3> second{};
    if (repository->ReadSetting("FirstAxis", first) == 3 && repository->ReadSetting("SecondAxis", second) == 3) {
        const NoxMathVector u(first[0], first[1], first[2]);
        const NoxMathVector v(second[0], second[1], second[2]);
        // Parallel axes such as (1, 0, 0) and (2, 0, 0) have a zero cross product and are skipped.
        // Otherwise the product becomes the third direction, and the origin stays.
        if (!u.Cross(v).IsZero()) {
            _localAxis = NoxMathAxis(_localAxis.GetOrigin(), u, v, u.Cross(v));
        }
    }
}

void NoxMultiViewStdConfig::WriteSettings() {
    NoxSettingRepository* const repository = Repository();
    if (!repository) {
        return;
    }
    _views.WriteViews(*repository);
    // Kept as it always was: 1 stands for the ABSOLUTE axis system.
    repository->WriteSetting("UseLocalAxis", _axisFlag);
    // The direction is stored by its code, not its place in the table, and ReadSettings searches
    // for that code.
    repository->WriteSetting("Iso_Sight", NoxStandardViewSet::GetIsoDirections()[_isoDirection].code);
    repository->WriteSetting("Iso_Up_X", _isoUp[0]);
    repository->WriteSetting("Iso_Up_Y", _isoUp[1]);
    repository->WriteSetting("Iso_Up_Z", _isoUp[2]);
    const auto components = [](const NoxMathVector& v) { return std::array<double, 3>{v[0], v[1], v[2]}; };
    repository->WriteSetting("FirstAxis", components(_localAxis.GetFirstDirection()));
    repository->WriteSetting("SecondAxis", components(_localAxis.GetSecondDirection()));
    repository->SaveRepository();
}

// The vectors are relative to the axis system in use. The preview draws them as they are, while
// ApplyToViewer still has to transform them.
void NoxMultiViewStdConfig::SightAndUp(NoxMathVector& sight, NoxMathVector& up) const {
    if (_selectedView == kIsometricView) {
        sight = NoxStandardViewSet::IsoVector(_isoDirection);
        up = _isoUp;
    } else {
        sight = GetSelectedRecord().sight;
        up = GetSelectedRecord().up;
    }
}

void NoxMultiViewStdConfig::ApplyToViewer() {
    NoxViewer* const viewer = NoxFrmGetCurrentViewer();
    const NoxICamera_var camera = viewer ? CreateCameraFromViewer(*viewer) : nullptr;
    const NoxI3DCamera_var view = NoxQuery<NoxI3DCamera>(camera.get());
    if (!view) {
        return;
    }
    NoxMathVector sight;
    NoxMathVector up;
    SightAndUp(sight, up);
    // Flag 0 takes the picked axes, any other value the absolute ones.
    const NoxMathAxis axis = _axisFlag == 0 ? _localAxis : NoxMathOIJK;
    if (NoxMath3x3Matrix(axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection()).IsSingular()) {
        return; // Only an edited repository gives such an axis system.
    }
    const NoxMathTransformation toAxis(axis);
    const NoxMathPoint target = view->GetTarget();
    const double distance = target.DistanceTo(view->GetEye());
    // Steps back from the target against the sight, which must have unit length for the distance
    // to hold. With the target at the origin, a distance of 100 and sight (-1, 0, 0), the eye is
    // at (100, 0, 0) before the transformation.
    const NoxMathPoint eye = target - distance * sight;
    // The target is not set: the camera keeps its distance.
    view->SetUpDirection(NoxStandardViewSet::UnitForm(toAxis * up));
    view->SetEye(toAxis * eye);
    view->SetSightDirection(NoxStandardViewSet::UnitForm(toAxis * sight));
    view->SetMode(kCameraMode);
    ApplyCameraToViewer(*viewer, *camera);
}

void NoxMultiViewStdConfig::DrawLayout(Nox2DBagRep* bag) const {
    if (bag) {
        preview::AddOutline(*bag, _rectangle, NoxColorIndex::Outline);
    }
}

void NoxMultiViewStdConfig::DrawSelection(Nox2DBagRep* bag) const {
    if (bag) {
        preview::AddHighlight(*bag, _rectangle);
    }
}

void NoxMultiViewStdConfig::DrawView(Nox2DBagRep* bag) const {
    if (!bag) {
        return;
    }
    NoxMathVector sight;
    NoxMathVector up;
    SightAndUp(sight, up);
    const auto [left, bottom] = _rectangle[0];
    const auto [right, top] = _rectangle[2];
    preview::AddThumbnail(*bag, _rectangle[0], right - left, top - bottom, sight, up);
    if (_selectedView == kIsometricView) {
        return;
    }
    const NoxStandardViewRecord& record = GetSelectedRecord();
    const int corner = record.anchorCorner;
    if (corner < 0 || corner > 3) {
        return;
    }
    const bool fromRight = corner == 1 || corner == 2;
    const bool fromTop = corner == 2 || corner == 3;
    // Moves inwards from an edge: down from the right or top one, up from the left or bottom one.
    // For a right edge at 175 and a width of 200, the inset gives 155 and the reach 95.
    const auto along = [](float edge, bool back, int size, double fraction) {
        return static_cast<float>(back ? edge - fraction * size : edge + fraction * size);
    };
    const float vx = along(fromRight ? right : left, fromRight, _previewWidth, kMarkerInset);
    const float vy = along(fromTop ? top : bottom, fromTop, _previewHeight, kMarkerInset);
    const NoxMathPoint2Df v{vx, vy};
    const NoxMathPoint2Df u{along(fromRight ? right : left, fromRight, _previewWidth, kMarkerReach), vy};
    const NoxMathPoint2Df m{vx, along(fromTop ? top : bottom, fromTop, _previewHeight, kMarkerReach)};
    preview::AddLine(*bag, std::array{v, u});
    preview::AddLine(*bag, std::array{v, m});
    preview::AddAxisLetter(*bag, u, record.rightAxis);
    preview::AddAxisLetter(*bag, m, record.upAxis);
}
