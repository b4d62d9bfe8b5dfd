/*
 * Shows the layers of a document in a two-column list where they can be added, deleted, renamed,
 * renumbered and locked. While the dialog is open the definition is in deferred mode: each edit
 * goes to it at once but stays pending until End applies or reloads it, and _changes counts the
 * edits made. Selecting a row highlights the objects on its layer and stores the row's number and
 * name, which the cell callbacks need to find the layer again and to restore a refused entry. OK
 * and Cancel both run End, then notify the father, or destroy the dialog when there is none.
 */
#include "NoxLayersCmd.h"

#include "NoxApplyFilter.h"
#include "NoxCSO.h"
#include "NoxComboLayers.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgButtons.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxDlgLock.h"
#include "NoxDlgMultiList.h"
#include "NoxDlgNotify.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxLayer.h"
#include "NoxLayerNumber.h"
#include "NoxMsgCatalog.h"
#include "NoxMultiselManager.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchContext.h"
#include "NoxSearchLayerCriteria.h"
#include "NoxXSO.h"
#include "dialogs/LockCharacter.h"
#include "layers/LayerNumbers.h"

#include <algorithm>
#include <span>

using nox::layers::MaxNumber;
using nox::layers::NoneNumber;

namespace {

constexpr const char* kCatalog = "NoxLayersCmd";
constexpr NoxDlgStyle kDialogStyle = 0x1001E00;
constexpr NoxDlgStyle kMainFrameStyle = 0x80000;
constexpr NoxDlgStyle kListStyle = 0xC0000;
constexpr NoxDlgStyle kNotifyStyle = 0x4100200;
constexpr int kNumberColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kNumberWidth = 3;
constexpr int kNameWidth = 17;
constexpr int kTextWidth = 20;
constexpr int kVisibleLines = 10;
constexpr int kGeneralNumber = 0;
constexpr int kGeneralRow = 0;
/// Tied to the top of its cell only.
constexpr std::uint32_t kTopAligned = 0x02;

NoxUnicodeString Message(std::string_view key, std::string_view fallback) {
    return NoxMsgCatalog::BuildMessage(kCatalog, key, {}, NoxUnicodeString(fallback));
}

// Layer 0 is left out because RefreshListOfLayers gives it a fixed first row. A deleted layer can
// remain in the definition, marked, while changes are pending, and must not show up again.
bool IsListed(const NoxLayer& layer) {
    return layer.GetNumber() > kGeneralNumber && layer.GetNumber() != NoneNumber() &&
           layer.GetStatus() != NoxLayer::kToRemove;
}

bool IsLocked(const NoxLayer& layer) {
    return nox::layers::IsLockedCharacter(layer.GetLock());
}

/// The objects on any of these layers, found by one walk of the search engine.
NoxHandle<NoxSearchCriteria> LayersCriterion(std::span<const int> numbers) {
    if (numbers.empty()) {
        return nullptr;
    }
    if (numbers.size() == 1) {
        return NoxNew<NoxSearchLayerCriteria>(NoxUnicodeString::FromNumber(numbers.front()),
                                              NoxSearchLayerCriteria::Comparison::Equal);
    }
    // Balanced, so that each object is asked at most a logarithmic depth of unions.
    const std::size_t half = numbers.size() / 2;
    // With two or more numbers neither half is empty, so no union gets a null part. Five numbers
    // split into 2 and 3, and the 3 into 1 and 2, which makes three unions at most on the way to a
    // number.
    return NoxNew<NoxSearchUNIONCriteria>(LayersCriterion(numbers.first(half)), LayersCriterion(numbers.subspan(half)));
}

} // namespace

