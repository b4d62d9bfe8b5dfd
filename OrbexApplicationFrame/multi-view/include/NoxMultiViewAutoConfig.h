#pragma once

#include "NoxApi.h"
#include "NoxMathPoint.h"
#include "NoxStandardViewSet.h"
#include "NoxWeak.h"

#include <array>

class Nox2DBagRep;
class NoxViewer;

/// The automatic split: a two-by-two layout whose main cell shows the model in an isometric view and whose three
/// other cells show the standard views that face that camera, all derived from the Front view of its own set.
/// Its keys are in the repository "NoxMultiViewSetting", beside the wizard's and the manual layout's.
class NOX_API NoxMultiViewAutoConfig {
public:
    static constexpr std::string_view kRepository = "NoxMultiViewSetting";
    /// The cells of the preview's 3 by 3 grid that hold the four isometric pictures, by main view.
    static constexpr std::array<int, 4> kMainViewCells = {0, 2, 6, 8};
    /// The upper left cell.
    static constexpr int kDefaultMainView = 2;

    /// For a preview of that size.
    NoxMultiViewAutoConfig(int previewWidth, int previewHeight);

    void ReadSettings();
    /// The format before "MVWWhichConfig" existed: the Front frame as axis indices and an anchor corner.
    void ReadOldSettings();
    /// Writes the new format and saves the repository.
    void WriteSettings();
    /// Splits the viewer of the current window. Without a current window, the viewer of the last call, if it lives.
    void ApplyToViewer();

    /// Cells 0, 2, 6 and 8 of the preview choose the main view; others change nothing.
    void SetMainViewCell(int cell);
    int GetMainView() const { return _mainView; }
    /// The preview cell of the main view, which the preview highlights.
    int GetMainViewCell() const { return _mainViewCell; }
    int GetPreviewWidth() const { return _previewWidth; }
    int GetPreviewHeight() const { return _previewHeight; }

    int GetSynchronisation() const { return _synchronisation; }
    void SetSynchronisation(int synchronisation) { _synchronisation = synchronisation; }
    int GetRotationLock() const { return _rotationLock; }
    void SetRotationLock(int lock) { _rotationLock = lock; }
    int GetTranslationLock() const { return _translationLock; }
    void SetTranslationLock(int lock) { _translationLock = lock; }

    /// Turns Front, Left, Right, Top and Bottom by the quarter turn of a preview handle (codes 1 to 6).
    void ApplyHandle(int code);
    /// The isometric camera of a corner of the layout (0 lower left, 1 lower right, 2 upper left, 3 upper right).
    void ComputeIsoFrame(int corner, NoxMathVector& sight, NoxMathVector& up) const;

    // The preview: the views unfolded on a 3 by 3 grid of cells a quarter of the preview's side, an eighth of it from
    // its edges, with the Front view in the middle and the four isometric pictures in the corners. Cell = column +
    // 3 x row, from the lower left. Each drawing does nothing without a bag, and asks for pictures, which is slow.

    /// The outlines of the nine cells.
    void DrawLayout(Nox2DBagRep* bag) const;
    /// The highlight of the main view's two-by-two block, which holds the views that the split shows.
    void DrawSelection(Nox2DBagRep* bag);
    /// The four isometric pictures, and the five standard views with their axis markers.
    void DrawViews(Nox2DBagRep* bag);
    /// One standard view's picture and axis marker, centred there.
    void DrawView(const NoxStandardViewRecord* record, float x, float y, Nox2DBagRep* bag) const;
    /// The cell under a point of the preview, or -1.
    int CellAt(int x, int y) const;
    /// The side view of that cell becomes the front; then the pictures are drawn again.
    void TurnToCell(int cell, Nox2DBagRep* bag);
    /// The corners of the highlight, from the lower left, anticlockwise.
    const std::array<NoxMathPoint2Df, 4>& GetHighlight() const { return _highlight; }

    NoxStandardViewSet& GetStandardViewSet() { return _views; }
    const std::array<NoxMathPoint2Df, 4>& GetAnchors() const { return _anchors; }

private:
    /// The view of each cell of the layout, row 1 first, for a main view.
    NoxStandardViewSet::View ViewOfCell(int cell) const;
    void TurnCells(NoxViewer& viewer, class NoxI3DMultiViewpointViewer& split);
    NoxViewer* FindViewer();
    float CellWidth() const { return static_cast<float>(_previewWidth * 0.25); }
    float CellHeight() const { return static_cast<float>(_previewHeight * 0.25); }

    int _mainView = kDefaultMainView;
    int _previewWidth;
    int _previewHeight;
    int _mainViewCell = 0;
    std::array<NoxMathPoint2Df, 4> _highlight{};
    int _synchronisation = 0;
    int _rotationLock = 0;
    int _translationLock = 0;
    NoxWeak<NoxViewer> _viewer;
    NoxStandardViewSet _views;
    std::array<NoxMathPoint2Df, 4> _anchors;
};
