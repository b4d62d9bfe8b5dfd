/*
 * Draws small scenes into an image of 100 by 100 pixels and judges the result by single pixels.
 * The fixture puts a flat overlay in front of a space viewpoint and scales both so that model
 * coordinates can be read as pixels. A test adds bodies, lines or text, calls Draw, and then asks
 * Hue for the strongest channel, Ink for a shape, or the image for an exact colour. An alpha of 0
 * marks pixels where nothing was drawn, which the helpers rely on. The last test works on pixel
 * images alone, without a scene.
 */
#include "NoxImageSupport.h"

#include "Nox2DReps.h"
#include "Nox2DViewpoint.h"
#include "Nox3DBagRep.h"
#include "Nox3DViewpoint.h"
#include "Nox3DWireReps.h"
#include "NoxMath.h"
#include "NoxPixelImage.h"
#include "NoxRender.h"
#include "NoxSupport.h"
#include "NoxSurfacicRep.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 100;
constexpr NoxRGBA kRed{255, 0, 0};
constexpr NoxRGBA kGreen{0, 255, 0};
constexpr NoxRGBA kBlue{0, 0, 255};
constexpr NoxRGBA kNothing{.alpha = 0};

/// Draws its child with one of the render's switches off.
class SwitchedRep : public Nox3DRep {
public:
    using Switch = void (NoxRender::*)(bool);

    // Takes over the child, which the tests make with NewBox and attach nowhere else.
    SwitchedRep(Switch toggle, NoxRep& child) : _toggle(toggle), _child(&child) {}

    // The switch goes back on after the child, because the same render goes on to draw the
    // siblings.
    void DrawShading(NoxRender& render) override {
        (render.*_toggle)(false);
        _child->Draw(render);
        (render.*_toggle)(true);
    }

private:
    Switch _toggle;
    NoxOwnedRep<NoxRep> _child;
};

/// A black support with a model and an overlay. In both, x and y are pixels from the bottom left; z is towards the eye.
class Picture : public testing::Test {
protected:
    Picture() {
        support->SetBackgroundColor({0, 0, 0});
        // The eye stands at z = 50 and looks along -Z with Y up. With focus 50 and 45 degrees to
        // each side, the plane z = 0 shows 50 units either way from the centre, so 100 units cover
        // 100 pixels. In perspective that scale holds at z = 0 alone.
        space->Set({kSide / 2, kSide / 2, kSide / 2}, -NoxMathK, NoxMathJ);
        space->SetFocus(kSide / 2.0);
        space->SetAngle(45);
        space->AddRep(*model);
        plane->AddRep(*overlay);
        support->AddViewpoint(*plane, true);
        support->AddViewpoint(*space);
    }

    // The box has no parent yet, and the caller must give it one. It is scaled about its centre,
    // so a centre at z = -10 with size 2 runs from -11 to -9.
    static NoxSurfacicRep& NewBox(const NoxMathVector& center, const NoxMathVector& size, NoxRGBA color) {
        auto& box = *new NoxSurfacicRep(NoxSurfaceGeometry::GetUnitBox());
        box.SetMatrix({NoxMath3x3Matrix::Diagonal(size), center});
        box.GetGraphicAttributeSet().SetColorRGBA(color);
        // The opacity follows the colour's alpha, so a colour with alpha 100 makes a see-through
        // body.
        box.GetGraphicAttributeSet().SetOpacity(color.alpha);
        return box;
    }

    NoxSurfacicRep& AddBox(const NoxMathVector& center, const NoxMathVector& size, NoxRGBA color) {
        NoxSurfacicRep& box = NewBox(center, size, color);
        model->AddChild(box);
        return box;
    }

    // Makes a new off-screen support over the same image at each call, so a test can change the
    // scene and draw again.
    void Draw() { createSupport(*support, image)->Draw(); }

    /// The strongest channel of a pixel, as 'r', 'g' or 'b'; a blank where nothing was drawn.
    char Hue(int x, int y) const {
        const NoxRGBA p = image.GetPixel(x, y);
        // Ties fall through to the right: a drawn pixel that is grey or black gives 'b'.
        return p.alpha == 0 ? ' ' : p.red > p.green && p.red > p.blue ? 'r' : p.green > p.blue ? 'g' : 'b';
    }

    /// A character for each pixel of the area, to tell shapes apart.
    std::string Ink(int left, int bottom, int width, int height) const {
        std::string ink;
        for (int i = 0; i < width * height; ++i) {
            // Runs from the bottom row upwards and from left to right: with a width of 7, i = 8 is
            // the second pixel of the second row.
            ink += image.GetPixel(left + i % width, bottom + i / width).alpha == 0 ? '.' : '#';
        }
        return ink;
    }

