#include "NoxPropertyDialog.h"

#include "NoxApplicationFrame.h"
#include "NoxCSO.h"
#include "NoxCommandSelector.h"
#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxDlgNotify.h"
#include "NoxEditorManager.h"
#include "NoxEditorPage.h"
#include "NoxEditorTabPage.h"
#include "NoxEnvironment.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxIAlias.h"
#include "NoxIProperty.h"
#include "NoxMsgCatalog.h"
#include "NoxPathElement.h"
#include "NoxRscCatalog.h"
#include "NoxSettingRepository.h"
#include "NoxTabPageChangeNotification.h"
#include "SavedPageRectangle.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr std::string_view kCatalog = "Properties_msg";
constexpr NoxDlgStyle kStyleWithFlag = 0x1003C00;
constexpr NoxDlgStyle kStyle = 0x1003E00;
constexpr NoxDlgStyle kComboStyle = 0x40000;
constexpr NoxDlgStyle kSelectionFrameStyle = 0x80000;
constexpr NoxDlgStyle kMoreFrameStyle = 0x80001;
constexpr NoxDlgStyle kInformationStyle = 0x8000200;
constexpr NoxDlgStyle kWarningStyle = 0x8800200;
constexpr std::uint32_t kMoreJustification = 4;

constexpr std::string_view kPagePrefix = "PropContainer";
/// The name of a page's container: "Cont" and the tab's name.
constexpr std::string_view kKeyPrefix = "ContPropContainer";
// Looked up in the environment by the constructor; when found, OK and Apply stay usable in a
// dialog opened on a path.
constexpr std::string_view kEnableVariable = "PropertiesApplyOkEnable";
constexpr ModeReadWrite kReadWrite = ModeReadWrite::ReadWrite;
/// How many names of a path the combo shows, leaf first.
constexpr int kNamesPerLine = 3;

NoxUnicodeString Text(std::string_view key) {
    return NoxMsgCatalog::BuildMessage(kCatalog, key);
}

NoxUnicodeString WarningText() {
    return Text("NoxPropertyDialog.Warning1") + "\n" + Text("NoxPropertyDialog.Warning2");
}

// The name comes from the implementation object, and is empty for a null editor or one without an
// implementation. Pages are recognised by this name, so two editors of one class count as the same
// page in PushMORE.
NoxString ClassNameOf(const NoxBaseUnknown* editor) {
    return editor && editor->GetImpl() ? NoxString(editor->GetImpl()->IsA()) : NoxString();
}

// The class is tested before the cast, so an empty handle and an object of another class both give
// null and callers need a single test.
NoxPathElement* AsPath(const NoxBaseUnknown_var& object) {
    return object && object->IsAKindOf(NoxPathElement::ClassName()) ? NoxCast<NoxPathElement>(object.get()) : nullptr;
}

/// The value of "Identifier" when it is a text.
NoxUnicodeString Identifier(NoxBaseUnknown& element) {
    const NoxHandle<NoxIProperty> properties = NoxQuery<NoxIProperty>(&element);
    if (!properties) {
        return {};
    }
    const CORBAAny value = properties->GetPropertyValue("Identifier");
    if (const std::optional<NoxUnicodeString> text = value.AsText()) {
        return *text;
    }
    // Bytes are taken over one by one as characters. A value that is neither text nor bytes ends
    // as an empty name, which LineText replaces with a numbered label.
    if (const std::optional<CORBAAny::Bytes> bytes = value.AsBytes()) {
        return NoxUnicodeString(std::string(bytes->begin(), bytes->end()));
    }
    return {};
}

/// Whether the selection holds those paths, all of them selected ones, in that order: a replacement would leave it as
/// it is. A tab change between pages that take the same objects then costs one walk. The objects are most often the
/// selected ones in their order, which a comparison of pointers tells before the hash is asked.
bool HoldsAlready(const NoxCSO& selection, const NoxListValNoxBaseUnknown_var& objects,
                  const NoxListValNoxBaseUnknown_var& selectedObjects,
                  const std::unordered_set<const NoxBaseUnknown*>& selectedSet) {
    // Equal sizes are required first, which also keeps the index below within the list. Two empty
    // lists count as equal, so nothing is replaced then.
    if (selection.GetSize() != objects.Size()) {
        return false;
    }
    int index = 0;
    for (const NoxBaseUnknown* const held : selection) {
        // The list counts from 1, hence the increment before the access: the first held path is
        // compared with objects[1].
        const NoxBaseUnknown_var& object = objects[++index];
        const bool selected =
            (index <= selectedObjects.Size() && selectedObjects[index] == object) || selectedSet.contains(object.get());
        const NoxPathElement* const path = NoxCast<NoxPathElement>(object.get());
        const NoxPathElement* const heldPath = NoxCast<NoxPathElement>(held);
        // The paths are compared with their own equality, not by address, so an equal path held as
        // another object still matches.
        if (!selected || !path || !heldPath || !(*path == *heldPath)) {
            return false;
        }
    }
    return true;
}

} // namespace

