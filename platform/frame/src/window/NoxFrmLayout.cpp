/*
 * Keeps the list of open windows and takes the application from one current window to the next,
 * telling subscribers on the way. The list holds weak references, so it keeps no window alive.
 * SetCurrentWindow serves requests one after another, and CloseWindow finds a successor through it
 * before the closed window is deleted.
 */
#include "NoxFrmLayout.h"

#include "LayoutEvents.h"
#include "NoxApplicationFrame.h"
#include "NoxDlgDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmWindow.h"
#include "NoxInteraction.h"
#include "NoxScopeGuard.h"
#include "NoxViewer.h"

#include <algorithm>

NoxDlgDocument* NoxFrmLayout::applicationWindow = nullptr;

NoxFrmLayout::NoxFrmLayout() : NoxCommand(nullptr, "Layout") {}

NoxFrmLayout* NoxFrmLayout::GetCurrentLayout() {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return frame ? &frame->GetLayout() : nullptr;
}

NoxCallbackManager* NoxFrmLayout::GetCallbackManager() {
    return &GetDefaultCallbackManager(*this);
}

std::vector<NoxFrmWindow*> NoxFrmLayout::GetWindowList() const {
    std::vector<NoxFrmWindow*> windows;
    for (const NoxWeak<NoxFrmWindow>& window : _windows) {
        if (window) {
            windows.push_back(window.get());
        }
    }
    return windows;
}

void NoxFrmLayout::AddWindow(NoxFrmWindow* window) {
    if (window && !window->_closed && !IsListed(window)) {
        _windows.emplace_back(window);
        window->SetVisibility(NoxDialog::Visibility::Shown);
    }
}

NoxFrmWindow* NoxFrmLayout::GetCurrentWindow() const {
    return _current.get();
}

void NoxFrmLayout::SetCurrentWindow(NoxFrmWindow* window) {
    const NoxInteraction interaction;
    // A call made during an activation only leaves its wish here, for the outer loop to serve
    // afterwards. The last wish wins: if activating A asks for B and then C, only C follows.
    _wanted = window;
    if (std::exchange(_activating, true)) {
        return;
    }
    const NoxScopeGuard done([this] { _activating = false; });
    while (const NoxHandle<NoxFrmWindow> next = std::exchange(_wanted, {}).lock()) {
        if (!next->_closed && next != GetCurrentWindow()) {
            ActivateWindow(next.get());
        }
    }
}

void NoxFrmLayout::ActivateWindow(NoxFrmWindow* window) {
    // Held through the callbacks below, so that the former window can still be told of the new
    // viewer.
    const NoxHandle<NoxFrmWindow> former = _current.lock();
    AddWindow(window);
    LeaveCurrentWindow();

    NoxFrmEditor* const currentEditor = NoxFrmEditor::GetCurrentEditor();
    if (NoxFrmEditor* const editor = window->GetEditor(); editor != currentEditor) {
        // Without an editor of its own, the window gets here only if there is a current one, so
        // currentEditor is not null.
        editor ? editor->ActivateEditor() : currentEditor->DeactivateEditor();
    }
    _current = _entered = window;
    NoxApplicationFrame::GetFrame()->GetApplicationDocument()->MDISetActive(window);
    window->AddCommand();
    nox::PublishOnLayout(NoxFrmWindow::WINDOW_ACTIVATED(), window);
    window->AnnounceViewer(former.get());
}

bool NoxFrmLayout::IsListed(const NoxFrmWindow* window) const {
    return std::ranges::find(_windows, window, &NoxWeak<NoxFrmWindow>::get) != _windows.end();
}

void NoxFrmLayout::LeaveCurrentWindow() {
    // Emptied before publishing, so that a nested call does not announce the same departure twice.
    if (const NoxHandle<NoxFrmWindow> window = std::exchange(_entered, {}).lock()) {
        nox::PublishOnLayout(NoxFrmWindow::WINDOW_DEACTIVATED(), window.get());
        window->RemoveCommand();
    }
}

void NoxFrmLayout::CloseWindow(NoxFrmWindow& window) {
    // Set first: a nested close returns here, and AddWindow and SetCurrentWindow refuse the window
    // from now on.
    if (std::exchange(window._closed, true)) {
        return;
    }
    window.WriteSettings();
    // Must precede the choice of a successor: with this window and the expired entries gone, the
    // last entry is another, living window.
    std::erase_if(_windows, [&](const NoxWeak<NoxFrmWindow>& listed) { return !listed || listed.get() == &window; });
    if (&window == GetCurrentWindow() && !_windows.empty()) {
        SetCurrentWindow(_windows.back().get());
    } else if (&window == GetCurrentWindow()) {
        LeaveCurrentWindow();
        _current = _entered; // None, unless a subscriber has activated one.
    }
    nox::PublishOnLayout(NoxFrmWindow::WINDOW_DELETED(), window._announcedViewer.get());
    window.DeleteWindow();
}
