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
    if (!window || window->_closed || window == GetCurrentWindow()) {
        return;
    }
    const NoxInteraction interaction;
    const NoxHandle<NoxFrmWindow> former = _current.lock();
    AddWindow(window);
    LeaveCurrentWindow();

    NoxFrmEditor* const currentEditor = NoxFrmEditor::GetCurrentEditor();
    if (NoxFrmEditor* const editor = window->GetEditor(); editor != currentEditor) {
        editor ? editor->ActivateEditor() : currentEditor->DeactivateEditor();
    }
    _current = window;
    NoxApplicationFrame::GetFrame()->GetApplicationDocument()->MDISetActive(window);
    window->AddCommand();
    nox::PublishOnLayout(NoxFrmWindow::WINDOW_ACTIVATED(), window);
    window->AnnounceViewer(former.get());
}

bool NoxFrmLayout::IsListed(const NoxFrmWindow* window) const {
    return std::ranges::find(_windows, window, &NoxWeak<NoxFrmWindow>::get) != _windows.end();
}

void NoxFrmLayout::LeaveCurrentWindow() {
    const NoxHandle<NoxFrmWindow> window = _current.lock();
    // A subscriber that activates yet another window must not make this one leave twice.
    if (!window || std::exchange(_leaving, true)) {
        return;
    }
    const NoxScopeGuard left([this] { _leaving = false; });
    nox::PublishOnLayout(NoxFrmWindow::WINDOW_DEACTIVATED(), window.get());
    window->RemoveCommand();
}

void NoxFrmLayout::CloseWindow(NoxFrmWindow& window) {
    if (std::exchange(window._closed, true)) {
        return;
    }
    window.WriteSettings();
    std::erase_if(_windows, [&](const NoxWeak<NoxFrmWindow>& listed) { return !listed || listed.get() == &window; });
    if (&window == GetCurrentWindow() && !_windows.empty()) {
        SetCurrentWindow(_windows.back().get());
    } else if (&window == GetCurrentWindow()) {
        LeaveCurrentWindow();
        _current.reset();
    }
    nox::PublishOnLayout(NoxFrmWindow::WINDOW_DELETED(), window._announcedViewer.get());
    window.DeleteWindow();
}
