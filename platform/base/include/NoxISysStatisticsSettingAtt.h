#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

#include <string_view>

class NoxSettingInfo;

// The settings of the statistics service: one global controller and one controller per thematic, each made by class
// name. A getter always fills its output: with nothing stored it gives the default and succeeds, and it fails only on a
// stored value that it cannot read. Every controller also
// answers NoxISysSettingController and, for scripts, its Orbex...StatisticsSettingAtt (OrbexStatisticsSettingAtt.h).
// One lock information covers all the settings of a controller.

NOX_DECLARE_INTERFACE(NoxISysGlobalStatisticsSettingAtt);
NOX_DECLARE_INTERFACE(NoxISysGeneralStatisticsSettingAtt);
NOX_DECLARE_INTERFACE(NoxISysErrorlogStatisticsSettingAtt);
NOX_DECLARE_INTERFACE(NoxISysPCSStatisticsSettingAtt);

/// Where the statistics go, in the repository "Statistics". A size or a count of 0 turns it off.
class NOX_API NoxISysGlobalStatisticsSettingAtt : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISysGlobalStatisticsSettingAtt, NoxBaseUnknown);

    static constexpr std::string_view kComponent = "NoxSysGlobalStatisticsSettingCtrl";

    /// The largest values that a write takes; a negative one is refused too.
    static constexpr int kMaxBufferSize = 100000;
    static constexpr int kMaxFileSize = 999999;
    static constexpr int kMaxCopyFiles = 999;

    /// In kilobytes kept before they are written: 0, the default, writes at once.
    virtual HRESULT GetBufferSize(int* size) = 0;
    virtual HRESULT SetBufferSize(const int& size) = 0;
    /// In kilobytes a file may grow to before a copy is started: 0, the default, for no bound.
    virtual HRESULT GetMaxFileSize(int* size) = 0;
    virtual HRESULT SetMaxFileSize(const int& size) = 0;
    /// How many full files are kept: 5 by default.
    virtual HRESULT GetMaxCopyFiles(int* count) = 0;
    virtual HRESULT SetMaxCopyFiles(const int& count) = 0;
    /// Empty by default: the temporary directory.
    virtual HRESULT GetDirectory(NoxUnicodeString* directory) = 0;
    virtual HRESULT SetDirectory(const NoxUnicodeString& directory) = 0;

    virtual HRESULT GetInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetLock(bool locked) = 0;
};

/// One thematic, in the repository "Statistics<THEMATIC>". The thematic is off, written to a file, per session,
/// formatted, with its standard fields: theme, time and user.
class NOX_API NoxISysGeneralStatisticsSettingAtt : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISysGeneralStatisticsSettingAtt, NoxBaseUnknown);

    enum Output : int { kFile = 0, kConsole = 1 };
    enum TimeUnit : int { kMillisecond = 0, kSecond = 1 };
    enum DateFormat : int { kStandardDate = 0, kNumericalDate = 1, kNumericalDateMillisecond = 2 };
    enum OutputFormat : int { kStandardOutput = 0, kNoThematics = 1 };

    /// The thematics, in the order of the page; each has the controller "NoxSys" + Name + "StatisticsSettingCtrl",
    /// with the name in mixed case ("Workbench", "FileAccess").
    static constexpr std::string_view kThematics[] = {"WORKBENCH", "COMMAND",   "SERVER", "SESSION",
                                                      "ERRORLOG",  "ACCESSLOG", "PCS",    "FILEACCESS"};

    virtual HRESULT GetActivation(unsigned char* on) = 0;
    virtual HRESULT SetActivation(const unsigned char& on) = 0;
    /// Cumulated over the sessions rather than per session.
    virtual HRESULT GetCumulated(unsigned char* on) = 0;
    virtual HRESULT SetCumulated(const unsigned char& on) = 0;
    /// `reserved` must be 0; the read is refused otherwise.
    virtual HRESULT GetFormat(unsigned char* on, int reserved) = 0;
    virtual HRESULT SetFormat(const unsigned char& on) = 0;
    virtual HRESULT GetOutput(int* output) = 0;
    virtual HRESULT SetOutput(const int& output) = 0;
    virtual HRESULT GetOutputFile(NoxUnicodeString* path) = 0;
    virtual HRESULT SetOutputFile(const NoxUnicodeString& path) = 0;

    virtual HRESULT GetTheme(unsigned char* on) = 0;
    virtual HRESULT SetTheme(const unsigned char& on) = 0;
    virtual HRESULT GetTime(unsigned char* on) = 0;
    virtual HRESULT SetTime(const unsigned char& on) = 0;
    virtual HRESULT GetCPUTime(unsigned char* on) = 0;
    virtual HRESULT SetCPUTime(const unsigned char& on) = 0;
    virtual HRESULT GetResponseTime(unsigned char* on) = 0;
    virtual HRESULT SetResponseTime(const unsigned char& on) = 0;
    virtual HRESULT GetElapsedTime(unsigned char* on) = 0;
    virtual HRESULT SetElapsedTime(const unsigned char& on) = 0;
    virtual HRESULT GetProcessId(unsigned char* on) = 0;
    virtual HRESULT SetProcessId(const unsigned char& on) = 0;
    virtual HRESULT GetUser(unsigned char* on) = 0;
    virtual HRESULT SetUser(const unsigned char& on) = 0;
    virtual HRESULT GetHost(unsigned char* on) = 0;
    virtual HRESULT SetHost(const unsigned char& on) = 0;

    virtual HRESULT GetTimeUnit(int* unit) = 0;
    virtual HRESULT SetTimeUnit(const int& unit) = 0;
    virtual HRESULT GetDateFormat(int* format) = 0;
    virtual HRESULT SetDateFormat(const int& format) = 0;
    virtual HRESULT GetOutputFormat(int* format) = 0;
    virtual HRESULT SetOutputFormat(const int& format) = 0;

    virtual HRESULT GetInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetLock(bool locked) = 0;
};

