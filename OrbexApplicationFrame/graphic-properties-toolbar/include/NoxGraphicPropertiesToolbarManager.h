#pragma once

#include "NoxCallbackManager.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxPathElement.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class NoxCSO;
class NoxFrmEditor;
class NoxDocument;
class NoxSO;

/// The one object behind every graphic-properties header. It follows the current editor's selection and keeps its
/// paths that have graphic properties (or a layer), so that each header can show their common value; it refreshes the
/// headers when that selection changes or another window becomes current. It keeps default creation values for an
/// editor that asks for its own, falling back to the global ones, extra paths that other code wants shown, and the
/// targets of the property painter.
///
/// The first header makes it and each header holds it; it goes with the last.
class NOX_API NoxGraphicPropertiesToolbarManager : public NoxEventSubscriber {
    NOX_CLASS(NoxGraphicPropertiesToolbarManager, NoxEventSubscriber);

    NoxGraphicPropertiesToolbarManager(const NoxGraphicPropertiesToolbarManager&) = delete;
    NoxGraphicPropertiesToolbarManager& operator=(const NoxGraphicPropertiesToolbarManager&) = delete;

    /// Null while no header lives.
    static NoxGraphicPropertiesToolbarManager* GetManager();

    /// Following the selection: on at first; off also forgets what was followed.
    void AttachCSO();
    void DetachCSO();

    /// Shows the followed and extra paths in every header of the kind, every header for NoxGptbUnknown.
    void UpdateToolbar(unsigned long sensitivity, NoxGptbTypeEnum kind);

    /// Paths shown besides the selection. A path already there is not added again. A non-zero `refresh` ends with
    /// UpdateToolbar(8, 0).
    void AddElement(NoxPathElement* path, int refresh);
    void AddElements(const std::vector<NoxPathElement*>& paths, int refresh);
    /// The very path, else the first that is equal to it.
    void RemoveElement(NoxPathElement* path, int refresh);
    void RemoveElements(const std::vector<NoxPathElement*>& paths, int refresh);
    void Empty(int refresh);

    /// The current editor's own defaults when it has them, else the global ones. All answer S_OK.
    HRESULT GetDefaultCreationColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& set);
    HRESULT GetDefaultCreationOpacity(unsigned& opacity, unsigned& set);
    HRESULT GetDefaultCreationLineType(unsigned& lineType, unsigned& set);
    HRESULT GetDefaultCreationWidth(unsigned& width, unsigned& set);
    HRESULT GetDefaultCreationSymbolType(unsigned& symbol, unsigned& set);
    HRESULT GetDefaultCreationRenderingStyle(int& style, unsigned& set);
    /// With `refresh`, and nothing followed or extra, the headers of the kind show the new value.
    HRESULT SetDefaultCreationColor(unsigned red, unsigned green, unsigned blue, unsigned set, unsigned refresh);
    HRESULT SetDefaultCreationOpacity(unsigned opacity, unsigned set, unsigned refresh);
    HRESULT SetDefaultCreationLineType(unsigned lineType, unsigned set, unsigned refresh);
    HRESULT SetDefaultCreationWidth(unsigned width, unsigned set, unsigned refresh);
    HRESULT SetDefaultCreationSymbolType(unsigned symbol, unsigned set, unsigned refresh);
    HRESULT SetDefaultCreationRenderingStyle(int style, unsigned set, unsigned refresh);
    /// The default creation colour without its set flag.
    HRESULT GetStandardColor(unsigned& red, unsigned& green, unsigned& blue, int unused);

    /// Gives the editor of `document` (the current one when null) defaults of its own, starting from the global ones,
    /// or takes them away. E_FAIL without an editor.
    HRESULT ActivateLocalCreationDefaults(unsigned activate, NoxDocument* document);

    /// The headers of a kind, from the n-th (from 1) in the order they came; a negative n means all for the setters.
    /// A getter answers E_FAIL when it reaches none; a setter answers what the last header called answered.
    HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue, int& sensitivity, int n);
    HRESULT GetOpacity(unsigned& opacity, int& sensitivity, int n);
    HRESULT GetWidth(unsigned& width, int& sensitivity, int n);
    HRESULT GetLineType(unsigned& lineType, int& sensitivity, int n);
    HRESULT GetSymbolType(unsigned& symbol, int& sensitivity, int n);
    HRESULT GetRenderingStyle(int& style, int& sensitivity, int n);
    HRESULT GetLayer(unsigned& layer, int& sensitivity, int n);
    HRESULT SetColor(unsigned red, unsigned green, unsigned blue, int sensitivity, int n);
    HRESULT SetOpacity(unsigned opacity, int sensitivity, int n);
    HRESULT SetWidth(unsigned width, int sensitivity, int n);
    HRESULT SetLineType(unsigned lineType, int sensitivity, int n);
    HRESULT SetSymbolType(unsigned symbol, int sensitivity, int n);
    HRESULT SetRenderingStyle(int style, int sensitivity, int n);
    HRESULT SetLayer(unsigned layer, int sensitivity, int n);
    HRESULT AddOtherType(const NoxString& name, int value, int n);

