#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

class NoxLGRContainer;
class NoxLGRContainerPath;

NOX_DECLARE_INTERFACE(NoxILGRDocument);

/// The applicative data of a light-weight document's file.
class NOX_API NoxILGRDocument : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxILGRDocument, NoxBaseUnknown);

    /// The container at the end of the path, inside "Applicative Containers", with one reference for the caller, or
    /// null. It holds all its data and needs neither the file nor the document.
    virtual NoxLGRContainer* GetApplicativeContainer(const NoxLGRContainerPath& path) = 0;

    /// The same for a path of one name. The flag is the callers'.
    virtual NoxLGRContainer* GetApplicativeContainerByName(std::string_view name, int flag) = 0;
};
