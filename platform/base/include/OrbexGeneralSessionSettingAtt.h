#pragma once

#include "OrbexSettingController.h"

NOX_DECLARE_INTERFACE(OrbexGeneralSessionSettingAtt);

/// The settings that shape the whole session, for scripts. A read that fails leaves the caller's variable.
class NOX_API OrbexGeneralSessionSettingAtt : public virtual OrbexSettingController {
    NOX_INTERFACE(OrbexGeneralSessionSettingAtt, OrbexSettingController);

    /// The look of the next session: 0 classic, 1 power, 2 the third look level.
    virtual HRESULT get_UIStyle(int& value) = 0;
    virtual HRESULT put_UIStyle(int value) = 0;
    virtual HRESULT GetUIStyleInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetUIStyleLock(VARIANT_BOOL locked) = 0;

    /// 0 no backup, 1 one at every interval, 2 incremental.
    virtual HRESULT get_AutoSave(int& value) = 0;
    virtual HRESULT put_AutoSave(int value) = 0;
    virtual HRESULT GetAutoSaveInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetAutoSaveLock(VARIANT_BOOL locked) = 0;

    /// In milliseconds; here a read that fails gives 0. It is locked and reset with AutoSave.
    virtual HRESULT get_AutoSaveInterval(int& value) = 0;
    virtual HRESULT put_AutoSaveInterval(int value) = 0;

    /// Whether referenced documents are loaded with the document that refers to them.
    virtual HRESULT get_RefDoc(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_RefDoc(VARIANT_BOOL value) = 0;
    virtual HRESULT GetRefDocInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetRefDocLock(VARIANT_BOOL locked) = 0;

    /// The driver: 0 or 1.
    virtual HRESULT get_Conferencing(int& value) = 0;
    virtual HRESULT put_Conferencing(int value) = 0;
    virtual HRESULT GetConferencingInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetConferencingLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_DragDrop(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_DragDrop(VARIANT_BOOL value) = 0;
    virtual HRESULT GetDragDropInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetDragDropLock(VARIANT_BOOL locked) = 0;
};
