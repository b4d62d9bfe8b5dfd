#pragma once

#include "NoxIniSearchEnumeration.h"
#include "NoxSearchCriteria.h"
#include "NoxTypeClass.h"

NOX_DECLARE_INTERFACE(NoxISearchEditor, "8740ACE3-0C9D-0000-0280-030B73000000");

/// The older way for a workbench to make its types searchable: it lists them itself, and builds their criteria.
///
/// The editor of class NoxFoo is made by the NoxIGenericFactory named "NoxIFooFactory" that extends NoxMultiselManager.
class NOX_API NoxISearchEditor : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISearchEditor, NoxBaseUnknown);

    virtual NoxUnicodeString GetDisplayedWorkshopName() = 0;
    virtual NoxUnicodeString GetInternalWorkshopName() = 0;

    /// The list and its nodes stay the editor's, and last as long as it does. Null counts as empty.
    virtual const NoxListPtrNoxTypeClass* GetDisplayedTypesList() = 0;

    /// May be null.
    virtual NoxHandle<NoxSearchCriteria> GetSearchTypeCriteria(const NoxTypeClass* type,
                                                               NoxIniSearchEnumeration::Comparison comparison) = 0;
};
