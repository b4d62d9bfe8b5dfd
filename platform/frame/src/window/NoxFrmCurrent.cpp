/*
 * Searches the current layout's windows by editor, viewer or document. Each search works on a list
 * of its own, which is empty when there is no layout, so the answer is then null or an empty
 * vector.
 */
#include "NoxFrmCurrent.h"

#include "NoxFrmEditor.h"

#include <algorithm>

namespace {

std::vector<NoxFrmWindow*> ListedWindows() {
    const NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    return layout ? layout->GetWindowList() : std::vector<NoxFrmWindow*>();
}

template <class Predicate>
NoxFrmWindow* FirstListedWindow(Predicate matches) {
    const std::vector<NoxFrmWindow*> windows = ListedWindows();
    const auto found = std::ranges::find_if(windows, matches);
    return found != windows.end() ? *found : nullptr;
}

} // namespace

NoxCallbackManager* NoxFrmGetLayoutCallbackManager() {
    NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    return layout ? layout->GetCallbackManager() : nullptr;
}

std::vector<NoxFrmWindow*> NoxFrmGetWindowsOf(const NoxFrmEditor& editor) {
    std::vector<NoxFrmWindow*> windows = ListedWindows();
    // A window without an editor goes too, since null never equals the editor's address.
    std::erase_if(windows, [&](const NoxFrmWindow* window) { return window->GetEditor() != &editor; });
    return windows;
}

NoxFrmWindow* NoxFrmFindWindowOf(const NoxViewer& viewer) {
    return FirstListedWindow([&](const NoxFrmWindow* window) { return window->GetViewer() == &viewer; });
}

// With several windows on one document, the first in the layout's list is returned.
NoxFrmWindow* NoxFrmFindWindowOf(const NoxDocument& document) {
    return FirstListedWindow([&](const NoxFrmWindow* window) {
        const NoxFrmEditor* const editor = window->GetEditor();
        return editor && editor->GetDocument() == &document;
    });
}
