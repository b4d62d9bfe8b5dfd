/*
 * Draws a support in software: a canvas collects the picture, a RasterRender translates the
 * support's drawing calls into it, and the finished canvas is copied to the image.
 */
#include "NoxImageSupport.h"

#include "Canvas.h"
#include "RasterRender.h"

#include <cstdint>

namespace {

/// A graduated background pales towards the bottom, by this share of the way to white.
constexpr double kPaling = 0.5;

// Truncates, so 0 becomes 127, while 255 stays as it is.
NoxRGBA Paled(const NoxRGBA& color) {
    const auto paled = [](std::uint8_t channel) {
        return static_cast<std::uint8_t>(channel + kPaling * (255 - channel));
    };
    return {paled(color.red), paled(color.green), paled(color.blue)};
}

} // namespace

void NoxImageSupport::Draw() {
    // A background set here replaces the support's colour and also switches off its gradient.
    const NoxRGBA top = _background.value_or(_support->GetBackgroundColor());
    const bool graduated = !_background && _support->HasGraduatedBackground();
    nox::Canvas canvas(_support->GetWidth(), _support->GetHeight(), top, graduated ? Paled(top) : top);
    nox::RasterRender render(*_support, canvas);
    _support->Draw(render);
    canvas.CopyTo(*_image);
}

NoxHandle<NoxImageSupport> createSupport(NoxSupport& support, NoxPixelImage& image) {
    return NoxNew<NoxImageSupport>(support, image);
}

NoxHandle<NoxPixelImage> NoxTakeSnapshot(NoxSupport& support) {
    // Without an alpha channel, the canvas's coverage is dropped and untouched background reads
    // back as opaque.
    auto image = NoxNew<NoxPixelImage>(support.GetWidth(), support.GetHeight(), NoxPixelFormat::Rgb);
    NoxImageSupport(support, *image).Draw();
    return image;
}
