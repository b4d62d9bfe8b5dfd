#pragma once

#include "NoxINavigateObject.h"

class NoxPathElement;

NOX_DECLARE_INTERFACE(NoxIAlternateSelection);

/// The top object of a path, which offers what the user might select in place of that path. The Other Selections
/// dialog shows the offer as a tree: the children and texts are those of this interface, wherever an object has it.
class NOX_API NoxIAlternateSelection : public virtual NoxINavigateObject {
    NOX_INTERFACE(NoxIAlternateSelection, NoxINavigateObject);

    /// Called for each selected path, before the dialog asks for the children.
    virtual void SetSelectedPath(const NoxPathElement& path) = 0;
};