NoxPropertyDialog::NoxPropertyDialog(NoxPathElement* path, int flag)
    : NoxFrmDialog(NoxApplicationFrame::GetFrame() ? NoxApplicationFrame::GetFrame()->GetMainWindow() : nullptr,
                   "NoxPropertyDialog", flag ? kStyleWithFlag : kStyle),
      _path(path) {
    // The command selector of the current editor becomes the father, and SetLongHelpId later sends
    // its help notifications there.
    if (NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
        SetFather(editor->GetCommandSelector());
    }
    // Cancel is titled "Close": a second Close would end nothing.
    OfferButtons({Button::OK, Button::Apply, Button::Cancel});
    SetDefaultButton(Button::OK);
    GetButton(Button::Cancel).SetTitle(Text("NoxPropertyDialog.CloseButton"));
    SetTitle(Text("NoxPropertyDialog.Title"));
    // A dialog opened on a path starts with OK and Apply greyed out unless the variable is found;
    // without a path they are left as they are.
    if (_path && !NoxGetEnv(kEnableVariable)) {
        GetButton(Button::OK).SetSensitive(false);
        GetButton(Button::Apply).SetSensitive(false);
    }
    // The widgets come first because ShowPageList uses the tabs and the "More" button. The mode
    // must also be settled before ShowPageList, which reads it to decide whether to keep to the
    // main editors.
    BuildWidgets();
    // A full scan interrupted at an opening leaves mode 1; from there the scan must stay possible.
    if (NoxEditorManager::GetMode() == 1) {
        NoxEditorManager::UnsetNormalMode();
    } else if (!NoxEditorManager::IsLightModeActive()) {
        NoxEditorManager::SetLightMode();
    }
    // This order matters: ShowPageList fills _selectedObjects, from which UpdateComboBox writes
    // its lines.
    ShowPageList();
    UpdateComboBox();
}

NoxPropertyDialog::~NoxPropertyDialog() = default;

void NoxPropertyDialog::BuildWidgets() {
    auto* const selection = new NoxDlgFrame(this, "FrameSelection", kSelectionFrameStyle);
    auto* const label = new NoxDlgLabel(selection, "LabelSelection");
    label->SetTitle(Text("NoxPropertyDialog.LabelTitle"));
    auto* const combo = new NoxDlgCombo(selection, "view", kComboStyle);
    // Without typing, the choice is one of the lines added, and its number can serve directly as
    // an index into the selected objects.
    combo->AllowTyping(false);
    _combo = combo;
    auto* const tabs = new NoxDlgTabContainer(this, "PropertiesEditor");
    _tabs = tabs;
    auto* const moreFrame = new NoxDlgFrame(this, "More", kMoreFrameStyle);
    auto* const more = new NoxDlgPushButton(moreFrame, "More");
    more->SetTitle(Text("NoxPropertyDialog.Title2"));
    _more = more;

    selection->SetGridConstraints(0, 0, 1, 1, 0);
    tabs->SetGridConstraints(1, 0, 1, 1, 0);
    moreFrame->SetGridConstraints(2, 0, 1, 1, 0);
    // The three frames are stacked in rows 0 to 2. Only row 1 is made resizable, so extra height
    // goes to the tabs and not to the combo or the "More" button.
    MakeColumnResizable(0);
    MakeRowResizable(1);
    label->SetGridConstraints(0, 0, 1, 1, 0);
    combo->SetGridConstraints(0, 1, 1, 1, 0);
    selection->MakeColumnResizable(1);
    more->SetGridConstraints(0, 1, 1, 1, kMoreJustification);
    moreFrame->MakeColumnResizable(1);

    AddAnalyseNotificationCB(tabs, tabs->GetSelectNotification(), [this] { SwapEditor(); });
    AddAnalyseNotificationCB(combo, combo->GetSelectNotification(), [this] { UpdateSelection(); });
    AddAnalyseNotificationCB(more, more->GetActivateNotification(), [this] { PushMORE(); });
}

