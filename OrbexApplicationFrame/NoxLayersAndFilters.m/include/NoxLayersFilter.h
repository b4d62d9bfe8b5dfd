#pragma once

#include "NoxLayer.h"

#include <memory>
#include <vector>

#include "NoxSearchCriteria.h"

/// A named query over layer numbers that decides which layers are drawn. Its contents are "*" (all visible), "$" (only
/// the current layer), empty (no filter applied), " " (no layer visible) or a query of layer comparisons.
///
/// Ownership: the list that a filter is made for keeps the reference that its constructor gives, and Remove gives it
/// back. The current filter holds a reference of its own. The built-ins are found in their list, never owned apart.
class NOX_API NoxLayersFilter : public NoxBaseUnknown {
    NOX_CLASS(NoxLayersFilter, NoxBaseUnknown);

    static constexpr char kUnlocked = 'v';
    /// How SetContents takes a text: kKeep stores one that does not decode; kDecode needs it to decode; kLocalized
    /// also turns the user's words into the stored ones first.
    enum ContentsMode : int { kKeep = 0, kDecode = 1, kLocalized = 2 };

    /// With `global` the filter joins the global list; in both cases that list is its owner.
    explicit NoxLayersFilter(int global = 1);
    /// A name that is empty or taken gives the automatic name. A null list means none.
    NoxLayersFilter(NoxListPtrNoxLayersFilter* list, const NoxUnicodeString& name, const NoxUnicodeString& contents,
                    int mode, int flag);
    NoxLayersFilter(const NoxLayersFilter&) = delete;
    NoxLayersFilter& operator=(const NoxLayersFilter&) = delete;
    ~NoxLayersFilter() override;

    NoxUnicodeString GetName() const { return _name; }
    /// E_FAIL when a filter of the owner list (else of the global list) has the name. An empty name is accepted.
    HRESULT SetName(const NoxUnicodeString& name, int unused = 0);
    char GetLock() const { return _lock; }
    void SetLock(char lock, int /*unused*/ = 0) { _lock = lock; }
    bool IsGlobal() const { return _global; }
    NoxListPtrNoxLayersFilter* GetOwnerList() const { return _owner; }
    /// Forgets the list without leaving it: for a filter kept after its list is gone.
    void ForgetOwnerList() { _owner = nullptr; }

    /// With `convert`, a query in its stored, language-neutral words; else as it was set.
    NoxUnicodeString GetContents(int convert) const;
    /// The contents as they were set, without a copy: for the questions asked at every redraw.
    const NoxUnicodeString& GetStoredContents() const { return _contents; }
    /// A text that decodes to layer criteria becomes the contents and its criterion. Else, with kKeep, the text is
    /// stored as it is and the filter has no criterion; in the other modes the contents become "*" and the answer is
    /// E_FAIL. With `flag`, the user is told what is wrong. The last argument has no effect.
    HRESULT SetContents(const NoxUnicodeString& text, int mode, int flag, int unused = 0);
    unsigned char HasContentChanged() const { return _changed; }
    void SetApplyDone() { _changed = 0; }
    /// The criterion that the contents decode to, with a reference for the caller; null when they decode to none.
    NoxHandle<NoxSearchCriteria> GetCriteria();
    /// Rebuilds the contents from the visible layers.
    HRESULT SetContentsFromList();

    /// S_OK when the contents show objects of the layer: the answer of the criterion, read from a table that is made
    /// once for each change of contents, so that it costs the same for any query. " " shows no layer; contents without
    /// a criterion show every one.
    HRESULT MatchesLayer(int number);

    /// The layers that the contents accept, ascending unless they were set in another order; none for contents without
    /// a criterion. E_FAIL for null.
    HRESULT GetVisibleLayerList(NoxRawCollint* list);
    /// Makes the contents the layers of the list, " " for none, and hands the list in use to a document that keeps
    /// its own filters.
    HRESULT SetVisibleLayerList(const NoxRawCollint* list, int notify);
    /// S_FALSE when the number is there already; E_FAIL above the maximum. With `notify`, the contents follow.
    HRESULT AddLayer(int number, int notify);
    HRESULT AddLayer(const NoxLayer* layer);
    /// S_FALSE when the number is not there. With `notify`, the contents follow; an empty list gives empty contents.
    HRESULT RemoveLayer(int number, int notify);
    /// Takes the layer out of the visible layers alone: the contents stay.
    HRESULT RemoveLayer(const NoxLayer* layer);
    void SetListOfLayers(const NoxListPtrNoxLayer* layers);
    void SetLayersVisibility(int /*unused*/) {}

