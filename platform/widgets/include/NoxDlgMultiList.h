#pragma once

#include "NoxDialog.h"

#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

NOX_NOTIFICATION(NoxDlgMultiListSelectNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgMultiListActivateNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgMultiListCellModifiedNotification, NoxNotification);

/// A table of texts with any number of selected rows and one selected column.
///
/// An entered value names a cell, by its text or as "#ROW" or "#ROW,COLUMN", and clicks it. "+CELL" adds its row to the
/// selection or takes it out, and "CELL=TEXT" edits it. Pressing the list double-clicks the selected row.
class NOX_API NoxDlgMultiList : public NoxDialog {
    NOX_CLASS(NoxDlgMultiList, NoxDialog);
    using NoxDialog::NoxDialog;

    struct Cell {
        int row = kNoSelection;
        int column = kNoSelection;

        bool operator==(const Cell&) const = default;
    };

    struct Column {
        NoxUnicodeString title = {};
        int width = 0; ///< In characters.
        bool editable = false;
    };

    /// At first there is one, without a title.
    const std::vector<Column>& GetColumns() const { return _columns; }
    void SetColumns(std::vector<Column> columns);
    int GetColumnCount() const { return static_cast<int>(_columns.size()); }

    int GetRowCount() const { return static_cast<int>(_rows.size()); }
    /// Empty outside the table.
    NoxUnicodeString GetCell(Cell cell) const;
    /// A row outside the range appends one. Answers the row, or kNoSelection when there is no such column.
    int SetCell(Cell cell, NoxUnicodeString text);
    int AddRow(std::vector<NoxUnicodeString> texts);
    void ClearRow(int row);
    void ClearRows();

    /// A cell can be edited when its column and its row can. A new row can.
    void SetRowEditable(int row, bool editable);
    bool IsEditable(Cell cell) const;

    /// In rising order.
    std::vector<int> GetSelectedRows() const { return {_selectedRows.begin(), _selectedRows.end()}; }
    /// The column of the user's last click, while that selection lasts; else kNoSelection.
    int GetSelectedColumn() const { return _selectedColumn; }
    /// Rows outside the range are left out.
    void SelectRows(std::span<const int> rows, bool notify = false);
    void SelectRow(int row, bool notify = false) { SelectRows({&row, 1}, notify); }
    void ClearSelection() { SelectRows({}); }

    /// Sends select. With `toggle` the other rows keep their state, as with Control.
    NoxGestureResult ClickCell(Cell cell, bool toggle = false);
    /// Sends select, then activate.
    NoxGestureResult DoubleClickCell(Cell cell);
    /// Clicks the cell, unless its row is the selection already, then changes its text and sends cell-modified.
    NoxGestureResult EditCell(Cell cell, const NoxUnicodeString& text);
    /// The cell that the user edited last.
    Cell GetModifiedCell() const { return _modified; }

    NoxNotification* GetSelectNotification() { return NotificationOf<NoxDlgMultiListSelectNotification>(); }
    NoxNotification* GetActivateNotification() { return NotificationOf<NoxDlgMultiListActivateNotification>(); }
    NoxNotification* GetCellModifiedNotification() { return NotificationOf<NoxDlgMultiListCellModifiedNotification>(); }

    std::string_view GetKind() const override { return "table"; }
    /// The selected rows: "#0 #2".
    std::optional<NoxUnicodeString> GetValueText() const override;
    /// Each row's cells, joined by " | ".
    std::vector<NoxUnicodeString> GetLineTexts() const override;

protected:
    NoxGestureResult OnPress() override;
    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;

private:
    struct Row {
        std::vector<NoxUnicodeString> texts; ///< One for each column.
        bool editable = true;
    };

    bool HasRow(int row) const { return row >= 0 && row < GetRowCount(); }
    bool HasColumn(int column) const { return column >= 0 && column < GetColumnCount(); }
    bool HasCell(Cell cell) const { return HasRow(cell.row) && HasColumn(cell.column); }
    std::optional<Cell> CellForValue(std::string_view value) const;

    std::vector<Column> _columns = std::vector<Column>(1);
    std::vector<Row> _rows;
    std::set<int> _selectedRows;
    int _selectedColumn = kNoSelection;
    Cell _modified;
};
