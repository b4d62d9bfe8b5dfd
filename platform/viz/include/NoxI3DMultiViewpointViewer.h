#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

#include <vector>

class Nox3DViewpoint;
class NoxDefinedViewpoint;
class NoxViewConfig;

NOX_DECLARE_INTERFACE(NoxI3DMultiViewpointViewer);

/// A 3D viewer that can show its scene in several cells at once. Each cell has its rectangle, draws, takes picks and
/// gestures, and obeys its locks. Unsplit, the configuration has no cell and the viewer shows its home viewpoint alone.
class NOX_API NoxI3DMultiViewpointViewer : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxI3DMultiViewpointViewer, NoxBaseUnknown);

    /// Never null. Splitting it changes nothing on the screen until it is installed.
    virtual NoxViewConfig* GetViewConfig() = 0;
    /// EVERY install, of the same configuration, another or null (unsplit), makes the home viewpoint main again with
    /// the camera of the one that was main. The viewpoints of the cells before are taken out, and freed when the
    /// interaction ends. The viewer keeps a count of the configuration.
    virtual void SetViewConfig(NoxViewConfig* config) = 0;
    /// With `takeOwnership` 1, fills the cell of that frame with the viewpoint, which the viewer then owns; with 0,
    /// puts a viewpoint that was taken out back into its cell. Neither changes the main viewpoint. False when the
    /// installed configuration has no such cell.
    virtual bool RegisterViewpoint(Nox3DViewpoint& viewpoint, int frame, int takeOwnership,
                                   const NoxUnicodeString& name) = 0;

    /// The cells of the installed configuration, depth first; empty when unsplit.
    virtual std::vector<NoxDefinedViewpoint*> GetViewpointCells() = 0;
    /// How many cells show a viewpoint.
    virtual int GetViewpointCount() = 0;

    /// 1: the cells move together.
    virtual int GetMode() = 0;
    virtual void SetMode(int synchronised) = 0;

    /// Fits the scene into every cell when `all` is 1, else into the main one.
    virtual void Reframe(int all) = 0;
};
