#pragma once

#include "NoxIUserSettings.h"
#include "NoxList.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class NoxDlgDialog;
class NoxDlgTabContainer;
class NoxEditorTabPage;
class NoxSettingRepository;
class NoxUserSettingsManager;

namespace nox::editors {

/// The tab container of a dialog that shows a few options pages of its own, named by class: one tab per class that
/// the options registry places, in list order, each built the first time that it is shown, all of them handed the
/// repository "Interoperability". The dialog keeps its own built flags and never marks a page built.
class OptionsPageTabs {
public:
    /// Makes the tab container in `dialog`, at its place and size; the registry and the repository are taken now.
    OptionsPageTabs(NoxDlgDialog& dialog, NoxListValNoxString classNames, const NoxUnicodeString& title);
    OptionsPageTabs(const OptionsPageTabs&) = delete;
    OptionsPageTabs& operator=(const OptionsPageTabs&) = delete;
    ~OptionsPageTabs();

    /// Whether there are a registry, a tab container and its pages; when asked to, reports the first one missing.
    bool IsUsable(bool report) const;

    /// One tab per placed class; the first is shown, built if it was not.
    void ShowPageList();
    /// Makes the page of the tab selected the current one. Answers false when it was current already.
    bool SwapEditor();

    /// 0 when no page is shown.
    int GetCurrentPosition() const { return _current; }
    const NoxIUserSettings_var& GetCurrentEditor() const { return _editor; }
    void CloseCurrentWindow();

    /// Calls `act` on the editor of every placed class, in list order; the registry makes those never shown.
    void ForEachEditor(const std::function<void(NoxIUserSettings&, NoxSettingRepository*)>& act);
    NoxSettingRepository* GetRepository() const { return _repository; }

private:
    struct Placement {
        int solution;
        int workbench;
        int index;
    };

    NoxIUserSettings_var EditorOf(int position) const;
    /// Builds the page of that position the first time, selects its tab and hands it the repository.
    void Show(int position, int tab);

    NoxUserSettingsManager* _registry;
    NoxSettingRepository* _repository;
    NoxListValNoxString _classes;
    NoxWeak<NoxDlgTabContainer> _tabs;
    std::vector<std::optional<Placement>> _placements; ///< From index 0 for list position 1.
    std::vector<NoxWeak<NoxEditorTabPage>> _pages;     ///< Null where a class has no placement.
    std::vector<bool> _built;
    int _current = 0;
    NoxIUserSettings_var _editor;
};

} // namespace nox::editors
