#pragma once

#include "NoxDlgDialog.h"
#include "NoxWeak.h"

class Nox2DViewer;
class Nox2DViewpoint;
class NoxViewer;

namespace nox {

/// The dialog that shows the whole of one of a viewer's 2D viewpoints.
class Overview2D final : public NoxDlgDialog {
    NOX_CLASS(Overview2D, NoxDlgDialog);

    Overview2D(NoxViewer& watched, Nox2DViewpoint& viewpoint);

private:
    void OnWindowClose() override;
    void Follow();

    NoxViewer& _watched; ///< The parent.
    NoxWeak<Nox2DViewpoint> _viewpoint;
    Nox2DViewer* _viewer;
};

} // namespace nox
