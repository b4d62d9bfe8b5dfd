#pragma once

#include "NoxDlgContainers.h"
#include "NoxEditor.h"
#include "NoxWeak.h"

#include <cstdint>
#include <initializer_list>

class NoxDlgLock;
class NoxDlgSwitch;
class NoxEditorPage;
class NoxSettingInfo;

/// The frame of one of the library's options pages. Each group of settings is a NoxDlgToolsOptionsFrame placed in a
/// row of the frame, and each setting in it a lock that governs the widgets editing it. The texts of the frame and
/// of its widgets come from the catalogs named after the frame's class, keyed by the widgets' names.
class NOX_API NoxApfOptionsFrame : public NoxDlgFrame {
    NOX_CLASS(NoxApfOptionsFrame, NoxDlgFrame);

    static constexpr NoxDlgStyle kStyle = 0x80001;
    /// The placement of a group in the frame, and of a lock or a widget in its group.
    static constexpr std::uint32_t kGroupFlags = 30;
    static constexpr std::uint32_t kCellFlags = 62;

    /// Makes the widgets and attaches their callbacks; called once, right after the frame is made.
    virtual void Build() = 0;
    /// Shows the stored values without notifying.
    virtual void ValueSettings() = 0;

    /// Whether a read that failed is worth telling: with nothing stored a getter fails but gives the default, which
    /// the page shows as it is; only a stored value that cannot be read is a fault.
    static bool IsUnreadable(HRESULT read, const NoxSettingInfo& info);

    /// Null widgets are skipped.
    static void SetWidgetsSensitive(std::initializer_list<NoxDialog*> widgets, bool sensitive);
    /// Checks or unchecks a button, without notifying; a null one is skipped.
    static void SetChecked(NoxDlgSwitch* button, bool checked);
    /// Whether a lock lets its widgets be sensitive; false without a lock.
    static bool LockAllows(const NoxDlgLock* lock);

    /// Shows `text` in a box of the frame named `name`, without blocking; the box goes when its OK is pressed.
    void ShowNotice(const NoxString& name, const NoxUnicodeString& text);

    /// Places a widget at (row, column) of its parent, over `width` columns and `height` rows.
    template <class Widget>
    static Widget* Place(Widget* widget, int row, int column, std::uint32_t flags = kCellFlags, int width = 1,
                         int height = 1) {
        widget->SetGridConstraints(row, column, width, height, flags);
        return widget;
    }

protected:
    NoxApfOptionsFrame(NoxDialog* container, const NoxString& name, const NoxString& catalog,
                       NoxDlgStyle style = kStyle);

    /// A group of settings in the frame's row `row`, with its icon if it has one; answers the inner frame, where its
    /// widgets go.
    NoxDlgFrame* AddGroup(const NoxString& name, int row, NoxDlgStyle style, const NoxString& icon = {});
    /// The lock of a setting, at (row, column) of the group, which governs `widgets`.
    NoxDlgLock* AddLock(NoxDlgFrame* group, const NoxString& name, const NoxSettingInfo& info, int row, int column,
                        std::initializer_list<NoxDialog*> widgets, std::uint32_t flags = kCellFlags);
};

/// The editor of one of the library's options pages. It builds its frame into each tab page that the Options dialog
/// hands it, when it reaches its controller, and shows the stored values each time the page is shown. The frame
/// belongs to the tab page: a branch change destroys it, and the editor builds again into the next one.
class NOX_API NoxApfOptionsEditor : public NoxEditor {
    NOX_CLASS(NoxApfOptionsEditor, NoxEditor);

    void BuildEditor(NoxEditorPage* page) final;
    void SetUserSettingsValue(NoxSettingRepository* repository) final;
    using NoxEditor::CancelModification;
    using NoxEditor::CommitModification;

protected:
    /// Whether the editor holds a working link to its controller; without one the page stays empty.
    virtual bool IsLinked() const = 0;
    /// A new frame in the tab page.
    virtual NoxApfOptionsFrame* MakeFrame(NoxEditorPage* page) const = 0;

private:
    NoxWeak<NoxApfOptionsFrame> _frame;
};
