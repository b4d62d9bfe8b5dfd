/*
 * Makes a named filter the current one of a document, and reports the current one back, through
 * the document's filters definition. NoxApplyFilter lets MakeFilter find or make the filter, hands
 * the visualization manager a layer table when there is no current editor, then sets the filter
 * class-wide and in the definition. The apply mode, read through the settings controller and
 * written to the repository, decides which document NoxGetFiltersTargetDocument gives.
 * NoxApplyFilter and NoxGetCurrentFilter also raise a shared flag that NoxApfIsSettingsOnly
 * reports.
 */
#include "NoxApplyFilter.h"

#include "NoxDocument.h"
#include "NoxEnvironment.h"
#include "NoxFrmEditor.h"
#include "NoxIApfFilterSettingAtt.h"
#include "NoxIDocumentFiltersDefinition.h"
#include "NoxILinkableObject.h"
#include "NoxIVisuFilter.h"
#include "NoxLayersFilter.h"
#include "NoxPathElement.h"
#include "NoxSettingRepository.h"
#include "NoxVisManager.h"
#include "apply/ApplyMode.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kAllVisible = "*";
constexpr std::string_view kCurrentLayerOnly = "$";
constexpr std::string_view kModeKey = "ApplyFilterMode";

// The model filter table covers the layers from 0 to this one.
constexpr int kLastTableLayer = 254;
constexpr std::uint8_t kTableVisible = 255;

// Raised on entry to NoxApplyFilter and NoxGetCurrentFilter, before their checks, so even a call
// that fails leaves it set. Only the session-end handler below lowers it.
bool settingsOnly = false;
const NoxAtSessionEnd forgetSettingsOnly([] { settingsOnly = false; });

// Byte n tells whether layer n is visible, for a picture made without an editor.
std::vector<std::uint8_t> ModelFilterTable(NoxLayersFilter& filter) {
    // The all-visible contents fill the table directly, without asking the filter for a list;
    // other contents, "$" included, go through GetVisibleLayerList.
    if (filter.GetContents(0) == kAllVisible) {
        return std::vector<std::uint8_t>(kLastTableLayer + 1, kTableVisible);
    }
    std::vector<std::uint8_t> table(kLastTableLayer + 1, 0);
    NoxRawCollint visible;
    filter.GetVisibleLayerList(&visible);
    for (const int layer : visible) {
        // The range test keeps the write inside the 255 bytes: with visible layers 3 and 300, byte
        // 3 becomes 255 and 300 is dropped.
        if (layer >= 0 && layer <= kLastTableLayer) {
            table[static_cast<std::size_t>(layer)] = kTableVisible;
        }
    }
    return table;
}

void HandOverModelFilter(NoxLayersFilter& filter) {
    if (const auto visuFilter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager())) {
        visuFilter->SetModelFilter(ModelFilterTable(filter));
    }
}

// The filter to apply: the one of that name, given the contents unless it is a built-in one.
NoxLayersFilter* MakeFilter(NoxIDocumentFiltersDefinition& definition, const NoxUnicodeString& name,
                            const NoxUnicodeString& contents) {
    NoxLayersFilter* named = nullptr;
    definition.GetFilterFromName(name, named);
    const NoxUnicodeString stored = named ? named->GetContents(0) : NoxUnicodeString();
    // A built-in filter is returned as it stands and the contents asked for are ignored: a name
    // that stores "*" still shows every layer. An unknown name gives empty contents here and goes
    // on to be made.
    if (stored == kAllVisible || stored == kCurrentLayerOnly) {
        return named;
    }
    // Contents that do not decode would be stored as "*", so the caller would see every layer where it asked for
    // some, and lose the filter of that name.
    if (!NoxLayersFilter::IsValidContents(contents)) {
        return nullptr;
    }
    // Removal waits until the new contents are known to decode, and comes before AddFilter so that
    // the name is free for the new filter.
    if (named) {
        definition.RemoveFilter(named);
    }
    NoxLayersFilter* made = nullptr;
    definition.AddFilter(made, name, contents, NoxLayersFilter::kDecode, 0);
    return made;
}

// Answers false when the list cannot be had, so that NoxApplyFilter then leaves the previous
// filter alone.
bool IsListed(NoxIDocumentFiltersDefinition& definition, const NoxLayersFilter* filter) {
    NoxListPtrNoxLayersFilter* list = nullptr;
    return Succeeded(definition.GetListOfFilters(list)) && list && list->Contains(const_cast<NoxLayersFilter*>(filter));
}

} // namespace

