/*
 * Shows a document's layer filters in a list from which the user can create, edit, rename, lock,
 * delete and apply them. The callbacks ask for the document's filter definition when they run and
 * look filters up in it by name. selectFilterCB keeps the name of a single selected row in
 * _selectedName, on which renaming and locking depend. Contents are composed in a separate editor,
 * opened by createFilterEditor, whose OK or Cancel notification comes back to a callback here that
 * closes it. The bits from FilterStatus decide what may be edited or deleted.
 */
#include "NoxApplicationFrame.h"
#include "NoxApplyFilter.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgButtons.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxDlgLock.h"
#include "NoxDlgMultiList.h"
#include "NoxDlgNotify.h"
#include "NoxDocument.h"
#include "NoxFrmLayout.h"
#include "NoxLayersFilter.h"
#include "NoxMsgCatalog.h"
#include "NoxSettingRepository.h"
#include "NoxVisuFilterEditor.h"
#include "NoxVisuFilters.h"
#include "definitions/NoxAfrDocumentFiltersDefinition.h"
#include "dialogs/LockCharacter.h"

#include <algorithm>

namespace {

constexpr const char* kCatalog = "NoxVisuFilters";
constexpr NoxDlgStyle kDialogStyle = 0x1003C00;
constexpr NoxDlgStyle kNotifyStyle = 0x4100200;
constexpr int kNameColumn = 0;
constexpr int kFirstRow = 0;
constexpr int kVisibleLines = 10;
constexpr int kTextWidth = 30;
constexpr int kDocumentHeldBit = 2;
constexpr int kSettingsHeldBit = 1;
/// Tied to the top of its cell only.
constexpr std::uint32_t kTopAligned = 0x02;

NoxUnicodeString Message(std::string_view key, std::string_view fallback) {
    return NoxMsgCatalog::BuildMessage(kCatalog, key, {}, NoxUnicodeString(fallback));
}

/// A user deletes only a filter that is neither current, built-in nor locked; an administrator locked ones too.
bool IsDeletable(int status) {
    // Status 0 has no bit set, so an ordinary filter passes for everybody. With kLocked alone the
    // first test fails and only an administrator passes the second.
    return status == 0 || (nox::layers::IsAdministrator() && (status & NoxVisuFilters::kLocked));
}

/// The special contents that are no query: all visible, only the current layer, no filter applied.
bool IsFixedContents(const NoxUnicodeString& contents) {
    return contents == "*" || contents == "$" || contents.IsEmpty();
}

/// One of the two built-ins of the list: the first filter of all visible, or of only the current layer. A lookup
/// only: the definition makes the built-ins with its list.
bool IsBuiltIn(const NoxListPtrNoxLayersFilter& list, const NoxLayersFilter& filter) {
    // Addresses are compared, not contents, so a second filter that also holds "*" does not count
    // as built-in.
    return &filter == NoxLayersFilter::GetFilterFromContent(&list, "*") ||
           &filter == NoxLayersFilter::GetFilterFromContent(&list, "$");
}

// A failed query reads as 0, which has neither held bit: the help then names no location and the
// lock is not hidden on that account.
int LocationOf(NoxIDocumentFiltersDefinition& definition) {
    int location = 0;
    return Succeeded(definition.GetLocation(location)) ? location : 0;
}

} // namespace

// A null parent puts the dialog under the application window, but _parent keeps the null and is
// handed on to the editor as it is. The widgets must exist before the list is filled, since
// RefreshListOfFilters writes to _list at once.
NoxVisuFilters::NoxVisuFilters(NoxDialog* parent, NoxDocument* document)
    : NoxDlgDialog(parent ? parent : static_cast<NoxDialog*>(NoxFrmLayout::applicationWindow), "VisuFilters",
                   kDialogStyle),
      _parent(parent), _document(document) {
    BuildWidgets();
    SetDefaultButton(std::nullopt);
    AddAnalyseNotificationCB(this, GetOKNotification(), &NoxVisuFilters::OkCB);
    AddAnalyseNotificationCB(this, GetApplyNotification(), &NoxVisuFilters::applyFilterCB);
    AddAnalyseNotificationCB(this, GetCancelNotification(), &NoxVisuFilters::CloseCB);
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &NoxVisuFilters::CloseCB);
    SetVisibility(Visibility::Shown);
    RefreshListOfFilters();
}

