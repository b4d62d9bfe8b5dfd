/*
 * Runs the life of an editor, which joins a document to its selection sets, command selector and
 * windows. The constructor registers it, Open gives it a window and a default command, and Close
 * undoes this in a fixed order and gives up the reference the editor was born with. A change in
 * _cso reaches the highlight _hso by callback. The open editors and the current one are
 * process-wide state, and each change of the current one goes through SetCurrentEditor, which also
 * switches the selector and tells the layout's subscribers.
 */
#include "NoxFrmEditor.h"

#include "LayoutEvents.h"
#include "NoxCSO.h"
#include "NoxCmdAccess.h"
#include "NoxCommandSelector.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxDlgMenu.h"
#include "NoxDocument.h"
#include "NoxEditTranslateHeader.h"
#include "NoxExtIUIActivate.h"
#include "NoxFrm3DWindow.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmDragAndDrop.h"
#include "NoxIHideShow.h"
#include "NoxISO.h"
#include "NoxImmortal.h"
#include "NoxInteraction.h"
#include "NoxSelectArrowHeader.h"
#include "NoxSession.h"
#include "NoxXSO.h"
#include "OrbexDocument.h"
#include "headers/HeaderList.h"

#include <algorithm>

namespace {

// Plain pointers that keep no editor alive: Withdraw has to take an editor out of both before it
// is destroyed.
struct Editors {
    std::vector<NoxFrmEditor*> open;
    NoxFrmEditor* current = nullptr;
};

Editors& TheEditors() {
    return NoxImmortal<Editors>();
}

/// Whether the selection holds what the change added, and nothing else.
bool HoldsOnlyAdded(const NoxCSO& selection, const NoxCSOChangeNotification& change) {
    // Compares pointers one by one, in order. A selection of A, B matches an addition of A, B, but
    // not one of B alone or of B, A.
    return std::ranges::equal(change.GetAdded(), selection, {}, &NoxBaseUnknown_var::get);
}

/// The highlight follows the selection's order, so that what leaves it is found at its front. A selection that starts
/// again from nothing is drawn as a whole, without a lookup.
void Highlight(NoxHSO& highlighted, const NoxCSO& selection, const NoxCSOChangeNotification& change) {
    // Removal comes first because it may empty the highlight and open the short way below. Going
    // from A to B, C removes A and then gathers the whole selection; going from A to A, B leaves A
    // in place and adds only B.
    for (const NoxBaseUnknown_var& element : change.GetRemoved()) {
        highlighted.RemoveElement(element.get());
    }
    if (highlighted.IsEmpty() && HoldsOnlyAdded(selection, change)) {
        highlighted.Gather(selection);
        return;
    }
    for (const NoxBaseUnknown_var& element : change.GetAdded()) {
        highlighted.AddElement(element.get());
    }
    highlighted.CloseAdditions();
}

/// A drag and an open menu belong to the current editor's command, which must hear of their end.
void EndPassingInput() {
    NoxDlgDragSession::Cancel();
    if (NoxDlgContextualMenu* const menu = NoxDlgContextualMenu::GetOpen()) {
        menu->Dismiss();
    }
}

// Relies on the select header that the application frame creates. When the header list has none
// under that name, no default command starts.
void MakeDefaultCommand() {
    NoxCommandHeader* const header = NoxCommandHeader::GetHeaderFromList(NoxSelectArrowHeader::kSelect);
    if (NoxSelectArrowHeader* const select = NoxCast<NoxSelectArrowHeader>(header)) {
        select->StartDefaultCommand();
    }
}

} // namespace

