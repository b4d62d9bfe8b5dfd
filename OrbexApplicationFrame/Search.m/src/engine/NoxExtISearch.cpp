#include "LastScope.h"
#include "NoxCheck.h"
#include "NoxINavigateObject.h"
#include "NoxIProdWorkMode.h"
#include "NoxISearch.h"
#include "NoxIUIActivate.h"
#include "NoxMultiselManager.h"
#include "NoxScopeGuard.h"
#include "NoxSearchNameCriteria.h"
#include "NoxSearchState.h"
#include "NoxSearchVisibilityCriteria.h"
#include "NoxTypeCriteriaForTopology.h"
#include "ScopeSearch.h"
#include "SearchPaths.h"
#include "TopologySearch.h"
#include "TreeAccess.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <typeinfo>
#include <utility>
#include <vector>

NoxHandle<NoxPathElement> __ApfSearchCurrentFatherPath;
bool __ApfIncludeTopology = false;
bool __ApfPublishedElementsOnly = false;
bool __ApfDeepSearch = false;
NoxBaseUnknown_var NoxExtISearch::__rootInWorkbench_var;

using namespace nox::search;

namespace {

using Scope = NoxSearchContext::Scope;

/// During a deep search, holds a product in edit mode for as long as it lives.
class EditMode {
public:
    explicit EditMode(NoxBaseUnknown& object) {
        const auto product = __ApfDeepSearch ? NoxQuery<NoxIProdWorkMode>(&object) : nullptr;
        if (!product) {
            return;
        }
        const NoxString mode = product->GetWorkMode();
        _wasProdMode = mode == NoxIProdWorkMode::kProdMode;
        if (_wasProdMode || mode == NoxIProdWorkMode::kVisuMode) {
            _product = product;
            _product->SetWorkMode(NoxIProdWorkMode::kEditMode);
        }
    }
    EditMode(EditMode&&) = default;

    ~EditMode() {
        if (_product) {
            Restore();
        }
    }

private:
    void Restore() {
        _product->SetWorkMode(NoxIProdWorkMode::kVisuMode);
        if (_wasProdMode) {
            _product->SetWorkMode(NoxIProdWorkMode::kProdMode);
        }
    }

    NoxIProdWorkMode_var _product;
    bool _wasProdMode = false;
};

bool WantsCells(NoxSearchCriteria& criterion) {
    return __ApfIncludeTopology || criterion.IsTopologyCriterion() != E_FAIL;
}

/// The cells of a kind come as the service gives them. Those of the other kinds come all, and are sorted.
NoxSO& SelectedCells(NoxTypeCriteriaForTopology& criterion, NoxSO& cells) {
    if (criterion.IsDifferent()) {
        for (int index = cells.GetSize() - 1; index >= 0; --index) {
            const auto* const cell = NoxCast<NoxPathElement>(cells[index]);
            if (!cell || Failed(criterion.IsSelected(cell->GetLeaf()))) {
                cells.RemoveElement(cells[index]);
            }
        }
    }
    return cells;
}

/// Whether an object that is no interface of another has no children, by what GetListOfChildren would give.
bool LendsNoChildren(NoxBaseUnknown& object) {
    const auto navigation = NoxQuery<NoxINavigateObject>(&object);
    return !navigation || navigation->CountChildrenInPlace() == 0;
}

/// Whether the path of a child is reported as it stands, as IsReportedAsItIs would tell. The path is its father's and
/// the child, and carries what its father's carries from a pick: the father's answer serves all its children, and only
/// the child is asked.
bool IsChildReportedAsItIs(bool fatherAsItIs, NoxBaseUnknown& child) {
    return fatherAsItIs && !ModifiesPaths(child);
}

bool IsTested(const NoxBaseUnknown& object) {
    if (!__ApfPublishedElementsOnly || object.IsAKindOf("NoxPublishGraphNode") || object.IsAKindOf("PUBLISHING")) {
        return true;
    }
    NoxSearchTraceLine("  this is not a publication.");
    return false;
}

/// The children of a father, one at a time: where the father keeps them, or else from the list that it makes.
class Children {
public:
    explicit Children(std::vector<NoxBaseUnknown_var> listed)
        : _listed(std::move(listed)), _count(static_cast<int>(_listed.size())) {}

