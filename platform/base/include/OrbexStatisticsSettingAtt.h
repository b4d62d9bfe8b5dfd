#pragma once

#include "OrbexSettingController.h"

// The statistics settings for scripts (NoxISysStatisticsSettingAtt.h). A read that fails still gives the default.

NOX_DECLARE_INTERFACE(OrbexGlobalStatisticsSettingAtt);
NOX_DECLARE_INTERFACE(OrbexGeneralStatisticsSettingAtt);
NOX_DECLARE_INTERFACE(OrbexErrorlogStatisticsSettingAtt);
NOX_DECLARE_INTERFACE(OrbexPCSStatisticsSettingAtt);

class NOX_API OrbexGlobalStatisticsSettingAtt : public virtual OrbexSettingController {
    NOX_INTERFACE(OrbexGlobalStatisticsSettingAtt, OrbexSettingController);

    virtual HRESULT get_BufferSize(int& value) = 0;
    virtual HRESULT put_BufferSize(int value) = 0;
    virtual HRESULT get_MaxFileSize(int& value) = 0;
    virtual HRESULT put_MaxFileSize(int value) = 0;
    virtual HRESULT get_MaxCopyFiles(int& value) = 0;
    virtual HRESULT put_MaxCopyFiles(int value) = 0;
    virtual HRESULT get_Directory(BSTR& value) = 0;
    virtual HRESULT put_Directory(const BSTR& value) = 0;
    virtual HRESULT GetInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetLock(VARIANT_BOOL locked) = 0;
};

/// The texts are those of the names below; another text is refused.
class NOX_API OrbexGeneralStatisticsSettingAtt : public virtual OrbexSettingController {
    NOX_INTERFACE(OrbexGeneralStatisticsSettingAtt, OrbexSettingController);

    virtual HRESULT get_Activation(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_Activation(VARIANT_BOOL value) = 0;
    virtual HRESULT get_Cumulated(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_Cumulated(VARIANT_BOOL value) = 0;
    virtual HRESULT get_Format(VARIANT_BOOL& value) = 0;
    /// `reserved` must be 0; the call is refused otherwise.
    virtual HRESULT put_Format(VARIANT_BOOL value, int reserved) = 0;
    /// "Console" or "File".
    virtual HRESULT put_Output(const BSTR& value) = 0;
    virtual HRESULT get_OutputFile(BSTR& value) = 0;
    virtual HRESULT put_OutputFile(const BSTR& value) = 0;

    virtual HRESULT get_Theme(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_Theme(VARIANT_BOOL value) = 0;
    virtual HRESULT get_Time(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_Time(VARIANT_BOOL value) = 0;
    virtual HRESULT get_CPUTime(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_CPUTime(VARIANT_BOOL value) = 0;
    virtual HRESULT get_ResponseTime(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_ResponseTime(VARIANT_BOOL value) = 0;
    virtual HRESULT get_ElapsedTime(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_ElapsedTime(VARIANT_BOOL value) = 0;
    virtual HRESULT get_ProcessId(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_ProcessId(VARIANT_BOOL value) = 0;
    virtual HRESULT get_User(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_User(VARIANT_BOOL value) = 0;
    virtual HRESULT get_Host(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_Host(VARIANT_BOOL value) = 0;

    /// "Millisecond" or "Second".
    virtual HRESULT put_TimeUnit(const BSTR& value) = 0;
    /// "StandardDate", "NumericalDate" or "NumericalDateMillisecond".
    virtual HRESULT put_DateFormat(const BSTR& value) = 0;
    /// "StandardOutput" or "NoThematics".
    virtual HRESULT put_OutputFormat(const BSTR& value) = 0;

    virtual HRESULT GetInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetLock(VARIANT_BOOL locked) = 0;
};

class NOX_API OrbexErrorlogStatisticsSettingAtt : public virtual OrbexGeneralStatisticsSettingAtt {
    NOX_INTERFACE(OrbexErrorlogStatisticsSettingAtt, OrbexGeneralStatisticsSettingAtt);

    virtual HRESULT put_Command(VARIANT_BOOL value) = 0;
    virtual HRESULT put_Workbench(VARIANT_BOOL value) = 0;
    virtual HRESULT put_Message(VARIANT_BOOL value) = 0;
    virtual HRESULT put_Abend(VARIANT_BOOL value) = 0;
    virtual HRESULT put_CriticalError(VARIANT_BOOL value) = 0;
    virtual HRESULT put_Warning(VARIANT_BOOL value) = 0;
    virtual HRESULT put_Comment(VARIANT_BOOL value) = 0;
    virtual HRESULT put_UserReport(VARIANT_BOOL value) = 0;
};

class NOX_API OrbexPCSStatisticsSettingAtt : public virtual OrbexGeneralStatisticsSettingAtt {
    NOX_INTERFACE(OrbexPCSStatisticsSettingAtt, OrbexGeneralStatisticsSettingAtt);

    virtual HRESULT put_MemoryUse(VARIANT_BOOL value) = 0;
};
