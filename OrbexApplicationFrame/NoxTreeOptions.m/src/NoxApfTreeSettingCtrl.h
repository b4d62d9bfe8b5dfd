#pragma once

#include "NoxApfTreeVizManipSettingCtrl.h"
#include "NoxIApfTreeSettingAtt.h"
#include "NoxIniSettingManagment.h"

/// What GetNoxApfTreeSettingCtrl hands out. Its two extensions do all the work.
class NoxApfTreeSettingCtrl final : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxApfTreeSettingCtrl, NoxBaseUnknown);
};

class NoxEApfTreeSettingManagment final : public NoxEIniSettingManagment {
    NOX_CLASS(NoxEApfTreeSettingManagment, NoxEIniSettingManagment);

    NoxEApfTreeSettingManagment() : NoxEIniSettingManagment(NoxApfTreeVizManipSettingCtrl::kRepository) {}
};

#define NOX_FORWARD_FLAG(Name, Property)                                                                               \
    HRESULT Get##Name(unsigned char* on) override {                                                                    \
        return Read(&Attributes::Get##Name, on);                                                                       \
    }                                                                                                                  \
    HRESULT Set##Name(const unsigned char& on) override {                                                              \
        return Write(&Twin::put_##Property, NoxToVariantBool(on));                                                     \
    }                                                                                                                  \
    HRESULT Get##Name##Info(NoxSettingInfo* info) override {                                                           \
        return Read(&Attributes::Get##Name##Info, info);                                                               \
    }                                                                                                                  \
    static_assert(true)

/// Reads through the tree controller, and writes through its automation twin so that the writes are journaled.
class NoxEApfTreeSettingAtt final : public virtual NoxBaseUnknown, public NoxIApfTreeSettingAtt {
    NOX_CLASS(NoxEApfTreeSettingAtt, NoxBaseUnknown, NoxIApfTreeSettingAtt);

    HRESULT Initialize() override { return S_OK; }

    HRESULT GetStructState(int* storedType) override;
    HRESULT SetStructState(const int& storedType) override;
    HRESULT GetStructStateInfo(NoxSettingInfo* info) override { return Read(&Attributes::GetStructStateInfo, info); }

    HRESULT GetOrientation(int* orientation) override { return Read(&Attributes::GetOrientation, orientation); }
    HRESULT SetOrientation(const int& orientation) override;
    HRESULT GetOrientationInfo(NoxSettingInfo* info) override { return Read(&Attributes::GetOrientationInfo, info); }

    HRESULT GetLeavesDependant(int* dependant) override { return Read(&Attributes::GetLeavesDependant, dependant); }
    HRESULT GetLeavesSize(int* size) override { return Read(&Attributes::GetLeavesSize, size); }
    HRESULT SetSize(const int& dependant, int size) override;
    HRESULT GetSizeInfo(NoxSettingInfo** infos, int* count) override;

    NOX_FORWARD_FLAG(ShowNoShow, ShowActivation);
    NOX_FORWARD_FLAG(AutoScroll, AutoScrollActivation);
    NOX_FORWARD_FLAG(DisplayGeometry, DisplayGeomOnScrolling);
    NOX_FORWARD_FLAG(AutoExpand, AutoExpandActivation);
    NOX_FORWARD_FLAG(ArcSelection, ArcSelectionActivation);

private:
    using Attributes = NoxIApfTreeVizManipSettingAtt;
    using Twin = OrbexTreeVizManipSettingAtt;

    template <class Output>
    HRESULT Read(HRESULT (Attributes::*get)(Output*), Output* output) {
        return _attributes ? (*_attributes.*get)(output) : E_FAIL;
    }

    template <class Input>
    HRESULT Write(HRESULT (Twin::*put)(Input), Input input) {
        return _twin ? (*_twin.*put)(input) : E_FAIL;
    }

    NoxHandle<Twin> _twin = NoxInstantiateComponent<Twin>(Attributes::kComponent);
    NoxHandle<Attributes> _attributes = NoxQuery<Attributes>(_twin);
};

#undef NOX_FORWARD_FLAG
