/*
 * Drives the toolbar lists for colour, opacity, width, line type, symbol, rendering style and
 * layer. A header takes its kind from its command identifier and registers with one shared
 * manager, which hands it the selected paths. Showing runs from UpdateHeader through a reading of
 * those paths, or the creation defaults when there are none, into a record per kind and on to the
 * live representations. Applying goes the other way: the record is written to the elements that
 * carry the property, or becomes the creation default. Headers of one kind share the record, which
 * must hold the choice before GetSelectNotification or UpdateObjects runs.
 */
#include "NoxGraphicPropertiesHeader.h"

#include "NoxCmdAccess.h"
#include "NoxComboRepToolbar.h"
#include "NoxCommandHeader.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxGPToolbarUndoRequest.h"
#include "NoxGraphicPropertiesToolbarManager.h"
#include "NoxGraphicPropertiesTransactionManager.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxIProperty.h"
#include "NoxISelectShow.h"
#include "NoxLayer.h"
#include "NoxLayerNumber.h"
#include "NoxMsgCatalog.h"
#include "NoxPackedColor.h"
#include "NoxPathElement.h"
#include "NoxVisDefaults.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr unsigned kWhite = 0xFFFFFF;

/// The least opacity that shows each line of the opacity combo, and the opacity that the line stands for.
struct OpacityLevel {
    unsigned from;
    unsigned value;
};
// Rows must run from the highest bound down to 0: GetOpacityLevel takes the first row that fits,
// and the 0 in the last row makes sure that one is found. Each value lies within its own row, so
// level and value convert back and forth without drift: 127 gives level 2, and level 2 gives 127.
constexpr std::array<OpacityLevel, NoxGraphicPropertiesHeader::kOpacityLevels> kOpacityLevelTable = {{
    {222, 255},
    {159, 190},
    {95, 127},
    {32, 63},
    {0, 0},
}};

/// The kind of a header's identifier, its property, and the keys of its undo and redo titles.
struct KindName {
    std::string_view identifier;
    NoxGptbTypeEnum kind;
    NoxVisPropertyType type;
    std::string_view undoKey = {};
    std::string_view redoKey = {};
};
// Lookups take the first match, so identifiers and kinds must stay unique here. The layer row has
// no title keys because ApplyToPaths hands layers to SetLayerSelectedObjects before it would build
// an undo title.
constexpr KindName kKinds[] = {
    {"NoxChangeColorHdr", NoxGptbColor, NoxVPColor, "UndoColor", "RedoColor"},
    {"NoxChangeOpacityHdr", NoxGptbOpacity, NoxVPOpacity, "UndoOpacity", "RedoOpacity"},
    {"NoxChangeWeightHdr", NoxGptbWeight, NoxVPWidth, "UndoWidth", "RedoWidth"},
    {"NoxChangeDashedHdr", NoxGptbLineType, NoxVPLineType, "UndoLineType", "RedoLineType"},
    {"NoxChangeSymbolHdr", NoxGptbSymbol, NoxVPSymbol, "UndoSymbol", "RedoSymbol"},
    {"ChangeLayer", NoxGptbLayer, NoxVPLayer},
    {"NoxChangeRenderingStyleHdr", NoxGptbRenderingStyle, NoxVPRenderingStyle, "UndoRS", "RedoRS"},
};

constexpr std::string_view kCatalog = "NoxGraphicPropertiesHeader";

/// What the opacity of a path becomes while the transparency mode is off: objects are opaque or half transparent.
constexpr unsigned kHalfTransparent = 127;

// Opaque and 127 pass unchanged, and any other opacity becomes 127, as 63 does. A second run on
// its own result changes nothing, which lets ChoiceWriter store the corrected value and use it
// again for the next path.
unsigned WithoutTransparencyMode(unsigned opacity) {
    return opacity == kHalfTransparent || opacity == NoxVisPropertiesValues::kOpaque ? opacity : kHalfTransparent;
}

/// Colour, opacity, line type and width can be imposed by an assembly; their headers read the flag that says so.
bool HasInheritance(NoxGptbTypeEnum kind) {
    return kind == NoxGptbColor || kind == NoxGptbOpacity || kind == NoxGptbWeight || kind == NoxGptbLineType;
}

/// The geometry-type query, asked by one who has no geometry in mind.
bool AnswersGeometryType(NoxIVisProperties& properties) {
    return Succeeded(properties.HasGeometry(NoxVPGlobal));
}

// An element imposes a property when it answers the geometry query and its assembly flag for that
// property is 1. A failed call or an unknown flag counts as not imposing, so FindProperty goes on
// to deeper elements.
bool Imposes(NoxIVisProperties& properties, NoxVisPropertyType type) {
    NoxVisPropertiesValues flags;
    return AnswersGeometryType(properties) &&
           Succeeded(properties.GetPropertiesAtt(flags, NoxVPInheritance, NoxVPAssembly)) &&
           flags.GetInheritance(type).value_or(false);
}

} // namespace

