#include "NoxDlgMultiList.h"

#include "Positions.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr char kToggleMark = '+';
constexpr char kEditMark = '=';

std::string Describe(NoxDlgMultiList::Cell cell) {
    return "cell " + std::to_string(cell.row) + ',' + std::to_string(cell.column);
}

/// Reads "#ROW" or "#ROW,COLUMN".
std::optional<NoxDlgMultiList::Cell> ParseCell(std::string_view value) {
    const std::size_t comma = value.find(',');
    const std::optional<int> row = nox::ParsePosition(value.substr(0, comma));
    const std::optional<int> column = comma == value.npos ? 0 : nox::ParseIndex(value.substr(comma + 1));
    if (!row || !column) {
        return std::nullopt;
    }
    return NoxDlgMultiList::Cell{*row, *column};
}

} // namespace

void NoxDlgMultiList::SetColumns(std::vector<Column> columns) {
    _columns = std::move(columns);
    for (Row& row : _rows) {
        row.texts.resize(_columns.size());
    }
    _selectedColumn = kNoSelection;
}

NoxUnicodeString NoxDlgMultiList::GetCell(Cell cell) const {
    return HasCell(cell) ? _rows[cell.row].texts[cell.column] : NoxUnicodeString();
}

int NoxDlgMultiList::SetCell(Cell cell, NoxUnicodeString text) {
    if (!HasColumn(cell.column)) {
        return kNoSelection;
    }
    const int row = HasRow(cell.row) ? cell.row : AddRow({});
    _rows[row].texts[cell.column] = std::move(text);
    return row;
}

int NoxDlgMultiList::AddRow(std::vector<NoxUnicodeString> texts) {
    texts.resize(_columns.size());
    _rows.push_back({std::move(texts)});
    return GetRowCount() - 1;
}

void NoxDlgMultiList::ClearRow(int row) {
    if (!HasRow(row)) {
        return;
    }
    _rows.erase(_rows.begin() + row);
    std::vector<int> selected = GetSelectedRows();
    std::erase(selected, row);
    for (int& other : selected) {
        other -= other > row;
    }
    SelectRows(selected);
}

void NoxDlgMultiList::ClearRows() {
    _rows.clear();
    ClearSelection();
}

void NoxDlgMultiList::SetRowEditable(int row, bool editable) {
    if (HasRow(row)) {
        _rows[row].editable = editable;
    }
}

bool NoxDlgMultiList::IsEditable(Cell cell) const {
    return HasCell(cell) && _rows[cell.row].editable && _columns[cell.column].editable;
}

void NoxDlgMultiList::SelectRows(std::span<const int> rows, bool notify) {
    _selectedRows = {rows.begin(), rows.end()};
    std::erase_if(_selectedRows, [this](int row) { return !HasRow(row); });
    _selectedColumn = kNoSelection;
    if (notify) {
        Notify(GetSelectNotification());
    }
}

NoxGestureResult NoxDlgMultiList::ClickCell(Cell cell, bool toggle) {
    return Gesture([&] {
        if (!HasCell(cell)) {
            return Refuse("has no " + Describe(cell));
        }
        if (!toggle) {
            _selectedRows = {cell.row};
        } else if (_selectedRows.erase(cell.row) == 0) {
            _selectedRows.insert(cell.row);
        }
        _selectedColumn = cell.column;
        Notify(GetSelectNotification());
        return NoxGestureResult::Done();
    });
}

NoxGestureResult NoxDlgMultiList::DoubleClickCell(Cell cell) {
    return Gesture([&] {
        NoxGestureResult clicked = ClickCell(cell);
        if (clicked) {
            Notify(GetActivateNotification());
        }
        return clicked;
    });
}

NoxGestureResult NoxDlgMultiList::EditCell(Cell cell, const NoxUnicodeString& text) {
    return Gesture([&] {
        if (IsEditable(cell) && _selectedRows != std::set{cell.row}) {
            ClickCell(cell);
        }
        // Asked again, since the receiver of the click may have rebuilt the table.
        if (!IsEditable(cell)) {
            return Refuse("has no editable " + Describe(cell));
        }
        SetCell(cell, text);
        _modified = cell;
        Notify(GetCellModifiedNotification());
        return NoxGestureResult::Done();
    });
}

std::optional<NoxUnicodeString> NoxDlgMultiList::GetValueText() const {
    std::string text;
    for (const int row : _selectedRows) {
        text.append(text.empty() ? "" : " ").append(nox::kPositionMark).append(std::to_string(row));
    }
    return text;
}

std::vector<NoxUnicodeString> NoxDlgMultiList::GetLineTexts() const {
    std::vector<NoxUnicodeString> lines;
    for (const Row& row : _rows) {
        NoxUnicodeString& line = lines.emplace_back();
        const char* separator = "";
        for (const NoxUnicodeString& text : row.texts) {
            line += std::exchange(separator, " | ") + text;
        }
    }
    return lines;
}

NoxGestureResult NoxDlgMultiList::OnPress() {
    if (_selectedRows.size() != 1) {
        return Refuse("needs one selected row to be pressed");
    }
    return DoubleClickCell({*_selectedRows.begin(), std::max(_selectedColumn, 0)});
}

NoxGestureResult NoxDlgMultiList::OnEnter(const NoxUnicodeString& value) {
    const std::string_view text = value;
    if (const auto cell = CellForValue(text)) {
        return ClickCell(*cell);
    }
    if (const auto cell = text.starts_with(kToggleMark) ? CellForValue(text.substr(1)) : std::nullopt) {
        return ClickCell(*cell, true);
    }
    const std::size_t mark = text.find(kEditMark);
    if (const auto cell = mark != text.npos ? CellForValue(text.substr(0, mark)) : std::nullopt) {
        return EditCell(*cell, text.substr(mark + 1));
    }
    return Refuse("has no cell \"" + value + "\"");
}

std::optional<NoxDlgMultiList::Cell> NoxDlgMultiList::CellForValue(std::string_view value) const {
    for (int row = 0; row < GetRowCount(); ++row) {
        const std::vector<NoxUnicodeString>& texts = _rows[row].texts;
        if (const auto found = std::find(texts.begin(), texts.end(), value); found != texts.end()) {
            return Cell{row, static_cast<int>(found - texts.begin())};
        }
    }
    return ParseCell(value);
}
