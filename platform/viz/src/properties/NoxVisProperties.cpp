/*
 * Keeps one object's display properties and serves reads and writes by property type and geometry.
 * Accesses are resolved against the table kFields, where a row's index is also its bit in
 * _setFields and its slot in Values. A property that was never set takes no stored value and reads
 * as its row's default. Property writes end in Write(), which checks presence and ranges before it
 * stores anything, then refreshes the display and announces a changed show state. Pack() alone
 * replaces _setFields, because that mask also tells where the values are stored.
 */
#include "NoxVisProperties.h"

#include "NoxDiaNoEngine.h"
#include "NoxIModelEvents.h"
#include "NoxLayerNumber.h"
#include "NoxModelNotifications.h"
#include "NoxPathElement.h"
#include "NoxUndoStep.h"
#include "NoxVisManager.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <optional>

namespace {

constexpr unsigned kBlack = 0x000000;
constexpr unsigned kGrey = 0x808080;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kOpaque = NoxVisPropertiesValues::kOpaque;
constexpr unsigned kLastSymbol = 9;
constexpr unsigned kLastStyle = 63; ///< Of line types and widths.
constexpr unsigned kLastLayer = NoxLayerNumber::GetMaxLayerNumber();
constexpr unsigned kNoLayer = NoxLayerNumber::GetNoneLayerNumber();

/// The values that a property takes: those from `first` to `last`, and `other`.
struct Range {
    unsigned first;
    unsigned last;
    // Repeats `last` unless given, which admits nothing more; kLayers gives it a value of its own.
    unsigned other = last;

    constexpr bool Holds(unsigned value) const { return (value >= first && value <= last) || value == other; }
};

constexpr Range kColors{kBlack, kWhite};
constexpr Range kOpacities{0, kOpaque};
constexpr Range kStyles{1, kLastStyle};
constexpr Range kWidths{0, kLastStyle};
constexpr Range kSymbols{1, kLastSymbol};
constexpr Range kLayers{0, kLastLayer, kNoLayer};
constexpr Range kFlags{false, true};
constexpr Range kRenderingStyles{0, static_cast<unsigned>(NoxRenderingStyle::MeshAndEdge)};
constexpr Range kShows{0, static_cast<unsigned>(NoxShowAttribut::AlwaysHidden)};

struct Field {
    NoxVisGeomType geometry;
    NoxVisPropertyType type;
    unsigned byDefault;
    Range range;

