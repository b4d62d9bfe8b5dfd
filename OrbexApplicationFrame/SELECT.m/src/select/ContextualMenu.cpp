/*
 * Puts a copy of a command menu's entries into an open contextual menu and takes them out again.
 * Fill copies the menu that the selected paths share, or else the editor's, and asks each entry it
 * keeps for a representation. Clear destroys those representations, and Dismiss then closes the
 * menu as well. Both members are let go before anything is destroyed or closed, so a nested Clear
 * finds nothing left to do.
 */
#include "ContextualMenu.h"

#include "NoxCSO.h"
#include "NoxDlgMenu.h"
#include "NoxEditTranslateHeader.h"
#include "NoxFrmEditor.h"
#include "NoxFrmSwitches.h"
#include "NoxIContextualMenu.h"
#include "NoxIUIActivate.h"

#include <algorithm>

namespace nox::select {

namespace {

/// The deepest menu on a path, unless an object that can be activated lies below it: the menu does not reach in there.
NoxIContextualMenu_var FindReachableMenu(const NoxPathElement& path) {
    // Each search moves the path's position, so the menu's is read before the second one. With the
    // menu at 1 and an activatable object at 3 the answer is null; an object that is both keeps
    // its menu.
    NoxIContextualMenu_var menu = path.Search<NoxIContextualMenu>();
    const int menuPosition = path.GetPosition();
    path.Search<NoxIUIActivate>();
    return path.GetPosition() <= menuPosition ? menu : nullptr;
}

NoxIContextualMenu_var FindCommonMenu(const NoxCSO& selection) {
    const auto* const first = NoxCast<NoxPathElement>(selection[0]);
    if (!first || selection.GetSize() > NoxGetMaxSelectionMove()) {
        return nullptr;
    }
    NoxIContextualMenu_var menu = FindReachableMenu(*first);
    // Compares classes, not instances, so two objects of one kind share a menu. It dereferences
    // `menu`, which is why the null test stands first in the return below.
    const auto sharesIt = [&menu](const NoxHandle<NoxPathElement>& path) {
        const NoxIContextualMenu_var other = path->Search<NoxIContextualMenu>();
        return other && other->GetImpl()->GetMetaObject() == menu->GetImpl()->GetMetaObject();
    };
    return menu && std::ranges::all_of(selection.GetPaths(), sharesIt) ? menu : nullptr;
}

NoxHandle<NoxCmdContainer> CopyEntries(NoxFrmEditor& editor) {
    NoxCmdContainer* container = nullptr;
    if (const NoxIContextualMenu_var common = FindCommonMenu(*editor.GetCSO())) {
        common->GetContextualMenu(container);
    }
    if (!container) {
        container = editor.GetContextualMenu();
    }
    return container ? container->Clone() : nullptr;
}

bool OpensTranslationPanel(NoxCmdAccess& entry) {
    return NoxCast<NoxCmdStarter>(&entry) && entry.GetName() == NoxEditTranslateHeader::kId;
}

} // namespace

void ContextualMenu::Fill(NoxDlgContextualMenu& menu, NoxFrmEditor& editor, bool withTranslationPanel) {
    _menu = &menu;
    // Clear must come before a second Fill: this assignment drops the former copy without
    // DestroyCtxMenuRep.
    _entries = CopyEntries(editor);
    if (!_entries) {
        return;
    }
    bool afterSeparator = false;
    for (const NoxHandle<NoxCmdAccess>& entry : _entries->GetChildren()) {
        const bool isSeparator = NoxCast<NoxCmdSeparator>(entry.get());
        // Entries A, separator, translation, separator, B come out as A, separator, B without the
        // panel: the entry left out does not reset `afterSeparator`, so the second separator goes
        // too.
        const bool leftOut = isSeparator ? afterSeparator : !withTranslationPanel && OpensTranslationPanel(*entry);
        if (!leftOut && entry->CreateCtxMenuRep(&menu)) {
            afterSeparator = isSeparator;
        }
    }
}

void ContextualMenu::Dismiss() {
    const NoxHandle<NoxDlgContextualMenu> menu = _menu.lock();
    Clear();
    if (menu) {
        menu->Dismiss();
    }
}

void ContextualMenu::Clear() {
    _menu.reset();
    if (const NoxHandle<NoxCmdContainer> entries = std::move(_entries)) {
        entries->DestroyCtxMenuRep();
    }
}

} // namespace nox::select
