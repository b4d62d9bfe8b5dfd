/*
 * Builds the application's session, layout, main window and status bar, and takes them down again
 * in a set order. Documents pass from the session to an editor, which opens a window, and closing
 * one is put off to the end of the running interaction. The frame also switches workshops,
 * building each on first request, and keeps the status bar's prompt tied to the current command
 * selector. One frame may exist at a time, and GetFrame gives it to the rest of the program.
 */
#include "NoxApplicationFrame.h"

#include "NoxApplication.h"
#include "NoxCheck.h"
#include "NoxCmdWorkshop.h"
#include "NoxCommandSelector.h"
#include "NoxDlgDocument.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxDlgStatusBar.h"
#include "NoxDocument.h"
#include "NoxEnvironment.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmPowerInput.h"
#include "NoxFrmWindow.h"
#include "NoxIEditor.h"
#include "NoxIWorkshop.h"
#include "NoxInteraction.h"
#include "NoxSelectArrowHeader.h"
#include "NoxSession.h"
#include "headers/HeaderList.h"
#include "menus/ViewMenu.h"

namespace {

constinit NoxApplicationFrame* theFrame = nullptr;

// A document keeps one editor: the current one is reused, then the document's own NoxIEditor is
// asked, and a plain NoxFrmEditor is the last resort. The new editor registers itself with the
// document and later frees itself in Close, so the pointer is not owned here.
NoxFrmEditor* ObtainEditor(NoxDocument& document) {
    if (NoxFrmEditor* const editor = document.GetCurrentEditor()) {
        return editor;
    }
    const NoxIEditor_var maker = NoxQuery<NoxIEditor>(&document);
    return maker ? maker->GetEditor() : new NoxFrmEditor(&document);
}

} // namespace

NoxApplicationFrame::NoxApplicationFrame(const NoxString& applicationName)
    : _application(NoxNew<NoxInteractiveApplication>(applicationName)), _session(NoxNew<NoxSession>(applicationName)),
      _layout(NoxAdopt(new NoxFrmLayout)), _mainWindow(NoxNew<NoxDlgDocument>(*_application, "MainWindow")),
      _documentArea(new NoxDlgDocument(_mainWindow.get(), "Documents")),
      _statusBar(new NoxDlgStatusBar(_mainWindow.get(), "StatusBar")),
      _powerInput(NoxNew<NoxFrmPowerInput>(*_statusBar)), _workshops(NoxNew<NoxCmdContainer>("Workshops")) {
    NOX_CHECK(!theFrame);
    // From here on GetFrame answers, so the menu and headers made below can already reach the
    // frame. The members built in the initializer list could not.
    theFrame = this;
    NoxFrmLayout::applicationWindow = _mainWindow.get();
    _mainWindow->SetTitle(applicationName);
    new nox::ViewMenu(*_mainWindow);

    const NoxInteraction interaction;
    // A change of editor brings another selector, so the prompt has to be followed anew each time.
    // The direct call after it covers the start, before any such event.
    AddCallback(this, _layout.get(), NoxFrmEditor::CURRENT_EDITOR_CHANGED(), &NoxApplicationFrame::FollowPrompt);
    FollowPrompt();
    new NoxSelectArrowHeader(NoxSelectArrowHeader::kSelect);
    NoxCreateCommand("NoxAnalyserCommand");
}

NoxApplicationFrame::~NoxApplicationFrame() {
    // Runs while the layout, the session and GetFrame still work, since closing editors needs all
    // of them.
    CloseEverything();
    {
        const NoxInteraction interaction;
        // The headers take their toolbar forms down before they go.
        ShowToolbars(NoxCmdWorkshop::Find(_currentWorkshop), false);
        nox::HeaderList::Get().ReleaseAll();
        // Goes before the status bar, whose notification handler holds the power input only weakly
        // and publishes nothing once it is gone.
        _powerInput.reset();
        _documentArea = nullptr;
        _statusBar = nullptr;
        NoxFrmLayout::applicationWindow = nullptr;
        // Cleared before the workshops, window and layout go, so that code run by their
        // destruction gets null from GetFrame and not a half-destroyed frame.
        theFrame = nullptr;
        _workshops.reset();
        _mainWindow.reset();
        _layout.reset();
    }
    // Last, because the dialogs that die with it, and their settling, may still ask for the application.
    {
        const NoxInteraction interaction;
        _session.reset();
        _application.reset();
    }
    NoxRunSessionEndFunctions();
}

NoxApplicationFrame* NoxApplicationFrame::GetFrame() {
    return theFrame;
}

NoxUnicodeString NoxApplicationFrame::GetApplicationName() const {
    return _application->GetName();
}

void NoxApplicationFrame::SetBusyCursor() {
    // Only the first call queues the reset. Three calls during one interaction leave a single
    // action that clears _busy in the redraw phase.
    if (!std::exchange(_busy, true)) {
        NoxInteraction::AtEnd(NoxInteraction::Phase::Redraws, *this, [this] { _busy = false; });
    }
}

NoxFrmEditor* NoxApplicationFrame::OpenDocument(std::string_view path) {
    const NoxInteraction interaction;
    NoxDocument* const document = _session->OpenDocument(path);
    return document ? ShowDocument(*document) : nullptr;
}

NoxFrmEditor* NoxApplicationFrame::ShowDocument(NoxDocument& document) {
    const NoxInteraction interaction;
    NoxFrmEditor* const editor = ObtainEditor(document);
    if (editor) {
        editor->Open();
    }
    return editor;
}

