/*
 * Draws a representation off screen and wraps the pixels in a metafile. The constructor builds a
 * support with a 2D and a 3D viewpoint, puts the light and the representation in the 3D one and
 * fits them in. DrawMetafile then renders that support into an RGBA image, repacks it as bitmap
 * rows and stores these with a matching header. All steps share one size, which is clamped before
 * anything is built.
 */
#include "NoxLGRSnapshot.h"

#include "Nox2DViewpoint.h"
#include "Nox3DLightSourceRep.h"
#include "Nox3DViewpoint.h"
#include "NoxImageSupport.h"
#include "NoxPixelImage.h"
#include "NoxSupport.h"

#include <algorithm>

namespace {

constexpr NoxRGBA kWhite{255, 255, 255, 255};
constexpr int kBytesPerPixel = 3;
constexpr int kImageBytesPerPixel = 4;
constexpr int kRowAlignment = 4;
constexpr int kHundredths = 100;
constexpr bool kInFront = true;

/// A side that an image can have, so that the bitmap's header tells the size of the bits that it holds.
int ImageSide(int pixels) {
    return std::clamp(pixels, 0, NoxPixelImage::kMaxSide);
}

int RowLength(int width) {
    // Bitmap rows take a multiple of four bytes. A width of 5 needs 15 bytes and gives (15 + 3) /
    // 4 * 4 = 16; a width of 4 needs 12 and stays at 12.
    return (kBytesPerPixel * width + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

/// Bottom row first, as both the image and the bitmap have them; blue, green, red; the padding is zero.
std::vector<std::uint8_t> ToBitmapBits(const NoxPixelImage& image) {
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int rowLength = RowLength(width);
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(rowLength) * static_cast<std::size_t>(height), 0);
    const std::span<const std::uint8_t> pixels = image.GetPixelsToRead();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // The image's rows have no padding, the bitmap's do, so the two offsets drift apart.
            // With a width of 5, row 1 and column 2 read from (5 + 2) * 4 = 28 and write to 16 + 6
            // = 22.
            const std::size_t from = (static_cast<std::size_t>(row) * width + column) * kImageBytesPerPixel;
            const std::size_t to =
                static_cast<std::size_t>(row) * rowLength + static_cast<std::size_t>(column) * kBytesPerPixel;
            // Red and blue change places and the alpha byte is dropped: 10, 20, 30, 255 becomes
            // 30, 20, 10.
            bits[to] = pixels[from + 2];
            bits[to + 1] = pixels[from + 1];
            bits[to + 2] = pixels[from];
        }
    }
    return bits;
}

} // namespace

// Delegates so that the member initializers see only clamped sides; the Sized tag selects the
// private constructor.
NoxLGRSnapshot::NoxLGRSnapshot(NoxRep* rep, int width, int height, const Nox3DViewpoint* seenFrom)
    : NoxLGRSnapshot(rep, ImageSide(width), ImageSide(height), seenFrom, Sized{}) {}

NoxLGRSnapshot::NoxLGRSnapshot(NoxRep* rep, int width, int height, const Nox3DViewpoint* seenFrom, Sized)
    : _support(NoxNew<NoxSupport>(width, height)),
      _viewpoint2D(NoxNew<Nox2DViewpoint>(NoxMathPoint2D(width * 0.5, height * 0.5), Nox2DViewpoint::kPixelZoom)),
      _viewpoint3D(NoxNew<Nox3DViewpoint>()), _light(new Nox3DLightSourceRep(NoxMathVectorf(-1, 1, 1), kWhite)),
      _width(static_cast<float>(width)), _height(static_cast<float>(height)) {
    _support->AddViewpoint(*_viewpoint2D, kInFront);
    _support->AddViewpoint(*_viewpoint3D, kInFront);
    _viewpoint3D->AddRep(*_light);
    if (rep) {
        _viewpoint3D->AddRep(*rep);
    }
    if (seenFrom) {
        *_viewpoint3D = *seenFrom;
    }
    // Comes last because a viewpoint copied from a window was framed for that window, not for this
    // picture's size.
    _viewpoint3D->Reframe(_width, _height);
}

NoxLGRSnapshot::~NoxLGRSnapshot() = default;

NoxGlobalPicture NoxLGRSnapshot::DrawMetafile() {
    const int width = static_cast<int>(_width);
    const int height = static_cast<int>(_height);
    auto picture = std::make_unique<NoxMetafilePicture>();
    picture->mapMode = NoxMetafile::kAnisotropic;
    const NoxScreenSize screen = NoxGetScreenSize();
    // The extents are in hundredths of a millimetre. On a screen 500 mm and 2000 pixels wide, a
    // picture of 400 pixels gets 500 * 400 * 100 / 2000 = 10000, which is 100 mm.
    picture->xExtent = screen.widthMillimetres * width * kHundredths / screen.widthPixels;
    picture->yExtent = screen.heightMillimetres * height * kHundredths / screen.heightPixels;
    picture->metafile = NoxNew<NoxMetafile>();
    picture->metafile->SetMapMode(NoxMetafile::kAnisotropic);

    NoxPixelImage image(width, height, NoxPixelFormat::Rgba);
    // Without an off-screen support nothing is drawn, yet a picture of the right size is still
    // returned, holding the image as it was constructed.
    if (const NoxHandle<NoxImageSupport> offScreen = createSupport(*_support, image)) {
        offScreen->SetBackgroundColor(kWhite);
        offScreen->Draw();
    }
    NoxBitmapInfoHeader header;
    header.width = width;
    header.height = height;
    picture->metafile->SetDIBitsToDevice(0, 0, header, ToBitmapBits(image));
    return picture;
}
