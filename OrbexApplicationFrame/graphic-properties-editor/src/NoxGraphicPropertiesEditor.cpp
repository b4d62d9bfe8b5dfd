#include "NoxGraphicPropertiesEditor.h"

#include "NoxEditorPage.h"
#include "NoxFrmEditor.h"
#include "NoxGraphicPropertiesFrame.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxGraphicPropertiesUndoData.h"
#include "NoxIProperty.h"
#include "NoxIVisProperties.h"
#include "NoxMsgCatalog.h"
#include "NoxPathElement.h"
#include "NoxXSO.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_set>
#include <vector>

namespace {

using Editor = NoxGraphicPropertiesEditor;

constexpr NoxDlgStyle kPageStyle = 0xC0000;
constexpr unsigned kOpaque = NoxVisPropertiesValues::kOpaque;

/// A property that a kind of geometry reads into a slot.
struct SlotRead {
    Editor::Slot slot;
    NoxVisPropertyType type;
};

struct KindReads {
    Editor::Kind kind;
    NoxVisGeomType geometry;
    std::vector<SlotRead> reads;
};

/// The typed kinds and the assembly, in the order in which an object is read.
const std::vector<KindReads>& GeometryReads() {
    static const std::vector<KindReads> reads = {
        {Editor::kAssembly,
         NoxVPAssembly,
         {{Editor::kAsmColor, NoxVPColor},
          {Editor::kAsmTransparency, NoxVPOpacity},
          {Editor::kAsmLineType, NoxVPLineType},
          {Editor::kAsmWidth, NoxVPWidth}}},
        {Editor::kMesh, NoxVPMesh, {{Editor::kFillColor, NoxVPColor}, {Editor::kFillTransparency, NoxVPOpacity}}},
        {Editor::kEdge,
         NoxVPEdge,
         {{Editor::kEdgeColor, NoxVPColor}, {Editor::kEdgeLineType, NoxVPLineType}, {Editor::kEdgeWidth, NoxVPWidth}}},
        {Editor::kLine,
         NoxVPLine,
         {{Editor::kLineColor, NoxVPColor}, {Editor::kLineType, NoxVPLineType}, {Editor::kLineWidth, NoxVPWidth}}},
        {Editor::kPoint, NoxVPPoint, {{Editor::kPointColor, NoxVPColor}, {Editor::kPointSymbol, NoxVPSymbol}}},
    };
    return reads;
}

constexpr SlotRead kGlobalReads[] = {
    {Editor::kShow, NoxVPShow},
    {Editor::kPick, NoxVPPick},
    {Editor::kLowInt, NoxVPLowInt},
    {Editor::kRenderingStyle, NoxVPRenderingStyle},
};

/// The value that the tab shows of what was read: a transparency for an opacity, 1 for a shown object.
std::optional<unsigned> ShownValue(const NoxVisPropertiesValues& values, NoxVisPropertyType type) {
    const std::optional<unsigned> value = values.Get(type);
    if (!value) {
        return std::nullopt;
    }
    switch (type) {
    case NoxVPOpacity:
        return kOpaque - std::min(*value, kOpaque);
    case NoxVPShow:
        return NoxIsHidden(static_cast<NoxShowAttribut>(*value)) ? 0U : 1U;
    default:
        return value;
    }
}

/// The path's last element.
NoxBaseUnknown* LeafOf(NoxPathElement& path) {
    path.InitToLeafElement();
    return path.NextFatherElement();
}

NoxIVisProperties_var PropertiesOf(NoxBaseUnknown* leaf) {
    NoxIVisProperties_var properties = NoxQuery<NoxIVisProperties>(leaf);
    return properties && properties->HasGeometry(NoxVPGlobal) != kNoxVisUseOlderInterfaces ? properties : nullptr;
}

HRESULT LayerCode(unsigned sensitivity) {
    switch (sensitivity) {
    case NoxGraphicPropertiesHeader::kSensitive:
        return S_OK;
    case NoxGraphicPropertiesHeader::kMixed:
        return kNoxVisMixed;
    default:
        return E_FAIL;
    }
}

/// A colour of NoxVisPropertiesValues, 0xRRGGBB.
std::array<unsigned, 3> Rgb(unsigned color) {
    constexpr unsigned kChannel = 0xFF;
    return {color >> 16 & kChannel, color >> 8 & kChannel, color & kChannel};
}

} // namespace

void NoxGraphicPropertiesEditor::Combined::Combine(HRESULT result, unsigned read, std::optional<bool> readImposed) {
    if (Failed(result)) {
        return;
    }
    if (result == kNoxVisMixed) {
        code = kNoxVisMixed;
    } else if (code == E_FAIL) {
        code = result;
        value = read;
        imposed = readImposed;
    } else if (value == read && imposed == readImposed) {
        code = code == kNoxVisInsensitive && result == kNoxVisInsensitive ? kNoxVisInsensitive : S_OK;
    } else {
        code = kNoxVisMixed;
    }
}

