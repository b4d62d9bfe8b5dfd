/*
 * Provides the statistics settings: one global controller and one controller for each of eight
 * thematics, each with an automation twin that forwards calls to it. A controller declares its
 * settings as constexpr Setting objects, whose codecs check and convert the values, and puts their
 * names in a single map so that they are locked together. GetInterface turns a thematic into a
 * component name and instantiates that controller; GetVBInterface then queries the controller for
 * its twin. The bindings at the end connect interfaces, creators and twins, and both lookups
 * depend on them.
 */
#include "NoxISysStatisticsSettingAtt.h"
#include "NoxRegistration.h"
#include "NoxSettingAttribute.h"
#include "NoxSysAutoSettingController.h"
#include "OrbexStatisticsSettingAtt.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

/// The only value of the format's reserved argument, in its read and in its write.
constexpr int kFormatReserved = 0;

/// Writes anything but 0 as 1, and reads only those two.
struct FlagCodec : NoxPlainCodec<unsigned char, int> {
    static std::optional<unsigned char> Decode(int stored) { return NoxRangeCodec<0, 1>::Decode(stored); }
    // An on of 7 is stored as 1 and so reads back as 1, while a 2 found in the repository decodes
    // to nothing and the read fails.
    static std::optional<int> Encode(unsigned char on) { return on != 0; }
};

/// Unlike most, a statistics setting reads as its default with nothing stored; only a stored value that cannot be read
/// fails.
template <class Codec, class Default = typename Codec::Value>
struct Setting : NoxSettingAttribute<Codec, Default> {
    using Base = NoxSettingAttribute<Codec, Default>;

    HRESULT Get(const NoxSysSettingController& holder, typename Base::Value* value) const {
        const HRESULT read = Base::Get(holder, value);
        NoxSettingInfo info;
        // A failed read becomes S_OK only if value is not null, the information on the attribute
        // can be had, and it shows no stored value. A flag stored as 2 fails in the base but has a
        // value, so its failure stays. Nothing here writes to value: the default has to come from
        // Base::Get.
        return Failed(read) && value && Succeeded(holder.GetInfo(this->name, &info)) && !info.HasValue() ? S_OK : read;
    }
};

// Both ends count, so SizeCodec<10> reads 0 and 10 but not 11.
template <int kMax>
using SizeCodec = NoxRangeCodec<0, kMax>;

using TextCodec = NoxPlainCodec<NoxUnicodeString>;

/// The one map of a statistics controller, so that one lock and one information cover all of its settings.
std::vector<NoxSysParamMap> OneMap(std::string_view name, std::vector<std::string_view> attributes) {
    // The name is what ResetToAdminValues looks for, and GetMapOf finds this map from any of its
    // attributes. Calling SetMapLock with BufferSize therefore also covers MaxFileSize,
    // MaxCopyFiles and Directory. The attributes are views, so their text has to outlive the
    // controller.
    return {{name, std::move(attributes)}};
}

using Global = NoxISysGlobalStatisticsSettingAtt;

// Holds the settings that belong to no thematic, in the repository Statistics. A new setting needs
// three entries: the constexpr object, its name in the map given to the base, and the value macro.
// Without the name, GetMapOf would treat it as a map of its own and the common lock would miss it.
class NoxSysGlobalStatisticsSettingCtrl final : public NoxSysSettingController, public Global {
    NOX_CLASS(NoxSysGlobalStatisticsSettingCtrl, NoxSysSettingController, NoxISysGlobalStatisticsSettingAtt);

    static constexpr Setting<SizeCodec<kMaxBufferSize>> kBufferSize{{"BufferSize", 0}};
    static constexpr Setting<SizeCodec<kMaxFileSize>> kMaxFileSize{{"MaxFileSize", 0}};
    static constexpr Setting<SizeCodec<kMaxCopyFiles>> kMaxCopyFiles{{"MaxCopyFiles", 5}};
    static constexpr Setting<TextCodec, std::string_view> kDirectory{{"Directory", ""}};

    NoxSysGlobalStatisticsSettingCtrl()
        : NoxSysSettingController("Statistics", OneMap("Statistics", {kBufferSize.name, kMaxFileSize.name,
                                                                      kMaxCopyFiles.name, kDirectory.name})) {}

