#pragma once

#include "NoxBaseUnknown.h"

class NoxSettingInfo;

NOX_DECLARE_INTERFACE(NoxIApfTreeSettingAtt, "9D1E4593-3067-0000-0280-030D1E000000");

/// The settings of NoxIApfTreeVizManipSettingAtt in their stored form, for other libraries. Every write is journaled as
/// a script's is. To lock a setting, use its information.
class NOX_API NoxIApfTreeSettingAtt : public virtual IUnknown {
    NOX_INTERFACE(NoxIApfTreeSettingAtt, IUnknown);

    virtual HRESULT Initialize() = 0;

    /// 1 classic, 2 structure, 3 historical, 4 relational.
    virtual HRESULT GetStructState(int* storedType) = 0;
    virtual HRESULT SetStructState(const int& storedType) = 0;
    virtual HRESULT GetStructStateInfo(NoxSettingInfo* info) = 0;

    /// 0 vertical, 1 horizontal.
    virtual HRESULT GetOrientation(int* orientation) = 0;
    virtual HRESULT SetOrientation(const int& orientation) = 0;
    virtual HRESULT GetOrientationInfo(NoxSettingInfo* info) = 0;

    virtual HRESULT GetLeavesDependant(int* dependant) = 0;
    virtual HRESULT GetLeavesSize(int* size) = 0;
    /// A fixed size (`dependant` 0) is 1 to 999; a dependent one (1) must be 0. `dependant` is written even when the
    /// size is then refused.
    virtual HRESULT SetSize(const int& dependant, int size) = 0;
    /// Two equal records, one for each of the two attributes. The caller frees them with delete[], after a failure too.
    virtual HRESULT GetSizeInfo(NoxSettingInfo** infos, int* count) = 0;

    virtual HRESULT GetShowNoShow(unsigned char* on) = 0;
    virtual HRESULT SetShowNoShow(const unsigned char& on) = 0;
    virtual HRESULT GetShowNoShowInfo(NoxSettingInfo* info) = 0;

    virtual HRESULT GetAutoScroll(unsigned char* on) = 0;
    virtual HRESULT SetAutoScroll(const unsigned char& on) = 0;
    virtual HRESULT GetAutoScrollInfo(NoxSettingInfo* info) = 0;

    virtual HRESULT GetDisplayGeometry(unsigned char* on) = 0;
    virtual HRESULT SetDisplayGeometry(const unsigned char& on) = 0;
    virtual HRESULT GetDisplayGeometryInfo(NoxSettingInfo* info) = 0;

    virtual HRESULT GetAutoExpand(unsigned char* on) = 0;
    virtual HRESULT SetAutoExpand(const unsigned char& on) = 0;
    virtual HRESULT GetAutoExpandInfo(NoxSettingInfo* info) = 0;

    virtual HRESULT GetArcSelection(unsigned char* on) = 0;
    virtual HRESULT SetArcSelection(const unsigned char& on) = 0;
    virtual HRESULT GetArcSelectionInfo(NoxSettingInfo* info) = 0;
};

/// Gives a new reference to NoxIApfTreeSettingAtt or to NoxIIniSettingManagment.
NOX_API HRESULT GetNoxApfTreeSettingCtrl(const IID& id, void** result);

/// Whether the running user interface offers the tree's options pages: 1 or 0.
extern "C" NOX_API int NoxPreCondTreeSettings();