// An open editor has this dialog as its father and sends its notifications here, so it must not
// outlive it.
NoxVisuFilters::~NoxVisuFilters() {
    CloseFilterEditor();
}

NoxString NoxVisuFilters::GetResourceFilename(int level) const {
    return level <= 0 ? NoxString(kCatalog) : NoxDlgDialog::GetResourceFilename(level - 1);
}

void NoxVisuFilters::BuildWidgets() {
    OfferButtons({Button::OK, Button::Apply, Button::Cancel});
    auto* const mainFrame = new NoxDlgFrame(this, "mainFrame");
    Attach4Sides(mainFrame);
    auto* const listFrame = new NoxDlgFrame(mainFrame, "listFrame");
    listFrame->SetGridConstraints(0, 0, 1, 1, NoxDlgLayout::kFillCell);
    mainFrame->MakeColumnResizable(0);

    _list = new NoxDlgMultiList(listFrame, "FiltersList");
    const NoxUnicodeString title = _list->GetResource("Column.Title");
    _list->SetColumns({{title.IsEmpty() ? NoxUnicodeString("Filter name") : title, kTextWidth, true}});
    _list->SetVisibleTextWidth(kTextWidth);
    _list->SetVisibleTextHeight(kVisibleLines);
    AddAnalyseNotificationCB(_list, _list->GetSelectNotification(), &NoxVisuFilters::selectFilterCB);
    // Activating a row runs the same callback as the Edit button, even when that button is
    // insensitive. editFilterCB therefore has to repeat the check for built-in filters itself.
    AddAnalyseNotificationCB(_list, _list->GetActivateNotification(), &NoxVisuFilters::editFilterCB);
    AddAnalyseNotificationCB(_list, _list->GetCellModifiedNotification(), &NoxVisuFilters::filterNameCB);

    auto* const cmdFrame = new NoxDlgFrame(mainFrame, "cmdFrame");
    cmdFrame->SetGridConstraints(0, 1, 1, 1, kTopAligned);
    _newButton = new NoxDlgPushButton(cmdFrame, "newFilter");
    _deleteButton = new NoxDlgPushButton(cmdFrame, "deleteFilter");
    _editButton = new NoxDlgPushButton(cmdFrame, "editFilter");
    _lock = new NoxDlgLock(cmdFrame, "LayerLock");
    int row = 0;
    // Stacks the widgets in one column in the order given: New in row 0, Delete in 1, Edit in 2
    // and the lock in 3.
    for (NoxDialog* const widget : std::initializer_list<NoxDialog*>{_newButton, _deleteButton, _editButton, _lock}) {
        widget->SetGridConstraints(row++, 0, 1, 1, NoxDlgLayout::kFillCell);
    }
    // Delete and Edit stay off and the lock hidden until selectFilterCB has a selection to judge
    // them by.
    _deleteButton->SetSensitive(false);
    _editButton->SetSensitive(false);
    _lock->SetVisibility(Visibility::Hidden);
    AddAnalyseNotificationCB(_newButton, _newButton->GetActivateNotification(), &NoxVisuFilters::newFilterCB);
    AddAnalyseNotificationCB(_deleteButton, _deleteButton->GetActivateNotification(), &NoxVisuFilters::deleteFilterCB);
    AddAnalyseNotificationCB(_editButton, _editButton->GetActivateNotification(), &NoxVisuFilters::editFilterCB);
    AddAnalyseNotificationCB(_lock, _lock->GetModifyNotification(), &NoxVisuFilters::filterLockCB);
}

// With refresh at 0 the rows still show the previous document's filters, while lookups by name
// already go to the new one.
void NoxVisuFilters::SetDocument(const NoxDocument* document, int refresh) {
    _document = const_cast<NoxDocument*>(document);
    if (refresh) {
        RefreshListOfFilters();
    }
}

// A document set on the dialog takes precedence; otherwise the target is asked for on each call,
// so the answer may change between two calls.
NoxDocument* NoxVisuFilters::GetDocument() const {
    return _document ? _document.get() : NoxGetFiltersTargetDocument();
}

// Queried on every call rather than kept, so that it follows SetDocument. The handle can be empty,
// and callers test it before use.
NoxHandle<NoxIDocumentFiltersDefinition> NoxVisuFilters::Definition() const {
    return NoxQuery<NoxIDocumentFiltersDefinition>(GetDocument());
}

