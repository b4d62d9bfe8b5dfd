/*
 * Drives the graphic properties tab: it decides which selected objects can be edited, reads what
 * they have in common and fills the matching page. ExtractFromSelection finds the kinds of
 * geometry present, in _kinds, and keeps the usable paths; SetPropertyValue then reads those kinds
 * from each path into the slots of _combined, and FillPages shows them. An object is read through
 * NoxIVisProperties or, failing that, through the older interfaces. An assembly takes precedence
 * over typed geometry, which takes precedence over global properties alone. While reading, the
 * first values met for an object are stored in the undo data.
 */
#include "NoxGraphicPropertiesEditor.h"

#include "NoxEditorPage.h"
#include "NoxFrmEditor.h"
#include "NoxGraphicPropertiesFrame.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxGraphicPropertiesUndoData.h"
#include "NoxIGraphicProperties.h"
#include "NoxIProperty.h"
#include "NoxIVisProperties.h"
#include "NoxMsgCatalog.h"
#include "NoxPackedColor.h"
#include "NoxPathElement.h"
#include "NoxXSO.h"
#include "TypedKinds.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

namespace {

using Editor = NoxGraphicPropertiesEditor;
using nox::graphic_tab::FindOlderForm;
using nox::graphic_tab::kTypedKinds;
using nox::graphic_tab::TypedKind;

constexpr NoxDlgStyle kPageStyle = 0xC0000;
constexpr unsigned kOpaque = NoxVisPropertiesValues::kOpaque;

/// A property that a kind of geometry reads into a slot.
struct SlotRead {
    Editor::Slot slot;
    NoxVisPropertyType type;
};

// Ties a kind to the geometry that it is queried with and to the slots that its properties fill.
struct KindReads {
    Editor::Kind kind;
    NoxVisGeomType geometry;
    std::vector<SlotRead> reads;
};

/// The typed kinds and the assembly, in the order in which an object is read.
const std::vector<KindReads>& GeometryReads() {
    // Built once, on the first call, and shared by later ones.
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
    // Stays empty when the object gave no value, so that the caller leaves the slot alone.
    const std::optional<unsigned> value = values.Get(type);
    if (!value) {
        return std::nullopt;
    }
    switch (type) {
    case NoxVPOpacity:
        // Opacity and transparency run in opposite directions: an opacity of kOpaque gives 0, and
        // an opacity of 0 gives kOpaque. The min keeps a larger opacity from wrapping round in the
        // unsigned subtraction.
        return kOpaque - std::min(*value, kOpaque);
    case NoxVPShow:
        return NoxIsHidden(static_cast<NoxShowAttribut>(*value)) ? 0U : 1U;
    default:
        return value;
    }
}

/// The path's last element.
NoxBaseUnknown* LeafOf(NoxPathElement& path) {
    // The first step after InitToLeafElement yields the leaf itself. The result can be null, and
    // callers test for it.
    path.InitToLeafElement();
    return path.NextFatherElement();
}

// Null sends the caller to the older interfaces. That happens when the object has no
// NoxIVisProperties and also when it has one that answers kNoxVisUseOlderInterfaces for the global
// geometry.
NoxIVisProperties_var PropertiesOf(NoxBaseUnknown* leaf) {
    NoxIVisProperties_var properties = NoxQuery<NoxIVisProperties>(leaf);
    return properties && properties->HasGeometry(NoxVPGlobal) != kNoxVisUseOlderInterfaces ? properties : nullptr;
}

/// What the tab can edit of an object.
struct FoundKinds {
    bool global = false;
    bool assembly = false;
    // Indexed by kind, so the typed kinds must be numbered from 0 up to kPoint.
    std::array<bool, Editor::kPoint + 1> typed{};
};

/// Nothing for an object whose properties the tab may not edit. An object whose properties send the reader to the
/// older interfaces is known through those alone, which give no global properties.
std::optional<FoundKinds> FindKinds(NoxBaseUnknown& leaf) {
    FoundKinds found;
    if (const NoxIVisProperties_var properties = PropertiesOf(&leaf)) {
        if (Failed(properties->IsEditable(NoxVisPropertiesClient::Tab))) {
            return std::nullopt;
        }
        found.global = Succeeded(properties->HasGeometry(NoxVPGlobal));
        found.assembly = Succeeded(properties->HasGeometry(NoxVPAssembly));
        for (const TypedKind& typed : kTypedKinds) {
            // An assembly suppresses the typed kinds, both here and in the older branch below, so
            // an object counts as one or the other.
            found.typed[typed.kind] = !found.assembly && Succeeded(properties->HasGeometry(typed.geometry));
        }
        return found;
    }
    // An object that has none of the older forms still returns a result, with everything false;
    // ExtractFromSelection then does not retain it.
    found.assembly = NoxQuery<NoxIAsmGraphicProperties>(&leaf) != nullptr;
    for (const TypedKind& typed : kTypedKinds) {
        found.typed[typed.kind] = !found.assembly && FindOlderForm(leaf, typed);
    }
    return found;
}

/// An older colour, 0xRRGGBB; a component that is not set reads as 0.
unsigned OlderColor(NoxIGeometryGraphicProperties& form) {
    int red = 0;
    int green = 0;
    int blue = 0;
    form.GetColor(red, green, blue);
    const auto channel = [](int value) {
        // Clamping keeps one component from spilling into its neighbour when they are packed: -1
        // becomes 0 and 300 becomes 255.
        return static_cast<unsigned>(std::clamp(value, 0, static_cast<int>(kNoxColorChannelMask)));
    };
    return NoxPackColor(channel(red), channel(green), channel(blue));
}

// Any sensitivity other than the two named ones becomes E_FAIL, which PutSensitivity shows as
// insensitive.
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

/// Highlighted paths that end below the object with properties, each with its cut there.
using PathCuts = std::vector<std::pair<NoxPathElement*, NoxHandle<NoxPathElement>>>;

/// Cuts the highlighted paths back to their objects with properties, all in one change of the set.
void ApplyCuts(NoxHSO& highlighted, const PathCuts& cuts) {
    std::vector<NoxBaseUnknown*> paths;
    paths.reserve(cuts.size());
    for (const auto& [path, cut] : cuts) {
        paths.push_back(path);
    }
    // The paths leave the set before they are rewritten and return afterwards, so the set does not
    // hold a path whose content changes under it. The path objects themselves are overwritten, so
    // other holders of the same path see the shorter one too.
    highlighted.RemoveElements(paths);
    for (const auto& [path, cut] : cuts) {
        *path = *cut;
    }
    highlighted.AddElements(paths);
}

} // namespace

