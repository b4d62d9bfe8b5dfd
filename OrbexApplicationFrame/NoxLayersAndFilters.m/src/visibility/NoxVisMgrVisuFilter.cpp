#include "NoxVisMgrVisuFilter.h"

#include "NoxApplyFilter.h"
#include "NoxCacheSetting.h"
#include "NoxCallbackManager.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxIDocumentFiltersDefinition.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxILinkableObject.h"
#include "NoxIVisProperties.h"
#include "NoxImmortal.h"
#include "NoxLayerNumber.h"
#include "NoxLayersFilter.h"
#include "NoxModelNotifications.h"
#include "NoxPathElement.h"
#include "NoxSettingRepository.h"
#include "NoxVisManager.h"
#include "NoxWeak.h"
#include "apply/ApplyMode.h"
#include "layers/LayerNumbers.h"

#include <algorithm>
#include <optional>

using nox::layers::NoneNumber;

namespace {

constexpr std::string_view kAllVisible = "*";
constexpr std::string_view kCurrentLayerOnly = "$";
constexpr int kUnknownLayer = -1;

/// The filter and current layer that apply, neither with a reference.
struct Applicable {
    NoxLayersFilter* filter = nullptr;
    NoxLayer* layer = nullptr;
};

Applicable OfDocument(NoxDocument& document) {
    Applicable applicable;
    if (const auto filters = NoxQuery<NoxIDocumentFiltersDefinition>(&document)) {
        filters->GetCurrentFilter(applicable.filter);
    }
    if (const auto layers = NoxQuery<NoxIDocumentLayersDefinition>(&document)) {
        layers->GetCurrentLayer(applicable.layer);
    }
    return applicable;
}

Applicable ClassWide() {
    return {NoxLayersFilter::GetCurrentFilter(0), NoxLayer::GetCurrentLayer()};
}

/// A cache setting is made once; one that could not be made counts as active.
bool IsActive(const NoxHandle<NoxCacheSetting>& setting) {
    return !setting || setting->GetActivationMode() != 0;
}

const NoxHandle<NoxCacheSetting>& DecisionCacheSetting() {
    static const NoxHandle<NoxCacheSetting> setting = NoxAdopt(NoxCacheSetting::CreateCacheSetting(nullptr));
    return setting;
}

const NoxHandle<NoxCacheSetting>& LookupCacheSetting() {
    static const NoxHandle<NoxCacheSetting> setting = NoxAdopt(NoxCacheSetting::CreateCacheSetting(nullptr));
    return setting;
}

bool FileBeingOpened() {
    return NoxFileOpenProgress::IsFileOpenInProgress() == 1;
}

NoxDocument* DocumentOf(const NoxBaseUnknown* object) {
    const auto linkable = NoxQuery<NoxILinkableObject>(const_cast<NoxBaseUnknown*>(object));
    return linkable ? linkable->GetDocument() : nullptr;
}

/// An editor that a lookup takes into account: one with a window, or any while only the settings' filters count.
bool IsCounted(const NoxFrmEditor& editor) {
    return editor.GetWindowCount() != 0 || NoxApfIsSettingsOnly();
}

/// An element of the path, from the leaf up, that lies in the document. Reads the path where it is: the question
/// runs for every representation, and a copy would cost an allocation each time.
bool PathReaches(const NoxPathElement& path, const NoxDocument* document) {
    return std::any_of(path.rbegin(), path.rend(), [document](const NoxBaseUnknown* element) {
        return element && DocumentOf(element) == document;
    });
}

/// The apply mode of the filter settings, read again only after their repository has changed: a lookup runs for
/// every representation, and reading the settings costs as much as the rest of it. Empty when the settings cannot
/// be reached.
class ApplyModeWatch {
public:
    ApplyModeWatch() {
        if (const NoxSettingRepository* const repository =
                NoxSettingRepository::GetRepository(NoxIApfFilterSettingAtt::kRepository)) {
            AddCallback(&_subscriber, repository->GetPublisher(), NoxSettingRepository::kUpdatedEvent,
                        [this] { _stale = true; });
        }
    }