// Gives null when there is no definition, so callers need no separate test for that case.
NoxLayersFilter* NoxVisuFilters::FindFilter(const NoxUnicodeString& name) const {
    NoxLayersFilter* filter = nullptr;
    if (const auto definition = Definition()) {
        definition->GetFilterFromName(name, filter);
    }
    return filter;
}

// The lock widget shows the character and answers with a sensitivity, which is applied to Delete
// as well. This can switch Delete on, so selectFilterCB checks the status again afterwards.
void NoxVisuFilters::SetLock(char lock) {
    const NoxDialog::Sensitivity sensitivity = _lock->ViewLock(static_cast<NoxLockState>(lock));
    _deleteButton->SetSensitivity(sensitivity);
}

void NoxVisuFilters::RemoveUndo() {
    if (NoxDiaNoEngine* const engine = NoxDiaNoEngine::GetNoEngine()) {
        engine->Empty();
    }
}

// Returns an empty name when the definition or its list cannot be had.
NoxUnicodeString NoxVisuFilters::GetDefaultName() const {
    NoxListPtrNoxLayersFilter* list = nullptr;
    const auto definition = Definition();
    if (!definition || Failed(definition->GetListOfFilters(list)) || !list) {
        return {};
    }
    return NoxLayersFilter::AutomaticName(list);
}

// Combines bits: a current filter that is also locked gives kCurrent | kLocked. A null filter
// gives 0, the same value as an ordinary deletable one, so callers must test the pointer before
// they trust a 0.
int NoxVisuFilters::FilterStatus(NoxLayersFilter* filter) const {
    if (!filter || !GetDocument()) {
        return 0;
    }
    const auto definition = Definition();
    if (!definition) {
        // With a document but no definition, the filter counts as built-in, which keeps it from
        // being edited or deleted.
        return kBuiltIn;
    }
    int status = 0;
    NoxLayersFilter* current = nullptr;
    definition->GetCurrentFilter(current);
    if (filter == current) {
        status |= kCurrent;
    }
    NoxListPtrNoxLayersFilter* list = nullptr;
    definition->GetListOfFilters(list);
    if (list && IsBuiltIn(*list, *filter)) {
        status |= kBuiltIn;
    }
    if (nox::layers::IsLockedCharacter(filter->GetLock())) {
        status |= kLocked;
    } else if (!nox::layers::IsUnlockedCharacter(filter->GetLock())) {
        // A character that is neither locked nor unlocked gets its own bit. That makes the status
        // nonzero, so Delete is refused to an ordinary user, and selectFilterCB turns Edit off as
        // well.
        status |= kOddLock;
    }
    return status;
}

// An unknown name also gives 0; where that matters, FindFilter is asked first.
int NoxVisuFilters::FilterStatus(const NoxUnicodeString& name) const {
    NoxLayersFilter* const filter = FindFilter(name);
    return filter ? FilterStatus(filter) : 0;
}

void NoxVisuFilters::RefreshListOfFilters() {
    _list->ClearRows();
    const auto definition = Definition();
    if (!definition) {
        return;
    }
    NoxListPtrNoxLayersFilter* list = nullptr;
    NoxLayersFilter* current = nullptr;
    definition->GetListOfFilters(list);
    definition->GetCurrentFilter(current);
    const int location = LocationOf(*definition);
    int row = 0;
    // The conditional yields a temporary list, either a copy or an empty one, that lives for the
    // whole loop. A null list thus simply gives no rows.
    for (NoxLayersFilter* const filter : list ? *list : NoxListPtrNoxLayersFilter()) {
        if (!filter) {
            continue;
        }
        _list->SetCell({row, kNameColumn}, filter->GetName());
        // Only filters that hold a query can be renamed in place. The row number advances for
        // non-null entries alone, so the rows have no gaps.
        _list->SetRowEditable(row, !IsFixedContents(filter->GetContents(0)));
        ++row;
    }
    // The current filter is preselected, or else the entry at index 1, which needs a list that is
    // not empty. The row is then found by name, because skipped null entries can make list index
    // and row differ.
    const NoxLayersFilter* const shown = current ? current : (list && !list->IsEmpty() ? (*list)[1] : nullptr);
    if (shown) {
        for (int position = 0; position < _list->GetRowCount(); ++position) {
            if (_list->GetCell({position, kNameColumn}) == shown->GetName()) {
                _list->SelectRow(position, true);
                break;
            }
        }
    }
    NoxUnicodeString help = Message("FiltersList.ShortHelp", "List of filters");
    // The document bit is tested first and wins: a location of 3 has both bits and is reported as
    // the document, 1 as the settings, and 0 adds no line.
    if (location & kDocumentHeldBit) {
        help += "\n" + Message("FiltersList.Document.ShortHelp", "Definition located in the document");
    } else if (location & kSettingsHeldBit) {
        help += "\n" + Message("FiltersList.Settings.ShortHelp", "Definition located in the NoxSettings repository");
    }
    _list->SetShortHelp(help);
}