// The manager is looked up at each call and not kept. It can be null, which callers must test.
NoxEditorManager* NoxPropertyDialog::Manager() const {
    return NoxEditorManager::GetEditorManager(_path.get());
}

// The editor picks from the objects those it can handle. An empty answer is the common test for
// "not concerned": no tab is added, the tab is greyed, or the commit is skipped.
NoxListValNoxBaseUnknown_var NoxPropertyDialog::Accepted(NoxIEditProperties& editor,
                                                         const NoxListValNoxBaseUnknown_var& objects) {
    NoxListValNoxBaseUnknown_var accepted;
    editor.ExtractFromSelection(accepted, &objects);
    return accepted;
}

bool NoxPropertyDialog::AddPage(NoxIEditProperties& editor, const NoxString& className,
                                NoxListValNoxBaseUnknown_var& accepted) {
    // The filter runs on the whole selection, not on the line shown in the combo, so a tab exists
    // even while the current line has nothing for it.
    accepted = Accepted(editor, _selectedObjects);
    // Leaving here, before anything is created, keeps _pages and the size code unchanged for a
    // refused editor.
    if (accepted.IsEmpty()) {
        return false;
    }
    // The editor receives the largest code so far in a local variable and may change it. Only an
    // increase is kept: from 2, an answer of 1 leaves 2 and an answer of 4 gives 4.
    int code = _sizeCode;
    editor.SetEditorSize(code);
    _sizeCode = std::max(_sizeCode, code);
    auto* const tab = new NoxEditorTabPage(_tabs.get(), NoxString(kPagePrefix) + className);
    tab->SetTitle(editor.GetEditorTitle());
    _pages.push_back({tab, NoxIEditProperties_var(&editor), className});
    return true;
}

// All pages share the largest code, so this must run after the additions: the last editor may
// still have raised it.
void NoxPropertyDialog::SizePages() {
    for (const Page& page : _pages) {
        if (NoxEditorTabPage* const tab = page.tab.get()) {
            tab->SetPageSize(_sizeCode);
        }
    }
}

NoxEditorPage* NoxPropertyDialog::Container(const Page& page) {
    const NoxEditorTabPage* const tab = page.tab.get();
    return tab ? tab->GetPage() : nullptr;
}

// A page without a container counts as not built. Code that has passed this test can therefore use
// the container without testing it again, as SavePageRectangle does.
bool NoxPropertyDialog::IsBuilt(const Page& page) {
    const NoxEditorPage* const container = Container(page);
    return container && container->IsBuilt() == ModeYesNo::Yes;
}

// True means that the page was built and given its values by this call. False covers both a
// missing container and a page built earlier; in the latter case the caller must pass new values
// itself, as PushMORE does.
bool NoxPropertyDialog::BuildPage(Page& page, NoxListValNoxBaseUnknown_var& objects) {
    NoxEditorPage* const container = Container(page);
    if (!container || container->IsBuilt() == ModeYesNo::Yes) {
        return false;
    }
    // The mark is set before the editor builds, so a call that comes back here meanwhile finds the
    // page built and does not build it twice.
    container->SetBuilt();
    page.editor->BuildEditor(container);
    // Values follow the building, since they are shown in the widgets that BuildEditor puts in the
    // container.
    page.editor->SetPropertyValue(objects, kReadWrite);
    return true;
}

void NoxPropertyDialog::ShowPageList() {
    if (!_tabs) {
        return;
    }
    NoxEditorManager* const manager = Manager();
    if (!manager) {
        return;
    }
    _selectedObjects = manager->GetSelectedObjects();
    // The set mirrors _selectedObjects by address, for the quick membership tests of UpdateCSO and
    // HoldsAlready; it has to be refilled whenever the list is read anew.
    _selectedSet.clear();
    for (const NoxBaseUnknown_var& object : _selectedObjects) {
        _selectedSet.insert(object.get());
    }
    _more->SetVisibility(Visibility::Shown);
    const bool light = NoxEditorManager::IsLightModeActive();
    const NoxListValNoxString mainNames = manager->GetMainEditors();
    std::unordered_set<std::string> main;
    for (const NoxString& name : mainNames) {
        main.insert(name.Str());
    }
    const int current = manager->GetCurrentIndiceOfEditor();
    for (int i = 1; i <= manager->GetEditorNbr(); ++i) {
        const NoxBaseUnknown_var object = manager->GetEditor(i);
        const NoxIEditProperties_var editor = NoxQuery<NoxIEditProperties>(object.get());
        const NoxString className = ClassNameOf(object.get());
        NoxListValNoxBaseUnknown_var accepted;
        // AddPage stands last because it creates a tab as a side effect. A null editor, or one
        // outside the main list in light mode, is rejected before it is reached.
        if (!editor || (light && !main.contains(className.Str())) || !AddPage(*editor, className, accepted)) {
            continue;
        }
        // The manager's index and the page number differ once an editor is refused. If editor 4 is
        // current and is the second one accepted, _currentPage becomes 2, the number of pages at
        // that moment.
        if (i == current) {
            _currentPage = NbrPropertyEditors();
            _currentObjects = accepted;
            _currentEditor = editor;
        }
    }
    if (_pages.empty()) {
        return;
    }
    SizePages();
    Page& page = _pages[_currentPage - 1];
    // The manager's current editor may have been refused or left out in light mode. The page that
    // _currentPage already designates is then shown, with its own share of the selection.
    if (!_currentEditor) {
        _currentEditor = page.editor;
        _currentObjects = Accepted(*page.editor, _selectedObjects);
    }
    // Just the page shown is built here; the others wait for SwapEditor.
    BuildPage(page, _currentObjects);
    _tabs->SelectPosition(_currentPage - 1);
    UpdateCSO(_currentObjects);
    SetLongHelpId();
}

