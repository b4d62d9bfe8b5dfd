#include "NoxDlgLineList.h"

#include "Positions.h"

#include <algorithm>
#include <string>
#include <utility>

NoxUnicodeString NoxDlgLineList::GetLine(int position) const {
    return HasLine(position) ? _lines[position].text : NoxUnicodeString();
}

NoxString NoxDlgLineList::GetLineIconName(int position) const {
    return HasLine(position) ? _lines[position].iconName : NoxString();
}

int NoxDlgLineList::FindLine(const NoxUnicodeString& text) const {
    const auto found = std::find_if(_lines.begin(), _lines.end(), [&](const Line& line) { return line.text == text; });
    return found == _lines.end() ? kNoSelection : static_cast<int>(found - _lines.begin());
}

int NoxDlgLineList::AddLine(NoxUnicodeString text, NoxString iconName) {
    _lines.push_back({std::move(text), std::move(iconName)});
    return GetLineCount() - 1;
}

int NoxDlgLineList::SetLine(NoxUnicodeString text, int position, LineMode mode, NoxString iconName) {
    if (!HasLine(position)) {
        return AddLine(std::move(text), std::move(iconName));
    }
    if (mode == LineMode::Insert) {
        _lines.emplace(_lines.begin() + position);
        _selected += _selected >= position;
    }
    _lines[position] = {std::move(text), std::move(iconName)};
    if (position == _selected) {
        OnSelectionChange();
    }
    return position;
}

void NoxDlgLineList::ClearLine(int position) {
    if (!HasLine(position)) {
        return;
    }
    _lines.erase(_lines.begin() + position);
    if (position == _selected) {
        ClearSelection();
    } else {
        _selected -= _selected > position;
    }
}

void NoxDlgLineList::ClearLines() {
    _lines.clear();
    ClearSelection();
}

void NoxDlgLineList::SelectLine(int position, bool notify) {
    _selected = HasLine(position) ? position : kNoSelection;
    OnSelectionChange();
    if (notify && _selected != kNoSelection) {
        OnLineChosen(position);
    }
}

NoxGestureResult NoxDlgLineList::ChooseLine(int position) {
    return Gesture([&] {
        return Choose([position] { return position; }) ? NoxGestureResult::Done()
                                                       : Refuse("has no line " + std::to_string(position));
    });
}

std::vector<NoxUnicodeString> NoxDlgLineList::GetLineTexts() const {
    std::vector<NoxUnicodeString> texts;
    for (const Line& line : _lines) {
        texts.push_back(line.text);
    }
    return texts;
}

NoxGestureResult NoxDlgLineList::OnEnter(const NoxUnicodeString& value) {
    return Choose([&] { return LineForValue(value); }) ? NoxGestureResult::Done()
                                                       : Refuse("has no line \"" + value + "\"");
}

int NoxDlgLineList::LineForValue(const NoxUnicodeString& value) const {
    const int line = FindLine(value);
    return line != kNoSelection ? line : nox::ParsePosition(value).value_or(kNoSelection);
}

bool NoxDlgLineList::Choose(const std::function<int()>& find) {
    const int position = find();
    if (!HasLine(position)) {
        return false;
    }
    SelectLine(position, true);
    return true;
}

void NoxDlgLineList::OnLineChosen(int) {
    Notify(GetSelectNotification());
}
