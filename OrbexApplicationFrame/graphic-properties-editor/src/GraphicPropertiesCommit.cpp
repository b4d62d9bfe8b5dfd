// Writing back what the user changed on the Graphic tab, and its undo.

#include "NoxApplicationFrame.h"
#include "NoxDefaultColors.h"
#include "NoxFrmEditor.h"
#include "NoxGraphicPropertiesEditor.h"
#include "NoxGraphicPropertiesFrame.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxGraphicPropertiesToolbarManager.h"
#include "NoxGraphicPropertiesTransactionManager.h"
#include "NoxGraphicPropertiesUndoData.h"
#include "NoxIGraphicProperties.h"
#include "NoxIHideShow.h"
#include "NoxIModelEvents.h"
#include "NoxIVisProperties.h"
#include "NoxModelNotifications.h"
#include "NoxPackedColor.h"
#include "NoxPathElement.h"
#include "NoxPropertyCombo.h"
#include "NoxUndoStep.h"
#include "NoxVisManager.h"
#include "TypedKinds.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Editor = NoxGraphicPropertiesEditor;
// The pages show transparency while the property interfaces store opacity, so each write converts
// with kOpaque minus the transparency: a transparency of 0 is stored as kOpaque, and one of
// kOpaque as 0.
constexpr unsigned kOpaque = NoxVisPropertiesValues::kOpaque;

using nox::graphic_tab::FindOlderForm;
using nox::graphic_tab::kTypedKinds;
using nox::graphic_tab::TypedKind;

/// The colour that a page shows, or nothing when its combo shows no colour.
template <class Page, class Getter>
std::optional<unsigned> ColorOf(const Page& page, Getter getter) {
    // These stay 0 when the combo shows no colour, so the getter's return code must be tested
    // before they are packed. Otherwise a selection with mixed colours would look like a choice of
    // black. Callers treat the empty result in two ways: Asks refuses to write it, and Shown falls
    // back on the value first shown.
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    if ((page.*getter)(&red, &green, &blue) != NoxComboColor::kColorChosen) {
        return std::nullopt;
    }
    return NoxPackColor(red, green, blue);
}

/// What one undo step holds: its share of the editing's undo data.
struct UndoShare {
    // Each share holds its own handle to the data, so a step handed to the undo stack does not
    // depend on the editor's _undoData member, which a later editing may replace or release.
    NoxHandle<NoxGraphicPropertiesUndoData> data;
    NoxGraphicPropertiesUndoData::Share share;
};

/// The first object from the leaf up that hears of its changes.
NoxBaseUnknown* EventObjectOf(const NoxPathElement& path) {
    // Reverse iteration starts at the leaf, so the nearest object wins over its ancestors. When no
    // element answers, the null result leaves the path without redo records, because the writers
    // test _object before they call AddAfter.
    for (auto element = path.rbegin(); element != path.rend(); ++element) {
        if (NoxQuery<NoxIModelEvents>(*element)) {
            return *element;
        }
    }
    return nullptr;
}

void Dispatch(NoxIModelEvents& events, NoxBaseUnknown* object, const NoxPathElement& path, NoxVisGeomType geometry,
              NoxVisPropertyType type, const NoxVisPropertiesValues& values, bool undo) {
    const auto notification = NoxNew<NoxModifyVisProperties>(object, path, geometry, type, values);
    // The undo flag is part of what receivers read, so it has to be set before the dispatch.
    notification->SetUndo(undo);
    events.Dispatch(*notification);
}

/// Gives a record's object its values again.
void Replay(const NoxGraphicPropertiesUndoData::Record& record, bool undo) {
    // An undo goes first to the events of the element on the path that carries the properties. If
    // the path has no leaf, no such element or no events, it falls through to the recorded object
    // below. A redo takes that second route directly.
    if (undo && record.path && record.path->GetLeaf()) {
        if (const auto properties = record.path->FindElement<NoxIVisProperties>()) {
            if (const auto events = properties->GetModelEvents(*record.path)) {
                // The values travel inside the notification and no setter is called here. NoxVPAll
                // tells receivers to take the whole set, which is why a record must hold every
                // value of its geometry and not just the one that changed.
                Dispatch(*events, events.get(), *record.path, record.geometry, NoxVPAll, record.values, true);
                return;
            }
        }
    }
    if (const auto events = NoxQuery<NoxIModelEvents>(record.object.get())) {
        Dispatch(*events, record.object.get(), *record.path, record.geometry, NoxVPAll, record.values, undo);
    }
}

void CommitVisualization() {
    // Undo and Redo call this once, after their last record, so the display is brought up to date
    // for the whole step and not object by object.
    if (NoxVisManager* const manager = NoxVisManager::GetVisManager()) {
        manager->Commit();
    }
}

} // namespace