// Walks the part of the path that GetSubPath keeps, from its first element to its last. The last
// element with graphic properties becomes the carrier, unless an earlier one imposes the property
// and ends the walk. If an assembly imposes its colour, the assembly is the carrier; otherwise an
// element below it is. Opacity and rendering style ignore that early stop. carrierPath ends at the
// carrier, and is empty when null is returned.
NoxIVisProperties_var NoxGraphicPropertiesHeader::FindProperty(NoxPathElement& carrierPath, NoxPathElement* path,
                                                               NoxVisPropertyType type) {
    carrierPath = NoxPathElement();
    const NoxHandle<NoxPathElement> cut = path ? path->GetSubPath(IID_NoxIProperty) : nullptr;
    if (!cut) {
        return nullptr;
    }
    const bool deepestDecides = type == NoxVPOpacity || type == NoxVPRenderingStyle;
    NoxIVisProperties_var carrier;
    int carrierSize = 0;
    for (int index = 0; index < cut->GetSize(); ++index) {
        if (const auto properties = NoxQuery<NoxIVisProperties>((*cut)[index])) {
            carrier = properties;
            // A size, not an index, so that the prefix taken below still contains the carrier as
            // its last element: a carrier at index 1 needs a prefix of 2.
            carrierSize = index + 1;
            if (!deepestDecides && Imposes(*properties, type)) {
                break;
            }
        }
    }
    // A rendering style needs a carrier that answers the geometry query. Without that answer the
    // path counts as having no carrier, and both reading and writing pass over it.
    if (!carrier || (type == NoxVPRenderingStyle && !AnswersGeometryType(*carrier))) {
        return nullptr;
    }
    carrierPath = cut->GetPrefix(carrierSize);
    return carrier;
}

namespace {

/// One path's reading of a property through the element that carries it.
struct PathReading {
    // Starts as E_FAIL so that a path without a carrier and a carrier that gives no answer look
    // the same to ReadFromListPath.
    HRESULT result = E_FAIL;
    unsigned value = 0;
    NoxVisPropertiesValues::Flag imposed;
};

/// Nothing when the path has no carrier of the property.
std::optional<PathReading> ReadPath(const NoxHandle<NoxPathElement>& path, NoxVisPropertyType type,
                                    bool withInheritance) {
    NoxPathElement carrierPath;
    const NoxIVisProperties_var carrier = NoxGraphicPropertiesHeader::FindProperty(carrierPath, path.get(), type);
    if (!carrier) {
        return std::nullopt;
    }
    PathReading reading;
    NoxVisPropertiesValues values;
    reading.result = carrier->GetProperties(values, type, carrierPath);
    // Only E_FAIL ends the reading. A mixed or insensitive result goes on to take its value, or 0
    // when none was filled in.
    if (reading.result == E_FAIL) {
        return reading;
    }
    reading.value = values.Get(type).value_or(0);
    if (withInheritance) {
        NoxVisPropertiesValues flags;
        carrier->GetProperties(flags, NoxVPInheritance, carrierPath);
        reading.imposed = flags.GetInheritance(type);
    }
    return reading;
}

/// A flag set to 0 on one side and unknown on the other makes equal values mixed.
bool FlagsDisagree(NoxVisPropertiesValues::Flag first, NoxVisPropertiesValues::Flag second) {
    // A flag has three states: 1, 0 and unknown. The negation tests for unknown, not for 0, so 0
    // against unknown disagrees, while 1 against 0 or 1 against unknown does not.
    return (first == false && !second) || (!first && second == false);
}

// Turns a value and its inheritance flag into what the list shows. A flag of 1 shows the value, a
// flag of 0 shows None, and an unknown flag shows the value as if it were 1. Symbol and rendering
// style have no flag and keep the plain value state.
NoxGraphicPropertiesHeader::Shown ShowWithFlag(NoxGptbTypeEnum kind, unsigned value, int sensitivity,
                                               NoxVisPropertiesValues::Flag imposed) {
    using Header = NoxGraphicPropertiesHeader;
    Header::Shown shown{value, sensitivity, Header::kValue, Header::kDestroyNoneLine};
    if (!HasInheritance(kind)) {
        return shown;
    }
    const bool asValue = imposed.value_or(true);
    if (kind == NoxGptbColor) {
        shown.state = asValue ? Header::kColorValue : Header::kColorNone;
    } else {
        shown.state = asValue ? Header::kValue : Header::kNone;
    }
    // Tests that the flag is known, not that it is 1: an object whose flag is 0 needs the None
    // line as well.
    shown.noneLine = imposed ? Header::kCreateNoneLine : Header::kDestroyNoneLine;
    return shown;
}

/// The object that a path puts on a layer, null when the path has no select-show adapter or it gives none.
NoxBaseUnknown_var GetLayeredObject(const NoxHandle<NoxPathElement>& path) {
    if (!path) {
        return nullptr;
    }
    const auto adapter = path->FindElement<NoxISelectShow>();
    return adapter ? NoxBaseUnknown_var(adapter->GetElement(path.get())) : nullptr;
}

/// The layer of an object's graphic properties, nothing when it has none.
std::optional<unsigned> ReadVisualLayer(NoxBaseUnknown* object) {
    const auto properties = NoxQuery<NoxIVisProperties>(object);
    if (!properties) {
        return std::nullopt;
    }
    NoxVisPropertiesValues values;
    const HRESULT result = properties->GetPropertiesAtt(values, NoxVPLayer, NoxVPGlobal);
    // Checked before the failure test, so an object with this result takes part in the comparison
    // with the none layer number instead of being left out.
    if (result == kNoxVisUseOlderInterfaces) {
        return NoxLayerNumber::GetNoneLayerNumber();
    }
    unsigned layer = 0;
    if (Failed(result) || Failed(values.GetLayer(layer))) {
        return std::nullopt;
    }
    return layer;
}

} // namespace

