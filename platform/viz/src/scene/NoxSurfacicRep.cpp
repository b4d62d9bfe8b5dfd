/*
 * Draws a body made of faces, tubes, edges, wires and vertices from a geometry that several
 * representations can share. The geometry flattens the five groups into one list, so a sub-element
 * number identifies a primitive across the whole body. DrawShading picks the groups from the
 * rendering style and the render's wishes, and announces each number before its primitive is
 * drawn, so that highlighting can be settled per element.
 */
#include "NoxSurfacicRep.h"

#include "NoxRender.h"

#include <algorithm>
#include <utility>

NoxSurfaceGeometry::NoxSurfaceGeometry(Groups groups) {
    std::size_t group = 0;
    // This order must match the values of NoxSubElementGroup, which index _starts. With 2 faces,
    // no tubes and 3 edges, the faces are numbers 0 and 1 and the edges 2 to 4. No primitive may
    // be null, since its extent is read here.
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
    // The group is checked first, as an index past its end would otherwise reach into the next
    // group.
    return index >= 0 && index < GetCount(group) ? GetSubElement(GetFirst(group) + index) : nullptr;
}

NoxSurfacicRep::NoxSurfacicRep(NoxHandle<NoxSurfaceGeometry> geometry) : _geometry(std::move(geometry)) {
    GetGraphicAttributeSet().SetType(NoxGraphicType::Surface);
    _edgeAttributes.SetType(NoxGraphicType::Line);
    _edgeAttributes.SetColor(NoxColorIndex::Outline);
}

namespace {

/// The bits of a rendering style.
constexpr unsigned kSeeThrough = 1;
constexpr unsigned kEdges = 2;
constexpr unsigned kFaces = 4;

/// Of faces that are seen through, whatever their own opacity.
constexpr int kSeeThroughOpacity = 127;

} // namespace

// Without its faces a body is drawn, picked and trapped by its edges, as by lines that lie on no face.
void NoxSurfacicRep::DrawShading(NoxRender& render) {
    using Group = NoxSubElementGroup;
    const auto style = static_cast<unsigned>(render.GetCurrentAttribute().GetRenderingStyle());
    // With neither bit set, faces are shown and the render decides on edges. Style 2 shows edges
    // alone, 6 shows both, and 5 shows see-through faces without edges.
    const bool isChosen = (style & (kEdges | kFaces)) != 0;
    const bool showsFaces = !isChosen || (style & kFaces) != 0;
    const bool showsEdges = isChosen ? (style & kEdges) != 0 : render.ShowsEdges();

    DrawGroup(render, Group::Wires);
    DrawGroup(render, Group::Vertices);
    if (showsFaces) {
        if ((style & kSeeThrough) != 0) {
            NoxGraphicAttributeSet faces = render.GetCurrentAttribute();
            // The cap only lowers opacity: 255 becomes 127, while 60 stays 60. Wires and vertices
            // were drawn before this change and are not affected by it.
            faces.SetOpacity(std::min<int>(faces.GetDisplayColor().alpha, kSeeThroughOpacity));
            render.SetCurrentAttribute(faces, NoxInheritance::kColor | NoxInheritance::kOpacity);
        }
        DrawGroup(render, Group::Faces);
        DrawGroup(render, Group::Tubes);
    }
    if (!render.IsDrawable(_edgeAttributes)) {
        return;
    }
    const bool drawsEdges = showsEdges && (!showsFaces || render.WantsEdges());
    render.SetCurrentAttribute(_edgeAttributes, NoxInheritance::kColor);
    if (drawsEdges) {
        DrawGroup(render, Group::Edges);
    } else {
        DrawHighlighted(render, Group::Edges);
    }
}

// A selected or preselected edge is seen even where the edges are not drawn. Only a picture highlights anything.
void NoxSurfacicRep::DrawHighlighted(NoxRender& render, NoxSubElementGroup group) const {
    const NoxSurfaceGeometry& geometry = *_geometry;
    const int end = geometry.GetFirst(group) + geometry.GetCount(group);
    for (int number = geometry.GetFirst(group); number < end; ++number) {
        // The number is set first, so that the highlight asked for next is the one of this
        // element.
        render.SetSubElement(number);
        if (render.GetHighlight() != NoxHighlight::None) {
            geometry.GetSubElement(number)->Draw(render);
        }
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