/// One commit: the page's changed values written to each path, announced, and recorded for redo.
class NoxGraphicPropertiesEditor::Commit {
public:
    // The editor and page are kept by reference, so a Commit must not outlive them. One instance
    // serves every path of a commit, which lets its two result flags add up over the selection.
    Commit(Editor& editor, NoxGPFrame& page, bool save) : _editor(editor), _page(page), _save(save) {}

    void WritePath(NoxPathElement& path);
    /// Whether anything was written that the toolbar shows.
    bool WroteAny() const { return _refresh; }
    /// Whether a show state was written through an older interface, which the current space must follow.
    bool WroteOlderShow() const { return _olderShow; }

private:
    /// Whether the page asks to write a property: the user changed it, and it differs from what was shown or was
    /// not shown as one value.
    bool Asks(Slot slot, NoxVisPropertyType type, NoxVisGeomType geometry, std::optional<unsigned> value) const {
        // Say the page first showed 3 for the whole selection, so code is S_OK and value is 3.
        // Touching the combo and ending on 3 writes nothing, while ending on 5 writes. If the
        // objects had different values, code is not S_OK and even 3 is written, since some object
        // may hold another value.
        const Combined& combined = _editor._combined[slot];
        return _page.GetChange(type, geometry) && value && (combined.code != S_OK || *value != combined.value);
    }
    void WriteLayer(NoxPathElement& path);
    void WriteGlobal(NoxIVisProperties& properties, NoxPathElement& path);
    bool WriteAssembly(NoxIVisProperties& properties);
    bool WriteTyped(NoxIVisProperties& properties, NoxVisGeomType geometry);
    void Announce(NoxIVisProperties& properties, NoxVisGeomType geometry, NoxVisPropertyType type);
    void SaveDefaults(NoxVisGeomType geometry) const;

    // Objects known through the older interfaces alone. The page's values are compared with those shown, whatever
    // the user touched, and one that differs writes all of that kind's.
    void WriteOlder(NoxBaseUnknown& leaf);
    bool WriteOlderAssembly(NoxIAsmGraphicProperties& assembly);
    bool WriteOlderTyped(Kind kind, NoxIGeometryGraphicProperties& form);
    void WriteOlderShowAndPick(NoxIGraphicProperties& form, NoxBaseUnknown& leaf, const IID& interfaceId);
    void Announce(NoxBaseUnknown& leaf, NoxBaseUnknown& form, const IID& interfaceId, NoxModifyAttribut::Kind kind);
    /// The value that the page shows, which is the one shown at first where a combo shows none.
    unsigned Shown(Slot slot, std::optional<unsigned> value) const {
        // The older setters take a complete set of values, so a colour is needed even when the
        // combo shows none.
        return value.value_or(_editor._combined[slot].value);
    }
    // Unlike Asks, this looks neither at the page's change flags nor at the combined code.
    bool Differs(Slot slot, unsigned value) const { return value != _editor._combined[slot].value; }

    Editor& _editor;
    NoxGPFrame& _page;
    bool _save;
    // WritePath sets both pointers anew for each path. _path points to a copy that lives for one
    // turn of the loop in CommitModification, so neither may be used outside a WritePath call.
    NoxPathElement* _path = nullptr;
    NoxBaseUnknown* _object = nullptr;
    // Both flags are only ever raised, so one written path among many is enough to trigger the
    // follow-up work after the loop.
    bool _refresh = false;
    bool _olderShow = false;
};

// The leaf decides between two routes: the older interfaces, or NoxIVisProperties with its global,
// assembly and typed values. The path's traversal position is moved on the way, so the caller
// passes a copy.
void NoxGraphicPropertiesEditor::Commit::WritePath(NoxPathElement& path) {
    _path = &path;
    // This must precede every write, because the announcing and recording methods read _object and
    // _path.
    _object = EventObjectOf(path);
    path.InitToLeafElement();
    NoxBaseUnknown* const leaf = path.NextFatherElement();
    if (!leaf) {
        return;
    }
    // The leaf was read, so the leaf says which route it takes: an object above it that has properties of its own
    // must not receive what the page shows of the leaf.
    const NoxIVisProperties_var leafProperties = NoxQuery<NoxIVisProperties>(leaf);
    // A leaf can have NoxIVisProperties and still ask for the older interfaces through its answer
    // for the global geometry. The layer is written here because WriteGlobal, which does it on the
    // other route, is not reached.
    if (!leafProperties || leafProperties->HasGeometry(NoxVPGlobal) == kNoxVisUseOlderInterfaces) {
        WriteLayer(path);
        WriteOlder(*leaf);
        return;
    }
    // The writes below go to the leaf of this sub-path. When it gives no property interface the
    // path is skipped altogether, layer included.
    const NoxHandle<NoxPathElement> carrierPath = path.GetSubPath(NoxIVisProperties::ClassId());
    const NoxIVisProperties_var properties =
        carrierPath ? NoxQuery<NoxIVisProperties>(carrierPath->GetLeaf()) : nullptr;
    if (!properties) {
        return;
    }
    WriteGlobal(*properties, path);
    // An assembly ends here, so no typed geometry is written on the same path. If the object
    // refuses the assembly geometry, the typed kinds below are tried instead.
    if (_editor._kinds[kAssembly] && properties->HasGeometry(NoxVPAssembly) != E_FAIL) {
        if (WriteAssembly(*properties)) {
            Announce(*properties, NoxVPAssembly, NoxVPAll);
        }
        return;
    }
    for (const TypedKind& typed : kTypedKinds) {
        if (!_editor._kinds[typed.kind] || properties->HasGeometry(typed.geometry) == E_FAIL) {
            continue;
        }
        // Defaults are taken from the page whether or not the object needs a write: ticking the
        // save check without changing a value still stores what is shown.
        if (_save) {
            SaveDefaults(typed.geometry);
        }
        // WriteTyped sets its properties one at a time, but they are announced together. Changing
        // the colour and width of an edge gives two SetPropertiesAtt calls, one notification and
        // one redo record.
        if (WriteTyped(*properties, typed.geometry)) {
            Announce(*properties, typed.geometry, NoxVPAll);
        }
    }
}