    NOX_SETTING_VALUE(BufferSize, *this, kBufferSize);
    NOX_SETTING_VALUE(MaxFileSize, *this, kMaxFileSize);
    NOX_SETTING_VALUE(MaxCopyFiles, *this, kMaxCopyFiles);
    NOX_SETTING_VALUE(Directory, *this, kDirectory);
    // Any setting of the map can stand for the whole group, and BufferSize is only its
    // representative. The first argument is empty because the methods carry no suffix: the twin
    // calls them plain GetInfo and SetLock.
    NOX_SETTING_LOCK(, *this, kBufferSize);
};

class NoxSysGlobalStatisticsSettingCtrlExt final
    : public NoxSettingControllerCreator<NoxSysGlobalStatisticsSettingCtrl> {
    NOX_CLASS(NoxSysGlobalStatisticsSettingCtrlExt, NoxBaseUnknown, NoxICreateInstance);
};

class NoxSysGlobalStatisticsAutoSettingCtrl final : public NoxSysAutoSettingController,
                                                    public OrbexGlobalStatisticsSettingAtt {
    NOX_CLASS(NoxSysGlobalStatisticsAutoSettingCtrl, NoxSysAutoSettingController, OrbexGlobalStatisticsSettingAtt);

    using Attributes = Global;
    // The last method number used below. Each value takes the number given for its read and the
    // next one for its write, so the four values use 1 to 8, and GetInfo and SetLock have 9 and
    // 10.
    static constexpr int kMethodCount = 10;

    NoxSysGlobalStatisticsAutoSettingCtrl()
        : NoxSysAutoSettingController(OrbexGlobalStatisticsSettingAtt::ClassName(), kMethodCount) {}

    NOX_AUTOMATION_VALUE(1, BufferSize, int, BufferSize, GivesDefault);
    NOX_AUTOMATION_VALUE(3, MaxFileSize, int, MaxFileSize, GivesDefault);
    NOX_AUTOMATION_VALUE(5, MaxCopyFiles, int, MaxCopyFiles, GivesDefault);
    NOX_AUTOMATION_VALUE(7, Directory, BSTR, Directory, GivesDefault);
    HRESULT GetInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) override {
        return Describe({9, __func__}, &Attributes::GetInfo, level, lock, changed);
    }
    HRESULT SetLock(VARIANT_BOOL locked) override { return Lock({10, __func__}, &Attributes::SetLock, locked); }
};

using General = NoxISysGeneralStatisticsSettingAtt;

/// What every thematic's controller holds; the derived class names the thematic.
class ThematicController : public NoxSysSettingController, public General {
    NOX_CLASS(ThematicController, NoxSysSettingController, NoxISysGeneralStatisticsSettingAtt);

    // With nothing stored, Format, Theme, Time and User are on and the other flags of this class
    // are off. Activation is also the setting that stands for the whole map in the lock macro
    // below.
    static constexpr Setting<FlagCodec> kActivation{{"Activation", false}};
    static constexpr Setting<FlagCodec> kCumulated{{"Cumulated", false}};
    static constexpr Setting<FlagCodec> kFormat{{"Format", true}};
    static constexpr Setting<NoxRangeCodec<kFile, kConsole>> kOutput{{"Output", kFile}};
    static constexpr Setting<TextCodec, std::string_view> kOutputFile{{"OutputFile", ""}};
    static constexpr Setting<FlagCodec> kTheme{{"Theme", true}};
    static constexpr Setting<FlagCodec> kTime{{"Time", true}};
    static constexpr Setting<FlagCodec> kCPUTime{{"CPUTime", false}};
    static constexpr Setting<FlagCodec> kResponseTime{{"ResponseTime", false}};
    static constexpr Setting<FlagCodec> kElapsedTime{{"ElapsedTime", false}};
    static constexpr Setting<FlagCodec> kProcessId{{"ProcessId", false}};
    static constexpr Setting<FlagCodec> kUser{{"User", true}};
    static constexpr Setting<FlagCodec> kHost{{"Host", false}};
    // The range codecs take the first and the last enumerator as their limits, so an enumerator
    // added beyond them cannot be read until the limits move. Its text then also has to be added
    // to the names in the twin's write method.
    static constexpr Setting<NoxRangeCodec<kMillisecond, kSecond>> kTimeUnit{{"TimeUnit", kMillisecond}};
    static constexpr Setting<NoxRangeCodec<kStandardDate, kNumericalDateMillisecond>> kDateFormat{
        {"DateFormat", kStandardDate}};
    static constexpr Setting<NoxRangeCodec<kStandardOutput, kNoThematics>> kOutputFormat{
        {"OutputFormat", kStandardOutput}};

