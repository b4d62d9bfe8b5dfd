#pragma once

#include "NoxApi.h"
#include "NoxHandle.h"
#include "NoxMathPoint.h"
#include "NoxStandardViewSet.h"
#include "NoxWeak.h"

#include <array>
#include <vector>

class Nox2DBagRep;
class Nox3DViewpoint;
class NoxViewConfig;
class NoxViewer;

/// One node of a manual layout: an inner node that cuts its rectangle into rows (from the bottom) and columns at
/// cumulative fractions, or a leaf that shows one view. Preview coordinates have y upwards.
struct NOX_API NoxMultiViewCell {
    /// The natural up of the isometric direction that a new cell has.
    static const NoxMathVector kDefaultIsoUp;

    int rows = 1;
    int columns = 1;
    std::vector<float> rowBounds;
    std::vector<float> columnBounds;
    /// (x0, y0), (x1, y0), (x1, y1), (x0, y1) and (x0, y0) again.
    std::array<NoxMathPoint2Df, 5> outline{};
    /// The picture's place: (xa, ya), (xb, ya), (xa, yb), (xb, yb), a tenth of the cell in from each side.
    std::array<NoxMathPoint2Df, 4> innerBox{};
    /// Row by row from the bottom: the child of row r and column c is children[columns x r + c].
    std::vector<NoxMultiViewCell> children;

    NoxStandardViewRecord view;
    int isometric = 0;
    /// An index into the eight isometric directions of the standard view set.
    int isoDirection = NoxStandardViewSet::kDefaultIsoDirection;
    NoxMathVector isoUp = kDefaultIsoUp;
    /// A quarter turn of a standard view in its picture, in degrees: 0, 90, 180 or 270.
    int orientation = 0;
    int rotationLock = 0;
    int translationLock = 0;

    bool IsLeaf() const { return children.empty(); }
    /// Bounds included.
    bool Contains(float x, float y) const;
    /// The leaves below, depth first in child order: the order of the views' stored keys.
    std::vector<NoxMultiViewCell*> GetLeaves();
    std::vector<const NoxMultiViewCell*> GetLeaves() const;
};

/// The manual split: five layouts, each a tree of cells with one view a cell, the cell selected in each, and the
/// synchronisation of the viewpoints. Its views are copies taken from its own standard view set. Its keys are in
/// the repository "NoxMultiViewSetting", beside the wizard's and the automatic layout's.
class NOX_API NoxMultiViewManualConfig {
public:
    static constexpr int kLayoutCount = 5;
    /// The layout of four views, which is also what an unknown stored layout becomes.
    static constexpr int kFourViews = 0;
    static constexpr int kIsometricView = NoxStandardViewSet::Isometric;

    /// For a preview of that size.
    NoxMultiViewManualConfig(int previewWidth, int previewHeight);

    /// The current layout, its views and the synchronisation. Every key missing keeps the value in memory.
    void ReadSettings();
    void WriteSettings();
    /// Splits the viewer of the current window. Without a current window, the viewer of the last call, if it lives.
    void ApplyToViewer();
    /// Reads the standard views again; the cells keep theirs until a view is chosen for them.
    void ReloadStandardViews() { _views.ReadSettings(); }

    int GetLayout() const { return _layout; }
    /// Unchecked: its one caller passes a line of the layout combo.
    void SetLayout(int layout) { _layout = layout; }
    /// Gives the selected cell standard view 0 to 5, or the isometric view (6).
    void SetSelectedView(int view);
    /// Of the selected cell of the current layout; 0 without one.
    int GetRotationLock() const;
    void SetRotationLock(int lock);
    int GetTranslationLock() const;
    void SetTranslationLock(int lock);
    int GetSynchronisation() const { return _synchronisation; }
    /// On, it clears the locks of every cell of every layout.
    void SetSynchronisation(int synchronisation);

    // The preview. Each drawing does nothing without a bag, and asks for pictures, which is slow.

    /// One outline a cell of the current layout.
    void DrawLayout(Nox2DBagRep* bag) const;
    /// The highlight of the selected cell.
    void DrawSelection(Nox2DBagRep* bag) const;
    /// The picture of every cell, and the axis marker of those that show a standard view.
    void DrawViews(Nox2DBagRep* bag) const;
    /// Selects the cell under the point, if any, and draws the highlight.
    void SelectAt(int x, int y, Nox2DBagRep* bag);
    /// Turns the view of the selected cell, as the preview's handles ask (codes 1 to 6).
    void ApplyHandle(int code);

    /// Null when the layout has no such cell. Cells count depth first, which is the order of their stored keys.
    NoxMultiViewCell* GetSelectedCell();
    const NoxMultiViewCell* GetSelectedCell() const;
    /// The selected cell of each layout, by its place depth first.
    const std::array<int, kLayoutCount>& GetSelectedCells() const { return _selected; }
    void SetSelectedCells(const std::array<int, kLayoutCount>& selected) { _selected = selected; }
    const NoxMultiViewCell& GetLayoutTree(int layout) const { return _trees[ValidLayout(layout)]; }
    NoxStandardViewSet& GetStandardViewSet() { return _views; }

private:
    static int ValidLayout(int layout) { return layout >= 0 && layout < kLayoutCount ? layout : kFourViews; }
    void BuildLayouts();
    void GiveStartViews();
    void ReadIsoSettings(NoxMultiViewCell& cell) const;
    /// The sight and up of a cell, as its viewpoint will show it.
    void SightAndUp(const NoxMultiViewCell& cell, NoxMathVector& sight, NoxMathVector& up) const;
    /// Splits the configuration as the cell is, and gives each of its cells a copy of the main viewpoint turned to
    /// the cell's view, which `viewpoints` holds.
    void BuildViewConfig(NoxViewConfig& config, const NoxMultiViewCell& cell, const Nox3DViewpoint& main,
                         std::vector<NoxHandle<Nox3DViewpoint>>& viewpoints) const;

    std::array<NoxMultiViewCell, kLayoutCount> _trees;
    NoxStandardViewSet _views;
    NoxWeak<NoxViewer> _viewer;
    int _synchronisation = 0;
    int _previewWidth;
    int _previewHeight;
    int _layout = kFourViews;
    /// The selected cell of each layout, by its place depth first.
    std::array<int, kLayoutCount> _selected{};
};
