/*
 * Describes how a window is split, as a tree in which a node is either one cell or a grid of
 * further nodes. SetRowAndCol turns a node into a grid and gives each child a new cell, and
 * calling it on a child nests a split. Collect walks the tree to list the cells; Find walks it
 * with a shrinking area to tell where one cell lies. Bounds are fractions of the parent, so the
 * layout does not depend on the size of the window.
 */
#include "NoxViewConfig.h"

#include <algorithm>

namespace {

// Frame numbers start at 1 and are shared by all layouts, so a number kept from a former layout
// does not match a cell of a newer one.
int NewFrame() {
    static int last = 0;
    return ++last;
}

/// The cumulative bounds of `count` parts, the last at 1; empty when they do not grow.
std::vector<double> CompleteBounds(int count, std::span<const double> given) {
    std::vector<double> bounds;
    double low = 0;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // A missing bound takes an equal share of what is left. Three parts with only 0.5 given
        // end at 0.5, then 0.5 + 0.5 / 2 = 0.75, then 1. A value given for the last part is
        // ignored.
        const double next = last                                 ? 1.0
                            : i < static_cast<int>(given.size()) ? given[i]
                                                                 : low + (1.0 - low) / (count - i);
        // Written as a negation so that a NaN is refused too. A bound of 1 before the last part
        // passes here, but the last part then cannot grow and the whole is refused.
        if (!(next > low) || next > 1.0) {
            return {};
        }
        bounds.push_back(next);
        low = next;
    }
    return bounds;
}

// A part starts where the previous one ends, and the first at 0.
double LowBound(const std::vector<double>& bounds, int index) {
    return index == 0 ? 0.0 : bounds[index - 1];
}

} // namespace

// Both sets of bounds are completed before any member changes, so a refused call leaves the old
// layout intact. A successful one drops the former children with their cells, and the new cells
// have no link to them.
bool NoxViewConfig::SetRowAndCol(int rows, int columns, std::span<const double> rowBounds,
                                 std::span<const double> columnBounds) {
    if (rows < 1 || columns < 1) {
        return false;
    }
    std::vector<double> rowsAt = CompleteBounds(rows, rowBounds);
    std::vector<double> columnsAt = CompleteBounds(columns, columnBounds);
    if (rowsAt.empty() || columnsAt.empty()) {
        return false;
    }
    _rows = rows;
    _columns = columns;
    _rowBounds = std::move(rowsAt);
    _columnBounds = std::move(columnsAt);
    // The node stops being a cell itself: Find stops at a cell and would not reach the children.
    _cell = nullptr;
    _children.clear();
    for (int i = 0; i < rows * columns; ++i) {
        NoxHandle<NoxViewConfig> child = NoxNew<NoxViewConfig>();
        child->_cell = NoxNew<NoxDefinedViewpoint>(NewFrame());
        _children.push_back(std::move(child));
    }
    return true;
}

std::vector<NoxViewConfig*> NoxViewConfig::GetConfigList() const {
    std::vector<NoxViewConfig*> list;
    for (const NoxHandle<NoxViewConfig>& child : _children) {
        list.push_back(child.get());
    }
    return list;
}

// Rows and columns count from 1. With three columns the child at index 4 is in row 2, column 2.
// Only direct children are found; otherwise row and column keep their values.
bool NoxViewConfig::GetConfigPos(const NoxViewConfig& child, int& row, int& column) const {
    const auto found = std::find_if(_children.begin(), _children.end(),
                                    [&](const NoxHandle<NoxViewConfig>& each) { return each.get() == &child; });
    if (found == _children.end()) {
        return false;
    }
    const int index = static_cast<int>(found - _children.begin());
    row = index / _columns + 1;
    column = index % _columns + 1;
    return true;
}

// Cells come row by row, those of a nested split in the place of the child that holds them. The
// pointers are borrowed from the tree.
std::vector<NoxDefinedViewpoint*> NoxViewConfig::GetDefinedVPList() const {
    std::vector<NoxDefinedViewpoint*> cells;
    Collect(cells);
    return cells;
}

int NoxViewConfig::GetCellCount() const {
    return static_cast<int>(GetDefinedVPList().size());
}

void NoxViewConfig::Collect(std::vector<NoxDefinedViewpoint*>& cells) const {
    // A layout has a handful of cells: the recursion is as deep as the user nested the splits.
    if (_cell) {
        cells.push_back(_cell.get());
    }
    for (const NoxHandle<NoxViewConfig>& child : _children) {
        child->Collect(cells);
    }
}

NoxDefinedViewpoint* NoxViewConfig::FindCell(const Nox3DViewpoint& viewpoint) const {
    const std::vector<NoxDefinedViewpoint*> cells = GetDefinedVPList();
    const auto found = std::find_if(cells.begin(), cells.end(), [&](const NoxDefinedViewpoint* cell) {
        return cell->GetViewpoint() == &viewpoint;
    });
    return found == cells.end() ? nullptr : *found;
}

// The area is optional and is written only when the cell is found.
NoxDefinedViewpoint* NoxViewConfig::FindCell(int frame, Area* area) const {
    return Find(frame, Area{}, area);
}

NoxDefinedViewpoint* NoxViewConfig::Find(int frame, const Area& mine, Area* area) const {
    if (_cell) {
        if (_cell->GetFrame() != frame) {
            return nullptr;
        }
        if (area) {
            *area = mine;
        }
        return _cell.get();
    }
    const double width = mine.right - mine.left;
    const double height = mine.top - mine.bottom;
    for (int index = 0; index < static_cast<int>(_children.size()); ++index) {
        const int row = index / _columns;
        const int column = index % _columns;
        // Row 0 is the lowest one, since bottoms are measured up from the parent's. Inside a
        // parent from 0.5 to 1, the second of two equal columns runs from 0.5 + 0.5 * 0.5 = 0.75
        // to 1.
        const Area part{.left = mine.left + width * LowBound(_columnBounds, column),
                        .bottom = mine.bottom + height * LowBound(_rowBounds, row),
                        .right = mine.left + width * _columnBounds[column],
                        .top = mine.bottom + height * _rowBounds[row]};
        if (NoxDefinedViewpoint* const cell = _children[index]->Find(frame, part, area)) {
            return cell;
        }
    }
    return nullptr;
}
