#pragma once

#include "NoxBaseUnknown.h"

class NoxFrmEditor;

NOX_DECLARE_INTERFACE(NoxIEditor);

/// Bound to a file type, it gives documents of that type their editor.
class NOX_API NoxIEditor : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIEditor, NoxBaseUnknown);

    /// The document's one editor, made at first need; null when it can have none. The frame owns it.
    virtual NoxFrmEditor* GetEditor() = 0;
};
