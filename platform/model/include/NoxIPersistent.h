#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

NOX_DECLARE_INTERFACE(NoxIPersistent);

/// Bound to a file type, it reads and writes documents of that type.
///
/// A failure is published to the session's NoxISaveLoadError, and that is how the session learns of it.
class NOX_API NoxIPersistent : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIPersistent, NoxBaseUnknown);

    virtual bool IsModified() = 0;

    /// Writes to the document's storage, and on success sets its save flag.
    virtual void Save() = 0;

    /// The same to another file, which on success becomes the document's storage.
    virtual void SaveAs(std::string_view path) = 0;

    virtual void Load(std::string_view storageName) = 0;
};
