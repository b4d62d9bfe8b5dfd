#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

class NoxSettingInfo;
class NoxUnicodeString;

NOX_DECLARE_INTERFACE(NoxIApfSearchSettingAtt, "19772FAF-912A-4FC2-93EE-3950955C3787");

/// The defaults of the power input and the limits of search results, in the repository "Search".
///
/// A getter always fills its output: with nothing stored it fails and gives the default. No value is checked.
class NOX_API NoxIApfSearchSettingAtt : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIApfSearchSettingAtt, NoxBaseUnknown);

    /// The name for NoxInstantiateComponent. The component also answers NoxISysSettingController and, for scripts,
    /// OrbexSearchSettingAtt.
    static constexpr std::string_view kComponent = "NoxApfSearchSettingCtrl";

    /// The prefix that the power input assumes: "none" (the default), "last", or the language-neutral code of one.
    virtual HRESULT GetPrefix(NoxUnicodeString* prefix) = 0;
    virtual HRESULT SetPrefix(const NoxUnicodeString& prefix) = 0;
    virtual HRESULT GetPrefixInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetPrefixLock(bool locked) = 0;

    /// The scope of a query that names none. By default 1, in the workbench.
    virtual HRESULT GetContextScope(int* scope) = 0;
    virtual HRESULT SetContextScope(const int& scope) = 0;
    virtual HRESULT GetContextScopeInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetContextScopeLock(bool locked) = 0;

    /// Off by default.
    virtual HRESULT GetContextPriority(unsigned char* on) = 0;
    virtual HRESULT SetContextPriority(const unsigned char& on) = 0;
    virtual HRESULT GetContextPriorityInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetContextPriorityLock(bool locked) = 0;

    /// Off by default. It is only kept, for other libraries to read.
    virtual HRESULT GetDeepSearch(unsigned char* on) = 0;
    virtual HRESULT SetDeepSearch(const unsigned char& on) = 0;
    virtual HRESULT GetDeepSearchInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetDeepSearchLock(bool locked) = 0;

    /// The most results listed. By default 100, or 0 if an old record is being replayed at the first read.
    virtual HRESULT GetMaxDisplay(unsigned* count) = 0;
    virtual HRESULT SetMaxDisplay(const unsigned& count) = 0;
    virtual HRESULT GetMaxDisplayInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetMaxDisplayLock(bool locked) = 0;

    /// The most results pre-highlighted. By default 1000, or 0 likewise.
    virtual HRESULT GetMaxPSO(unsigned* count) = 0;
    virtual HRESULT SetMaxPSO(const unsigned& count) = 0;
    virtual HRESULT GetMaxPSOInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetMaxPSOLock(bool locked) = 0;
};

/// Copies of the two limits for other libraries. Only the search options page writes them: until it does in a session,
/// they are 0.
extern NOX_API unsigned __ApfSearchMaxLinesToDisplay;
extern NOX_API unsigned __ApfSearchMaxLinesToPutIntoPSO;