NoxGraphicPropertiesEditor::NoxGraphicPropertiesEditor() = default;

NoxGraphicPropertiesEditor::~NoxGraphicPropertiesEditor() {
    ReleaseUndoData();
    for (NoxGPFrame* const page : std::initializer_list<NoxGPFrame*>{_typedPage, _asmPage, _globalPage}) {
        if (page) {
            page->DestroyEditor();
        }
    }
}

void NoxGraphicPropertiesEditor::ReleaseUndoData() {
    _undoData = nullptr;
}

NoxUnicodeString NoxGraphicPropertiesEditor::GetEditorTitle() {
    NoxMsgCatalog catalog;
    if (!catalog.LoadMsgCatalog(ClassName())) {
        return "Graphic";
    }
    return catalog.GetCatalogMsg("Onglet.Title").value_or(NoxUnicodeString("Graphic"));
}

// Which objects the tab edits.

void NoxGraphicPropertiesEditor::ExtractFromSelection(NoxListValNoxBaseUnknown_var& extracted,
                                                      const NoxListValNoxBaseUnknown_var* selection) {
    extracted.RemoveAll();
    _kinds.fill(false);
    if (!selection || selection->IsEmpty()) {
        return;
    }
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    NoxHSO* const highlighted = editor ? editor->GetHSO() : nullptr;
    std::vector<NoxBaseUnknown_var> retained;
    std::unordered_set<const NoxBaseUnknown*> retainedSet;
    // Highlighted paths that end below the object with properties are cut there, all in one change of the set.
    std::vector<std::pair<NoxPathElement*, NoxHandle<NoxPathElement>>> cuts;
    const auto retain = [&](const NoxBaseUnknown_var& element) {
        if (retainedSet.insert(element.get()).second) {
            retained.push_back(element);
        }
    };
    for (const NoxBaseUnknown_var& element : *selection) {
        auto* const path = NoxCast<NoxPathElement>(element.get());
        if (!path) {
            continue;
        }
        NoxBaseUnknown* const leaf = LeafOf(*path);
        if (highlighted && leaf && !NoxQuery<NoxIProperty>(leaf)) {
            NoxHandle<NoxPathElement> cut = path->GetSubPath(NoxIProperty::ClassId());
            if (cut && highlighted->IsMember(path)) {
                cuts.emplace_back(path, std::move(cut));
            }
        }
        const NoxIVisProperties_var properties = leaf ? PropertiesOf(leaf) : nullptr;
        if (!properties || Failed(properties->IsEditable(NoxVisPropertiesClient::Tab))) {
            continue;
        }
        const bool global = Succeeded(properties->HasGeometry(NoxVPGlobal));
        _kinds[kGlobal] = _kinds[kGlobal] || global;
        const bool assembly = Succeeded(properties->HasGeometry(NoxVPAssembly));
        if (_kinds[kAssembly]) {
            if (assembly || global) {
                retain(element);
            }
            continue;
        }
        if (assembly) {
            _kinds = {false, false, false, false, true, _kinds[kGlobal]};
            retained.clear();
            retainedSet.clear();
            retain(element);
            continue;
        }
        bool typed = false;
        for (const auto& [kind, geometry] : {std::pair{kMesh, NoxVPMesh}, std::pair{kEdge, NoxVPEdge},
                                             std::pair{kLine, NoxVPLine}, std::pair{kPoint, NoxVPPoint}}) {
            if (Succeeded(properties->HasGeometry(geometry))) {
                _kinds[kind] = true;
                typed = true;
            }
        }
        if (typed || global) {
            retain(element);
        }
    }
    if (!cuts.empty()) {
        std::vector<NoxBaseUnknown*> paths;
        paths.reserve(cuts.size());
        for (const auto& [path, cut] : cuts) {
            paths.push_back(path);
        }
        highlighted->RemoveElements(paths);
        for (const auto& [path, cut] : cuts) {
            *path = *cut;
        }
        highlighted->AddElements(paths);
    }
    for (NoxBaseUnknown_var& element : retained) {
        extracted.Append(std::move(element));
    }
    ShowPageOfKinds();
}