void NoxPropertyDialog::PushMORE() { // NOLINT(readability-function-size): one pass over the editors, in order
    if (!_tabs) {
        return;
    }
    // Normal mode is set before the manager is asked for below, and is withdrawn again if that
    // request reports a failure.
    NoxEditorManager::SetNormalMode();
    _more->SetVisibility(Visibility::Hidden);
    // Pending changes are settled by a blocking question before the scan, because the page shown
    // receives its values again at the end and would lose them. With a path the question is not
    // asked.
    if (IsAPageModified() && !_path) {
        SetWarnMorePanel();
    }
    // The pages that "More" adds are sensitive for the objects of the line, not only for those of the page shown.
    UpdateCurrentObjects(_currentLine);
    UpdateComboBox();
    std::vector<NoxString> pageKeys;
    std::unordered_set<std::string> existing;
    for (const Page& page : _pages) {
        pageKeys.push_back(NoxString(kKeyPrefix) + page.className);
        existing.insert(pageKeys.back().Str());
    }
    HRESULT result = S_OK;
    NoxEditorManager* const manager = NoxEditorManager::GetEditorManager(_path.get(), &result);
    if (!manager) {
        return;
    }
    // After a failed request the light list stays as it was and the button returns, so "More" can
    // be pressed again.
    if (Failed(result)) {
        NoxEditorManager::UnsetNormalMode();
        _more->SetVisibility(Visibility::Shown);
        return;
    }
    // These two values are compared after the loop, to learn whether the pages need resizing and
    // whether a page was added.
    const int sizeCode = _sizeCode;
    const std::size_t pagesBefore = _pages.size();
    std::vector<NoxString> newKeys;
    for (int i = 1; i <= manager->GetEditorNbr(); ++i) {
        const NoxBaseUnknown_var object = manager->GetEditor(i);
        const NoxIEditProperties_var editor = NoxQuery<NoxIEditProperties>(object.get());
        if (!editor) {
            continue;
        }
        const NoxString className = ClassNameOf(object.get());
        const NoxString key = NoxString(kKeyPrefix) + className;
        // Refused editors are dropped before their key is recorded, so newKeys lists the editors
        // that have, or now get, a page, in the manager's order.
        if (Accepted(*editor, _selectedObjects).IsEmpty()) {
            continue;
        }
        newKeys.push_back(key);
        // An editor that already has a page gets no second tab, but is asked for its size again,
        // as it may answer with a larger code than before.
        if (existing.contains(key.Str())) {
            int code = _sizeCode;
            editor->SetEditorSize(code);
            _sizeCode = std::max(_sizeCode, code);
            continue;
        }
        NoxListValNoxBaseUnknown_var accepted;
        // The result needs no test: the same filter on the same selection has just accepted
        // something. That is also why _pages.back() below is the new page.
        AddPage(*editor, className, accepted);
        existing.insert(key.Str());
        _pages.back().tab->SetSensitive(!Accepted(*editor, _currentObjects).IsEmpty());
    }
    if (_sizeCode > sizeCode && !_pages.empty()) {
        SizePages();
    }
    if (!_pages.empty()) {
        Page& page = _pages[_currentPage - 1];
        if (!_currentEditor) {
            _currentEditor = page.editor;
        }
        NoxListValNoxBaseUnknown_var accepted = Accepted(*_currentEditor, _currentObjects);
        // A page built earlier is not filled by BuildPage, so its editor gets the values directly.
        if (!BuildPage(page, accepted)) {
            _currentEditor->SetPropertyValue(accepted, kReadWrite);
        }
        _tabs->SelectPosition(_currentPage - 1);
        UpdateCSO(_currentObjects);
    }
    // The notice needs both no added page and the same editors in the same order: pages A, B and a
    // scan giving A, B show it, a scan giving B, A does not.
    if (_pages.size() == pagesBefore && pageKeys == newKeys) {
        SetWarnNoMorePanel();
    }
}