// Folds one more object's value into a slot, where E_FAIL means that nothing has been read yet.
// For example, a width of 2 read with S_OK is stored, a second width of 2 leaves the slot as it
// is, and a width of 3 turns the code to mixed. From then on the slot no longer changes, and its
// value stays 2.
void NoxGraphicPropertiesEditor::Combined::Combine(HRESULT result, unsigned read, std::optional<bool> readImposed) {
    // Values that differ stay mixed, whatever the objects read after them have.
    if (Failed(result) || code == kNoxVisMixed) {
        return;
    }
    const bool mixed = result == kNoxVisMixed;
    // The first value is taken as it comes, along with its code and its imposed flag.
    if (!mixed && code == E_FAIL) {
        code = result;
        value = read;
        imposed = readImposed;
    } else if (!mixed && value == read && imposed == readImposed) {
        // With equal values, the slot stays insensitive only if both reads were insensitive; one
        // object that can be edited is enough to enable the control. A differing imposed flag
        // counts as a difference even when the values match.
        code = code == kNoxVisInsensitive && result == kNoxVisInsensitive ? kNoxVisInsensitive : S_OK;
    } else {
        code = kNoxVisMixed;
    }
}

NoxGraphicPropertiesEditor::NoxGraphicPropertiesEditor() = default;

