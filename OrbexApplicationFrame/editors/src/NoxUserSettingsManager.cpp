/*
 * Sorts the option pages that support one interface into solutions and workbenches, and builds
 * their editors when they are first asked for. The constructor runs Scan once, which fixes the
 * places and titles of the pages; later calls look them up through FindList or ScopeLists.
 * Solutions, workbenches and pages are numbered from 1, and workbench 0 means the pages directly
 * under the solution. A class can sit in several places, each with its own editor slot. One
 * manager at a time is shared through theManager, until DestroyManager drops it.
 */
#include "NoxUserSettingsManager.h"

#include "EditorCreation.h"
#include "NoxApplication.h"
#include "NoxCheck.h"
#include "NoxEnvironment.h"
#include "NoxMetaClass.h"
#include "NoxMsgCatalog.h"
#include "NoxRecord.h"
#include "NoxRscCatalog.h"
#include "NoxWorkbenchServices.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

/// Four parallel lists: one entry per page of a solution or of a workbench.
struct NoxUserSettingsManager::PageList {
    // While the pages are being placed, just this list is filled; TitleList adds the other three.
    // After that the four must keep the same length and order, because a position found in one is
    // used as an index into another.
    NoxListValNoxString classes;
    NoxListValNoxString longHelps;
    NoxListValNoxUnicodeString titles;
    NoxListValNoxBaseUnknown_var editors;
};

// Besides a plain workbench, this can stand for a sub-category entry or for the end marker of one,
// and its page list may then be empty.
struct NoxUserSettingsManager::Workbench {
    NoxString entry;
    PageList pages;
};

struct NoxUserSettingsManager::Solution {
    NoxString name;
    PageList direct;
    // At first the entries that the solution could have, and after Slots::MoveInto just those
    // kept. From then on entry n, counted from 1, names workbenches[n - 1].
    NoxListValNoxString entries;
    std::vector<Workbench> workbenches;
};

namespace {

NoxUserSettingsManager* theManager = nullptr;

constexpr std::string_view kGeneral = "General";
constexpr std::string_view kDevelopment = "Development";
constexpr std::string_view kInfrastructure = "Infrastructure";
/// The fixed workbenches of "General", in their order.
constexpr std::string_view kGeneralWorkbenches[] = {"Display", "Compatibility", "Parameters", "VirtualReality"};

// Stands in for a missing TabPage.Hide key, so a page whose key holds this very text counts as
// having no key.
constexpr std::string_view kHideDefault = "Error";
constexpr std::string_view kDefaultPriority = "9";
constexpr std::string_view kKeySeparator = " , ";

/// Records older than this level keep the single tree page of their time.
constexpr int kLastOldTreeRecordLevel = 6;

/// A resource of the page's own catalog; nothing when the key is missing.
std::optional<NoxString> Resource(std::string_view page, std::string_view key) {
    const std::optional<NoxUnicodeString> value = NoxRscCatalog::BuildResource(page, key);
    return value ? std::optional<NoxString>(value->Str()) : std::nullopt;
}

// Makes a missing key and an empty value look the same. Use Resource where the difference matters,
// as Place does.
NoxString ResourceText(std::string_view page, std::string_view key) {
    return Resource(page, key).value_or(NoxString());
}

/// A resource that is there and reads as a number.
std::optional<int> ResourceNumber(std::string_view page, std::string_view key) {
    const std::optional<NoxString> text = Resource(page, key);
    int number = 0;
    // A missing key, an empty text and a text that is not a number all give no value, so callers
    // handle them as one case.
    return text && !text->IsEmpty() && NoxUnicodeString(*text).ConvertToNum(number) ? std::optional(number)
                                                                                    : std::nullopt;
}

// For example, "TabPage.SolutionName" with occurrence 2 gives "TabPage.SolutionName.Extra.2".
// Occurrences are counted from 1.
NoxString ExtraKey(std::string_view key, int occurrence) {
    return NoxString(key) + ".Extra." + std::to_string(occurrence);
}

int ExtraOccurrences(std::string_view page) {
    // A missing, unreadable or negative number becomes 0, and the loops that count from 1 then do
    // not run.
    return std::max(0, ResourceNumber(page, "TabPage.ExtraOccurrenceNb").value_or(0));
}

// Tries the title meant for the options dialog, then the general one, and falls back on the class
// name, so that a page without messages can still be told from others.
NoxUnicodeString PageTitle(std::string_view page) {
    NoxUnicodeString title = NoxMsgCatalog::BuildMessage(page, "ToolsOptions.TabPage.Title");
    if (title.IsEmpty()) {
        title = NoxMsgCatalog::BuildMessage(page, "TabPage.Title");
    }
    return title.IsEmpty() ? NoxUnicodeString(page) : title;
}

// The value of the variable is not looked at; it is enough that NoxGetEnv returns one.
bool IsSet(std::string_view variable) {
    return NoxGetEnv(variable).has_value();
}

bool IsSubcategoryEntry(std::string_view entry) {
    const std::string_view marker = NoxWorkbenchSubcategory::SubcategoryMarker;
    // The entry must be longer than the marker, so a bare marker without a name is not a
    // sub-category.
    return entry.size() > marker.size() && entry.starts_with(marker);
}

// Call this only after IsSubcategoryEntry: substr throws if the entry is shorter than the marker.
// The result points into the entry and must not outlive it.
std::string_view SubcategoryName(std::string_view entry) {
    return entry.substr(NoxWorkbenchSubcategory::SubcategoryMarker.size());
}

bool IsKnownSubcategory(std::string_view entry) {
    return IsSubcategoryEntry(entry) && NoxWorkbenchSubcategory::GetSubcategory(SubcategoryName(entry));
}

bool IsOldRecordReplayed() {
    int level = 0;
    NoxRecord::GetMain()->GetSoftwareRecordLevel(NoxRecord::kViewerLevelName, level);
    // A replayed record of level 6 still counts as old, one of level 7 does not. Outside a replay
    // the level plays no part.
    return NoxCommand::IsReplay() && level <= kLastOldTreeRecordLevel;
}

/// Old records replay the single tree page; others the two that replaced it.
bool IsOutdatedTreePage(std::string_view page, bool oldRecord) {
    return oldRecord ? page == "NoxTreeManipSettings" || page == "NoxTreeVizSettings" : page == "NoxTreeSettings";
}

template <class List>
void RemoveDuplicates(List& list) {
    List unique;
    std::unordered_set<std::string> seen;
    for (const auto& value : list) {
        if (seen.insert(NoxString(value).Str()).second) {
            unique.Append(value);
        }
    }
    list = std::move(unique);
}

} // namespace