NoxGptbTypeEnum NoxGraphicPropertiesHeader::GetKindFromIdentifier(std::string_view identifier) {
    const auto found = std::ranges::find(kKinds, identifier, &KindName::identifier);
    return found == std::end(kKinds) ? NoxGptbUnknown : found->kind;
}

// An unknown kind gives NoxVPAll, which ReadFromListPath takes as nothing to read.
NoxVisPropertyType NoxGraphicPropertiesHeader::GetPropertyType(NoxGptbTypeEnum kind) {
    const auto found = std::ranges::find(kKinds, kind, &KindName::kind);
    return found == std::end(kKinds) ? NoxVPAll : found->type;
}

// The older-interfaces result keeps the list usable, like S_OK. Whatever is neither of these nor
// mixed disables it, E_FAIL and kNoxVisInsensitive included.
unsigned long NoxGraphicPropertiesHeader::GetSensitivityFromResult(HRESULT result) {
    if (result == S_OK || result == kNoxVisUseOlderInterfaces) {
        return kSensitive;
    }
    return result == kNoxVisMixed ? kMixed : kDisabled;
}

// An opacity of 200 misses the bound 222 but meets 159, so it gives level 1, which stands for 190.
int NoxGraphicPropertiesHeader::GetOpacityLevel(unsigned opacity) {
    const auto found =
        std::ranges::find_if(kOpacityLevelTable, [&](const OpacityLevel& level) { return opacity >= level.from; });
    return static_cast<int>(found - kOpacityLevelTable.begin());
}

// Levels outside the table clamp to its ends: -1 gives 255 and 9 gives 0.
unsigned NoxGraphicPropertiesHeader::GetLevelOpacity(int level) {
    return kOpacityLevelTable[std::clamp(level, 0, kOpacityLevels - 1)].value;
}

// Merges the paths into one value, sensitivity and state. The first path sets the reference, later
// ones are compared with it, and those without a usable reading are passed over. Widths 3, 3 and 5
// return 5 as mixed at the third path; 3, 3 and 3 return 3. When no path can be read the result
// stays E_FAIL, which disables the list and shows white for a colour and 0 for the rest.
NoxGraphicPropertiesHeader::Shown NoxGraphicPropertiesHeader::ReadFromListPath(NoxGptbTypeEnum kind,
                                                                               NoxGraphicPaths paths) {
    const NoxVisPropertyType type = GetPropertyType(kind);
    if (type == NoxVPAll || type == NoxVPLayer) {
        return {};
    }
    const bool withInheritance = HasInheritance(kind);
    PathReading reference;
    reference.value = kind == NoxGptbColor ? kWhite : 0;
    if (!paths.empty()) {
        reference = ReadPath(paths.front(), type, withInheritance).value_or(reference);
        // A failed reading comes back with value 0, which would show a colour as black, so the
        // fallback value is put back.
        if (reference.result == E_FAIL) {
            reference.value = kind == NoxGptbColor ? kWhite : 0;
        }
    }
    HRESULT result = reference.result;
    // If the first path alone already reads as mixed, the others cannot make it less so and are
    // not read.
    for (std::size_t index = 1; index < paths.size() && reference.result != kNoxVisMixed; ++index) {
        const std::optional<PathReading> reading = ReadPath(paths[index], type, withInheritance);
        if (!reading || reading->result == E_FAIL) {
            continue;
        }
        if (result == E_FAIL) {
            reference.value = reading->value;
            result = reading->result;
        } else if (reading->value != reference.value) {
            return ShowWithFlag(kind, reading->value, kMixed, reference.imposed);
        } else if (result == kNoxVisInsensitive) {
            // One editable path is enough to enable the list: an insensitive result gives way to
            // that of the next path, so insensitive followed by S_OK ends as S_OK.
            result = reading->result;
        }
        if (FlagsDisagree(reference.imposed, reading->imposed)) {
            // The values are equal here, yet the list becomes mixed. The loop goes on, because a
            // later path with another value still changes the value that is shown.
            result = kNoxVisMixed;
        }
    }
    return ShowWithFlag(kind, reference.value, static_cast<int>(GetSensitivityFromResult(result)), reference.imposed);
}

