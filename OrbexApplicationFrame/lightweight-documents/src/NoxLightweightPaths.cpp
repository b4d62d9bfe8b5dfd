#include "NoxLightweightPaths.h"

#include "NoxModelForRep.h"
#include "NoxPathElement.h"
#include "NoxPickPath.h"
#include "NoxSurfacicRep.h"
#include "NoxVizVertexBufferRep.h"

#include <algorithm>

namespace nox {
namespace {

NoxHandle<NoxModelForRep> MakeRepStandIn(NoxRep& rep, bool lightweight) {
    NoxHandle<NoxModelForRep> standIn;
    // Only vertex buffers get the light kind, which MakeStandInRepPath skips unless it is called
    // with withLight.
    if (lightweight && NoxCast<NoxVizVertexBufferRep>(&rep)) {
        standIn = NoxNew<NoxLightModelForRep3D>();
    } else {
        standIn = NoxNew<NoxModelForRep3D>();
    }
    standIn->SetRep(&rep);
    return standIn;
}

/// Null when the pick names no sub-element that has a stand-in.
NoxHandle<NoxModelForSubElement> MakeSubElementStandIn(const NoxPickPath& pick, bool lightweight) {
    const int number = pick.GetCurrentSubElement();
    NoxRep* const leaf = pick.GetLeafRep();
    if (number < 0 || !leaf) {
        return {};
    }
    if (const auto* const surface = NoxCast<NoxSurfacicRep>(leaf)) {
        // For a surface the number counts only if its geometry has that sub-element, whether or
        // not the path is light-weight.
        return surface->GetGeometry().GetSubElement(number) ? NoxNew<NoxModelForSubElement>(pick) : nullptr;
    }
    if (!lightweight || !NoxCast<NoxVizVertexBufferRep>(leaf)) {
        return {};
    }
    // A vertex buffer has no graphical objects; its stand-in keeps the number alone.
    const auto run = NoxNew<NoxLightModelForSubElement>();
    run->SetIndex(number);
    run->SetRepWeakRef(leaf->GetRepWeakRef());
    run->SetGraphicalObject(nullptr);
    run->SetPickPoint(pick);
    return run;
}

} // namespace

HRESULT MakeStandInPath(const NoxBaseUnknown& self, NoxBaseUnknown* document, const NoxPickPath& pick,
                        NoxPathElement& path, bool lightweight) {
    path.AddChildElement(document);
    for (const NoxHandle<NoxRep>& rep : pick.GetReps()) {
        const NoxModelIdentificator& stamp = rep->GetIdentificator();
        // No identifier, or one that points back to the representation itself, means that there is
        // no model object to put in the path.
        if (!stamp.GetVoidId() || stamp.GetVoidId() == rep.get()) {
            path.AddChildElement(MakeRepStandIn(*rep, lightweight).get());
        } else if (stamp.GetId() != &self) {
            // A representation stamped with self is passed over, because the document already
            // heads the path.
            path.AddChildElement(stamp.GetId());
        }
    }
    if (const NoxHandle<NoxModelForSubElement> subElement = MakeSubElementStandIn(pick, lightweight)) {
        path.AddChildElement(subElement.get());
        if (lightweight) {
            path.SetSubElementFlag(true);
        }
    }
    return S_OK;
}

HRESULT MakeStandInRepPath(NoxRep* documentRep, const NoxPathElement& path, NoxRepPath& repPath, bool withLight) {
    if (documentRep) {
        repPath.AddRep(*documentRep);
    }
    for (NoxBaseUnknown* const element : path) {
        if (const auto* const subElement = NoxCast<NoxModelForSubElement>(element)) {
            std::vector<int>& indexes = repPath.GetSubElementList();
            // Each number is kept once, in the order of the path, and negative ones are ignored:
            // 4, 7, -1, 4 gives 4, 7.
            if (subElement->GetIndex() >= 0 && std::ranges::find(indexes, subElement->GetIndex()) == indexes.end()) {
                indexes.push_back(subElement->GetIndex());
            }
        } else if (const auto* const standIn = NoxCast<NoxModelForRep>(element);
                   standIn && (withLight || !NoxCast<NoxLightModelForRep3D>(element))) {
            if (NoxRep* const rep = standIn->GiveRep()) {
                repPath.AddRep(*rep);
            }
        }
    }
    return S_OK;
}

} // namespace nox
