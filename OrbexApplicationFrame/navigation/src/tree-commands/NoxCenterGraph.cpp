/*
 * Brings the nodes of chosen objects into view in a navigation tree. A word picks the objects from
 * the current editor's highlighted or selected set, or from the contextual selection; a NodeFinder
 * then looks up a node for each path, and the graph moves to the last one. NoxCenterGraphCmd does
 * its work in the constructor, first for the window's own box and then, during a manipulation on
 * context, for its subtrees. Without a graph, controller or editor the result is S_OK and nothing
 * moves.
 */
#include "NoxCenterGraph.h"

#include "NodeFinder.h"
#include "NoxCSO.h"
#include "NoxCenterGraphCmd.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxNavigBox.h"
#include "NoxNavigController.h"
#include "NoxNavigViewer.h"
#include "NoxNavigWndMenuItem.h"
#include "NoxSubTreeDlgManager.h"
#include "NoxVisContextualManager.h"

#include <vector>

namespace {

constexpr const char* kOnHighlighted = "OnHSO";
constexpr const char* kOnSelected = "OnCSO";
constexpr const char* kOnMenuObject = "OnPSO";

// A null word means the highlighted set, and an unknown word gives an empty list. The sets are
// copied out, so the caller's loop does not walk a live set while the finder changes the tree.
std::vector<NoxBaseUnknown_var> ChooseObjects(const NoxString* where, const NoxFrmEditor& editor) {
    if (!where || *where == kOnHighlighted) {
        return {editor.GetHSO()->begin(), editor.GetHSO()->end()};
    }
    if (*where == kOnSelected) {
        return {editor.GetCSO()->begin(), editor.GetCSO()->end()};
    }
    if (*where == kOnMenuObject) {
        return {NoxVisContextualManager::GetContextualManager()->GetSelection()};
    }
    return {};
}

} // namespace

HRESULT NoxCenterGraph::CenterGraph(const NoxString* where, NoxNavigBox* box) {
    return box ? CenterGraph(where, box->GetGraphViewer(), box->GetController()) : S_OK;
}

HRESULT NoxCenterGraph::CenterGraph(const NoxString* where, NoxGraphViewer* graph, NoxNavigController* controller) {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    if (!graph || !controller || !editor) {
        return S_OK;
    }
    nox::tree::NodeFinder finder(*controller);
    NoxImplNode_var last;
    {
        const NoxGraphUpdateLock lock(*graph);
        for (const NoxBaseUnknown_var& object : ChooseObjects(where, *editor)) {
            const NoxPathElement* const path = NoxCast<NoxPathElement>(object.get());
            // The last object alone decides where the graph goes: if it is no path or has no node,
            // `last` ends up null, whatever was found before.
            last = path ? NoxQuery<NoxImplNode>(finder.Find(*path)) : nullptr;
        }
    }
    if (finder.HasChangedTheTree()) {
        graph->doLayout();
        graph->update();
    }
    if (last && last->GetGraphNode().IsDisplayed()) {
        graph->makeVisible(last->GetGraphNode());
    }
    return S_OK;
}

HRESULT NoxApfCenterGraph::CenterGraph(const NoxString& where, NoxNavigBox* box) {
    // The menu has its own word here; "OnPSO" itself falls through to the plain S_OK below.
    if (where == "OnCtxMenu") {
        const NoxString word = kOnMenuObject;
        return NoxCenterGraph().CenterGraph(&word, box);
    }
    return where == kOnSelected || where == kOnHighlighted ? NoxCenterGraph().CenterGraph(&where, box) : S_OK;
}

NoxCenterGraphCmd::NoxCenterGraphCmd(const NoxString* where) : NoxCommand(nullptr, "CenterGraph") {
    // Comes before the early return, so that it is requested without a window too.
    RequestDelayedDestruction();
    auto* const window = NoxFrmGetCurrentWindow<NoxFrmNavigGraphicWindow>();
    if (!window) {
        return;
    }
    NoxCenterGraph centering;
    centering.CenterGraph(where, window->GetNavigBox());

    const NoxSubTreeDlgManager* const subTrees =
        NoxNavigWndMenuItem::IsManipulationOnContext() ? NoxSubTreeDlgManager::GetManagerFromWindow(window) : nullptr;
    for (int index = 0; subTrees && index < subTrees->GetNumSubTree(); ++index) {
        if (NoxNavigViewer* const tree = NoxCast<NoxNavigViewer>(subTrees->GetGraph(index))) {
            centering.CenterGraph(where, tree, tree->GetController());
        }
    }
}