// Up to two passes run. With _UseILayer the layers come from NoxILayer first. A disagreement there
// ends the search as mixed; otherwise that answer stands if the first object's layer is not 0, or
// if it has no graphic properties. So a first object on layer 5 settles the source, while one on
// layer 0 with graphic properties leads to the second pass. In that pass, layers 5, 5 and 7 give 5
// as mixed, since the first layer found is kept.
void NoxGraphicPropertiesHeader::GetLayerFromListPath(NoxGraphicPaths paths, unsigned& layer, unsigned& sensitivity) {
    layer = 0;
    sensitivity = kDisabled;
    if (paths.empty() || !paths.front()) {
        return;
    }
    if (_UseILayer) {
        const NoxBaseUnknown_var first = GetLayeredObject(paths.front());
        const auto firstLayer = NoxQuery<NoxILayer>(first.get());
        bool final = false;
        if (firstLayer) {
            layer = firstLayer->GetLayer();
            sensitivity = kSensitive;
            final = layer != 0 || !NoxQuery<NoxIVisProperties>(first.get());
        }
        for (const NoxHandle<NoxPathElement>& path : paths.subspan(1)) {
            if (const auto other = NoxQuery<NoxILayer>(GetLayeredObject(path).get())) {
                if (other->GetLayer() != layer) {
                    sensitivity = kMixed;
                    return;
                }
                sensitivity = kSensitive;
            }
        }
        if (final) {
            return;
        }
        // The graphic properties decide from here, for every path.
        layer = 0;
        sensitivity = kDisabled;
    }
    for (const NoxHandle<NoxPathElement>& path : paths) {
        const std::optional<unsigned> found = ReadVisualLayer(GetLayeredObject(path).get());
        if (!found) {
            continue;
        }
        // kDisabled doubles as the mark that no layer has been found yet, which is why it has to
        // be in place again before this loop starts.
        if (sensitivity == kDisabled) {
            layer = *found;
            sensitivity = kSensitive;
        } else if (*found != layer) {
            sensitivity = kMixed;
            return;
        }
    }
}

// While this is 0, layers are read and written through the graphic properties alone. Any other
// value brings in NoxILayer for both GetLayerFromListPath and SetLayerOnPath, so reading and
// writing switch together.
int NoxGraphicPropertiesHeader::_UseILayer = 0;

// Construction and representations.

NoxGraphicPropertiesHeader::NoxGraphicPropertiesHeader() {
    using Manager = NoxGraphicPropertiesToolbarManager;
    // The first header creates the manager and publishes it with SetManager, so that later headers
    // find the same one. Each header also holds a reference to it in _managerReference.
    _manager = Manager::GetManager();
    if (_manager) {
        _managerReference = _manager;
    } else {
        _manager = new Manager;
        Manager::SetManager(_manager);
        _managerReference = NoxAdopt<NoxBaseUnknown>(_manager);
    }
    const NoxCommandHeader* const header = NoxCast<NoxCommandHeader>(GetImpl());
    _kind = header ? GetKindFromIdentifier(header->GetID().View()) : NoxGptbUnknown;
    if (_kind != NoxGptbUnknown) {
        // An unknown kind leaves _reps null, and that null is what makes CreateToolbarRep,
        // ForEachRep and UpdateHeader do nothing for it.
        _reps = std::make_unique<std::vector<NoxWeak<NoxGraphicPropertyRep>>>();
    }
}

// The manager lists its headers by plain pointer, so a header has to leave that list before it
// goes.
NoxGraphicPropertiesHeader::~NoxGraphicPropertiesHeader() {
    if (_manager) {
        _manager->RemoveHeaderFromList(this);
    }
}

// A header may have several representations, which it holds weakly. When none is alive it
// registers with the manager first, so that the selection is being followed by the time GetList is
// read below. Null is returned for an unknown kind, and also when no representation could be made,
// in which case the starter is cleared too.
NoxCmdRep* NoxGraphicPropertiesHeader::CreateToolbarRep(NoxCmdStarter* starter, NoxDialog* parent) {
    if (!_manager || !_reps) {
        return nullptr;
    }
    std::erase_if(*_reps, [](const NoxWeak<NoxGraphicPropertyRep>& rep) { return !rep; });
    if (_reps->empty()) {
        _manager->UpdateHeaderList(this);
    }
    NoxGraphicPropertyRep* const rep = NoxGraphicPropertyRep::Create(_kind, starter, parent, this);
    if (!rep) {
        if (starter) {
            starter->SetRep(nullptr);
        }
        return nullptr;
    }
    // AddOtherType reached the representations alive at that time; a new one gets the stored line
    // types here.
    for (const auto& [name, value] : _otherTypes) {
        rep->AddOtherType(name, value);
    }
    if (_kind == NoxGptbRenderingStyle) {
        rep->SetSensitivity(kDisabled);
    }
    if (std::ranges::find(*_reps, rep, &NoxWeak<NoxGraphicPropertyRep>::get) == _reps->end()) {
        _reps->emplace_back(rep);
    }
    UpdateHeader(_manager->GetList(), kSensitive);
    if (starter) {
        starter->SetRep(rep);
    }
    return rep;
}

// The representation leaves _reps before its delayed destruction, because until then its weak
// handle is live and updates would still reach it. When none is left the header leaves the
// manager, and CreateToolbarRep registers it again if needed.
void NoxGraphicPropertiesHeader::DestroyToolbarRep(NoxCmdStarter* starter) {
    if (NoxCmdRep* const rep = starter ? starter->GetRep() : nullptr) {
        if (_reps) {
            std::erase_if(*_reps,
                          [rep](const NoxWeak<NoxGraphicPropertyRep>& held) { return !held || held.get() == rep; });
        }
        rep->RequestDelayedDestruction();
        starter->SetRep(nullptr);
    }
    if (_manager && _reps && _reps->empty()) {
        _manager->RemoveHeaderFromList(this);
    }
}