std::vector<NoxUnicodeString> NoxVisuFilters::SelectedNames() const {
    std::vector<NoxUnicodeString> names;
    for (const int row : _list->GetSelectedRows()) {
        names.push_back(_list->GetCell({row, kNameColumn}));
    }
    return names;
}

// Sets buttons and lock from the selection. Only a single row updates _selectedName; with none or
// several it keeps the earlier name.
void NoxVisuFilters::selectFilterCB() {
    const std::vector<NoxUnicodeString> names = SelectedNames();
    if (names.size() == 1) {
        _selectedName = names.front();
        const int status = FilterStatus(_selectedName);
        _deleteButton->SetSensitive(status == 0);
        // A current or locked filter can still be opened in the editor. For a locked one,
        // filterEditorOkCB then leaves the stored contents alone.
        _editButton->SetSensitive((status & (kBuiltIn | kOddLock)) == 0);
        if ((status & kBuiltIn) == 0) {
            if (NoxLayersFilter* const filter = FindFilter(_selectedName)) {
                SetLock(filter->GetLock());
            }
            _lock->SetVisibility(Visibility::Shown);
            // The lock's answer only takes away: a filter that Delete would keep is never offered for it.
            if (!IsDeletable(status)) {
                _deleteButton->SetSensitive(false);
            }
        } else {
            _lock->SetVisibility(Visibility::Hidden);
        }
    } else {
        // One deletable filter among several is enough to offer Delete, since deleteFilterCB
        // passes over the others. An empty selection gives false. The lookup comes first because
        // an unknown name would also have status 0.
        _deleteButton->SetSensitive(std::ranges::any_of(
            names, [this](const auto& name) { return FindFilter(name) && FilterStatus(name) == 0; }));
        _editButton->SetSensitive(false);
        _lock->SetVisibility(Visibility::Hidden);
    }
    GetButton(Button::Apply).SetSensitive(names.size() == 1);
    // Comes last so that it overrides the branches above: for a definition held in the document
    // the lock is hidden whatever is selected.
    if (const auto definition = Definition(); definition && (LocationOf(*definition) & kDocumentHeldBit)) {
        _lock->SetVisibility(Visibility::Hidden);
    }
}

// Destruction is delayed because this also runs from the editor's own OK and Cancel notifications,
// while its code is still on the call stack. Clearing _editor at once keeps later callbacks from
// using the closing one.
void NoxVisuFilters::CloseFilterEditor() {
    if (NoxVisuFilterEditor* const editor = _editor.get()) {
        editor->RequestDelayedDestruction();
    }
    _editor = {};
}

// Closing the previous editor first means that at most one is tracked at a time. Unsaved input in
// the earlier one is dropped.
void NoxVisuFilters::createFilterEditor() {
    CloseFilterEditor();
    auto* const editor = new NoxVisuFilterEditor(this, _parent, _document.get());
    _editor = editor;
    AddAnalyseNotificationCB(editor, editor->GetOKNotification(), &NoxVisuFilters::filterEditorOkCB);
    AddAnalyseNotificationCB(editor, editor->GetCancelNotification(), &NoxVisuFilters::filterEditorCancelCB);
    AddAnalyseNotificationCB(editor, editor->GetWindCloseNotification(), &NoxVisuFilters::filterEditorCancelCB);
}

void NoxVisuFilters::newFilterCB() {
    // Without a definition, a filter composed could go nowhere.
    if (!Definition()) {
        return;
    }
    const NoxUnicodeString name = GetDefaultName();
    createFilterEditor();
    // The name has to be given now, because the editor only hands it back on OK; filterEditorOkCB
    // uses it to tell a new filter from an existing one.
    _editor->SetFilter(name, {});
}

