#pragma once

#include "NoxDlgDialog.h"
#include "NoxINavigContainer.h"
#include "NoxIUserSettings.h"
#include "NoxWeak.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

class NoxDlgCombo;
class NoxDlgContainer;
class NoxDlgRadioButton;
class NoxDlgStdFile;
class NoxDlgDocument;
class NoxDlgEditor;
class NoxDlgPushButton;
class NoxDlgTabContainer;
class NoxEditorTabPage;
class NoxNavigViewer;
class NoxSettingRepository;
class NoxSettingsTree;
class NoxSettingsTreeNode;
class NoxUserSettingsManager;
struct NoxEvent;

/// The Options dialog. Its tree (NoxSettingsTree, in a tree viewer) lists the solutions and workbenches of the
/// options registry; the tab container shows the pages of the branch chosen, in registry order.
///
/// A page's editor is made by the registry the first time the page is needed; it builds its widgets into its tab page
/// the first time that tab is shown, and again into a new tab page each time its branch is shown again, and it is
/// handed the settings repository each time its tab is shown. OK commits every editor that the dialog's life made, and
/// Cancel rolls them back; either way the repository is committed. The dialog remembers the last page shown and the
/// zoom of its tree, and the registry releases its editors when the dialog goes.
///
/// Reset and Dump, under the tree, open a box that asks for a scope of pages: the page shown, its workbench, its
/// solution's own pages, its solution whole, or every page. Reset puts their settings back to the administrator's
/// values and commits them; Dump writes them as one script per page into a directory that the box asks for too, and
/// remembers the last five directories in the preference repository "DumpVB".
class NOX_API NoxUserSettingsDialog : public NoxDlgDialog {
    NOX_CLASS(NoxUserSettingsDialog, NoxDlgDialog);

    /// Under the application's main window, with the current editor's command selector as father. An empty name
    /// opens on the page shown last.
    explicit NoxUserSettingsDialog(const NoxString& startPage);
    /// Under that document, without father.
    explicit NoxUserSettingsDialog(NoxDlgDocument* document);
    ~NoxUserSettingsDialog() override;

    void CommitModifications();
    void CancelModifications();
    /// Closes the secondary windows of the page shown.
    void CloseCB();
    /// For the replay of old records: from now on a branch chosen in the tree is shown as those records expect, and
    /// the first solution is chosen, or its "Display" workbench when the page is one of that solution's own.
    void RetourAuDebut(std::string_view page);
    /// The repository handed to every page: the one named after the current document's class, else "FrameGeneral".
    NoxSettingRepository* GetSettingsRepository() const { return _repository; }

    /// The solution, workbench (0 for a solution's own pages) and page shown; solution 0 when nothing is shown.
    int GetCurrentSolution() const { return _solution; }
    int GetCurrentWorkbench() const { return _workbench; }
    int GetCurrentPage() const { return _page; }

    /// Resets the page of that class, without a box.
    void ResetYes(std::string_view className);
    /// Where the next dump writes.
    const NoxUnicodeString& GetDumpDirectory() const { return _dumpDirectory; }

    NoxString GetResourceFilename(int level) const override;

private:
    struct Size;

    void Build(const NoxString& startPage);
    Size ComputeSize() const;
    void BuildTree(double widthFactor);
    void BuildButtons();
    void BuildKeyboardFrame();
    void Layout();
    /// Ends the dialog's edits: `end` on every editor that its life made, then a commit of the repository.
    void EndModifications(void (NoxIUserSettings::*end)(NoxSettingRepository*));
    void InitializationAndLastSetUp(const NoxString& startPage);
    void SetSolutionWorkbenchAndEditor(std::string_view solution, std::string_view workbench, std::string_view page);
    void ShowGraph();

