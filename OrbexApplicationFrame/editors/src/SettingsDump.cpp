// The dump of options pages as scripts: NoxUserSettingsManager::DumpSettings and the names of its files.

#include "NoxApplicationFrame.h"
#include "NoxEnvironment.h"
#include "NoxFile.h"
#include "NoxIScriptManager.h"
#include "NoxIUserSettings.h"
#include "NoxJournal.h"
#include "NoxMsgCatalog.h"
#include "NoxRscCatalog.h"
#include "NoxScopeGuard.h"
#include "NoxSysSettingController.h"
#include "NoxUserSettingsManager.h"
#include "OrbexApplication.h"

#include <initializer_list>
#include <optional>
#include <sstream>

namespace {

constexpr std::string_view kExtension = ".noxvbs";
constexpr std::string_view kNotFound = "Message Key NOT FOUND";
constexpr std::string_view kDevelopment = "Development";
constexpr std::string_view kTitleSuffix = ".Title";
constexpr std::string_view kSeparator = "-";
/// What a replay of the script calls the application.
constexpr std::string_view kApplicationName = "Orbex";
/// The characters that a file name cannot hold, or that would take it elsewhere; control characters too.
constexpr std::string_view kUnsafeCharacters = " /\\*:|\"<>";
constexpr char kReplacement = '_';

std::optional<NoxString> Resource(std::string_view page, std::string_view key) {
    const std::optional<NoxUnicodeString> value = NoxRscCatalog::BuildResource(page, key);
    return value && !value->IsEmpty() ? std::optional<NoxString>(value->Str()) : std::nullopt;
}

/// The English text of the first catalog that has the key.
std::optional<NoxString> EnglishTitle(std::initializer_list<std::string_view> catalogs, std::string_view key) {
    for (const std::string_view catalog : catalogs) {
        const NoxUnicodeString text = NoxMsgCatalog::BuildEnglishMessage(catalog, key, {}, NoxUnicodeString(kNotFound));
        if (text != kNotFound) {
            return text.Str();
        }
    }
    return std::nullopt;
}

std::optional<NoxString> SolutionTitle(const NoxString& solution) {
    if (solution == kDevelopment) {
        return solution;
    }
    return EnglishTitle({"General", "ApplicationFrame", solution}, solution + kTitleSuffix);
}

std::optional<NoxString> WorkbenchTitle(const NoxString& workbench) {
    return EnglishTitle({workbench, "General"}, workbench + kTitleSuffix);
}

/// Its solution's title, its workbench's and its own; nothing when the first two cannot all be found.
std::optional<NoxString> TitledName(std::string_view className) {
    const std::optional<NoxString> solution = Resource(className, "TabPage.SolutionName");
    const std::optional<NoxString> solutionTitle = solution ? SolutionTitle(*solution) : std::nullopt;
    if (!solutionTitle) {
        return std::nullopt;
    }
    NoxString name = *solutionTitle + kSeparator;
    if (const std::optional<NoxString> workbench = Resource(className, "TabPage.WorkbenchName")) {
        const std::optional<NoxString> workbenchTitle = WorkbenchTitle(*workbench);
        if (!workbenchTitle) {
            return std::nullopt;
        }
        name = name + *workbenchTitle + kSeparator;
    }
    return name + EnglishTitle({className}, "TabPage.Title").value_or(NoxString(className));
}

std::string SafeFileName(std::string name) {
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (kUnsafeCharacters.find(c) != std::string_view::npos || byte < ' ' || byte == 0x7f) {
            c = kReplacement;
        }
    }
    return name;
}

/// The directory asked for when it can be resolved, else the temporary one.
std::string DumpDirectory(const NoxUnicodeString& directory) {
    const std::optional<std::string> real = directory.IsEmpty() ? std::nullopt : NoxGetRealPath(directory.Str());
    return real ? NoxExpandString(*real) : NoxGetTempDirectory();
}

HRESULT RegisterApplication(NoxIJournalContext& context) {
    NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    const OrbexApplication_var application = frame ? NoxQuery<OrbexApplication>(frame) : nullptr;
    return application ? context.AddObject(kApplicationName, application.get()) : E_FAIL;
}

/// Journals the reset of one editor, with no automation call of the page's own in between.
HRESULT RecordReset(NoxIScriptManager& manager, NoxBaseUnknown& editor) {
    NoxIJournalContext_var context;
    HRESULT result = manager.SuspendJournal();
    if (Succeeded(result)) {
        result = manager.StartJournal();
    }
    if (Succeeded(result)) {
        result = manager.GetJournalContext(context);
    }
    if (Succeeded(result)) {
        result = context ? RegisterApplication(*context) : E_FAIL;
    }
    if (Failed(result)) {
        return result;
    }
    if (const NoxIUserSettings_var settings = NoxQuery<NoxIUserSettings>(&editor)) {
        NoxIExecLogEnv::LogForbidden();
        const NoxScopeGuard authorize([] { NoxIExecLogEnv::LogAuthorized(); });
        settings->ResetUserSettingsValue();
    }
    return S_OK;
}

HRESULT DumpEditor(NoxBaseUnknown& editor, const std::string& directory) {
    NoxIScriptManager_var manager;
    const HRESULT got = GetScriptManager(manager);
    if (Failed(got) || !manager) {
        return Failed(got) ? got : E_FAIL;
    }
    const NoxScopeGuard close([&] { manager->CloseJournal(); });
    if (const HRESULT recorded = RecordReset(*manager, editor); Failed(recorded)) {
        return recorded;
    }
    const NoxBaseUnknown* const implementation = editor.GetImpl();
    const std::string path =
        NoxMakePath(directory, NoxUserSettingsManager::GetDumpFileName(implementation ? implementation->IsA() : ""));
    manager->CloseJournal();
    std::ostringstream script;
    if (const HRESULT written = manager->WriteJournal(script, NoxIScriptManager::kJournalLanguage); Failed(written)) {
        return written;
    }
    return NoxReplaceFile(path, script.str()) ? E_FAIL : S_OK;
}

} // namespace

NoxString NoxUserSettingsManager::GetDumpFileName(std::string_view className) {
    return NoxString(SafeFileName(TitledName(className).value_or(NoxString(className)).Str())) + kExtension;
}

HRESULT NoxUserSettingsManager::DumpSettings(const NoxListValNoxBaseUnknown_var& editors,
                                             const NoxUnicodeString& directory) {
    if (editors.IsEmpty()) {
        return E_FAIL;
    }
    NoxSysSettingController::SetDumpMode(true);
    const NoxScopeGuard endDumpMode([] { NoxSysSettingController::SetDumpMode(false); });
    const std::string target = DumpDirectory(directory);
    for (const NoxBaseUnknown_var& editor : editors) {
        if (!editor) {
            continue;
        }
        if (const HRESULT result = DumpEditor(*editor, target); Failed(result)) {
            return result;
        }
    }
    return S_OK;
}