    NOX_SETTING_VALUE(Activation, *this, kActivation);
    NOX_SETTING_VALUE(Cumulated, *this, kCumulated);
    // Written out because this read takes a second argument, unlike the reads that the value macro
    // makes. A wrong reserved value is refused before the repository is asked, and what on points
    // to is left as it was.
    HRESULT GetFormat(unsigned char* on, int reserved) override {
        return reserved == kFormatReserved ? kFormat.Get(*this, on) : E_INVALIDARG;
    }
    HRESULT SetFormat(const unsigned char& on) override { return kFormat.Set(*this, on); }
    NOX_SETTING_VALUE(Output, *this, kOutput);
    NOX_SETTING_VALUE(OutputFile, *this, kOutputFile);
    NOX_SETTING_VALUE(Theme, *this, kTheme);
    NOX_SETTING_VALUE(Time, *this, kTime);
    NOX_SETTING_VALUE(CPUTime, *this, kCPUTime);
    NOX_SETTING_VALUE(ResponseTime, *this, kResponseTime);
    NOX_SETTING_VALUE(ElapsedTime, *this, kElapsedTime);
    NOX_SETTING_VALUE(ProcessId, *this, kProcessId);
    NOX_SETTING_VALUE(User, *this, kUser);
    NOX_SETTING_VALUE(Host, *this, kHost);
    NOX_SETTING_VALUE(TimeUnit, *this, kTimeUnit);
    NOX_SETTING_VALUE(DateFormat, *this, kDateFormat);
    NOX_SETTING_VALUE(OutputFormat, *this, kOutputFormat);
    NOX_SETTING_LOCK(, *this, kActivation);

protected:
    // One string names both the repository and its map. The extra names join the common ones in
    // that map, so the lock covers a thematic's own settings too: PCS has the 16 common names and
    // MemoryUse, 17 in all.
    ThematicController(std::string_view repository, const std::vector<std::string_view>& extra = {})
        : NoxSysSettingController(repository, OneMap(repository, WithCommon(extra))) {}

private:
    // Static because it runs while the arguments of the base class are worked out, before any part
    // of the object is constructed. A common setting that is missing from this list would be left
    // out of the shared lock.
    static std::vector<std::string_view> WithCommon(const std::vector<std::string_view>& extra) {
        std::vector<std::string_view> names{
            kActivation.name, kCumulated.name, kFormat.name,       kOutput.name,      kOutputFile.name, kTheme.name,
            kTime.name,       kCPUTime.name,   kResponseTime.name, kElapsedTime.name, kProcessId.name,  kUser.name,
            kHost.name,       kTimeUnit.name,  kDateFormat.name,   kOutputFormat.name};
        names.insert(names.end(), extra.begin(), extra.end());
        return names;
    }
};

/// The twin of any thematic's controller.
class ThematicTwin : public NoxSysAutoSettingController, public virtual OrbexGeneralStatisticsSettingAtt {
    NOX_CLASS(ThematicTwin, NoxSysAutoSettingController, OrbexGeneralStatisticsSettingAtt);

    using Attributes = General;
    static constexpr int kMethodCount = 32;