    explicit Children(NoxINavigateObject_var father) : _count(father->CountChildrenInPlace()) {
        if (_count >= 0) {
            _father = std::move(father);
        } else {
            _listed = father->GetChildren();
            _count = static_cast<int>(_listed.size());
        }
    }

    bool IsEmpty() const { return _count == 0; }
    bool AtEnd() const { return _next >= _count; }

    /// May be null. A child reached in place is held from here on, as a listed one is.
    NoxBaseUnknown_var Next() {
        const int index = _next++;
        if (!_father) {
            return std::move(_listed[index]);
        }
        _father->PrefetchChildInPlace(index + kPrefetchDistance);
        _lentNavigation = _father->GetChildNavigationInPlace(index);
        return _father->GetChildInPlace(index);
    }

    /// The navigation of the child that Next gave, where the father lent it; null for a listed child.
    NoxINavigateObject* GetLentNavigation() const { return _lentNavigation; }

private:
    /// How many children ahead of the one reached in place the walk brings into the cache.
    static constexpr int kPrefetchDistance = 8;

    /// Held while its children are reached in place.
    NoxINavigateObject_var _father;
    std::vector<NoxBaseUnknown_var> _listed;
    NoxINavigateObject* _lentNavigation = nullptr;
    int _count;
    int _next = 0;
};

/// The object's navigation: what its father lent, or else what a query of the object gives.
NoxINavigateObject_var NavigationOf(NoxBaseUnknown& object, NoxINavigateObject* lent) {
    return lent ? NoxINavigateObject_var(lent) : NoxQuery<NoxINavigateObject>(&object);
}

/// How many of the walk's reports ahead of the one delivered are brought into the cache.
constexpr std::size_t kDeliveryPrefetch = 8;

/// One descent. It keeps its own stack, so that the depth of a model costs no call stack.
class Walk {
public:
    /// Gives the cells that are reported at an object.
    using CellSearch = std::function<void(const NoxPathElement& fatherPath, NoxBaseUnknown& object, NoxSO& cells)>;

    Walk(NoxSearchContext& context, NoxSearchCriteria& criterion, NoxSO& out, CellSearch cellsOf)
        : _context(context), _criterion(criterion), _out(out), _cellsOnly(criterion.IsTopologyCriterion() == S_OK),
          _cellKindOnly(criterion.IsAKindOf(NoxTypeCriteriaForTopology::MetaObject())), _cellsOf(std::move(cellsOf)) {}

    /// Whether the walk enters the path of every object that it meets in the last scope.
    bool EntersEveryPath() const { return __ApfSearchLastScopeSO && !_cellsOnly; }

    /// The path of an object that the walk meets, entered in the last scope if the walk keeps one. The walk makes the
    /// path of every object for the last scope or for the trace; otherwise it makes those of the objects found and of
    /// the fathers alone, and this is null.
    NoxHandle<NoxPathElement> MakeMetPath(const NoxPathElement& father, NoxBaseUnknown& object) const {
        if (EntersEveryPath()) {
            return MakeEnteredScopePath(father, object);
        }
        return NoxSearchTracing() ? MakeScopePath(father, object) : nullptr;
    }

    /// The path of an object that a search starts from, which the walk makes in any case.
    NoxHandle<NoxPathElement> MakeStartPath(const NoxPathElement& father, NoxBaseUnknown& object) const {
        NoxHandle<NoxPathElement> path = MakeMetPath(father, object);
        return path ? path : MakeScopePath(father, object);
    }

    /// Whether the criterion selects the object, whose path MakeMetPath gave; null where it gave none. The walk passes
    /// the reference that it holds to the object, through any of its interfaces, which spares the test one of its own
    /// when it is to the object itself.
    bool Test(NoxPathElement* path, NoxBaseUnknown& leaf, const NoxBaseUnknown_var& held = nullptr) {
        const bool holdsLeaf = held == &leaf;
        const NoxBaseUnknown_var own = holdsLeaf ? nullptr : NoxBaseUnknown_var(&leaf);
        const NoxBaseUnknown_var& object = holdsLeaf ? held : own;
        if (path && NoxSearchTracing()) {
            NoxSearchTraceValue("************ Search ************", path->GetSize());
            LocalDumpPath("  path", path);
        }
        // The cells of a kind come as the topology service gives them: the objects themselves are never asked.
        if (_cellKindOnly || !IsTested(*object) || Failed(_criterion.IsSelected(object))) {
            return false;
        }
        NoxSearchTraceLine("  >>> criteria is Selected.");
        if (NoxUnicodeString name; Succeeded(NoxSearchNameCriteria::GetObjectName(object, name))) {
            NoxMultiselManager::_searchList.push_back({object.get(), std::move(name)});
        }
        return true;
    }

