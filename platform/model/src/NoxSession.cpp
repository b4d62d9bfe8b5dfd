#include "NoxSession.h"

#include "NoxCheck.h"
#include "NoxFile.h"
#include "NoxIExportTypeManager.h"
#include "NoxIPersistent.h"
#include "NoxMsgCatalog.h"
#include "NoxObject.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr const char* kCatalog = "NoxSession";

NoxSession* currentSession = nullptr;
NoxLoadMode loadMode = NoxLoadMode::Deferred;

class NoxReport final : public NoxIReporterInfo {
    NOX_CLASS(NoxReport, NoxBaseUnknown, NoxIReporterInfo);

    // The error is kept as a value, to be read; clang-tidy 14 takes the copy of an exception for one not thrown.
    explicit NoxReport(NoxError error) : _error(std::move(error)) {} // NOLINT(bugprone-throw-keyword-missing)

    const NoxError& GetMessage() const override { return _error; }
    NoxUnicodeString GetText() const override { return NoxGetErrorText(_error); }

private:
    NoxError _error;
};

std::string FileTypeOf(std::string_view path) {
    return NoxUnicodeString(GetFileExtensionName(path)).ToLower().Str();
}

bool IsDirectory(std::string_view path) {
    return !NoxFileAccess(NoxMakePath(path, "."));
}

/// Why no file can be written at `path`, when the system says so beforehand: a missing or closed directory, a
/// directory of that name, or a file there that may not be written. Writers answer only that they failed.
std::error_code FindWriteRefusal(std::string_view path) {
    if (const std::error_code absent = NoxFileAccess(path); absent != std::errc::no_such_file_or_directory) {
        if (absent) {
            return absent;
        }
        return IsDirectory(path) ? std::make_error_code(std::errc::is_a_directory)
                                 : NoxFileAccess(path, NoxAccessMode::Write);
    }
    const std::string directory = NoxSplitPath(path).directory;
    return NoxFileAccess(directory.empty() ? "." : directory, NoxAccessMode::Write);
}

} // namespace

NoxUnicodeString NoxGetErrorText(const NoxError& error) {
    NoxUnicodeString fallback = error.GetKey();
    NoxMsgParameters parameters;
    for (const std::string& parameter : error.GetNLSParameters()) {
        parameters.emplace_back(parameter);
        fallback += ": " + parameter;
    }
    return NoxMsgCatalog::BuildMessage(error.GetCatalog(), error.GetKey(), parameters, fallback);
}

NoxLoadMode NoxStorageManager::GetLoadMode() {
    return loadMode;
}

void NoxStorageManager::SetLoadMode(NoxLoadMode mode) {
    loadMode = mode;
}

NoxSession::NoxSession(NoxUnicodeString name) : _name(std::move(name)) {
    NOX_CHECK(!currentSession);
    currentSession = this;
}

NoxSession::~NoxSession() {
    for (const NoxHandle<NoxDocument>& document : std::exchange(_documents, {})) {
        CloseDocument(*document, NoxRemoveMode::Forced);
    }
    if (currentSession == this) {
        currentSession = nullptr;
    }
}

NoxSession* NoxSession::GetPtrSession() {
    return currentSession;
}

NoxDocument* NoxSession::FindDocument(std::string_view path) const {
    const auto realPath = NoxGetRealPath(path);
    if (!realPath) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(_documents, [&](const NoxHandle<NoxDocument>& document) {
        return !document->GetStoragePath().empty() && NoxGetRealPath(document->GetStoragePath()) == realPath;
    });
    return found == _documents.end() ? nullptr : found->get();
}

NoxDocument& NoxSession::NewDocument(std::string_view fileType) {
    NoxDocument& document = *_documents.emplace_back(NoxNew<NoxDocument>(fileType));
    NoxQuery<NoxInit>(&document)->InitializeContents();
    return document;
}