    // The numbers are given by hand and must stay unique within the twin. A value macro takes its
    // own number and the next, while a method that only writes takes one: Activation has 1 and 2,
    // Output only 7, and OutputFile 8 and 9.
    NOX_AUTOMATION_VALUE(1, Activation, VARIANT_BOOL, Activation, GivesDefault);
    NOX_AUTOMATION_VALUE(3, Cumulated, VARIANT_BOOL, Cumulated, GivesDefault);
    HRESULT get_Format(VARIANT_BOOL& value) override {
        const auto read = [&](Attributes& attributes) {
            // Starts at 0 so that a read that writes nothing gives false. The caller's value is
            // set whatever the result is, and the result is returned as it came.
            unsigned char on = 0;
            const HRESULT result = attributes.GetFormat(&on, kFormatReserved);
            value = NoxToVariantBool(on != 0);
            return result;
        };
        return Call<Attributes>({5, __func__}, {}, read, value);
    }
    HRESULT put_Format(VARIANT_BOOL value, int reserved) override {
        return Call<Attributes>({6, __func__}, std::array{ToLog(value), ToLog(reserved)}, [&](Attributes& attributes) {
            // The check stands inside the call, so both arguments are passed on for the log even
            // when reserved is refused. Any value other than kVariantFalse turns the format on, 1
            // as well as -1.
            return reserved == kFormatReserved ? attributes.SetFormat(value != kVariantFalse) : E_INVALIDARG;
        });
    }
    HRESULT put_Output(const BSTR& value) override {
        // The order has to follow the enumerators from kFile to kConsole, because WriteName sends
        // the position and not the text: Console stands at 1, so SetOutput gets 1.
        static constexpr std::string_view kNames[] = {"File", "Console"};
        return WriteName({7, __func__}, &Attributes::SetOutput, value, kNames);
    }
    NOX_AUTOMATION_VALUE(8, OutputFile, BSTR, OutputFile, GivesDefault);
    NOX_AUTOMATION_VALUE(10, Theme, VARIANT_BOOL, Theme, GivesDefault);
    NOX_AUTOMATION_VALUE(12, Time, VARIANT_BOOL, Time, GivesDefault);
    NOX_AUTOMATION_VALUE(14, CPUTime, VARIANT_BOOL, CPUTime, GivesDefault);
    NOX_AUTOMATION_VALUE(16, ResponseTime, VARIANT_BOOL, ResponseTime, GivesDefault);
    NOX_AUTOMATION_VALUE(18, ElapsedTime, VARIANT_BOOL, ElapsedTime, GivesDefault);
    NOX_AUTOMATION_VALUE(20, ProcessId, VARIANT_BOOL, ProcessId, GivesDefault);
    NOX_AUTOMATION_VALUE(22, User, VARIANT_BOOL, User, GivesDefault);
    NOX_AUTOMATION_VALUE(24, Host, VARIANT_BOOL, Host, GivesDefault);
    HRESULT put_TimeUnit(const BSTR& value) override {
        static constexpr std::string_view kNames[] = {"Millisecond", "Second"};
        return WriteName({26, __func__}, &Attributes::SetTimeUnit, value, kNames);
    }
    HRESULT put_DateFormat(const BSTR& value) override {
        static constexpr std::string_view kNames[] = {"StandardDate", "NumericalDate", "NumericalDateMillisecond"};
        return WriteName({27, __func__}, &Attributes::SetDateFormat, value, kNames);
    }
    HRESULT put_OutputFormat(const BSTR& value) override {
        static constexpr std::string_view kNames[] = {"StandardOutput", "NoThematics"};
        return WriteName({28, __func__}, &Attributes::SetOutputFormat, value, kNames);
    }
    HRESULT GetInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) override {
        return Describe({29, __func__}, &Attributes::GetInfo, level, lock, changed);
    }
    HRESULT SetLock(VARIANT_BOOL locked) override { return Lock({30, __func__}, &Attributes::SetLock, locked); }

protected:
    explicit ThematicTwin(std::string_view interfaceName, int methodCount = kMethodCount)
        : NoxSysAutoSettingController(interfaceName, methodCount) {}

    /// Writes the position of the text among the names; another text is refused.
    HRESULT WriteName(NoxMethod method, HRESULT (Attributes::*set)(const int&), const BSTR& text,
                      std::span<const std::string_view> names) {
        return Call<Attributes>(method, std::array{ToLog(text)}, [&](Attributes& attributes) {
            // A BSTR that does not convert and a text that is not among the names both end at
            // names.end(), so the setter is not called for them. The comparison is exact: for an
            // output format, "NoThematics" is found at 1 and written as 1, while "nothematics"
            // gives E_FAIL.
            const std::optional<NoxUnicodeString> name = NoxFromBSTR(text);
            const auto found = name ? std::find(names.begin(), names.end(), name->Str()) : names.end();
            return found != names.end() ? (attributes.*set)(static_cast<int>(found - names.begin())) : E_FAIL;
        });
    }
};