    /// Each object that the walk would open is asked: a module's maker may give some objects of a kind the interface
    /// and not others.
    bool StopsAt(NoxBaseUnknown& object) const {
        const bool stops = _context.GetScope() == Scope::InWorkbench && object.FindAdapter(IID_NoxIUIActivate) &&
                           !NoxSameObject(&object, NoxExtISearch::__rootInWorkbench_var.get());
        if (stops) {
            NoxSearchTraceLine("  other UIActive object found : Stop");
        }
        return stops;
    }

    /// Whether the walk goes below an object. A leaf that keeps its children in place is not asked whether the walk
    /// stops at it, since nothing lies below, unless the trace is to tell.
    bool Opens(NoxINavigateObject& navigation, NoxBaseUnknown& object) const {
        return (navigation.CountChildrenInPlace() != 0 || NoxSearchTracing()) && !StopsAt(object);
    }

    void Descend(NoxHandle<NoxPathElement> path, std::vector<NoxBaseUnknown_var> children, EditMode mode) {
        const bool asItIs = IsReportedAsItIs(*path);
        _levels.push_back({std::move(path), Children(std::move(children)), std::move(mode), asItIs});
        while (!_levels.empty()) {
            Level& level = _levels.back();
            if (level.children.AtEnd()) {
                _hiddenFathers.Leave(*level.path->GetLeaf());
                _levels.pop_back();
            } else if (const NoxBaseUnknown_var child = level.children.Next(); !child) {
                continue;
            } else if (child->GetImpl() == level.path->GetLeaf()) {
                NoxSearchTraceLine("  !!! Child = Father");
            } else {
                Visit(level.path, level.reportedAsItIs, *child->GetImpl(), child, level.children.GetLentNavigation());
            }
        }
    }

    void Delegate(const NoxPathElement& fatherPath, NoxISearch& search) {
        _contextHandedOut = true;
        if (const NoxHandle<NoxSO> found = search.Search(fatherPath, &_context, &_criterion)) {
            for (NoxBaseUnknown* const element : *found) {
                _reports.push_back({element});
            }
        }
    }

    /// Hands over what the walk found, in its order.
    void Deliver() {
        for (std::size_t index = 0; index < _reports.size(); ++index) {
            if (index + kDeliveryPrefetch < _reports.size()) {
                PrefetchPath(_reports[index + kDeliveryPrefetch].element.get());
            }
            // Each report lets go of its element at once, while that is still at hand.
            const Report report = std::move(_reports[index]);
            if (report.copied) {
                _out.AddElement(NoxNew<NoxPathElement>(*NoxCast<NoxPathElement>(report.element.get())).get());
            } else {
                _out.AddElement(report.element.get());
            }
        }
        _reports.clear();
    }

    /// Adds the cells reported at an object to `out`; nothing unless cells are wanted.
    void AddCells(const NoxPathElement& fatherPath, NoxBaseUnknown& object, NoxSO& out) const {
        if (_cellsOf) {
            _cellsOf(fatherPath, object, out);
        }
    }

    const NoxSearchContext& GetContext() const { return _context; }
    NoxSearchHiddenFathers& GetHiddenFathers() { return _hiddenFathers; }

    /// Whether some object's own search has been given the walk's context, and may have kept it or changed it.
    bool HasHandedOutContext() const { return _contextHandedOut; }

    /// Asking makes an extension that lasts, so only one object of each type is asked.
    bool HasOwnSearch(NoxBaseUnknown& object) {
        const Kind kind{&typeid(object), object.GetLateType()};
        if (kind == _lastKind) {
            return _lastKindHasOwnSearch;
        }
        const auto [entry, isNew] = _ownSearch.try_emplace(kind);
        if (isNew) {
            const NoxBaseUnknown* const search = object.FindAdapter(IID_NoxISearch);
            entry->second = search && search->GetClassMetaObject() != NoxExtISearch::MetaObject();
        }
        _lastKind = kind;
        _lastKindHasOwnSearch = entry->second;
        return entry->second;
    }

private:
    /// What the walk reports: an element as it is or, for a hit that is reported as it stands while a last scope is
    /// kept, a copy of its path there, which shares all its elements. The copy is made only once the walk is over, so
    /// that the paths found lie together in memory: whoever goes through them all, as the selection does several times
    /// over, then finds them at hand.
    struct Report {
        NoxBaseUnknown_var element;
        bool copied = false;
    };

