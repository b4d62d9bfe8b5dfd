#pragma once

#include "NoxApi.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

/// An entry that a window puts into the View menu while it is the current one.
///
/// It stands for the header of its name, which all windows share. Unless the application has made that header, choosing
/// it calls the current window's ExecuteCommand with the name, plus "On" or "Off" for the entries with a check mark.
/// The header made here takes its title from the View menu's catalog ("NoxFrmViewMenu", NAME.Title), or else the label.
class NOX_API NoxFrmWindowCommand {
public:
    static constexpr const char* kViewMenu = "VIEW";

    enum class ItemType { Item = 0, Submenu = 1 };

    /// `menu` is kViewMenu or the name of a submenu entry. A `group` is a submenu of it that exists for as long as it
    /// has entries. A separator precedes an entry that is `separated`.
    NoxFrmWindowCommand(NoxString name, NoxUnicodeString label, NoxString menu, NoxString group, bool separated);
    NoxFrmWindowCommand(NoxString name, NoxUnicodeString label, NoxString menu, ItemType type, bool separated);
    NoxFrmWindowCommand(const NoxFrmWindowCommand&) = delete;
    NoxFrmWindowCommand& operator=(const NoxFrmWindowCommand&) = delete;
    ~NoxFrmWindowCommand();

    const NoxString& GetName() const { return _name; }

    /// Makes it the last entry, of another group than its own if one is given.
    void AddToMenu(const NoxString& group = {});
    /// Harmless for an entry that is in no menu.
    void RemoveFromMenu();

private:
    NoxString _name;
    NoxUnicodeString _label;
    NoxString _menu;
    NoxString _group;
    ItemType _type = ItemType::Item;
    bool _separated;
};