    void BranchSelectedCB(const NoxEvent& event);
    /// Makes the position of a node name current; false when the branch was handed to another node's event.
    bool MoveToBranch(std::string_view nodeName);
    bool MoveToSolution(int solution);
    bool MoveToSubcategory(std::string_view entry);
    void SwapEditor();
    /// What the markets hold, for the developers who place pages.
    void PrintMarkets() const;
    void KeyboardCB();

    enum class BoxMode { Reset = 0, Dump = 1 };
    /// The scopes of the box, in the order of its radio buttons.
    static constexpr int kScopeCount = 5;

    void ResetCB() { CreateResetOrDumpDialog(BoxMode::Reset); }
    void DumpCB() { CreateResetOrDumpDialog(BoxMode::Dump); }
    void CreateResetOrDumpDialog(BoxMode mode);
    void BuildScopeFrame(NoxDialog& box);
    void BuildDirectoryFrame(NoxDialog& box);
    void SetScopeSensitivity();
    void OKBoxCB(NoxDlgDialog& box, BoxMode mode);
    void CloseBoxCB(NoxDlgDialog& box);
    /// The editors of the scope chosen in the box; none for a scope of the page shown while nothing is shown.
    NoxListValNoxBaseUnknown_var ChosenScope();
    void ResetEditors(const NoxListValNoxBaseUnknown_var& editors);
    void DumpEditors(NoxListValNoxBaseUnknown_var editors);
    /// From the directory combo: its text becomes the dump directory and heads the history. From the Browse button:
    /// the directory browser opens.
    void OnChange(NoxCommand* sender);
    /// The browser's answer: it hides, and a directory chosen replaces the combo's lines, if the box is still open.
    void OnBrowse(bool chosen);
    void OpenBrowser();
    void OnDrop();

    void DestroyTabPages();
    void ShowPageList();
    /// Builds the editor into its slot's tab page the first time, then shows it the repository.
    void ShowEditor(int slot);
    void SetLongHelpId();
    /// Gives the node a click, which raises its branch-selected event; false when it is not shown.
    bool SelectNode(NoxSettingsTreeNode* node);
    /// The node of a solution, in registry order.
    NoxSettingsTreeNode* SolutionNode(int solution) const;
    /// The first node of that name at or below `root`, in display order: a workbench may stand under two solutions.
    static NoxSettingsTreeNode* FindNode(NoxSettingsTreeNode& root, std::string_view nodeName);

    /// The number of slots before a list of the registry, whose slots follow in registry order.
    int SlotsBefore(int solution, int workbench) const;
    void SaveSolutionWorkbenchEditorParameters() const;
    void GraphDestruction();

    NoxUserSettingsManager* _registry = nullptr;
    NoxHandle<NoxSettingsTree> _tree;
    NoxWeak<NoxNavigViewer> _viewer;
    NoxINavigContainer_var _container;
    NoxWeak<NoxDlgTabContainer> _tabs;
    NoxWeak<NoxDlgPushButton> _reset;
    NoxWeak<NoxDlgPushButton> _dump;
    NoxWeak<NoxDlgEditor> _keyboard;
    NoxWeak<NoxDialog> _graphFrame;
    NoxSettingRepository* _repository = nullptr;

    int _slot = 0;
    std::vector<NoxWeak<NoxEditorTabPage>> _tabPages; ///< One per slot, from index 1.
    std::vector<bool> _built;                         ///< Parallel to _tabPages.
    NoxIUserSettings_var _editor;

    bool _replaying = false; ///< Branches are shown as old records expect.

    NoxWeak<NoxDlgDialog> _box;
    std::array<NoxWeak<NoxDlgRadioButton>, kScopeCount> _radios;
    NoxWeak<NoxDlgCombo> _directoryCombo; ///< Of the Dump box: forgotten when it closes.
    NoxWeak<NoxDlgStdFile> _browser;      ///< A child of this dialog, which may outlive the box.
    NoxUnicodeString _dumpDirectory;

    int _solution = 0;
    int _workbench = 0;
    int _page = 0;
};