void NoxApplicationFrame::CloseDocument(NoxDocument& document) {
    const NoxInteraction interaction;
    // The editor is looked up when the action runs, not when it is queued, because it may have
    // changed by then. An editor closes its document itself; only a document without one is closed
    // through the session.
    NoxInteraction::AtEnd(NoxInteraction::Phase::Changes, document, [this, &document] {
        if (NoxFrmEditor* const editor = document.GetCurrentEditor()) {
            editor->Close();
        } else if (!document.IsNull()) {
            _session->CloseDocument(document);
        }
    });
}

NoxFrmWindow* NoxApplicationFrame::DuplicateWindow(NoxFrmWindow& window) {
    const NoxInteraction interaction;
    NoxFrmWindow* const copy = window.DuplicateWindow();
    _layout->SetCurrentWindow(copy);
    return copy;
}

void NoxApplicationFrame::CloseWindow(NoxFrmWindow& window) {
    const NoxInteraction interaction;
    NoxInteraction::AtEnd(NoxInteraction::Phase::Changes, window, [this, &window] {
        NoxFrmEditor* const editor = window.GetEditor();
        // Closing an editor's last listed window closes the editor and with it the document. With
        // two windows, the first call removes just that window and the second, finding a count of
        // 1, closes the editor. GetWindowCount counts listed windows only, so an unlisted one must
        // not be taken for the last.
        if (editor && editor->GetWindowCount() == 1 && _layout->IsListed(&window)) {
            editor->Close();
        } else {
            _layout->CloseWindow(window);
        }
    });
}

HRESULT NoxApplicationFrame::SetCurrentWorkshop(const NoxString& name) {
    NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    // Both must match: the same workshop under another editor still records the editor and tells
    // the subscribers.
    if (name == _currentWorkshop && editor == _workshopEditor.get()) {
        return S_OK;
    }
    // A failure returns before anything is changed, so the former workshop and its toolbars stay.
    if (!NoxCmdWorkshop::Find(name) && !BuildWorkshop(name)) {
        return E_FAIL;
    }
    if (name != _currentWorkshop) {
        ShowToolbars(NoxCmdWorkshop::Find(_currentWorkshop), false);
        ShowToolbars(NoxCmdWorkshop::Find(name), true);
    }
    // Stored before publishing, so that subscribers who ask find the new workshop.
    _currentWorkshop = name;
    _workshopEditor = editor;
    NoxWorkbenchChanged changed;
    NoxPublish(*_layout, changed);
    return S_OK;
}

void NoxApplicationFrame::ShowToolbars(NoxCmdWorkshop* workshop, bool show) {
    if (!workshop) {
        return;
    }
    for (const NoxHandle<NoxCmdAccess>& entry : workshop->GetChildren()) {
        if (NoxCmdToolbar* const toolbar = NoxCast<NoxCmdToolbar>(entry.get())) {
            show ? toolbar->Show(_mainWindow.get()) : toolbar->Hide();
        }
    }
}

void NoxApplicationFrame::AddWorkshop(NoxHandle<NoxCmdWorkshop> workshop) {
    _workshops->Append(std::move(workshop));
}

// Uses the first factory that claims the name and whose product answers NoxIWorkshop; a claimant
// without such a product is passed over. Commands are made before the workshop. The final lookup
// gives false when the workshop made does not go by the requested name.
bool NoxApplicationFrame::BuildWorkshop(const NoxString& name) {
    for (NoxBaseUnknown* const extension : GetExtensionsOfKind(*NoxWorkshopFactory::MetaObject())) {
        NoxWorkshopFactory& factory = *NoxCast<NoxWorkshopFactory>(extension);
        if (!factory.IsWorkshopName(name)) {
            continue;
        }
        if (const NoxIWorkshop_var builder =
                NoxQuery<NoxIWorkshop>(factory.CreateWorkshop(NoxIWorkshop::ClassName()))) {
            nox::HeaderList::Get().MakeForWorkshop(name, [&] { builder->MakeCommands(); });
            AddWorkshop(builder->MakeWorkshop());
            return NoxCmdWorkshop::Find(name) != nullptr;
        }
    }
    return false;
}

void NoxApplicationFrame::FollowPrompt() {
    NoxCommandSelector* const selector = NoxCommandSelector::GetDefaultCommandSelectorInstance();
    const auto show = [this, selector] { _statusBar->SetPrompt(selector->GetPrompt()); };
    // Without this, the selector followed before would go on writing its prompts to the status
    // bar.
    RemoveCallback(this, _promptSubscription);
    _promptSubscription = AddCallback(this, selector, NoxCommandSelector::PromptChanged(), show);
    // The selector may have set its prompt before the subscription, and no event would report that
    // one.
    show();
}

void NoxApplicationFrame::CloseEverything() {
    {
        // Those that belong to no stack go first, while the viewers and editors that they work on still live.
        const NoxInteraction interaction;
        NoxDlgDragSession::Cancel();
        NoxCancelUnstackedCommands();
    }
    const NoxInteraction interaction;
    // The list is fetched again after each close, because closing an editor takes it off the list
    // and may close others too.
    for (auto editors = NoxFrmContext::GetActiveEditorList(); !editors.empty();
         editors = NoxFrmContext::GetActiveEditorList()) {
        editors.front()->Close();
    }
    // What is left here are windows that no closed editor took with it.
    for (NoxFrmWindow* const window : _layout->GetWindowList()) {
        _layout->CloseWindow(*window);
    }
    NoxCommandSelector::GetDefaultCommandSelectorInstance()->Close();
}
