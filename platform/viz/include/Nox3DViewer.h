#pragma once

#include "Nox3DLightSourceRep.h"
#include "NoxSupport.h"
#include "NoxVRLauncher.h"
#include "NoxViewer.h"

#include <array>
#include <span>

/// A viewer whose main viewpoint is a 3D one. Its main 2D viewpoint lies over that.
class NOX_API Nox3DViewer : public NoxViewer {
    NOX_CLASS(Nox3DViewer, NoxViewer);

    Nox3DViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, int width, int height);

    /// The support keeps them.
    void AddClippingPlanes(std::span<const NoxClippingPlane> planes);

    /// Kept, as the lights are: the picture has lights of its own, which travel with the camera.
    float GetGlobalAmbientLight() const { return _ambientLight; }
    void SetGlobalAmbientLight(float intensity) { _ambientLight = intensity; }

    /// Each may be null. The viewer owns them, and destroys those that it had.
    std::array<Nox3DLightSourceRep*, 2> GetLightSourceReps() const { return {_lights[0].get(), _lights[1].get()}; }
    void SetLightSourceReps(Nox3DLightSourceRep* first, Nox3DLightSourceRep* second);

    /// Kept for a display that can show two pictures.
    bool IsStereoscopic() const { return _stereoscopic; }
    void SetStereoscopic(bool stereoscopic) { _stereoscopic = stereoscopic; }

    /// The following of the virtual-reality tracker while it is on, else null.
    NoxViewpointTracking* IsViewpointTracking();
    /// Switches it on or off; the two further values are the device's and are only passed on. Switching on is refused
    /// while the launcher is not instantiated. Answers whether tracking is now as asked.
    bool ViewpointTracking(bool on, int device = 0, int mode = 0);

private:
    static constexpr float kDefaultAmbientLight = 0.2F;

    std::array<NoxOwnedRep<Nox3DLightSourceRep>, 2> _lights;
    float _ambientLight = kDefaultAmbientLight;
    bool _stereoscopic = false;
    NoxHandle<NoxViewpointTracking> _tracking;
};
