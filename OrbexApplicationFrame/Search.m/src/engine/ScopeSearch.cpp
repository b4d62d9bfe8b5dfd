#include "ScopeSearch.h"

#include "LastScope.h"
#include "NoxCSO.h"
#include "NoxDocument.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxIGraphicProperties.h"
#include "NoxINavigateObject.h"
#include "NoxISearch.h"
#include "NoxIUIActivate.h"
#include "NoxPickPath.h"
#include "NoxScopeGuard.h"
#include "NoxSearchState.h"
#include "NoxSearchVisibilityCriteria.h"
#include "NoxViewer.h"
#include "NoxVisManager.h"
#include "NoxWeak.h"
#include "SearchPaths.h"
#include "TopologySearch.h"
#include "TreeAccess.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace nox::search {
namespace {

using Scope = NoxSearchContext::Scope;

/// The document that the last scope went through. Its paths mean nothing in any other, nor once it has closed.
NoxWeak<NoxDocument> lastScopeDocument;

std::uint64_t scopeSearches = 0;

/// The selected paths offered to the search being called, from the context's selection on; see TakeSelectedRun.
struct OfferedRun {
    std::span<const NoxHandle<NoxPathElement>> paths;
    bool taken = false;
};
OfferedRun offeredRun;

bool IsPickable(NoxPathElement& path) {
    NoxPathElement carrier;
    NoxGraphicPropertiesHeader::FindProperty(carrier, &path, NoxVPPick);
    NoxBaseUnknown* const object = carrier.IsEmpty() ? path.GetLeaf() : carrier.GetLeaf();
    const auto properties = NoxQuery<NoxIVisProperties>(object);
    if (properties && properties->HasGeometry(NoxVPGlobal) != kNoxVisUseOlderInterfaces) {
        NoxVisPropertiesValues values;
        bool pickable = true;
        if (Succeeded(properties->GetPropertiesAtt(values, NoxVPPick))) {
            values.GetPickAttr(pickable);
        }
        return pickable;
    }
    const auto older = NoxQuery<NoxIGraphicProperties>(object);
    return object && (!older || older->GetPick() != 0);
}

/// The members of a selection that are paths, held, with their sizes, read in one pass: the paths of a large selection
/// lie beyond the cache, so each is reached once here.
struct SelectedPaths {
    explicit SelectedPaths(const NoxCSO& selection) {
        paths.reserve(selection.GetSize());
        sizes.reserve(selection.GetSize());
        for (NoxBaseUnknown* const element : selection) {
            auto* const path = NoxCast<NoxPathElement>(element);
            const int size = path ? path->GetSize() : 0;
            paths.emplace_back(path);
            sizes.push_back(size);
            if (path) {
                present.resize(std::max(present.size(), static_cast<std::size_t>(size) + 1));
                present[size] = true;
            }
        }
    }

