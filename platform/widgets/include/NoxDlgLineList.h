#pragma once

#include "NoxDialog.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

/// Lines of which at most one is selected. The selection stays on its line when others come and go.
/// Its value is the text of a line, or "#N" for a position.
class NOX_API NoxDlgLineList : public NoxDialog {
    NOX_CLASS(NoxDlgLineList, NoxDialog);
    using NoxDialog::NoxDialog;

    enum class LineMode { Replace = 0, Insert = 0x40 };

    int GetLineCount() const { return static_cast<int>(_lines.size()); }
    /// Empty outside the range.
    NoxUnicodeString GetLine(int position) const;
    NoxString GetLineIconName(int position) const;
    /// The first line with that text, or kNoSelection.
    int FindLine(const NoxUnicodeString& text) const;

    /// Both answer the line's position. One outside the range appends.
    int AddLine(NoxUnicodeString text, NoxString iconName = {});
    int SetLine(NoxUnicodeString text, int position = kAppend, LineMode mode = LineMode::Replace,
                NoxString iconName = {});

    void ClearLine(int position);
    void ClearLines();

    int GetSelectedLine() const { return _selected; }
    /// A position outside the range selects nothing and notifies nothing.
    void SelectLine(int position, bool notify = false);
    void ClearSelection() { SelectLine(kNoSelection); }

    /// The user's choice, which notifies even for the line already selected.
    NoxGestureResult ChooseLine(int position);

    virtual NoxNotification* GetSelectNotification() = 0;

    std::optional<NoxUnicodeString> GetValueText() const override { return GetLine(_selected); }
    std::vector<NoxUnicodeString> GetLineTexts() const override;

protected:
    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;

    /// The line that a value stands for, or kNoSelection.
    int LineForValue(const NoxUnicodeString& value) const;

    /// Chooses the line whose position `find` answers, if there is such a line.
    virtual bool Choose(const std::function<int()>& find);

    /// Called when the selected line, or its text, may have changed.
    virtual void OnSelectionChange() {}
    /// Tells of the user's choice, by default with the select notification.
    virtual void OnLineChosen(int position);

private:
    struct Line {
        NoxUnicodeString text;
        NoxString iconName;
    };

    bool HasLine(int position) const { return position >= 0 && position < GetLineCount(); }

    std::vector<Line> _lines;
    int _selected = kNoSelection;
};

NOX_NOTIFICATION(NoxDlgListSelectNotification, NoxNotification);

class NOX_API NoxDlgSelectorList : public NoxDlgLineList {
    NOX_CLASS(NoxDlgSelectorList, NoxDlgLineList);
    using NoxDlgLineList::NoxDlgLineList;

    NoxNotification* GetSelectNotification() override { return NotificationOf<NoxDlgListSelectNotification>(); }

    std::string_view GetKind() const override { return "list"; }
};
