// The compass's contextual menu and its edit panel.

#include "NoxApplication.h"
#include "NoxCallbackManager.h"
#include "NoxCommandHeader.h"
#include "NoxDlgMenu.h"
#include "NoxGestureNotifications.h"
#include "NoxGliderAgent.h"
#include "NoxGliderHandle.h"
#include "NoxMsgCatalog.h"

#include <string_view>

namespace {

constexpr std::string_view kCatalog = "NoxGliderAgent";
constexpr std::string_view kEditHeader = "EditCompass";

// One menu line per plane. The name identifies the item in either naming, while key and title, or
// localKey and localTitle, give its text depending on GetLocalNaming.
struct PlaneEntry {
    const char* name;
    const char* key;
    const char* title;
    const char* localKey;
    const char* localTitle;
};

/// Indexed by the plane, 0 XY, 1 YZ, 2 ZX. The third keeps its name while its title says XZ.
constexpr std::array<PlaneEntry, 3> kPlaneEntries{{
    {"SwapXY", "SwapXY", "Make XY the Privileged Plane", "SwapUV", "Make UV the Privileged Plane"},
    {"SwapYZ", "SwapYZ", "Make YZ the Privileged Plane", "SwapVW", "Make VW the Privileged Plane"},
    {"SwapZX", "SwapZX", "Make XZ the Privileged Plane", "SwapWU", "Make WU the Privileged Plane"},
}};

NoxUnicodeString Title(std::string_view key, std::string_view defaultText) {
    return NoxMsgCatalog::BuildMessage(kCatalog, key, {}, defaultText);
}

/// Its title, state and sensitivity are set by whoever makes it.
template <class Item>
Item& MakeItem(NoxDlgContextualMenu& menu, std::string_view name, const NoxUnicodeString& title) {
    // The item is made as a child of the menu and no pointer to it is kept here; the next
    // GliderContextMenu finds it through GetChildren and asks for its destruction.
    auto* const item = new Item(&menu, NoxString(name));
    item->SetTitle(title);
    return *item;
}

/// The panel is not what the user's Repeat is to start again.
void StartUnrepeated(NoxCommandHeader& header) {
    NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    if (!application) {
        header.StartCommand();
        return;
    }
    // The last command's name and argument are saved before the start and written back after it,
    // so whatever the start records in between is overwritten and Repeat still finds the user's
    // own command.
    NoxString argument = application->GetLastCommandArgument();
    NoxString name = application->GetLastCommandName();
    application->SetLastCommandArgument(NoxInteractiveApplication::kNoRepeat);
    application->SetLastCommandName({});
    header.StartCommand();
    application->SetLastCommandArgument(std::move(argument));
    application->SetLastCommandName(std::move(name));
}

} // namespace

