#pragma once

#include "NoxIVisuAlias.h"

/// The caption of a path among several candidates, such as "  1/3-  Screw/Assembly/".
class NoxExtIVisuAliasPElt final : public NoxIVisuAlias {
    NOX_CLASS(NoxExtIVisuAliasPElt, NoxBaseUnknown, NoxIVisuAlias);

    /// A path renames none of its objects, so it never has a name to give back either.
    void SetAlias(const NoxUnicodeString&) override {}
    void SetOriginalName() override {}

    NoxUnicodeString GetAlias(int rank, int count) override;
};
