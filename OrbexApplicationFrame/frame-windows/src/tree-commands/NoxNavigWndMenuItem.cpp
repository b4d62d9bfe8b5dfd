/*
 * Fills contextual menus with items that start commands. The Add functions find the menu through
 * the context notification and the contextual manager's selection, look up a command header by its
 * identifier, and make an item that shows the header's texts and starts it when chosen. Where two
 * headers do similar work, the active command or the calling function decides which one is used.
 * Without an editor, a selection or a menu, the Add functions leave everything as it is.
 */
#include "NoxNavigWndMenuItem.h"

#include "MenuItems.h"
#include "NoxApfSpecificationsLevelOnNodeArg.h"
#include "NoxCommandHeader.h"
#include "NoxCommandSelector.h"
#include "NoxDlgDialog.h"
#include "NoxEnvironment.h"
#include "NoxFrmEditor.h"
#include "NoxGestureNotifications.h"
#include "NoxMsgCatalog.h"
#include "NoxRecord.h"
#include "NoxVisContextualManager.h"
#include "NoxXSO.h"

namespace nox::tree {
namespace {

using LevelArgument = NoxApfSpecificationsLevelOnNodeArg;

/// In records up to this level, the tree's menu always has the immediate hide and show.
constexpr int kLastLevelWithFixedHideShow = 1;

struct ExpansionEntry {
    std::string_view headerId;
    unsigned level;
};

// The items appear in the submenu in this order: levels 2 and 3, then all levels, then level 1,
// and last the entry with kAskLevel.
constexpr ExpansionEntry kExpansionEntries[] = {
    {"SpecificationsLevelOnNode2", 2},
    {"SpecificationsLevelOnNode3", 3},
    {"SpecificationsLevelOnNodeAll", LevelArgument::kAllLevels},
    {"SpecificationsLevelOnNode1", 1},
    {"SpecificationsLevelOnNodeSelect", LevelArgument::kAskLevel},
};

/// A header only borrows its argument. This extension of it owns the latest.
class LevelArgumentOwner final : public virtual NoxBaseUnknown {
    NOX_CLASS(LevelArgumentOwner, NoxBaseUnknown);

    NoxHandle<LevelArgument> argument;
};

// The order of the two steps matters: the header gets the new pointer before the owner lets go of
// the previous argument, so it is not left with a pointer to a released one.
void GiveArgument(NoxCommandHeader& header, NoxHandle<LevelArgument> argument) {
    header.SetArgument(argument.get());
    header.GetExtension<LevelArgumentOwner>().argument = std::move(argument);
}

// A notification that is not a NoxContext gives null, just like a request without a menu.
NoxDialog* FindMenu(NoxNotification* context) {
    const NoxContext* const request = NoxCast<NoxContext>(context);
    return request ? request->GetContextualMenu() : nullptr;
}

NoxDialog* FindObjectMenuOfCurrentEditor(NoxNotification* context) {
    return NoxFrmEditor::GetCurrentEditor() ? FindObjectMenu(context) : nullptr;
}

// The editor only answers whether there is one; the menu itself comes from the context, whichever
// editor was passed.
NoxDialog* FindObjectMenuOf(const NoxFrmEditor* editor, NoxNotification* context) {
    return editor || NoxFrmEditor::GetCurrentEditor() ? FindObjectMenu(context) : nullptr;
}

bool IsSelectActive() {
    const NoxCommand* const active = NoxCommandSelector::GetDefaultCommandSelectorInstance()->GetActivatedCommand();
    return active && active->GetName() == "Select";
}

} // namespace

NoxDialog* FindObjectMenu(NoxNotification* context) {
    return NoxVisContextualManager::GetContextualManager()->GetSelection() ? FindMenu(context) : nullptr;
}

void AddHeaderItem(NoxDialog& menu, std::string_view headerId, bool evenIfUnavailable) {
    NoxCommandHeader* const header = NoxCommandHeader::GetHeaderFromList(headerId);
    // An unavailable header is left out of the menu altogether, unless the caller insists on it.
    if (header && (header->IsAvailable() || evenIfUnavailable)) {
        new NoxNavigWndMenuItem(&menu, header);
    }
}

int GetViewerRecordLevel() {
    int level = 0;
    NoxRecord::GetMain()->GetSoftwareRecordLevel(NoxRecord::kViewerLevelName, level);
    return level;
}

} // namespace nox::tree

using namespace nox::tree;

