#pragma once

#include "NoxCmdAccess.h"
#include "NoxWeak.h"

class NoxDlgContextualMenu;
class NoxFrmEditor;

namespace nox::select {

/// The entries that the Select command has put into the open contextual menu.
class ContextualMenu {
public:
    ContextualMenu() = default;
    ContextualMenu(const ContextualMenu&) = delete;
    ContextualMenu& operator=(const ContextualMenu&) = delete;
    ~ContextualMenu() { Clear(); }

    /// Shows the menu that the editor's selected objects have in common, or else the editor's own.
    void Fill(NoxDlgContextualMenu& menu, NoxFrmEditor& editor, bool withTranslationPanel);

    /// Takes the entries out again.
    void Clear();

    /// The same, and closes the menu if the user has not.
    void Dismiss();

private:
    /// A copy, since the representations hang on the entries and the original's owner may die first.
    NoxHandle<NoxCmdContainer> _entries;
    NoxWeak<NoxDlgContextualMenu> _menu;
};

} // namespace nox::select
