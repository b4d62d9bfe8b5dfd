#pragma once

#include "Nox3DCustomRep.h"
#include "NoxApi.h"

/// A custom representation that is drawn over everything else in its viewpoint, whatever its depth, unless it keeps
/// the depth test. Even then it gives the depth test up in a render whose state word is not 0.
class NOX_API Nox3DNoZCustomRep : public Nox3DCustomRep {
    NOX_CLASS(Nox3DNoZCustomRep, Nox3DCustomRep);

public:
    using Nox3DCustomRep::Nox3DCustomRep;

    /// From now on it is drawn with the depth test of the render. The argument is not read.
    void KeepZMode(int = 1) { _keepsZ = true; }
    bool KeepsZMode() const { return _keepsZ; }

    void DrawShading(NoxRender& render) override;

private:
    bool _keepsZ = false;
};