// _currentObjects has been narrowed to what the previous page accepted, so it must be brought back
// to the whole line before the next editor chooses. Otherwise each tab change could lose objects
// for good.
void NoxPropertyDialog::SwapEditor() {
    if (!_tabs || !_currentEditor) {
        return;
    }
    const int position = _tabs->GetSelectedPosition() + 1;
    if (position != _currentPage && position >= 1 && position <= NbrPropertyEditors()) {
        // The objects of the line are the page's to choose from; those of every line are not copied first.
        if (_currentLine != 0) {
            UpdateCurrentObjects(_currentLine);
        }
        // This is a reference, possibly to _currentObjects itself, so that list must stay
        // unchanged until the new editor has made its choice; the move into it comes afterwards.
        const NoxListValNoxBaseUnknown_var& lineObjects = _currentLine == 0 ? _selectedObjects : _currentObjects;
        _currentPage = position;
        // The editor being left closes its window while _currentEditor still designates it.
        _currentEditor->CloseWindowFromEditor();
        Page& page = _pages[position - 1];
        _currentEditor = page.editor;
        NoxListValNoxBaseUnknown_var accepted = Accepted(*page.editor, lineObjects);
        // A page that accepts none of the objects stays unbuilt, so that a later visit with objects builds it.
        if (!accepted.IsEmpty()) {
            BuildPage(page, accepted);
        }
        _currentObjects = std::move(accepted);
        UpdateCSO(_currentObjects);
    } else {
        // With the same tab, or a position out of range, only the objects of the line are
        // restored; the page is not refilled.
        UpdateCurrentObjects(_currentLine);
    }
    SetLongHelpId();
}

void NoxPropertyDialog::UpdateCurrentObjects(int line) {
    _currentObjects.RemoveAll();
    if (line == 0) {
        _currentObjects = _selectedObjects;
    } else if (line >= 1 && line <= _selectedObjects.Size()) {
        _currentObjects.Append(_selectedObjects[line]);
    }
}

void NoxPropertyDialog::UpdateSelection() {
    if (!_combo) {
        return;
    }
    // The current line is left alone here, so that a commit from the panel still reaches the
    // objects that were edited. The combo keeps showing the new pick, which AnswerSelectPanel
    // reads later.
    if (IsAPageModified()) {
        // The line picked takes effect only through the panel's answer.
        UpdateCurrentObjects(_currentLine);
        SetWarnSelectPanel();
        UpdateComboBox();
        return;
    }
    // A negative number, meaning that no line is selected, is treated as the whole selection.
    const int line = std::max(_combo->GetSelectedLine(), 0);
    UpdateCurrentObjects(line);
    _currentLine = line;
    UpdateSensitivity();
    UpdateComboBox();
}

// Expects _currentObjects to hold the whole line already, since each page takes its share from it.
// It does not narrow that list itself.
void NoxPropertyDialog::UpdateSensitivity() {
    if (!Manager()) {
        return;
    }
    for (int p = 1; p <= NbrPropertyEditors(); ++p) {
        Page& page = _pages[p - 1];
        NoxEditorTabPage* const tab = page.tab.get();
        if (!tab) {
            continue;
        }
        NoxListValNoxBaseUnknown_var accepted = Accepted(*page.editor, _currentObjects);
        tab->SetSensitive(!accepted.IsEmpty());
        // Built pages are refilled even with an empty list, so that they do not go on showing the
        // previous line's values. The others get theirs when they are built.
        if (IsBuilt(page)) {
            page.editor->SetPropertyValue(accepted, kReadWrite);
            if (p == _currentPage) {
                UpdateCSO(accepted);
            }
        }
    }
}

bool NoxPropertyDialog::IsAPageModified() const {
    return std::ranges::any_of(_pages, [](const Page& page) {
        const NoxEditorPage* const container = Container(page);
        return container && container->GetPageModification() == ModeYesNo::Yes;
    });
}