void NoxVisuFilters::editFilterCB() {
    const std::vector<int> rows = _list->GetSelectedRows();
    if (rows.empty() || !Definition()) {
        return;
    }
    // With several rows selected, only the first one reported is edited.
    const NoxUnicodeString name = _list->GetCell({rows.front(), kNameColumn});
    if (FilterStatus(name) & kBuiltIn) {
        return;
    }
    NoxLayersFilter* const filter = FindFilter(name);
    createFilterEditor();
    if (filter) {
        _editor->SetFilter(name, filter->GetContents(0));
    }
}

// The name returned by the editor picks the case: an unknown one is added, an unlocked filter gets
// the new contents, and any other lock leaves the filter unchanged. The list is rebuilt and the
// editor closed in all cases, even without a definition.
void NoxVisuFilters::filterEditorOkCB() {
    NoxVisuFilterEditor* const editor = _editor.get();
    const auto definition = Definition();
    if (editor && definition) {
        // The filter and its lock are stored together.
        const NoxSettingSaveBatch oneReplacement;
        NoxUnicodeString name;
        NoxUnicodeString contents;
        editor->GetFilter(name, contents);
        NoxLayersFilter* filter = FindFilter(name);
        if (!filter) {
            filter = AddNewFilter(*definition, name, contents);
            const char unlocked = nox::layers::LockCharacter(false);
            SetLock(unlocked);
            if (filter) {
                filter->SetLock(unlocked);
                SaveFilters();
            }
        } else if (nox::layers::IsUnlockedCharacter(filter->GetLock())) {
            // The pointer is passed by reference and may come back changed, hence the test after
            // the call. The lock is then set again from the widget, so a box ticked while editing
            // takes effect together with the new contents.
            definition->AddFilter(filter, name, contents, NoxLayersFilter::kDecode, 1);
            if (filter) {
                filter->SetLock(nox::layers::LockCharacter(_lock->IsChecked()));
                SaveFilters();
            }
        }
        RemoveUndo();
    }
    RefreshListOfFilters();
    CloseFilterEditor();
}

// Returns null when there is no list or the addition gives no filter. The caller does not own the
// result: it only sets the lock and saves.
NoxLayersFilter* NoxVisuFilters::AddNewFilter(NoxIDocumentFiltersDefinition& definition, const NoxUnicodeString& name,
                                              const NoxUnicodeString& contents) {
    NoxListPtrNoxLayersFilter* list = nullptr;
    if (Failed(definition.GetListOfFilters(list)) || !list) {
        return nullptr;
    }
    // The definition would give the name to the filter that holds these contents, locked or not.
    if (NoxLayersFilter::GetFilterFromContent(list, contents)) {
        return new NoxLayersFilter(list, name, contents, NoxLayersFilter::kDecode, 1);
    }
    NoxLayersFilter* filter = nullptr;
    definition.AddFilter(filter, name, contents, NoxLayersFilter::kDecode, 1);
    return filter;
}

void NoxVisuFilters::filterEditorCancelCB() {
    CloseFilterEditor();
}

// Works from names copied before the first removal, because rows or pointers gathered up front
// could go stale as filters disappear. Each name is looked up again in its turn.
void NoxVisuFilters::deleteFilterCB() {
    const std::vector<NoxUnicodeString> names = SelectedNames();
    if (names.empty()) {
        return;
    }
    const auto definition = Definition();
    if (!definition) {
        RefreshListOfFilters();
        return;
    }
    std::size_t kept = 0;
    const NoxSettingSaveBatch oneReplacement;
    // From the last selected to the first.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        NoxLayersFilter* const filter = FindFilter(*name);
        const int status = FilterStatus(filter);
        // Must come before IsDeletable: a missing filter has status 0 and would otherwise be
        // passed to RemoveFilter as null.
        if (!filter) {
            continue;
        }
        if (IsDeletable(status)) {
            definition->RemoveFilter(filter);
            RemoveUndo();
        } else {
            ++kept;
        }
    }
    // The message appears only if every selected filter was refused. With three selected and one
    // removed, kept is 2 and nothing is said; a name no longer found counts as neither. The early
    // return on an empty selection keeps 0 == 0 from getting here.
    if (kept == names.size() && NoxFrmLayout::applicationWindow) {
        auto* const box = new NoxDlgNotify(NoxFrmLayout::applicationWindow, "name", kNotifyStyle);
        box->DisplayBlocked(Message("Filter.NoRemove", "Error NLS access"), Message("Title", "Error NLS access"));
        box->RequestDelayedDestruction();
    }
    RefreshListOfFilters();
}