    /// At the place of each member; null for one that is no path.
    std::vector<NoxHandle<NoxPathElement>> paths;
    std::vector<int> sizes;
    /// Whether some selected path has each size, by size: only there can a selected path lie above another.
    std::vector<bool> present;
};

/// The selected paths that lie below no other. Each stands at the place of the first path that it covers.
///
/// A path stands for itself, or for the shortest selected path above it; either is a member, so the members' places
/// tell which ones are taken without hashing the paths again.
std::vector<NoxHandle<NoxPathElement>> GetTopmostPaths(const NoxCSO& selection) {
    SelectedPaths selected(selection);
    std::vector<bool> taken(selected.paths.size());
    std::vector<NoxHandle<NoxPathElement>> topmost;
    for (std::size_t index = 0; index < selected.paths.size(); ++index) {
        NoxHandle<NoxPathElement>& path = selected.paths[index];
        if (!path) {
            continue;
        }
        NoxHandle<NoxPathElement> standing;
        std::size_t place = index;
        for (int size = 1; size < selected.sizes[index]; ++size) {
            if (!selected.present[size]) {
                continue;
            }
            if (const NoxPathElement above = path->GetPrefix(size); const int position = selection.Locate(&above)) {
                standing = above.Clone();
                place = position - 1;
                break;
            }
        }
        if (!taken[place]) {
            taken[place] = true;
            topmost.push_back(standing ? std::move(standing) : std::move(path));
        }
    }
    return topmost;
}

NoxBaseUnknown* FindRoot(const NoxPathElement& path) {
    const auto root = std::find_if(path.begin(), path.end(), [](NoxBaseUnknown* element) {
        return element->FindAdapter(IID_NoxINavigateObject) && element->FindAdapter(IID_NoxIUIActivate);
    });
    return root == path.end() ? nullptr : *root;
}

/// The elements from `first` down to the father of `end`, or to the leaf.
NoxPathElement Between(const NoxPathElement& path, const NoxBaseUnknown* first, const NoxBaseUnknown* end) {
    NoxPathElement part;
    for (auto element = std::find(path.begin(), path.end(), first); element != path.end() && *element != end;
         ++element) {
        part.AddChildElement(*element);
    }
    return part;
}

class ScopeSearch {
public:
    ScopeSearch(const NoxDocument* document, NoxSearchContext& context, NoxSearchCriteria& criterion)
        : _document(const_cast<NoxDocument*>(document)), _context(context), _criterion(criterion) {
        if (document) {
            NoxAfrGetEditorFromDocument(document, _editor);
        } else if ((_editor = NoxFrmEditor::GetCurrentEditor())) {
            _document = _editor->GetDocument();
        }
    }

    NoxHandle<NoxSO> Run(NoxSO* list) {
        switch (_context.GetScope()) {
        case Scope::InList:
            _criterion.GetSelectedList(list, _found);
            break;
        case Scope::FromLastScope:
            FilterObjects(GetLastScope(__ApfSearchLastScopeSO), GetLastScope(__ApfSearchLastScopeTopoSO));
            break;
        case Scope::VisibleOnScreen:
            SearchScreen();
            break;
        case Scope::FromSelection:
            SearchSelection();
            break;
        case Scope::OnSameLevel:
            BeginScope();
            SearchThroughActivable(_context.GetSelection().get());
            break;
        case Scope::InWorkbench:
        case Scope::FromWorkbench:
            SearchWorkbench();
            break;
        case Scope::Everywhere:
            SearchEverywhere();
            break;
        }
        return _found;
    }

private:
    void BeginScope() const {
        BeginLastScope();
        lastScopeDocument = _document;
    }

    NoxSO* GetLastScope(const NoxHandle<NoxSO>& lastScope) const {
        return _document && lastScopeDocument.get() == _document ? lastScope.get() : nullptr;
    }

    NoxPathElement GetActivePath() const { return _editor ? _editor->GetUIActiveObject() : NoxPathElement(_document); }

    bool SelectsCellsOnly() const { return _criterion.IsTopologyCriterion() == S_OK; }
    bool WantsCells() const { return __ApfIncludeTopology || _criterion.IsTopologyCriterion() != E_FAIL; }

    void FilterObjects(NoxSO* paths, NoxSO* cellPaths) {
        if (!SelectsCellsOnly()) {
            _criterion.GetSelectedList(paths, _found);
        }
        NoxHandle<NoxSO> cells;
        if (WantsCells()) {
            _criterion.GetSelectedList(cellPaths, cells);
        }
        Add(cells);
    }

    void Add(const NoxHandle<NoxSO>& found) {
        if (!_found) {
            _found = found;
        } else if (found) {
            _found->Gather(*found);
        }
    }

    void SearchFrom(NoxBaseUnknown* start, const NoxPathElement& fatherPath, NoxSearchContext& context) {
        const auto search = NoxQuery<NoxISearch>(start);
        Add(search ? search->Search(fatherPath, &context, &_criterion) : nullptr);
    }

