#pragma once

#include "NoxBaseUnknown.h"
#include "NoxWeak.h"

class NoxFrmLayout;

/// Frees the last scope, which keeps its objects alive, when the last document closes.
class NoxApfSearchStaticManager final : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxApfSearchStaticManager, NoxBaseUnknown);

    NoxApfSearchStaticManager();

    /// Made at first need, and again after it has done its work or its frame has gone.
    static NoxApfSearchStaticManager& GetInstance();

private:
    static void OnEditorClosedSMCB();

    NoxWeak<NoxFrmLayout> _layout;
};
