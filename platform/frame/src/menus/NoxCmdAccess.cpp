/*
 * Turns a tree of named entries into menu items and toolbars. CreateCtxMenuRep drops the former
 * representation, then lets the virtual MakeMenuRep build a new one; containers do this for each
 * child in turn. Starters find their header by name and start it when their item is chosen. A
 * toolbar instead asks each header's NoxIHeaderGraphicProperties to build and remove its piece.
 */
#include "NoxCmdAccess.h"

#include "NoxCheck.h"
#include "NoxCheckHeader.h"
#include "NoxCmdRep.h"
#include "NoxDlgContainers.h"
#include "NoxDlgMenu.h"
#include "NoxIHeaderGraphicProperties.h"

namespace {

NoxCmdRep* Represent(NoxCmdStarter* starter, NoxDialog* widget) {
    // The rep is made under the widget's parent, and SetDialog then makes it the widget's father.
    auto* const rep = new NoxCmdRep(starter, widget->GetParent());
    rep->SetDialog(widget);
    return rep;
}

NoxDialog* MakeItem(NoxDlgMenu& menu, NoxCommandHeader& header) {
    if (const NoxCheckHeader* const check = NoxCast<NoxCheckHeader>(&header)) {
        auto* const item = new NoxDlgCheckItem(&menu, header.GetID());
        // The mark is read once, when the item is made, so a menu must be built again to show a
        // later change.
        item->SetState(check->IsChecked() ? NoxDialog::CheckState::Checked : NoxDialog::CheckState::Unchecked);
        return item;
    }
    auto* const item = new NoxDlgPushItem(&menu, header.GetID());
    item->SetAccelerator(header.GetAccelerator());
    return item;
}

} // namespace

NoxCmdAccess::~NoxCmdAccess() {
    // Overrides in derived classes are out of reach during destruction, so this clears just the
    // entry's own rep.
    NoxCmdAccess::DestroyCtxMenuRep();
}

NoxCmdRep* NoxCmdAccess::CreateCtxMenuRep(NoxDlgMenu* menu) {
    DestroyCtxMenuRep();
    _rep = menu ? MakeMenuRep(*menu) : nullptr;
    return GetRep();
}

void NoxCmdAccess::DestroyCtxMenuRep() {
    // _rep is emptied before Destroy runs, so a nested call finds nothing left to destroy.
    if (NoxCmdRep* const rep = std::exchange(_rep, {}).get()) {
        rep->Destroy();
    }
}

NoxCmdRep* NoxCmdAccess::GetRep() const {
    return _rep.get();
}

void NoxCmdAccess::SetRep(NoxCmdRep* rep) {
    _rep = rep;
}

NoxCommandHeader* NoxCmdStarter::GetHeader() const {
    return NoxCommandHeader::GetHeaderFromList(GetName().View());
}

NoxHandle<NoxCmdAccess> NoxCmdStarter::CloneAccess() const {
    return NoxNew<NoxCmdStarter>(GetName());
}

NoxCmdRep* NoxCmdStarter::MakeMenuRep(NoxDlgMenu& menu) {
    // The header is looked up at each build, so a starter may exist before its header does. An
    // unknown or hidden header yields no item.
    NoxCommandHeader* const header = GetHeader();
    if (!header || !header->IsVisible()) {
        return nullptr;
    }
    NoxDialog* const item = MakeItem(menu, *header);
    item->SetTitle(header->GetTitle());
    item->SetSensitive(header->IsAvailable());

    // An item of either kind notifies nothing but being chosen.
    NoxCmdRep* const rep = Represent(this, item);
    // The capture is weak because the header can be released while the menu is still open;
    // choosing the item then does nothing.
    rep->AddAnalyseNotificationCB(item, NoxNotification::ClassName(), [chosen = NoxWeak(header)] {
        if (chosen) {
            chosen->StartCommand();
        }
    });
    return rep;
}

NoxHandle<NoxCmdAccess> NoxCmdSeparator::CloneAccess() const {
    return NoxNew<NoxCmdSeparator>(GetName());
}