// Besides giving the text, this replaces the object in the list with its sub-path, so calling it
// changes what the editors receive from then on. Paths are cut for NoxIProperty first and for
// NoxIAlias when that gives nothing.
NoxUnicodeString NoxPropertyDialog::LineText(int index) {
    NoxPathElement* const path = AsPath(_selectedObjects[index]);
    if (!path) {
        return {};
    }
    NoxHandle<NoxPathElement> cut = path->GetSubPath(NoxIProperty::ClassId());
    if (!cut) {
        cut = path->GetSubPath(NoxIAlias::ClassId());
    }
    if (!cut) {
        return {};
    }
    _selectedObjects[index] = NoxBaseUnknown_var(cut.get());
    // The new path must join the set as well, or UpdateCSO would take it for a foreign object and
    // wrap it in another path.
    _selectedSet.insert(cut.get());
    NoxUnicodeString text;
    int names = 0;
    // The walk goes from the leaf upwards: a path A, B, C, D whose elements all have names gives
    // "D/C/B". Elements without NoxIAlias are passed over and do not count towards the three.
    for (auto element = cut->rbegin(); element != cut->rend() && names < kNamesPerLine; ++element) {
        const NoxHandle<NoxIAlias> alias = NoxQuery<NoxIAlias>(*element);
        if (!alias) {
            continue;
        }
        NoxUnicodeString name = alias->GetAlias();
        if (name.IsEmpty()) {
            name = Identifier(**element);
        }
        // The last resort is a label with the line number, so an element that has neither alias
        // nor identifier still shows something.
        if (name.IsEmpty()) {
            name = Text("NoxPropertyDialog.Identifier") + " " + std::to_string(index);
        }
        text = names == 0 ? name : text + "/" + name;
        ++names;
    }
    return text;
}

void NoxPropertyDialog::UpdateComboBox() {
    NoxDlgCombo* const combo = _combo.get();
    if (!combo) {
        return;
    }
    // The choice is read before the lines are cleared, to be restored at the end. A combo still
    // empty, as in the constructor, gives 0.
    const int selected = combo->GetLineCount() > 0 ? combo->GetSelectedLine() : 0;
    combo->ClearLines();
    if (_selectedObjects.Size() >= 2) {
        combo->AddLine(Text("NoxPropertyDialog.Combo"));
    } else {
        combo->SetSensitive(false);
    }
    for (int i = 1; i <= _selectedObjects.Size(); ++i) {
        // An object without a usable path still adds an empty line; skipping it would shift the
        // numbers of the lines after it.
        combo->AddLine(LineText(i));
    }
    combo->SelectLine(std::max(selected, 0));
}

void NoxPropertyDialog::UpdateCSO(const NoxListValNoxBaseUnknown_var& objects) {
    // A dialog opened on a path leaves the editor's selection untouched.
    NoxFrmEditor* const editor = _path ? nullptr : NoxFrmEditor::GetCurrentEditor();
    NoxCSO* const selection = editor ? editor->GetCSO() : nullptr;
    if (!selection) {
        return;
    }
    if (HoldsAlready(*selection, objects, _selectedObjects, _selectedSet)) {
        return;
    }
    const NoxHandle<NoxSO> set = NoxNew<NoxSO>();
    for (const NoxBaseUnknown_var& object : objects) {
        // Objects known from the selection are passed as they are. Others, which an editor
        // supplied itself, are first wrapped in a path element.
        if (_selectedSet.contains(object.get())) {
            set->AddElement(object.get());
        } else {
            set->AddElement(NoxNew<NoxPathElement>(object.get()).get());
        }
    }
    selection->AddSO(*set, NoxCSO::AddMode::Replace);
}

void NoxPropertyDialog::SetLongHelpId() {
    if (_currentPage < 1 || _currentPage > NbrPropertyEditors()) {
        return;
    }
    const NoxString& className = _pages[_currentPage - 1].className;
    // A class without this resource gives an empty text, and no notification is sent.
    const NoxString help = NoxRscCatalog::BuildResource(className.Str(), "TabPage.LongHelpId").value_or("").Str();
    if (!help.IsEmpty()) {
        const NoxHandle<NoxTabPageChangeNotification> notification = NoxNew<NoxTabPageChangeNotification>(help);
        SendNotification(GetFather(), notification.get());
    }
}

