#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMetafile.h"
#include "NoxRep.h"

class Nox2DViewpoint;
class Nox3DLightSourceRep;
class Nox3DViewpoint;
class NoxSupport;

/// An off-screen picture of a representation, of a given size in pixels, lit from the front left, for MemoryDraw.
/// It looks from the direction of `seenFrom` when there is one, and fits the representation in. The representation
/// must outlive the snapshot, which holds it only in its viewpoint. A side is brought within what an image can have.
class NoxLGRSnapshot final : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxLGRSnapshot, NoxBaseUnknown);

    NoxLGRSnapshot(NoxRep* rep, int width, int height, const Nox3DViewpoint* seenFrom = nullptr);
    NoxLGRSnapshot(const NoxLGRSnapshot&) = delete;
    NoxLGRSnapshot& operator=(const NoxLGRSnapshot&) = delete;
    ~NoxLGRSnapshot() override;

    /// The picture as a 24-bit bitmap on white, in a metafile of the size that it has on the screen.
    NoxGlobalPicture DrawMetafile();

private:
    struct Sized {};
    NoxLGRSnapshot(NoxRep* rep, int width, int height, const Nox3DViewpoint* seenFrom, Sized);

    NoxHandle<NoxSupport> _support;
    NoxHandle<Nox2DViewpoint> _viewpoint2D;
    NoxHandle<Nox3DViewpoint> _viewpoint3D;
    NoxOwnedRep<Nox3DLightSourceRep> _light;
    float _width;
    float _height;
};