// Takes over a name typed into a row. The text in the cell has already changed, so each refusal
// has to restore it, while _selectedName still holds the old name that identifies the filter.
void NoxVisuFilters::filterNameCB() {
    const NoxDlgMultiList::Cell cell = _list->GetModifiedCell();
    if (cell.row < 0) {
        return;
    }
    const auto putBack = [&] { _list->SetCell(cell, _selectedName); };
    const NoxUnicodeString name = _list->GetCell(cell).Strip();
    // The first row never takes a new name. A name already in use is refused too, including the
    // filter's own: "A" retyped with blanks around it strips to "A", is found, and the old text
    // returns.
    if (cell.row == kFirstRow || name.IsEmpty() || FindFilter(name)) {
        putBack();
        return;
    }
    const auto definition = Definition();
    NoxLayersFilter* const filter = FindFilter(_selectedName);
    if (!definition || !filter) {
        SetLock(nox::layers::LockCharacter(false));
        putBack();
        return;
    }
    // The selected filter takes the name, whatever another filter holds; so does the stored current name.
    if (Failed(filter->SetName(name))) {
        putBack();
        return;
    }
    // Must follow the rename, or the next rename or lock change would look for a name that no
    // longer exists.
    _selectedName = name;
    NoxLayersFilter* current = nullptr;
    definition->GetCurrentFilter(current);
    // The list and the current name change together, or a process killed between would lose the current filter.
    const NoxSettingSaveBatch oneReplacement;
    SaveFilters();
    // The current filter is compared by address, which the rename does not alter. Setting it again
    // makes the definition take the current filter under its new name.
    if (current == filter) {
        definition->SetCurrentFilter(filter);
    }
    RemoveUndo();
}

// Only selectFilterCB shows the lock, and only for a single row, so _selectedName is the filter
// the widget stands for.
void NoxVisuFilters::filterLockCB() {
    NoxLayersFilter* const filter = FindFilter(_selectedName);
    if (!filter) {
        return;
    }
    // Stored as it is: the contents stay what they are.
    filter->SetLock(_lock->IsChecked() ? 'O' : nox::layers::LockCharacter(false));
    SaveFilters();
}

// Saving exists only on the concrete definition class, not on the interface used elsewhere here.
// With no definition, or one of another class, nothing happens.
void NoxVisuFilters::SaveFilters() const {
    const auto definition = Definition();
    if (auto* const own = definition ? NoxCast<NoxAfrDocumentFiltersDefinition>(definition.get()) : nullptr) {
        own->SaveFilters();
    }
}

// Needs exactly one selected row, since a single filter can be current; otherwise it returns
// without a change.
void NoxVisuFilters::applyFilterCB() {
    if (NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame()) {
        frame->SetBusyCursor();
    }
    const std::vector<NoxUnicodeString> names = SelectedNames();
    const auto definition = Definition();
    if (names.size() != 1 || !definition) {
        return;
    }
    NoxLayersFilter* current = nullptr;
    definition->GetCurrentFilter(current);
    NoxLayersFilter* const filter = FindFilter(names.front());
    // Applying the current filter again is skipped unless its contents have changed since, as
    // after an edit in the editor.
    if (filter && (filter != current || filter->HasContentChanged())) {
        filter->SetApplyDone();
        NoxLayersFilter::SetCurrentFilter(filter, 1, 1);
        RemoveUndo();
        // The filter just applied is now the current one, which an ordinary user may not delete.
        // No new selection takes place, so selectFilterCB would not switch the button off.
        _deleteButton->SetSensitive(false);
    }
}

// The dialog closes even if there was nothing to apply. Destruction is delayed because this runs
// inside the dialog's own notification.
void NoxVisuFilters::OkCB() {
    applyFilterCB();
    RequestDelayedDestruction();
}

// Closes without applying the selection. Filters added, renamed or locked meanwhile keep their
// changes, because those callbacks save them at once.
void NoxVisuFilters::CloseCB() {
    RequestDelayedDestruction();
}