/// The values shown for a geometry type become its defaults. The mesh's opacity default is given the transparency
/// shown, as the default store has always been given it.
void NoxGraphicPropertiesEditor::Commit::SaveDefaults(NoxVisGeomType geometry) const {
    // The cast relies on the callers: they come here only for a typed kind that is set, and
    // CommitModification then chose the typed page.
    const auto& page = static_cast<const NoxGraphicPropertiesFrame&>(_page);
    const auto setColor = [&](std::optional<unsigned> color) {
        // With no colour chosen, the geometry's earlier default colour stays as it was.
        if (color) {
            const auto [red, green, blue] = NoxUnpackColor(*color);
            NoxSetColor(geometry, red, green, blue);
        }
    };
    switch (geometry) {
    case NoxVPMesh:
        setColor(ColorOf(page, &NoxGraphicPropertiesFrame::GetFillColor));
        NoxSetOpacity(geometry, page.GetTransparency());
        break;
    case NoxVPEdge:
        setColor(ColorOf(page, &NoxGraphicPropertiesFrame::GetEdgeColor));
        NoxSetDashed(geometry, page.GetEdgeDashed());
        NoxSetWeight(geometry, page.GetEdgeWeight());
        break;
    case NoxVPLine:
        setColor(ColorOf(page, &NoxGraphicPropertiesFrame::GetLineColor));
        NoxSetDashed(geometry, page.GetLineDashed());
        NoxSetWeight(geometry, page.GetLineWeight());
        break;
    default:
        setColor(ColorOf(page, &NoxGraphicPropertiesFrame::GetPointColor));
        NoxSetSymbol(geometry, page.GetPointSymbol());
        break;
    }
}

// The layer is set on the path, whatever interfaces its object has.
void NoxGraphicPropertiesEditor::Commit::WriteLayer(NoxPathElement& path) {
    // No notification is sent for a layer, so _refresh is raised here directly; the other writers
    // leave that to Announce.
    if (Asks(kLayer, NoxVPLayer, NoxVPGlobal, _page.GetLayer())) {
        NoxGraphicPropertiesHeader::SetLayerOnPath(&path, _page.GetLayer());
        _refresh = true;
    }
}

void NoxGraphicPropertiesEditor::Commit::WriteGlobal(NoxIVisProperties& properties, NoxPathElement& path) {
    // The layer belongs to the path, so it is written before the test that turns away objects
    // without global geometry.
    WriteLayer(path);
    if (properties.HasGeometry(NoxVPGlobal) == E_FAIL) {
        return;
    }
    bool wrote = false;
    const auto write = [&](Slot slot, NoxVisPropertyType type, unsigned value, auto set) {
        if (!Asks(slot, type, NoxVPGlobal, value)) {
            return;
        }
        // Each property goes out in its own set of values with its own type, so the setter is told
        // to touch that one alone. Changing pick and low intensity together gives two writes and
        // two notifications.
        NoxVisPropertiesValues values;
        set(values, value);
        properties.SetPropertiesAtt(values, type, NoxVPGlobal);
        Announce(properties, NoxVPGlobal, type);
        wrote = true;
    };
    write(kPick, NoxVPPick, _page.GetPick(), [](auto& values, unsigned on) { values.SetPick(on != 0); });
    write(kLowInt, NoxVPLowInt, _page.GetLowInt(), [](auto& values, unsigned on) { values.SetLowInt(on != 0); });
    write(kRenderingStyle, NoxVPRenderingStyle, static_cast<unsigned>(_page.GetRS()),
          [](auto& values, unsigned style) { values.SetRenderingStyle(static_cast<NoxRenderingStyle>(style)); });
    if (wrote && _object && _editor._undoData) {
        // Undo restores these from the before record of geometry 0, and redo from this one.
        NoxVisPropertiesValues after;
        // A redo replays the record as NoxVPAll, so it needs the full global set. The show state
        // is read too, although nothing in this method writes it. Reading after the writes puts
        // the new values in the record.
        for (const NoxVisPropertyType type : {NoxVPShow, NoxVPPick, NoxVPLowInt, NoxVPRenderingStyle}) {
            properties.GetPropertiesAtt(after, type, NoxVPGlobal);
        }
        _editor._undoData->AddAfter(*_object, *_path, after, NoxVPGlobal);
    }
}

