/*
 * Keeps a flat list of entries and turns it into a tree of submenus each time the button is
 * pressed. Describe builds the tree from the entries, and its children then create the actual
 * items in the contextual menu.
 */
#include "ViewMenu.h"

#include "NoxDlgDocument.h"
#include "NoxDlgMenu.h"
#include "NoxFrmLayout.h"
#include "NoxMsgCatalog.h"

#include <unordered_map>
#include <utility>

namespace nox {

NoxUnicodeString ViewMenu::TitleOf(const NoxString& name, const NoxUnicodeString& fallback) {
    return NoxMsgCatalog::BuildMessage("NoxFrmViewMenu", name + ".Title", {}, fallback);
}

ViewMenu::ViewMenu(NoxDialog& mainWindow)
    : NoxDlgPushButton(&mainWindow, NoxFrmWindowCommand::kViewMenu), _menu(new NoxDlgContextualMenu(this, "ViewMenu")) {
    SetTitle(TitleOf(GetName(), GetName()));
}

ViewMenu* ViewMenu::Find() {
    if (NoxFrmLayout::applicationWindow) {
        for (NoxDialog* const child : NoxFrmLayout::applicationWindow->GetChildren()) {
            if (ViewMenu* const menu = NoxCast<ViewMenu>(child)) {
                return menu;
            }
        }
    }
    return nullptr;
}

void ViewMenu::Add(Entry entry) {
    // Keeps one entry per owner. Adding A, B and then A again leaves B, A, so adding anew also
    // moves an entry to the end.
    Remove(*entry.owner);
    _entries.push_back(std::move(entry));
}

void ViewMenu::Remove(const NoxFrmWindowCommand& owner) {
    if (std::erase_if(_entries, [&](const Entry& entry) { return entry.owner == &owner; }) > 0) {
        // An open menu could still show the removed entry, so it is closed, but only when
        // something was removed.
        _menu->Dismiss();
    }
}

NoxGestureResult ViewMenu::OnPress() {
    _menu->Open(
        [this] {
            // _shown keeps the tree alive while the menu is open, because an access destroys its
            // representation when it dies.
            _shown = Describe();
            // The children are represented directly; representing the top container would wrap
            // them all in one more submenu.
            for (const NoxHandle<NoxCmdAccess>& entry : _shown->GetChildren()) {
                entry->CreateCtxMenuRep(_menu);
            }
        },
        [this] { _shown.reset(); });
    return NoxGestureResult::Done();
}

NoxHandle<NoxCmdContainer> ViewMenu::Describe() const {
    auto top = NoxNew<NoxCmdContainer>(GetName());
    // The menu's own name leads to the top container, so entries for that menu are not nested. One
    // map serves all levels: a name means the same submenu wherever it was first made.
    std::unordered_map<NoxString, NoxCmdContainer*> menus{{GetName(), top.get()}};
    const auto submenu = [&menus](NoxCmdContainer& parent, const NoxString& name, const NoxUnicodeString& label) {
        NoxCmdContainer*& known = menus[name];
        if (!known) {
            const auto made = NoxNew<NoxCmdContainer>(name);
            made->SetTitle(TitleOf(name, label));
            parent.Append(made);
            known = made.get();
        }
        return known;
    };
    for (const Entry& entry : _entries) {
        NoxCmdContainer* menu = submenu(*top, entry.menu, entry.menu);
        if (!entry.group.IsEmpty()) {
            menu = submenu(*menu, entry.group, entry.group);
        }
        // No separator is put at the head of a menu that is still empty.
        if (entry.separated && menu->GetChild()) {
            menu->AppendSeparator();
        }
        if (entry.type == NoxFrmWindowCommand::ItemType::Submenu) {
            // Making the submenu now fixes its place and label; later entries that name it as
            // their menu land inside it.
            submenu(*menu, entry.owner->GetName(), entry.label);
        } else {
            menu->AppendStarter(entry.owner->GetName());
        }
    }
    return top;
}

} // namespace nox