/// The work of the constructor, step by step: which classes are pages, in which order, under which solutions and
/// workbenches, and with which titles.
class NoxUserSettingsManager::Scan {
public:
    explicit Scan(NoxUserSettingsManager& registry) : _registry(registry) {}

    // The order of the steps matters. Place needs the candidates, Compact needs to know which of
    // them got pages, and titles come last because they must match the final class lists.
    void Run() {
        const NoxListValNoxString pages = SortedPages(PresentPages());
        Candidates();
        Place(pages);
        Compact();
        // The solutions are handled from first to last, because StaysDirect may pass a page on to
        // the last one. That page is then already in the list when the last solution's turn comes.
        for (Solution& solution : _registry._solutions) {
            PlaceInWorkbenches(solution);
        }
        Title();
    }

private:
    // A solution that may or may not appear in the dialog. PlaceIn sets used with the first page,
    // and Compact leaves out candidates where it is still false.
    struct Candidate {
        NoxString name;
        NoxListValNoxString entries;
        NoxListValNoxString pages;
        bool used = false;
    };

    NoxListValNoxString PresentPages() {
        NoxListValNoxString present;
        for (const std::string& page : NoxMetaClass::ListOfSupportedClass(_registry._interfaceName)) {
            const NoxString hide = Resource(page, "TabPage.Hide").value_or(NoxString(kHideDefault));
            // The value of TabPage.Hide names an environment variable: a page with the value X is
            // hidden unless X is set. Passing this test is not enough, as the general test has to
            // succeed too.
            if ((hide != kHideDefault && !IsSet(hide)) || !PassesGeneralTest(page)) {
                continue;
            }
            present.Append(page);
        }
        return present;
    }

    bool PassesGeneralTest(std::string_view page) {
        if (IsOutdatedTreePage(page, _oldRecord)) {
            return false;
        }
        const NoxString variable = ResourceText(page, "TabPage.PresenceOnEnvVariable");
        if (!variable.IsEmpty() && !IsSet(variable)) {
            return false;
        }
        // Any text under TabPage.OrPresence makes up for a failed look test, but not for the tests
        // above it.
        return PassesLookTest(page) || !ResourceText(page, "TabPage.OrPresence").IsEmpty();
    }

