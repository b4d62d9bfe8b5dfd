#include "NoxModelNotifications.h"

#include "NoxIVisProperties.h"

NoxModifyVisProperties::NoxModifyVisProperties(NoxBaseUnknown* object, const NoxPathElement& path,
                                               NoxVisGeomType geometry, NoxVisPropertyType type,
                                               const NoxVisPropertiesValues& values)
    : NoxModelEntityNotification(object), _path(path), _values(values), _geometry(geometry), _type(type) {}

void NoxModifyVisProperties::Apply() const {
    const auto onPath = _path.FindElement<NoxIVisProperties>();
    if (const auto properties = onPath ? onPath : NoxQuery<NoxIVisProperties>(GetObject())) {
        properties->SetPropertiesAtt(_values, _type, _geometry);
    }
}

void NoxModifyShowAttribut::Apply() const {
    if (const auto properties = NoxQuery<NoxIVisProperties>(GetObject()); properties && _store) {
        NoxVisPropertiesValues values;
        values.SetShow(_show);
        properties->SetPropertiesAtt(values, NoxVPShow);
    }
}