    std::optional<int> Get() {
        if (_stale) {
            _mode = nox::layers::ReadApplyFilterMode();
            _stale = false;
        }
        return _mode;
    }

private:
    NoxEventSubscriber _subscriber;
    bool _stale = true;
    std::optional<int> _mode;
};

std::optional<int> ApplyMode() {
    return NoxImmortal<ApplyModeWatch>().Get();
}

/// The answer of the last lookup that could keep it. Editor and document are watched, so that one that closes is
/// forgotten, and a new one at its address is never taken for it.
class LookupCache {
public:
    NoxDocument* GetDocument() const {
        NoxDocument* const document = _document.get();
        return document && !document->IsNull() ? document : nullptr;
    }
    const NoxFrmEditor* GetEditor() const { return _editor.get(); }
    bool HasPath(const NoxPathElement& path) const { return path == _activePath; }

    void Clear(int editorCount) {
        _document.reset();
        _editor.reset();
        _editorCount = editorCount;
    }
    void Keep(NoxFrmEditor& editor, const NoxPathElement& path, NoxDocument* document) {
        _editor = &editor;
        _activePath = path;
        _document = document;
    }
    void KeepDocument(NoxDocument* document) { _document = document; }

    int _applyFilterMode = NoxIApfFilterSettingAtt::kGlobalFilters;
    int _editorCount = 0;

private:
    NoxWeak<NoxFrmEditor> _editor;
    NoxWeak<NoxDocument> _document;
    NoxPathElement _activePath;
};

LookupCache& Cache() {
    return NoxImmortal<LookupCache>();
}

using Editors = std::span<NoxFrmEditor* const>;

/// The cached answer, when the editors and the current editor's UI-active path have not changed.
NoxDocument* FromCache(NoxFrmEditor*& editor, Editors editors) {
    LookupCache& cache = Cache();
    if (static_cast<int>(editors.size()) != cache._editorCount ||
        cache._applyFilterMode != NoxIApfFilterSettingAtt::kGlobalFilters) {
        return nullptr;
    }
    NoxDocument* const cached = cache.GetDocument();
    if (!cached) {
        return nullptr;
    }
    if (editor) {
        return cache.GetEditor() == editor && cache.HasPath(editor->GetActivePath()) ? cached : nullptr;
    }
    NoxFrmEditor* showing = nullptr;
    if (Succeeded(NoxAfrGetEditorFromDocument(cached, showing)) && !showing) {
        return cached;
    }
    editor = showing;
    return nullptr;
}

NoxFrmEditor* FindEditorShowing(const NoxDocument* document, NoxFrmEditor* current, Editors editors) {
    if (!document) {
        return nullptr;
    }
    if (current && (current->GetDocument() == document || PathReaches(current->GetActivePath(), document))) {
        return current;
    }
    NoxFrmEditor* reaching = nullptr;
    for (NoxFrmEditor* const editor : editors) {
        if (!editor || !IsCounted(*editor)) {
            continue;
        }
        if (editor->GetDocument() == document) {
            return editor;
        }
        if (!reaching && PathReaches(editor->GetActivePath(), document)) {
            reaching = editor;
        }
    }
    return reaching;
}

/// Global mode for an object: the document of the editor that shows it, else the first editor's that shows no
/// UI-active object. Null when none fits.
NoxDocument* InGlobalMode(const NoxDocument* own, NoxFrmEditor* current, Editors editors) {
    LookupCache& cache = Cache();
    if (NoxFrmEditor* const showing = FindEditorShowing(own, current, editors)) {
        NoxDocument* const answer = showing->GetDocument();
        if (editors.size() == 1) {
            cache.Keep(*showing, showing->GetActivePath(), answer);
        }
        return answer;
    }
    for (NoxFrmEditor* const editor : editors) {
        if (!editor) {
            continue;
        }
        const bool withoutActivePath = editor->GetActivePath().GetSize() == 0;
        const bool opening = IsActive(LookupCacheSetting()) && FileBeingOpened() && editor->GetWindowCount() == 0;
        if ((opening && withoutActivePath) || (IsCounted(*editor) && withoutActivePath)) {
            cache.KeepDocument(editor->GetDocument());
            return editor->GetDocument();
        }
    }
    return nullptr;
}

/// The document of the first element of the editor's UI-active path that lies in one, else the editor's own.
NoxDocument* OfActivePath(NoxFrmEditor& editor) {
    const NoxPathElement path = editor.GetUIActiveObject();
    if (const auto linkable = path.FindElement<NoxILinkableObject>()) {
        NoxDocument* const answer = linkable->GetDocument();
        Cache().Keep(editor, path, answer);
        return answer;
    }
    return editor.GetDocument();
}

NoxDocument* WithEditor(NoxDocument* own, NoxFrmEditor& editor, int mode, Editors editors) {
    NoxDocument* const document = editor.GetDocument();
    if (document && mode == NoxIApfFilterSettingAtt::kGlobalFilters) {
        return document;
    }
    if (document && own) {
        for (NoxFrmEditor* const other : editors) {
            if (other && IsCounted(*other) && other->GetDocument() == own) {
                Cache().Keep(*other, other->GetActivePath(), own);
            }
        }
        return own;
    }
    return OfActivePath(editor);
}

} // namespace