bool NoxGraphicPropertiesEditor::Commit::WriteAssembly(NoxIVisProperties& properties) {
    auto& page = static_cast<NoxGraphicPropertiesAsmFrame&>(_page);
    const auto& combined = _editor._combined;
    const auto imposed = [&](NoxVisPropertyType type) { return page.GetTypeInheritance(type) != 0; };
    const auto inheritanceChanged = [&](Slot slot, NoxVisPropertyType type) {
        // A slot whose objects disagreed counts as changed whatever the check shows, and so does
        // one whose recorded flag is empty, since an empty optional equals neither true nor false.
        return combined[slot].code != S_OK || combined[slot].imposed != std::optional(imposed(type));
    };
    bool wrote = false;
    bool inheritance = false;
    const auto write = [&](Slot slot, NoxVisPropertyType type, std::optional<unsigned> value) {
        if (!page.GetChange(type, NoxVPAssembly)) {
            return;
        }
        // The flag is examined before the value test returns. If the user only ticks the check of
        // an unchanged colour, no colour is written, but the inheritance block below must still
        // run.
        inheritance = inheritance || inheritanceChanged(slot, type);
        if (!value || (combined[slot].code == S_OK && *value == combined[slot].value)) {
            return;
        }
        NoxVisPropertiesValues values;
        // The value carries its inheritance flag along. Only opacity is converted: the slot and
        // the page hold transparency, so the comparison above is made before the subtraction.
        values.Set(type, type == NoxVPOpacity ? kOpaque - *value : *value, imposed(type));
        properties.SetPropertiesAtt(values, type, NoxVPAssembly);
        wrote = true;
    };
    write(kAsmColor, NoxVPColor, ColorOf(page, &NoxGraphicPropertiesAsmFrame::GetColor));
    write(kAsmLineType, NoxVPLineType, page.GetDashed());
    write(kAsmWidth, NoxVPWidth, page.GetWeight());
    write(kAsmTransparency, NoxVPOpacity, page.GetTransparency());
    if (inheritance) {
        // The four flags go out as one set under NoxVPInheritance. When only the width's check
        // changed, the other three are sent as the page shows them.
        NoxVisPropertiesValues flags;
        for (const NoxVisPropertyType type : {NoxVPColor, NoxVPLineType, NoxVPWidth, NoxVPOpacity}) {
            flags.SetInheritance(type, imposed(type));
        }
        properties.SetPropertiesAtt(flags, NoxVPInheritance, NoxVPAssembly);
        wrote = true;
    }
    return wrote;
}

bool NoxGraphicPropertiesEditor::Commit::WriteTyped(NoxIVisProperties& properties, NoxVisGeomType geometry) {
    auto& page = static_cast<NoxGraphicPropertiesFrame&>(_page);
    struct Write {
        Slot slot;
        NoxVisPropertyType type;
        std::optional<unsigned> value;
    };
    // A geometry has two or three properties; an empty entry fills the third place for meshes and
    // points and is skipped by the loop.
    std::array<std::optional<Write>, 3> writes;
    switch (geometry) {
    case NoxVPMesh:
        writes = {Write{kFillColor, NoxVPColor, ColorOf(page, &NoxGraphicPropertiesFrame::GetFillColor)},
                  Write{kFillTransparency, NoxVPOpacity, page.GetTransparency()}, std::nullopt};
        break;
    case NoxVPEdge:
        writes = {Write{kEdgeColor, NoxVPColor, ColorOf(page, &NoxGraphicPropertiesFrame::GetEdgeColor)},
                  Write{kEdgeLineType, NoxVPLineType, page.GetEdgeDashed()},
                  Write{kEdgeWidth, NoxVPWidth, page.GetEdgeWeight()}};
        break;
    case NoxVPLine:
        writes = {Write{kLineColor, NoxVPColor, ColorOf(page, &NoxGraphicPropertiesFrame::GetLineColor)},
                  Write{kLineType, NoxVPLineType, page.GetLineDashed()},
                  Write{kLineWidth, NoxVPWidth, page.GetLineWeight()}};
        break;
    default:
        writes = {Write{kPointColor, NoxVPColor, ColorOf(page, &NoxGraphicPropertiesFrame::GetPointColor)},
                  Write{kPointSymbol, NoxVPSymbol, page.GetPointSymbol()}, std::nullopt};
        break;
    }
    bool wrote = false;
    for (const std::optional<Write>& write : writes) {
        if (!write || !Asks(write->slot, write->type, geometry, write->value)) {
            continue;
        }
        // Asks has compared the transparency as shown, so the conversion to opacity has to come
        // after it.
        const unsigned value = write->type == NoxVPOpacity ? kOpaque - *write->value : *write->value;
        NoxVisPropertiesValues values;
        // A symbol is set without an inheritance flag. The other typed properties are marked as
        // not imposed, since imposing on children is offered on the assembly page alone.
        values.Set(write->type, value, write->type == NoxVPSymbol ? std::nullopt : std::optional(false));
        properties.SetPropertiesAtt(values, write->type, geometry);
        wrote = true;
    }
    return wrote;
}