// The thematics without settings of their own.
#define NOX_STATISTICS_THEMATIC(Name, THEMATIC)                                                                        \
    class NoxSys##Name##StatisticsSettingCtrl final : public ThematicController {                                      \
        NOX_CLASS(NoxSys##Name##StatisticsSettingCtrl, ThematicController);                                            \
        NoxSys##Name##StatisticsSettingCtrl() : ThematicController("Statistics" THEMATIC) {}                           \
    };                                                                                                                 \
    class NoxSys##Name##StatisticsSettingCtrlExt final                                                                 \
        : public NoxSettingControllerCreator<NoxSys##Name##StatisticsSettingCtrl> {                                    \
        NOX_CLASS(NoxSys##Name##StatisticsSettingCtrlExt, NoxBaseUnknown, NoxICreateInstance);                         \
    };                                                                                                                 \
    class NoxSys##Name##StatisticsAutoSettingCtrl final : public ThematicTwin {                                        \
        NOX_CLASS(NoxSys##Name##StatisticsAutoSettingCtrl, ThematicTwin);                                              \
        NoxSys##Name##StatisticsAutoSettingCtrl() : ThematicTwin(OrbexGeneralStatisticsSettingAtt::ClassName()) {}     \
    }

// Each use makes three classes: the controller, its creator and its twin. The second argument is
// joined to "Statistics" as a literal, so this one opens the repository StatisticsWORKBENCH. The
// first has to lead to a class name listed in kComponents, here
// NoxSysWorkbenchStatisticsSettingCtrl, or GetInterface could not find the controller.
NOX_STATISTICS_THEMATIC(Workbench, "WORKBENCH");
NOX_STATISTICS_THEMATIC(Command, "COMMAND");
NOX_STATISTICS_THEMATIC(Server, "SERVER");
NOX_STATISTICS_THEMATIC(Session, "SESSION");
NOX_STATISTICS_THEMATIC(Accesslog, "ACCESSLOG");
NOX_STATISTICS_THEMATIC(FileAccess, "FILEACCESS");

// Adds eight flags, off by default, to the 16 common settings. They are reached through a second
// interface, as the general one is the same for each thematic. Both interfaces work on the same
// repository, and the one map of 24 attributes puts them under one lock.
class NoxSysErrorlogStatisticsSettingCtrl final : public ThematicController,
                                                  public NoxISysErrorlogStatisticsSettingAtt {
    NOX_CLASS(NoxSysErrorlogStatisticsSettingCtrl, ThematicController, NoxISysErrorlogStatisticsSettingAtt);

    static constexpr Setting<FlagCodec> kCommand{{"Command", false}};
    static constexpr Setting<FlagCodec> kWorkbench{{"Workbench", false}};
    static constexpr Setting<FlagCodec> kMessage{{"Message", false}};
    static constexpr Setting<FlagCodec> kAbend{{"Abend", false}};
    static constexpr Setting<FlagCodec> kCriticalError{{"CriticalError", false}};
    static constexpr Setting<FlagCodec> kWarning{{"Warning", false}};
    static constexpr Setting<FlagCodec> kComment{{"Comment", false}};
    static constexpr Setting<FlagCodec> kUserReport{{"UserReport", false}};

    NoxSysErrorlogStatisticsSettingCtrl()
        : ThematicController("StatisticsERRORLOG",
                             {kCommand.name, kWorkbench.name, kMessage.name, kAbend.name, kCriticalError.name,
                              kWarning.name, kComment.name, kUserReport.name}) {}

    NOX_SETTING_VALUE(Command, *this, kCommand);
    NOX_SETTING_VALUE(Workbench, *this, kWorkbench);
    NOX_SETTING_VALUE(Message, *this, kMessage);
    NOX_SETTING_VALUE(Abend, *this, kAbend);
    NOX_SETTING_VALUE(CriticalError, *this, kCriticalError);
    NOX_SETTING_VALUE(Warning, *this, kWarning);
    NOX_SETTING_VALUE(Comment, *this, kComment);
    NOX_SETTING_VALUE(UserReport, *this, kUserReport);
};

class NoxSysErrorlogStatisticsSettingCtrlExt final
    : public NoxSettingControllerCreator<NoxSysErrorlogStatisticsSettingCtrl> {
    NOX_CLASS(NoxSysErrorlogStatisticsSettingCtrlExt, NoxBaseUnknown, NoxICreateInstance);
};

class NoxSysErrorlogStatisticsAutoSettingCtrl final : public ThematicTwin, public OrbexErrorlogStatisticsSettingAtt {
    NOX_CLASS(NoxSysErrorlogStatisticsAutoSettingCtrl, ThematicTwin, OrbexErrorlogStatisticsSettingAtt);

    using Own = NoxISysErrorlogStatisticsSettingAtt;

    NoxSysErrorlogStatisticsAutoSettingCtrl()
        : ThematicTwin(OrbexErrorlogStatisticsSettingAtt::ClassName(), kMethodCount + 8) {}

