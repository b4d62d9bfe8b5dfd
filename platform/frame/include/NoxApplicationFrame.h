#pragma once

#include "NoxBaseUnknown.h"
#include "NoxCallbackManager.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <string_view>

class NoxCmdContainer;
class NoxCmdWorkshop;
class NoxDlgDocument;
class NoxDlgStatusBar;
class NoxDocument;
class NoxFrmEditor;
class NoxFrmLayout;
class NoxFrmPowerInput;
class NoxFrmWindow;
class NoxInteractiveApplication;
class NoxSession;

/// One sitting of the user, from its construction to its destruction: the application, the session, the main window
/// with its status bar, the layout, the workshops and the command headers. There is at most one at a time, and another
/// may follow it.
///
/// Each operation that opens or closes something is an interaction. Closing waits until the interaction settles, so
/// it may be asked for from any callback; asked for from outside, it is over when the call returns.
class NOX_API NoxApplicationFrame final : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxApplicationFrame, NoxBaseUnknown);

    /// Also makes the header "Select" and, if a class of that name is loaded, the command "NoxAnalyserCommand".
    explicit NoxApplicationFrame(const NoxString& applicationName);
    NoxApplicationFrame(const NoxApplicationFrame&) = delete;
    NoxApplicationFrame& operator=(const NoxApplicationFrame&) = delete;

    /// Closes every document and ends every command, and last runs what waits for the end of the session
    /// (NoxCallAtSessionEnd). Destroy the frame outside any interaction.
    ~NoxApplicationFrame() override;

    /// Null when there is none.
    static NoxApplicationFrame* GetFrame();

    NoxInteractiveApplication& GetApplication() const { return *_application; }
    NoxUnicodeString GetApplicationName() const;
    NoxSession& GetSession() const { return *_session; }
    NoxFrmLayout& GetLayout() const { return *_layout; }

    /// Its PressEscape is the Escape key.
    NoxDlgDocument* GetMainWindow() const { return _mainWindow.get(); }
    /// The parent of the document windows.
    NoxDlgDocument* GetApplicationDocument() const { return _documentArea; }
    /// It shows the prompt of the current editor's active command, and holds the power input.
    NoxDlgStatusBar* GetPermanentDialogArea() const { return _statusBar; }

    /// Shows the busy cursor until the interaction settles.
    void SetBusyCursor();
    bool IsBusy() const { return _busy; }

    /// Loads a file, unless it is open already, and shows it. Null on failure: the session's save and load errors say
    /// why.
    NoxFrmEditor* OpenDocument(std::string_view path);

    /// Activates a window of a document. At first need that takes: the editor from NoxIEditor (a plain one for a type
    /// without it), ActivateEditor, MakeWindow, the window's activation, and only then the default command.
    NoxFrmEditor* ShowDocument(NoxDocument& document);

    /// Closes the document's editor, in this order: its commands and its compass are cancelled; its windows close;
    /// what is doomed is destroyed; its sets and its undo stack are emptied; it leaves the list; its CloseDocument
    /// runs; EDITOR_CLOSE_ENDED is published; its selector and the editor itself are freed.
    void CloseDocument(NoxDocument& document);

    /// Lists and activates a copy of a window; null when it cannot be copied.
    NoxFrmWindow* DuplicateWindow(NoxFrmWindow& window);

    /// WriteSettings; the window leaves the list, and another is activated in its place; WINDOW_DELETED; DeleteWindow.
    /// The last window of an editor takes the editor with it.
    void CloseWindow(NoxFrmWindow& window);

    /// Empty when there is none. Its toolbars (NoxCmdToolbar) are shown under the main window.
    const NoxString& GetCurrentWorkshop() const { return _currentWorkshop; }

    /// Publishes NoxWorkbenchChanged, unless the current editor is in that workshop already: another editor may have
    /// missed changes. A workshop that is not in the chain yet is built by the NoxWorkshopFactory, among the frame's
    /// extensions, that knows its name; without one, E_FAIL.
    HRESULT SetCurrentWorkshop(const NoxString& name);

    /// Appends a workshop that was built by hand to the chain.
    void AddWorkshop(NoxHandle<NoxCmdWorkshop> workshop);

private:
    friend class NoxCmdWorkshop;
    friend class NoxFrmPowerInput;

    bool BuildWorkshop(const NoxString& name);
    /// The toolbars of a workshop, under the main window.
    void ShowToolbars(NoxCmdWorkshop* workshop, bool show);
    void FollowPrompt();
    void CloseEverything();

    NoxHandle<NoxInteractiveApplication> _application;
    NoxHandle<NoxSession> _session;
    NoxHandle<NoxFrmLayout> _layout;
    NoxHandle<NoxDlgDocument> _mainWindow;
    NoxDlgDocument* _documentArea = nullptr;
    NoxDlgStatusBar* _statusBar = nullptr;
    NoxHandle<NoxFrmPowerInput> _powerInput;
    NoxHandle<NoxCmdContainer> _workshops;
    NoxString _currentWorkshop;
    NoxWeak<NoxFrmEditor> _workshopEditor; ///< The one that was current when the workshop was last entered.
    NoxCallback _promptSubscription = 0;
    bool _busy = false;
};
