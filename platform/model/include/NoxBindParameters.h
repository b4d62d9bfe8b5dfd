#pragma once

#include "NoxApi.h"

/// What the link services know of the setting "LoadLinkStatus" of "SymbolicLinks". They read it at first need and keep
/// it, so whoever changes it calls the two resets.
class NOX_API NoxBindParameters {
public:
    NoxBindParameters() = delete;

    /// Whether referenced documents are loaded with the document that refers to them.
    static bool GetSetting();
    /// The same for a link that does not say: the setting, as it was when this was first asked.
    static bool GetDefault();

    static void ResetSetting();
    static void ResetDefault();
};