void NoxGraphicPropertiesHeader::ForEachRep(const auto& action) const {
    if (!_reps) {
        return;
    }
    for (const NoxWeak<NoxGraphicPropertyRep>& rep : *_reps) {
        if (NoxGraphicPropertyRep* const live = rep.get()) {
            action(*live);
        }
    }
}

void NoxGraphicPropertiesHeader::AddOtherType(const NoxString& name, int value) {
    if (_kind != NoxGptbLineType) {
        return;
    }
    ForEachRep([&](NoxGraphicPropertyRep& rep) { rep.AddOtherType(name, value); });
    _otherTypes.emplace_back(name, value);
}

// Showing.

NoxGraphicPropertiesHeader::Recorded& NoxGraphicPropertiesHeader::Record(NoxGptbTypeEnum kind) {
    // One slot per kind for the whole process, not per header: two colour headers read and
    // overwrite the same value, sensitivity and state. What one writes is at once visible to the
    // other's getters, but the other's representations change only when that header shows its
    // record.
    static std::array<Recorded, NoxGptbLayer + 1> recorded;
    return recorded[std::clamp<int>(kind, 0, NoxGptbLayer)];
}

// State codes are read according to the kind. Colour has codes of its own, symbol and rendering
// style know no None, and a layer is shown as a value whatever its state.
NoxGraphicPropertiesHeader::Showing NoxGraphicPropertiesHeader::GetShowing(NoxGptbTypeEnum kind, unsigned state) {
    switch (kind) {
    case NoxGptbColor:
        return state == kColorAutomatic ? Showing::Automatic : state == kColorNone ? Showing::None : Showing::Value;
    case NoxGptbOpacity:
    case NoxGptbWeight:
    case NoxGptbLineType:
        return state == kAutomatic ? Showing::Automatic : state == kNone ? Showing::None : Showing::Value;
    case NoxGptbSymbol:
    case NoxGptbRenderingStyle:
        return state == kAutomatic ? Showing::Automatic : Showing::Value;
    default:
        return Showing::Value;
    }
}

// Disabled and mixed change the sensitivity of the representations alone, so the record keeps its
// last value. With another sensitivity the content is read anew: the creation defaults for an
// empty list, the merged reading for a filled one.
void NoxGraphicPropertiesHeader::UpdateHeader(NoxGraphicPathList paths, int sensitivity) {
    if (!_reps) {
        return;
    }
    if (sensitivity == kDisabled || sensitivity == kMixed) {
        ForEachRep([&](NoxGraphicPropertyRep& rep) { rep.SetSensitivity(sensitivity); });
        return;
    }
    if (_kind == NoxGptbUnknown) {
        return;
    }
    if (_kind == NoxGptbLayer) {
        if (paths.empty()) {
            ShowLayerDefault();
            return;
        }
        unsigned layer = 0;
        unsigned found = kDisabled;
        GetLayerFromListPath(paths, layer, found);
        SetLayer(layer, static_cast<int>(found), 1, 0);
        return;
    }
    if (paths.empty()) {
        ShowDefaults();
        return;
    }
    const Shown shown = ReadFromListPath(_kind, paths);
    SetKind(_kind, shown.value, shown.sensitivity, 1, shown.state, shown.noneLine);
}

void NoxGraphicPropertiesHeader::ShowDefaults() {
    if (!_manager) {
        return;
    }
    unsigned value = 0;
    unsigned set = 0;
    // Captures set by reference and is called after the switch, once a getter has filled it.
    // Evaluated any earlier it would see 0 and give kAutomatic.
    const auto valueState = [&set] { return set ? kValue : kAutomatic; };
    switch (_kind) {
    case NoxGptbColor: {
        unsigned red = 0, green = 0, blue = 0;
        _manager->GetDefaultCreationColor(red, green, blue, set);
        SetKind(_kind, NoxPackColor(red, green, blue), kSensitive, 1, set ? kColorValue : kColorAutomatic,
                kDestroyNoneLine);
        return;
    }
    case NoxGptbOpacity:
        _manager->GetDefaultCreationOpacity(value, set);
        break;
    case NoxGptbWeight:
        _manager->GetDefaultCreationWidth(value, set);
        break;
    case NoxGptbLineType:
        _manager->GetDefaultCreationLineType(value, set);
        break;
    case NoxGptbSymbol:
        _manager->GetDefaultCreationSymbolType(value, set);
        SetSymbolType(value, kSensitive, 1, set ? 1 : 0);
        return;
    case NoxGptbRenderingStyle: {
        int style = 0;
        _manager->GetDefaultCreationRenderingStyle(style, set);
        // Nothing selected has no rendering style.
        SetRenderingStyle(style, kDisabled, 1, set ? 1 : 0);
        return;
    }
    default:
        return;
    }
    SetKind(_kind, value, kSensitive, 1, valueState(), kDestroyNoneLine);
}

