#pragma once

#include "Nox3DViewer.h"
#include "NoxWeak.h"

/// Shows the whole of another viewer's scene, from the direction in which that viewer looks.
class NOX_API NoxOverview3DViewer : public Nox3DViewer {
    NOX_CLASS(NoxOverview3DViewer, Nox3DViewer);

    NoxOverview3DViewer(NoxDialog* parent, const NoxViewer& watched, const NoxString& name, NoxDlgStyle style,
                        int width, int height);

    void LogicalDeath() override;

private:
    void Follow();

    NoxWeak<Nox3DViewpoint> _watched;
};
