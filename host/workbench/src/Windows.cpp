/*
 * Builds the 3D and 2D windows of a document, and holds the commands that copy the current window
 * or open a sub-tree in it. Both window makers end in Show, which registers how sub-trees are
 * made, sizes the window and adds it to the current layout, so a layout must exist by then. The
 * commands do their work in their constructors and then ask for delayed destruction, whether or
 * not they found a window to act on.
 */
#include "Windows.h"

#include "Nox2DViewpoint.h"
#include "NoxApplicationFrame.h"
#include "NoxCSO.h"
#include "NoxDlgMenu.h"
#include "NoxDocument.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxFrmGraphAnd2DWindow.h"
#include "NoxFrmGraphAnd3DWindow.h"
#include "NoxFrmLayout.h"
#include "NoxNavigParametersValue.h"
#include "NoxNavigViewer.h"
#include "NoxSubTreeDlgManager.h"
#include "NoxSupport.h"
#include "NoxViewer.h"
#include "NoxVisContextualManager.h"

namespace orbex {
namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr int kSubTreeWidth = 200;
constexpr int kSubTreeHeight = 300;

/// The tree opens on the root and its children, however large the model is.
constexpr int kTreeDepth = 1;

NoxGraphViewer* MakeSubTreeViewer(NoxDialog& dialog) {
    return new NoxNavigViewer(&dialog, "SubTree", "SubTree", 0, kSubTreeWidth, kSubTreeHeight);
}

// The parameters come by value, so UnSet changes this function's copy and not the caller's object.
void ApplySubTreeSettings(NoxNavigParametersValue parameters, NoxGraphViewer& graph) {
    parameters.UnSet();
    parameters.ApplySettings(&graph, true);
}

NoxFrmWindow* Show(NoxFrmWindow* window) {
    NoxSubTreeDlgManager::SetFactory({MakeSubTreeViewer, ApplySubTreeSettings});
    // Height goes before width here, unlike in the sub-tree viewer's constructor above.
    window->SetRectDimensions(0, 0, kWindowHeight, kWindowWidth);
    NoxFrmLayout::GetCurrentLayout()->AddWindow(window);
    return window;
}

NoxHandle<NoxPathElement> FindSubTreeTop(const NoxFrmEditor& editor) {
    // The contextual selection counts only while a menu is open. Without a menu, or when that
    // selection is null, the choice falls to the first element of the current selection.
    if (NoxDlgContextualMenu::GetOpen()) {
        if (NoxHandle<NoxPathElement> path = NoxVisContextualManager::GetContextualManager()->GetSelection()) {
            return path;
        }
    }
    return NoxCast<NoxPathElement>(editor.GetCSO()->GetElement(1));
}

} // namespace

NoxFrmWindow* MakeModelWindow(NoxFrmEditor& editor) {
    // The tree's root is the first element of the active path, so the editor must have a document
    // and a path that is not empty.
    auto* const window = new NoxFrmGraphAnd3DWindow(editor.GetDocument()->displayName(), editor.GetActivePath()[0],
                                                    &editor, /*duplicate=*/true, 0, kTreeDepth);
    window->GetGraphicViewer()->GetSupport().SetGraduatedBackground(true);
    return Show(window);
}

NoxFrmWindow* MakeDrawingWindow(NoxFrmEditor& editor) {
    auto* const window = new NoxFrmGraphAnd2DWindow(editor.GetDocument()->displayName(), editor.GetActivePath()[0],
                                                    &editor, "Drawing", /*duplicate=*/true, kTreeDepth, false);
    if (auto* const viewpoint = NoxCast<Nox2DViewpoint>(window->GetGeometryViewpoint())) {
        viewpoint->Set(NoxMathO2D, Nox2DViewpoint::kPixelZoom);
    }
    return Show(window);
}

NewWindowCommand::NewWindowCommand() : NoxCommand(nullptr, "NewWindow") {
    if (NoxFrmWindow* const window = NoxFrmGetCurrentWindow()) {
        NoxApplicationFrame::GetFrame()->DuplicateWindow(*window);
    }
    RequestDelayedDestruction();
}

OpenSubTreeCommand::OpenSubTreeCommand() : NoxCommand(nullptr, "OpenSubTree") {
    // The sub-tree needs a window of the kind that has a tree, with an editor to take the
    // selection from. If either is lacking, or no path is found, nothing opens.
    if (auto* const window = NoxFrmGetCurrentWindow<NoxFrmNavigGraphicWindow>(); window && window->GetEditor()) {
        if (const NoxHandle<NoxPathElement> path = FindSubTreeTop(*window->GetEditor())) {
            window->AddSubTree(path.get());
        }
    }
    RequestDelayedDestruction();
}

} // namespace orbex
