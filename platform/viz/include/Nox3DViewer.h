#pragma once

#include "NoxSupport.h"
#include "NoxViewer.h"

#include <span>

/// A viewer whose main viewpoint is a 3D one. Its main 2D viewpoint lies over that.
class NOX_API Nox3DViewer : public NoxViewer {
    NOX_CLASS(Nox3DViewer, NoxViewer);

    Nox3DViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, int width, int height);

    /// The support keeps them.
    void AddClippingPlanes(std::span<const NoxClippingPlane> planes);

    /// Kept for a display that can show two pictures.
    bool IsStereoscopic() const { return _stereoscopic; }
    void SetStereoscopic(bool stereoscopic) { _stereoscopic = stereoscopic; }

private:
    bool _stereoscopic = false;
};