// Starts from NoxGetLayer and lets the current layer of the current document replace that number.
// If there is no editor, no layers definition or no current layer, the first number stays.
void NoxGraphicPropertiesHeader::ShowLayerDefault() {
    unsigned layer = NoxGetLayer();
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    if (const auto definition = NoxQuery<NoxIDocumentLayersDefinition>(editor ? editor->GetDocument() : nullptr)) {
        NoxLayer* current = nullptr;
        if (Succeeded(definition->GetCurrentLayer(current)) && current) {
            layer = static_cast<unsigned>(current->GetNumber());
        }
    }
    SetLayer(layer, kSensitive, 1, 0);
}

// Sends the record to the live representations. The None line is made or removed before the state
// is shown, so that ShowNone has its line, and the sensitivity follows last. kKeepNoneLine leaves
// the line as it is.
void NoxGraphicPropertiesHeader::ShowRecorded(int noneLine) {
    const Recorded& recorded = Record(_kind);
    const Showing showing = GetShowing(_kind, recorded.state);
    ForEachRep([&](NoxGraphicPropertyRep& rep) {
        if (noneLine == kCreateNoneLine) {
            rep.CreateNoneLine();
        } else if (noneLine != kKeepNoneLine) {
            rep.DestroyNoneLine();
        }
        switch (showing) {
        case Showing::Automatic:
            rep.ShowAutomatic();
            break;
        case Showing::None:
            rep.ShowNone();
            break;
        case Showing::Value:
            rep.ShowValue(recorded.value);
            break;
        }
        rep.SetSensitivity(recorded.sensitivity);
    });
}

// The common way into the record. A header of another kind refuses and changes nothing. With
// update at 0 the record changes while the representations keep the old value until a later call
// shows it.
HRESULT NoxGraphicPropertiesHeader::SetKind(NoxGptbTypeEnum kind, unsigned value, int sensitivity, int update,
                                            unsigned state, int noneLine) {
    if (_kind != kind) {
        return E_FAIL;
    }
    Record(kind) = {value, sensitivity, state};
    if (update) {
        ShowRecorded(noneLine);
    }
    return S_OK;
}

// On E_FAIL the outputs keep what the caller had in them.
HRESULT NoxGraphicPropertiesHeader::GetKind(NoxGptbTypeEnum kind, unsigned& value, int& sensitivity) const {
    if (_kind != kind) {
        return E_FAIL;
    }
    value = Record(kind).value;
    sensitivity = Record(kind).sensitivity;
    return S_OK;
}

HRESULT NoxGraphicPropertiesHeader::SetColor(unsigned red, unsigned green, unsigned blue, int sensitivity, int update,
                                             unsigned state, int noneLine) {
    return SetKind(NoxGptbColor, NoxPackColor(red, green, blue), sensitivity, update, state, noneLine);
}

HRESULT NoxGraphicPropertiesHeader::SetOpacity(unsigned opacity, int sensitivity, int update, unsigned state,
                                               int noneLine) {
    return SetKind(NoxGptbOpacity, opacity, sensitivity, update, state, noneLine);
}

HRESULT NoxGraphicPropertiesHeader::SetWidth(unsigned width, int sensitivity, int update, unsigned state,
                                             int noneLine) {
    return SetKind(NoxGptbWeight, width, sensitivity, update, state, noneLine);
}

HRESULT NoxGraphicPropertiesHeader::SetLineType(unsigned lineType, int sensitivity, int update, unsigned state,
                                                int noneLine) {
    return SetKind(NoxGptbLineType, lineType, sensitivity, update, state, noneLine);
}

HRESULT NoxGraphicPropertiesHeader::SetSymbolType(unsigned symbol, int sensitivity, int update, unsigned state) {
    return SetKind(NoxGptbSymbol, symbol, sensitivity, update, state, kKeepNoneLine);
}

HRESULT NoxGraphicPropertiesHeader::SetRenderingStyle(int style, int sensitivity, int update, unsigned state) {
    return SetKind(NoxGptbRenderingStyle, static_cast<unsigned>(style), sensitivity, update, state, kKeepNoneLine);
}

HRESULT NoxGraphicPropertiesHeader::SetLayer(unsigned layer, int sensitivity, int update, unsigned state) {
    // Written without a look at this header's kind, since the layer slot is shared; the display
    // follows only on a layer header.
    Record(NoxGptbLayer) = {layer, sensitivity, state};
    if (update && _kind == NoxGptbLayer) {
        ShowRecorded(kKeepNoneLine);
    }
    return E_FAIL;
}

HRESULT NoxGraphicPropertiesHeader::GetColor(unsigned& red, unsigned& green, unsigned& blue, int& sensitivity) const {
    unsigned color = 0;
    const HRESULT result = GetKind(NoxGptbColor, color, sensitivity);
    if (Succeeded(result)) {
        std::tie(red, green, blue) = NoxUnpackColor(color);
    }
    return result;
}

HRESULT NoxGraphicPropertiesHeader::GetOpacity(unsigned& opacity, int& sensitivity) const {
    return GetKind(NoxGptbOpacity, opacity, sensitivity);
}

HRESULT NoxGraphicPropertiesHeader::GetWidth(unsigned& width, int& sensitivity) const {
    return GetKind(NoxGptbWeight, width, sensitivity);
}

