/*
 * Carries out the changes that modification notifications describe, by writing the values to the
 * graphic properties of their target. Assemblies that rely on the older interface are served
 * first; everything else goes through NoxIVisProperties, where a change of show may also have to
 * be announced.
 */
#include "NoxModelNotifications.h"

#include "NoxIGraphicProperties.h"
#include "NoxIModelEvents.h"
#include "NoxIVisProperties.h"

#include <optional>

NoxModifyVisProperties::NoxModifyVisProperties(NoxBaseUnknown* object, const NoxPathElement& path,
                                               NoxVisGeomType geometry, NoxVisPropertyType type,
                                               const NoxVisPropertiesValues& values)
    : NoxModelEntityNotification(object), _path(path), _values(values), _geometry(geometry), _type(type) {}

namespace {

// Empty when the object gives no show value, which Apply tells apart from any value given.
std::optional<unsigned> ReadShow(NoxIVisProperties& properties) {
    NoxVisPropertiesValues values;
    properties.GetPropertiesAtt(values, NoxVPShow);
    return values.Get(NoxVPShow);
}

/// An assembly known through the older interface alone takes the values of its geometry through that interface.
bool ApplyToOlderAssembly(NoxBaseUnknown* object, NoxVisGeomType geometry, const NoxVisPropertiesValues& values) {
    const auto assembly = geometry == NoxVPAssembly ? NoxQuery<NoxIAsmGraphicProperties>(object) : nullptr;
    const auto properties = assembly ? NoxQuery<NoxIVisProperties>(object) : nullptr;
    // Having the newer interface rules the older one out, unless its answer for the global
    // geometry is to use the older interfaces. False tells Apply to write through the newer one.
    if (!assembly || (properties && properties->HasGeometry(NoxVPGlobal) != kNoxVisUseOlderInterfaces)) {
        return false;
    }
    const auto inheritance = [&](NoxVisPropertyType type) {
        // An inheritance that was not set counts as not imposed.
        return values.GetInheritance(type).value_or(false) ? NoxIAsmGraphicProperties::kImposed
                                                           : NoxIAsmGraphicProperties::kNotImposed;
    };
    // Each property is written only if the values contain it, so the others keep what the assembly
    // has.
    if (unsigned red = 0, green = 0, blue = 0; Succeeded(values.GetColor(red, green, blue))) {
        assembly->SetColor(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue),
                           inheritance(NoxVPColor));
    }
    if (const auto lineType = values.Get(NoxVPLineType)) {
        assembly->SetLineType(*lineType, inheritance(NoxVPLineType));
    }
    if (const auto width = values.Get(NoxVPWidth)) {
        assembly->SetWidth(*width, inheritance(NoxVPWidth));
    }
    if (const auto opacity = values.Get(NoxVPOpacity)) {
        assembly->SetOpacity(*opacity);
    }
    return true;
}

} // namespace

// A write by geometry knows no path, so an element without events of its own could not announce its change of show:
// the events found on the path do it for it.
void NoxModifyVisProperties::Apply() const {
    // The leaf of the path is the target where there is one; the notification's object stands in
    // for an empty path.
    if (ApplyToOlderAssembly(_path.GetLeaf() ? _path.GetLeaf() : GetObject(), _geometry, _values)) {
        return;
    }
    const auto onPath = _path.FindElement<NoxIVisProperties>();
    const auto properties = onPath ? onPath : NoxQuery<NoxIVisProperties>(GetObject());
    if (!properties) {
        return;
    }
    // Must be read before the write, as the comparison below is the only way to notice a change of
    // show.
    const std::optional<unsigned> formerShow = ReadShow(*properties);
    properties->SetPropertiesAtt(_values, _type, _geometry);
    const std::optional<unsigned> show = ReadShow(*properties);
    // Nothing is announced if show stayed the same, cannot be read afterwards, or belongs to an
    // element with its own events. Going from no value to some value counts as a change.
    if (show == formerShow || !show || NoxQuery<NoxIModelEvents>(properties.get())) {
        return;
    }
    if (const auto events = properties->GetModelEvents(_path)) {
        events->Dispatch(*NoxNew<NoxShowNotif>(properties.get(), static_cast<NoxShowAttribut>(*show)));
    }
}

void NoxModifyShowAttribut::Apply() const {
    // Without `_store` the notification leaves the properties untouched.
    if (const auto properties = NoxQuery<NoxIVisProperties>(GetObject()); properties && _store) {
        NoxVisPropertiesValues values;
        values.SetShow(_show);
        properties->SetPropertiesAtt(values, NoxVPShow);
    }
}