/// The fields and message levels of the ERRORLOG thematic; all off by default.
class NOX_API NoxISysErrorlogStatisticsSettingAtt : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISysErrorlogStatisticsSettingAtt, NoxBaseUnknown);

    virtual HRESULT GetCommand(unsigned char* on) = 0;
    virtual HRESULT SetCommand(const unsigned char& on) = 0;
    virtual HRESULT GetWorkbench(unsigned char* on) = 0;
    virtual HRESULT SetWorkbench(const unsigned char& on) = 0;
    virtual HRESULT GetMessage(unsigned char* on) = 0;
    virtual HRESULT SetMessage(const unsigned char& on) = 0;
    virtual HRESULT GetAbend(unsigned char* on) = 0;
    virtual HRESULT SetAbend(const unsigned char& on) = 0;
    virtual HRESULT GetCriticalError(unsigned char* on) = 0;
    virtual HRESULT SetCriticalError(const unsigned char& on) = 0;
    virtual HRESULT GetWarning(unsigned char* on) = 0;
    virtual HRESULT SetWarning(const unsigned char& on) = 0;
    virtual HRESULT GetComment(unsigned char* on) = 0;
    virtual HRESULT SetComment(const unsigned char& on) = 0;
    virtual HRESULT GetUserReport(unsigned char* on) = 0;
    virtual HRESULT SetUserReport(const unsigned char& on) = 0;
};

/// The memory-use field of the PCS thematic; off by default.
class NOX_API NoxISysPCSStatisticsSettingAtt : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISysPCSStatisticsSettingAtt, NoxBaseUnknown);

    virtual HRESULT GetMemoryUse(unsigned char* on) = 0;
    virtual HRESULT SetMemoryUse(const unsigned char& on) = 0;
};

class OrbexGeneralStatisticsSettingAtt;

/// The thematics' controllers by thematic name.
class NOX_API NoxSysGeneralStatisticsSettingCtrl {
public:
    NoxSysGeneralStatisticsSettingCtrl() = delete;

    /// A new reference; E_FAIL for a name that is no thematic's.
    static HRESULT GetInterface(std::string_view thematic, NoxHandle<NoxISysGeneralStatisticsSettingAtt>& settings);
};

class NOX_API NoxSysGeneralStatisticsAutoSettingCtrl {
public:
    NoxSysGeneralStatisticsAutoSettingCtrl() = delete;

    /// The twin of the thematic's controller, BORROWED: it lives as long as the controller, which never goes.
    static HRESULT GetVBInterface(std::string_view thematic, NoxISysGeneralStatisticsSettingAtt* settings,
                                  OrbexGeneralStatisticsSettingAtt*& twin);
};