    NoxOwnedRep<Nox3DBagRep> model = NoxMakeRep<Nox3DBagRep>();
    NoxOwnedRep<Nox2DBagRep> overlay = NoxMakeRep<Nox2DBagRep>();
    NoxHandle<NoxSupport> support = NoxNew<NoxSupport>(kSide, kSide);
    NoxHandle<Nox3DViewpoint> space = NoxNew<Nox3DViewpoint>();
    // With its origin in the middle of the image and one unit to a pixel, plane coordinates equal
    // pixels from the bottom left.
    NoxHandle<Nox2DViewpoint> plane =
        NoxNew<Nox2DViewpoint>(NoxMathPoint2D(kSide / 2, kSide / 2), Nox2DViewpoint::kPixelZoom);
    NoxPixelImage image{kSide, kSide};
};

TEST_F(Picture, NearerBodiesHideFartherOnesInEitherOrderAndProjection) {
    // Red goes in before the nearer green and blue after it, so both orders occur. In parallel,
    // red covers x 15 to 45 and green 35 to 65, so 28 is red and 40 is green. Perspective shifts
    // these borders by a few pixels, and the probes keep clear of them.
    AddBox({30, 50, -10}, {30, 30, 2}, kRed);
    AddBox({50, 50, -5}, {30, 30, 2}, kGreen);
    AddBox({70, 50, -10}, {30, 30, 2}, kBlue);
    for (const NoxProjectionType projection : {NoxProjectionType::Parallel, NoxProjectionType::Perspective}) {
        space->SetProjectionType(projection);
        Draw();
        EXPECT_EQ((std::string{Hue(5, 50), Hue(28, 50), Hue(40, 50), Hue(60, 50), Hue(72, 50)}), " rggb");
    }
}

TEST_F(Picture, AFloorThatRunsBehindTheEyeIsCutAndNotMirrored) {
    space->SetProjectionType(NoxProjectionType::Perspective);
    // The top lies at y = 40.5 and runs from z = -500 to 500, past the eye at 50. Seen from y = 50
    // it belongs in the lower half of the image; the part behind the eye, projected without a cut,
    // would turn up in the upper half.
    AddBox({50, 40, 0}, {1000, 1, 1000}, kGreen);
    Draw();
    EXPECT_EQ((std::string{Hue(50, 0), Hue(50, 45), Hue(50, 55), Hue(50, 99)}), "gg  ");
}

TEST_F(Picture, TransparentBodiesAreBlendedFromTheBackWithoutSeams) {
    support->SetShowsEdges(false);
    // Added from front to back, so blending in the order of adding would give a different mixture.
    AddBox({50, 50, 10}, {60, 60, 2}, {255, 0, 0, 100});
    AddBox({50, 50, 0}, {60, 60, 2}, {0, 255, 0, 100});
    AddBox({50, 50, -10}, {60, 60, 2}, kBlue);
    Draw();
    const NoxRGBA mixed = image.GetPixel(30, 50);
    EXPECT_GT(mixed.red, mixed.green);
    EXPECT_GT(mixed.green, mixed.blue);
    EXPECT_GT(mixed.blue, 20);
    // The centre of a square face lies on both its diagonals, where triangles meet. A pixel taken
    // by two triangles would be blended twice and differ from the one at x = 30.
    EXPECT_EQ(image.GetPixel(50, 50), mixed);
}

TEST_F(Picture, ALineOnAFaceShowsAndOneBehindItDoesNot) {
    // Lies exactly on the front face, at z = 10 / 2 = 5, and must win the tie although it was
    // added first. At y = 40.5 it fills pixel row 40, with green rows on both sides.
    model->AddNewChild<Nox3DLineRep>(NoxMathPointf(0, 40.5, 5), NoxMathPointf(100, 40.5, 5)).SetColorRGBA(255, 0, 0);
    AddBox({50, 50, 0}, {60, 60, 10}, kGreen);
    // At z = 2 this line runs inside the box, which spans x 20 to 80: hidden at x = 50, visible at
    // x = 10.
    model->AddNewChild<Nox3DLineRep>(NoxMathPointf(0, 60.5, 2), NoxMathPointf(100, 60.5, 2)).SetColorRGBA(255, 0, 0);
    Draw();
    EXPECT_EQ(image.GetPixel(50, 40), (NoxRGBA{255, 0, 0, 255}));
    EXPECT_EQ((std::string{Hue(50, 39), Hue(50, 41), Hue(50, 60), Hue(10, 60)}), "gggr");
}