NoxFrmEditor::NoxFrmEditor(NoxDocument* document)
    : _document(document), _cso(NoxNew<NoxCSO>()), _hso(NoxNew<NoxHSO>()), _pso(NoxNew<NoxPSO>()),
      _iso(NoxNew<NoxISO>()), _furtiveIso(NoxNew<NoxISO>()), _backgroundIso(NoxNew<NoxISO>()),
      _contextualMenu(NoxExtIUIActivate::GetInitialContextualMenu()), _dropSource(NoxNew<NoxFrmDropSource>()),
      _dropTarget(NoxNew<NoxFrmDropTarget>()), _selector(NoxNew<NoxCommandSelector>(this)) {
    // An editor may live without a document; its active path then starts empty. With one, the path
    // starts at the document's root, or at the document itself if it has no root.
    if (document) {
        document->SetCurrentEditor(this);
        _activePath.AddChildElement(document->GetRoot() ? document->GetRoot() : document);
    }
    // The first subscription, so that every other subscriber finds the highlight up to date.
    AddCallback(this, _cso.get(), NoxCSOChangeNotification::ClassName(), [this](const NoxEvent& event) {
        Highlight(*_hso, *_cso, *NoxCast<NoxCSOChangeNotification>(event.notification));
    });
    (new NoxEditTranslateHeader)->SetEditor(this);
    TheEditors().open.push_back(this);
    FollowHiddenSpaceView();
}

// A script asks the document; the editor's own hide/show space does the swap.
void NoxFrmEditor::FollowHiddenSpaceView() {
    const auto follow = [this](bool hidden) {
        const auto space = NoxQuery<NoxIHideShow>(this);
        // The test is true when the space is the opposite of the one wanted. With hidden true, a
        // shown space is swapped, while one that is already hidden is left alone, so a repeated
        // event does not toggle it back.
        if (space && (space->IsShowSpace() != 0) == hidden) {
            hidden ? space->SwapToNoShowSpace() : space->SwapToShowSpace();
        }
    };
    AddCallback(this, _document.get(), OrbexDocument::HIDDEN_SPACE_VIEW_ON, [follow] { follow(true); });
    AddCallback(this, _document.get(), OrbexDocument::HIDDEN_SPACE_VIEW_OFF, [follow] { follow(false); });
}

NoxFrmEditor::~NoxFrmEditor() {
    // Covers an editor destroyed without Close; after Close there is nothing left to withdraw.
    Withdraw();
}

const char* NoxFrmEditor::UIACTIVEOBJECT_CHANGED() {
    return "NoxFrmEditorUIACTIVEOBJECT_CHANGEDEvt";
}

const char* NoxFrmEditor::CURRENTLOCALAXISSYSTEM_CHANGED() {
    return "NoxFrmEditorCURRENTLOCALAXISSYSTEM_CHANGEDEvt";
}

const char* NoxFrmEditor::CURRENT_EDITOR_CHANGED() {
    return "NoxFrmEditorCURRENT_EDITOR_CHANGEDEvt";
}

const char* NoxFrmEditor::EDITOR_CLOSE_ENDED() {
    return "NoxFrmEditorEDITOR_CLOSE_ENDEDEvt";
}

NoxFrmEditor* NoxFrmEditor::GetCurrentEditor() {
    return TheEditors().current;
}

void NoxFrmEditor::SetCurrentEditor(NoxFrmEditor* editor) {
    if (editor != GetCurrentEditor()) {
        // Must come before the switch, so that the drag and the menu end while the former editor
        // is still current.
        EndPassingInput();
        TheEditors().current = editor;
        // Switched before the event goes out, because subscribers such as the frame's FollowPrompt
        // ask for the selector at once.
        NoxCommandSelector::SetCurrent(editor ? editor->GetCommandSelector() : nullptr);
        nox::PublishOnLayout(CURRENT_EDITOR_CHANGED(), editor);
    }
}

void NoxFrmEditor::ActivateEditor() {
    // Going from editor A to B therefore publishes the change twice, first with null and then with
    // B. Subscribers must cope with the null.
    if (NoxFrmEditor* const former = GetCurrentEditor(); former && former != this) {
        former->DeactivateEditor();
    }
    SetCurrentEditor(this);
}

void NoxFrmEditor::DeactivateEditor() {
    if (GetCurrentEditor() == this) {
        SetCurrentEditor(nullptr);
    }
}

