#include "NoxModelNotifications.h"

#include "NoxIModelEvents.h"
#include "NoxIVisProperties.h"

#include <optional>

NoxModifyVisProperties::NoxModifyVisProperties(NoxBaseUnknown* object, const NoxPathElement& path,
                                               NoxVisGeomType geometry, NoxVisPropertyType type,
                                               const NoxVisPropertiesValues& values)
    : NoxModelEntityNotification(object), _path(path), _values(values), _geometry(geometry), _type(type) {}

namespace {

std::optional<unsigned> ReadShow(NoxIVisProperties& properties) {
    NoxVisPropertiesValues values;
    properties.GetPropertiesAtt(values, NoxVPShow);
    return values.Get(NoxVPShow);
}

} // namespace

// A write by geometry knows no path, so an element without events of its own could not announce its change of show:
// the events found on the path do it for it.
void NoxModifyVisProperties::Apply() const {
    const auto onPath = _path.FindElement<NoxIVisProperties>();
    const auto properties = onPath ? onPath : NoxQuery<NoxIVisProperties>(GetObject());
    if (!properties) {
        return;
    }
    const std::optional<unsigned> formerShow = ReadShow(*properties);
    properties->SetPropertiesAtt(_values, _type, _geometry);
    const std::optional<unsigned> show = ReadShow(*properties);
    if (show == formerShow || !show || NoxQuery<NoxIModelEvents>(properties.get())) {
        return;
    }
    if (const auto events = properties->GetModelEvents(_path)) {
        events->Dispatch(*NoxNew<NoxShowNotif>(properties.get(), static_cast<NoxShowAttribut>(*show)));
    }
}

void NoxModifyShowAttribut::Apply() const {
    if (const auto properties = NoxQuery<NoxIVisProperties>(GetObject()); properties && _store) {
        NoxVisPropertiesValues values;
        values.SetShow(_show);
        properties->SetPropertiesAtt(values, NoxVPShow);
    }
}
