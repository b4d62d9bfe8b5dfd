/*
 * Gives a model object its representation on demand and translates between paths of objects and
 * paths of representations. SetRep stamps an unstamped representation with the object, and that
 * stamp is what later leads from a pick back to the model and decides who may destroy the
 * representation. MakeRepPath walks down from objects to representations, and DecodeGraphic goes
 * the other way.
 */
#include "NoxExtIVisu.h"

#include "NoxIVisProperties.h"
#include "NoxModelForRep.h"
#include "NoxPathElement.h"
#include "NoxPickPath.h"
#include "NoxRep.h"
#include "NoxRepContainer.h"
#include "NoxRepPath.h"
#include "manager/VisuLookup.h"
#include "properties/RepLook.h"

#include <unordered_map>
#include <vector>

namespace {

/// Extends the path down to `rep`, through the unstamped bags that may lie between. False when it is not below.
bool Descend(NoxRepPath& repPath, NoxRep& rep) {
    NoxRep* const last = repPath.GetLeafRep();
    const NoxRepContainer* const children = last->GetContainer();
    if (last == &rep || (children && children->HasChild(rep))) {
        repPath.AddRep(rep);
        return true;
    }
    // The search climbs from the wanted representation and notes for each bag the step that leads
    // back down. For a leaf above bag A, bag B and rep, it reaches B, then A, and then adds A, B
    // and rep in that order. The null entry for rep ends that replay.
    std::unordered_map<NoxRep*, NoxRep*> towardsRep{{&rep, nullptr}};
    for (std::vector<NoxRep*> pending{&rep}; children && !pending.empty();) {
        NoxRep* step = pending.back();
        pending.pop_back();
        if (children->HasChild(*step)) {
            for (; step; step = towardsRep[step]) {
                repPath.AddRep(*step);
            }
            return true;
        }
        for (NoxRep* const parent : step->GetParents()) {
            // A stamped parent stands for an object of its own, so passing through it would skip
            // an object that the path does not name. The failed emplace keeps a shared bag from
            // being searched twice.
            if (!parent->GetIdentificator().GetId() && towardsRep.emplace(parent, step).second) {
                pending.push_back(parent);
            }
        }
    }
    return false;
}

} // namespace

NoxExtIVisu::~NoxExtIVisu() {
    if (OwnsRep()) {
        _rep->SetNewId({});
        _rep->Destroy();
    }
}

NoxRep* NoxExtIVisu::GetRep() {
    if (!GiveRep()) {
        SetRep(BuildRep());
    }
    return GiveRep();
}

NoxRep* NoxExtIVisu::GiveRep() {
    // A destroyed representation counts as none, so the next GetRep builds a new one.
    return _rep && !_rep->IsDestroyed() ? _rep.get() : nullptr;
}

NoxRep* NoxExtIVisu::GetIdentifiedRep() {
    // This matters when an override of GetRep returns a representation that it has not handed to
    // SetRep, which then gets its stamp here.
    SetRep(GetRep());
    return GiveRep();
}

/// A document may show the representation of its root object, which keeps that object's stamp.
bool NoxExtIVisu::OwnsRep() const {
    return _rep && _rep->GetIdentificator().GetId() == GetImpl();
}

void NoxExtIVisu::SetRep(NoxRep* rep) {
    if (rep == _rep.get()) {
        return;
    }
    if (OwnsRep()) {
        // The former representation gives up the stamp but is not destroyed, and one that carries
        // another object's stamp is left alone.
        _rep->SetNewId({});
    }
    _rep = rep;
    // A representation that is already stamped keeps its stamp and its look.
    if (rep && !rep->GetIdentificator().GetId()) {
        rep->SetNewId(NoxModelIdentificator(GetImpl()));
        if (const auto properties = NoxQuery<NoxIVisProperties>(this)) {
            nox::CopyProperties(*properties, *rep);
        }
    }
}

HRESULT NoxExtIVisu::MakeRepPath(const NoxPathElement& path, NoxRepPath& repPath) {
    NoxRep* const ownRep = GiveRep();
    if (!ownRep) {
        return E_FAIL;
    }
    repPath.AddRep(*ownRep);
    const bool in3D = !NoxCast<Nox2DRep>(ownRep);
    NoxExtIVisu* lastDrawn = this;
    bool leafIsDrawn = true;
    for (int index = path.IndexOf(this) + 1; index < path.GetSize(); ++index) {
        const auto visu = nox::FindVisu(path[index], in3D);
        if (NoxRep* const rep = visu ? visu->GiveRep() : nullptr) {
            if (!Descend(repPath, *rep)) {
                return E_FAIL;
            }
            lastDrawn = NoxCast<NoxExtIVisu>(visu.get());
            leafIsDrawn = true;
            continue;
        }
        const int subElement = lastDrawn ? lastDrawn->GetSubElementIndex(*path[index]) : -1;
        // An element that is neither drawn nor a sub-element is passed over, and only the last
        // element decides the result. An undrawn group between a part and a drawn child does no
        // harm, but a path that ends at the group fails.
        leafIsDrawn = subElement >= 0;
        if (leafIsDrawn) {
            // The path must reach the representation that holds the sub-element before the index
            // is added.
            NoxRep* const holder = lastDrawn->GetSubElementRep(*path[index]);
            if (holder && !Descend(repPath, *holder)) {
                return E_FAIL;
            }
            repPath.GetSubElementList().push_back(subElement);
        }
    }
    return leafIsDrawn ? S_OK : E_FAIL;
}

HRESULT NoxExtIVisu::DecodeGraphic(const NoxPickPath& pick, NoxPathElement& path) {
    path.AddChildElement(this);
    for (const NoxHandle<NoxRep>& rep : pick.GetReps()) {
        if (NoxBaseUnknown* const object = rep->GetIdentificator().GetId(); !NoxSameObject(object, path.GetLeaf())) {
            path.AddChildElement(object);
        }
    }
    // A negative index means that no sub-element was hit, so the path ends at the object.
    if (pick.GetCurrentSubElement() < 0) {
        return S_OK;
    }
    // The sub-element belongs to the deepest object on the path, whose extension need not be this
    // one. If that yields none, the whole object counts as picked.
    const auto visu = nox::FindVisu(path.GetLeaf(), !NoxCast<Nox2DRep>(pick.GetLeafRep()));
    auto* const owner = NoxCast<NoxExtIVisu>(visu.get());
    if (const NoxBaseUnknown_var subElement = owner ? owner->GetSubElement(pick) : nullptr) {
        path.AddChildElement(subElement.get());
        path.SetSubElementFlag(true);
    }
    return S_OK;
}

int NoxExtIVisu::GetSubElementIndex(NoxBaseUnknown& element) {
    const auto* const subElement = NoxCast<NoxModelForSubElement>(&element);
    return subElement ? subElement->GetIndex() : -1;
}

NoxRep* NoxExtIVisu::GetSubElementRep(NoxBaseUnknown& element) {
    const auto* const standIn = NoxCast<NoxModelForRep>(&element);
    return standIn ? standIn->GiveRep() : nullptr;
}