void NoxGraphicPropertiesEditor::Commit::WriteOlder(NoxBaseUnknown& leaf) {
    // The page is tested as well as the interface, because WriteOlderAssembly casts it to the
    // assembly page. On the global page this method writes nothing.
    if (const auto assembly = NoxQuery<NoxIAsmGraphicProperties>(&leaf); assembly && &_page == _editor._asmPage) {
        if (WriteOlderAssembly(*assembly)) {
            Announce(leaf, *assembly, IID_NoxIAsmGraphicProperties, NoxModifyAttribut::Kind::GraphicValues);
        }
        WriteOlderShowAndPick(*assembly, leaf, IID_NoxIAsmGraphicProperties);
        return;
    }
    if (&_page != _editor._typedPage) {
        return;
    }
    // One leaf may offer several forms, such as mesh and edge. Each is written and announced on
    // its own, and show and pick are written through each, because the shown values they are
    // compared with do not change until the whole commit is over.
    for (const TypedKind& typed : kTypedKinds) {
        const auto form = _editor._kinds[typed.kind] ? FindOlderForm(leaf, typed) : nullptr;
        if (!form) {
            continue;
        }
        if (_save) {
            SaveDefaults(typed.geometry);
        }
        if (WriteOlderTyped(typed.kind, *form)) {
            Announce(leaf, *form, typed.olderInterface, NoxModifyAttribut::Kind::GraphicValues);
        }
        WriteOlderShowAndPick(*form, leaf, typed.olderInterface);
    }
}

bool NoxGraphicPropertiesEditor::Commit::WriteOlderAssembly(NoxIAsmGraphicProperties& assembly) {
    auto& page = static_cast<NoxGraphicPropertiesAsmFrame&>(_page);
    // One flag covers the whole assembly here, unlike the flag per property in WriteAssembly.
    const bool imposed = page.GetInheritance() != 0;
    const unsigned color = Shown(kAsmColor, ColorOf(page, &NoxGraphicPropertiesAsmFrame::GetColor));
    const unsigned lineType = page.GetDashed();
    const unsigned width = page.GetWeight();
    const unsigned transparency = page.GetTransparency();
    const bool differs = imposed != (_editor._combined[kInheritance].value != 0) || Differs(kAsmColor, color) ||
                         Differs(kAsmLineType, lineType) || Differs(kAsmWidth, width) ||
                         Differs(kAsmTransparency, transparency);
    if (!differs) {
        return false;
    }
    const int inheritance = imposed ? NoxIAsmGraphicProperties::kImposed : NoxIAsmGraphicProperties::kNotImposed;
    const auto [red, green, blue] = NoxUnpackColor(color);
    // The limit keeps the unsigned subtraction from wrapping: a transparency of kOpaque + 1 gives
    // opacity 0 and not a huge number.
    const unsigned opacity = kOpaque - std::min(transparency, kOpaque);
    assembly.SetColor(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue), inheritance);
    assembly.SetLineType(lineType, inheritance);
    assembly.SetWidth(width, inheritance);
    assembly.SetOpacity(opacity);
    // The show state keeps its value here; WriteOlderShowAndPick is what changes it.
    assembly.SetShow(assembly.GetShow());
    // The older Announce makes no record, so the redo values are put together here from what was
    // just written and not read back. Opacity is stored as converted, in the unit that the setter
    // received.
    if (_object && _editor._undoData) {
        NoxVisPropertiesValues after;
        after.Set(NoxVPColor, color, imposed);
        after.Set(NoxVPOpacity, opacity, imposed);
        after.Set(NoxVPWidth, width, imposed);
        after.Set(NoxVPLineType, lineType, imposed);
        _editor._undoData->AddAfter(*_object, *_path, after, NoxVPAssembly);
    }
    return true;
}