    /// Whether an access to that property of that geometry reaches this field. All of a geometry takes in the global
    /// properties, which belong to every geometry.
    constexpr bool IsReachedBy(NoxVisPropertyType asked, NoxVisGeomType of) const {
        return (asked == NoxVPAll || type == asked) && (geometry == of || geometry == NoxVPGlobal);
    }
};

// Rows are addressed by index, so their order fixes the bits of _setFields. A geometry's rows and
// the global rows together name no type twice, which lets a NoxVisPropertiesValues, keyed by type
// alone, carry one geometry's properties without clashes. NoxVPShow has to stay last for
// kShowField.
constexpr Field kFields[] = {
    {NoxVPMesh, NoxVPColor, kGrey, kColors},      {NoxVPEdge, NoxVPColor, kBlack, kColors},
    {NoxVPLine, NoxVPColor, kGrey, kColors},      {NoxVPPoint, NoxVPColor, kGrey, kColors},
    {NoxVPAssembly, NoxVPColor, kGrey, kColors},  {NoxVPMesh, NoxVPOpacity, kOpaque, kOpacities},
    {NoxVPEdge, NoxVPLineType, 1, kStyles},       {NoxVPEdge, NoxVPWidth, 1, kWidths},
    {NoxVPLine, NoxVPLineType, 1, kStyles},       {NoxVPLine, NoxVPWidth, 1, kWidths},
    {NoxVPPoint, NoxVPSymbol, 1, kSymbols},       {NoxVPAssembly, NoxVPOpacity, kOpaque, kOpacities},
    {NoxVPAssembly, NoxVPLineType, 1, kStyles},   {NoxVPAssembly, NoxVPWidth, 1, kWidths},
    {NoxVPGlobal, NoxVPLayer, kNoLayer, kLayers}, {NoxVPGlobal, NoxVPPick, true, kFlags},
    {NoxVPGlobal, NoxVPLowInt, false, kFlags},    {NoxVPGlobal, NoxVPRenderingStyle, 0, kRenderingStyles},
    {NoxVPGlobal, NoxVPShow, 0, kShows},
};
constexpr int kShowField = std::ssize(kFields) - 1;
static_assert(kFields[kShowField].type == NoxVPShow);

constexpr NoxVisPropertyType kImposable[] = {NoxVPColor, NoxVPOpacity, NoxVPLineType, NoxVPWidth};

// Only the assembly has inheritance flags; asking for all its properties brings them along.
bool ReachesFlags(NoxVisPropertyType type, NoxVisGeomType geometry) {
    return geometry == NoxVPAssembly && (type == NoxVPInheritance || type == NoxVPAll);
}

// Compares enumerators by order, so it holds only while the global types lie between these two.
bool IsGlobal(NoxVisPropertyType type) {
    return type >= NoxVPLayer && type <= NoxVPRenderingStyle;
}

// Only values that are present, reached and not marked default are checked. A default's number is
// never read back, so ResetProperties() can pass 0 even for line types, whose range starts at 1.
bool AreInRange(const NoxVisPropertiesValues& values, NoxVisPropertyType type, NoxVisGeomType geometry) {
    return std::none_of(std::begin(kFields), std::end(kFields), [&](const Field& field) {
        const std::optional<unsigned> value = values.Get(field.type);
        return field.IsReachedBy(type, geometry) && value && !values.IsDefault(field.type) &&
               !field.range.Holds(*value);
    });
}

template <class Bits>
void SetBit(Bits& bits, int position, bool on) {
    // The cast brings the result back to Bits, which may be narrower than the unsigned arithmetic.
    bits = static_cast<Bits>(on ? bits | 1U << position : bits & ~(1U << position));
}

/// How many of the set fields come before that one.
int RankOf(std::uint32_t setFields, int field) {
    return std::popcount(setFields & ((1U << field) - 1));
}

} // namespace

NoxVisProperties::NoxVisProperties(std::initializer_list<NoxVisGeomType> geometries) {
    static_assert(std::size(kFields) == kFieldCount);
    for (const NoxVisGeomType geometry : geometries) {
        AddGeometry(geometry);
    }
}

NoxVisProperties::NoxVisProperties(const NoxVisProperties& other)
    : NoxBaseUnknown(other), NoxIVisProperties(other), _imposed(other._imposed), _geometries(other._geometries) {
    // Goes through Unpack() and Pack() so that the copy gets an array of its own; a shared _aside
    // would be deleted twice.
    Pack(other.Unpack(), other._setFields);
}

NoxVisProperties& NoxVisProperties::operator=(const NoxVisProperties& other) {
    NoxIVisProperties::operator=(other);
    // Unpack() returns a full copy before Pack() touches the storage, so self-assignment keeps the
    // values.
    Pack(other.Unpack(), other._setFields);
    _imposed = other._imposed;
    _geometries = other._geometries;
    return *this;
}

NoxVisProperties::~NoxVisProperties() {
    if (IsAside()) {
        delete[] _aside;
    }
}

void NoxVisProperties::AddGeometry(NoxVisGeomType geometry) {
    SetBit(_geometries, geometry, true);
}