NoxGlobalPicture NoxFrmEditor::MemoryDraw(unsigned short, int, int) {
    return nullptr;
}

NoxFrmWindow* NoxFrmEditor::MakeWindow() {
    NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    if (!layout) {
        return nullptr;
    }
    auto* const window = new NoxFrm3DWindow(_document ? NoxString(_document->displayName()) : NoxString(), *this);
    layout->AddWindow(window);
    return window;
}

HRESULT NoxFrmEditor::CloseDocument() {
    NoxSession* const session = NoxSession::GetPtrSession();
    // S_FALSE covers three cases: no session, no document, or a document that refuses removal.
    return session && _document && Succeeded(_document->IsRemovable()) ? session->CloseDocument(*_document) : S_FALSE;
}

int NoxFrmEditor::GetWindowCount() const {
    // Counted where they are listed: the visibility question asks this for every representation it decides.
    const NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    if (!layout) {
        return 0;
    }
    // The list holds windows weakly, so entries whose window is gone are skipped.
    return static_cast<int>(std::ranges::count_if(layout->_windows, [this](const NoxWeak<NoxFrmWindow>& window) {
        return window && window->GetEditor() == this;
    }));
}

NoxCallbackManager* NoxFrmEditor::GetCallbackManager() {
    return &GetDefaultCallbackManager(*this);
}

NoxDiaNoEngine* NoxFrmEditor::GetNoEngine() const {
    return _selector ? _selector->GetNoEngine() : nullptr;
}

void NoxFrmEditor::SetUIActiveObject(const NoxPathElement& path) {
    if (path == _activePath) {
        return;
    }
    // TellActiveObject works on the stored path, so the former object is told before the path is
    // replaced and the new one after.
    TellActiveObject(false);
    _activePath = path;
    TellActiveObject(true);
    nox::PublishOnLayout(UIACTIVEOBJECT_CHANGED(), this);
}

void NoxFrmEditor::SetCurrentLocalAxisSystem(const NoxMathAxis& axis, NoxLocalAxisSystemInfo info) {
    _localAxis = axis;
    _localAxisInfo = std::move(info);
    nox::PublishOnLayout(CURRENTLOCALAXISSYSTEM_CHANGED(), this);
}

NoxCommand* NoxFrmEditor::GetCompass() const {
    return _compass.get();
}

void NoxFrmEditor::SetCompass(NoxCommand* compass) {
    _compass = compass;
}

NoxCmdContainer* NoxFrmEditor::GetContextualMenu() {
    return _contextualMenu.get();
}

NoxFrmDropSource* NoxFrmEditor::GetDropSource() {
    return _dropSource.get();
}

NoxFrmDropTarget* NoxFrmEditor::GetDropTarget() {
    return _dropTarget.get();
}

/// Gives the window that it has activated; null when the editor makes none.
NoxFrmWindow* NoxFrmEditor::Open() {
    // A window the editor already has is brought forward, the last one first; a new one is made
    // only when there is none.
    const std::vector<NoxFrmWindow*> windows = NoxFrmGetWindowsOf(*this);
    NoxFrmWindow* window = windows.empty() ? nullptr : windows.back();
    if (!window) {
        ActivateEditor();
        window = MakeWindow();
    }
    NoxFrmLayout::GetCurrentLayout()->SetCurrentWindow(window);
    // Just the first Open announces the active object and installs the default command. Close
    // reads the same flag, so deactivation is told only if activation was.
    if (!std::exchange(_opened, true)) {
        TellActiveObject(true);
        _selector->SetDefaultCommandMaker(MakeDefaultCommand);
    }
    return window;
}