// A null header gives an item with an empty name that does nothing when chosen, since SelectCB
// tests the same pointer.
NoxNavigWndMenuItem::NoxNavigWndMenuItem(NoxDialog* menu, NoxCommandHeader* header)
    : NoxDlgPushItem(menu, header ? header->GetID() : NoxString()), _header(header) {
    AddAnalyseNotificationCB(this, GetMenuIActivateNotification(), &NoxNavigWndMenuItem::SelectCB);
    if (header) {
        SetTitle(header->GetTitle());
        SetIconName(header->GetIconName());
        SetHelp(header->GetHelp());
        SetAccelerator(header->GetAccelerator());
    }
}

bool NoxNavigWndMenuItem::IsManipulationOnContext() {
    // Any text that is not empty switches this on, even "0"; an unset variable and an empty one
    // both count as off.
    return !NoxGetEnv("NoxTreeManipulationOnContext").value_or("").empty();
}

void NoxNavigWndMenuItem::SelectCB() {
    if (_header) {
        _header->StartCommand();
    }
}

void NoxNavigWndMenuItem::AddItem(NoxNotification* context, unsigned mask, NoxFrmEditor* editor) {
    NoxDialog* const menu = FindObjectMenuOf(editor, context);
    if (!menu) {
        return;
    }
    const bool selectIsActive = IsSelectActive();
    if (mask & kCenterGraph) {
        AddHeaderItem(*menu, kCenterGraphHeader);
    }
    if (mask & kReframe) {
        AddHeaderItem(*menu, GetReframeHeader(selectIsActive));
    }
    // While a record of level 0 or 1 is replayed, the immediate item is added whatever the mask
    // and the active command say. From level 2 on, or outside a replay, kHideShow must be in the
    // mask, and the active command chooses the header.
    if (IsReplay() && GetViewerRecordLevel() <= kLastLevelWithFixedHideShow) {
        AddHeaderItem(*menu, GetHideShowHeader(false));
    } else if (mask & kHideShow) {
        AddHeaderItem(*menu, GetHideShowHeader(selectIsActive));
    }
    if (mask & kProperties) {
        AddHeaderItem(*menu, kPropertiesHeader);
    }
    if (mask & kNewSubTree) {
        AddHeaderItem(*menu, "OpenNewSubTree");
    }
}

void NoxNavigWndMenuItem::AddSubTreeExpansionItem(NoxNotification* context, NoxDlgDialog* window,
                                                  NoxFrmEditor* editor) {
    NoxDialog* const menu = FindObjectMenuOf(editor, context);
    if (!menu) {
        return;
    }
    auto* const submenu = new NoxDlgSubMenu(menu, "TreeExpansion");
    submenu->SetTitle(NoxMsgCatalog::BuildMessage("General", "TreeExpansion.Title"));
    for (const auto& [headerId, level] : kExpansionEntries) {
        NoxCommandHeader* const header = NoxCommandHeader::GetHeaderFromList(headerId);
        if (header && header->IsAvailable()) {
            // The command starts only later, when the user chooses the item, so its argument must
            // outlive this function. GiveArgument sees to that, and replaces the argument of the
            // previous menu.
            GiveArgument(*header, NoxNew<LevelArgument>(level, window));
            new NoxNavigWndMenuItem(submenu, header);
        }
    }
}

void NoxNavigWndMenuItem::AddCenterGraphItem(NoxNotification* context) {
    if (NoxDialog* const menu = FindObjectMenuOfCurrentEditor(context)) {
        // The menu is null without a current editor, so the editor can be used here without
        // another test. If its PSO holds something, the item is added even when the header is
        // unavailable.
        AddHeaderItem(*menu, kCenterGraphHeader, !NoxFrmEditor::GetCurrentEditor()->GetPSO()->IsEmpty());
    }
}

void NoxNavigWndMenuItem::AddReframeOnItem(NoxNotification* context) {
    NoxDialog* const menu = FindObjectMenuOfCurrentEditor(context);
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    // The menu must be tested first: it is null whenever the editor is. After that, one filled set
    // out of the two is enough.
    if (menu && !(editor->GetHSO()->IsEmpty() && editor->GetPSO()->IsEmpty())) {
        // Unlike AddItem, this takes the header for an active Select whatever command is running.
        AddHeaderItem(*menu, GetReframeHeader(true));
    }
}

void NoxNavigWndMenuItem::AddHideShowItem(NoxNotification* context) {
    if (NoxDialog* const menu = FindObjectMenuOfCurrentEditor(context)) {
        // Here the immediate form is used whatever command is running.
        AddHeaderItem(*menu, GetHideShowHeader(false));
    }
}

void NoxNavigWndMenuItem::AddPropertiesItem(NoxNotification* context) {
    if (NoxDialog* const menu = FindObjectMenuOfCurrentEditor(context)) {
        AddHeaderItem(*menu, kPropertiesHeader);
    }
}