NoxGraphicPropertiesEditor::~NoxGraphicPropertiesEditor() {
    ReleaseUndoData();
    // The list's type is spelled out because the pages are of different classes, from which a
    // plain braced list could not deduce one pointer type. Pages not yet built are null and are
    // skipped.
    for (NoxGPFrame* const page : std::initializer_list<NoxGPFrame*>{_typedPage, _asmPage, _globalPage}) {
        if (page) {
            page->DestroyEditor();
        }
    }
}

void NoxGraphicPropertiesEditor::ReleaseUndoData() {
    // Dropping the data does not end the editing: the next SetPropertyValue with a path list that
    // is not empty creates it again.
    _undoData = nullptr;
}

NoxUnicodeString NoxGraphicPropertiesEditor::GetEditorTitle() {
    NoxMsgCatalog catalog;
    // The title is "Graphic" both when the catalog cannot be loaded and when it lacks the message.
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
    // Without a current editor there is no highlighted set, and the selection is examined without
    // cutting any path.
    NoxHSO* const highlighted = editor ? editor->GetHSO() : nullptr;
    std::vector<NoxBaseUnknown_var> retained;
    std::unordered_set<const NoxBaseUnknown*> retainedSet;
    PathCuts cuts;
    const auto retain = [&](const NoxBaseUnknown_var& element) {
        // The insert reports whether the element is new, so a path object selected twice is kept
        // once, in the order of the selection.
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
        // A highlighted path may end below the object that carries properties. The cut is only
        // noted here and applied after the loop, so that the highlighted set changes once rather
        // than for each path.
        if (highlighted && leaf && !NoxQuery<NoxIProperty>(leaf)) {
            NoxHandle<NoxPathElement> cut = path->GetSubPath(NoxIProperty::ClassId());
            if (cut && highlighted->IsMember(path)) {
                cuts.emplace_back(path, std::move(cut));
            }
        }
        const std::optional<FoundKinds> found = leaf ? FindKinds(*leaf) : std::nullopt;
        if (!found) {
            continue;
        }
        _kinds[kGlobal] = _kinds[kGlobal] || found->global;
        // Once an assembly has been found, later objects are kept only for their assembly or
        // global properties, and their typed kinds are ignored.
        if (_kinds[kAssembly]) {
            if (found->assembly || found->global) {
                retain(element);
            }
            continue;
        }
        if (found->assembly) {
            // The first assembly restarts the search: the typed kinds are cleared and the elements
            // kept so far are dropped. A mesh followed by an assembly therefore leaves the
            // assembly alone. The positions must match the values of Kind, with kAssembly fifth
            // and kGlobal last, and kGlobal keeps what has been gathered so far.
            _kinds = {false, false, false, false, true, _kinds[kGlobal]};
            retained.clear();
            retainedSet.clear();
            retain(element);
            continue;
        }
        for (const TypedKind& typed : kTypedKinds) {
            _kinds[typed.kind] = _kinds[typed.kind] || found->typed[typed.kind];
        }
        // An object that offers neither global properties nor a typed kind has nothing to edit and
        // is left out.
        if (found->global || std::ranges::any_of(found->typed, std::identity())) {
            retain(element);
        }
    }
    if (highlighted && !cuts.empty()) {
        ApplyCuts(*highlighted, cuts);
    }
    for (NoxBaseUnknown_var& element : retained) {
        extracted.Append(std::move(element));
    }
    ShowPageOfKinds();
}

