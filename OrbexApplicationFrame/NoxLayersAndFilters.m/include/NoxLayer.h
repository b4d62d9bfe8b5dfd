#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxList.h"
#include "NoxNotification.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

class NoxDocument;
struct NoxAtSessionEnd;

class NoxLayer;
class NoxLayersFilter;

/// Ordered by number when it holds layers. A list owns nothing: who owns an element is said where the list is kept.
using NoxListPtrNoxLayer = NoxListPtr<NoxLayer>;
using NoxListPtrNoxLayersFilter = NoxListPtr<NoxLayersFilter>;

/// A numbered, named bucket of graphic objects. Number 0 is the general layer.
///
/// Ownership: the list that a layer is made for (its owner list) keeps the reference that its constructor gives, and
/// Remove gives it back. The current layer holds a reference of its own, so a removed current layer is never freed
/// under a reader. The destructor touches neither its list nor any filter.
class NOX_API NoxLayer : public NoxBaseUnknown {
    NOX_CLASS(NoxLayer, NoxBaseUnknown);

    /// The pending-change mark of the deferred mode of a layers definition.
    enum LayerStatus : int { kUnchanged = 0, kAdded = 1, kRenamed = 2, kToRemove = 3 };

    static constexpr char kUnlocked = 'v';

    /// With `global` the layer joins the global list, in number order; else it stands alone.
    explicit NoxLayer(int global = 1);
    /// A negative number takes the first free one of the list (-1 when none is free); an empty name the automatic name.
    /// A null list means none. The last argument has no effect.
    NoxLayer(NoxListPtrNoxLayer* list, int number, const NoxUnicodeString& name, const NoxUnicodeString& comment,
             int unused = 0);
    NoxLayer(const NoxLayer&) = delete;
    NoxLayer& operator=(const NoxLayer&) = delete;
    ~NoxLayer() override;

    NoxUnicodeString GetName() const { return _name; }
    NoxUnicodeString GetComment() const { return _comment; }
    int GetNumber() const { return _number; }
    char GetLock() const { return _lock; }
    LayerStatus GetStatus() const { return _status; }
    bool IsGlobal() const { return _global; }
    NoxListPtrNoxLayer* GetOwnerList() const { return _owner; }
    /// Forgets the list without leaving it: for a layer kept after its list is gone.
    void ForgetOwnerList() { _owner = nullptr; }

    /// E_FAIL for an empty name or one that a layer of the owner list has, this one included.
    HRESULT SetName(const NoxUnicodeString& name, int unused = 0);
    /// E_FAIL for a negative number, or one that a layer of the owner list has; the layer then keeps its place.
    HRESULT SetNumber(int number, int unused = 0);
    void SetComment(const NoxUnicodeString& comment, int /*unused*/ = 0) { _comment = comment; }
    void SetLock(char lock, int /*unused*/ = 0) { _lock = lock; }
    void SetStatus(LayerStatus status) { _status = status; }

    /// Loaded from the settings, or the current document, at the first call that finds fewer than two layers.
    static NoxListPtrNoxLayer* GetGlobalListOfLayers();
    static NoxLayer* GetLayerFromGlobalList(int number);
    static NoxLayer* GetLayerFromGlobalList(const NoxUnicodeString& name);
    /// Positions count from 1; 0 is not found.
    static int GetLayerFromList(const NoxListPtrNoxLayer* list, const NoxLayer* layer);
    static int GetLayerFromList(const NoxListPtrNoxLayer* list, const NoxUnicodeString& name);
    static NoxLayer* GetLayerFromList(const NoxListPtrNoxLayer* list, int number);
    /// The smallest number from 1 to the maximum that no layer of the list (else of the global list) has; -1 if none.
    static int FindNextFree(const NoxListPtrNoxLayer* list);
    /// "Layer 5", then "Layer 5 (1)" and so on while the list (else the global list) has the name.
    static NoxUnicodeString AutomaticName(int number, const NoxListPtrNoxLayer* list);

    static NoxLayer* GetGeneralLayer();
    static void SetGeneralLayer(NoxLayer* layer) { _GeneralLayer = layer; }
    static NoxUnicodeString GetNoneLayerName();

    /// Null while no layer is current. Outside that state, with nothing set, the general layer becomes current. When
    /// the current editor's document is another than last time, its current layer becomes this one, unnotified.
    static NoxLayer* GetCurrentLayer();
    /// With `notify`, a change commits NoxModifyLayerFilter. The none number, or a negative one, gives the none state;
    /// an unknown number makes a global layer of that number.
    static void SetCurrentLayer(int number, int notify);
    static void SetCurrentLayer(NoxLayer* layer, int notify);

    /// Gives the owner list's reference back; with `fromList` the layer leaves its list first. A removed current layer
    /// leaves the none state behind.
    static void Remove(NoxLayer* layer, int fromList);
    /// Empties the global list for a reload: the filters keep their visible layers.
    static void RemoveAll();

    /// While 1, loads and saves of the layers and filters do nothing.
    static int _ToInitialize;
    /// The platform's none number, for other libraries.
    static int NoneRad;

private:
    void AddIntoList();
    static void CommitLayerFilterChange();
    /// Takes the current layer of the current editor's document when that document changed since the last time.
    static void FollowCurrentDocument();

    NoxListPtrNoxLayer* _owner = nullptr;
    NoxUnicodeString _name;
    NoxUnicodeString _comment;
    int _number = 0;
    bool _global = true;
    char _lock = kUnlocked;
    LayerStatus _status = kUnchanged;

    static NoxListPtrNoxLayer* _GlobalListOfLayers;
    static int _alreadyLoaded;
    static NoxHandle<NoxLayer> _CurrentLayer;
    static int _LayerNoneIsCurrent;
    static NoxLayer* _GeneralLayer;
    static NoxUnicodeString _NoneLayerName;
    /// The document whose current layer was last read or set.
    static NoxWeak<NoxDocument> _lastDocument;
    /// The global layers are read again from the settings of the next session.
    static const NoxAtSessionEnd _forgetSession;
};

/// Sent on the current editor's callback manager when a layers definition sets its current layer.
NOX_NOTIFICATION(NoxCurrentLayerNotification, NoxNotification);
/// Sent by the current-layer combo to its father when a layer is chosen.
NOX_NOTIFICATION(NoxApplyLayerNotification, NoxNotification);
/// Declared for a change of the current filter; nobody sends it.
NOX_NOTIFICATION(NoxCurrentFilterNotification, NoxNotification);
