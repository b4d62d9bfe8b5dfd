#include "NoxGraphicPropertiesHeader.h"

#include "NoxIProperty.h"
#include "NoxISelectShow.h"
#include "NoxLayerNumber.h"
#include "NoxPathElement.h"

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
constexpr std::array<OpacityLevel, NoxGraphicPropertiesHeader::kOpacityLevels> kOpacityLevelTable = {{
    {222, 255},
    {159, 190},
    {95, 127},
    {32, 63},
    {0, 0},
}};

struct KindName {
    std::string_view identifier;
    NoxGptbTypeEnum kind;
    NoxVisPropertyType type;
};
constexpr KindName kKinds[] = {
    {"NoxChangeColorHdr", NoxGptbColor, NoxVPColor},
    {"NoxChangeOpacityHdr", NoxGptbOpacity, NoxVPOpacity},
    {"NoxChangeWeightHdr", NoxGptbWeight, NoxVPWidth},
    {"NoxChangeDashedHdr", NoxGptbLineType, NoxVPLineType},
    {"NoxChangeSymbolHdr", NoxGptbSymbol, NoxVPSymbol},
    {"ChangeLayer", NoxGptbLayer, NoxVPLayer},
    {"NoxChangeRenderingStyleHdr", NoxGptbRenderingStyle, NoxVPRenderingStyle},
};

/// Colour, opacity, line type and width can be imposed by an assembly; their headers read the flag that says so.
bool HasInheritance(NoxGptbTypeEnum kind) {
    return kind == NoxGptbColor || kind == NoxGptbOpacity || kind == NoxGptbWeight || kind == NoxGptbLineType;
}

/// The geometry-type query, asked by one who has no geometry in mind.
bool AnswersGeometryType(NoxIVisProperties& properties) {
    return Succeeded(properties.HasGeometry(NoxVPGlobal));
}

bool Imposes(NoxIVisProperties& properties, NoxVisPropertyType type) {
    NoxVisPropertiesValues flags;
    return AnswersGeometryType(properties) &&
           Succeeded(properties.GetPropertiesAtt(flags, NoxVPInheritance, NoxVPAssembly)) &&
           flags.GetInheritance(type).value_or(false);
}

} // namespace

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
            carrierSize = index + 1;
            if (!deepestDecides && Imposes(*properties, type)) {
                break;
            }
        }
    }
    if (!carrier || (type == NoxVPRenderingStyle && !AnswersGeometryType(*carrier))) {
        return nullptr;
    }
    carrierPath = cut->GetPrefix(carrierSize);
    return carrier;
}

namespace {

/// One path's reading of a property through the element that carries it.
struct PathReading {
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
    return (first == false && !second) || (!first && second == false);
}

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

NoxVisPropertyType NoxGraphicPropertiesHeader::GetPropertyType(NoxGptbTypeEnum kind) {
    const auto found = std::ranges::find(kKinds, kind, &KindName::kind);
    return found == std::end(kKinds) ? NoxVPAll : found->type;
}

unsigned long NoxGraphicPropertiesHeader::GetSensitivityFromResult(HRESULT result) {
    if (result == S_OK || result == kNoxVisUseOlderInterfaces) {
        return kSensitive;
    }
    return result == kNoxVisMixed ? kMixed : kDisabled;
}

int NoxGraphicPropertiesHeader::GetOpacityLevel(unsigned opacity) {
    const auto found =
        std::ranges::find_if(kOpacityLevelTable, [&](const OpacityLevel& level) { return opacity >= level.from; });
    return static_cast<int>(found - kOpacityLevelTable.begin());
}

unsigned NoxGraphicPropertiesHeader::GetLevelOpacity(int level) {
    return kOpacityLevelTable[std::clamp(level, 0, kOpacityLevels - 1)].value;
}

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
        if (reference.result == E_FAIL) {
            reference.value = kind == NoxGptbColor ? kWhite : 0;
        }
    }
    HRESULT result = reference.result;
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
            result = reading->result;
        }
        if (FlagsDisagree(reference.imposed, reading->imposed)) {
            result = kNoxVisMixed;
        }
    }
    return ShowWithFlag(kind, reference.value, static_cast<int>(GetSensitivityFromResult(result)), reference.imposed);
}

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
        if (sensitivity == kDisabled) {
            layer = *found;
            sensitivity = kSensitive;
        } else if (*found != layer) {
            sensitivity = kMixed;
            return;
        }
    }
}

int NoxGraphicPropertiesHeader::_UseILayer = 0;