NoxVisMgrVisuFilter::NoxVisMgrVisuFilter() {
    void* settings = nullptr;
    if (Succeeded(GetNoxApfFilterSettingCtrl(IID_NoxIApfFilterSettingAtt, &settings)) && settings) {
        _settings = NoxAdopt(static_cast<NoxIApfFilterSettingAtt*>(settings));
    }
}

NoxDocument* NoxVisMgrVisuFilter::GetDocument(const NoxBaseUnknown* object) {
    NoxFrmEditor* editor = NoxFrmEditor::GetCurrentEditor();
    const Editors editors = NoxFrmContext::GetActiveEditors();
    if (NoxDocument* const cached = FromCache(editor, editors)) {
        return cached;
    }
    LookupCache& cache = Cache();
    cache.Clear(static_cast<int>(editors.size()));
    // Asked once: each interface query costs about as much as the rest of a lookup.
    NoxDocument* const own = object ? DocumentOf(object) : nullptr;
    int mode = NoxIApfFilterSettingAtt::kGlobalFilters;
    if (const std::optional<int> stored = ApplyMode()) {
        mode = *stored;
        // Without an editor a drawing is filtered by its own definitions.
        if (mode == NoxIApfFilterSettingAtt::kGlobalFilters && !editor && own && own->IsAKindOf("NoxDrawing")) {
            mode = NoxIApfFilterSettingAtt::kDocumentFilters;
        }
        cache._applyFilterMode = mode;
    }
    if (mode == NoxIApfFilterSettingAtt::kGlobalFilters && object) {
        if (NoxDocument* const answer = InGlobalMode(own, editor, editors)) {
            return answer;
        }
    }
    if (editor) {
        return WithEditor(own, *editor, mode, editors);
    }
    return own;
}

int NoxVisMgrVisuFilter::GetLayerNumber(const NoxBaseUnknown* object) {
    auto* const asked = const_cast<NoxBaseUnknown*>(object);
    if (const auto layer = NoxQuery<NoxILayer>(asked)) {
        return static_cast<int>(layer->GetLayer());
    }
    if (const auto properties = NoxQuery<NoxIVisProperties>(asked)) {
        NoxVisPropertiesValues values;
        unsigned number = 0;
        if (properties->GetPropertiesAtt(values, NoxVPLayer) == S_OK && values.GetLayer(number) == S_OK) {
            return static_cast<int>(number);
        }
    }
    return NoneNumber();
}