    struct Level {
        NoxHandle<NoxPathElement> path;
        Children children;
        EditMode mode;
        /// Whether the paths below are reported as they stand, as far as the elements of this one go.
        bool reportedAsItIs;
    };

    /// How the walk tells kinds apart: by C++ type and late type, as the dictionary answers them.
    using Kind = std::pair<const std::type_info*, const NoxMetaClass*>;

    /// `held` is the walk's reference to the object, through any of its interfaces; `lent` is the object's navigation
    /// where its father lent it, and the object is asked for it otherwise.
    void Visit(NoxHandle<NoxPathElement> fatherPath, bool fatherAsItIs, NoxBaseUnknown& object,
               const NoxBaseUnknown_var& held, NoxINavigateObject* lent = nullptr) {
        _hiddenFathers.Enter(object);
        if (HasOwnSearch(object)) {
            Delegate(*fatherPath, *NoxQuery<NoxISearch>(&object));
            _hiddenFathers.Leave(object);
            return;
        }
        if (_cellsOf) {
            _cellsOf(*fatherPath, object, _cells);
            std::ranges::for_each(_cells, [this](NoxBaseUnknown* cell) { _reports.push_back({cell}); });
            _cells.Empty();
        }
        EditMode mode(object);
        NoxHandle<NoxPathElement> path = MakeMetPath(*fatherPath, object);
        const auto pathOf = [&]() -> NoxHandle<NoxPathElement>& {
            if (!path) {
                path = MakeScopePath(*fatherPath, object);
            }
            return path;
        };
        if (__ApfSearchCurrentFatherPath != fatherPath) {
            __ApfSearchCurrentFatherPath = fatherPath;
        }
        // The object is asked whether it modifies paths only for a hit or a father.
        std::optional<bool> asItIs;
        const auto reportedAsItIs = [&] {
            if (!asItIs) {
                asItIs = IsChildReportedAsItIs(fatherAsItIs, object);
            }
            return *asItIs;
        };
        if (Test(path.get(), object, held)) {
            _reports.push_back(reportedAsItIs() ? Report{pathOf().get(), __ApfSearchLastScopeSO != nullptr}
                                                : Report{LocalCreateModifiedPath(pathOf().get()).get()});
        }
        if (auto navigation = NavigationOf(object, lent); navigation && Opens(*navigation, object)) {
            if (Children children(std::move(navigation)); !children.IsEmpty()) {
                _levels.push_back({std::move(pathOf()), std::move(children), std::move(mode), reportedAsItIs()});
                return;
            }
        }
        _hiddenFathers.Leave(object);
    }

    NoxSearchContext& _context;
    NoxSearchCriteria& _criterion;
    NoxSO& _out;
    bool _cellsOnly;
    bool _cellKindOnly;
    bool _contextHandedOut = false;
    CellSearch _cellsOf;
    /// The cells of the object being visited, in a set that serves each in turn.
    NoxSO _cells;
    std::vector<Level> _levels;
    /// In blocks: a growing array would be moved at each doubling, and each large request makes the heap gather
    /// the small pieces that the last scope has just given back.
    std::deque<Report> _reports;
    std::map<Kind, bool> _ownSearch;
    Kind _lastKind{};
    bool _lastKindHasOwnSearch = false;
    NoxSearchHiddenFathers _hiddenFathers;
};

} // namespace

class NoxExtISearch::Walker : public Walk {
public:
    Walker(NoxExtISearch& search, NoxSearchContext& context, NoxSearchCriteria& criterion, NoxSO& out)
        : Walk(context, criterion, out, CellSearchOf(search, criterion)) {}

private:
    /// The cells that a walk of `search` for `criterion` reports at each object. A search of another object's own may
    /// ask `search` again on the way, which lets go of its criterion on the way out: the walk's own is asked.
    static CellSearch CellSearchOf(NoxExtISearch& search, NoxSearchCriteria& criterion) {
        if (!WantsCells(criterion)) {
            return nullptr;
        }
        return [&search, &criterion](const NoxPathElement& father, NoxBaseUnknown& child, NoxSO& cells) {
            search.SearchTopology(criterion, father, child, cells);
        };
    }
};