void NoxPropertyDialog::SetWarnNoMorePanel() {
    // The notice is not blocking, so "More" could be reached again while it is open; a second one
    // is not stacked on it.
    if (_noMorePanel) {
        return;
    }
    auto* const panel = new NoxFrmNotify(this, "warning", kInformationStyle);
    _noMorePanel = panel;
    panel->SetTitle(Text("NoxPropertyDialog.WarningTitle"));
    panel->SetText(Text("NoxPropertyDialog.Warning3"));
    AddAnalyseNotificationCB(panel, panel->GetNfyOKNotification(), [this] {
        if (NoxDialog* const shown = _noMorePanel.get()) {
            shown->SetVisibility(Visibility::Hidden);
            // This runs inside the panel's own notification, so destruction is delayed until the
            // panel has finished with it. Clearing the handle allows a later notice.
            shown->RequestDelayedDestruction();
        }
        _noMorePanel = nullptr;
    });
    panel->SetVisibility(Visibility::Shown);
}

// Converts the page number back to the manager's index by looking for the same editor. If pages
// exist for editors 2 and 5 only, page 2 is recorded as index 5, which ShowPageList reads as the
// current editor.
void NoxPropertyDialog::RecordCurrentPage(NoxEditorManager& manager) {
    if (_currentPage >= 1 && _currentPage <= NbrPropertyEditors()) {
        const NoxIEditProperties* const shown = _pages[_currentPage - 1].editor.get();
        for (int i = 1; i <= manager.GetEditorNbr(); ++i) {
            if (NoxQuery<NoxIEditProperties>(manager.GetEditor(i).get()).get() == shown) {
                manager.SetCurrentIndiceOfEditor(i);
                break;
            }
        }
    }
    // Commit and cancel filter _currentObjects for every built page, so it must hold the whole
    // line again and not the share of the page shown.
    UpdateCurrentObjects(_currentLine);
}

void NoxPropertyDialog::SavePageRectangle(bool anyVerticalPosition) const {
    const auto built = std::ranges::find_if(_pages, &NoxPropertyDialog::IsBuilt);
    using Saved = nox::SavedPageRectangle;
    NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(Saved::kRepository);
    if (built == _pages.end() || !repository) {
        return;
    }
    const NoxDlgRect rect = Container(*built)->GetRectDimensions();
    // Cancelling accepts a negative vertical position, committing does not: y = -20 is saved by
    // the former and ignored by the latter. Zero is refused by both.
    if (rect.x >= 1 && rect.width >= 1 && rect.height >= 1 && (anyVerticalPosition ? rect.y != 0 : rect.y >= 1)) {
        repository->WriteSetting(Saved::kAttributes[Saved::kX], static_cast<unsigned>(rect.x));
        // A negative position wraps around when stored: with 32 bits, -20 becomes 4294967276, and
        // a reader has to convert it back to a signed value.
        repository->WriteSetting(Saved::kAttributes[Saved::kY], static_cast<unsigned>(rect.y));
        repository->WriteSetting(Saved::kAttributes[Saved::kWidth], static_cast<unsigned>(rect.width));
        repository->WriteSetting(Saved::kAttributes[Saved::kHeight], static_cast<unsigned>(rect.height));
        repository->SaveRepository();
    }
}

void NoxPropertyDialog::CommitModifications() {
    NoxEditorManager* const manager = Manager();
    if (!manager || _pages.empty()) {
        return;
    }
    RecordCurrentPage(*manager);
    SavePageRectangle(false);
    // All pages are committed before any is refreshed, so a page re-read in the second loop shows
    // what the other editors changed too. The pointers require that _pages does not grow in
    // between.
    std::vector<std::pair<Page*, NoxListValNoxBaseUnknown_var>> committed;
    for (Page& page : _pages) {
        if (!IsBuilt(page)) {
            continue;
        }
        NoxListValNoxBaseUnknown_var accepted = Accepted(*page.editor, _currentObjects);
        // The undo record is requested before the editor commits, and even if it accepts nothing
        // from this line. The dialog takes it over and collects records across successive commits.
        if (NoxCommandGlobalUndo* const record = page.editor->GetUndoFromEditor()) {
            _undoRecords.push_back(NoxAdopt(record));
        }
        if (!accepted.IsEmpty()) {
            page.editor->CommitModification(accepted);
        }
        committed.emplace_back(&page, std::move(accepted));
    }
    // An editor that says nothing keeps the previous editor's answer.
    int repaint = 1;
    // The answer is carried from one editor to the next: if the first sets 0 and the second says
    // nothing, neither is refreshed; if the third sets 1, it is.
    for (auto& [page, accepted] : committed) {
        page->editor->OKToRepaintOnCommit(repaint);
        if (repaint == 1 && !accepted.IsEmpty()) {
            page->editor->SetPropertyValue(accepted, kReadWrite);
        }
    }
    // Listeners are told last, once the values are committed and the pages refreshed. The
    // modification flags are not cleared here; the panel answers do that through
    // SetPagesUnmodified.
    if (NoxCallbackManager* const callbacks = NoxFrmGetLayoutCallbackManager()) {
        callbacks->DispatchCallbacks(PropModified(), this);
    }
}

