#include "Windows.h"

#include "NoxApplicationFrame.h"
#include "NoxCSO.h"
#include "NoxDlgMenu.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmGraphAnd3DWindow.h"
#include "NoxFrmLayout.h"
#include "NoxSupport.h"
#include "NoxViewer.h"
#include "NoxVisContextualManager.h"

namespace orbex {
namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

/// The tree opens on the root and its children, however large the model is.
constexpr int kTreeDepth = 1;

NoxFrmWindow* FindCurrentWindow() {
    const NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    return layout ? layout->GetCurrentWindow() : nullptr;
}

NoxFrmWindow* Show(NoxFrmWindow* window) {
    window->SetRectDimensions(0, 0, kWindowHeight, kWindowWidth);
    NoxFrmLayout::GetCurrentLayout()->AddWindow(window);
    return window;
}

NoxHandle<NoxPathElement> FindSubTreeTop(const NoxFrmEditor& editor) {
    if (NoxDlgContextualMenu::GetOpen()) {
        if (NoxHandle<NoxPathElement> path = NoxVisContextualManager::GetContextualManager()->GetSelection()) {
            return path;
        }
    }
    return NoxCast<NoxPathElement>(editor.GetCSO()->GetElement(1));
}

} // namespace

NoxFrmWindow* MakeModelWindow(NoxFrmEditor& editor) {
    auto* const window = new NoxFrmGraphAnd3DWindow(editor.GetDocument()->displayName(), editor.GetActivePath()[0],
                                                    &editor, /*duplicate=*/true, 0, kTreeDepth);
    window->GetGraphicViewer()->GetSupport().SetGraduatedBackground(true);
    return Show(window);
}

NewWindowCommand::NewWindowCommand() : NoxCommand(nullptr, "NewWindow") {
    if (NoxFrmWindow* const window = FindCurrentWindow()) {
        NoxApplicationFrame::GetFrame()->DuplicateWindow(*window);
    }
    RequestDelayedDestruction();
}

OpenSubTreeCommand::OpenSubTreeCommand() : NoxCommand(nullptr, "OpenSubTree") {
    if (auto* const window = NoxCast<NoxFrmNavigGraphicWindow>(FindCurrentWindow()); window && window->GetEditor()) {
        if (const NoxHandle<NoxPathElement> path = FindSubTreeTop(*window->GetEditor())) {
            window->AddSubTree(path.get());
        }
    }
    RequestDelayedDestruction();
}

} // namespace orbex
