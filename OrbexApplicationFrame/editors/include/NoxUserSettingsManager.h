#pragma once

#include "NoxCommand.h"
#include "NoxList.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

#include <memory>
#include <string_view>
#include <vector>

/// The registry of the pages of the Options dialog, one per session.
///
/// A page is a class bound to the pages' interface (NoxIUserSettings) whose resource catalog, named after the class,
/// says whether it is offered ("TabPage.Hide", "TabPage.PresenceOnEnvVariable", "TabPage.MinLookPresence",
/// "TabPage.OrPresence") and where it goes: a solution (the first level of the options tree) and, inside it, a
/// workbench, more than once if it likes ("TabPage.ExtraOccurrenceNb"). Pages sort by "TabPage.PriorityNb" as TEXT,
/// then by title. The registry scans once, when it is made, and makes each page's editor through the page's factory (a
/// code extension of "NoxEditorManager2", declared an extension of this class too) the first time it is asked for it.
///
/// Solutions and their workbenches are indexed from 1; workbench 0 of a solution stands for its own direct pages, and
/// pages are indexed from 1 within their list.
class NOX_API NoxUserSettingsManager : public NoxCommand {
    NOX_CLASS(NoxUserSettingsManager, NoxCommand);

    /// What closes the entries of a sub-category in a solution's workbench list.
    static constexpr std::string_view kSubcategoryEnd = "#marqueur de fin de sous-categorie#";

    /// The registry; the first call makes it, with that interface, and later names are ignored.
    static NoxUserSettingsManager* GetEditorManager(std::string_view interfaceName);

    ~NoxUserSettingsManager() override;

    int GetNbOfSolutions() const { return _solutionNames.Size(); }
    const NoxListValNoxString& GetSolutionsList() const { return _solutionNames; }
    /// 0 outside 1 .. GetNbOfSolutions.
    int GetNbOfWorkbenches(int solution) const;
    /// The workbench entries of a solution in tree order: workbench names, sub-category entries and end markers.
    /// Empty outside 1 .. GetNbOfSolutions.
    const NoxListValNoxString& GetWorkbenchesList(int solution) const;

    /// The class names and the titles of the pages of one list: a solution's own for workbench 0. The caller keeps to
    /// the solutions and their workbenches; anything else reads an empty list.
    const NoxListValNoxString& GetEditorsList(int solution, int workbench) const;
    const NoxListValNoxUnicodeString& GetEditorsTitlesList(int solution, int workbench) const;

    /// Empty past the end of the list; a failed check for a solution outside the registry or a page below 1.
    NoxString GetEditorName(int solution, int workbench, int page) const;
    /// The page's editor, made at the first request; null for a place outside the registry or an editor that its
    /// factory cannot make.
    NoxBaseUnknown_var GetEditor(int solution, int workbench, int page);

    /// The first place of a page class: solutions in order and, in each, its own pages and then its workbenches'.
    /// E_FAIL with solution 1, workbench 0, page 1 for a class that has none.
    HRESULT GetEditorParametersFromName(std::string_view className, int& solution, int& workbench, int& page) const;
    /// The "TabPage.LongHelpId" of the class's first place; E_FAIL when it is empty.
    HRESULT GetEditorLongHelpId(std::string_view className, NoxString& identifier) const;
    /// The editor of the first place whose long-help identifier is that one; E_FAIL and null when none results.
    HRESULT GetEditorFromLongHelpId(std::string_view identifier, NoxBaseUnknown_var& editor);

    /// The editors of a scope, in registry order, without the nulls. GetListOfEditors makes those that are missing.
    ///   solution 0, workbench 0:      every page;
    ///   solution s, workbench 0:      the solution's own pages;
    ///   solution s, workbench w > 0:  that workbench's pages;
    ///   solution s, workbench < 0:    the solution's own pages and all its workbenches';
    ///   anything else:                nothing.
    NoxListValNoxBaseUnknown_var GetListOfEditors(int solution, int workbench);
    NoxListValNoxBaseUnknown_var GetListOfBuiltEditors(int solution, int workbench) const;

    /// The workbenches that the solution "Infrastructure" receives beyond its own.
    static const NoxListValNoxString& GetExtraInfrastructureWorkbenches();

    /// The number of places of pages; a page placed twice counts twice.
    int GetNbOfEditors() const { return _placementCount; }

    /// A new editor of the class through its first factory token, or null.
    NoxBaseUnknown_var BuildInterfacePointer(std::string_view className);

    /// Writes, for each editor in turn, what its reset covers as a script of its own, into `directory` or, when that
    /// cannot be resolved, the temporary directory. No setting changes meanwhile, by whatever route a page resets.
    /// E_FAIL for an empty list, a missing service or a file that cannot be written; the code of a failed step of
    /// the script manager otherwise. A failure ends the dump: the editors after it are not written.
    HRESULT DumpSettings(const NoxListValNoxBaseUnknown_var& editors, const NoxUnicodeString& directory);
    /// The name of the dump of a page, without directory: its solution's, workbench's and own titles, or its class
    /// when they cannot all be found, with every character that a file name cannot hold made "_", and ".noxvbs".
    static NoxString GetDumpFileName(std::string_view className);

    /// Releases every editor; the next GetEditor makes a new one.
    void ReleaseEditorsLists();

private:
    struct PageList;
    struct Workbench;
    struct Solution;
    class Scan;

    explicit NoxUserSettingsManager(std::string_view interfaceName);

    const PageList* FindList(int solution, int workbench) const;
    PageList* FindList(int solution, int workbench);
    /// The lists of a scope, in registry order.
    std::vector<const PageList*> ScopeLists(int solution, int workbench) const;
    static void DestroyManager();

    NoxString _interfaceName;
    int _placementCount = 0;
    NoxListValNoxString _solutionNames;
    std::vector<Solution> _solutions;
};
