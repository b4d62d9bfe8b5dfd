#pragma once

#include "NoxISO.h"
#include "NoxIVisu.h"

namespace nox {

/// Lets the manager attach an interactive set like any root. The set owns the bag, and nothing in it has a path.
class InteractiveSetVisu : public virtual NoxIVisu {
    NOX_CLASS(InteractiveSetVisu, NoxBaseUnknown, NoxIVisu);

    NoxRep* GiveRep() override { return &NoxCast<NoxISO>(GetImpl())->GetBag(NoxCast<NoxI3DGeoVisu>(this) != nullptr); }
    NoxRep* BuildRep() override { return GiveRep(); }
    NoxRep* GetRep() override { return GiveRep(); }
    NoxRep* GetIdentifiedRep() override { return GiveRep(); }
    bool ReceiveModelEvent(const NoxNotification&) override { return false; }
    void ReleaseRep() override {}
    HRESULT MakeRepPath(const NoxPathElement&, NoxRepPath&) override { return E_FAIL; }
    HRESULT MakePathElement(const NoxPickPath&, NoxPathElement&) override { return E_FAIL; }
};

} // namespace nox

class NoxISO3DVisu : public nox::InteractiveSetVisu, public NoxI3DGeoVisu {
    NOX_CLASS(NoxISO3DVisu, nox::InteractiveSetVisu, NoxI3DGeoVisu);
};

class NoxISO2DVisu : public nox::InteractiveSetVisu, public NoxI2DGeoVisu {
    NOX_CLASS(NoxISO2DVisu, nox::InteractiveSetVisu, NoxI2DGeoVisu);
};
