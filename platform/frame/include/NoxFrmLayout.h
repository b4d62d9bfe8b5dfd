#pragma once

#include "NoxCommand.h"
#include "NoxWeak.h"

#include <vector>

class NoxCallbackManager;
class NoxDlgDocument;
class NoxFrmWindow;

/// The document windows, and which of them is current. The events of windows, editors and workshops are published on
/// it, at once, with the object concerned as publisher.
class NOX_API NoxFrmLayout final : public NoxCommand {
    NOX_CLASS(NoxFrmLayout, NoxCommand);

    /// The main window; null without a frame.
    static NoxDlgDocument* applicationWindow;

    /// Null without a frame.
    static NoxFrmLayout* GetCurrentLayout();

    /// The same as subscribing on the layout itself.
    NoxCallbackManager* GetCallbackManager();

    /// Oldest first.
    std::vector<NoxFrmWindow*> GetWindowList() const;

    /// Lists and shows a window without activating it. Adding it twice is harmless.
    void AddWindow(NoxFrmWindow* window);

    /// Null when there is none.
    NoxFrmWindow* GetCurrentWindow() const;

    /// Activates a window, listing it if need be:
    /// - WINDOW_DEACTIVATED and RemoveCommand for the window that was current;
    /// - ActivateEditor, unless its editor is current already;
    /// - it becomes current; AddCommand, WINDOW_ACTIVATED, VIEWER_ACTIVATED.
    /// Activating the current window sends nothing. One that a subscriber activates meanwhile waits for its turn.
    void SetCurrentWindow(NoxFrmWindow* window);

private:
    friend class NoxApplicationFrame;
    friend class NoxFrmEditor;

    NoxFrmLayout();

    bool IsListed(const NoxFrmWindow* window) const;
    void ActivateWindow(NoxFrmWindow* window);
    void LeaveCurrentWindow();
    void CloseWindow(NoxFrmWindow& window);

    std::vector<NoxWeak<NoxFrmWindow>> _windows;
    NoxWeak<NoxFrmWindow> _current;
    NoxWeak<NoxFrmWindow> _entered; ///< The current window, until it has begun to be left.
    NoxWeak<NoxFrmWindow> _wanted;
    bool _activating = false;
};