NoxDocument* NoxSession::OpenDocument(std::string_view path) {
    if (NoxDocument* const open = FindDocument(path)) {
        return open;
    }
    if (const std::error_code error = NoxFileAccess(path, NoxAccessMode::Read)) {
        Fail("CannotRead", {std::string(path), error.message()});
        return nullptr;
    }
    const std::string fileType = FileTypeOf(path);
    if (!NoxMetaClass::Find(fileType)) {
        Fail("UnknownType", {std::string(path)});
        return nullptr;
    }
    const auto document = NoxNew<NoxDocument>(fileType);
    document->Rename(path);
    _documents.push_back(document);
    if (Failed(RunPersistent(*document, path, [&](NoxIPersistent& persistent) { persistent.Load(path); }))) {
        CloseDocument(*document, NoxRemoveMode::Forced);
        return nullptr;
    }
    return document.get();
}

HRESULT NoxSession::SaveDocument(NoxDocument& document) {
    if (document.GetStoragePath().empty()) {
        return Fail("NoStorage", {});
    }
    return RunPersistent(document, document.GetStoragePath(), [](NoxIPersistent& persistent) { persistent.Save(); });
}

HRESULT NoxSession::SaveDocumentAs(NoxDocument& document, std::string_view path) {
    if (FileTypeOf(path) != document.GetFileType()) {
        return Fail("WrongExtension", {std::string(path), document.GetFileType()});
    }
    if (const NoxDocument* const open = FindDocument(path); open && open != &document) {
        return Fail("AlreadyOpen", {std::string(path)});
    }
    if (const std::error_code refusal = FindWriteRefusal(path)) {
        return Fail("CannotWrite", {std::string(path), refusal.message()});
    }
    return RunPersistent(document, path, [&](NoxIPersistent& persistent) { persistent.SaveAs(path); });
}

HRESULT NoxSession::ExportDocument(NoxDocument& document, std::string_view path) {
    const std::string conversion = document.GetFileType() + ("_" + FileTypeOf(path));
    const auto manager = NoxQueryLateType<NoxIExportTypeManager>(conversion);
    if (!manager) {
        return Fail("NoExport", {std::string(path), document.GetFileType()});
    }
    if (const std::error_code refusal = FindWriteRefusal(path)) {
        return Fail("CannotWrite", {std::string(path), refusal.message()});
    }
    return Failed(manager->ExportDocument(&document, path)) ? Fail("ExportFailed", {std::string(path)}) : S_OK;
}

HRESULT NoxSession::CloseDocument(NoxDocument& document, NoxRemoveMode mode) {
    return NoxQuery<LifeCycleObject>(&document)->Remove(mode);
}

void NoxSession::Publish(NoxError error) {
    _reports.emplace_back(NoxNew<NoxReport>(std::move(error)));
}

std::vector<NoxSaveLoadError> NoxSession::TakeSaveLoadErrors() {
    return std::exchange(_saveLoadErrors, {});
}

void NoxSession::PublishSaveLoadError(NoxSaveLoadError error) {
    _saveLoadErrors.push_back(std::move(error));
    ++_failureCount;
}

template <class Operation>
HRESULT NoxSession::RunPersistent(NoxDocument& document, std::string_view path, Operation operation) {
    const auto persistent = NoxQuery<NoxIPersistent>(&document);
    if (!persistent) {
        return Fail("UnknownType", {std::string(path)});
    }
    const std::size_t failuresBefore = _failureCount;
    operation(*persistent);
    return _failureCount == failuresBefore ? S_OK : E_FAIL;
}

HRESULT NoxSession::Fail(const char* key, std::vector<std::string> parameters) {
    NoxSaveLoadError error(key, key, kCatalog);
    error.SetNLSParameters(std::move(parameters));
    PublishSaveLoadError(std::move(error));
    return E_FAIL;
}

void NoxSession::Forget(NoxDocument& document) {
    std::erase(_documents, &document);
}