    /// The built-ins of the list, made in it when missing; of the global list without one.
    static NoxLayersFilter* GetAllFilter(NoxListPtrNoxLayersFilter* list);
    static NoxLayersFilter* GetLayCurFilter(NoxListPtrNoxLayersFilter* list);
    static NoxLayersFilter* GetNoneFilter(NoxListPtrNoxLayersFilter* list);

    /// Exact matches in the list, else in the global list.
    static NoxLayersFilter* GetFilterFromName(const NoxListPtrNoxLayersFilter* list, const NoxUnicodeString& name);
    static NoxLayersFilter* GetFilterFromContent(const NoxListPtrNoxLayersFilter* list,
                                                 const NoxUnicodeString& contents);
    static NoxLayersFilter* GetFilterFromList(const NoxUnicodeString& name) { return GetFilterFromName(nullptr, name); }
    /// "Filter001", "Filter002" ...: the first that the list lacks. Empty without a list.
    static NoxUnicodeString AutomaticName(NoxListPtrNoxLayersFilter* list);

    /// The list that the dialogs and the clean-up work on: with a current editor that of the definition of the
    /// document that the filter commands work on, which may be none; else the global list.
    static NoxListPtrNoxLayersFilter* GetListOfFilters();
    static NoxListPtrNoxLayersFilter* GetGlobalList() { return _globalListOfFilters; }

    /// Without `settingsFree` a filter not yet set is read from the stored current name; with it, the all-visible one.
    static NoxLayersFilter* GetCurrentFilter(unsigned char settingsFree);
    /// With `documentFlag` the document that the filter commands work on takes it too; the criterion of the current
    /// filter is rebuilt; with `notify` and a current editor, NoxModifyLayerFilter is committed.
    static void SetCurrentFilter(NoxLayersFilter* filter, int documentFlag, int notify);

    /// Gives the owner list's reference back; with `fromList` the filter leaves its list first. A removed current
    /// filter leaves no current filter behind.
    static void Remove(NoxLayersFilter* filter, int fromList, int unused = 0);
    static void RemoveAll();
    static void EmptyList() { RemoveAll(); }

    static bool IsSpecialContents(const NoxUnicodeString& contents);
    /// Whether a text can be a filter's contents: special ones, or a query of layer criteria.
    static bool IsValidContents(const NoxUnicodeString& contents);
    /// The contents that a list of layer numbers gives: "layer = 1 + " line break "layer = 5".
    static NoxUnicodeString ListText(const NoxRawCollint& numbers);

private:
    struct BuiltIn;
    static NoxLayersFilter* GetBuiltIn(const BuiltIn& builtIn, NoxListPtrNoxLayersFilter* list);
    static void EmptyCurrentFiltersList();
    static void SubscribeToClosings();
    static void OnDocumentCloseCB();

    /// Decodes the text; a criterion that is not one of layers counts as none.
    static NoxHandle<NoxSearchCriteria> GetSearchCriteriat(const NoxUnicodeString& text, int flag);
    /// The criterion of the contents, decoded once for each change of them.
    NoxSearchCriteria* Criterion();
    /// `keepList`: the contents were made from the visible layers, which stay as they are.
    HRESULT StoreContents(const NoxUnicodeString& text, int mode, int flag, bool keepList);
    HRESULT GetListFromContents(NoxRawCollint* list);
    NoxRawCollint* VisibleLayers();
    void ContentsFromVisibleLayers(int notify);

    NoxUnicodeString _name;
    NoxUnicodeString _contents;
    char _lock = kUnlocked;
    NoxListPtrNoxLayersFilter* _owner = nullptr;
    bool _global = true;
    unsigned char _changed = 0;
    NoxHandle<NoxSearchCriteria> _criterion;
    bool _decoded = false;
    std::unique_ptr<NoxRawCollint> _visibleLayers;
    /// One entry for each layer from 0 to the maximum: whether the criterion accepts it. Empty until first asked.
    std::vector<bool> _accepted;

    static NoxListPtrNoxLayersFilter* _globalListOfFilters;
    static NoxLayersFilter* _AllFilter;
    static NoxLayersFilter* _LayCurFilter;
    static NoxLayersFilter* _NoneFilter;
    static NoxHandle<NoxLayersFilter> _CurrentFilter;
    /// Filters read from the settings only to serve as current filter, one reference each.
    static NoxList<NoxHandle<NoxLayersFilter>>* _listForCurrentFilters;
    static bool _CallBackAdded;
    /// The global filters are read again from the settings of the next session.
    static const NoxAtSessionEnd _forgetSession;
};