// Writes to the geometry that ChooseGeometry() picks and, on request, records the change for undo.
// The former values are read first, and unset fields come back marked as default, so undoing makes
// them unset again instead of storing the default number. If that read fails, Write() fails on the
// same Has() test.
HRESULT NoxVisProperties::SetProperties(const NoxVisPropertiesValues& values, NoxVisPropertyType type,
                                        const NoxPathElement& path, bool undoable) {
    const NoxVisGeomType geometry = ChooseGeometry(type);
    NoxVisPropertiesValues former;
    GetPropertiesAtt(former, type, geometry);
    const auto writer = [&](const NoxVisPropertiesValues& written) {
        // The closure outlives this call inside the undo record, so it holds a handle on the
        // object and its own copies of the values and the path.
        return [self = NoxHandle(this), written, type, geometry, path] {
            return self->Write(written, type, geometry, &path);
        };
    };
    const auto write = writer(values);
    const HRESULT result = write();
    NoxDiaNoEngine* const engine = NoxDiaNoEngine::GetNoEngine();
    // S_FALSE means that nothing was stored, so it leaves no record; layer changes are not
    // recorded either.
    if (result == S_OK && undoable && type != NoxVPLayer && engine) {
        engine->AddPendingRecord(NoxNew<NoxCommandGlobalUndo>(writer(former), write));
    }
    return result;
}

HRESULT NoxVisProperties::ResetProperties(NoxVisPropertyType type, const NoxPathElement& path, bool undoable) {
    NoxVisPropertiesValues defaults;
    for (const Field& field : kFields) {
        // The 0 is a placeholder: Store() clears the bit of a default, and Load() then gives the
        // table's byDefault.
        defaults.SetDefault(field.type, 0);
        defaults.SetInheritance(field.type, false);
    }
    return SetProperties(defaults, type, path, undoable);
}

HRESULT NoxVisProperties::GetProperties(NoxVisPropertiesValues& values, NoxVisPropertyType type,
                                        const NoxPathElement&) {
    return GetPropertiesAtt(values, type, ChooseGeometry(type));
}

// Unlike SetProperties(), takes the geometry from the caller and leaves no undo record.
HRESULT NoxVisProperties::SetPropertiesAtt(const NoxVisPropertiesValues& values, NoxVisPropertyType type,
                                           NoxVisGeomType geometry) {
    return Write(values, type, geometry, nullptr);
}

HRESULT NoxVisProperties::GetPropertiesAtt(NoxVisPropertiesValues& values, NoxVisPropertyType type,
                                           NoxVisGeomType geometry) {
    if (!Has(type, geometry)) {
        return E_FAIL;
    }
    for (int field = 0; field < kFieldCount; ++field) {
        if (!kFields[field].IsReachedBy(type, geometry)) {
            continue;
        }
        // Set and default values stay distinguishable for the caller, which SetProperties() needs
        // for undo. Types that the access does not reach keep what `values` already held.
        if (IsSet(field)) {
            values.Set(kFields[field].type, Load(field));
        } else {
            values.SetDefault(kFields[field].type, Load(field));
        }
    }
    if (ReachesFlags(type, geometry)) {
        for (const NoxVisPropertyType imposable : kImposable) {
            values.SetInheritance(imposable, (_imposed >> imposable & 1) != 0);
        }
    }
    return S_OK;
}

HRESULT NoxVisProperties::HasGeometry(NoxVisGeomType geometry) {
    return Has(geometry) ? S_OK : E_FAIL;
}

NoxHandle<NoxIModelEvents> NoxVisProperties::GetModelEvents(const NoxPathElement& path) {
    const auto own = NoxQuery<NoxIModelEvents>(this);
    return own ? own : path.FindElement<NoxIModelEvents>();
}

bool NoxVisProperties::Has(NoxVisGeomType geometry) const {
    // The bound is tested first, so that a geometry past the last one is never used as a shift
    // count.
    return geometry <= NoxVPAssembly && (_geometries >> geometry & 1) != 0;
}

// Global properties are there whatever geometries the object has. Others need the geometry and a
// row for it: a mesh has opacity but no line type.
bool NoxVisProperties::Has(NoxVisPropertyType type, NoxVisGeomType geometry) const {
    const auto isReached = [&](const Field& field) { return field.IsReachedBy(type, geometry); };
    return IsGlobal(type) || (Has(geometry) && (ReachesFlags(type, geometry) ||
                                                std::any_of(std::begin(kFields), std::end(kFields), isReached)));
}

