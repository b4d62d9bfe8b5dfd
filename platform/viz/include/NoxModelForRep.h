#pragma once

#include "NoxGraphicElements.h"
#include "NoxMathTransformation.h"
#include "NoxModelStandIn.h"
#include "NoxWeak.h"

#include <cstddef>

class NoxGraphicPrimitive;
class NoxPickPath;
class NoxRep;

/// Stands for a representation, or a part of one, without keeping it alive.
class NOX_API NoxModelForRep : public NoxModelStandIn {
    NOX_CLASS(NoxModelForRep, NoxModelStandIn);

    void SetRep(NoxRep* rep);
    /// What SetRep keeps: stands for nothing when the representation is already gone.
    void SetRepWeakRef(const NoxWeak<NoxRep>& rep);

    /// Null once the representation has been destroyed.
    NoxRep* GiveRep() const;

    std::size_t Hash() const override;
    bool StandsForSameAs(const NoxModelStandIn& other) const override;

private:
    NoxWeak<NoxRep> _rep;
    const void* _address = nullptr;
};

/// Stands for a representation that has no model object, such as one read from a file.
class NOX_API NoxModelForRep3D : public NoxModelForRep {
    NOX_CLASS(NoxModelForRep3D, NoxModelForRep);
};

/// The same for a vertex buffer. It is not a kind of NoxModelForRep3D.
class NOX_API NoxLightModelForRep3D : public NoxModelForRep {
    NOX_CLASS(NoxLightModelForRep3D, NoxModelForRep);

    NoxRep* GiveLightRep() const { return GiveRep(); }
};

/// Stands for a face, an edge or a vertex of a representation. Where it was hit counts for nothing in equality.
class NOX_API NoxModelForSubElement : public NoxModelForRep {
    NOX_CLASS(NoxModelForSubElement, NoxModelForRep);

    NoxModelForSubElement();

    /// The sub-element that a pick found.
    explicit NoxModelForSubElement(const NoxPickPath& pick);
    ~NoxModelForSubElement() override;

    /// Negative when there is none.
    int GetIndex() const { return _index; }
    void SetIndex(int index) { _index = index; }

    /// May be null.
    NoxGraphicPrimitive* GetGraphicalObject() const { return _primitive.get(); }
    void SetGraphicalObject(NoxGraphicPrimitive* primitive);

    /// From the coordinates of the geometry to those of the viewpoint.
    const NoxMathTransformation& GetPlacement() const { return _placement; }
    const NoxHit& GetHit() const { return _hit; }
    /// Takes the placement and the hit of a pick, which the pick constructor takes too.
    void SetPickPoint(const NoxPickPath& pick);

    std::size_t Hash() const override;
    bool StandsForSameAs(const NoxModelStandIn& other) const override;

private:
    NoxHandle<NoxGraphicPrimitive> _primitive;
    NoxMathTransformation _placement;
    NoxHit _hit;
    int _index = -1;
};

/// The same for a vertex buffer, which has no graphical objects.
class NOX_API NoxLightModelForSubElement : public NoxModelForSubElement {
    NOX_CLASS(NoxLightModelForSubElement, NoxModelForSubElement);

    using NoxModelForSubElement::NoxModelForSubElement;
};