/// The selected objects of a run are each searched in turn as SearchBelow would search them, but they share one walk,
/// and its answers to which kinds have a search of their own, as one walk below them all would. They share its context
/// too for as long as no object's own search has been given it: until then nobody can tell it from the new one that
/// SearchBelow makes for each. Brothers share the path of their father.
class NoxExtISearch::SelectedRun {
public:
    /// `outerFatherSize` is the size of the father path of the object searched from.
    SelectedRun(NoxExtISearch& search, NoxSearchCriteria& criterion, NoxSO& out, int outerFatherSize)
        : _search(search), _criterion(criterion), _out(out), _outerFatherSize(outerFatherSize) {}

    /// Makes ready for `selected`, and gives the context that it is searched in.
    NoxHandle<NoxSearchContext> Begin(const NoxPathElement& selected) {
        _selected = &selected;
        if (!_walk || _walk->HasHandedOutContext()) {
            _walk.reset();
            _context = NoxNew<NoxSearchContext>();
            _context->SetScope(NoxSearchContext::Scope::FromWorkbench);
            _walk.emplace(_search, *_context, _criterion, _out);
        }
        if (!_father || !selected.IsChildPathOf(*_father, *selected.GetLeaf())) {
            _father = NoxNew<NoxPathElement>(WithoutLeaf(selected));
            _fatherAsItIs.reset();
        }
        return _context;
    }

    Walker& GetWalk() { return *_walk; }
    NoxSO& GetOut() { return _out; }

    /// The path of the selected object's father, which is also the current father path while it is walked.
    const NoxHandle<NoxPathElement>& GetFather() const { return _father; }

    /// The current father path of a selected object that is not walked here: that of the object searched from.
    NoxHandle<NoxPathElement> MakeOuterFather() const {
        return NoxNew<NoxPathElement>(_selected->GetPrefix(_outerFatherSize));
    }

    /// What CreateModifiedPath gives for the path of the selected object, whose father's elements are asked once for
    /// all its brothers.
    NoxHandle<NoxPathElement> MakeReportedPath(const NoxPathElement& path) {
        if (!_fatherAsItIs) {
            _fatherAsItIs = IsReportedAsItIs(*_father);
        }
        return IsChildReportedAsItIs(*_fatherAsItIs, *path.GetLeaf()) ? path.Clone() : LocalCreateModifiedPath(&path);
    }

private:
    NoxExtISearch& _search;
    NoxSearchCriteria& _criterion;
    NoxSO& _out;
    const int _outerFatherSize;
    const NoxPathElement* _selected = nullptr;
    NoxHandle<NoxSearchContext> _context;
    std::optional<Walker> _walk;
    NoxHandle<NoxPathElement> _father;
    std::optional<bool> _fatherAsItIs;
};

NoxHandle<NoxSO> NoxExtISearch::Search(const NoxPathElement& fatherPath, NoxSearchContext* context,
                                       NoxSearchCriteria* criterion) {
    __ApfSearchCurrentFatherPath = fatherPath.Clone();
    const NoxScopeGuard outsideAgain([] { __ApfSearchCurrentFatherPath = nullptr; });
    return OptimizedSearch(fatherPath, NoxPathElement(), context, criterion);
}

NoxHandle<NoxSO> NoxExtISearch::OptimizedSearch(const NoxPathElement& fatherPath,
                                                const NoxPathElement& fatherModifiedPath, NoxSearchContext* context,
                                                NoxSearchCriteria* criterion) {
    if (!criterion) {
        return nullptr;
    }
    _context = context ? NoxHandle<NoxSearchContext>(context) : NoxNew<NoxSearchContext>();
    _criterion = criterion;
    const NoxScopeGuard forget([this] {
        _context = nullptr;
        _criterion = nullptr;
    });
    const EditMode mode(*GetImpl());
    const auto found = NoxNew<NoxSO>();
    if (_context->GetScope() == Scope::OnSameLevel) {
        SearchOnSameLevel(fatherPath, fatherModifiedPath, GetImpl(), found.get());
    } else if (_context->GetScope() == Scope::FromSelection) {
        SearchFromSelection(fatherPath, *found);
    } else {
        Analyse(fatherPath, fatherModifiedPath, GetImpl(), found.get());
    }
    return found->IsEmpty() ? nullptr : found;
}

