#pragma once

#include "NoxDlgMenu.h"
#include "NoxWeak.h"

class NoxCommandHeader;
class NoxDlgDialog;
class NoxFrmEditor;

/// An entry of a tree's contextual menu, which shows a command header and starts its command.
///
/// The static operations add to the menu of `context`, a NoxContext, when it was opened on an object: every item acts
/// on that object or on what it preselected. They silently leave out an item whose header is missing or unavailable,
/// and add nothing without an editor (null: the current one).
class NOX_API NoxNavigWndMenuItem : public NoxDlgPushItem {
public:
    /// The bits of AddItem's mask.
    static constexpr unsigned kCenterGraph = 1;
    static constexpr unsigned kReframe = 2;
    static constexpr unsigned kHideShow = 4;
    static constexpr unsigned kProperties = 8;
    static constexpr unsigned kNewSubTree = 16;

    /// The header may be null.
    NoxNavigWndMenuItem(NoxDialog* menu, NoxCommandHeader* header);

    static void AddItem(NoxNotification* context, unsigned mask, NoxFrmEditor* editor);
    /// `window` is the document window or the sub-tree dialog whose tree the items of the submenu expand.
    static void AddSubTreeExpansionItem(NoxNotification* context, NoxDlgDialog* window, NoxFrmEditor* editor);

    /// While something is preselected, the header need not be available.
    static void AddCenterGraphItem(NoxNotification* context);
    /// Something must be highlighted or preselected.
    static void AddReframeOnItem(NoxNotification* context);
    static void AddHideShowItem(NoxNotification* context);
    static void AddPropertiesItem(NoxNotification* context);

    /// Whether the user has asked, by a non-empty NoxTreeManipulationOnContext, for the "TreeExpansion" submenu and
    /// for the sub-tree dialogs to be centred with the tree.
    static bool IsManipulationOnContext();

private:
    void SelectCB();

    NoxWeak<NoxCommandHeader> _header;
};
