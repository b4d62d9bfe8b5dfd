#pragma once

#include "NoxApi.h"
#include "NoxHandle.h"
#include "NoxPathElement.h"

#include <utility>

/// Remembers what the contextual menu was opened on.
class NOX_API NoxVisContextualManager {
public:
    /// Never null.
    static NoxVisContextualManager* GetContextualManager();

    /// The path under the last menu, or null. It is set before NoxContext is sent, and stays until the next menu opens
    /// or the viewer of this one dies.
    NoxHandle<NoxPathElement> GetSelection() const { return _selection; }

    /// For those who open a menu.
    void SetSelection(NoxHandle<NoxPathElement> path) { _selection = std::move(path); }

private:
    NoxHandle<NoxPathElement> _selection;
};
