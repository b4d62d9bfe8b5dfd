#pragma once

#include "NoxNodeExtension.h"

/// A node whose short help is the user's note on its object, when there is one.
class NOX_API NoxNodeExtensionWithShortHelp : public NoxNodeExtension {
    NOX_CLASS(NoxNodeExtensionWithShortHelp, NoxNodeExtension);

    HRESULT ModifyShortHelp(NoxUnicodeString& help) override;
};