// Takes the first geometry in this order that has the property. With a mesh and edges, opacity
// goes to the mesh and line type to the edges. A global type stops at the first candidate, which
// does no harm since global rows are reached from any geometry.
NoxVisGeomType NoxVisProperties::ChooseGeometry(NoxVisPropertyType type) const {
    for (const NoxVisGeomType geometry : {NoxVPAssembly, NoxVPMesh, NoxVPLine, NoxVPPoint, NoxVPEdge}) {
        if (Has(type, geometry)) {
            return geometry;
        }
    }
    return NoxVPGlobal;
}

bool NoxVisProperties::IsAside() const {
    return std::popcount(_setFields) > kInPlace;
}

unsigned NoxVisProperties::Load(int field) const {
    if (!IsSet(field)) {
        return kFields[field].byDefault;
    }
    // The array aside has a slot for each field and is indexed directly; the in-place values are
    // packed without gaps and need the rank.
    return IsAside() ? _aside[field] : _inPlace[RankOf(_setFields, field)];
}

// Unpacks and repacks everything, since one changed bit shifts the slots of later fields and may
// move the values between the two storages.
void NoxVisProperties::Store(int field, const NoxVisPropertiesValues& values) {
    const NoxVisPropertyType type = kFields[field].type;
    Values stored = Unpack();
    stored[field] = *values.Get(type);
    std::uint32_t setFields = _setFields;
    SetBit(setFields, field, !values.IsDefault(type));
    Pack(stored, setFields);
}

NoxVisProperties::Values NoxVisProperties::Unpack() const {
    Values values{};
    for (int field = 0; field < kFieldCount; ++field) {
        if (IsSet(field)) {
            values[field] = Load(field);
        }
    }
    return values;
}

void NoxVisProperties::Pack(const Values& values, std::uint32_t setFields) {
    // Has to be read before _setFields changes: the old count is the only record of whether _aside
    // owns an array.
    const bool wasAside = IsAside();
    if (std::popcount(setFields) > kInPlace) {
        if (!wasAside) {
            _aside = new std::uint32_t[kFieldCount];
        }
        std::ranges::copy(values, _aside);
    } else {
        if (wasAside) {
            delete[] _aside;
        }
        _inPlace = {};
        for (int field = 0; field < kFieldCount; ++field) {
            if ((setFields >> field & 1) != 0) {
                _inPlace[RankOf(setFields, field)] = values[field];
            }
        }
    }
    _setFields = setFields;
}

bool NoxVisProperties::StoreFlags(const NoxVisPropertiesValues& values) {
    bool stored = false;
    for (const NoxVisPropertyType type : kImposable) {
        // A type without a flag in `values` keeps its present one, which differs from a flag given
        // as false.
        if (const std::optional<bool> imposed = values.GetInheritance(type)) {
            SetBit(_imposed, type, *imposed);
            stored = true;
        }
    }
    return stored;
}

// Gives E_FAIL for a property the object lacks, E_INVALIDARG for a value out of range and S_FALSE
// when `values` holds nothing that applies. The two failures come before any store, so they leave
// the object unchanged.
HRESULT NoxVisProperties::Write(const NoxVisPropertiesValues& values, NoxVisPropertyType type, NoxVisGeomType geometry,
                                const NoxPathElement* path) {
    if (!Has(type, geometry)) {
        return E_FAIL;
    }
    if (!AreInRange(values, type, geometry)) {
        return E_INVALIDARG;
    }
    const unsigned formerShow = Load(kShowField);
    bool stored = ReachesFlags(type, geometry) && StoreFlags(values);
    for (int field = 0; field < kFieldCount; ++field) {
        if (kFields[field].IsReachedBy(type, geometry) && values.Get(kFields[field].type)) {
            Store(field, values);
            stored = true;
        }
    }
    if (!stored) {
        return S_FALSE;
    }
    NoxVisManager::GetVisManager()->RefreshProperties(*this);
    // Compares effective values, so storing an explicit 0 over the default 0 sends no
    // notification.
    if (Load(kShowField) != formerShow) {
        if (const auto events = GetModelEvents(path ? *path : NoxPathElement())) {
            events->Dispatch(*NoxNew<NoxShowNotif>(this, static_cast<NoxShowAttribut>(Load(kShowField))));
        }
    }
    return S_OK;
}
