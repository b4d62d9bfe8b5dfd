#pragma once

#include "NoxApi.h"
#include "NoxGraphicPrimitive.h"
#include "NoxHandle.h"
#include "NoxRep.h"

#include <vector>

/// Primitives, each with its own attributes. It is picked as a whole, with no sub-element.
class NOX_API Nox3DCustomRep : public Nox3DRep {
    NOX_CLASS(Nox3DCustomRep, Nox3DRep);

public:
    Nox3DCustomRep() = default;
    Nox3DCustomRep(NoxHandle<NoxGraphicPrimitive> primitive, const NoxGraphicAttributeSet& attributes);

    void AddGP(NoxHandle<NoxGraphicPrimitive> primitive, const NoxGraphicAttributeSet& attributes);
    /// Puts another primitive under the same attributes and gives the former one; null when there is no such index.
    NoxHandle<NoxGraphicPrimitive> Modify(int index, NoxHandle<NoxGraphicPrimitive> primitive);

    int GetGPCount() const { return static_cast<int>(_parts.size()); }
    /// Both are null when there is no such index.
    NoxGraphicPrimitive* GetGP(int index) const;
    NoxGraphicAttributeSet* GetGPAttributes(int index);

    void DrawShading(NoxRender& render) override;

protected:
    NoxExtent ComputeExtent() const override;

private:
    struct Part {
        NoxHandle<NoxGraphicPrimitive> primitive;
        NoxGraphicAttributeSet attributes;
    };

    bool HasGP(int index) const { return index >= 0 && index < GetGPCount(); }

    std::vector<Part> _parts;
};
