#pragma once

#include "NoxApfOptionsPage.h"
#include "NoxIApfTreeVizManipSettingAtt.h"
#include "OrbexTreeVizManipSettingAtt.h"

#include <span>
#include <string_view>

/// What the two tree pages share: the frame's links to the tree controller, through which a page reads (the
/// attributes) and writes (the automation twin, which journals), the editor below, and the warning that a change
/// takes effect in trees shown later.
struct NoxApfTreeLinks {
    /// Both null unless the controller answers both interfaces.
    static NoxApfTreeLinks Obtain();

    NoxHandle<OrbexTreeVizManipSettingAtt> twin;
    NoxHandle<NoxIApfTreeVizManipSettingAtt> attributes;
};

/// The editor of one of the two tree pages. It holds the tree controller, through which every call is journaled: its
/// OK saves the tree settings, its Cancel rolls them back, and its reset returns the page's own settings, named as
/// scripts know them, to the administrator's values. Its title is "Tree.Title" of the page's catalog, "Tree" when
/// the catalog has none.
class NoxApfTreeOptionsEditor : public NoxApfOptionsEditor {
    NOX_CLASS(NoxApfTreeOptionsEditor, NoxApfOptionsEditor);

    NoxUnicodeString GetEditorTitle() override;
    void ResetUserSettingsValue() final;
    void CommitModification(NoxSettingRepository* repository) override;
    void CancelModification(NoxSettingRepository* repository) final;
    using NoxApfOptionsEditor::CancelModification;
    using NoxApfOptionsEditor::CommitModification;

protected:
    /// `catalog` and the names must outlive the editor.
    NoxApfTreeOptionsEditor(std::string_view catalog, std::span<const std::string_view> resetNames);

    bool IsLinked() const override { return _controller != nullptr; }

private:
    NoxHandle<OrbexSettingController> _controller;
    std::string_view _catalog;
    std::span<const std::string_view> _resetNames;
};

/// Shows the message `key` of the frame's catalog in a box of the frame, which goes when its OK is pressed.
void NoxApfShowTreeWarning(NoxApfOptionsFrame& frame, std::string_view catalog, std::string_view key);
