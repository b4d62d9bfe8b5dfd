#pragma once

#include "NoxBaseUnknown.h"

class NoxEditorPage;
class NoxSettingRepository;

NOX_DECLARE_INTERFACE(NoxIUserSettings, "8643AA4B-819A-0000-0280-030B73000000");

/// A page of the Options dialog. The classes bound to this interface are its pages; NoxEditor implements every
/// operation, so a page derives from it and lists this interface in its NOX_CLASS.
///
/// The dialog builds a page once per tab page, the first time that tab is shown, and hands it the repository each
/// time it is shown. The page writes the user's changes to its settings at once; commit and cancel act on them whole.
class NOX_API NoxIUserSettings : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIUserSettings, NoxBaseUnknown);

    /// The widgets go into `page`, which owns them.
    virtual void BuildEditor(NoxEditorPage* page) = 0;
    virtual void SetUserSettingsValue(NoxSettingRepository* repository) = 0;
    virtual void CommitModification(NoxSettingRepository* repository) = 0;
    virtual void CancelModification(NoxSettingRepository* repository) = 0;
    /// Closes the secondary windows that the page opened.
    virtual void CloseWindowFromEditor() = 0;
    /// Puts the page's settings back to their defaults. Nothing is shown until the page is shown again.
    virtual void ResetUserSettingsValue() = 0;
};