void NoxExtISearch::SearchFromSelection(const NoxPathElement& fatherPath, NoxSO& out) {
    const NoxHandle<NoxPathElement> selected = _context->GetSelection();
    if (!selected) {
        return;
    }
    // The cells of a kind are those at every depth below the selected object, and nothing else.
    if (auto* const cellKind = NoxCast<NoxTypeCriteriaForTopology>(_criterion.get())) {
        NoxString type;
        cellKind->GetTopologyType(type);
        NoxSO cells;
        LocalSearchTopology(&fatherPath, type, selected.get(), &cells, true);
        FillSOFromTopology(fatherPath, &SelectedCells(*cellKind, cells), &out);
        if (__ApfSearchLastScopeTopoSO) {
            __ApfSearchLastScopeTopoSO->Gather(out);
        }
        return;
    }
    // A deep search holds this object in edit mode for each selected object apart.
    const std::span<const NoxHandle<NoxPathElement>> run =
        __ApfDeepSearch ? std::span<const NoxHandle<NoxPathElement>>() : TakeSelectedRun(*selected);
    if (run.empty()) {
        SearchBelow(*selected, out);
        return;
    }
    const NoxHandle<NoxSearchContext> given = _context;
    const NoxHandle<NoxSearchCriteria> criterion = _criterion;
    SelectedRun shared(*this, *criterion, out, fatherPath.GetSize());
    for (const NoxHandle<NoxPathElement>& path : run) {
        given->SetSelection(path.get());
        // Below the object before, a search of another object's own may have asked this search again: it let go of
        // its criterion on the way out.
        _criterion = criterion;
        if (NoxSearchTracing()) {
            // The trace shows the birth and the death of each object's context and walk.
            __ApfSearchCurrentFatherPath = NoxNew<NoxPathElement>(path->GetPrefix(fatherPath.GetSize()));
            SearchBelow(*path, out);
        } else {
            SearchBelow(shared, *path);
        }
    }
}

/// Each selected object is walked in a context of its own, at all levels.
void NoxExtISearch::SearchBelow(const NoxPathElement& selected, NoxSO& out) {
    _context = NoxNew<NoxSearchContext>();
    _context->SetScope(Scope::FromWorkbench);
    Analyse(WithoutLeaf(selected), selected.GetLeaf(), &out);
}

/// Only a search of this very class takes a run, so AnalyseThrough does what the Analyse that SearchBelow calls would.
void NoxExtISearch::SearchBelow(SelectedRun& run, const NoxPathElement& selected) {
    _context = run.Begin(selected);
    AnalyseThrough(run.GetWalk(), *run.GetFather(), NoxPathElement(), *selected.GetLeaf(), run.GetOut(), true, &run);
}

void NoxExtISearch::SearchOnSameLevel(const NoxPathElement&, const NoxPathElement&, NoxBaseUnknown*, NoxSO* out) {
    if (!_context) {
        NoxSysCheckFailure("ExpressionCheck:_Context", __FILE__, __LINE__);
        return;
    }
    const NoxHandle<NoxPathElement> reference = _context->GetSelection();
    if (!reference || reference->IsEmpty()) {
        return;
    }
    const NoxPathElement fatherPath = WithoutLeaf(*reference);
    for (const NoxBaseUnknown_var& father : GetFathersInTrees(*reference->GetLeaf())) {
        NoxListValNoxBaseUnknown_var siblings;
        GetListOfChildren(father.get(), siblings);
        for (const NoxBaseUnknown_var& sibling : siblings) {
            if (!NoxSameObject(sibling.get(), reference->GetLeaf())) {
                Analyse(fatherPath, sibling.get(), out);
            }
        }
    }
}

void NoxExtISearch::Analyse(const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                            NoxBaseUnknown* object, NoxSO* out, bool recurse) {
    if (!out || !object || !_criterion) {
        return;
    }
    // Held for the walk, whatever a search asked below sets in their place.
    const NoxHandle<NoxSearchContext> context = _context;
    const NoxHandle<NoxSearchCriteria> criterion = _criterion;
    Walker walk(*this, *context, *criterion, *out);
    AnalyseThrough(walk, fatherPath, fatherModifiedPath, *object, *out, recurse, nullptr);
}

