/*
 * Describes a window's entry in the View menu and provides the header behind it. Constructing an
 * item makes that header unless one is found under the name; AddToMenu and RemoveFromMenu then
 * place the entry in the menu. Choosing it runs a named command in whichever window is current,
 * not in a fixed one.
 */
#include "NoxFrmWindowCommand.h"

#include "NoxCheckHeader.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmLayout.h"
#include "ViewMenu.h"

#include <algorithm>
#include <utility>

namespace {

// Items with these names get a SwitchHeader, all others a PushHeader.
constexpr std::string_view kCheckItems[] = {"GeometryDisplay", "TreeDisplay", "SubTreeDisplay", "CompassDisplay",
                                            "Navig2DOverview", "Overview3D",  "ViewpointSnap",  "MultiViewpoint"};

void ExecuteInCurrentWindow(const NoxString& command) {
    if (NoxFrmWindow* const window = NoxFrmGetCurrentWindow()) {
        window->ExecuteCommand(command);
    }
}

class PushHeader final : public NoxCommandHeader {
public:
    using NoxCommandHeader::NoxCommandHeader;

    NoxCommandHeader* Clone() const override { return new PushHeader(*this); }

private:
    NoxCommand* CreateCommand(NoxCreationArgument) override {
        ExecuteInCurrentWindow(GetID());
        // The window has already done the work, so there is no command to track and GetCmdState
        // stays None.
        return nullptr;
    }
};

class SwitchHeader final : public NoxCheckHeader {
public:
    using NoxCheckHeader::NoxCheckHeader;

    NoxCommandHeader* Clone() const override { return new SwitchHeader(*this); }
    // "TreeDisplay" runs "TreeDisplayOn" when checked and "TreeDisplayOff" when unchecked.
    void SetChecked() override { ExecuteInCurrentWindow(GetID() + "On"); }
    void SetUnChecked() override { ExecuteInCurrentWindow(GetID() + "Off"); }
};

void ProvideHeader(const NoxString& name, const NoxUnicodeString& label) {
    // Window commands of the same name share one header: the second "TreeDisplay" finds the first
    // one's and adds none.
    if (!NoxFrmLayout::GetCurrentLayout() || NoxCommandHeader::GetHeaderFromList(name.View())) {
        return;
    }
    const bool checks = std::ranges::find(kCheckItems, name.View()) != std::end(kCheckItems);
    NoxCommandHeader* const header =
        checks ? static_cast<NoxCommandHeader*>(new SwitchHeader(name)) : new PushHeader(name);
    header->SetTitle(nox::ViewMenu::TitleOf(name, label));
}

} // namespace

NoxFrmWindowCommand::NoxFrmWindowCommand(NoxString name, NoxUnicodeString label, NoxString menu, NoxString group,
                                         bool separated)
    : NoxFrmWindowCommand(std::move(name), std::move(label), std::move(menu), ItemType::Item, separated) {
    // Setting the group after delegation is early enough, since the other constructor does not add
    // to the menu.
    _group = std::move(group);
}

NoxFrmWindowCommand::NoxFrmWindowCommand(NoxString name, NoxUnicodeString label, NoxString menu, ItemType type,
                                         bool separated)
    : _name(std::move(name)), _label(std::move(label)), _menu(std::move(menu)), _type(type), _separated(separated) {
    // A submenu starts nothing and so needs no header.
    if (type == ItemType::Item) {
        ProvideHeader(_name, _label);
    }
}

NoxFrmWindowCommand::~NoxFrmWindowCommand() {
    // The menu's entry points to this object, so it must go before the object does.
    RemoveFromMenu();
}

void NoxFrmWindowCommand::AddToMenu(const NoxString& group) {
    if (nox::ViewMenu* const menu = nox::ViewMenu::Find()) {
        // A group given here takes precedence over the one from the constructor.
        menu->Add({this, _label, _menu, group.IsEmpty() ? _group : group, _type, _separated});
    }
}

void NoxFrmWindowCommand::RemoveFromMenu() {
    if (nox::ViewMenu* const menu = nox::ViewMenu::Find()) {
        menu->Remove(*this);
    }
}
