#pragma once

#include "NoxBaseUnknown.h"
#include "NoxError.h"
#include "NoxUnicodeString.h"

#include <vector>

/// The error's message from its catalog. Without one, its key followed by its parameters.
NOX_API NoxUnicodeString NoxGetErrorText(const NoxError& error);

NOX_DECLARE_INTERFACE(NoxIReporterInfo);

/// One error that was published to a reporter.
class NOX_API NoxIReporterInfo : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIReporterInfo, NoxBaseUnknown);

    virtual const NoxError& GetMessage() const = 0;
    virtual NoxUnicodeString GetText() const = 0;
};

NOX_DECLARE_INTERFACE(NoxIReporter);

/// Gathers errors that do not stop the work in hand, to be shown afterwards. The session answers it.
class NOX_API NoxIReporter : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIReporter, NoxBaseUnknown);

    virtual void Publish(NoxError error) = 0;

    /// Forgets every report.
    virtual void StartAfresh() = 0;

    /// Oldest first.
    virtual std::vector<NoxIReporterInfo_var> GetReports() const = 0;
};

NOX_DECLARE_INTERFACE(NoxISaveLoadError);

/// Gathers the failures to read or write a document. The session answers it.
class NOX_API NoxISaveLoadError : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISaveLoadError, NoxBaseUnknown);

    /// Those published since the last call, oldest first.
    virtual std::vector<NoxSaveLoadError> TakeSaveLoadErrors() = 0;

    virtual void PublishSaveLoadError(NoxSaveLoadError error) = 0;
};
