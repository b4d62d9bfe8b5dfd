/*
 * Fills two context menus of the navigation window, one for its graphic area and one for its
 * graph. Both begin with centring and reframing, then add optional items according to the flags in
 * _contextItems. The first menu also depends on the state of the selection and of the Select
 * command.
 */
#include "MenuItems.h"
#include "NoxCallbackManager.h"
#include "NoxCommandHeader.h"
#include "NoxFrmEditor.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxNavigViewer.h"
#include "NoxNavigWndMenuItem.h"
#include "NoxXSO.h"

using namespace nox::tree;

void NoxFrmNavigGraphicWindow::ContextCB(const NoxEvent& event) {
    const NoxFrmEditor* const editor = GetEditor();
    NoxDialog* const menu = editor ? FindObjectMenu(event.notification) : nullptr;
    if (!menu) {
        return;
    }
    const NoxCommandHeader* const select = NoxCommandHeader::GetHeaderFromList("Select");
    const bool selectIsActive = select && select->GetCmdState() == NoxCmdState::Active;
    const bool hasPreselection = !editor->GetPSO()->IsEmpty();

    AddHeaderItem(*menu, kCenterGraphHeader, hasPreselection);
    // Reframing is on with either set filled, whereas centring needs the PSO.
    AddHeaderItem(*menu, GetReframeHeader(selectIsActive), hasPreselection || !editor->GetHSO()->IsEmpty());
    // A replay at record level 0 stops at the two items above, whatever _contextItems says.
    if (IsReplay() && GetViewerRecordLevel() == 0) {
        return;
    }
    if (_contextItems.hideShow) {
        AddHeaderItem(*menu, GetHideShowHeader(selectIsActive));
    }
    if (_contextItems.properties) {
        AddHeaderItem(*menu, kPropertiesHeader);
    }
}

void NoxFrmNavigGraphicWindow::GraphContextCB(NoxCommand* sender, NoxNotification* notification) {
    // The father is told first, so it hears even from a sender that gets no items below.
    if (sender) {
        sender->SendNotification(GetFather(), notification);
    }
    // When there is a tree, only its own menu is filled; without one, no sender is turned away.
    if (const NoxNavigViewer* const tree = GetTree(); tree && sender != tree) {
        return;
    }
    using Item = NoxNavigWndMenuItem;
    const unsigned mask = Item::kCenterGraph | Item::kReframe | (_contextItems.hideShow ? Item::kHideShow : 0) |
                          (_contextItems.properties ? Item::kProperties : 0) |
                          (_contextItems.newSubTree ? Item::kNewSubTree : 0);
    Item::AddItem(notification, mask, GetEditor());
    if (Item::IsManipulationOnContext()) {
        Item::AddSubTreeExpansionItem(notification, this, GetEditor());
    }
}