    // The numbers go on from 30, the last one used in ThematicTwin. The setters are named through
    // Own because they belong to the controller's second interface and not to Attributes, which is
    // the general one.
    HRESULT put_Command(VARIANT_BOOL value) override { return Write({31, __func__}, &Own::SetCommand, value); }
    HRESULT put_Workbench(VARIANT_BOOL value) override { return Write({32, __func__}, &Own::SetWorkbench, value); }
    HRESULT put_Message(VARIANT_BOOL value) override { return Write({33, __func__}, &Own::SetMessage, value); }
    HRESULT put_Abend(VARIANT_BOOL value) override { return Write({34, __func__}, &Own::SetAbend, value); }
    HRESULT put_CriticalError(VARIANT_BOOL value) override {
        return Write({35, __func__}, &Own::SetCriticalError, value);
    }
    HRESULT put_Warning(VARIANT_BOOL value) override { return Write({36, __func__}, &Own::SetWarning, value); }
    HRESULT put_Comment(VARIANT_BOOL value) override { return Write({37, __func__}, &Own::SetComment, value); }
    HRESULT put_UserReport(VARIANT_BOOL value) override { return Write({38, __func__}, &Own::SetUserReport, value); }
};

class NoxSysPCSStatisticsSettingCtrl final : public ThematicController, public NoxISysPCSStatisticsSettingAtt {
    NOX_CLASS(NoxSysPCSStatisticsSettingCtrl, ThematicController, NoxISysPCSStatisticsSettingAtt);

    static constexpr Setting<FlagCodec> kMemoryUse{{"MemoryUse", false}};

    NoxSysPCSStatisticsSettingCtrl() : ThematicController("StatisticsPCS", {kMemoryUse.name}) {}

    NOX_SETTING_VALUE(MemoryUse, *this, kMemoryUse);
};

class NoxSysPCSStatisticsSettingCtrlExt final : public NoxSettingControllerCreator<NoxSysPCSStatisticsSettingCtrl> {
    NOX_CLASS(NoxSysPCSStatisticsSettingCtrlExt, NoxBaseUnknown, NoxICreateInstance);
};

class NoxSysPCSStatisticsAutoSettingCtrl final : public ThematicTwin, public OrbexPCSStatisticsSettingAtt {
    NOX_CLASS(NoxSysPCSStatisticsAutoSettingCtrl, ThematicTwin, OrbexPCSStatisticsSettingAtt);

    NoxSysPCSStatisticsAutoSettingCtrl() : ThematicTwin(OrbexPCSStatisticsSettingAtt::ClassName(), kMethodCount + 1) {}

    // Numbers count within one twin, so 31 is used here as well as in the error log's twin. Both
    // follow the 30 of the shared base.
    HRESULT put_MemoryUse(VARIANT_BOOL value) override {
        return Write({31, __func__}, &NoxISysPCSStatisticsSettingAtt::SetMemoryUse, value);
    }
};

/// "NoxSys" + the thematic in mixed case + "StatisticsSettingCtrl".
constexpr std::array<std::string_view, 8> kComponents{
    "NoxSysWorkbenchStatisticsSettingCtrl", "NoxSysCommandStatisticsSettingCtrl",
    "NoxSysServerStatisticsSettingCtrl",    "NoxSysSessionStatisticsSettingCtrl",
    "NoxSysErrorlogStatisticsSettingCtrl",  "NoxSysAccesslogStatisticsSettingCtrl",
    "NoxSysPCSStatisticsSettingCtrl",       "NoxSysFileAccessStatisticsSettingCtrl"};

std::optional<std::string_view> ComponentOf(std::string_view thematic) {
    const auto found = std::find(std::begin(General::kThematics), std::end(General::kThematics), thematic);
    if (found == std::end(General::kThematics)) {
        return std::nullopt;
    }
    // The position among the thematics is the index into kComponents, so that array must keep the
    // order of kThematics and have an entry for each of them. A thematic at position 4 gives the
    // error log's controller. The subscript itself checks nothing.
    return kComponents[static_cast<std::size_t>(found - std::begin(General::kThematics))];
}

} // namespace

