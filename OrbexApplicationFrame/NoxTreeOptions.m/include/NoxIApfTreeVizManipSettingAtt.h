#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

class NoxSettingInfo;

NOX_DECLARE_INTERFACE(NoxIApfTreeVizManipSettingAtt, "FD930F02-A91E-43B3-98A5-D496F163C175");

/// The settings of the specification tree, in the repository "Tree".
///
/// A getter always fills its output. It fails, and gives the default, when nothing valid is stored. A setter fails on a
/// value out of range and on the administrator's lock. To follow changes, subscribe to
/// NoxSysSettingController::SettingCtrl_Updated() on any interface of the controller.
class NOX_API NoxIApfTreeVizManipSettingAtt : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIApfTreeVizManipSettingAtt, NoxBaseUnknown);

    /// The name for NoxInstantiateComponent. The component also answers NoxISysSettingController and, for scripts,
    /// OrbexTreeVizManipSettingAtt.
    static constexpr std::string_view kComponent = "NoxApfTreeVizManipSettingCtrl";

    enum StructState : int { kClassic = 0, kStructure = 1, kHistorical = 2, kRelational = 3 };
    enum Orientation : int { kVertical = 0, kHorizontal = 1 };

    static constexpr int kDefaultLeavesSize = 8;
    static constexpr int kMinLeavesSize = 1;
    static constexpr int kMaxLeavesSize = 999;

    /// Classic by default.
    virtual HRESULT GetStructState(int* type) = 0;
    virtual HRESULT SetStructState(const int& type) = 0;
    virtual HRESULT GetStructStateInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetStructStateLock(bool locked) = 0;

    /// Vertical by default.
    virtual HRESULT GetOrientation(int* orientation) = 0;
    virtual HRESULT SetOrientation(const int& orientation) = 0;
    virtual HRESULT GetOrientationInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetOrientationLock(bool locked) = 0;

    /// A negative stored size means a dependent one: the getter rewrites it as a positive size and LeavesDependant 1.
    virtual HRESULT GetLeavesSize(int* size) = 0;
    virtual HRESULT SetLeavesSize(const int& size) = 0;

    /// 1 when the size of the leaves is dependent; 0, the default, when it is fixed. The lock covers the size too.
    virtual HRESULT GetLeavesDependant(int* dependant) = 0;
    virtual HRESULT SetLeavesDependant(const int& dependant) = 0;
    virtual HRESULT GetLeavesDependantInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetLeavesDependantLock(bool locked) = 0;

    /// On by default.
    virtual HRESULT GetShowNoShow(unsigned char* on) = 0;
    virtual HRESULT SetShowNoShow(const unsigned char& on) = 0;
    virtual HRESULT GetShowNoShowInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetShowNoShowLock(bool locked) = 0;

    /// Whether the geometry is drawn while the tree scrolls. Off by default.
    virtual HRESULT GetDisplayGeometry(unsigned char* on) = 0;
    virtual HRESULT SetDisplayGeometry(const unsigned char& on) = 0;
    virtual HRESULT GetDisplayGeometryInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetDisplayGeometryLock(bool locked) = 0;

    /// Off by default.
    virtual HRESULT GetAutoExpand(unsigned char* on) = 0;
    virtual HRESULT SetAutoExpand(const unsigned char& on) = 0;
    virtual HRESULT GetAutoExpandInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetAutoExpandLock(bool locked) = 0;

    /// On by default.
    virtual HRESULT GetArcSelection(unsigned char* on) = 0;
    virtual HRESULT SetArcSelection(const unsigned char& on) = 0;
    virtual HRESULT GetArcSelectionInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetArcSelectionLock(bool locked) = 0;

    /// On by default.
    virtual HRESULT GetAutoScroll(unsigned char* on) = 0;
    virtual HRESULT SetAutoScroll(const unsigned char& on) = 0;
    virtual HRESULT GetAutoScrollInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetAutoScrollLock(bool locked) = 0;
};
