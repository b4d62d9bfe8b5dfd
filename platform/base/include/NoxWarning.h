#pragma once

#include "NoxApi.h"
#include "NoxUnicodeString.h"

#include <functional>

/// Tells the user of trouble that no caller is placed to report, such as a damaged settings file.
NOX_API void NoxWarn(const NoxUnicodeString& text);

using NoxWarningSink = std::function<void(const NoxUnicodeString&)>;

/// Answers the previous sink. Without one, a warning is a line on standard error that begins with "warning: ".
NOX_API NoxWarningSink NoxSetWarningSink(NoxWarningSink sink);
