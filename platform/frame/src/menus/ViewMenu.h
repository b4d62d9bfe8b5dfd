#pragma once

#include "NoxCmdAccess.h"
#include "NoxDlgButtons.h"
#include "NoxFrmWindowCommand.h"

#include <vector>

class NoxDlgContextualMenu;
class NoxDlgMenu;

namespace nox {

/// The button of the main window that drops the View menu down. The menu is filled at each opening, so it always shows
/// the present marks and availability of its headers.
class ViewMenu final : public NoxDlgPushButton {
    NOX_CLASS(ViewMenu, NoxDlgPushButton);

    struct Entry {
        const NoxFrmWindowCommand* owner;
        NoxUnicodeString label;
        NoxString menu;
        NoxString group;
        NoxFrmWindowCommand::ItemType type;
        bool separated;
    };

    explicit ViewMenu(NoxDialog& mainWindow);

    /// Null without a frame.
    static ViewMenu* Find();

    /// The title of an entry or submenu of that name in the menu's catalog, or else `fallback`.
    static NoxUnicodeString TitleOf(const NoxString& name, const NoxUnicodeString& fallback);

    void Add(Entry entry);
    void Remove(const NoxFrmWindowCommand& owner);

private:
    NoxGestureResult OnPress() override;
    NoxHandle<NoxCmdContainer> Describe() const;

    NoxDlgContextualMenu* _menu;
    std::vector<Entry> _entries;
    NoxHandle<NoxCmdContainer> _shown;
};

} // namespace nox
