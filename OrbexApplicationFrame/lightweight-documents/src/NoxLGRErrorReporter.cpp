/*
 * Passes errors on to the current session: those of saving and loading through NoxISaveLoadError,
 * internal ones through NoxIReporter. When the session lacks the interface, the error is dropped
 * and the caller still gets S_OK.
 */
#include "NoxLGRErrorReporter.h"

#include "NoxIReporter.h"
#include "NoxLightweightSaving.h"
#include "NoxSession.h"

#include <string>

namespace {

constexpr const char* kReportedId = "2";

} // namespace

HRESULT NoxLGRErrorReporter::ReportSaveLoadError(std::string_view key, std::string_view catalog,
                                                 std::string_view parameter) {
    if (const auto errors = NoxQuery<NoxISaveLoadError>(NoxSession::GetPtrSession())) {
        // The views are copied into strings because the error is moved to the session and must not
        // depend on the caller's text.
        NoxSaveLoadError error(kReportedId, std::string(key), std::string(catalog));
        error.SetInformationOnErrorType(nox::kReadErrorType);
        error.SetNLSParameters({std::string(parameter)});
        errors->PublishSaveLoadError(std::move(error));
    }
    return S_OK;
}

HRESULT NoxLGRErrorReporter::ReportInternalError(std::string_view key, std::string_view catalog) {
    if (const auto reporter = NoxQuery<NoxIReporter>(NoxSession::GetPtrSession())) {
        reporter->Publish(NoxInternalError(std::string(key), std::string(catalog)));
    }
    return S_OK;
}

HRESULT NoxLGRErrorReporterCreateInstance::CreateInstance(NoxBaseUnknown_var& instance) {
    instance = NoxNew<NoxLGRErrorReporter>();
    return S_OK;
}