    /// The nearest object that can be activated decides how what it holds is searched.
    void SearchThroughActivable(const NoxPathElement* path) {
        if (const int size = path ? FindActivableSize(*path) : 0) {
            const NoxPathElement activable = path->GetPrefix(size);
            SearchFrom(activable.GetLeaf(), WithoutLeaf(activable), _context);
        }
    }

    /// The size of what GetSubPath gives for the interface, or 0. Selected paths below one father are many, so what
    /// the father's path holds is asked once for them all.
    int FindActivableSize(const NoxPathElement& path) {
        if (path.IsEmpty()) {
            return 0;
        }
        if (path.GetLeaf()->FindAdapter(IID_NoxIUIActivate)) {
            return path.GetSize();
        }
        if (path.GetSize() != _lastFather.GetSize() + 1 || !path.StartsWith(_lastFather)) {
            _lastFather = WithoutLeaf(path);
            const NoxHandle<NoxPathElement> above = _lastFather.GetSubPath(IID_NoxIUIActivate);
            _activableSize = above ? above->GetSize() : 0;
        }
        return _activableSize;
    }

    /// The first of `rest` and those after it that have the same object to search from, with the size of its path.
    std::pair<std::span<const NoxHandle<NoxPathElement>>, int>
    FindRun(std::span<const NoxHandle<NoxPathElement>> rest) {
        const int size = FindActivableSize(*rest.front());
        const NoxPathElement activable = size > 0 ? rest.front()->GetPrefix(size) : NoxPathElement();
        std::size_t count = 1;
        while (size > 0 && count < rest.size() && FindActivableSize(*rest[count]) == size &&
               rest[count]->StartsWith(activable)) {
            ++count;
        }
        return {rest.first(count), size};
    }

    /// Each path as the context's selection in turn. The default search is called once, for the whole run.
    void SearchRun(std::span<const NoxHandle<NoxPathElement>> run, int activableSize) {
        const NoxPathElement activable = run.front()->GetPrefix(activableSize);
        const auto search = activableSize > 0 ? NoxQuery<NoxISearch>(activable.GetLeaf()) : nullptr;
        const bool takesRuns = search && search->GetClassMetaObject() == NoxExtISearch::MetaObject();
        for (std::size_t next = 0; next < run.size(); ++next) {
            _context.SetSelection(run[next].get());
            if (!search) {
                continue;
            }
            const OfferedRun outer = std::exchange(offeredRun, {takesRuns ? run.subspan(next) : run.first(0)});
            const NoxScopeGuard restore([&] { offeredRun = outer; });
            Add(search->Search(WithoutLeaf(run[next]->GetPrefix(activableSize)), &_context, &_criterion));
            if (offeredRun.taken) {
                return;
            }
        }
    }

    /// The current window, when it shows the searched document: another one's objects are no part of its result.
    const NoxFrmWindow* GetWindowOfDocument() const {
        const NoxFrmWindow* const window = NoxFrmGetCurrentWindow();
        return window && _editor && window->GetEditor() == _editor ? window : nullptr;
    }

    void SearchScreen() {
        BeginScope();
        const NoxFrmWindow* const window = GetWindowOfDocument();
        const NoxViewer* const viewer = window ? window->GetViewer() : nullptr;
        if (!viewer) {
            return;
        }
        const NoxGraphicSize size = viewer->GetGraphicSize();
        const double x = size.width / 2.0;
        const double y = size.height / 2.0;
        NoxSO visible;
        for (const NoxPickPath& pick : viewer->Pick({x, y}, {x, y})) {
            const auto path = NoxVisManager::GetVisManager()->GeneratePathElementFromPickPath(pick);
            if (path && IsPickable(*path)) {
                AddVisible(*path, visible);
            }
        }
        if (!visible.IsEmpty()) {
            _criterion.GetSelectedList(&visible, _found);
        }
    }

