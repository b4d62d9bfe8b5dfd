#pragma once

#include "Nox3DViewpoint.h"
#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <span>
#include <vector>

/// What one cell of a split viewer shows: a viewpoint, its locks and a name. The cell does not own the viewpoint;
/// a split viewer owns those that are registered with it (NoxI3DMultiViewpointViewer).
class NOX_API NoxDefinedViewpoint : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxDefinedViewpoint, NoxBaseUnknown);

public:
    explicit NoxDefinedViewpoint(int frame) : _frame(frame) {}

    /// 1 marks the cell of the viewer's main view; a viewer reads nothing into the other values.
    int GetMainFlag() const { return _main; }
    void SetMainFlag(int flag) { _main = flag; }
    /// Non-zero: the user cannot turn (translate) the camera of the cell.
    int GetRotationLock() const { return _rotationLock; }
    void SetRotationLock(int lock) { _rotationLock = lock; }
    int GetTranslationLock() const { return _translationLock; }
    void SetTranslationLock(int lock) { _translationLock = lock; }
    const NoxUnicodeString& GetName() const { return _name; }
    void SetName(const NoxUnicodeString& name) { _name = name; }

    /// Null while the cell has none, and once its viewpoint has died.
    Nox3DViewpoint* GetViewpoint() const { return _viewpoint.get(); }
    void SetViewpoint(Nox3DViewpoint* viewpoint) { _viewpoint = viewpoint; }

    /// Names the cell among all the cells of a process.
    int GetFrame() const { return _frame; }

private:
    NoxWeak<Nox3DViewpoint> _viewpoint;
    NoxUnicodeString _name;
    int _frame;
    int _main = 0;
    int _rotationLock = 0;
    int _translationLock = 0;
};

/// The layout of a split viewer: a tree whose inner nodes cut their rectangle into rows and columns and whose leaves
/// are cells, each with a NoxDefinedViewpoint. Rows count from the BOTTOM, and positions from 1.
class NOX_API NoxViewConfig : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxViewConfig, NoxBaseUnknown);

public:
    /// A rectangle in fractions of the viewer, from its bottom left corner.
    struct Area {
        double left = 0;
        double bottom = 0;
        double right = 1;
        double top = 1;
    };

    /// Unsplit: no cell. Split, each of its leaves is a cell.
    NoxViewConfig() = default;

    /// Replaces whatever this node held by rows x columns new cells. The bounds are cumulative fractions of this node's
    /// rectangle, one a row (column) but the last, which ends at 1: rows 2 with bounds {0.5} or {0.5, 1} halve it.
    /// Missing bounds share the rest evenly. False, and nothing changes, for a count below 1 or bounds that do not
    /// grow.
    bool SetRowAndCol(int rows, int columns, std::span<const double> rowBounds, std::span<const double> columnBounds);

    /// The sub-configurations, row by row from the bottom; empty for a cell.
    std::vector<NoxViewConfig*> GetConfigList() const;
    /// The row and column of a direct sub-configuration, from 1. False for any other.
    bool GetConfigPos(const NoxViewConfig& child, int& row, int& column) const;
    /// Null unless this is a cell.
    NoxDefinedViewpoint* GetDefinedVP() const { return _cell.get(); }
    /// The cells below, depth first.
    std::vector<NoxDefinedViewpoint*> GetDefinedVPList() const;
    /// Number of cells below, or 1 for a cell.
    int GetCellCount() const;
    /// The cell that shows that viewpoint; null when none does.
    NoxDefinedViewpoint* FindCell(const Nox3DViewpoint& viewpoint) const;

    /// The cell of that frame and its rectangle in fractions of the viewer; null when it has none.
    NoxDefinedViewpoint* FindCell(int frame, Area* area = nullptr) const;

private:
    void Collect(std::vector<NoxDefinedViewpoint*>& cells) const;
    NoxDefinedViewpoint* Find(int frame, const Area& mine, Area* area) const;

    int _rows = 0;
    int _columns = 0;
    std::vector<double> _rowBounds;
    std::vector<double> _columnBounds;
    std::vector<NoxHandle<NoxViewConfig>> _children;
    NoxHandle<NoxDefinedViewpoint> _cell;
};
