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

/// The object's older interface of that kind; null when it has none. It is asked of the adapter that serves that kind:
/// the object may serve each kind with an extension of its own, and asking the object would give any of them.
inline NoxIGeometryGraphicProperties* FindOlderForm(NoxBaseUnknown& object, const TypedKind& kind) {
    return NoxCast<NoxIGeometryGraphicProperties>(object.FindAdapter(kind.olderInterface));
}

} // namespace nox::graphic_tab