    /// A picked object, and the cells below it when they are wanted.
    void AddVisible(NoxPathElement& path, NoxSO& visible) const {
        if (!SelectsCellsOnly()) {
            visible.AddElement(&path);
            if (__ApfSearchLastScopeSO) {
                __ApfSearchLastScopeSO->AddElement(&path);
            }
        }
        if (!WantsCells()) {
            return;
        }
        NoxString type;
        _criterion.GetTopologyType(type);
        NoxSO cells;
        LocalSearchTopology(nullptr, type, &path, &cells, false);
        visible.Gather(cells);
        if (__ApfSearchLastScopeTopoSO) {
            __ApfSearchLastScopeTopoSO->Gather(cells);
        }
    }

    void SearchSelection() {
        if (!_editor) {
            return;
        }
        BeginScope();
        const std::vector<NoxHandle<NoxPathElement>> topmost = GetTopmostPaths(*_editor->GetCSO());
        for (std::span<const NoxHandle<NoxPathElement>> rest = topmost; !rest.empty();) {
            const auto [run, activableSize] = FindRun(rest);
            SearchRun(run, activableSize);
            rest = rest.subspan(run.size());
        }
    }

    void SearchWorkbench() {
        __ApfSearchNavigationContext = true;
        BeginScope();
        const NoxPathElement active = GetActivePath();
        const NoxBaseUnknown* const root = FindRoot(active);
        if (!root) {
            return;
        }
        const NoxHandle<NoxPathElement> given = _context.GetSelection();
        NoxBaseUnknown* const start = given ? given->GetLeaf() : active.GetLeaf();
        const bool offActivePath = given && !active.Contains(start) && given->Contains(root);
        const NoxPathElement fathers = Between(offActivePath ? *given : active, root, start);
        NoxSearchHiddenFathers().EnterFathers(fathers, 1);
        SearchFrom(start, fathers, _context);
    }

    void SearchEverywhere() {
        __ApfSearchNavigationContext = true;
        BeginScope();
        if (!_document) {
            return;
        }
        const auto roots = GetWindowOfDocument() ? GetTreeRoots() : std::vector<NoxBaseUnknown_var>();
        if (_document->IsAKindOf("NoxProcess")) {
            if (!roots.empty()) {
                SearchProcess(*roots.front());
            }
        } else if (!__ApfPublishedElementsOnly || !_document->IsAKindOf("NoxPart")) {
            const NoxPathElement active = GetActivePath();
            NoxBaseUnknown* const root = FindRoot(active);
            if (!root) {
                return;
            }
            SearchFrom(root, {}, _context);
        }
        for (std::size_t i = 1; i < roots.size(); ++i) {
            if (NoxQuery<NoxINavigateObject>(roots[i])) {
                SearchFrom(roots[i].get(), {}, _context);
            }
        }
    }

    void SearchProcess(NoxBaseUnknown& root) {
        const auto path = NoxNew<NoxPathElement>(&root);
        const auto context = NoxNew<NoxSearchContext>();
        context->SetScope(Scope::FromSelection);
        context->SetSelection(path.get());
        SearchFrom(&root, *path, *context);
    }

    NoxDocument* _document;
    NoxFrmEditor* _editor = nullptr;
    NoxSearchContext& _context;
    NoxSearchCriteria& _criterion;
    NoxHandle<NoxSO> _found;
    /// The father of the last selected path whose leaf cannot be activated, and the size of its activable sub-path.
    NoxPathElement _lastFather;
    int _activableSize = 0;
};

} // namespace

NoxHandle<NoxSO> SearchScope(const NoxDocument* document, NoxSearchContext& context, NoxSearchCriteria& criterion,
                             NoxSO* list) {
    const NoxScopeGuard end(EndLastScope);
    ++scopeSearches;
    return ScopeSearch(document, context, criterion).Run(list);
}

std::uint64_t GetScopeSearchCount() {
    return scopeSearches;
}

std::span<const NoxHandle<NoxPathElement>> TakeSelectedRun(const NoxPathElement& selected) {
    if (offeredRun.taken || offeredRun.paths.empty() || offeredRun.paths.front().get() != &selected) {
        return {};
    }
    offeredRun.taken = true;
    return offeredRun.paths;
}

} // namespace nox::search
