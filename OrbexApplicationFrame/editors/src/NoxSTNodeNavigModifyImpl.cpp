/*
 * Prepares the nodes of the settings tree and keeps the selection mark on one of them. The first
 * update of a node sets its icon, depth and display, and marks it if the stored solution or
 * workbench names it. A later selection moves the mark, expands the node and tells the tree which
 * branch was chosen. Both ways go through TakeMark, which shares one static handle among all
 * nodes.
 */
#include "NoxSTNodeNavigModifyImpl.h"

#include "NoxCheck.h"
#include "NoxNavigController.h"
#include "NoxSettingRepository.h"
#include "NoxSettingsTree.h"
#include "SettingsDialogRepository.h"

namespace {

/// The node marked last, which may belong to a dialog that has gone: its node is then dropped, and inert.
NoxHandle<NoxSTNodeNavigModifyImpl>& Marked() {
    static NoxHandle<NoxSTNodeNavigModifyImpl> marked;
    return marked;
}

/// How the tree shows its nodes: no frame, no fill, and the style of the options tree.
constexpr NoxNodeDisplay kOptionsNodeDisplay{false, false, 6};

constexpr std::string_view kGeneralSolution = "General_Solution";

// Goes from the instance to its reference and then to the implementation, giving null if the
// instance or the reference is missing.
NoxSettingsTreeNode* NodeOf(NoxNavigInstance* instance) {
    NoxBaseUnknown* const reference = instance ? instance->GetReference() : nullptr;
    return reference ? NoxCast<NoxSettingsTreeNode>(reference->GetImpl()) : nullptr;
}

/// The controller that made the node of `extension`, which shows `object`.
NoxNavigController* ControllerOf(const NoxBaseUnknown& extension, const NoxBaseUnknown& object) {
    for (NoxNavigController* const controller : NoxNavigController::GetControllers()) {
        for (const NoxBaseUnknown_var& element : controller->GetAssociatedElements(&object)) {
            if (NoxSameObject(element.get(), &extension)) {
                return controller;
            }
        }
    }
    return nullptr;
}

} // namespace

void NoxSTNodeNavigModifyImpl::UpdateElem(NoxNavigInstance* instance) {
    const NoxIGraphNode_var graph = NoxQuery<NoxIGraphNode>(this);
    // The flag is cleared only at the very end, so a node without its graph interface yet is
    // prepared at a later update.
    if (!_firstUpdate || !graph) {
        return;
    }
    const NoxSettingsTreeNode* const node = NodeOf(instance);
    if (node) {
        graph->SetIcon(node->GetIconName());
        // The icon is read back after being set: an empty result means the node's own icon gave
        // nothing, and the default takes its place.
        if (graph->GetIcon().IsEmpty()) {
            graph->SetIcon(NoxSettingsTreeNode::kNoIcon);
        }
    }
    const NoxSettingRepository& repository =
        *NoxSettingRepository::GetRepository(nox::editors::kSettingsDialogRepository);
    const NoxString solutionKey =
        repository.ReadSettingOr("SolutionName", NoxString("General")) + NoxSettingsTreeNode::kSolutionSuffix;
    const NoxString workbench = repository.ReadSettingOr("WorkbenchName", NoxString());
    const NoxString name = node ? node->GetNodeName() : NoxString();
    // The top node and the solution nodes keep their depth; a controller found for another node is
    // set to 0.
    if (name != NoxSettingsTreeNode::kTopNode && name != kGeneralSolution && name != solutionKey) {
        if (NoxNavigController* const controller = node ? ControllerOf(*this, *node) : nullptr) {
            controller->SetDepth(0);
        }
    }
    // The solution's node is chosen when no workbench is stored, otherwise the workbench's node.
    // With "Abc" stored, the node named "Abc" plus the workbench suffix gets the mark and the
    // solution's node does not.
    const bool selected = node && (name == solutionKey ? workbench.IsEmpty()
                                                       : !workbench.IsEmpty() &&
                                                             name == workbench + NoxSettingsTreeNode::kWorkbenchSuffix);
    if (selected) {
        TakeMark();
    } else {
        graph->SetMark(NoxNodeMark::None);
    }
    graph->SetDisplay(kOptionsNodeDisplay);
    _firstUpdate = false;
}

void NoxSTNodeNavigModifyImpl::TakeMark() {
    NoxHandle<NoxSTNodeNavigModifyImpl>& marked = Marked();
    // The previous node is unmarked only while it still has an instance; one left from a closed
    // dialog is simply replaced.
    if (marked && marked.get() != this && marked->GetAssociatedInstance()) {
        if (const NoxIGraphNode_var previous = NoxQuery<NoxIGraphNode>(marked.get())) {
            previous->SetMark(NoxNodeMark::None);
        }
    }
    marked = this;
    if (const NoxIGraphNode_var graph = NoxQuery<NoxIGraphNode>(this)) {
        graph->SetMark(NoxNodeMark::Selected);
    }
}

void NoxSTNodeNavigModifyImpl::ProcessAfterSelect() {
    NoxSettingsTreeNode* const node = NodeOf(GetAssociatedInstance());
    // Selecting the marked node again does nothing, so the tree is not notified twice for the same
    // branch. The top node never takes the mark here.
    if (Marked().get() == this || !node || node->GetNodeName() == NoxSettingsTreeNode::kTopNode) {
        return;
    }
    // The mark moves before the callbacks run, so a callback that selects this node again returns
    // at the test above.
    TakeMark();
    const NoxIGraphNode_var graph = NoxQuery<NoxIGraphNode>(this);
    if (graph && !graph->IsExpanded()) {
        ProcessAfterExpand();
    }
    NoxSettingsTree* const tree = node->GetTree();
    if (!NOX_CHECK(tree)) {
        return;
    }
    const NoxHandle<NoxSettingsTreeNotification> notification =
        NoxNew<NoxSettingsTreeNotification>(node->GetNodeName());
    tree->DispatchCallbacks(NoxSettingsTree::BranchSelected(), tree, notification.get());
}