// Falls back to the filters' target document when none is given, and to the application window
// when there is no parent. Without a layers definition it dooms itself before any widget exists,
// so the creator must test IsDoomed before using it.
NoxLayersCmd::NoxLayersCmd(NoxComboLayers* father, NoxDialog* parent, NoxDocument* document)
    : NoxDlgDialog(parent ? parent : static_cast<NoxDialog*>(NoxFrmLayout::applicationWindow), "Layers", kDialogStyle),
      _father(father), _parent(parent) {
    SetFather(father);
    NoxDocument* const target = document ? document : NoxGetFiltersTargetDocument();
    _definition = NoxQuery<NoxIDocumentLayersDefinition>(target);
    if (!_definition) {
        RequestDelayedDestruction();
        return;
    }
    // From here edits wait for End. _deferred records that the definition is still in this mode,
    // so that End or the destructor settles it, and just once.
    _definition->SetImmediateMode(0);
    _deferred = true;

    OfferButtons({Button::OK, Button::Cancel});
    SetDefaultButton(std::nullopt);
    AddAnalyseNotificationCB(this, GetOKNotification(), &NoxLayersCmd::OkCB);
    AddAnalyseNotificationCB(this, GetCancelNotification(), &NoxLayersCmd::CloseCB);
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &NoxLayersCmd::CloseCB);
    BuildWidgets();
    SetVisibility(Visibility::Shown);
    // Filled last, as the list widget is made by BuildWidgets; until then a refresh returns
    // without doing anything.
    RefreshListOfLayers();
}

NoxLayersCmd::~NoxLayersCmd() {
    // Closed by a combo without OK or Cancel: what is pending goes, and the definition works at once again.
    if (_definition && _deferred) {
        _definition->ReloadDefinition();
    }
}

NoxString NoxLayersCmd::GetResourceFilename(int level) const {
    // Level 0 names this class's own catalogue and higher levels move down by one for the base
    // class, so level 2 here is the base's level 1.
    return level <= 0 ? NoxString(kCatalog) : NoxDlgDialog::GetResourceFilename(level - 1);
}

void NoxLayersCmd::BuildWidgets() {
    auto* const mainFrame = new NoxDlgFrame(this, "mainFrame", kMainFrameStyle);
    Attach4Sides(mainFrame);
    auto* const listFrame = new NoxDlgFrame(mainFrame, "listFrame");
    listFrame->SetGridConstraints(0, 0, 1, 1, NoxDlgLayout::kFillCell);
    mainFrame->MakeColumnResizable(0);

    _list = new NoxDlgMultiList(listFrame, "LayersList", kListStyle);
    // A title missing from the list's resources is replaced by the fallback, so no column goes
    // without a heading.
    const auto title = [this](std::string_view key, std::string_view fallback) {
        const NoxUnicodeString text = _list->GetResource(key);
        return text.IsEmpty() ? NoxUnicodeString(fallback) : text;
    };
    _list->SetColumns({{title("NumberColumn.Title", "Num"), kNumberWidth, true},
                       {title("NameColumn.Title", "Name"), kNameWidth, true}});
    _list->SetVisibleTextWidth(kTextWidth);
    _list->SetVisibleTextHeight(kVisibleLines);
    AddAnalyseNotificationCB(_list, _list->GetSelectNotification(), &NoxLayersCmd::layerSelectCB);
    AddAnalyseNotificationCB(_list, _list->GetCellModifiedNotification(), &NoxLayersCmd::layerModifiedCB);

    auto* const cmdFrame = new NoxDlgFrame(mainFrame, "cmdFrame");
    cmdFrame->SetGridConstraints(0, 1, 1, 1, kTopAligned);
    _newButton = new NoxDlgPushButton(cmdFrame, "newLayer");
    _newButton->SetGridConstraints(0, 0, 1, 1, NoxDlgLayout::kFillCell);
    _deleteButton = new NoxDlgPushButton(cmdFrame, "deleteLayer");
    _deleteButton->SetGridConstraints(1, 0, 1, 1, NoxDlgLayout::kFillCell);
    // Stays off until layerSelectCB has seen a row whose layer may be deleted.
    _deleteButton->SetSensitive(false);
    _lock = new NoxDlgLock(cmdFrame, "LayerLock");
    _lock->SetGridConstraints(2, 0, 1, 1, NoxDlgLayout::kFillCell);
    _lock->SetVisibility(Visibility::Hidden);
    AddAnalyseNotificationCB(_newButton, _newButton->GetActivateNotification(), &NoxLayersCmd::newLayerCB);
    AddAnalyseNotificationCB(_deleteButton, _deleteButton->GetActivateNotification(), &NoxLayersCmd::deleteLayerCB);
    AddAnalyseNotificationCB(_lock, _lock->GetModifyNotification(), &NoxLayersCmd::layerLockCB);
    _built = 1;
}