void NoxGliderAgent::GliderContextMenu(NoxCommand* /*sender*/, NoxNotification* notification) {
    const auto* const context = NoxCast<NoxContext>(notification);
    NoxDlgContextualMenu* const menu = context ? context->GetContextualMenu() : nullptr;
    if (!IsLive() || !menu) {
        return;
    }
    // The menu is refilled at each opening, so its states are current. The list is taken before
    // new items are added, so only the old ones are asked to go, last first.
    const std::vector<NoxDialog*> former = menu->GetChildren();
    for (auto child = former.rbegin(); child != former.rend(); ++child) {
        (*child)->RequestDelayedDestruction();
    }
    NoxGliderHandle& handle = *_handle.get();
    // The name doubles as the catalogue key of the title. The item's new checked state is not read
    // back, because each action flips the state itself.
    const auto check = [&](std::string_view name, std::string_view title, bool checked,
                           void (NoxGliderAgent::*action)(), bool sensitive = true) {
        auto& item = MakeItem<NoxDlgCheckItem>(*menu, name, Title(name, title));
        item.SetChecked(checked);
        item.SetSensitive(sensitive);
        AddAnalyseNotificationCB(&item, item.GetModifyNotification(), action);
    };
    // Takes a finished title, unlike check, because the plane items choose theirs between two
    // namings.
    const auto push = [&](std::string_view name, const NoxUnicodeString& title, bool sensitive, auto action) {
        auto& item = MakeItem<NoxDlgPushItem>(*menu, name, title);
        item.SetSensitive(sensitive);
        AddAnalyseNotificationCB(&item, item.GetMenuIActivateNotification(), action);
    };
    const auto separator = [&] { new NoxDlgSeparatorItem(menu, "Separator"); };

    check("LockCurrentOrientation", "Lock Current Orientation", handle.GetLockOrientation(),
          &NoxGliderAgent::CtxMenuLockOrientation);
    check("ScreenPlane", "Lock Privileged Plane Orientation Parallel to Screen", handle.GetScreenPlaneState(),
          &NoxGliderAgent::CtxMenuScreenPlane);
    check("UseLocalAxis", "Use local axis system", handle.GetUseLocalAxis(), &NoxGliderAgent::CtxMenuUseLocalAxis);
    separator();
    const bool local = handle.GetLocalNaming();
    for (int plane = 0; plane < static_cast<int>(kPlaneEntries.size()); ++plane) {
        const PlaneEntry& entry = kPlaneEntries[static_cast<std::size_t>(plane)];
        const NoxUnicodeString title = local ? Title(entry.localKey, entry.localTitle) : Title(entry.key, entry.title);
        // The plane already privileged is greyed: with plane 1 privileged, SwapYZ is insensitive
        // and the other two can be chosen. The plane is captured by value, as the loop variable is
        // gone when the item is activated.
        push(entry.name, title, handle.GetPrivilegedPlane() != plane, [this, plane] { CtxMenuSwapPlane(plane); });
    }
    check("MostViewPlane", "Make Privileged Plane Most Visible", handle.GetMostViewPlaneState(),
          &NoxGliderAgent::CtxMenuMostViewPlane);
    separator();
    // Without a selection move agent the item is greyed, though it still shows the flag.
    check("AutoSnap", "Snap Automatically to Selected Object", _autoSnap, &NoxGliderAgent::CtxMenuAutoSnap,
          _selectMoveAgent != nullptr);
    separator();
    // Greyed while the panel is open. GliderEdit makes the same test for callers that do not come
    // through the menu, such as Edit.
    push("Edit", Title("Edit", "Edit..."), !_editPanelOpen, [this] { GliderEdit(); });
}

void NoxGliderAgent::CtxMenuLockOrientation() {
    if (IsLive()) {
        _handle->ToggleLockOrientation();
    }
}

void NoxGliderAgent::CtxMenuScreenPlane() {
    if (IsLive()) {
        _handle->ToggleScreenPlane();
    }
}

void NoxGliderAgent::CtxMenuUseLocalAxis() {
    if (!IsLive()) {
        return;
    }
    // When turned on, the flag is raised before the callback runs. When turned off, a default axis
    // replaces the local one before the flag drops, so no former local system stays behind in the
    // handle.
    if (!_handle->GetUseLocalAxis()) {
        _handle->SetUseLocalAxis(true);
        CurrentLocalAxisSystemChangedCB();
    } else {
        _handle->SetLocalAxis(NoxMathAxis());
        _handle->SetUseLocalAxis(false);
    }
}

void NoxGliderAgent::CtxMenuSwapPlane(int plane) {
    if (IsLive()) {
        _handle->SetPrivilegedPlane(plane);
    }
}

void NoxGliderAgent::CtxMenuMostViewPlane() {
    if (IsLive()) {
        _handle->ToggleMostViewPlane();
        NoxPublish(*this, NoxGliderAgentMVPM_MODIFIEDEvt::ClassName());
    }
}

void NoxGliderAgent::CtxMenuAutoSnap() {
    // Touches only the agent's own flag, so unlike its neighbours it does not ask for a live
    // handle.
    _autoSnap = !_autoSnap;
}

void NoxGliderAgent::GliderEdit() {
    if (_editPanelOpen) {
        return;
    }
    // The event is published whether or not the header is found, but the open flag is raised only
    // when a command was started.
    if (NoxCommandHeader* const header = NoxCommandHeader::GetHeaderFromList(kEditHeader)) {
        StartUnrepeated(*header);
        _editPanelOpen = true;
    }
    NoxPublish(*this, NoxGliderAgentEDIT_OPENEvt::ClassName());
}

HRESULT NoxGliderAgent::Edit() {
    GliderEdit();
    return S_OK;
}

// Undoes GliderEdit: the header becomes available again and the flag falls, so the menu item and
// Edit can open the panel anew. Only the highlight depends on a live handle; the rest happens
// regardless.
HRESULT NoxGliderAgent::SetCompassPanelClosed() {
    if (NoxCommandHeader* const header = NoxCommandHeader::GetHeaderFromList(kEditHeader)) {
        header->BecomeAvailable();
    }
    if (IsLive()) {
        _handle->PreHighlightAxis(0);
    }
    _editPanelOpen = false;
    NoxPublish(*this, NoxGliderAgentEDIT_CLOSEEvt::ClassName());
    return S_OK;
}
