#include "NoxHideShowFrmEditor.h"

#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxViewer.h"
#include "NoxViewpoint.h"

int NoxHideShowFrmEditor::IsShowSpace() {
    const NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    const NoxFrmWindow* const window = layout ? layout->GetCurrentWindow() : nullptr;
    const NoxViewer* const viewer = window ? window->GetViewer() : nullptr;
    return viewer ? viewer->GetMainViewpoint()->IsShowSpace() : 1;
}
