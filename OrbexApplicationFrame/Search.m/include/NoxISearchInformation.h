#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxISearchInformation, "8F3AB16C-BB54-0000-0280-030DD1000000");

/// A class bound to it makes a workbench searchable, under the class's name as internal name. The catalogs of that name
/// say the rest: the message "Search.WorkbenchName", and the resources "Search.Package.1", "Search.Package.2" and so
/// on, which name packages of the type dictionary.
class NOX_API NoxISearchInformation : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISearchInformation, NoxBaseUnknown);
};
