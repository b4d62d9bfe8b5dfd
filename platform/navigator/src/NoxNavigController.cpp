/*
 * Gives clients one handle on a tree: they read its nodes and versions and set its depth here,
 * while the tree keeps the nodes themselves. A controller ties itself to its tree and enters a
 * shared list when it is made, and leaves both when it is destroyed. The tree in turn calls
 * Navigate to learn how an object gives its children.
 */
#include "NoxNavigController.h"

#include "NoxGraphNotifications.h"
#include "NoxGraphViewer.h"
#include "NoxImmortal.h"
#include "NoxModelNotifications.h"
#include "Tree.h"

namespace {

struct Registry {
    NoxListPtr<NoxNavigController> controllers;
};

} // namespace

NoxNavigController::NoxNavigController(NoxINavigContainer& container) : _tree(NoxCast<nox::Tree>(&container)) {
    _tree->SetController(this);
    NoxImmortal<Registry>().controllers.Append(this);
}

NoxNavigController::~NoxNavigController() {
    NoxImmortal<Registry>().controllers.RemoveValue(this);
    // A later controller on the same tree takes this one's place there, and must not be cut off
    // when this one dies.
    if (_tree->GetController() == this) {
        _tree->SetController(nullptr);
    }
}

NoxListPtr<NoxNavigController> NoxNavigController::GetControllers() {
    return NoxImmortal<Registry>().controllers;
}

NoxINavigContainer_var NoxNavigController::GetContainer() const {
    return _tree;
}

NoxGraphViewer* NoxNavigController::GetGraphViewer() const {
    return _tree->GetGraphViewer();
}

NoxListValNoxBaseUnknown_var NoxNavigController::GetAssociatedElements(const NoxBaseUnknown* object) const {
    return object ? _tree->GetNodesOf(*object) : NoxListValNoxBaseUnknown_var();
}

int NoxNavigController::GetNodeCount() const {
    return _tree->GetNodeCount();
}

int NoxNavigController::CountAssociatedElements(const NoxBaseUnknown* object) const {
    return object ? _tree->CountNodesOf(*object) : 0;
}

std::uint64_t NoxNavigController::GetNodesVersion() const {
    return _tree->GetVersion();
}

std::uint64_t NoxNavigController::GetNodesVersion(const NoxBaseUnknown* object) const {
    return object ? _tree->GetVersionOf(*object) : 0;
}

void NoxNavigController::UpdateShowLook(const NoxShowNotif& change) {
    const NoxShowAttribut show = change.GetShowAttribut();
    // Any other attribute leaves the looks of the nodes as they are.
    if (show != NoxShowAttribut::Shown && show != NoxShowAttribut::Hidden) {
        return;
    }
    for (const NoxBaseUnknown_var& node : GetAssociatedElements(change.GetObject())) {
        NoxQuery<NoxImplNode>(node)->SetShowLook(show == NoxShowAttribut::Shown);
    }
}

NoxINavigateObject_var NoxNavigController::Navigate(NoxBaseUnknown& object) const {
    // The adapter named in _interface goes first; an object without it falls back to its plain
    // NoxINavigateObject.
    NoxINavigateObject* const named =
        _interface ? NoxCast<NoxINavigateObject>(object.FindAdapter(*_interface)) : nullptr;
    return named ? named : NoxQuery<NoxINavigateObject>(&object);
}

void NoxNavigController::SetDepth(int levels) {
    // While the tree runs a node's UpdateElem, the depth goes to that node alone and _depth stays
    // as it was.
    if (!_tree->TakeDepth(levels)) {
        _depth = levels;
    }
}

void NoxNavigController::AttachToHSO(NoxHSO* set) {
    Attach(set);
}

void NoxNavigController::AttachToPSO(NoxPSO* set) {
    Attach(set);
}

void NoxNavigController::Attach(NoxXSO* set) {
    if (NoxGraphViewer* const graph = GetGraphViewer()) {
        // The notification lives on the stack, so a receiver may use it only during the call.
        NoxNavigSONotification offer(set);
        graph->SendLocalNotification(graph, &offer);
    }
}