void NoxFrmEditor::Close() {
    // Closing windows or the document can lead back here, and the second call must not adopt the
    // birth reference again.
    if (std::exchange(_closed, true)) {
        return;
    }
    // Takes over the reference from creation, which keeps the editor alive to the end of this
    // function. Unless someone else holds it, the editor dies on return, so callers must not touch
    // it afterwards.
    const NoxHandle<NoxFrmEditor> birthReference = NoxAdopt(this);
    // Commands end first, while the windows and sets they work on still exist.
    CancelCommands();
    if (_opened) {
        TellActiveObject(false);
    }
    CloseWindows();
    NoxInteraction::DestroyDoomed();
    EmptySets();
    DeactivateEditor();
    // Done before the document closes, so that the document no longer points to this editor while
    // the session takes it down.
    Withdraw();
    CloseDocument();
    nox::PublishOnLayout(EDITOR_CLOSE_ENDED(), this);
    // Only now, because EmptySets reaches the engine through the selector. From here GetNoEngine
    // gives null.
    _selector.reset();
    NoxInteraction::DestroyDoomed();
}

void NoxFrmEditor::CancelCommands() {
    if (this == GetCurrentEditor()) {
        EndPassingInput();
    }
    _selector->Close();
    // The compass is held weakly and may be gone or already doomed. Its destruction is only
    // requested here; Close carries it out with DestroyDoomed.
    if (const NoxHandle<NoxCommand> compass = _compass.lock(); compass && !compass->IsDoomed()) {
        compass->Cancel(_selector.get(), nullptr);
        compass->RequestDelayedDestruction();
    }
}

// The current window goes last, so that none of the others is activated on its way out.
void NoxFrmEditor::CloseWindows() {
    for (auto windows = NoxFrmGetWindowsOf(*this); !windows.empty(); windows = NoxFrmGetWindowsOf(*this)) {
        NoxFrmLayout& layout = *NoxFrmLayout::GetCurrentLayout();
        // With W1 current among W1, W2, W3, the front is the current one, so W3 goes, then W2, and
        // W1 last. The list is read again each turn because closing changes it.
        layout.CloseWindow(windows.front() != layout.GetCurrentWindow() ? *windows.front() : *windows.back());
    }
}

void NoxFrmEditor::EmptySets() {
    _cso->Empty();
    _hso->Empty();
    _pso->Empty();
    for (NoxISO* const set : {GetISO(), GetFurtiveISO(), GetBackgrdISO()}) {
        set->Empty();
    }
    GetNoEngine()->Empty();
}

/// Leaves everything that refers to the editor without holding it. Harmless the second time.
void NoxFrmEditor::Withdraw() {
    // Each step first checks that the reference still leads to this editor, so a document or
    // current slot that another editor has taken over is left alone.
    std::erase(TheEditors().open, this);
    if (GetCurrentEditor() == this) {
        SetCurrentEditor(nullptr);
    }
    if (_document && _document->GetCurrentEditor() == this) {
        _document->SetCurrentEditor(nullptr);
    }
    nox::HeaderList::Get().ReleaseThoseOf(*this);
}

void NoxFrmEditor::TellActiveObject(bool active) {
    // An object that does not answer NoxIUIActivate is simply not told.
    if (const NoxIUIActivate_var object = NoxQuery<NoxIUIActivate>(_activePath.GetLeaf())) {
        active ? object->UIActivated(*this) : object->UIDeactivated(*this);
    }
}

std::vector<NoxFrmEditor*> NoxFrmContext::GetActiveEditorList() {
    // Returns a copy, which stays valid while editors are closed during a walk over it.
    return TheEditors().open;
}

std::span<NoxFrmEditor* const> NoxFrmContext::GetActiveEditors() {
    // Looks straight into the live list without copying, so the span must not be kept across the
    // opening or closing of an editor.
    return TheEditors().open;
}

HRESULT NoxAfrGetEditorFromDocument(const NoxDocument* document, NoxFrmEditor*& editor) {
    // The output is always written. A document without an editor gives S_OK and null, so callers
    // must check the pointer as well as the result.
    editor = document ? document->GetCurrentEditor() : nullptr;
    return document ? S_OK : E_INVALIDARG;
}