void NoxExtISearch::AnalyseThrough(Walker& walk, const NoxPathElement& fatherPath,
                                   const NoxPathElement& fatherModifiedPath, NoxBaseUnknown& object, NoxSO& out,
                                   bool recurse, SelectedRun* run) {
    const Scope scope = walk.GetContext().GetScope();
    const bool isRoot = scope == Scope::InWorkbench && !__rootInWorkbench_var;
    if (isRoot) {
        __rootInWorkbench_var = GetImpl();
    }
    const NoxScopeGuard leaveRoot([isRoot] {
        if (isRoot) {
            __rootInWorkbench_var = nullptr;
        }
    });

    NoxSearchHiddenFathers& hiddenFathers = walk.GetHiddenFathers();
    hiddenFathers.Enter(object);
    const NoxScopeGuard leave([&] { hiddenFathers.Leave(object); });
    const bool sameLevel = scope == Scope::OnSameLevel;
    const bool another = !sameLevel && !NoxSameObject(&object, this);
    // Another object whose search is the default one is walked here as that search would walk it, in its edit mode
    // and below its father's path; asking it would give each object searched from, such as each selected one, an
    // extension of its own.
    const auto hasOwnSearch = [&](NoxBaseUnknown& start) {
        const OwnSearchAnswer asked{GetScopeSearchCount(), start.GetClassMetaObject(), start.GetMetaObject()};
        if (_ownSearch.search != asked.search || _ownSearch.objectClass != asked.objectClass ||
            _ownSearch.type != asked.type) {
            _ownSearch = asked;
            _ownSearch.hasOwnSearch = walk.HasOwnSearch(start);
        }
        return _ownSearch.hasOwnSearch;
    };
    const bool walkedHere = another && fatherModifiedPath.IsEmpty() && recurse && !hasOwnSearch(*object.GetImpl());
    if (run && !walkedHere) {
        __ApfSearchCurrentFatherPath = run->MakeOuterFather();
    }
    if (another && !walkedHere) {
        if (const auto own = NoxQuery<NoxISearch>(&object)) {
            walk.Delegate(fatherPath, *own);
            walk.Deliver();
            return;
        }
    }
    std::optional<EditMode> ownMode;
    if (walkedHere) {
        ownMode.emplace(object);
        __ApfSearchCurrentFatherPath = run ? run->GetFather() : fatherPath.Clone();
    }
    const NoxScopeGuard outsideAgain([walkedHere] {
        if (walkedHere) {
            __ApfSearchCurrentFatherPath = nullptr;
        }
    });
    WalkFrom(walk, fatherPath, fatherModifiedPath, object, out, recurse && !sameLevel, run);
}

void NoxExtISearch::WalkFrom(Walker& walk, const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                             NoxBaseUnknown& object, NoxSO& out, bool descends, SelectedRun* run) {
    walk.AddCells(fatherPath, object, out);
    const NoxHandle<NoxPathElement> path = walk.MakeStartPath(fatherPath, object);
    if (walk.Test(path.get(), *path->GetLeaf())) {
        // A run is taken by this very class only, whose CreateModifiedPath is known.
        if (run) {
            out.AddElement(run->MakeReportedPath(*path).get());
        } else {
            const auto reported = fatherModifiedPath.IsEmpty()
                                      ? CreateModifiedPath(path.get())
                                      : CreateModifiedPath(path.get(), &fatherModifiedPath, fatherPath.GetLeaf());
            out.AddElement(reported.get());
        }
    }
    // A run's objects are never searched deeply, and a leaf that lends its children in place tells that it has none
    // without making their list.
    if (descends && !(run && LendsNoChildren(object))) {
        NoxListValNoxBaseUnknown_var children;
        GetContextualListOfChildren(&object, children,
                                    walk.StopsAt(object) ? ContextCase::OtherActivable : ContextCase::Ordinary);
        // A leaf, such as most selected objects, has nothing to walk; a deep search still opens it as it would.
        if (!children.IsEmpty() || __ApfDeepSearch) {
            walk.Descend(path, {children.begin(), children.end()}, EditMode(object));
            walk.Deliver();
        }
    }
}

void NoxExtISearch::Analyse(const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                            NoxBaseUnknown* object, NoxSO* out) {
    Analyse(fatherPath, fatherModifiedPath, object, out, true);
}

void NoxExtISearch::Analyse(const NoxPathElement& fatherPath, NoxBaseUnknown* object, NoxSO* out) {
    Analyse(fatherPath, NoxPathElement(), object, out);
}

