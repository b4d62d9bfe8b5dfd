#include "NoxDlgEditor.h"

#include <algorithm>
#include <utility>

void NoxDlgEditor::SetText(NoxUnicodeString text, bool notify) {
    _text = std::move(text);
    SetCaret(_text.GetLengthInChar());
    if (notify) {
        Notify(GetModifyNotification());
        Notify(GetSelectionNotification());
    }
}

std::vector<NoxUnicodeString> NoxDlgEditor::GetLines() const {
    std::vector<NoxUnicodeString> lines;
    for (std::string_view rest = _text; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        lines.emplace_back(line);
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    return lines;
}

void NoxDlgEditor::AddLine(const NoxUnicodeString& line) {
    const bool atLineStart = _text.IsEmpty() || _text.EndsWith("\n");
    // Only its line feed shows that an empty last line is there.
    _text += (atLineStart ? "" : "\n") + line + (line.IsEmpty() ? "\n" : "");
    SetCaret(_text.GetLengthInChar());
}

int NoxDlgEditor::GetIntegerValue() const {
    int value = 0;
    return _text.ConvertToNum(value) ? value : 0;
}

void NoxDlgEditor::SetIntegerValue(int value, bool notify) {
    SetText(NoxUnicodeString::FromNumber(value), notify);
}

void NoxDlgEditor::SetMaxLength(int characters) {
    _maxLength = std::max(characters, 0);
}

void NoxDlgEditor::SetSelection(int start, int end) {
    const auto clamp = [this](int offset) { return std::clamp(offset, 0, _text.GetLengthInChar()); };
    _selection = {clamp(std::min(start, end)), clamp(std::max(start, end))};
}

NoxGestureResult NoxDlgEditor::SweepSelection(int start, int end) {
    return Gesture([&] {
        SetSelection(start, end);
        Notify(GetSelectionNotification());
        return NoxGestureResult::Done();
    });
}

NoxGestureResult NoxDlgEditor::OnEnter(const NoxUnicodeString& value) {
    SetText(value.SubString(0, _maxLength), true);
    return NoxGestureResult::Done();
}