// Asks the definition each time because callers compare row names with the result; the message
// text stands in when there is no general layer.
NoxUnicodeString NoxLayersCmd::GeneralLayerName() {
    NoxLayer* general = nullptr;
    if (_definition) {
        _definition->GetGeneralLayer(general);
    }
    return general ? general->GetName() : Message("GeneralLayer.Title", "General");
}

NoxUnicodeString NoxLayersCmd::CurrentLayerName() {
    NoxLayer* current = nullptr;
    if (_definition) {
        _definition->GetCurrentLayer(current);
    }
    return current ? current->GetName() : NoxLayer::GetNoneLayerName();
}

// A null layer counts as protected, so callers may pass the result of GetSelectedLayer without
// testing it. The definition is used unchecked here and must be tested before the call.
bool NoxLayersCmd::IsProtected(const NoxLayer* layer) {
    NoxLayer* current = nullptr;
    _definition->GetCurrentLayer(current);
    return !layer || layer->GetNumber() == kGeneralNumber || layer == current;
}

void NoxLayersCmd::AddRow(int number, const NoxUnicodeString& name) {
    _list->AddRow({NoxUnicodeString::FromNumber(number), name});
}

void NoxLayersCmd::RefreshListOfLayers() {
    if (!_list) {
        return;
    }
    _list->ClearRows();
    AddRow(kGeneralNumber, GeneralLayerName());
    // The general layer keeps row 0, which deleteLayerCB selects after a deletion, and its cells
    // cannot be edited.
    _list->SetRowEditable(kGeneralRow, false);
    NoxListPtrNoxLayer* layers = nullptr;
    if (_definition && Succeeded(_definition->GetListOfLayers(layers)) && layers) {
        for (const NoxLayer* const layer : *layers) {
            if (layer && IsListed(*layer)) {
                AddRow(layer->GetNumber(), layer->GetName());
            }
        }
    }
}

// Rows are found by name because a refresh can move them. If no row has the name, the selection
// stays as it is.
void NoxLayersCmd::SelectRowNamed(const NoxUnicodeString& name) {
    for (int row = 0; row < _list->GetRowCount(); ++row) {
        if (_list->GetCell({row, kNameColumn}) == name) {
            _list->SelectRow(row);
            return;
        }
    }
}