HRESULT NoxGraphicPropertiesHeader::GetLineType(unsigned& lineType, int& sensitivity) const {
    return GetKind(NoxGptbLineType, lineType, sensitivity);
}

HRESULT NoxGraphicPropertiesHeader::GetSymbolType(unsigned& symbol, int& sensitivity) const {
    return GetKind(NoxGptbSymbol, symbol, sensitivity);
}

HRESULT NoxGraphicPropertiesHeader::GetRenderingStyle(int& style, int& sensitivity) const {
    unsigned value = 0;
    const HRESULT result = GetKind(NoxGptbRenderingStyle, value, sensitivity);
    if (Succeeded(result)) {
        style = static_cast<int>(value);
    }
    return result;
}

HRESULT NoxGraphicPropertiesHeader::GetLayer(unsigned& layer, int& sensitivity) const {
    layer = Record(NoxGptbLayer).value;
    sensitivity = Record(NoxGptbLayer).sensitivity;
    return E_FAIL;
}

// Applying the user's choice.

void NoxGraphicPropertiesHeader::GetSelectNotification(void* /*data*/) {
    // Takes the user's choice from the record and makes it the creation default when nothing is
    // selected, or writes it to the selected paths. The update at the end reads back what was
    // really taken: an opacity of 63 chosen while the transparency mode is off can come back as
    // 127.
    const NoxGraphicPathList paths = _manager ? _manager->GetList() : NoxGraphicPathList();
    if (paths.empty()) {
        ApplyDefault();
        if (_kind == NoxGptbLayer) {
            return;
        }
    } else {
        // Spans the writes to several paths and ends with this block, before UpdateHeader reads
        // them again. A single path goes without one.
        std::optional<NoxGraphicPropertiesTransaction> transaction;
        if (paths.size() > 1) {
            transaction.emplace();
        }
        ApplyToPaths(paths);
    }
    UpdateHeader(paths, kSensitive);
}

// Used by the manager's painter. Unlike in GetSelectNotification, an empty list changes nothing,
// not even the creation defaults, and the header is not shown again.
void NoxGraphicPropertiesHeader::UpdateObjects(const NoxGraphicPathList& paths) {
    if (!paths.empty()) {
        ApplyToPaths(paths);
    }
}

// The final 0 in the manager calls asks for no refresh, because GetSelectNotification updates this
// header right afterwards. An automatic or None state clears the set flag but still hands over the
// value.
void NoxGraphicPropertiesHeader::ApplyDefault() {
    const Recorded& chosen = Record(_kind);
    if (_kind == NoxGptbLayer) {
        NoxLayer::_ToInitialize = 0;
        NoxSetLayer(chosen.value, true);
        NoxSaveDefaultAttributesRepository();
        return;
    }
    if (!_manager) {
        return;
    }
    const unsigned valueSet = chosen.state == kValue;
    switch (_kind) {
    case NoxGptbColor: {
        const auto [red, green, blue] = NoxUnpackColor(chosen.value);
        _manager->SetDefaultCreationColor(red, green, blue, chosen.state == kColorValue, 0);
        break;
    }
    case NoxGptbOpacity:
        _manager->SetDefaultCreationOpacity(chosen.value, valueSet, 0);
        break;
    case NoxGptbWeight:
        _manager->SetDefaultCreationWidth(chosen.value, valueSet, 0);
        break;
    case NoxGptbLineType:
        _manager->SetDefaultCreationLineType(chosen.value, valueSet, 0);
        break;
    case NoxGptbSymbol:
        _manager->SetDefaultCreationSymbolType(chosen.value, chosen.state == 1, 0);
        break;
    case NoxGptbRenderingStyle:
        _manager->SetDefaultCreationRenderingStyle(static_cast<int>(chosen.value), chosen.state == 1, 0);
        break;
    default:
        break;
    }
}

namespace {

/// Writes one choice on the carriers of many paths, and knows which it changed.
class ChoiceWriter {
public:
    ChoiceWriter(NoxGptbTypeEnum kind, NoxVisPropertyType type, unsigned value, bool automatic, bool none)
        : _kind(kind), _type(type), _automatic(automatic), _none(none) {
        _values.Set(type, value);
    }

