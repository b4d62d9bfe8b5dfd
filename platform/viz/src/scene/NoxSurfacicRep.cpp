#include "NoxSurfacicRep.h"

#include "NoxRender.h"

#include <utility>

NoxSurfaceGeometry::NoxSurfaceGeometry(Groups groups) {
    std::size_t group = 0;
    for (Primitives* primitives : {&groups.faces, &groups.tubes, &groups.edges, &groups.wires, &groups.vertices}) {
        for (NoxHandle<NoxGraphicPrimitive>& primitive : *primitives) {
            const NoxExtent extent = primitive->GetExtent();
            // Edges are picked through their faces, so they ask for no tolerance around the body.
            _extent.Add({extent.box, primitives == &groups.edges ? 0 : extent.screenRadius});
            _elements.push_back(std::move(primitive));
        }
        _starts[++group] = GetCount();
    }
}

int NoxSurfaceGeometry::GetCount(NoxSubElementGroup group) const {
    return _starts[static_cast<std::size_t>(group) + 1] - GetFirst(group);
}

NoxGraphicPrimitive* NoxSurfaceGeometry::GetSubElement(int number) const {
    return number >= 0 && number < GetCount() ? _elements[static_cast<std::size_t>(number)].get() : nullptr;
}

NoxGraphicPrimitive* NoxSurfaceGeometry::GetSubElement(NoxSubElementGroup group, int index) const {
    return index >= 0 && index < GetCount(group) ? GetSubElement(GetFirst(group) + index) : nullptr;
}

NoxSurfacicRep::NoxSurfacicRep(NoxHandle<NoxSurfaceGeometry> geometry) : _geometry(std::move(geometry)) {
    GetGraphicAttributeSet().SetType(NoxGraphicType::Surface);
    _edgeAttributes.SetType(NoxGraphicType::Line);
    _edgeAttributes.SetColor(NoxColorIndex::Outline);
}

void NoxSurfacicRep::DrawShading(NoxRender& render) {
    using Group = NoxSubElementGroup;
    for (const Group group : {Group::Faces, Group::Tubes, Group::Wires, Group::Vertices}) {
        DrawGroup(render, group);
    }
    if (render.WantsEdges() && render.IsDrawable(_edgeAttributes)) {
        render.SetCurrentAttribute(_edgeAttributes, NoxInheritance::kColor);
        DrawGroup(render, Group::Edges);
    }
}

void NoxSurfacicRep::DrawGroup(NoxRender& render, NoxSubElementGroup group) const {
    const NoxSurfaceGeometry& geometry = *_geometry;
    const int end = geometry.GetFirst(group) + geometry.GetCount(group);
    for (int number = geometry.GetFirst(group); number < end; ++number) {
        render.SetSubElement(number);
        geometry.GetSubElement(number)->Draw(render);
    }
}
