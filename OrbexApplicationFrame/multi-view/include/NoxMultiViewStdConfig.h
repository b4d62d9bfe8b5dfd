#pragma once

#include "NoxApi.h"
#include "NoxMathAxis.h"
#include "NoxMathPoint.h"
#include "NoxStandardViewSet.h"

#include <array>

class Nox2DBagRep;

/// What the wizard's Std page edits: a working copy of the standard views, the one selected (0 to 5, or 6 for the
/// isometric view), the isometric view, and the axis system that the views are taken in. Nothing reaches the
/// repository "NoxStandardViewSetting" or the viewer before WriteSettings and ApplyToViewer.
class NOX_API NoxMultiViewStdConfig {
public:
    static constexpr int kIsometricView = NoxStandardViewSet::Isometric;

    /// For a preview of that size.
    NoxMultiViewStdConfig(int previewWidth, int previewHeight);

    /// 0 to 5 selects that standard view, 6 the isometric view and keeps the standard one being edited.
    void SelectView(int view);
    int GetSelectedView() const { return _selectedView; }
    /// The sight, as the direction editors show it; untouched for an isometric direction without signs.
    void GetDirection(int& x, int& y, int& z) const;
    /// The sight from the editors: a standard view turns to it, the isometric view takes the direction of its signs.
    void SetDirection(int x, int y, int z);
    /// Turns the selected view as a preview handle asks (codes 1 to 6).
    void ApplyHandle(int code);
    /// The default views and the default isometric view; what is selected and the axis system stay.
    void ResetAll();
    int IsCoherent() const { return _views.IsCoherent(); }
    /// Rebuilds the other views from the selected one (the isometric view counts as Front).
    void CorrectFromSelected() { _views.Derive(_selectedView); }

    /// 1: the views are taken in the absolute axis system; else in the local one.
    void SetAxisFlag(int flag) { _axisFlag = flag == 1 ? 1 : 0; }
    int GetAxisFlag() const { return _axisFlag; }
    void SetLocalAxis(const NoxMathAxis& axis) { _localAxis = axis; }
    const NoxMathAxis& GetLocalAxis() const { return _localAxis; }

    void ReadSettings();
    void WriteSettings();
    /// Turns the camera of the current viewer to the selected view.
    void ApplyToViewer();

    // The preview, inside the configuration area. Each does nothing without a bag.

    void DrawLayout(Nox2DBagRep* bag) const;
    void DrawSelection(Nox2DBagRep* bag) const;
    /// The picture of the selected view, and the axis marker of a standard one. Slow: it asks for a picture.
    void DrawView(Nox2DBagRep* bag) const;

    NoxStandardViewSet& GetStandardViewSet() { return _views; }
    int GetIsoDirection() const { return _isoDirection; }
    const NoxMathVector& GetIsoUp() const { return _isoUp; }

private:
    NoxStandardViewRecord& GetSelectedRecord() { return _views.GetRecord(_selectedRecord); }
    const NoxStandardViewRecord& GetSelectedRecord() const { return _views.GetRecord(_selectedRecord); }
    void SightAndUp(NoxMathVector& sight, NoxMathVector& up) const;

    int _previewWidth;
    int _previewHeight;
    NoxStandardViewSet _views;
    NoxStandardViewSet::View _selectedRecord = NoxStandardViewSet::Front;
    int _selectedView = NoxStandardViewSet::Front;
    int _axisFlag = 1;
    NoxMathAxis _localAxis;
    int _isoDirection = NoxStandardViewSet::kDefaultIsoDirection;
    NoxMathVector _isoUp;
    std::array<NoxMathPoint2Df, 4> _rectangle;
};