void NoxGraphicPropertiesEditor::ShowPageOfKinds() {
    NoxGPFrame* shown = nullptr;
    if (_kinds[kAssembly]) {
        shown = _asmPage;
    } else if (_kinds[kMesh] || _kinds[kEdge] || _kinds[kLine] || _kinds[kPoint]) {
        shown = _typedPage;
    } else if (_kinds[kGlobal]) {
        shown = _globalPage;
    } else {
        return;
    }
    for (NoxGPFrame* const page : std::initializer_list<NoxGPFrame*>{_typedPage, _asmPage, _globalPage}) {
        if (page) {
            page->SetVisibility(page == shown ? NoxDialog::Visibility::Shown : NoxDialog::Visibility::Hidden);
        }
    }
}

void NoxGraphicPropertiesEditor::BuildEditor(NoxEditorPage* page) {
    _undoData = NoxNew<NoxGraphicPropertiesUndoData>();
    _page = page;
    if (!_asmPage) {
        _asmPage = new NoxGraphicPropertiesAsmFrame(this, page, "NoxGraphicPropertiesAsmFrame", kPageStyle);
    }
    if (!_typedPage) {
        _typedPage = new NoxGraphicPropertiesFrame(this, page, "NoxGraphicPropertiesFrame", kPageStyle);
    }
    if (!_globalPage) {
        _globalPage = new NoxGraphicPropertiesGlobalFrame(this, page, "NoxGraphicPropertiesGlobalFrame", kPageStyle);
    }
    ShowPageOfKinds();
}

// Reading what the objects have in common.

void NoxGraphicPropertiesEditor::SetPropertyValue(NoxListValNoxBaseUnknown_var& paths, ModeReadWrite /*mode*/) {
    if (paths.IsEmpty()) {
        return;
    }
    if (!_undoData) {
        // A cancel dropped the undo data of this editing, which goes on.
        _undoData = NoxNew<NoxGraphicPropertiesUndoData>();
    }
    _combined.fill({});
    std::vector<NoxHandle<NoxPathElement>> read;
    read.reserve(static_cast<std::size_t>(paths.Size()));
    for (const NoxBaseUnknown_var& element : paths) {
        auto* const path = NoxCast<NoxPathElement>(element.get());
        if (!path) {
            continue;
        }
        read.emplace_back(path);
        NoxBaseUnknown* const leaf = LeafOf(*path);
        if (const NoxIVisProperties_var properties = leaf ? PropertiesOf(leaf) : nullptr) {
            ReadByGeometry(*properties, *leaf, *path);
        }
    }
    unsigned layer = 0;
    unsigned sensitivity = 0;
    NoxGraphicPropertiesHeader::GetLayerFromListPath(read, layer, sensitivity);
    _combined[kLayer] = {layer, {}, LayerCode(sensitivity)};
    ShowPageOfKinds();
    FillPages();
}

void NoxGraphicPropertiesEditor::ReadByGeometry(NoxIVisProperties& properties, NoxBaseUnknown& object,
                                                const NoxPathElement& path) {
    const auto readSlot = [&](SlotRead read, NoxVisGeomType geometry, std::optional<bool> imposed) {
        Combined& combined = _combined[read.slot];
        if (combined.code == kNoxVisMixed) {
            return;
        }
        NoxVisPropertiesValues values;
        const HRESULT result = properties.GetPropertiesAtt(values, read.type, geometry);
        if (const std::optional<unsigned> value = Succeeded(result) ? ShownValue(values, read.type) : std::nullopt) {
            combined.Combine(result, *value, imposed);
        }
    };
    if (_kinds[kGlobal] && Succeeded(properties.HasGeometry(NoxVPGlobal))) {
        for (const SlotRead read : kGlobalReads) {
            readSlot(read, NoxVPGlobal, {});
        }
        Record(properties, object, path, NoxVPGlobal);
    }
    for (const KindReads& kind : GeometryReads()) {
        if (!_kinds[kind.kind] || Failed(properties.HasGeometry(kind.geometry))) {
            continue;
        }
        NoxVisPropertiesValues flags;
        if (kind.kind == kAssembly) {
            properties.GetPropertiesAtt(flags, NoxVPInheritance, NoxVPAssembly);
            Combined& inheritance = _combined[kInheritance];
            if (const auto colorFlag = flags.GetInheritance(NoxVPColor)) {
                inheritance.Combine(S_OK, *colorFlag ? 1 : 0);
            }
        }
        for (const SlotRead read : kind.reads) {
            readSlot(read, kind.geometry, kind.kind == kAssembly ? flags.GetInheritance(read.type) : std::nullopt);
        }
        Record(properties, object, path, kind.geometry);
    }
}

