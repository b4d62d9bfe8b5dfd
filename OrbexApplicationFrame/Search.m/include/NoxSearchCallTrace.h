#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

class NOX_API NoxSearchCallTrace : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxSearchCallTrace, NoxBaseUnknown);

    /// Journals a search of the current document, if there is one. The query should be in the language-neutral form.
    static void LogFindQuery(const NoxUnicodeString& query);
};