    bool PassesLookTest(std::string_view page) {
        // The class is asked for once and then kept. While there is no application it stays -1,
        // and the next page asks again.
        if (_uiClass < 0) {
            const NoxInteractiveApplication* const application =
                NoxInteractiveApplication::MainInteractiveApplication();
            _uiClass = application ? application->GetUIClass() : -1;
        }
        const std::optional<int> minimum = ResourceNumber(page, "TabPage.MinLookPresence");
        // A minimum of 2 hides the page when the UI class is 1 and shows it from 2 on. With no
        // known UI class or no minimum the page passes.
        return _uiClass < 0 || !minimum || *minimum <= _uiClass;
    }

    static NoxListValNoxString SortedPages(const NoxListValNoxString& pages) {
        std::vector<std::pair<NoxUnicodeString, NoxString>> keyed;
        for (const NoxString& page : pages) {
            NoxString priority = ResourceText(page, "TabPage.PriorityNb");
            if (priority.IsEmpty()) {
                priority = kDefaultPriority;
            }
            // Priority, title and class name form one string, so "1 , Units , PageB" comes before
            // "9 , Colors , PageA" whatever the titles are. Priorities are compared as text, not
            // as numbers. The class name at the end gives pages with the same priority and title a
            // fixed order.
            keyed.emplace_back(NoxUnicodeString(priority) + kKeySeparator + PageTitle(page) + kKeySeparator + page,
                               page);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        NoxListValNoxString sorted;
        for (const auto& [key, page] : keyed) {
            sorted.Append(page);
        }
        return sorted;
    }

    // The order in which candidates are added is the order of the solutions in the dialog, with
    // "General" first and the markets after it.
    void Candidates() {
        Candidate general{NoxString(kGeneral), {}, {}};
        for (const std::string_view workbench : kGeneralWorkbenches) {
            general.entries.Append(workbench);
        }
        _candidates.push_back(std::move(general));

        const NoxListValNoxString markets = NoxWorkbenchServices::GetMarketList();
        const std::vector<NoxListValNoxString> lists = NoxWorkbenchServices::GetMarketAndWorkbenches();
        for (int i = 1; i <= markets.Size(); ++i) {
            // Market lists count from 1 and the vector from 0, so market 1 takes lists[0]. A
            // market beyond the end of the vector is treated as having no workbenches.
            const std::size_t position = static_cast<std::size_t>(i - 1);
            NoxListValNoxString entries = position < lists.size() ? lists[position] : NoxListValNoxString();
            // "Development" is kept even without workbenches, because Place uses it for pages that
            // have no other solution.
            if (entries.IsEmpty() && markets[i] != kDevelopment) {
                continue;
            }
            ExpandSubcategories(entries);
            if (markets[i] == kInfrastructure) {
                entries.Append(GetExtraInfrastructureWorkbenches());
            }
            _candidates.push_back({markets[i], std::move(entries), {}});
        }
    }

    /// Puts the workbenches of each known sub-category after its entry, and an end marker after them.
    static void ExpandSubcategories(NoxListValNoxString& entries) {
        // If sub-category S holds X and Y, the entries A, S, B become A, S, X, Y, end marker, B.
        NoxListValNoxString expanded;
        for (const NoxString& entry : entries) {
            expanded.Append(entry);
            if (!IsSubcategoryEntry(entry)) {
                continue;
            }
            NoxListValNoxString names;
            NoxListValNoxUnicodeString titles;
            NoxListValNoxString icons;
            // The names are added just when the call succeeds and its three lists have the same
            // length; otherwise the sub-category gets none.
            if (NoxWorkbenchSubcategory::GetSubcategory(SubcategoryName(entry)) &&
                NoxWorkbenchServices::GetWorkbenchesForSubmarket(SubcategoryName(entry), names, titles, icons) >= 0 &&
                !names.IsEmpty() && names.Size() == titles.Size() && names.Size() == icons.Size()) {
                expanded.Append(names);
            }
            expanded.Append(NoxString(kSubcategoryEnd));
        }
        entries = std::move(expanded);
    }

    Candidate* FindCandidate(std::string_view name) {
        // The first candidate of that name wins. The pointer returned is good as long as
        // _candidates does not grow, which is why Candidates has to be finished before pages are
        // placed.
        const auto found = std::find_if(_candidates.begin(), _candidates.end(),
                                        [&](const Candidate& candidate) { return candidate.name == name; });
        return found == _candidates.end() ? nullptr : &*found;
    }

    // False for an empty or unknown solution name, which lets Place choose another solution.
    bool PlaceIn(std::string_view solution, const NoxString& page) {
        Candidate* const candidate = solution.empty() ? nullptr : FindCandidate(solution);
        if (!candidate) {
            return false;
        }
        candidate->pages.Append(page);
        candidate->used = true;
        return true;
    }

    void Place(const NoxListValNoxString& pages) {
        for (const NoxString& page : pages) {
            const std::optional<NoxString> solution = Resource(page, "TabPage.SolutionName");
            // Only the main key decides whether the page counts as placed. A page whose main key
            // names an unknown solution and whose first extra key names "General" ends up both in
            // "General" and in "Development".
            const bool placed = solution && PlaceIn(*solution, page);
            if (solution) {
                for (int k = 1; k <= ExtraOccurrences(page); ++k) {
                    PlaceIn(ResourceText(page, ExtraKey("TabPage.SolutionName", k)), page);
                }
            }
            if (!placed) {
                PlaceIn(kDevelopment, page);
            }
        }
        for (Candidate& candidate : _candidates) {
            // A page is appended twice when its main key and an extra key name the same solution,
            // perhaps with different workbenches. One copy is enough here, since StaysDirect reads
            // all the keys again.
            RemoveDuplicates(candidate.pages);
        }
    }

    void Compact() {
        for (Candidate& candidate : _candidates) {
            if (!candidate.used) {
                continue;
            }
            // The entries are moved out, so the candidates are of no further use after this step.
            Solution solution{candidate.name, {}, std::move(candidate.entries), {}};
            for (const NoxString& page : candidate.pages) {
                solution.direct.classes.Append(page);
            }
            // Names and solutions are added together, so that one number fits both. Solution
            // numbers are final from here on.
            _registry._solutionNames.Append(candidate.name);
            _registry._solutions.push_back(std::move(solution));
        }
    }

    /// The workbench entries of one solution while its pages are placed: a plain workbench counts only once a page
    /// sits under it, a known sub-category and an end marker always.
    class Slots {
    public:
        explicit Slots(const NoxListValNoxString& entries) : _entries(entries) {
            for (const NoxString& entry : entries) {
                const bool kept = entry == kSubcategoryEnd || IsKnownSubcategory(entry);
                // Slot i belongs to entry i + 1. A plain workbench starts without a name and
                // unfilled, and PlaceUnder gives it its name along with its first page.
                _slots.push_back({{kept ? entry : NoxString(), {}}, kept});
            }
        }

        /// False when the solution has no such entry.
        bool PlaceUnder(std::string_view workbench, const NoxString& page) {
            const int position = _entries.Locate(NoxString(workbench));
            if (position == NoxListValNoxString::kAbsent) {
                return false;
            }
            // Positions in the list start at 1 and those in the vector at 0.
            auto& [slot, filled] = _slots[static_cast<std::size_t>(position - 1)];
            slot.entry = _entries[position];
            slot.pages.classes.Append(page);
            filled = true;
            return true;
        }

        void MoveInto(Solution& solution) {
            // This empties the very list that _entries refers to, so PlaceUnder must not be called
            // afterwards.
            solution.entries.RemoveAll();
            for (auto& [slot, filled] : _slots) {
                if (filled) {
                    RemoveDuplicates(slot.pages.classes);
                    // The entry and the workbench are added as a pair, which keeps their numbers
                    // equal. The entry has to be read before the slot is moved away.
                    solution.entries.Append(slot.entry);
                    solution.workbenches.push_back(std::move(slot));
                }
            }
        }

    private:
        const NoxListValNoxString& _entries;
        std::vector<std::pair<Workbench, bool>> _slots;
    };

    /// Moves the pages of a solution that name one of its workbenches under that workbench.
    void PlaceInWorkbenches(Solution& solution) {
        Slots slots(solution.entries);
        NoxListValNoxString direct;
        for (const NoxString& page : NoxListValNoxString(solution.direct.classes)) {
            if (StaysDirect(page, solution, slots)) {
                direct.Append(page);
            }
        }
        RemoveDuplicates(direct);
        // Replaces the list that Compact filled with the pages that still belong directly under
        // the solution. Pages placed under a workbench no longer appear in it.
        solution.direct.classes = std::move(direct);
        slots.MoveInto(solution);
    }

    /// Places one of a solution's pages under the workbenches that its keys name for that solution, and tells whether
    /// it also stays directly under the solution. A page whose workbench the solution lacks goes to a last solution
    /// "Development", if there is one.
    bool StaysDirect(const NoxString& page, Solution& solution, Slots& slots) {
        // A reference into _solutions, valid because the vector no longer grows after Compact. It
        // can be the same object as solution.
        Solution& last = _registry._solutions.back();
        bool keep = false;
        bool named = false;
        if (ResourceText(page, "TabPage.SolutionName") == solution.name) {
            named = true;
            const NoxString workbench = ResourceText(page, "TabPage.WorkbenchName");
            if (workbench.IsEmpty()) {
                keep = true;
            } else if (!slots.PlaceUnder(workbench, page) && last.name == kDevelopment) {
                if (&solution == &last) {
                    keep = true;
                } else {
                    // When the last solution is handled, the page's main key still names another
                    // solution. Unless an extra key names "Development", it then counts as not
                    // named and stays directly there.
                    last.direct.classes.Append(page);
                }
            }
        }
        // One page can sit under several workbenches of the same solution through its extra keys.
        // Unlike the main key, an extra key with an unknown workbench does not send the page to
        // "Development".
        for (int k = 1; k <= ExtraOccurrences(page); ++k) {
            if (ResourceText(page, ExtraKey("TabPage.SolutionName", k)) != solution.name) {
                continue;
            }
            named = true;
            const NoxString workbench = ResourceText(page, ExtraKey("TabPage.WorkbenchName", k));
            keep = keep || workbench.IsEmpty();
            if (!workbench.IsEmpty()) {
                slots.PlaceUnder(workbench, page);
            }
        }
        // A page that names this solution nowhere came here as a fallback, so it stays directly
        // under the solution.
        return keep || !named;
    }

    void Title() {
        for (Solution& solution : _registry._solutions) {
            TitleList(solution.direct);
            for (Workbench& workbench : solution.workbenches) {
                TitleList(workbench.pages);
            }
        }
    }

    void TitleList(PageList& list) {
        for (const NoxString& page : list.classes) {
            // Counts places and not classes: a page that appears under two workbenches adds 2.
            ++_registry._placementCount;
            list.titles.Append(PageTitle(page));
            list.longHelps.Append(ResourceText(page, "TabPage.LongHelpId"));
            // The empty slot makes the editors list as long as the classes list, so that GetEditor
            // can index it before anything is built.
            list.editors.Append(nullptr);
        }
    }

    NoxUserSettingsManager& _registry;
    std::vector<Candidate> _candidates;
    int _uiClass = -1;
    /// Decided as the session's manager is made, so that one session's replay leaves the next one's pages alone.
    bool _oldRecord = IsOldRecordReplayed();
};

// The interface name matters just for the call that makes the manager; later calls get the same
// manager whatever name they pass.
NoxUserSettingsManager* NoxUserSettingsManager::GetEditorManager(std::string_view interfaceName) {
    if (!theManager) {
        // The editors belong to the session, and the pages may be registered by it.
        static const NoxAtSessionEnd forgetSession(&DestroyManager);
        theManager = new NoxUserSettingsManager(interfaceName);
    }
    return theManager;
}

NoxUserSettingsManager::NoxUserSettingsManager(std::string_view interfaceName) : _interfaceName(interfaceName) {
    if (IsSet("ReplayPurify")) {
        NoxCallOnExit(&DestroyManager, 3);
    }
    // The Scan is a temporary, so its candidates are gone once the lists are filled.
    Scan(*this).Run();
}

// Defined here because PageList, Workbench and Solution are complete types only in this source,
// and destroying the members needs them complete.
NoxUserSettingsManager::~NoxUserSettingsManager() = default;

void NoxUserSettingsManager::DestroyManager() {
    // The pointer is cleared before the release, so code that runs during the release does not
    // find a dying manager, and a second call does nothing.
    if (NoxUserSettingsManager* const manager = std::exchange(theManager, nullptr)) {
        manager->Release();
    }
}

// Sub-category entries and end markers count as workbenches here, since they take a number like
// any other. An unknown solution gives 0.
int NoxUserSettingsManager::GetNbOfWorkbenches(int solution) const {
    return solution >= 1 && solution <= GetNbOfSolutions()
               ? static_cast<int>(_solutions[static_cast<std::size_t>(solution - 1)].workbenches.size())
               : 0;
}

const NoxListValNoxString& NoxUserSettingsManager::GetWorkbenchesList(int solution) const {
    // A static empty list, so that the returned reference stays valid when there is no such
    // solution.
    static const NoxListValNoxString none;
    return solution >= 1 && solution <= GetNbOfSolutions() ? _solutions[static_cast<std::size_t>(solution - 1)].entries
                                                           : none;
}

// Null for an unknown solution or workbench, and also for a negative workbench; the value -1 for a
// whole solution is understood by ScopeLists and not here.
const NoxUserSettingsManager::PageList* NoxUserSettingsManager::FindList(int solution, int workbench) const {
    if (solution < 1 || solution > GetNbOfSolutions()) {
        return nullptr;
    }
    const Solution& found = _solutions[static_cast<std::size_t>(solution - 1)];
    if (workbench == 0) {
        return &found.direct;
    }
    return workbench > 0 && workbench <= static_cast<int>(found.workbenches.size())
               ? &found.workbenches[static_cast<std::size_t>(workbench - 1)].pages
               : nullptr;
}

NoxUserSettingsManager::PageList* NoxUserSettingsManager::FindList(int solution, int workbench) {
    // The cast is sound because this overload is called on a manager that is not const; the const
    // version holds the one copy of the range checks.
    return const_cast<PageList*>(std::as_const(*this).FindList(solution, workbench));
}

const NoxListValNoxString& NoxUserSettingsManager::GetEditorsList(int solution, int workbench) const {
    static const NoxListValNoxString none;
    const PageList* const list = FindList(solution, workbench);
    return list ? list->classes : none;
}

const NoxListValNoxUnicodeString& NoxUserSettingsManager::GetEditorsTitlesList(int solution, int workbench) const {
    static const NoxListValNoxUnicodeString none;
    const PageList* const list = FindList(solution, workbench);
    return list ? list->titles : none;
}

NoxString NoxUserSettingsManager::GetEditorName(int solution, int workbench, int page) const {
    if (!NOX_CHECK(solution >= 1 && solution <= GetNbOfSolutions() && page >= 1)) {
        return {};
    }
    const NoxListValNoxString& classes = GetEditorsList(solution, workbench);
    // A page number past the end, or an unknown workbench, gives an empty name without tripping
    // the check above.
    return page <= classes.Size() ? classes[page] : NoxString();
}

NoxBaseUnknown_var NoxUserSettingsManager::GetEditor(int solution, int workbench, int page) {
    PageList* const list = solution > 0 && page > 0 ? FindList(solution, workbench) : nullptr;
    if (!list || page > list->classes.Size()) {
        return nullptr;
    }
    // A reference to the slot, so the editor built below is stored for later calls. If building
    // fails, the slot stays null and the next call tries again.
    NoxBaseUnknown_var& editor = list->editors[page];
    if (!editor) {
        editor = BuildInterfacePointer(list->classes[page]);
    }
    return editor;
}

// Solutions are searched in order, and each one's own pages before its workbenches, so a class
// that sits in several places is reported at the first of them.
HRESULT NoxUserSettingsManager::GetEditorParametersFromName(std::string_view className, int& solution, int& workbench,
                                                            int& page) const {
    for (int s = 1; s <= GetNbOfSolutions(); ++s) {
        for (int w = 0; w <= GetNbOfWorkbenches(s); ++w) {
            const int found = GetEditorsList(s, w).Locate(NoxString(className));
            if (found != NoxListValNoxString::kAbsent) {
                solution = s;
                workbench = w;
                page = found;
                return S_OK;
            }
        }
    }
    // The numbers are set on failure too, so callers must test the result before they use them.
    solution = 1;
    workbench = 0;
    page = 1;
    return E_FAIL;
}

HRESULT NoxUserSettingsManager::GetEditorLongHelpId(std::string_view className, NoxString& identifier) const {
    identifier = {};
    int solution = 0;
    int workbench = 0;
    int page = 0;
    if (GetEditorParametersFromName(className, solution, workbench, page) < 0) {
        return E_FAIL;
    }
    // The numbers come from a successful search, so the list exists, and the page number found
    // among the classes fits the help list as well.
    identifier = FindList(solution, workbench)->longHelps[page];
    return identifier.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT NoxUserSettingsManager::GetEditorFromLongHelpId(std::string_view identifier, NoxBaseUnknown_var& editor) {
    editor = nullptr;
    for (int s = 1; s <= GetNbOfSolutions(); ++s) {
        for (int w = 0; w <= GetNbOfWorkbenches(s); ++w) {
            const int found = FindList(s, w)->longHelps.Locate(NoxString(identifier));
            if (found != NoxListValNoxString::kAbsent) {
                // The search ends at the first match, and if that editor cannot be built the
                // result is a failure, even when a later page has the same identifier.
                editor = GetEditor(s, w, found);
                return editor ? S_OK : E_FAIL;
            }
        }
    }
    return E_FAIL;
}

// The pair 0, 0 selects all solutions. Within solution s, -1 selects its own pages and its
// workbenches, 0 just its own pages, and w one workbench. For a solution with 2 workbenches, -1
// gives 3 lists. Numbers that fit nothing give an empty result.
std::vector<const NoxUserSettingsManager::PageList*> NoxUserSettingsManager::ScopeLists(int solution,
                                                                                        int workbench) const {
    std::vector<const PageList*> lists;
    const auto addSolution = [&](int s) {
        for (int w = 0; w <= GetNbOfWorkbenches(s); ++w) {
            lists.push_back(FindList(s, w));
        }
    };
    if (solution == 0 && workbench == 0) {
        for (int s = 1; s <= GetNbOfSolutions(); ++s) {
            addSolution(s);
        }
    } else if (solution >= 1 && solution <= GetNbOfSolutions()) {
        if (workbench < 0) {
            addSolution(solution);
        } else if (const PageList* const list = FindList(solution, workbench)) {
            lists.push_back(list);
        }
    }
    return lists;
}

NoxListValNoxBaseUnknown_var NoxUserSettingsManager::GetListOfEditors(int solution, int workbench) {
    NoxListValNoxBaseUnknown_var editors;
    for (const PageList* const list : ScopeLists(solution, workbench)) {
        // ScopeLists is const and returns const lists, but this method is not const and may fill
        // the slots.
        PageList& pages = const_cast<PageList&>(*list);
        for (int i = 1; i <= pages.classes.Size(); ++i) {
            if (!pages.editors[i]) {
                pages.editors[i] = BuildInterfacePointer(pages.classes[i]);
            }
            // Pages whose editor cannot be built are left out, so positions in the result need not
            // match page numbers.
            if (pages.editors[i]) {
                editors.Append(pages.editors[i]);
            }
        }
    }
    return editors;
}

// Unlike GetListOfEditors, this builds nothing, so pages that have not been needed yet are missing
// from the result.
NoxListValNoxBaseUnknown_var NoxUserSettingsManager::GetListOfBuiltEditors(int solution, int workbench) const {
    NoxListValNoxBaseUnknown_var editors;
    for (const PageList* const list : ScopeLists(solution, workbench)) {
        for (const NoxBaseUnknown_var& editor : list->editors) {
            if (editor) {
                editors.Append(editor);
            }
        }
    }
    return editors;
}

const NoxListValNoxString& NoxUserSettingsManager::GetExtraInfrastructureWorkbenches() {
    // This application has no further Infrastructure workbench.
    static const NoxListValNoxString none;
    return none;
}

// The result is not stored here; GetEditor and GetListOfEditors put it into the page's slot.
NoxBaseUnknown_var NoxUserSettingsManager::BuildInterfacePointer(std::string_view className) {
    return nox::CreateEditor(*this, className, _interfaceName);
}

void NoxUserSettingsManager::ReleaseEditorsLists() {
    for (Solution& solution : _solutions) {
        // The slots are set to null and not removed, so the lists stay parallel and GetEditor can
        // build the editors again later.
        std::fill(solution.direct.editors.begin(), solution.direct.editors.end(), nullptr);
        for (Workbench& workbench : solution.workbenches) {
            std::fill(workbench.pages.editors.begin(), workbench.pages.editors.end(), nullptr);
        }
    }
}