    /// Whether the carrier took the choice.
    bool Write(NoxIVisProperties& carrier, const NoxPathElement& carrierPath) {
        // These two kinds have no inheritance flag, so setting or resetting the property is the
        // whole job.
        if (_kind == NoxGptbSymbol || _kind == NoxGptbRenderingStyle) {
            return Succeeded(_automatic ? carrier.ResetProperties(_type, carrierPath, true)
                                        : carrier.SetProperties(_values, _type, carrierPath, true));
        }
        if (_none) {
            // None writes no value. With the flag at 0, FindProperty no longer stops at this
            // element, and those below it decide again. A carrier without flags fails here and is
            // not counted as changed.
            return Succeeded(SetFlag(carrier, carrierPath, false));
        }
        if (_automatic) {
            const bool changed = Succeeded(carrier.ResetProperties(_type, carrierPath, true));
            // The result of the flag is dropped: a carrier without flags fails here although its
            // property has been reset.
            SetFlag(carrier, carrierPath, false);
            if (_kind == NoxGptbOpacity && !NoxGetTransparencyMode()) {
                KeepHalfTransparent(carrier, carrierPath);
            }
            return changed;
        }
        if (_kind == NoxGptbOpacity && !NoxGetTransparencyMode()) {
            _values.SetOpacity(WithoutTransparencyMode(_values.Get(NoxVPOpacity).value_or(0)));
        }
        const bool changed = Succeeded(carrier.SetProperties(_values, _type, carrierPath, true));
        SetFlag(carrier, carrierPath, true);
        return changed;
    }

private:
    /// Only an assembly has the flags; for the others the read fails and nothing is written.
    HRESULT SetFlag(NoxIVisProperties& carrier, const NoxPathElement& carrierPath, bool imposed) {
        // The present flags are read first, so that writing them back keeps those of the other
        // properties. They go into the same _values that hold the choice, so this read must leave
        // the chosen value alone: the next Write sends it again.
        const HRESULT read = carrier.GetProperties(_values, NoxVPInheritance, carrierPath);
        if (Failed(read)) {
            return read;
        }
        _values.SetInheritance(_type, imposed);
        return carrier.SetProperties(_values, NoxVPInheritance, carrierPath, true);
    }

    // A reset can bring back an opacity that is not allowed while the transparency mode is off.
    // The value is read back and, if it is neither opaque nor 127, replaced by 127. A failed read
    // leaves the reset as it is.
    static void KeepHalfTransparent(NoxIVisProperties& carrier, const NoxPathElement& carrierPath) {
        NoxVisPropertiesValues reset;
        unsigned opacity = 0;
        if (Succeeded(carrier.GetProperties(reset, NoxVPOpacity, carrierPath)) &&
            Succeeded(reset.GetOpacity(opacity)) && WithoutTransparencyMode(opacity) != opacity) {
            reset.SetOpacity(kHalfTransparent);
            carrier.SetProperties(reset, NoxVPOpacity, carrierPath, true);
        }
    }

    NoxGptbTypeEnum _kind;
    NoxVisPropertyType _type;
    bool _automatic;
    bool _none;
    NoxVisPropertiesValues _values;
};

} // namespace

// Writes the record to the carriers of the paths and gathers those that took it into one undo
// request. A disabled record writes nothing, which is how the painter passes over a property that
// its source does not have.
void NoxGraphicPropertiesHeader::ApplyToPaths(const NoxGraphicPathList& paths) {
    if (_kind == NoxGptbLayer) {
        SetLayerSelectedObjects(paths);
        return;
    }
    const Recorded& chosen = Record(_kind);
    const auto found = std::ranges::find(kKinds, _kind, &KindName::kind);
    if (chosen.sensitivity == kDisabled || found == std::end(kKinds)) {
        return;
    }
    const Showing showing = GetShowing(_kind, chosen.state);
    ChoiceWriter writer(_kind, found->type, chosen.value, showing == Showing::Automatic, showing == Showing::None);
    NoxGraphicPathList changed;
    for (const NoxHandle<NoxPathElement>& path : paths) {
        if (!path) {
            break;
        }
        NoxPathElement carrierPath;
        const NoxIVisProperties_var carrier = FindProperty(carrierPath, path.get(), found->type);
        if (carrier && writer.Write(*carrier, carrierPath)) {
            // The undo request gets the path of the carrier, not the selected one, because that is
            // where the change was made. It is moved away only after Write has used it.
            changed.push_back(NoxNew<NoxPathElement>(std::move(carrierPath)));
        }
    }
    // A choice that no carrier took leaves no undo step behind.
    if (!changed.empty()) {
        new NoxGPToolbarUndoRequest(std::move(changed), NoxMsgCatalog::BuildMessage(kCatalog, found->undoKey),
                                    NoxMsgCatalog::BuildMessage(kCatalog, found->redoKey));
    }
}

void NoxGraphicPropertiesHeader::SetLayerSelectedObjects(const NoxGraphicPathList& paths) {
    if (Record(NoxGptbLayer).sensitivity == kDisabled) {
        return;
    }
    for (const NoxHandle<NoxPathElement>& path : paths) {
        if (!path) {
            break;
        }
        SetLayerOnPath(path.get(), Record(NoxGptbLayer).value);
    }
}

// With _UseILayer, an object that has both interfaces gets the layer through both, so that either
// pass of GetLayerFromListPath finds the same number. The whole path is handed over, not a
// carrier's prefix, as layers do not go through FindProperty.
void NoxGraphicPropertiesHeader::SetLayerOnPath(NoxPathElement* path, unsigned layer) {
    if (!path) {
        return;
    }
    const NoxBaseUnknown_var object = GetLayeredObject(NoxHandle<NoxPathElement>(path));
    if (!object) {
        return;
    }
    if (_UseILayer) {
        if (const auto layered = NoxQuery<NoxILayer>(object.get())) {
            layered->SetLayer(layer);
        }
    }
    if (const auto properties = NoxQuery<NoxIVisProperties>(object.get())) {
        NoxVisPropertiesValues values;
        values.SetLayer(layer);
        properties->SetProperties(values, NoxVPLayer, *path, true);
    }
}
