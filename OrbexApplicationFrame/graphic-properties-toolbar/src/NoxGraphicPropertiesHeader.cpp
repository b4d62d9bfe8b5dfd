#include "NoxGraphicPropertiesHeader.h"

#include "NoxIProperty.h"
#include "NoxPathElement.h"

namespace {

bool Imposes(NoxIVisProperties& properties, NoxVisPropertyType type) {
    NoxVisPropertiesValues flags;
    return Succeeded(properties.HasGeometry(NoxVPAssembly)) &&
           Succeeded(properties.GetPropertiesAtt(flags, NoxVPInheritance, NoxVPAssembly)) &&
           flags.GetInheritance(type).value_or(false);
}

} // namespace

NoxIVisProperties_var NoxGraphicPropertiesHeader::FindProperty(NoxPathElement& carrierPath, NoxPathElement* path,
                                                               NoxVisPropertyType type) {
    if (!path) {
        return nullptr;
    }
    const NoxHandle<NoxPathElement> cut = path->GetSubPath(IID_NoxIProperty);
    carrierPath = NoxPathElement();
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
    if (!carrier || (type == NoxVPRenderingStyle && Failed(carrier->HasGeometry(NoxVPMesh)))) {
        return nullptr;
    }
    carrierPath = cut->GetPrefix(carrierSize);
    return carrier;
}
