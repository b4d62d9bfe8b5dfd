/*
 * Lets objects that stand for a representation, or for one sub-element of it, be compared by what
 * they stand for, so that two made from separate picks of the same thing match. The sub-element
 * extends the base's hash and comparison with its index.
 */
#include "NoxModelForRep.h"

#include "NoxGraphicPrimitive.h"
#include "NoxPickPath.h"
#include "NoxRep.h"
#include "NoxSurfacicRep.h"
#include "paths/Identity.h"

#include <functional>

void NoxModelForRep::SetRep(NoxRep* rep) {
    SetRepWeakRef(rep ? rep->GetRepWeakRef() : NoxWeak<NoxRep>());
}

void NoxModelForRep::SetRepWeakRef(const NoxWeak<NoxRep>& rep) {
    _rep = rep;
    // The hash is taken from this copy and not from the weak reference, so it stays the same
    // whatever becomes of the representation.
    _address = rep.get();
}

NoxRep* NoxModelForRep::GiveRep() const {
    return _rep && !_rep->IsDestroyed() ? _rep.get() : nullptr;
}

std::size_t NoxModelForRep::Hash() const {
    return std::hash<const void*>()(_address);
}

// The cast relies on AreIdentical, which compares the two classes before it calls this.
bool NoxModelForRep::StandsForSameAs(const NoxModelStandIn& other) const {
    // The address alone would take a new representation for the dead one that it replaces.
    const auto& model = static_cast<const NoxModelForRep&>(other);
    return _address == model._address && _rep.get() == model._rep.get();
}

NoxModelForSubElement::NoxModelForSubElement() = default;

NoxModelForSubElement::NoxModelForSubElement(const NoxPickPath& pick) : _index(pick.GetCurrentSubElement()) {
    SetRep(pick.GetLeafRep());
    SetPickPoint(pick);
    if (const auto* const body = NoxCast<NoxSurfacicRep>(pick.GetLeafRep())) {
        _primitive = body->GetGeometry().GetSubElement(_index);
    }
}

NoxModelForSubElement::~NoxModelForSubElement() = default;

// Neither value enters Hash or StandsForSameAs, so picks at different points of one sub-element
// still match.
void NoxModelForSubElement::SetPickPoint(const NoxPickPath& pick) {
    _placement = pick.GetPlacement();
    _hit = {pick.GetGlobalIntersection(), pick.GetGlobalNormal()};
}

void NoxModelForSubElement::SetGraphicalObject(NoxGraphicPrimitive* primitive) {
    _primitive = primitive;
}

std::size_t NoxModelForSubElement::Hash() const {
    return nox::CombineHash(NoxModelForRep::Hash(), static_cast<std::size_t>(_index));
}

bool NoxModelForSubElement::StandsForSameAs(const NoxModelStandIn& other) const {
    return NoxModelForRep::StandsForSameAs(other) && _index == static_cast<const NoxModelForSubElement&>(other)._index;
}
