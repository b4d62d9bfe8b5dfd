/*
 * Fills a dialog with tabs for options pages that are looked up by class name in the settings
 * registry. ShowPageList finds each class's placement, creates its tab page and shows the first
 * one; SwapEditor then follows the user's tab selection. Both set _current and _editor before
 * calling Show, which works on _editor. Positions count from 1 over the whole class list, while
 * tabs count from 0 over the placed classes, so the two numbers differ as soon as a class has no
 * placement.
 */
#include "OptionsPageTabs.h"

#include "NoxCheck.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDialog.h"
#include "NoxEditorTabPage.h"
#include "NoxSettingRepository.h"
#include "NoxUserSettingsManager.h"

namespace nox::editors {

namespace {

constexpr std::string_view kRepository = "Interoperability";
constexpr std::string_view kTabPagePrefix = "PropContainer";
/// The rectangle of the dialog: position, position, height, width; and that of each page in its tab.
constexpr int kDialogRectangle[] = {250, 250, 500, 700};
constexpr int kPageRectangle[] = {200, 200, 400, 400};

// The name comes from the implementation object behind the interface; a null editor or
// implementation gives an empty name.
NoxString ImplementationName(const NoxBaseUnknown* editor) {
    const NoxBaseUnknown* const implementation = editor ? editor->GetImpl() : nullptr;
    return implementation ? NoxString(implementation->IsA()) : NoxString();
}

} // namespace

OptionsPageTabs::OptionsPageTabs(NoxDlgDialog& dialog, NoxListValNoxString classNames, const NoxUnicodeString& title)
    : _registry(NoxUserSettingsManager::GetEditorManager(NoxIUserSettings::ClassName())),
      _repository(NoxSettingRepository::GetRepository(kRepository)), _classes(std::move(classNames)) {
    dialog.SetRectDimensions(kDialogRectangle[0], kDialogRectangle[1], kDialogRectangle[2], kDialogRectangle[3]);
    dialog.SetTitle(title);
    auto* const tabs = new NoxDlgTabContainer(&dialog, "container");
    tabs->SetVisibility(NoxDialog::Visibility::Shown);
    dialog.Attach4Sides(tabs);
    _tabs = tabs;
    // One flag per class, placed or not, so that position - 1 indexes it just as it does
    // _placements and _pages.
    _built.assign(static_cast<std::size_t>(_classes.Size()), false);
}

OptionsPageTabs::~OptionsPageTabs() = default;

bool OptionsPageTabs::IsUsable(bool report) const {
    if (!_registry) {
        return !report || NoxSysCheckFailure("ExpressionCheck:_USManager", __FILE__, __LINE__);
    }
    if (!_tabs) {
        return !report || NoxSysCheckFailure("ExpressionCheck:_pages", __FILE__, __LINE__);
    }
    return true;
}

void OptionsPageTabs::ShowPageList() {
    _placements.clear();
    _pages.clear();
    for (const NoxString& className : _classes) {
        Placement placement{};
        if (Failed(_registry->GetEditorParametersFromName(className, placement.solution, placement.workbench,
                                                          placement.index))) {
            // Empty entries go into both vectors so that their indexes stay in step with the class
            // list.
            _placements.emplace_back();
            _pages.emplace_back();
            continue;
        }
        const NoxBaseUnknown_var editor =
            _registry->GetEditor(placement.solution, placement.workbench, placement.index);
        auto* const page =
            new NoxEditorTabPage(_tabs.get(), NoxString(kTabPagePrefix) + ImplementationName(editor.get()));
        // The placement's index selects the title as well as the editor, so both lists have to
        // share one order.
        page->SetTitle(_registry->GetEditorsTitlesList(placement.solution, placement.workbench)[placement.index]);
        page->SetPageRectangle(kPageRectangle[0], kPageRectangle[1], kPageRectangle[2], kPageRectangle[3]);
        _placements.emplace_back(placement);
        _pages.emplace_back(page);
    }
    for (int position = 1; position <= _classes.Size(); ++position) {
        if (_placements[static_cast<std::size_t>(position - 1)]) {
            _current = position;
            break;
        }
    }
    // No class was placed, so there is no tab to select and _current stays 0.
    if (_current == 0) {
        return;
    }
    _editor = EditorOf(_current);
    if (_editor) {
        // The first placed class always owns tab 0, whatever its position in the list.
        Show(_current, 0);
    }
}

bool OptionsPageTabs::SwapEditor() {
    // Classes without placement have no tab.
    const int tab = _tabs->GetSelectedPosition();
    int position = 0;
    // Counts placed classes until the selected tab is reached. With classes A, B, C and A
    // unplaced, tab 1 gives position 3: A is passed over without counting, B is tab 0 and C is tab
    // 1. Position stays 0 when no class matches.
    for (int p = 1, placed = 0; p <= static_cast<int>(_placements.size()) && position == 0; ++p) {
        if (_placements[static_cast<std::size_t>(p - 1)] && placed++ == tab) {
            position = p;
        }
    }
    if (_current == 0 || position == 0 || _current == position) {
        return false;
    }
    _current = position;
    // The old editor's window has to be closed before _editor is replaced, since that is the
    // handle used to reach it.
    if (_editor) {
        _editor->CloseWindowFromEditor();
    }
    _editor = EditorOf(position);
    if (_editor) {
        Show(position, tab);
    }
    return true;
}

// Needs a non-null _editor that belongs to the given position; both callers check this first.
void OptionsPageTabs::Show(int position, int tab) {
    const auto slot = static_cast<std::size_t>(position - 1);
    if (!_built[slot]) {
        _built[slot] = true;
        if (NoxEditorTabPage* const page = _pages[slot].get()) {
            _editor->BuildEditor(page->GetPage());
        }
    }
    _tabs->SelectPosition(tab);
    // Runs on every showing, not just the first, so a page that was built earlier is handed the
    // repository again.
    _editor->SetUserSettingsValue(_repository);
}

// Asks the registry anew on each call. The position has to lie between 1 and the size of
// _placements, which is empty until ShowPageList has run. Null means no placement or no options
// interface on the editor.
NoxIUserSettings_var OptionsPageTabs::EditorOf(int position) const {
    const std::optional<Placement>& placement = _placements[static_cast<std::size_t>(position - 1)];
    return placement ? NoxQuery<NoxIUserSettings>(
                           _registry->GetEditor(placement->solution, placement->workbench, placement->index))
                     : nullptr;
}

// Leaves _current and _editor as they are, so the page still counts as the current one.
void OptionsPageTabs::CloseCurrentWindow() {
    if (_current > 0 && _editor) {
        _editor->CloseWindowFromEditor();
    }
}

// Goes by placement and not by the built flags, so editors whose page was never opened are visited
// too. Before ShowPageList there are no placements and nothing is called.
void OptionsPageTabs::ForEachEditor(const std::function<void(NoxIUserSettings&, NoxSettingRepository*)>& act) {
    for (int position = 1; position <= static_cast<int>(_placements.size()); ++position) {
        if (const NoxIUserSettings_var editor = EditorOf(position)) {
            act(*editor, _repository);
        }
    }
}

} // namespace nox::editors
