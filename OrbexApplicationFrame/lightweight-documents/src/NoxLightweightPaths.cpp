#include "NoxLightweightPaths.h"

#include "NoxModelForRep.h"
#include "NoxPathElement.h"
#include "NoxPickPath.h"
#include "NoxSurfacicRep.h"

#include <algorithm>

namespace nox {

HRESULT MakeStandInPath(const NoxBaseUnknown& self, NoxBaseUnknown* document, const NoxPickPath& pick,
                        NoxPathElement& path, bool markSubElement) {
    path.AddChildElement(document);
    for (const NoxHandle<NoxRep>& rep : pick.GetReps()) {
        const NoxModelIdentificator& stamp = rep->GetIdentificator();
        if (!stamp.GetVoidId() || stamp.GetVoidId() == rep.get()) {
            const auto standIn = NoxNew<NoxModelForRep3D>();
            standIn->SetRep(rep.get());
            path.AddChildElement(standIn.get());
        } else if (stamp.GetId() != &self) {
            path.AddChildElement(stamp.GetId());
        }
    }
    const auto* const surface = NoxCast<NoxSurfacicRep>(pick.GetLeafRep());
    if (pick.GetCurrentSubElement() < 0 || !surface ||
        !surface->GetGeometry().GetSubElement(pick.GetCurrentSubElement())) {
        return S_OK;
    }
    path.AddChildElement(NoxNew<NoxModelForSubElement>(pick).get());
    if (markSubElement) {
        path.SetSubElementFlag(true);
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