// Picks one page by precedence: assembly, then any typed kind, then global. If no kind is set, the
// visibility stays as it was. It can run before BuildEditor, while the pages are still null.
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
    // Each build starts with fresh undo data, while pages that already exist are kept.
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
    // The kinds may have been found before the pages existed, so the choice is made again now that
    // they do.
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
    // Slots and first-read flags start over, so nothing from an earlier reading mixes with this
    // one.
    _combined.fill({});
    _firstOlderRead.fill(true);
    _firstOlderShowPick = true;
    std::vector<NoxHandle<NoxPathElement>> read;
    read.reserve(static_cast<std::size_t>(paths.Size()));
    for (const NoxBaseUnknown_var& element : paths) {
        auto* const path = NoxCast<NoxPathElement>(element.get());
        if (!path) {
            continue;
        }
        // The path is noted before its leaf is tested, because the layer is worked out from the
        // whole list of paths.
        read.emplace_back(path);
        NoxBaseUnknown* const leaf = LeafOf(*path);
        if (!leaf) {
            continue;
        }
        if (const NoxIVisProperties_var properties = PropertiesOf(leaf)) {
            ReadByGeometry(*properties, *leaf, *path);
        } else {
            ReadOlder(*leaf, *path);
        }
    }
    unsigned layer = 0;
    unsigned sensitivity = 0;
    NoxGraphicPropertiesHeader::GetLayerFromListPath(read, layer, sensitivity);
    // This must follow the loop: ReadOlder sets the layer slot's code to S_OK, and the result for
    // the whole list replaces it here.
    _combined[kLayer] = {layer, {}, LayerCode(sensitivity)};
    ShowPageOfKinds();
    FillPages();
}

