/*
 * Translates between the keys on an object's line and the state of that object. ReadKey settles
 * first whether a key is known and whether it may have a value, and only then hands it on, as a
 * flag, a drawing's definition, a graphic property, a product's text or an attribute. WriteKeys
 * goes the other way, with the same tables for properties and flags. A new key outside those
 * tables needs its place in TakesValue, in ReadValue and in WriteKeys.
 */
#include "prt/Keys.h"

#include "Drawing.h"
#include "ModelObject.h"
#include "NoxLayerNumber.h"
#include "NoxPathElement.h"
#include "ProductTexts.h"
#include "Topology.h"
#include "prt/Values.h"

#include <algorithm>

namespace orbex::prt {
namespace {

constexpr std::string_view kAt = "at";
constexpr std::string_view kTurn = "turn";
constexpr std::string_view kSize = "size";
constexpr std::string_view kSet = "set";
constexpr std::string_view kType = "type";
constexpr std::string_view kImpose = "impose";
constexpr std::string_view kNoLayer = "none";
// What a drawing keeps of its own: its layers and filters, which may repeat, and the current ones.
constexpr std::string_view kOwnLayer = "own-layer";
constexpr std::string_view kOwnFilter = "own-filter";
constexpr std::string_view kCurrentLayer = "current-layer";
constexpr std::string_view kCurrentFilter = "current-filter";
constexpr std::size_t kLayerFields = 4;
constexpr std::size_t kFilterFields = 3;
/// A key without a value: the shape has its faces, edges and vertices.
constexpr std::string_view kTopology = "topology";

constexpr unsigned kLastStyle = 63;
constexpr unsigned kLastLayer = NoxLayerNumber::GetMaxLayerNumber();

/// A graphic property with a value: a colour, or else a whole number.
struct PropertyKey {
    std::string_view name;
    NoxVisPropertyType type;
    // Highest whole number for the key. A colour makes no use of it, since it has its own format.
    unsigned maximum = 0;
    /// Nothing for the one that the user reaches by selecting the object.
    std::optional<NoxVisGeomType> geometry = {};
};

constexpr PropertyKey kPropertyKeys[] = {
    {"color", NoxVPColor},
    {"edge-color", NoxVPColor, 0, NoxVPEdge},
    {"point-color", NoxVPColor, 0, NoxVPPoint},
    {"opacity", NoxVPOpacity, NoxVisPropertiesValues::kOpaque},
    {"weight", NoxVPWidth, kLastStyle},
    {"dashed", NoxVPLineType, kLastStyle},
    {"symbol", NoxVPSymbol, kLastStyle, NoxVPPoint},
    {"style", NoxVPRenderingStyle, static_cast<unsigned>(NoxRenderingStyle::MeshAndEdge)},
    {"layer", NoxVPLayer, kLastLayer},
};

/// A key without a value, which stands for one value of a global property.
struct FlagKey {
    std::string_view name;
    NoxVisPropertyType type;
    unsigned value;
};

// The first three are values of one property, so an object can carry only one of them.
constexpr FlagKey kFlagKeys[] = {
    {"hidden", NoxVPShow, static_cast<unsigned>(NoxShowAttribut::Hidden)},
    {"always-hidden", NoxVPShow, static_cast<unsigned>(NoxShowAttribut::AlwaysHidden)},
    {"always-shown", NoxVPShow, static_cast<unsigned>(NoxShowAttribut::AlwaysShown)},
    {"unpickable", NoxVPPick, false},
    {"dimmed", NoxVPLowInt, true},
};

template <class Key, std::size_t N>
const Key* FindKey(const Key (&keys)[N], std::string_view name) {
    // The pointer leads into the table itself, which lets ReadFlag tell a key from its neighbours
    // by address.
    const Key* const key = std::ranges::find(keys, name, &Key::name);
    return key == std::end(keys) ? nullptr : key;
}

void Store(ModelObject& object, const NoxVisPropertiesValues& values, NoxVisPropertyType type,
           std::optional<NoxVisGeomType> geometry) {
    // With a geometry the property goes to that part of the object, and without one to the object
    // itself, by an empty path. Reading a document is no step to be undone.
    const HRESULT result = geometry ? object.SetPropertiesAtt(values, type, *geometry)
                                    : object.SetProperties(values, type, NoxPathElement(), /*undoable=*/false);
    // Tested before the general failure, since it is a failure code too and would otherwise be
    // reported as a missing property.
    if (result == E_INVALIDARG) {
        throw SyntaxError("the value is out of the property's range");
    }
    if (Failed(result)) {
        throw SyntaxError("an object of the kind " + std::string(object.GetKind()) + " has no such property");
    }
}

/// Nothing for a property that the object lacks or that was never set.
std::optional<unsigned> Load(ModelObject& object, NoxVisPropertyType type, std::optional<NoxVisGeomType> geometry) {
    NoxVisPropertiesValues values;
    if (geometry) {
        object.GetPropertiesAtt(values, type, *geometry);
    } else {
        object.GetProperties(values, type, NoxPathElement());
    }
    return values.IsDefault(type) ? std::nullopt : values.Get(type);
}

void ReadProperty(ModelObject& object, const PropertyKey& key, std::string_view text) {
    // "layer=none" is accepted and leaves the object as it is. The writer never produces it, for
    // it leaves out a layer that was not set.
    if (key.type == NoxVPLayer && text == kNoLayer) {
        return;
    }
    // Any object may be given a symbol, but the others must not be found by one.
    if (key.geometry == NoxVPPoint) {
        object.AddGeometry(NoxVPPoint);
    }
    NoxVisPropertiesValues values;
    values.Set(key.type, key.type == NoxVPColor ? ParseColor(text) : ParseWholeNumber(text, key.maximum));
    Store(object, values, key.type, key.geometry);
}

void ReadFlag(ModelObject& object, const FlagKey& key) {
    // Two flags of one property would leave only the last.
    for (const FlagKey& other : kFlagKeys) {
        // With "hidden" already set, "always-hidden" stops here, and the other way round. The same
        // flag given twice passes, and is left for the caller to refuse.
        if (&other != &key && other.type == key.type && Load(object, other.type, NoxVPGlobal) == other.value) {
            throw SyntaxError("contradicts " + Cite(other.name));
        }
    }
    NoxVisPropertiesValues values;
    values.Set(key.type, key.value);
    Store(object, values, key.type, NoxVPGlobal);
}

/// The properties that an assembly imposes go by their keys: "color,weight".
void ReadImposed(ModelObject& object, std::string_view text) {
    NoxVisPropertiesValues values;
    for (const std::string_view name : SplitAtCommas(text)) {
        const PropertyKey* const key = FindKey(kPropertyKeys, name);
        // Refuses unknown names, keys bound to a geometry, such as "edge-color", and properties
        // beyond NoxVPWidth. The last test leans on the order of the enumerators.
        if (!key || key->geometry || key->type > NoxVPWidth) {
            throw SyntaxError(Cite(name) + " cannot be imposed");
        }
        // The names gather in one set of values that is stored after the loop, so a bad name
        // leaves the object untouched.
        values.SetInheritance(key->type, true);
    }
    Store(object, values, NoxVPInheritance, NoxVPAssembly);
}

std::string FormatImposed(ModelObject& object) {
    NoxVisPropertiesValues values;
    object.GetPropertiesAtt(values, NoxVPInheritance, NoxVPAssembly);
    std::string text;
    for (const PropertyKey& key : kPropertyKeys) {
        // Keys with a geometry are skipped, as in ReadImposed: "edge-color" shares its type with
        // "color" and would otherwise be listed beside it.
        if (!key.geometry && values.GetInheritance(key.type).value_or(false)) {
            text.append(text.empty() ? "" : ",").append(key.name);
        }
    }
    return text;
}

NoxMathVector ParseSize(std::string_view text) {
    const NoxMathVector size = ParseVector(text);
    // Zero passes, for a segment needs only its first extent. One negative number among the three
    // is enough to refuse the size.
    if (std::min({size.x, size.y, size.z}) < 0) {
        throw SyntaxError("an extent cannot be negative");
    }
    return size;
}

bool IsAttributeName(std::string_view key) {
    // The capital at the start keeps attributes apart from the keys in the tables above, which
    // begin in lower case.
    return NoxUnicodeString(key)[0].IsUpper() && key.find('"') == std::string_view::npos;
}

/// The place of a product's key; nothing for another key.
std::optional<std::size_t> FindProductKey(std::string_view key) {
    const auto found = std::ranges::find(ProductTexts::kKeys, key);
    return found == ProductTexts::kKeys.end() ? std::nullopt
                                              : std::optional<std::size_t>(found - ProductTexts::kKeys.begin());
}

void ReadProductText(ModelObject& object, std::size_t key, std::string_view value) {
    auto* const product = dynamic_cast<ProductTexts*>(&object);
    if (!product) {
        throw SyntaxError("an object of the kind " + Cite(object.GetKind()) + " is no product");
    }
    product->SetText(key, ParseText(value));
}

KeptDefinitions& DefinitionsOf(ModelObject& object) {
    auto* const drawing = NoxCast<Drawing>(&object);
    if (!drawing) {
        throw SyntaxError("an object of the kind " + Cite(object.GetKind()) + " keeps no layers and filters");
    }
    return drawing->GetDefinitions();
}

std::vector<std::string> ParseFields(std::string_view text, std::size_t count) {
    std::vector<std::string> fields = ParseTexts(text);
    // The callers take the fields by index, four for a layer and three for a filter, so their
    // number must be settled here.
    if (fields.size() != count) {
        throw SyntaxError("not " + std::to_string(count) + " values");
    }
    return fields;
}

char ParseLock(std::string_view text) {
    // Counts bytes, so a character outside ASCII, which takes at least two in UTF-8, is refused.
    if (text.size() != 1) {
        throw SyntaxError("a lock is one character");
    }
    return text[0];
}

int ParseLayerNumber(std::string_view text) {
    return static_cast<int>(ParseWholeNumber(text, kLastLayer));
}

/// Whether the key is one of those of a drawing's layers and filters.
bool ReadKept(ModelObject& object, std::string_view key, std::string_view value) {
    if (key == kOwnLayer) {
        const std::vector<std::string> fields = ParseFields(value, kLayerFields);
        // Appended without a look at the earlier ones, so repeated layers keep their order and
        // their duplicates.
        DefinitionsOf(object).layers.push_back(
            {ParseLayerNumber(fields[0]), fields[1], fields[2], ParseLock(fields[3])});
    } else if (key == kOwnFilter) {
        const std::vector<std::string> fields = ParseFields(value, kFilterFields);
        DefinitionsOf(object).filters.push_back({fields[0], fields[1], ParseLock(fields[2])});
    } else if (key == kCurrentLayer) {
        DefinitionsOf(object).currentLayer = ParseLayerNumber(value);
    } else if (key == kCurrentFilter) {
        DefinitionsOf(object).currentFilter = ParseText(value);
    } else {
        return false;
    }
    return true;
}

std::string FormatLock(char lock) {
    return FormatText(std::string_view(&lock, 1));
}

void ReadValue(ModelObject& object, std::string_view key, std::string_view value) {
    // Tried first, for these keys would otherwise end up as attributes below.
    if (ReadKept(object, key, value)) {
        return;
    }
    if (key == kAt) {
        object.SetOffset(ParseVector(value));
    } else if (key == kTurn) {
        object.SetTurn(ParseVector(value));
    } else if (key == kSize) {
        object.SetSize(ParseSize(value));
    } else if (key == kSet) {
        object.AddToSet(ParseText(value));
    } else if (key == kType) {
        object.SetTypeName(ParseText(value));
    } else if (key == kImpose) {
        ReadImposed(object, value);
    } else if (const PropertyKey* const property = FindKey(kPropertyKeys, key)) {
        ReadProperty(object, *property, value);
    } else if (const std::optional<std::size_t> productKey = FindProductKey(key)) {
        ReadProductText(object, *productKey, value);
    } else {
        // Whatever is left counts as an attribute. This holds only because ReadKey has asked
        // TakesValue before; otherwise a misspelt key would become an attribute without an error.
        object.AddAttribute({std::string(key), ParseAttributeValue(value)});
    }
}

// Must name the same keys as ReadValue and ReadKept. A key missing here is refused as unknown, and
// one missing there would be stored as an attribute.
bool TakesValue(std::string_view key) {
    return key == kOwnLayer || key == kOwnFilter || key == kCurrentLayer || key == kCurrentFilter || key == kAt ||
           key == kTurn || key == kSize || key == kSet || key == kType || key == kImpose ||
           FindKey(kPropertyKeys, key) || FindProductKey(key) || IsAttributeName(key);
}

void Append(std::string& line, std::string_view key, std::string_view value = {}) {
    // The blank goes in front, so nothing has to be trimmed at the end of the line. An empty value
    // drops the equals sign as well, which is how flags are written.
    line.append(" ").append(key).append(value.empty() ? "" : "=").append(value);
}

void WriteKept(ModelObject& object, std::string& line) {
    Drawing* const drawing = NoxCast<Drawing>(&object);
    if (!drawing) {
        return;
    }
    const KeptDefinitions& kept = drawing->GetDefinitions();
    for (const KeptDefinitions::Layer& layer : kept.layers) {
        Append(line, kOwnLayer,
               std::to_string(layer.number) + ',' + FormatText(layer.name) + ',' + FormatText(layer.comment) + ',' +
                   FormatLock(layer.lock));
    }
    for (const KeptDefinitions::Filter& filter : kept.filters) {
        Append(line, kOwnFilter,
               FormatText(filter.name) + ',' + FormatText(filter.contents) + ',' + FormatLock(filter.lock));
    }
    // An empty name means that no filter is current; kNoLayer does the same for layers.
    if (!kept.currentFilter.empty()) {
        Append(line, kCurrentFilter, FormatText(kept.currentFilter));
    }
    if (kept.currentLayer != KeptDefinitions::kNoLayer) {
        Append(line, kCurrentLayer, std::to_string(kept.currentLayer));
    }
}

void WriteGraphicProperties(ModelObject& object, std::string& line) {
    for (const PropertyKey& key : kPropertyKeys) {
        const std::optional<unsigned> value = Load(object, key.type, key.geometry);
        // Colours must be told apart before the comparison below, since their maximum is 0.
        if (value && key.type == NoxVPColor) {
            Append(line, key.name, FormatColor(*value));
        } else if (value && *value <= key.maximum) {
            // A number above the key's maximum is left out: a weight of 63 is written, 64 is not.
            Append(line, key.name, std::to_string(*value));
        }
    }
    if (const std::string imposed = FormatImposed(object); !imposed.empty()) {
        Append(line, kImpose, imposed);
    }
    for (const FlagKey& key : kFlagKeys) {
        // A property that is unset, or set to a value without a key, matches no flag, and nothing
        // is written for it.
        if (Load(object, key.type, NoxVPGlobal) == key.value) {
            Append(line, key.name);
        }
    }
}

/// The reader refuses it a second time, as any key but a set.
void ReadTopology(ModelObject& object, std::optional<std::string_view> value) {
    if (value) {
        throw SyntaxError(Cite(kTopology) + " takes no value");
    }
    if (!GiveCells(object)) {
        throw SyntaxError(Cite(kTopology) + ": an object of the kind " + Cite(object.GetKind()) + " has no topology");
    }
}

} // namespace

void ReadKey(ModelObject& object, std::string_view key, std::optional<std::string_view> value) {
    // Dealt with before the tables, because it is neither a flag nor a key with a value and would
    // be refused as unknown.
    if (key == kTopology) {
        ReadTopology(object, value);
        return;
    }
    const FlagKey* const flag = FindKey(kFlagKeys, key);
    if (!flag && !TakesValue(key)) {
        throw SyntaxError("unknown key " + Cite(key));
    }
    // A flag may not even have an empty value, so "hidden=" is refused. For the other keys a
    // missing and an empty value are the same fault: "at" and "at=" both stop here, and ReadValue
    // can count on a value.
    if (flag ? value.has_value() : value.value_or("").empty()) {
        throw SyntaxError(Cite(key) + (flag ? " takes no value" : " needs a value"));
    }
    try {
        flag ? ReadFlag(object, *flag) : ReadValue(object, key, *value);
    } catch (const SyntaxError& error) {
        // The parsers of values do not know the key, so it is put in front of their message here.
        throw SyntaxError(Cite(key) + ": " + error.what());
    }
}

void WriteKeys(ModelObject& object, std::string& line) {
    if (!object.GetTypeName().empty()) {
        Append(line, kType, FormatText(object.GetTypeName()));
    }
    if (object.GetOffset() != NoxMathVector()) {
        Append(line, kAt, FormatVector(object.GetOffset()));
    }
    if (!object.GetTurn().IsZero()) {
        Append(line, kTurn, FormatVector(object.GetTurn()));
    }
    if (object.GetSize() != ModelObject::kDefaultSize) {
        Append(line, kSize, FormatVector(object.GetSize()));
    }
    WriteGraphicProperties(object, line);
    // The cells themselves are not written. The key alone makes ReadTopology call GiveCells again.
    if (!object.GetCells().empty()) {
        Append(line, kTopology);
    }
    if (const auto* const product = dynamic_cast<const ProductTexts*>(&object)) {
        for (std::size_t key = 0; key < ProductTexts::kKeys.size(); ++key) {
            if (!product->GetText(key).empty()) {
                Append(line, ProductTexts::kKeys[key], FormatText(product->GetText(key)));
            }
        }
    }
    for (const Attribute& attribute : object.GetAttributes()) {
        Append(line, attribute.name, FormatAttributeValue(attribute.value));
    }
    for (const std::string& set : object.GetSets()) {
        Append(line, kSet, FormatText(set));
    }
    WriteKept(object, line);
}

bool IsRepeatable(std::string_view key) {
    // Each of these adds an entry to a collection, so a second one on the line does not contradict
    // the first.
    return key == kSet || key == kOwnLayer || key == kOwnFilter;
}

} // namespace orbex::prt