HRESULT NoxVisMgrVisuFilter::IsVisible(const NoxBaseUnknown* object, int layer) {
    if (layer == NoneNumber()) {
        return S_OK;
    }
    NoxDocument* const document = GetDocument(object);
    if (IsActive(DecisionCacheSetting()) && FileBeingOpened() && document && document->IsAKindOf("NoxProduct")) {
        return S_OK;
    }
    const Applicable applicable = document ? OfDocument(*document) : ClassWide();
    const int current = applicable.layer ? applicable.layer->GetNumber() : NoneNumber();
    NoxLayersFilter* const filter = applicable.filter;
    if (!filter || filter->GetStoredContents() == kAllVisible) {
        return S_OK;
    }
    if (layer < 0) {
        layer = GetLayerNumber(object);
    }
    if (layer == NoneNumber() || layer == current) {
        return S_OK;
    }
    if (filter->GetStoredContents() == kCurrentLayerOnly) {
        return E_FAIL;
    }
    return filter->MatchesLayer(layer);
}

HRESULT NoxVisMgrVisuFilter::SaveCurrentLayer(unsigned number) {
    NoxDocument* const document = GetDocument(nullptr);
    const auto definition = NoxQuery<NoxIDocumentLayersDefinition>(document);
    if (!definition) {
        return E_FAIL;
    }
    NoxLayer* layer = nullptr;
    const HRESULT result = definition->GetLayerFromNumber(static_cast<int>(number), layer);
    if (!layer && static_cast<int>(number) != NoneNumber()) {
        return result;
    }
    definition->SetCurrentLayer(layer);
    NoxLayer::SetCurrentLayer(layer, 0);
    if (NoxVisManager* const manager = NoxVisManager::GetVisManager()) {
        manager->Commit(NoxModifyLayerFilter());
    }
    return result;
}

HRESULT NoxVisMgrVisuFilter::LoadCurrentLayer(unsigned* number) {
    if (!number) {
        return E_FAIL;
    }
    const auto definition = NoxQuery<NoxIDocumentLayersDefinition>(GetDocument(nullptr));
    if (!definition) {
        return E_FAIL;
    }
    NoxLayer* layer = nullptr;
    const HRESULT result = definition->GetCurrentLayer(layer);
    *number = static_cast<unsigned>(layer ? layer->GetNumber() : NoneNumber());
    NoxLayer::SetCurrentLayer(layer, 0);
    return result;
}

void NoxVisMgrVisuFilter::SetModelFilter(std::vector<std::uint8_t> table) {
    _modelFilter = std::move(table);
}

HRESULT NoxVisMgrVisuFilter::GetModelFilter(std::span<const std::uint8_t>& table) {
    if (_modelFilter.empty()) {
        return E_FAIL;
    }
    table = _modelFilter;
    return S_OK;
}

HRESULT NoxVisMgrVisuFilterOnLGR::GetVisibleLayerList(NoxRawCollint* list) {
    if (!list) {
        return E_FAIL;
    }
    NoxDocument* const document = NoxVisMgrVisuFilter::GetDocument(nullptr);
    const Applicable applicable = !FileBeingOpened() && document ? OfDocument(*document) : ClassWide();
    NoxLayersFilter* const filter = applicable.filter;
    // No filter, and contents that are no query, show every layer; "$" and " " show the current one alone.
    const NoxUnicodeString contents = filter ? filter->GetContents(0) : NoxUnicodeString(kAllVisible);
    if (contents == kAllVisible || contents.IsEmpty() ||
        (!NoxLayersFilter::IsSpecialContents(contents) && !filter->GetCriteria())) {
        list->Append(NoneNumber());
        return S_OK;
    }
    filter->GetVisibleLayerList(list);
    if (applicable.layer && applicable.layer->GetNumber() != kUnknownLayer) {
        list->Append(applicable.layer->GetNumber());
    }
    return S_OK;
}
