#pragma once

#include "NoxList.h"
#include "NoxPathElement.h"
#include "NoxSO.h"
#include "NoxSearchContext.h"
#include "NoxSearchCriteria.h"

#include <cstdint>

NOX_DECLARE_INTERFACE(NoxISearch, "837E2CD7-5A7B-0000-0280-030B27000000");

/// The search of one object and of what lies below it. Every object answers it, by default through NoxExtISearch.
///
/// A modified path is the one under which an object is reported: see NoxINavigateObjectModify.
class NOX_API NoxISearch : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISearch, NoxBaseUnknown);

    enum class ContextCase { Ordinary = 0, OtherActivable = 1 };

    /// The paths selected at and below this object, depth first; null when there is none.
    virtual NoxHandle<NoxSO> Search(const NoxPathElement& fatherPath, NoxSearchContext* context,
                                    NoxSearchCriteria* criterion) = 0;
    virtual NoxHandle<NoxSO> OptimizedSearch(const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                                             NoxSearchContext* context, NoxSearchCriteria* criterion) = 0;

    /// These add to `out`, and only work during OptimizedSearch.
    virtual void SearchOnSameLevel(const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                                   NoxBaseUnknown* object, NoxSO* out) = 0;
    virtual void Analyse(const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                         NoxBaseUnknown* object, NoxSO* out, bool recurse) = 0;
    virtual void Analyse(const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                         NoxBaseUnknown* object, NoxSO* out) = 0;
    virtual void Analyse(const NoxPathElement& fatherPath, NoxBaseUnknown* object, NoxSO* out) = 0;

    virtual HRESULT GetListOfChildren(NoxBaseUnknown* object, NoxListValNoxBaseUnknown_var& children) = 0;
    virtual HRESULT GetContextualListOfChildren(NoxBaseUnknown* object, NoxListValNoxBaseUnknown_var& children,
                                                ContextCase contextCase) = 0;

    virtual NoxHandle<NoxPathElement> CreateModifiedPath(const NoxPathElement* path,
                                                         const NoxPathElement* fatherModifiedPath,
                                                         NoxBaseUnknown* fatherObject) = 0;
    virtual NoxHandle<NoxPathElement> CreateModifiedPath(const NoxPathElement* path) = 0;

    virtual void DumpPath(const NoxString& label, const NoxPathElement* path) = 0;
};

/// The default walk, and the base of a workbench's own. An object that is bound to anything else is asked to search
/// itself; all others are walked in one loop, and get no extension.
class NOX_API NoxExtISearch : public virtual NoxISearch {
    NOX_CLASS(NoxExtISearch, NoxBaseUnknown, NoxISearch);

    NoxHandle<NoxSO> Search(const NoxPathElement& fatherPath, NoxSearchContext* context,
                            NoxSearchCriteria* criterion) override;
    NoxHandle<NoxSO> OptimizedSearch(const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                                     NoxSearchContext* context, NoxSearchCriteria* criterion) override;
    void SearchOnSameLevel(const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                           NoxBaseUnknown* object, NoxSO* out) override;
    void Analyse(const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath, NoxBaseUnknown* object,
                 NoxSO* out, bool recurse) override;
    void Analyse(const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath, NoxBaseUnknown* object,
                 NoxSO* out) override;
    void Analyse(const NoxPathElement& fatherPath, NoxBaseUnknown* object, NoxSO* out) override;
    HRESULT GetListOfChildren(NoxBaseUnknown* object, NoxListValNoxBaseUnknown_var& children) override;
    HRESULT GetContextualListOfChildren(NoxBaseUnknown* object, NoxListValNoxBaseUnknown_var& children,
                                        ContextCase contextCase) override;
    NoxHandle<NoxPathElement> CreateModifiedPath(const NoxPathElement* path, const NoxPathElement* fatherModifiedPath,
                                                 NoxBaseUnknown* fatherObject) override;
    NoxHandle<NoxPathElement> CreateModifiedPath(const NoxPathElement* path) override;
    void DumpPath(const NoxString& label, const NoxPathElement* path) override;

    /// The start object of the walk in progress, when its scope is InWorkbench.
    static NoxBaseUnknown_var __rootInWorkbench_var;

protected:
    /// Asks the criterion about a cell whose father's path is `fatherPath`, and adds the path under which a selected
    /// cell is reported to `out`. Only during OptimizedSearch.
    void AnalyseTopology(const NoxPathElement& fatherPath, NoxBaseUnknown* cell, NoxSO* out);
    /// Adds the paths of cells that the topology service gave, as they lie below `fatherPath`.
    void FillSOFromTopology(const NoxPathElement& fatherPath, const NoxSO* in, NoxSO* out);

private:
    /// What the selected objects of one run share while SearchFromSelection searches below each in turn.
    class SelectedRun;
    /// The walk below an object, or below each object of a run in turn. It is the walk of the search's source file,
    /// which this header cannot name, under a name of the class's; being a member, it asks the class for the cells too.
    class Walker;

    void SearchFromSelection(const NoxPathElement& fatherPath, NoxSO& out);
    void SearchBelow(const NoxPathElement& selected, NoxSO& out);
    void SearchBelow(SelectedRun& run, const NoxPathElement& selected);
    /// Analyse through `walk`, for a selected object of a run when `run` is given; `fatherPath` is then the run's
    /// father path. Whoever makes the walk holds its context and criterion, whatever a search asked below sets in
    /// their place.
    void AnalyseThrough(Walker& walk, const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                        NoxBaseUnknown& object, NoxSO& out, bool recurse, SelectedRun* run);
    /// Tests the object that `walk` starts from, reports it, and walks below it if it `descends`.
    void WalkFrom(Walker& walk, const NoxPathElement& fatherPath, const NoxPathElement& fatherModifiedPath,
                  NoxBaseUnknown& object, NoxSO& out, bool descends, SelectedRun* run);
    /// The cells that the search for `criterion` reports at an object, before the object itself; nothing unless cells
    /// are wanted. The criterion is the walk's: a search asked again below the object lets go of this one's.
    void SearchTopology(NoxSearchCriteria& criterion, const NoxPathElement& fatherPath, NoxBaseUnknown& object,
                        NoxSO& out);
    /// AnalyseTopology for `criterion`.
    void AnalyseCell(NoxSearchCriteria& criterion, const NoxPathElement& fatherPath, NoxBaseUnknown& cell, NoxSO& out);

    /// Whether the objects of the last class and type asked have a search of their own, for the search in progress:
    /// each object searched from, such as each selected one, would otherwise be asked, and given an extension.
    struct OwnSearchAnswer {
        std::uint64_t search = 0;
        const NoxMetaClass* objectClass = nullptr;
        const NoxMetaClass* type = nullptr;
        bool hasOwnSearch = false;
    };

    NoxHandle<NoxSearchContext> _context;
    NoxHandle<NoxSearchCriteria> _criterion;
    OwnSearchAnswer _ownSearch;
};