private:
    friend class NoxGraphicPropertiesHeader;
    friend class NoxCmdVPPainter;
    /// The tests of the path lists.
    friend class PathListTest;

    /// The default creation values, in the order of the token's fields. A colour is 0xRRGGBB.
    enum DefaultSlot { ColorDefault, OpacityDefault, LineTypeDefault, WidthDefault, SymbolDefault, StyleDefault };
    static constexpr int kDefaultSlots = 6;

    /// The values of one editor that has defaults of its own, and their set flags.
    struct NoxDefaultGraphicPropertiesToken {
        NoxFrmEditor* editor = nullptr;
        std::array<unsigned, kDefaultSlots> values{};
        std::array<unsigned, kDefaultSlots> set{};
    };

    /// An ordered list of held paths. An indexed one holds each pointer once; the other may hold one twice.
    ///
    /// A removal leaves a hole, found through an index of each path's last slot, and the holes are closed in one
    /// pass once they are a share of the slots, or before the paths are read: a path leaves in constant time,
    /// amortised. An unindexed list builds that index only at its first removal of a few paths, so that a list that
    /// only grows, or is emptied in bulk, costs no more than its paths.
    class PathList {
    public:
        explicit PathList(bool indexed) : _indexed(indexed), _tracked(indexed) {}

        const NoxGraphicPathList& Paths() const;
        std::size_t Size() const { return _paths.size() - _holes; }
        /// Indexed lists only.
        bool Contains(const NoxPathElement* path) const { return _last.contains(path); }
        /// An indexed list ignores a path that it holds. Null is never held.
        void Append(NoxPathElement* path);
        /// The last occurrence of each, as a search from the end finds it.
        void RemoveAll(const std::unordered_set<const NoxPathElement*>& paths);
        void Clear();
        void AppendTo(NoxGraphicPathList& list) const;

    private:
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        /// The holes are closed when they are at least one slot in this many.
        static constexpr std::size_t kSlotsAHole = 4;

        void Track();
        /// Records the path of a new last slot; false if the path was held already.
        bool Index(const NoxPathElement* path, std::size_t slot);
        void RemoveByScan(const std::unordered_set<const NoxPathElement*>& paths);
        void RemoveByIndex(const std::unordered_set<const NoxPathElement*>& paths);
        void CloseHoles() const;

        /// Removed paths leave null slots.
        mutable NoxGraphicPathList _paths;
        /// While tracked: each path's last slot, and for each slot the one of the same path before it, or kNone.
        mutable std::unordered_map<const NoxPathElement*, std::size_t> _last;
        mutable std::vector<std::size_t> _earlier;
        mutable std::size_t _holes = 0;
        bool _indexed;
        bool _tracked;
    };

    NoxGraphicPropertiesToolbarManager();
    ~NoxGraphicPropertiesToolbarManager() override;

    static void SetManager(NoxGraphicPropertiesToolbarManager* manager);

    int UpdateHeaderList(NoxGraphicPropertiesHeader* header);
    int RemoveHeaderFromList(NoxGraphicPropertiesHeader* header);
    /// The followed paths, then the extra ones: a copy.
    NoxGraphicPathList GetList() const;

    void AddCSOCB();
    void RemoveCSOCB();
    void EmptyCsoList();
    void PutCallBackFunctions();
    void ScanCSO(const NoxEvent& event);
    void WindowActivated();
    void UpdateDefaultActivationHeader();

    /// The headers of the kind from the n-th, or all of them for a negative n.
    std::vector<NoxGraphicPropertiesHeader*> GetHeaders(NoxGptbTypeEnum kind, int n) const;
    template <class Call>
    HRESULT CallHeaders(NoxGptbTypeEnum kind, int n, const Call& call) const;
    NoxDefaultGraphicPropertiesToken* GetDefaultToken(NoxFrmEditor* editor);
    void GetDefault(DefaultSlot slot, unsigned& value, unsigned& set);
    void SetDefault(DefaultSlot slot, unsigned value, unsigned set, unsigned refresh);

    HRESULT ActivatePainter();
    HRESULT FillPainter(NoxSO* set);
    HRESULT ApplyPainter(NoxPathElement* source);
    HRESULT EmptyPainter();

    PathList _followed{false};
    PathList _extra{true};
    NoxGraphicPathList _painterTargets;
    std::vector<NoxGraphicPropertiesHeader*> _headers;
    NoxHandle<NoxCSO> _cso;
    NoxCallback _csoSubscription = 0;
    NoxCallback _windowSubscription = 0;
    struct Flags {
        bool windowCallbackPending = true;
        bool following = false;
    } _flags;
    std::vector<NoxDefaultGraphicPropertiesToken> _tokens;

    static NoxGraphicPropertiesToolbarManager* _TheOne;
};
