#include "NoxGraphicPropertiesHeader.h"

#include "NoxIProperty.h"
#include "NoxPathElement.h"

namespace {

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

int NoxGraphicPropertiesHeader::_UseILayer = 0;