// Reads one object through the current interface, limited to kinds that are both in _kinds and
// present on the object. Each geometry read is also passed to Record for the undo data.
void NoxGraphicPropertiesEditor::ReadByGeometry(NoxIVisProperties& properties, NoxBaseUnknown& object,
                                                const NoxPathElement& path) {
    const auto readSlot = [&](SlotRead read, NoxVisGeomType geometry, std::optional<bool> imposed) {
        Combined& combined = _combined[read.slot];
        // A mixed slot cannot change any more, so the query is skipped.
        if (combined.code == kNoxVisMixed) {
            return;
        }
        NoxVisPropertiesValues values;
        const HRESULT result = properties.GetPropertiesAtt(values, read.type, geometry);
        // A failed query and a success without a value both leave the slot untouched, so such an
        // object does not make the others look mixed.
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
            // The flags are read before the properties, because each assembly slot is combined
            // together with its flag. Two assemblies of the same colour, one imposing it and the
            // other not, thus show as mixed.
            properties.GetPropertiesAtt(flags, NoxVPInheritance, NoxVPAssembly);
            Combined& inheritance = _combined[kInheritance];
            // The inheritance box shows the flag of the colour; those of the other properties go
            // into their own slots.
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

// Objects known through the older interfaces show one value of each property, never a mixed one: the first object of
// each typed kind decides its values, the first object read its show and pick, and the last assembly all of them.
void NoxGraphicPropertiesEditor::ReadOlder(NoxBaseUnknown& leaf, const NoxPathElement& path) {
    // The codes are set directly rather than through Combine, since these objects do not produce
    // mixed values. kLowInt and kRenderingStyle are not in the list, so they keep their codes;
    // with no other object to supply them, their controls are insensitive.
    for (const Slot slot : {kFillColor, kFillTransparency, kEdgeColor, kEdgeLineType, kEdgeWidth, kLineColor, kLineType,
                            kLineWidth, kPointColor, kPointSymbol, kAsmColor, kAsmTransparency, kAsmLineType, kAsmWidth,
                            kInheritance, kShow, kPick, kLayer}) {
        _combined[slot].code = S_OK;
    }
    const auto take = [&](Slot slot, unsigned value, std::optional<bool> imposed = {}) {
        _combined[slot].value = value;
        _combined[slot].imposed = imposed;
    };
    const auto takeShowAndPick = [&](NoxIGraphicProperties& form) {
        take(kShow, form.GetShow() == NoxIGraphicProperties::kHidden ? 0U : 1U);
        take(kPick, form.GetPick() != 0 ? 1U : 0U);
    };
    for (const TypedKind& typed : kTypedKinds) {
        const NoxIGeometryGraphicProperties_var form = _kinds[typed.kind] ? FindOlderForm(leaf, typed) : nullptr;
        // For a selection of two older meshes, the first sets the fill colour and the second is
        // skipped here, whatever its colour is.
        if (!form || !_firstOlderRead[typed.kind]) {
            continue;
        }
        _firstOlderRead[typed.kind] = false;
        ReadOlderValues(typed.kind, *form);
        if (_firstOlderShowPick) {
            _firstOlderShowPick = false;
            takeShowAndPick(*form);
        }
    }
    const NoxIAsmGraphicProperties_var assembly =
        _kinds[kAssembly] ? NoxQuery<NoxIAsmGraphicProperties>(&leaf) : nullptr;
    if (!assembly) {
        return;
    }
    // Only kNotImposed leaves the children their own value: kImposed, 0, is on.
    const auto isImposed = [](int inheritance) { return inheritance != NoxIAsmGraphicProperties::kNotImposed; };
    // Both are preset to not imposed and passed to the getters below, so a getter that leaves them
    // untouched counts as not imposed.
    int lineTypeInheritance = NoxIAsmGraphicProperties::kNotImposed;
    int widthInheritance = NoxIAsmGraphicProperties::kNotImposed;
    const bool colorImposed = isImposed(assembly->GetColorInheritance());
    const unsigned color = OlderColor(*assembly);
    const unsigned opacity = std::min(assembly->GetOpacity(), kOpaque);
    const unsigned lineType = assembly->GetLineType(lineTypeInheritance);
    const unsigned width = assembly->GetWidth(widthInheritance);
    take(kAsmColor, color, colorImposed);
    // The transparency has no flag of its own in this form and takes that of the colour.
    take(kAsmTransparency, kOpaque - opacity, colorImposed);
    take(kAsmLineType, lineType, isImposed(lineTypeInheritance));
    take(kAsmWidth, width, isImposed(widthInheritance));
    take(kInheritance, colorImposed ? 1U : 0U);
    takeShowAndPick(*assembly);
    // The undo data receives the opacity as read, not the transparency that the slot shows.
    // HasBefore keeps the values of the first reading.
    if (_undoData && !_undoData->HasBefore(leaf, NoxVPAssembly)) {
        NoxVisPropertiesValues values;
        values.Set(NoxVPColor, color, colorImposed);
        values.Set(NoxVPOpacity, opacity, colorImposed);
        values.Set(NoxVPLineType, lineType, isImposed(lineTypeInheritance));
        values.Set(NoxVPWidth, width, isImposed(widthInheritance));
        _undoData->AddBefore(leaf, path, values, NoxVPAssembly);
    }
}

// The kind must be the one that the form was found for, because each case casts to that kind's
// interface and uses the result directly. The default case stands for points; the caller passes
// only typed kinds.
void NoxGraphicPropertiesEditor::ReadOlderValues(Kind kind, NoxIGeometryGraphicProperties& form) {
    const auto take = [&](Slot slot, unsigned value) { _combined[slot].value = value; };
    switch (kind) {
    case kMesh:
        take(kFillColor, OlderColor(form));
        take(kFillTransparency, kOpaque - std::min(NoxCast<NoxIMeshGraphicProperties>(&form)->GetOpacity(), kOpaque));
        break;
    case kEdge:
    case kLine: {
        auto& curve = *NoxCast<NoxICurveGraphicProperties>(&form);
        // Edges and lines share one interface and differ only in the slots that they fill.
        const bool edge = kind == kEdge;
        take(edge ? kEdgeColor : kLineColor, OlderColor(form));
        take(edge ? kEdgeLineType : kLineType, curve.GetLineType());
        take(edge ? kEdgeWidth : kLineWidth, curve.GetWidth());
        break;
    }
    default:
        take(kPointColor, OlderColor(form));
        take(kPointSymbol, NoxCast<NoxIPointGraphicProperties>(&form)->GetSymbol());
        break;
    }
}

void NoxGraphicPropertiesEditor::Record(NoxIVisProperties& properties, NoxBaseUnknown& object,
                                        const NoxPathElement& path, NoxVisGeomType geometry) {
    // Only the first reading of an object and geometry is stored. If a width of 1 is changed to 3
    // and the object is read again, the undo data still holds 1.
    if (!_undoData || _undoData->HasBefore(object, geometry)) {
        return;
    }
    NoxVisPropertiesValues values;
    if (geometry == NoxVPGlobal) {
        // The global properties are fetched one by one from the same table that fills the slots,
        // so a property added there is recorded too.
        for (const SlotRead read : kGlobalReads) {
            properties.GetPropertiesAtt(values, read.type, NoxVPGlobal);
        }
    } else {
        properties.GetPropertiesAtt(values, NoxVPAll, geometry);
        // The inheritance flags take a query of their own on top of NoxVPAll; without them the
        // undo data would lack the assembly's imposed state.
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
            // Disables the show box, and has to come after the fill, because SetShow would enable
            // the box again when its code is S_OK.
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

// Writes the five slots that all three pages have in common, and is used for the typed and
// assembly pages as well.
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
    // The values of a kind are written only if it is present. The group's sensitivity is set in
    // either case, and after the values, since it covers controls whose setters receive codes of
    // their own.
    if (_kinds[kMesh]) {
        const auto [red, green, blue] = NoxUnpackColor(value(kFillColor));
        page.SetFillColor(red, green, blue, code(kFillColor));
        page.SetTransparency(value(kFillTransparency), code(kFillTransparency));
    }
    page.SetFillSensitivity(_kinds[kMesh]);
    if (_kinds[kEdge]) {
        const auto [red, green, blue] = NoxUnpackColor(value(kEdgeColor));
        page.SetEdgeColor(red, green, blue, code(kEdgeColor));
        page.SetEdgeDashed(value(kEdgeLineType), code(kEdgeLineType));
        page.SetEdgeWeight(value(kEdgeWidth), code(kEdgeWidth));
    }
    page.SetEdgeSensitivity(_kinds[kEdge]);
    if (_kinds[kLine]) {
        const auto [red, green, blue] = NoxUnpackColor(value(kLineColor));
        page.SetLineColor(red, green, blue, code(kLineColor));
        page.SetLineDashed(value(kLineType), code(kLineType));
        page.SetLineWeight(value(kLineWidth), code(kLineWidth));
    }
    page.SetLineSensitivity(_kinds[kLine]);
    if (_kinds[kPoint]) {
        const auto [red, green, blue] = NoxUnpackColor(value(kPointColor));
        page.SetPointColor(red, green, blue, code(kPointColor));
        page.SetPointSymbol(value(kPointSymbol), code(kPointSymbol));
    }
    page.SetPointSensitivity(_kinds[kPoint]);
    // FillGlobal must run before FillPages disables the show box, as it sets that box from its own
    // code.
    FillGlobal(page);
    page.SetShowPickSensitivity(1);
}

void NoxGraphicPropertiesEditor::FillAssembly(NoxGraphicPropertiesAsmFrame& page) {
    const auto [red, green, blue] = NoxUnpackColor(_combined[kAsmColor].value);
    page.SetColor(red, green, blue, _combined[kAsmColor].code);
    page.SetDashed(_combined[kAsmLineType].value, _combined[kAsmLineType].code);
    page.SetWeight(_combined[kAsmWidth].value, _combined[kAsmWidth].code);
    FillGlobal(page);
    page.SetTransparency(_combined[kAsmTransparency].value, _combined[kAsmTransparency].code);
    const std::pair<Slot, NoxVisPropertyType> flags[] = {{kAsmColor, NoxVPColor},
                                                         {kAsmLineType, NoxVPLineType},
                                                         {kAsmWidth, NoxVPWidth},
                                                         {kAsmTransparency, NoxVPOpacity}};
    // Comes after the values: PutInheritance with 0 is meant to leave the control showing no
    // value, which a later setter would overwrite. A slot without a flag counts as not imposed,
    // and a mixed slot still carries the flag of the first object read.
    for (const auto& [slot, type] : flags) {
        page.PutInheritance(type, _combined[slot].imposed.value_or(false) ? 1 : 0);
    }
    const Combined& inheritance = _combined[kInheritance];
    page.SetInheritance(inheritance.value, inheritance.code);
}