TEST_F(Picture, TheColourMaskWritesDepthOnlyAndWithoutDepthTestNothingHides) {
    // With colour off, the red box in front leaves only its depth, so the green one is hidden
    // behind it and pixel 25 stays blank. The blue box lies behind the green one and still shows,
    // as its depth is not tested.
    model->AddNewChild<SwitchedRep>(&NoxRender::SetColorMask, NewBox({25, 50, 10}, {20, 20, 2}, kRed));
    model->AddNewChild<SwitchedRep>(&NoxRender::SetAllElementInZMode, NewBox({75, 50, -10}, {20, 20, 2}, kBlue));
    AddBox({50, 50, 0}, {90, 90, 2}, kGreen);
    Draw();
    EXPECT_EQ((std::string{Hue(25, 50), Hue(50, 50), Hue(75, 50)}), " gb");
}

TEST_F(Picture, AViewpointStaysInItsRectangleUnderTheFrontOne) {
    // Covers pixels x 50 to 99 and y 0 to 39; the probes sit on both sides of these borders.
    space->SetViewport({50, 0, 50, 40});
    AddBox({50, 50, 40}, {1000, 1000, 2}, kGreen);
    // At x = 75 the outline dips to y = 15, so (75, 12) is inside the polygon and (75, 25) is in
    // the notch, where the space shows.
    const std::vector<NoxMathPoint2Df> notched{{60, 10}, {90, 10}, {90, 30}, {75, 15}, {60, 30}};
    overlay->AddNewChild<Nox2DPolygonRep>(notched, true).SetColorRGBA(255, 0, 0);
    Draw();
    EXPECT_EQ((std::string{Hue(49, 5), Hue(50, 0), Hue(99, 39), Hue(99, 40), Hue(75, 25)}), " gg g");
    EXPECT_EQ(image.GetPixel(75, 12), (NoxRGBA{255, 0, 0, 255}));
}

TEST_F(Picture, AHighlightReplacesTheColour) {
    auto& line = overlay->AddNewChild<Nox2DLineRep>(NoxMathPoint2Df(0, 50.5), NoxMathPoint2Df(100, 50.5));
    line.SetHighlightMode(true);
    Draw();
    const NoxRGBA mark = NoxGetPaletteColor(NoxColorIndex::Preselected);
    EXPECT_EQ(image.GetPixel(50, 50), (NoxRGBA{mark.red, mark.green, mark.blue, 255}));
}

TEST_F(Picture, EveryMarkerLineTypeAndCharacterLooksDifferent) {
    std::string text;
    for (char character = ' '; character <= '~'; ++character) {
        text += character;
    }
    // The 95 printable characters and this one make 96; in UTF-8 it takes two bytes.
    text += "\u00e9";
    constexpr std::size_t kCharactersPerLine = 14;
    for (int row = 0; row < 7; ++row) {
        const NoxMathPoint2Df corner(0, 13 * row);
        const std::string line = text.substr(kCharactersPerLine * row, kCharactersPerLine);
        overlay->AddNewChild<Nox2DAnnotationTextRep>(corner, line, NoxAnchorPoint::BottomLeft);
    }
    Draw();
    std::set<std::string> shapes;
    // Cells are 7 by 13 pixels, 14 to a row: i = 95 is column 11 of row 6, the accented letter.
    for (int i = 0; i < 96; ++i) {
        shapes.insert(Ink(i % 14 * 7, i / 14 * 13, 7, 13));
    }
    EXPECT_EQ(shapes.size(), 96U);
    // The cell after the accented letter must be as blank as the space in the first cell; a glyph
    // for the second byte would land there.
    EXPECT_EQ(Ink(12 * 7, 6 * 13, 7, 13), Ink(0, 0, 7, 13)) << "two bytes make one character";

    // The text would otherwise cover the rows that are read next.
    plane->RemoveRep(*overlay);
    for (int i = 1; i <= 9; ++i) {
        model->AddNewChild<Nox3DPointRep>(NoxMathPointf(10 * i + 0.5, 90.5, 0), static_cast<NoxSymbolType>(i));
        auto& line = model->AddNewChild<Nox3DLineRep>(NoxMathPointf(0, i + 0.5, 0), NoxMathPointf(100, i + 0.5, 0));
        line.GetGraphicAttributeSet().SetLineType(i);
    }
    Draw();
    shapes.clear();
    for (int i = 1; i <= 9; ++i) {
        // Symbol i is read from a square of 9 by 9 pixels around x = 10 * i, and a line from its
        // own row. Rows beyond 7 are not read, so the total is 9 + 7. The two kinds cannot
        // coincide, being 81 and 100 characters long.
        shapes.insert({Ink(10 * i - 4, 86, 9, 9), Ink(0, std::min(i, 7), kSide, 1)});
    }
    EXPECT_EQ(shapes.size(), 9U + 7U);
}