// The form must be the one found for this kind, because each case casts it to the interface of
// that kind. False means nothing differed, and then no setter was called.
bool NoxGraphicPropertiesEditor::Commit::WriteOlderTyped(Kind kind, NoxIGeometryGraphicProperties& form) {
    const auto& page = static_cast<const NoxGraphicPropertiesFrame&>(_page);
    const auto writeColor = [&](unsigned color) {
        const auto [red, green, blue] = NoxUnpackColor(color);
        form.SetColor(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue));
    };
    switch (kind) {
    case kMesh: {
        // If the combo shows no colour and only the transparency changed, this is the colour first
        // shown, and it is written along with the new opacity.
        const unsigned color = Shown(kFillColor, ColorOf(page, &NoxGraphicPropertiesFrame::GetFillColor));
        const unsigned transparency = page.GetTransparency();
        if (!Differs(kFillColor, color) && !Differs(kFillTransparency, transparency)) {
            return false;
        }
        writeColor(color);
        NoxCast<NoxIMeshGraphicProperties>(&form)->SetOpacity(kOpaque - std::min(transparency, kOpaque));
        break;
    }
    case kEdge:
    case kLine: {
        // Edges and lines share the curve interface and differ only in their slots and page
        // getters. Changing a width from 1 to 2 also writes the colour and line type again.
        const bool edge = kind == kEdge;
        const Slot colorSlot = edge ? kEdgeColor : kLineColor;
        const Slot lineTypeSlot = edge ? kEdgeLineType : kLineType;
        const Slot widthSlot = edge ? kEdgeWidth : kLineWidth;
        const unsigned color = Shown(colorSlot, edge ? ColorOf(page, &NoxGraphicPropertiesFrame::GetEdgeColor)
                                                     : ColorOf(page, &NoxGraphicPropertiesFrame::GetLineColor));
        const unsigned lineType = edge ? page.GetEdgeDashed() : page.GetLineDashed();
        const unsigned width = edge ? page.GetEdgeWeight() : page.GetLineWeight();
        if (!Differs(colorSlot, color) && !Differs(lineTypeSlot, lineType) && !Differs(widthSlot, width)) {
            return false;
        }
        writeColor(color);
        auto& curve = *NoxCast<NoxICurveGraphicProperties>(&form);
        curve.SetLineType(lineType);
        curve.SetWidth(width);
        break;
    }
    default: {
        const unsigned color = Shown(kPointColor, ColorOf(page, &NoxGraphicPropertiesFrame::GetPointColor));
        const unsigned symbol = page.GetPointSymbol();
        if (!Differs(kPointColor, color) && !Differs(kPointSymbol, symbol)) {
            return false;
        }
        writeColor(color);
        NoxCast<NoxIPointGraphicProperties>(&form)->SetSymbol(symbol);
        break;
    }
    }
    form.SetShow(form.GetShow());
    return true;
}

void NoxGraphicPropertiesEditor::Commit::WriteOlderShowAndPick(NoxIGraphicProperties& form, NoxBaseUnknown& leaf,
                                                               const IID& interfaceId) {
    // Show and pick are compared and announced separately, each with its own kind. Only a changed
    // show state makes the editor follow its space afterwards.
    if (const unsigned show = _page.GetShow(); Differs(kShow, show)) {
        form.SetShow(show != 0 ? NoxIGraphicProperties::kShown : NoxIGraphicProperties::kHidden);
        _olderShow = true;
        Announce(leaf, form, interfaceId, NoxModifyAttribut::Kind::Show);
    }
    if (const unsigned pick = _page.GetPick(); Differs(kPick, pick)) {
        form.SetPick(static_cast<int>(pick));
        Announce(leaf, form, interfaceId, NoxModifyAttribut::Kind::Pick);
    }
}

void NoxGraphicPropertiesEditor::Commit::Announce(NoxBaseUnknown& leaf, NoxBaseUnknown& form, const IID& interfaceId,
                                                  NoxModifyAttribut::Kind kind) {
    // The toolbar may show what the object had: it reads it again.
    _refresh = true;
    // The leaf's own events come first, then those of the nearest object above that has them.
    // Without either, the toolbar refresh is the only effect.
    auto events = NoxQuery<NoxIModelEvents>(&leaf);
    if (!events) {
        events = NoxQuery<NoxIModelEvents>(_object);
    }
    if (events) {
        events->Dispatch(*NoxNew<NoxModifyAttribut>(&leaf, &form, interfaceId, kind, *_path));
    }
}

