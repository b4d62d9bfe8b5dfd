#pragma once

#include "NoxIEditProperties.h"
#include "NoxIUserSettings.h"

class NoxDocument;

/// The base of every page of the Properties and Options dialogs. Each operation of both page interfaces is one of its
/// virtual operations, so a page overrides what it needs and answers NoxIEditProperties or NoxIUserSettings by listing
/// it in its NOX_CLASS and binding it in its registration.cpp. A page is made only by its factory (NoxEditorFactory).
///
/// A page builds its widgets into the NoxEditorPage that a dialog hands it, once per tab page; the widgets belong to
/// that page, not to the editor, and die with the dialog. A property editor outlives the dialogs; an options editor is
/// released with each Options dialog.
class NOX_API NoxEditor : public NoxImplementationAdapter,
                          public virtual NoxIEditProperties,
                          public virtual NoxIUserSettings {
    NOX_CLASS(NoxEditor, NoxImplementationAdapter);

    /// The size code that an editor asks for when it says nothing.
    static constexpr int kDefaultSizeCode = 3;

    NoxEditor() = default;
    NoxEditor(const NoxEditor&) = default;
    NoxEditor& operator=(const NoxEditor&) = default;
    ~NoxEditor() override = default;

    /// Called once per page, which the dialog has already marked built, before the first value is shown.
    void BuildEditor(NoxEditorPage* page) override = 0;
    /// Called on the editor that is left when another page is shown, and when an options dialog closes.
    void CloseWindowFromEditor() override {}
    NoxUnicodeString GetEditorTitle() override { return {}; }
    void SetPropertyValue(NoxListValNoxBaseUnknown_var& /*objects*/, ModeReadWrite /*mode*/) override {}
    void SetUserSettingsValue(NoxSettingRepository* /*repository*/) override {}
    void ResetUserSettingsValue() override {}
    void CommitModification(NoxSettingRepository* /*repository*/) override {}
    void CommitModification(NoxListValNoxBaseUnknown_var& /*objects*/) override {}
    void CancelModification(NoxSettingRepository* /*repository*/) override {}
    void CancelModification(NoxListValNoxBaseUnknown_var& /*objects*/) override {}
    HRESULT OKToRepaintOnCommit(int& repaint) override;
    /// By default the editor accepts none of the objects.
    void ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                              const NoxListValNoxBaseUnknown_var* selected) override;
    /// For editors of a whole document. No dialog of this library asks.
    virtual int QueryAcceptDocument(const NoxDocument* /*document*/) { return 0; }
    void SetEditorSize(int& sizeCode) override { sizeCode = kDefaultSizeCode; }
    NoxCommandGlobalUndo* GetUndoFromEditor() override { return nullptr; }
};