TEST_F(Picture, AnImageStandsOnItsLowerLeftCornerAndIsBlendedOnRequest) {
    const auto stamp = NoxNew<NoxPixelImage>(1, 2);
    stamp->SetPixel(0, 0, {255, 0, 0, 255});
    // Fully transparent green: with alpha mode it leaves (10, 21) blank, and without it the colour
    // shows at (11, 21).
    stamp->SetPixel(0, 1, {0, 255, 0, 0});
    overlay->AddNewChild<Nox2DImagePixelRep>(NoxMathPoint2Df(10, 20), *stamp).SetAlphaMode(true);
    overlay->AddNewChild<Nox2DImagePixelRep>(NoxMathPoint2Df(11, 20), *stamp);
    Draw();
    EXPECT_EQ((std::string{Hue(10, 19), Hue(10, 20), Hue(10, 21), Hue(11, 20), Hue(11, 21)}), " r rg");
}

TEST_F(Picture, TheBackgroundHasItsColourButNoAlphaExceptInASnapshot) {
    support->SetGraduatedBackground(true);
    const NoxHandle<NoxImageSupport> offScreen = createSupport(*support, image);
    // Set on the off-screen support after it was made, so it must not reach the original, whose
    // snapshot below is black at the top.
    offScreen->SetBackgroundColor({255, 255, 255});
    offScreen->Draw();
    EXPECT_EQ(image.GetPixel(0, kSide - 1), (NoxRGBA{255, 255, 255, 0}));
    const NoxHandle<NoxPixelImage> snapshot = NoxTakeSnapshot(*support);
    EXPECT_EQ(snapshot->GetPixel(0, kSide - 1), (NoxRGBA{0, 0, 0, 255}));
    // The graduated background keeps its black at the top and is brighter at the bottom.
    EXPECT_GT(snapshot->GetPixel(0, 0).red, 0);
}

TEST_F(Picture, HugeAndNonFiniteCoordinatesAreHarmless) {
    using Limits = std::numeric_limits<float>;
    for (const float wild : {1e12F, Limits::max(), Limits::infinity(), Limits::quiet_NaN()}) {
        // A second end at 50.5 gives a level line along row 50, whose ink is looked for at the
        // end.
        for (const float y : {wild, 50.5F}) {
            auto& line = model->AddNewChild<Nox3DLineRep>(NoxMathPointf(-wild, 50.5, 0), NoxMathPointf(wild, y, 0));
            line.GetGraphicAttributeSet().SetLineType(2);
        }
        model->AddNewChild<Nox3DPointRep>(NoxMathPointf(50, wild, 0));
        AddBox({50, 0, -10}, {wild, 10, 2}, kGreen);
        overlay->AddNewChild<Nox2DAnnotationTextRep>(NoxMathPoint2Df(50, 50), " !", NoxAnchorPoint::TopLeft, wild);
    }
    space->SetProjectionType(NoxProjectionType::Perspective);
    // This drawing only has to finish; the probes read the parallel one that follows.
    Draw();
    space->SetProjectionType(NoxProjectionType::Parallel);
    Draw();
    EXPECT_EQ(Hue(50, 2), 'g');
    EXPECT_NE(Ink(0, 50, 40, 1).find('#'), std::string::npos);
    EXPECT_EQ(image.GetPixel(10, 90), kNothing);
}

TEST(PixelImage, PastesWithinItsBoundsAndChangesFormat) {
    NoxPixelImage glyph(2, 1, NoxPixelFormat::Rgb);
    // The format keeps no alpha, so this 0 is lost and the pixel later reads as opaque.
    glyph.SetPixel(1, 0, {1, 2, 3, 0});
    NoxPixelImage label(2, 2);
    // Column 0 of the glyph falls outside, and column 1 lands at (0, 1).
    label.Paste(glyph, -1, 1);
    // Adding the glyph's width to this position would exceed the range of int; no pixel may land.
    label.Paste(glyph, std::numeric_limits<int>::max(), 0);
    // Pastes the image into itself, one column to the right: (0, 1) is copied to (1, 1), and the
    // blank (0, 0) to (1, 0).
    label.Paste(label, 1, 0);
    EXPECT_EQ(label.GetPixel(1, 1), (NoxRGBA{1, 2, 3, 255}));
    EXPECT_EQ(label.GetPixel(1, 0), kNothing);
    label.ChangeFormat(NoxPixelFormat::Rgb);
    // Three bytes to a pixel, the bottom row first and no padding between rows: 2 * 2 * 3 = 12.
    const auto bytes = label.GetPixelsToRead();
    EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.end()), (std::vector{0, 0, 0, 0, 0, 0, 1, 2, 3, 1, 2, 3}));
    EXPECT_TRUE(NoxPixelImage(-5, 7).GetPixelsToRead().empty());
}

} // namespace
