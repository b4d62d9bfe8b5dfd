#pragma once

#include "OrbexSettingController.h"

NOX_DECLARE_INTERFACE(OrbexSearchSettingAtt);

/// The settings of the power input and of search results, for scripts. A read that fails leaves the caller's variable.
class NOX_API OrbexSearchSettingAtt : public virtual OrbexSettingController {
    NOX_INTERFACE(OrbexSearchSettingAtt, OrbexSettingController);

    virtual HRESULT get_DefaultPowerInputPrefix(BSTR& value) = 0;
    virtual HRESULT put_DefaultPowerInputPrefix(const BSTR& value) = 0;
    virtual HRESULT GetDefaultPowerInputPrefixInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetDefaultPowerInputPrefixLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_DefaultPowerInputContextScope(int& value) = 0;
    virtual HRESULT put_DefaultPowerInputContextScope(int value) = 0;
    virtual HRESULT GetDefaultPowerInputContextScopeInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetDefaultPowerInputContextScopeLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_DefaultPowerInputContextPriority(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_DefaultPowerInputContextPriority(VARIANT_BOOL value) = 0;
    virtual HRESULT GetDefaultPowerInputContextPriorityInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetDefaultPowerInputContextPriorityLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_DeepSearchActivation(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_DeepSearchActivation(VARIANT_BOOL value) = 0;
    virtual HRESULT GetDeepSearchActivationInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetDeepSearchActivationLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_MaxDisplayedResults(unsigned& value) = 0;
    virtual HRESULT put_MaxDisplayedResults(unsigned value) = 0;
    virtual HRESULT GetMaxDisplayedResultsInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetMaxDisplayedResultsLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_MaxPreHighlightedElements(unsigned& value) = 0;
    virtual HRESULT put_MaxPreHighlightedElements(unsigned value) = 0;
    virtual HRESULT GetMaxPreHighlightedElementsInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetMaxPreHighlightedElementsLock(VARIANT_BOOL locked) = 0;
};
