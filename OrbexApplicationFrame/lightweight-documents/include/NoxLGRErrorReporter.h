#pragma once

#include "NoxILGRErrorReporter.h"
#include "NoxObject.h"

/// Publishes the errors of the light-weight readers and writers: a load or save error with identifier "2" and the
/// error type 3 to the session's NoxISaveLoadError, an internal error to its NoxIReporter. Without them the error is
/// dropped.
class NOX_API NoxLGRErrorReporter final : public NoxILGRErrorReporter {
    NOX_CLASS(NoxLGRErrorReporter, NoxBaseUnknown, NoxILGRErrorReporter);

    HRESULT ReportSaveLoadError(std::string_view key, std::string_view catalog, std::string_view parameter) override;
    HRESULT ReportInternalError(std::string_view key, std::string_view catalog) override;
};

/// Makes the reporter for NoxInstantiateComponent("LGRErrorReporter").
class NOX_API NoxLGRErrorReporterCreateInstance final : public NoxICreateInstance {
    NOX_CLASS(NoxLGRErrorReporterCreateInstance, NoxBaseUnknown, NoxICreateInstance);

    HRESULT CreateInstance(NoxBaseUnknown_var& instance) override;
};
