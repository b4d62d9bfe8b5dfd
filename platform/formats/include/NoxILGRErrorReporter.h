#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

NOX_DECLARE_INTERFACE(NoxILGRErrorReporter);

/// Through which the readers and writers of light-weight files publish their errors to the session. A component of
/// the late type "LGRErrorReporter" answers it. Both operations answer S_OK, published or not.
class NOX_API NoxILGRErrorReporter : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxILGRErrorReporter, NoxBaseUnknown);

    /// A load or save error of a file, which is the message's parameter.
    virtual HRESULT ReportSaveLoadError(std::string_view key, std::string_view catalog, std::string_view parameter) = 0;

    /// An error without parameter, for the session's reporter.
    virtual HRESULT ReportInternalError(std::string_view key, std::string_view catalog) = 0;
};