void NoxGraphicPropertiesEditor::Commit::Announce(NoxIVisProperties& properties, NoxVisGeomType geometry,
                                                  NoxVisPropertyType type) {
    _refresh = true;
    // The values are read back from the object, so receivers and the redo record get what it holds
    // after the write, even if it adjusted what the page sent.
    NoxVisPropertiesValues readBack;
    properties.GetPropertiesAtt(readBack, type, geometry);
    // The assembly's inheritance flags are a property type of their own and are asked for
    // explicitly, so that a replay can give them back with the values.
    if (geometry == NoxVPAssembly) {
        properties.GetPropertiesAtt(readBack, NoxVPInheritance, NoxVPAssembly);
    }
    if (const auto events = properties.GetModelEvents(*_path)) {
        Dispatch(*events, events.get(), *_path, geometry, type, readBack, false);
    }
    // WriteGlobal announces single types and adds one full record itself once it is done, so only
    // announcements of the whole geometry are recorded here.
    if (type == NoxVPAll && _object && _editor._undoData) {
        _editor._undoData->AddAfter(*_object, *_path, readBack, geometry);
    }
}

void NoxGraphicPropertiesEditor::CommitModification(NoxListValNoxBaseUnknown_var& paths) {
    if (NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame()) {
        frame->SetBusyCursor();
    }
    // A typed kind decides the page first, then an assembly; the global page is left for
    // selections with neither.
    const bool typed = _kinds[kMesh] || _kinds[kEdge] || _kinds[kLine] || _kinds[kPoint];
    NoxGPFrame* const page = typed               ? static_cast<NoxGPFrame*>(_typedPage)
                             : _kinds[kAssembly] ? static_cast<NoxGPFrame*>(_asmPage)
                                                 : static_cast<NoxGPFrame*>(_globalPage);
    // Without an assembly the typed page must exist even when the global page was chosen, because
    // the save check below is read from it.
    if (!page || (_kinds[kAssembly] ? !_asmPage : !_typedPage)) {
        return;
    }
    // Defaults are saved from the typed page only.
    const bool save = !_kinds[kAssembly] && _typedPage->GetSave() != 0;
    Commit commit(*this, *page, save);
    {
        // Two or more paths are written inside one transaction, a single one without. The inner
        // scope ends the transaction before the page is reset and the toolbar updated.
        std::optional<NoxGraphicPropertiesTransaction> transaction;
        if (paths.Size() >= 2) {
            transaction.emplace();
        }
        for (const NoxBaseUnknown_var& element : paths) {
            if (auto* const path = NoxCast<NoxPathElement>(element.get())) {
                // WritePath moves the traversal position of the path it gets, so the caller's list
                // is left alone by working on a copy. List elements that are not paths are passed
                // over.
                NoxPathElement copy(*path);
                commit.WritePath(copy);
            }
        }
    }
    // This has to wait until the last path is written: taken over earlier, the new values would
    // match the page and Asks would skip the remaining paths. It must also come before
    // ResetChange, since it takes only the values whose change flags are set.
    TakeOverShown(*page);
    page->ResetChange();
    if (commit.WroteAny()) {
        if (NoxGraphicPropertiesToolbarManager* const manager = NoxGraphicPropertiesToolbarManager::GetManager()) {
            manager->UpdateToolbar(NoxGraphicPropertiesHeader::kSensitive, NoxGptbTypeEnum{});
        }
    }
    if (commit.WroteOlderShow()) {
        FollowShowSpace();
    }
    if (save) {
        // SaveDefaults has set the individual defaults during the loop; the repository is saved
        // once, after them.
        NoxSaveDefaultColorsRepository();
    }
}

void NoxGraphicPropertiesEditor::FollowShowSpace() {
    NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    // The swap asks again for the space that the editor reports as current, so the user stays in
    // the same one. Without an editor, or one that lacks NoxIHideShow, nothing happens.
    if (const auto space = editor ? NoxQuery<NoxIHideShow>(editor) : nullptr) {
        space->IsShowSpace() != 0 ? space->SwapToShowSpace() : space->SwapToNoShowSpace();
    }
}