std::optional<int> nox::layers::ReadApplyFilterMode() {
    void* result = nullptr;
    if (Failed(GetNoxApfFilterSettingCtrl(IID_NoxIApfFilterSettingAtt, &result)) || !result) {
        return std::nullopt;
    }
    const auto settings = NoxAdopt(static_cast<NoxIApfFilterSettingAtt*>(result));
    int mode = NoxIApfFilterSettingAtt::kGlobalFilters;
    return Succeeded(settings->GetApplyFilterMode(&mode)) ? mode : NoxIApfFilterSettingAtt::kGlobalFilters;
}

bool NoxApfIsSettingsOnly() {
    return settingsOnly;
}

unsigned char NoxFileOpenProgress::_inProgress = 0;

// Null without a current editor. The editor's own document is the answer in mode 0, and also when
// there is no controller or the mode cannot be read. Otherwise the UI-active object's document is
// taken, with the editor's as fallback when that object is not linkable.
NoxDocument* NoxGetFiltersTargetDocument() {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    if (!editor) {
        return nullptr;
    }
    NoxDocument* const document = editor->GetDocument();
    if (document && nox::layers::ReadApplyFilterMode().value_or(NoxIApfFilterSettingAtt::kGlobalFilters) ==
                        NoxIApfFilterSettingAtt::kGlobalFilters) {
        return document;
    }
    if (const auto linkable = editor->GetUIActiveObject().FindElement<NoxILinkableObject>()) {
        return linkable->GetDocument();
    }
    return document;
}

HRESULT NoxApplyFilter(NoxUnicodeString name, NoxUnicodeString contents, NoxDocument* document,
                       unsigned char removePrevious) {
    settingsOnly = true;
    // Making the filter, making it current and removing the previous one are one change of the stored filters.
    const NoxSettingSaveBatch oneReplacement;
    // A null document counts as success: the call has then only raised the flag.
    if (!document) {
        return S_OK;
    }
    const auto definition = NoxQuery<NoxIDocumentFiltersDefinition>(document);
    if (!definition) {
        return E_FAIL;
    }
    // Held, so that the previous filter can be told apart even when making the new one removed it.
    const NoxHandle<NoxLayersFilter> applied = MakeFilter(*definition, name, contents);
    if (!applied || applied->GetContents(0).IsEmpty()) {
        return E_FAIL;
    }
    // Without an editor the manager's filter is given the table of visible layers, made from the
    // filter that is about to become current.
    if (!NoxFrmEditor::GetCurrentEditor()) {
        HandOverModelFilter(*applied);
    }
    NoxLayersFilter* previousFilter = nullptr;
    definition->GetCurrentFilter(previousFilter);
    const NoxHandle<NoxLayersFilter> previous = previousFilter;
    NoxLayersFilter::SetCurrentFilter(applied.get(), 0, 0);
    definition->SetCurrentFilter(applied.get());
    // The previous filter goes only on request, and only if it is not the one just applied, as
    // when a built-in filter is applied twice. It must also still be in the definition's list.
    if (removePrevious && previous && previous != applied && IsListed(*definition, previous.get())) {
        definition->RemoveFilter(previous.get());
    }
    return S_OK;
}

// With no current filter the answer is the all-visible one, under a fixed name. On failure both
// output strings keep their earlier values.
HRESULT NoxGetCurrentFilter(NoxDocument* document, NoxUnicodeString& name, NoxUnicodeString& contents) {
    settingsOnly = true;
    const auto definition = NoxQuery<NoxIDocumentFiltersDefinition>(document);
    if (!definition) {
        return E_FAIL;
    }
    NoxLayersFilter* current = nullptr;
    definition->GetCurrentFilter(current);
    if (current) {
        name = current->GetName();
        contents = current->GetContents(0);
    } else {
        name = "All visible";
        contents = kAllVisible;
    }
    return S_OK;
}

HRESULT NoxApfSetApplyFilterMode(int mode) {
    // The cast turns a negative mode into a very large number, so one comparison refuses both
    // ends: -1 fails just as a mode above kDocumentFilters does.
    if (static_cast<unsigned>(mode) > NoxIApfFilterSettingAtt::kDocumentFilters) {
        return E_INVALIDARG;
    }
    NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(NoxIApfFilterSettingAtt::kRepository);
    if (!repository) {
        return E_FAIL;
    }
    int stored = 0;
    // The value read is not used: the read only proves that the setting exists and is readable,
    // and nothing is written when it is not.
    if (repository->ReadSetting(kModeKey, stored) != 1) {
        return E_FAIL;
    }
    return repository->WriteSetting(kModeKey, mode) == 1 ? S_OK : E_FAIL;
}
