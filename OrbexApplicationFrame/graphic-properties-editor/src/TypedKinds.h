#pragma once

#include "NoxGraphicPropertiesEditor.h"
#include "NoxIGraphicProperties.h"

namespace nox::graphic_tab {

/// A kind of typed geometry: its geometry type, and the older interface through which an object that has only those
/// gives it.
struct TypedKind {
    NoxGraphicPropertiesEditor::Kind kind;
    NoxVisGeomType geometry;
    IID olderInterface;
};

inline constexpr TypedKind kTypedKinds[] = {
    {NoxGraphicPropertiesEditor::kMesh, NoxVPMesh, IID_NoxIMeshGraphicProperties},
    {NoxGraphicPropertiesEditor::kEdge, NoxVPEdge, IID_NoxIEdgeGraphicProperties},
    {NoxGraphicPropertiesEditor::kLine, NoxVPLine, IID_NoxILineicGraphicProperties},
    {NoxGraphicPropertiesEditor::kPoint, NoxVPPoint, IID_NoxIPointGraphicProperties},
};

/// The object's older interface of that kind; null when it has none.
inline NoxIGeometryGraphicProperties_var FindOlderForm(NoxBaseUnknown& object, const TypedKind& kind) {
    return NoxQuery<NoxIGeometryGraphicProperties>(object.FindAdapter(kind.olderInterface));
}

} // namespace nox::graphic_tab
