#pragma once

#include "ModelObject.h"
#include "NoxIAlternateSelection.h"
#include "NoxWeak.h"

#include <vector>

namespace orbex {

/// In place of a sample object, the user may select any of its ancestors. The offer is that one line of descent.
class Alternatives final : public NoxIAlternateSelection {
    NOX_CLASS(Alternatives, NoxBaseUnknown, NoxIAlternateSelection);

    void SetSelectedPath(const NoxPathElement& path) override;
    std::vector<NoxBaseUnknown_var> GetChildren() override;
    std::vector<NoxUnicodeString> GetIdentifiers() override;

private:
    NoxWeak<ModelObject> _nextOnPath;
};

} // namespace orbex
