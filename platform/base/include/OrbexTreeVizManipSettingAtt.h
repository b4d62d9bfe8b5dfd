#pragma once

#include "OrbexSettingController.h"

NOX_DECLARE_INTERFACE(OrbexTreeVizManipSettingAtt);

/// The settings of the specification tree, for scripts. A read that fails still gives the default.
class NOX_API OrbexTreeVizManipSettingAtt : public virtual OrbexSettingController {
    NOX_INTERFACE(OrbexTreeVizManipSettingAtt, OrbexSettingController);

    /// 0 classic, 1 structure, 2 historical, 3 relational.
    virtual HRESULT get_Type(int& value) = 0;
    virtual HRESULT put_Type(int value) = 0;
    virtual HRESULT GetTypeInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetTypeLock(VARIANT_BOOL locked) = 0;

    /// 0 vertical, 1 horizontal.
    virtual HRESULT get_Orientation(int& value) = 0;
    virtual HRESULT put_Orientation(int value) = 0;
    virtual HRESULT GetOrientationInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetOrientationLock(VARIANT_BOOL locked) = 0;

    /// 0 fixed at Size, 1 dependent.
    virtual HRESULT get_SizeType(int& value) = 0;
    virtual HRESULT put_SizeType(int value) = 0;
    virtual HRESULT GetSizeTypeInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetSizeTypeLock(VARIANT_BOOL locked) = 0;

    /// 1 to 999. It is locked and reset with SizeType.
    virtual HRESULT get_Size(int& value) = 0;
    virtual HRESULT put_Size(int value) = 0;

    virtual HRESULT get_ShowActivation(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_ShowActivation(VARIANT_BOOL value) = 0;
    virtual HRESULT GetShowActivationInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetShowActivationLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_DisplayGeomOnScrolling(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_DisplayGeomOnScrolling(VARIANT_BOOL value) = 0;
    virtual HRESULT GetDisplayGeomOnScrollingInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetDisplayGeomOnScrollingLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_AutoExpandActivation(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_AutoExpandActivation(VARIANT_BOOL value) = 0;
    virtual HRESULT GetAutoExpandActivationInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetAutoExpandActivationLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_ArcSelectionActivation(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_ArcSelectionActivation(VARIANT_BOOL value) = 0;
    virtual HRESULT GetArcSelectionActivationInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetArcSelectionActivationLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_AutoScrollActivation(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_AutoScrollActivation(VARIANT_BOOL value) = 0;
    virtual HRESULT GetAutoScrollActivationInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetAutoScrollActivationLock(VARIANT_BOOL locked) = 0;
};
