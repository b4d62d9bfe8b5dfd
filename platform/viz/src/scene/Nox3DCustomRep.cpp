#include "Nox3DCustomRep.h"

#include "NoxCheck.h"
#include "NoxRender.h"

#include <utility>

Nox3DCustomRep::Nox3DCustomRep(NoxHandle<NoxGraphicPrimitive> primitive, const NoxGraphicAttributeSet& attributes) {
    AddGP(std::move(primitive), attributes);
}

void Nox3DCustomRep::AddGP(NoxHandle<NoxGraphicPrimitive> primitive, const NoxGraphicAttributeSet& attributes) {
    if (NOX_CHECK(primitive)) {
        _parts.push_back({std::move(primitive), attributes});
        InvalidateExtent();
    }
}

NoxHandle<NoxGraphicPrimitive> Nox3DCustomRep::Modify(int index, NoxHandle<NoxGraphicPrimitive> primitive) {
    if (!HasGP(index) || !NOX_CHECK(primitive)) {
        return nullptr;
    }
    InvalidateExtent();
    return std::exchange(_parts[static_cast<std::size_t>(index)].primitive, std::move(primitive));
}

NoxGraphicPrimitive* Nox3DCustomRep::GetGP(int index) const {
    return HasGP(index) ? _parts[static_cast<std::size_t>(index)].primitive.get() : nullptr;
}

NoxGraphicAttributeSet* Nox3DCustomRep::GetGPAttributes(int index) {
    return HasGP(index) ? &_parts[static_cast<std::size_t>(index)].attributes : nullptr;
}

void Nox3DCustomRep::DrawShading(NoxRender& render) {
    // By index: a dynamic primitive may add or replace primitives while it draws.
    for (std::size_t i = 0; i < _parts.size(); ++i) { // NOLINT(modernize-loop-convert)
        const Part part = _parts[i];
        if (render.IsDrawable(part.attributes)) {
            part.primitive->Draw(render);
        }
    }
}

NoxExtent Nox3DCustomRep::ComputeExtent() const {
    // With a screen radius it is never skipped for lying behind a hit, which matters to subclasses that draw on top.
    NoxExtent extent{{}, NoxExtent::kLineRadius};
    for (const Part& part : _parts) {
        extent.Add(part.primitive->GetExtent());
    }
    return extent;
}