NoxCmdRep* NoxCmdSeparator::MakeMenuRep(NoxDlgMenu& menu) {
    return Represent(nullptr, new NoxDlgSeparatorItem(&menu, GetName()));
}

NoxCmdContainer::~NoxCmdContainer() {
    // A child may outlive the container through another handle. It must not keep its link to a
    // former sibling, nor the mark that would make Append refuse it.
    for (const NoxHandle<NoxCmdAccess>& entry : _children) {
        entry->_next = nullptr;
        entry->_contained = false;
    }
}

void NoxCmdContainer::Append(NoxHandle<NoxCmdAccess> entry) {
    // An entry has a single _next and so can stand in one container only. After appending A and
    // then B, A's _next is B.
    if (!NOX_CHECK(entry && !entry->_contained)) {
        return;
    }
    entry->_contained = true;
    if (!_children.empty()) {
        _children.back()->_next = entry.get();
    }
    _children.push_back(std::move(entry));
}

NoxHandle<NoxCmdContainer> NoxCmdContainer::Clone() const {
    auto copy = NoxNew<NoxCmdContainer>(GetName());
    copy->_title = _title;
    for (const NoxHandle<NoxCmdAccess>& entry : _children) {
        // Children are cloned rather than shared, since Append refuses an entry that already has a
        // container.
        copy->Append(entry->CloneAccess());
    }
    return copy;
}

void NoxCmdContainer::DestroyCtxMenuRep() {
    for (const NoxHandle<NoxCmdAccess>& entry : _children) {
        entry->DestroyCtxMenuRep();
    }
    NoxCmdAccess::DestroyCtxMenuRep();
}

NoxCmdRep* NoxCmdContainer::MakeMenuRep(NoxDlgMenu& menu) {
    auto* const submenu = new NoxDlgSubMenu(&menu, GetName());
    if (_title) {
        submenu->SetTitle(*_title);
    }
    for (const NoxHandle<NoxCmdAccess>& entry : _children) {
        entry->CreateCtxMenuRep(submenu);
    }
    // When no child produced an item, for instance because all their headers are hidden, the
    // submenu is dropped instead of being shown empty.
    if (submenu->GetChildCount() == 0) {
        submenu->RequestDelayedDestruction();
        return nullptr;
    }
    return Represent(nullptr, submenu);
}

namespace {

NoxIHeaderGraphicProperties_var GetToolbarForm(NoxCmdAccess& entry) {
    // Entries that are not starters have no form, so Show and Hide pass over them.
    NoxCmdStarter* const starter = NoxCast<NoxCmdStarter>(&entry);
    return starter ? NoxQuery<NoxIHeaderGraphicProperties>(starter->GetHeader()) : nullptr;
}

} // namespace

NoxCmdToolbar::~NoxCmdToolbar() {
    Hide();
}

void NoxCmdToolbar::Show(NoxDialog* parent) {
    // Showing again replaces the former toolbar, and a null parent merely hides it.
    Hide();
    if (!parent) {
        return;
    }
    auto* const toolbar = new NoxDlgToolbar(parent, GetName());
    _toolbar = toolbar;
    for (const NoxHandle<NoxCmdAccess>& entry : GetChildren()) {
        if (const NoxIHeaderGraphicProperties_var form = GetToolbarForm(*entry)) {
            form->CreateToolbarRep(NoxCast<NoxCmdStarter>(entry.get()), toolbar);
        }
    }
}

void NoxCmdToolbar::Hide() {
    NoxDialog* const toolbar = std::exchange(_toolbar, {}).get();
    if (!toolbar) {
        return;
    }
    // The pieces go before the toolbar that contains them. The form is queried anew, so an entry
    // whose header has gone since Show is skipped.
    for (const NoxHandle<NoxCmdAccess>& entry : GetChildren()) {
        if (const NoxIHeaderGraphicProperties_var form = GetToolbarForm(*entry)) {
            form->DestroyToolbarRep(NoxCast<NoxCmdStarter>(entry.get()));
        }
    }
    toolbar->RequestDelayedDestruction();
}

NoxDialog* NoxCmdToolbar::GetToolbar() const {
    return _toolbar.get();
}