void NoxExtISearch::SearchTopology(NoxSearchCriteria& criterion, const NoxPathElement& fatherPath,
                                   NoxBaseUnknown& object, NoxSO& out) {
    auto* const cellKind = NoxCast<NoxTypeCriteriaForTopology>(&criterion);
    NoxString type;
    criterion.GetTopologyType(type);
    NoxSO cells;
    if (!nox::search::LocalSearchTopology(fatherPath, type, object, cells, cellKind && __ApfDeepSearch)) {
        return;
    }
    if (cellKind) {
        NoxSO placed;
        FillSOFromTopology(fatherPath, &SelectedCells(*cellKind, cells), &placed);
        if (__ApfSearchLastScopeTopoSO) {
            __ApfSearchLastScopeTopoSO->Gather(placed);
        }
        out.Gather(placed);
        return;
    }
    NoxSO analysed;
    for (NoxBaseUnknown* const element : cells) {
        auto* const cell = NoxCast<NoxPathElement>(element);
        if (__ApfSearchLastScopeTopoSO) {
            __ApfSearchLastScopeTopoSO->AddElement(cell);
        }
        if (NoxBaseUnknown* const leaf = cell->GetLeaf()) {
            AnalyseCell(criterion, WithoutLeaf(*cell), *leaf, analysed);
        }
    }
    if (!analysed.IsEmpty()) {
        FillSOFromTopology(fatherPath, &analysed, &out);
    }
}

void NoxExtISearch::AnalyseTopology(const NoxPathElement& fatherPath, NoxBaseUnknown* cell, NoxSO* out) {
    if (out && cell && _criterion) {
        AnalyseCell(*_criterion, fatherPath, *cell, *out);
    }
}

void NoxExtISearch::AnalyseCell(NoxSearchCriteria& criterion, const NoxPathElement& fatherPath, NoxBaseUnknown& cell,
                                NoxSO& out) {
    // A cell that is no publication is still asked: the test only tells.
    IsTested(*cell.GetImpl());
    NoxPathElement path = fatherPath;
    path.AddChildElement(&cell);
    if (Failed(criterion.IsSelected(&cell))) {
        return;
    }
    if (NoxUnicodeString name; Succeeded(NoxSearchNameCriteria::GetObjectName(&cell, name))) {
        NoxMultiselManager::_searchList.push_back({&cell, std::move(name)});
    }
    if (const NoxHandle<NoxPathElement> reported = CreateModifiedPath(&path)) {
        out.AddElement(reported.get());
    }
}

void NoxExtISearch::FillSOFromTopology(const NoxPathElement& fatherPath, const NoxSO* in, NoxSO* out) {
    if (in && out) {
        FillFromTopology(fatherPath, *in, *out);
    }
}

HRESULT NoxExtISearch::GetListOfChildren(NoxBaseUnknown* object, NoxListValNoxBaseUnknown_var& children) {
    // A tree may have chosen one of several navigation interfaces of the object.
    NoxINavigateObject_var navigation = NoxCast<NoxINavigateObject>(object);
    if (!navigation || object == object->GetImpl()) {
        navigation = NoxQuery<NoxINavigateObject>(object);
    }
    if (!navigation) {
        return E_FAIL;
    }
    children = NoxListValNoxBaseUnknown_var(navigation->GetChildren());
    return S_OK;
}

HRESULT NoxExtISearch::GetContextualListOfChildren(NoxBaseUnknown* object, NoxListValNoxBaseUnknown_var& children,
                                                   ContextCase contextCase) {
    return contextCase == ContextCase::Ordinary ? GetListOfChildren(object, children) : S_OK;
}

NoxHandle<NoxPathElement> NoxExtISearch::CreateModifiedPath(const NoxPathElement* path,
                                                            const NoxPathElement* fatherModifiedPath,
                                                            NoxBaseUnknown* fatherObject) {
    return LocalCreateModifiedPath(path, fatherModifiedPath, fatherObject);
}

NoxHandle<NoxPathElement> NoxExtISearch::CreateModifiedPath(const NoxPathElement* path) {
    return CreateModifiedPath(path, nullptr, nullptr);
}

void NoxExtISearch::DumpPath(const NoxString& label, const NoxPathElement* path) {
    LocalDumpPath(label, path);
}