// Follows CommitModifications without undo records, refresh or callback; editors that accept
// nothing from the line are not called.
void NoxPropertyDialog::CancelModifications() {
    NoxEditorManager* const manager = Manager();
    if (!manager || _pages.empty()) {
        return;
    }
    RecordCurrentPage(*manager);
    SavePageRectangle(true);
    for (Page& page : _pages) {
        if (!IsBuilt(page)) {
            continue;
        }
        NoxListValNoxBaseUnknown_var accepted = Accepted(*page.editor, _currentObjects);
        if (!accepted.IsEmpty()) {
            page.editor->CancelModification(accepted);
        }
    }
}

void NoxPropertyDialog::SetPagesUnmodified() {
    for (const Page& page : _pages) {
        if (NoxEditorPage* const container = Container(page)) {
            container->SetPageModification(ModeYesNo::No);
        }
    }
}

void NoxPropertyDialog::ResetModifiedState() {
    SetPagesUnmodified();
}

// The records come in the order they were collected, from all commits so far. The dialog's own
// handles remain in _undoRecords.
NoxListPtrNoxCommandGlobalUndo NoxPropertyDialog::GetListUndoRedo() const {
    NoxListPtrNoxCommandGlobalUndo records;
    for (const NoxHandle<NoxCommandGlobalUndo>& record : _undoRecords) {
        records.Append(record.get());
    }
    return records;
}

// The panel does not block: this returns at once and the answer arrives through the two callbacks.
void NoxPropertyDialog::SetWarnSelectPanel() {
    // One question at a time: a second pick while it is asked changes nothing.
    if (_selectPanel) {
        return;
    }
    auto* const panel = new NoxFrmNotify(this, "warning", kWarningStyle);
    _selectPanel = panel;
    panel->SetText(WarningText());
    panel->SetTitle(Text("NoxPropertyDialog.Title"));
    AddAnalyseNotificationCB(panel, panel->GetNfyYesNotification(), [this] { PushYesWarnSelect(); });
    AddAnalyseNotificationCB(panel, panel->GetNfyNoNotification(), [this] { PushNoWarnSelect(); });
    panel->SetVisibility(Visibility::Shown);
}

// The commit must come first, while _currentLine is still the line that was edited;
// AnswerSelectPanel then moves to the line picked. The combo is tested because that step reads it.
void NoxPropertyDialog::PushYesWarnSelect() {
    if (!_combo || !_selectPanel) {
        return;
    }
    CommitModifications();
    AnswerSelectPanel();
}

void NoxPropertyDialog::PushNoWarnSelect() {
    if (!_combo || !_selectPanel) {
        return;
    }
    CancelModifications();
    AnswerSelectPanel();
}

void NoxPropertyDialog::AnswerSelectPanel() {
    if (NoxDialog* const panel = _selectPanel.get()) {
        panel->SetVisibility(Visibility::Hidden);
        panel->RequestDelayedDestruction();
    }
    _selectPanel = nullptr;
    // With the flags cleared, the next pick does not ask about changes already settled.
    SetPagesUnmodified();
    const int line = std::max(_combo->GetSelectedLine(), 0);
    UpdateCurrentObjects(line);
    UpdateSensitivity();
    // Only now does the pick become the current line, after the commit or cancel has used the old
    // one.
    _currentLine = line;
}

void NoxPropertyDialog::SetWarnMorePanel() {
    auto* const panel = new NoxFrmNotify(this, "warning", kWarningStyle);
    // Unlike the panel for a line change, this one waits for the answer, so PushMORE continues its
    // scan with the changes already committed or cancelled.
    const NoxDlgNotify::Answer answer = panel->DisplayBlocked(WarningText(), Text("NoxPropertyDialog.Title"));
    if (answer == NoxDlgNotify::Answer::Yes || answer == NoxDlgNotify::Answer::No) {
        if (answer == NoxDlgNotify::Answer::Yes) {
            CommitModifications();
        } else {
            CancelModifications();
        }
        panel->SetVisibility(Visibility::Hidden);
        panel->RequestDelayedDestruction();
    }
    SetPagesUnmodified();
}