HRESULT NoxSysGeneralStatisticsSettingCtrl::GetInterface(std::string_view thematic,
                                                         NoxHandle<NoxISysGeneralStatisticsSettingAtt>& settings) {
    const std::optional<std::string_view> component = ComponentOf(thematic);
    // The handle is assigned in both cases, so an unknown thematic leaves it null instead of
    // keeping what the caller passed in. A known thematic also ends in E_FAIL when its component
    // cannot be instantiated.
    settings = component ? NoxInstantiateComponent<General>(*component) : nullptr;
    return settings ? S_OK : E_FAIL;
}

HRESULT NoxSysGeneralStatisticsAutoSettingCtrl::GetVBInterface(std::string_view thematic,
                                                               NoxISysGeneralStatisticsSettingAtt* settings,
                                                               OrbexGeneralStatisticsSettingAtt*& twin) {
    // Cleared first, so that each way to E_FAIL leaves the caller with a null pointer and not with
    // an old twin.
    twin = nullptr;
    if (!settings || !ComponentOf(thematic)) {
        return E_FAIL;
    }
    // The twin is an extension of the controller, which is never released: it outlives the handle.
    twin = NoxQuery<OrbexGeneralStatisticsSettingAtt>(settings).get();
    return twin ? S_OK : E_FAIL;
}

#define NOX_BIND_STATISTICS_CONTROLLER(Name, ...)                                                                      \
    NOX_BIND(__VA_ARGS__, NoxSys##Name##StatisticsSettingCtrl);                                                        \
    NOX_BIND(NoxISysSettingController, NoxSys##Name##StatisticsSettingCtrl);                                           \
    NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxSys##Name##StatisticsSettingCtrlExt,                                \
                            NoxSys##Name##StatisticsSettingCtrl::ClassName())

// The creator and the twin are both registered under the controller's class name, which is how an
// instance is made by name and how a query on the controller reaches its twin. The global
// controller is not in kComponents, so GetInterface does not lead to it.
NOX_BIND_STATISTICS_CONTROLLER(Global, NoxISysGlobalStatisticsSettingAtt);
NOX_BIND_DATA_EXTENSION(OrbexGlobalStatisticsSettingAtt, NoxSysGlobalStatisticsAutoSettingCtrl,
                        NoxSysGlobalStatisticsSettingCtrl::ClassName());

#define NOX_BIND_THEMATIC(Name)                                                                                        \
    NOX_BIND_STATISTICS_CONTROLLER(Name, NoxISysGeneralStatisticsSettingAtt);                                          \
    NOX_BIND_DATA_EXTENSION(OrbexGeneralStatisticsSettingAtt, NoxSys##Name##StatisticsAutoSettingCtrl,                 \
                            NoxSys##Name##StatisticsSettingCtrl::ClassName())

// All thematics bind the same general interface, each to a class of its own, so the interface
// alone does not tell them apart; the component name does.
NOX_BIND_THEMATIC(Workbench);
NOX_BIND_THEMATIC(Command);
NOX_BIND_THEMATIC(Server);
NOX_BIND_THEMATIC(Session);
NOX_BIND_THEMATIC(Errorlog);
NOX_BIND_THEMATIC(Accesslog);
NOX_BIND_THEMATIC(PCS);
NOX_BIND_THEMATIC(FileAccess);
// Errorlog and PCS have a second interface on the controller and another on the twin, which
// NOX_BIND_THEMATIC does not cover. The classes are the ones already bound above, now reachable
// through these interfaces too.
NOX_BIND(NoxISysErrorlogStatisticsSettingAtt, NoxSysErrorlogStatisticsSettingCtrl);
NOX_BIND_DATA_EXTENSION(OrbexErrorlogStatisticsSettingAtt, NoxSysErrorlogStatisticsAutoSettingCtrl,
                        NoxSysErrorlogStatisticsSettingCtrl::ClassName());
NOX_BIND(NoxISysPCSStatisticsSettingAtt, NoxSysPCSStatisticsSettingCtrl);
NOX_BIND_DATA_EXTENSION(OrbexPCSStatisticsSettingAtt, NoxSysPCSStatisticsAutoSettingCtrl,
                        NoxSysPCSStatisticsSettingCtrl::ClassName());

NOX_REGISTER_TYPE(NoxISysGlobalStatisticsSettingAtt);
NOX_REGISTER_TYPE(NoxISysGeneralStatisticsSettingAtt);
NOX_REGISTER_TYPE(NoxISysErrorlogStatisticsSettingAtt);
NOX_REGISTER_TYPE(NoxISysPCSStatisticsSettingAtt);
