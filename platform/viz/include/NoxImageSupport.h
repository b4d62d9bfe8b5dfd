#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxHandle.h"
#include "NoxPixelImage.h"
#include "NoxSupport.h"

#include <optional>

/// Draws what a support shows into an image. It counts both. The support needs no viewer and no earlier picture.
class NOX_API NoxImageSupport : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxImageSupport, NoxBaseUnknown);

public:
    NoxImageSupport(NoxSupport& support, NoxPixelImage& image) : _support(&support), _image(&image) {}

    /// A plain colour in place of the support's background, which is left alone.
    void SetBackgroundColor(const NoxRGBA& color) { _background = color; }

    /// Renders the present state at once, stretched if the image has another size than the support. The background
    /// has its colour but alpha 0. This is slow: it visits every pixel and all that is in view.
    void Draw();

private:
    NoxHandle<NoxSupport> _support;
    NoxHandle<NoxPixelImage> _image;
    std::optional<NoxRGBA> _background;
};

NOX_API NoxHandle<NoxImageSupport> createSupport(NoxSupport& support, NoxPixelImage& image);

/// What the support shows now, at its own size and opaque, in the format `Rgb`.
NOX_API NoxHandle<NoxPixelImage> NoxTakeSnapshot(NoxSupport& support);