void NoxGraphicPropertiesEditor::TakeOverShown(NoxGPFrame& page) {
    const auto takeOver = [&](Slot slot, NoxVisPropertyType type, NoxVisGeomType geometry,
                              std::optional<unsigned> value, std::optional<bool> imposed = {}) {
        // The committed value becomes the one that later changes are compared with. After a weight
        // goes from 1 to 3 and is committed, setting it back to 1 differs from 3 and is written;
        // against the old 1 it would be dropped. S_OK also ends a mixed state, as the written
        // objects now share the value.
        if (page.GetChange(type, geometry) && value) {
            _combined[slot] = {*value, imposed, S_OK};
        }
    };
    if (&page == _asmPage) {
        const auto imposed = [&](NoxVisPropertyType type) { return _asmPage->GetTypeInheritance(type) != 0; };
        takeOver(kAsmColor, NoxVPColor, NoxVPAssembly, ColorOf(*_asmPage, &NoxGraphicPropertiesAsmFrame::GetColor),
                 imposed(NoxVPColor));
        takeOver(kAsmLineType, NoxVPLineType, NoxVPAssembly, _asmPage->GetDashed(), imposed(NoxVPLineType));
        takeOver(kAsmWidth, NoxVPWidth, NoxVPAssembly, _asmPage->GetWeight(), imposed(NoxVPWidth));
        takeOver(kAsmTransparency, NoxVPOpacity, NoxVPAssembly, _asmPage->GetTransparency(), imposed(NoxVPOpacity));
    } else if (&page == _typedPage) {
        const NoxGraphicPropertiesFrame& typed = *_typedPage;
        takeOver(kFillColor, NoxVPColor, NoxVPMesh, ColorOf(typed, &NoxGraphicPropertiesFrame::GetFillColor));
        takeOver(kFillTransparency, NoxVPOpacity, NoxVPMesh, typed.GetTransparency());
        takeOver(kEdgeColor, NoxVPColor, NoxVPEdge, ColorOf(typed, &NoxGraphicPropertiesFrame::GetEdgeColor));
        takeOver(kEdgeLineType, NoxVPLineType, NoxVPEdge, typed.GetEdgeDashed());
        takeOver(kEdgeWidth, NoxVPWidth, NoxVPEdge, typed.GetEdgeWeight());
        takeOver(kLineColor, NoxVPColor, NoxVPLine, ColorOf(typed, &NoxGraphicPropertiesFrame::GetLineColor));
        takeOver(kLineType, NoxVPLineType, NoxVPLine, typed.GetLineDashed());
        takeOver(kLineWidth, NoxVPWidth, NoxVPLine, typed.GetLineWeight());
        takeOver(kPointColor, NoxVPColor, NoxVPPoint, ColorOf(typed, &NoxGraphicPropertiesFrame::GetPointColor));
        takeOver(kPointSymbol, NoxVPSymbol, NoxVPPoint, typed.GetPointSymbol());
    }
    // These slots are on each of the three pages, so they are taken over whichever one was
    // committed.
    takeOver(kPick, NoxVPPick, NoxVPGlobal, page.GetPick());
    takeOver(kLowInt, NoxVPLowInt, NoxVPGlobal, page.GetLowInt());
    takeOver(kRenderingStyle, NoxVPRenderingStyle, NoxVPGlobal, static_cast<unsigned>(page.GetRS()));
    takeOver(kLayer, NoxVPLayer, NoxVPGlobal, page.GetLayer());
}

void NoxGraphicPropertiesEditor::CancelModification(NoxListValNoxBaseUnknown_var& /*paths*/) {
    // The user discarded the changes: a later OK writes none of them.
    for (NoxGPFrame* const page : std::initializer_list<NoxGPFrame*>{_typedPage, _asmPage, _globalPage}) {
        // A page may not have been created for the current selection, hence the test.
        if (page) {
            page->ResetChange();
        }
    }
    ReleaseUndoData();
}

NoxCommandGlobalUndo* NoxGraphicPropertiesEditor::GetUndoFromEditor() {
    if (!_undoData) {
        // With nothing recorded for this editing, the dialog gets no undo step.
        return nullptr;
    }
    // TakeShare moves on to the next share, so this must be called once per commit for the ranges
    // to match their commits. The command receives the share together with Clean, which frees it.
    auto* const share = new UndoShare{_undoData, _undoData->TakeShare()};
    return new NoxCommandGlobalUndo(&Editor::Undo, &Editor::Redo, share, &Editor::Clean);
}

void NoxGraphicPropertiesEditor::Undo(void* data) {
    const auto& [undoData, share] = *static_cast<const UndoShare*>(data);
    // When a step covers several commits, the before records already hold the state ahead of the
    // first one, so the later shares have nothing to replay. The share is only read, so the step
    // can be undone and redone repeatedly.
    if (undoData->HasBeforeRecords(share)) {
        for (const NoxGraphicPropertiesUndoData::Record& record : undoData->GetBefore()) {
            Replay(record, true);
        }
    }
    CommitVisualization();
}

void NoxGraphicPropertiesEditor::Redo(void* data) {
    const auto& [undoData, share] = *static_cast<const UndoShare*>(data);
    // The range is half open. If the first commit made three after records and the second two,
    // share 0 replays indices 0 to 2 and share 1 replays 3 and 4.
    const auto [first, end] = undoData->GetAfterRange(share);
    for (std::size_t index = first; index < end; ++index) {
        Replay(undoData->GetAfter()[index], false);
    }
    CommitVisualization();
}

void NoxGraphicPropertiesEditor::Clean(void* data) {
    // The pointer must be cast back to the type allocated in GetUndoFromEditor, so that its
    // destructor runs and gives up the handle to the undo data.
    delete static_cast<UndoShare*>(data);
}