void NoxGraphicPropertiesEditor::Record(NoxIVisProperties& properties, NoxBaseUnknown& object,
                                        const NoxPathElement& path, NoxVisGeomType geometry) {
    if (!_undoData || _undoData->HasBefore(object, geometry)) {
        return;
    }
    NoxVisPropertiesValues values;
    if (geometry == NoxVPGlobal) {
        for (const SlotRead read : kGlobalReads) {
            properties.GetPropertiesAtt(values, read.type, NoxVPGlobal);
        }
    } else {
        properties.GetPropertiesAtt(values, NoxVPAll, geometry);
        if (geometry == NoxVPAssembly) {
            properties.GetPropertiesAtt(values, NoxVPInheritance, NoxVPAssembly);
        }
    }
    _undoData->AddBefore(object, path, values, geometry);
}

// Showing it.

void NoxGraphicPropertiesEditor::FillPages() {
    if (_kinds[kAssembly]) {
        if (_asmPage) {
            FillAssembly(*_asmPage);
            _asmPage->SetShowSensitivity(0);
        }
    } else if (_kinds[kMesh] || _kinds[kEdge] || _kinds[kLine] || _kinds[kPoint]) {
        if (_typedPage) {
            FillTyped(*_typedPage);
            _typedPage->SetShowSensitivity(0);
        }
    } else if (_kinds[kGlobal] && _globalPage) {
        FillGlobal(*_globalPage);
        _globalPage->SetShowSensitivity(0);
    }
}

void NoxGraphicPropertiesEditor::FillGlobal(NoxGPFrame& page) {
    const auto& pick = _combined[kPick];
    const auto& lowInt = _combined[kLowInt];
    const auto& style = _combined[kRenderingStyle];
    const auto& show = _combined[kShow];
    const auto& layer = _combined[kLayer];
    page.SetPick(pick.value, pick.code);
    page.SetLowInt(lowInt.value, lowInt.code);
    page.SetRS(static_cast<int>(style.value), style.code);
    page.SetShow(show.value, show.code);
    page.SetLayer(layer.value, layer.code);
}

void NoxGraphicPropertiesEditor::FillTyped(NoxGraphicPropertiesFrame& page) {
    const auto code = [&](Slot slot) { return _combined[slot].code; };
    const auto value = [&](Slot slot) { return _combined[slot].value; };
    if (_kinds[kMesh]) {
        const auto [red, green, blue] = Rgb(value(kFillColor));
        page.SetFillColor(red, green, blue, code(kFillColor));
        page.SetTransparency(value(kFillTransparency), code(kFillTransparency));
    }
    page.SetFillSensitivity(_kinds[kMesh]);
    if (_kinds[kEdge]) {
        const auto [red, green, blue] = Rgb(value(kEdgeColor));
        page.SetEdgeColor(red, green, blue, code(kEdgeColor));
        page.SetEdgeDashed(value(kEdgeLineType), code(kEdgeLineType));
        page.SetEdgeWeight(value(kEdgeWidth), code(kEdgeWidth));
    }
    page.SetEdgeSensitivity(_kinds[kEdge]);
    if (_kinds[kLine]) {
        const auto [red, green, blue] = Rgb(value(kLineColor));
        page.SetLineColor(red, green, blue, code(kLineColor));
        page.SetLineDashed(value(kLineType), code(kLineType));
        page.SetLineWeight(value(kLineWidth), code(kLineWidth));
    }
    page.SetLineSensitivity(_kinds[kLine]);
    if (_kinds[kPoint]) {
        const auto [red, green, blue] = Rgb(value(kPointColor));
        page.SetPointColor(red, green, blue, code(kPointColor));
        page.SetPointSymbol(value(kPointSymbol), code(kPointSymbol));
    }
    page.SetPointSensitivity(_kinds[kPoint]);
    FillGlobal(page);
    page.SetShowPickSensitivity(1);
}

void NoxGraphicPropertiesEditor::FillAssembly(NoxGraphicPropertiesAsmFrame& page) {
    const auto [red, green, blue] = Rgb(_combined[kAsmColor].value);
    page.SetColor(red, green, blue, _combined[kAsmColor].code);
    page.SetDashed(_combined[kAsmLineType].value, _combined[kAsmLineType].code);
    page.SetWeight(_combined[kAsmWidth].value, _combined[kAsmWidth].code);
    FillGlobal(page);
    page.SetTransparency(_combined[kAsmTransparency].value, _combined[kAsmTransparency].code);
    const std::pair<Slot, NoxVisPropertyType> flags[] = {{kAsmColor, NoxVPColor},
                                                         {kAsmLineType, NoxVPLineType},
                                                         {kAsmWidth, NoxVPWidth},
                                                         {kAsmTransparency, NoxVPOpacity}};
    for (const auto& [slot, type] : flags) {
        page.PutInheritance(type, _combined[slot].imposed.value_or(false) ? 1 : 0);
    }
    const Combined& inheritance = _combined[kInheritance];
    page.SetInheritance(inheritance.value, inheritance.code);
}
