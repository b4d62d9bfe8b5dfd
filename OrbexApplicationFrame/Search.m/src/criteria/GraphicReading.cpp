/*
 * Reads graphic properties of an object for the search criteria. GetSearchedProperties is the
 * first way in; when it gives null, FindOlderForm tries the older interfaces one after the other.
 * HasOwnValue then tells whether a value belongs to the object itself, and FindCarrier which
 * element of a path carries it.
 */
#include "GraphicReading.h"

#include "NoxApfSearchTrace.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxMsgCatalog.h"
#include "NoxPathElement.h"

namespace nox::search {

NoxIVisProperties_var GetSearchedProperties(NoxBaseUnknown& object) {
    auto properties = NoxQuery<NoxIVisProperties>(&object);
    // Only the one result kNoxVisUseOlderInterfaces turns the properties down; any other result of
    // HasGeometry, a failure included, still returns them.
    return properties && properties->HasGeometry(NoxVPGlobal) != kNoxVisUseOlderInterfaces ? properties : nullptr;
}

NoxIGeometryGraphicProperties_var FindOlderForm(NoxBaseUnknown& object,
                                                const std::function<bool(NoxIGeometryGraphicProperties&)>& accepts) {
    using Query = NoxIGeometryGraphicProperties_var (*)(NoxBaseUnknown&);
    static constexpr Query kInOrder[] = {
        [](NoxBaseUnknown& of) -> NoxIGeometryGraphicProperties_var {
            return NoxQuery<NoxILineicGraphicProperties>(&of);
        },
        [](NoxBaseUnknown& of) -> NoxIGeometryGraphicProperties_var {
            return NoxQuery<NoxIPointGraphicProperties>(&of);
        },
        [](NoxBaseUnknown& of) -> NoxIGeometryGraphicProperties_var { return NoxQuery<NoxIAsmGraphicProperties>(&of); },
        [](NoxBaseUnknown& of) -> NoxIGeometryGraphicProperties_var {
            return NoxQuery<NoxIMeshGraphicProperties>(&of);
        },
        [](NoxBaseUnknown& of) -> NoxIGeometryGraphicProperties_var {
            return NoxQuery<NoxIEdgeGraphicProperties>(&of);
        },
    };
    // An object may answer several of these interfaces, so the order of the table decides. A form
    // that exists but is turned down by `accepts` does not end the loop.
    for (const Query query : kInOrder) {
        if (NoxIGeometryGraphicProperties_var form = query(object); form && accepts(*form)) {
            return form;
        }
    }
    return nullptr;
}

namespace {

/// `pathOf` gives the path to the object, and is called only for an assembly.
template <class PathOf>
bool HasOwn(NoxIVisProperties& properties, NoxVisPropertyType type, const PathOf& pathOf) {
    if (Failed(properties.IsEditable(NoxVisPropertiesClient::Search))) {
        NoxSearchTraceLine("  object not editable by Search");
        return false;
    }
    NoxVisPropertiesValues flags;
    // The order of the two tests matters: for anything but an assembly the first one ends the
    // condition, and pathOf() is not called. An assembly whose flags cannot be read counts as
    // having its own value.
    if (Failed(properties.HasGeometry(NoxVPAssembly)) ||
        Failed(properties.GetProperties(flags, NoxVPInheritance, pathOf()))) {
        return true;
    }
    // A property type without an inheritance flag counts as not imposed, hence as not the
    // assembly's own.
    const bool imposed = flags.GetInheritance(type).value_or(false);
    NoxSearchTraceLine(imposed ? "  inheritance = 1" : "  inheritance = 0");
    return imposed;
}

} // namespace

bool HasOwnValue(NoxIVisProperties& properties, NoxVisPropertyType type, const NoxPathElement& path) {
    return HasOwn(properties, type, [&]() -> const NoxPathElement& { return path; });
}

bool HasOwnValue(NoxIVisProperties& properties, NoxVisPropertyType type, NoxBaseUnknown& object) {
    // The path is a temporary that lives until GetProperties has returned.
    return HasOwn(properties, type, [&] { return NoxPathElement(&object); });
}

NoxBaseUnknown_var FindCarrier(NoxPathElement* path, NoxVisPropertyType type) {
    if (!path) {
        return nullptr;
    }
    NoxPathElement carrierPath;
    // A search may succeed with an empty path, which has no leaf to give, so the size is tested as
    // well.
    if (NoxGraphicPropertiesHeader::FindProperty(carrierPath, path, type) && carrierPath.GetSize() > 0) {
        return carrierPath.GetLeaf();
    }
    return path->GetLeaf();
}

NoxUnicodeString ComboText(const char* catalog, const char* key, int number) {
    return NoxMsgCatalog::BuildMessage(catalog, key + std::to_string(number));
}

} // namespace nox::search