std::vector<int> NoxLayersCmd::SelectedNumbers() const {
    std::vector<int> numbers;
    for (const int row : _list->GetSelectedRows()) {
        int number = 0;
        // A row whose number cell does not hold a number is skipped, so the result can be shorter
        // than the selection.
        if (_list->GetCell({row, kNumberColumn}).ConvertToNum(number)) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

void NoxLayersCmd::GetSelectedNumber(NoxUnicodeString& number) const {
    // Emptied first, so the caller gets an empty text for no row or several; the combo takes that
    // as no choice.
    number = NoxUnicodeString();
    if (!_list) {
        return;
    }
    if (const std::vector<int> rows = _list->GetSelectedRows(); rows.size() == 1) {
        number = _list->GetCell({rows.front(), kNumberColumn});
    }
}

NoxLayer* NoxLayersCmd::GetSelectedLayer() {
    if (!_definition || !_list || _list->GetSelectedRows().size() != 1) {
        return nullptr;
    }
    // By the number that the row had when it was selected: row positions and list positions part once a layer is
    // skipped, and the row may show a number that is being typed.
    int number = 0;
    NoxLayer* layer = nullptr;
    if (_selectedNumber.ConvertToNum(number)) {
        _definition->GetLayerFromNumber(number, layer);
    }
    // The layer is gone or marked for removal, so the list is out of date. It is rebuilt as a side
    // effect, and row indexes the caller holds may no longer fit.
    if (!layer || layer->GetStatus() == NoxLayer::kToRemove) {
        RefreshListOfLayers();
        return nullptr;
    }
    return layer;
}

// Restores what layerSelectCB stored, so the row given must be the one selected last.
void NoxLayersCmd::PutBack(int row) {
    _list->SetCell({row, kNumberColumn}, _selectedNumber);
    _list->SetCell({row, kNameColumn}, _selectedName);
}

void NoxLayersCmd::layerSelectCB() {
    const NoxUnicodeString general = GeneralLayerName();
    const NoxUnicodeString current = CurrentLayerName();
    const std::vector<int> rows = _list->GetSelectedRows();
    if (rows.size() == 1) {
        const NoxUnicodeString name = _list->GetCell({rows.front(), kNameColumn}).Strip();
        NoxLayer* layer = nullptr;
        if (_definition) {
            _definition->GetLayerFromName(name, layer);
        }
        // The general and the current layer are recognised by name. Neither can be deleted, nor
        // can a locked layer.
        const bool protectedLayer = name == general || name == current;
        _deleteButton->SetSensitive(!protectedLayer && !(layer && IsLocked(*layer)));
        if (protectedLayer) {
            _lock->SetVisibility(Visibility::Hidden);
        }
        _selectedName = name;
        // Kept from before any typing: GetSelectedLayer looks the layer up by this number while
        // the cell may already show another one.
        _selectedNumber = _list->GetCell({rows.front(), kNumberColumn});
    } else {
        _lock->SetVisibility(Visibility::Hidden);
    }
    HighlightSelectedLayers();

    if (!_definition) {
        return;
    }
    for (const int number : SelectedNumbers()) {
        NoxLayer* layer = nullptr;
        _definition->GetLayerFromNumber(number, layer);
        // A number that the definition no longer knows means the list is stale. After the rebuild
        // the loop must end, because the numbers it walks belong to the old rows.
        if (number != kGeneralNumber && !layer) {
            RefreshListOfLayers();
            SelectRowNamed(general);
            return;
        }
    }
}

void NoxLayersCmd::HighlightSelectedLayers() {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    NoxHSO* const highlighted = editor ? editor->GetHSO() : nullptr;
    if (!highlighted) {
        return;
    }
    // The highlight is cleared in every case, so with nothing selected in the list the criterion
    // is null and no object stays lit.
    highlighted->Empty();
    const std::vector<int> numbers = SelectedNumbers();
    if (const NoxHandle<NoxSearchCriteria> criterion = LayersCriterion(numbers)) {
        const auto engine = NoxNew<NoxMultiselManager>();
        engine->SetCriteria(criterion.get());
        engine->SetContext(NoxNew<NoxSearchContext>().get());
        engine->SearchSO(nullptr);
        if (const NoxSO* const found = engine->GetSO()) {
            highlighted->Gather(*found);
        }
    }
    highlighted->CloseAdditions();
}

// Puts the highlight back to the editor's own selection when the dialog ends, replacing the
// objects lit for the selected layers.
void NoxLayersCmd::HighlightSelection() {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    NoxHSO* const highlighted = editor ? editor->GetHSO() : nullptr;
    if (!highlighted) {
        return;
    }
    highlighted->Empty();
    if (const NoxCSO* const selection = editor->GetCSO()) {
        highlighted->Gather(*selection);
    }
    highlighted->CloseAdditions();
}

void NoxLayersCmd::newLayerCB() {
    if (!_definition) {
        return;
    }
    NoxLayer* layer = nullptr;
    // Neither a name nor a usable number is passed, so the row to select is found by the name the
    // new layer comes back with.
    _definition->AddLayer(layer, -1, {}, {});
    if (!layer) {
        return;
    }
    // A checked lock gives "O" in administrator mode and "o" otherwise; an unchecked one gives "V"
    // or "v".
    layer->SetLock(nox::layers::LockCharacter(_lock && _lock->IsChecked()));
    ++_changes;
    RefreshListOfLayers();
    SelectRowNamed(layer->GetName());
}

void NoxLayersCmd::deleteLayerCB() {
    if (!_list || _list->GetSelectedRows().empty() || !_definition) {
        return;
    }
    // The names are copied before the message is shown and before anything is removed, so the
    // deletion works on the rows that were selected when the button was pressed.
    std::vector<NoxUnicodeString> names;
    for (const int row : _list->GetSelectedRows()) {
        names.push_back(_list->GetCell({row, kNameColumn}).Strip());
    }
    if (NoxFrmLayout::applicationWindow) {
        auto* const info = new NoxDlgNotify(NoxFrmLayout::applicationWindow, "name", kNotifyStyle);
        info->DisplayBlocked(Message("RemoveLayer.Info", "Error NLS access"),
                             Message("Layer.Title", "Error NLS access"));
        info->RequestDelayedDestruction();
    }
    const NoxUnicodeString general = GeneralLayerName();
    const NoxUnicodeString current = CurrentLayerName();
    for (const NoxUnicodeString& name : names) {
        NoxLayer* layer = nullptr;
        // With several rows selected the general and the current layer are passed over and the
        // others still go. Only removals that succeed are counted.
        if (name != general && name != current && Succeeded(_definition->GetLayerFromName(name, layer)) && layer &&
            Succeeded(_definition->RemoveLayer(layer))) {
            ++_changes;
        }
    }
    RefreshListOfLayers();
    // The deleted rows are gone, so the selection moves to the general layer, for which the delete
    // button must be off.
    _list->SelectRow(kGeneralRow);
    _deleteButton->SetSensitive(false);
}

void NoxLayersCmd::layerModifiedCB() {
    const NoxDlgMultiList::Cell cell = _list->GetModifiedCell();
    const NoxUnicodeString text = _list->GetCell(cell).Strip();
    if (cell.column == kNumberColumn) {
        layerNumberModified(text, cell.row);
    } else if (cell.column == kNameColumn) {
        layerNameModified(text, cell.row);
    }
}

void NoxLayersCmd::layerNameModified(NoxUnicodeString name, int row) {
    if (!_definition || name.IsEmpty()) {
        PutBack(row);
        return;
    }
    // A name may belong to one layer only. Typing a layer's own name again also finds a layer, so
    // the row is simply put back and no change is counted.
    NoxLayer* named = nullptr;
    _definition->GetLayerFromName(name, named);
    NoxLayer* const selected = GetSelectedLayer();
    int number = 0;
    NoxLayer* layer = nullptr;
    if (!named && name != GeneralLayerName() && selected && selected->GetNumber() != kGeneralNumber &&
        _list->GetCell({row, kNumberColumn}).ConvertToNum(number) &&
        Succeeded(_definition->GetLayerFromNumber(number, layer)) && layer) {
        // A rename is an AddLayer call with the number the layer already has. The rows are rebuilt
        // afterwards and the layer is selected again under its new name.
        NoxLayer* renamed = nullptr;
        if (Succeeded(_definition->AddLayer(renamed, number, name, {}))) {
            ++_changes;
            RefreshListOfLayers();
            SelectRowNamed(name);
            return;
        }
    }
    PutBack(row);
}

void NoxLayersCmd::layerNumberModified(NoxUnicodeString number, int row) {
    int wanted = 0;
    // Fetched before the tests because IsProtected needs it; that call also turns a missing layer
    // into a refusal, so the code below can use the pointer.
    NoxLayer* const selected = GetSelectedLayer();
    if (!_definition || !number.ConvertToNum(wanted) || wanted == kGeneralNumber || IsProtected(selected)) {
        PutBack(row);
        return;
    }
    // Out of range first, so that the test of a free number is made on the number that would be used.
    if (wanted < 0 || wanted > MaxNumber()) {
        wanted = MaxNumber();
    }
    NoxLayer* taken = nullptr;
    _definition->GetLayerFromNumber(wanted, taken);
    // The layer's own number counts as taken too, so entering it again restores the row and
    // changes nothing.
    if (taken) {
        PutBack(row);
        return;
    }
    // The layer keeps its name, comment and lock: the marked one gives up its name to the one that replaces it.
    const NoxUnicodeString name = selected->GetName();
    const NoxUnicodeString comment = selected->GetComment();
    const char lock = selected->GetLock();
    // Saved because removal marks the layer: if the new layer cannot be added, putting this status
    // back undoes the mark.
    const NoxLayer::LayerStatus status = selected->GetStatus();
    if (Failed(_definition->RemoveLayer(selected))) {
        PutBack(row);
        return;
    }
    NoxLayer* renumbered = nullptr;
    if (Failed(_definition->AddLayer(renumbered, wanted, name, comment)) || !renumbered) {
        selected->SetStatus(status);
        PutBack(row);
        return;
    }
    renumbered->SetLock(lock);
    ++_changes;
    RefreshListOfLayers();
    SelectRowNamed(name);
    // The stored number must follow the layer, or the next GetSelectedLayer would look for the old
    // number and find the layer marked for removal.
    _selectedNumber = NoxUnicodeString::FromNumber(wanted);
}

void NoxLayersCmd::layerLockCB() {
    const std::vector<int> rows = _list->GetSelectedRows();
    if (!_definition || rows.size() != 1) {
        return;
    }
    NoxLayer* layer = nullptr;
    // The layer is looked up by the name in its row. When it is not found the lock has no effect
    // and no change is counted.
    _definition->GetLayerFromName(_list->GetCell({rows.front(), kNameColumn}).Strip(), layer);
    if (layer) {
        layer->SetLock(nox::layers::LockCharacter(_lock->IsChecked()));
        ++_changes;
    }
}

// Settles the pending edits, restores the highlight and resets the change count. It sets _ending
// but does not clear it: OkCB and CloseCB do so after the father has been told.
void NoxLayersCmd::End(bool keepChanges) {
    _ending = true;
    if (_definition && _deferred) {
        // Cleared before the definition is called, so that the destructor does not reload over
        // changes that were just applied.
        _deferred = false;
        if (keepChanges) {
            _definition->ApplyPendingChanges();
        } else {
            _definition->ReloadDefinition();
        }
    }
    HighlightSelection();
    // The count alone decides, so the engine is emptied after a cancel as well if anything had
    // been edited.
    if (_changes > 0) {
        if (NoxDiaNoEngine* const engine = NoxDiaNoEngine::GetNoEngine()) {
            engine->Empty();
        }
        _changes = 0;
    }
}

void NoxLayersCmd::OkCB() {
    // The father that hears of the end may hand the notification back.
    if (_ending) {
        return;
    }
    End(true);
    if (_father) {
        // The father ends the dialog: the combo reads the selected number in DoOk and then
        // requests the destruction. The dialog must still exist when the call returns, since
        // _ending is written afterwards.
        SendNotification(_father, GetOKNotification());
    } else {
        RequestDelayedDestruction();
    }
    _ending = false;
}

void NoxLayersCmd::CloseCB() {
    if (_ending) {
        return;
    }
    // Both the Cancel button and the window's close button arrive here, so closing the window
    // drops the pending edits, and the father hears of a cancel either way.
    End(false);
    if (_father) {
        SendNotification(_father, GetCancelNotification());
    } else {
        RequestDelayedDestruction();
    }
    _ending = false;
}
