/*
 * Checks primitives that keep a fixed size on the screen, first by the points and angles they
 * compute and then by the pixels they leave in a small image. The drawing tests share a fixture: a
 * primitive goes into one bag, the bag is drawn through a parallel viewpoint, and the image is
 * scanned for the box of inked pixels. Drawing again at a tenth of the zoom tells what is fixed in
 * millimetres from what follows the model. The tessellation accuracy and the scratch buffers
 * outlive a single test, so expected values that depend on them must allow for what ran before.
 */
#include "Nox3DFixedGP.h"
#include "Nox3DNoZCustomRep.h"

#include "Nox3DBagRep.h"
#include "Nox3DViewpoint.h"
#include "NoxImageSupport.h"
#include "NoxMath.h"
#include "NoxPixelImage.h"
#include "NoxRender.h"
#include "NoxSupport.h"
#include "NoxSurfacicRep.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

constexpr int kSide = 200;
// An anchor at the model origin falls here at any zoom, which lets some tests compare whole boxes
// between zooms.
constexpr int kCenter = kSide / 2;
// Sizes of primitives are in millimetres, so a length of 10 is expected to cover 40 pixels.
constexpr int kPixelsPerMM = 4;
constexpr NoxMathPointf kOrigin;
constexpr NoxMathVectorf kI(1, 0, 0);
constexpr NoxMathVectorf kJ(0, 1, 0);
constexpr NoxMathVectorf kK(0, 0, 1);
constexpr auto kPI = static_cast<float>(NoxPI);

/// The smallest box of pixels that holds all that was drawn, from the bottom left.
struct Ink {
    // The box starts inside out, so the first inked pixel sets all four sides. If nothing is drawn
    // it stays that way and Width() gives -200, which no size check here accepts.
    int left = kSide;
    int bottom = kSide;
    int right = -1;
    int top = -1;

    // Both edges are inked pixels, hence the added one: from 80 to 119 is 40 pixels, with the
    // centre at 99.5.
    int Width() const { return right - left + 1; }
    double CenterX() const { return (left + right) / 2.0; }
    double CenterY() const { return (bottom + top) / 2.0; }
    int Height() const { return top - bottom + 1; }
    bool operator==(const Ink&) const = default;
};

/// A black support of 200 by 200 pixels, looking down -Z in parallel projection at the origin, which lies at its
/// centre. A zoom of z shows z pixels for each unit.
class FixedPrimitives : public testing::Test {
protected:
    FixedPrimitives() {
        space->Set({0, 0, 1000}, -NoxMathK, NoxMathJ);
        space->SetAngle(45);
        space->AddRep(*model);
        support->AddViewpoint(*space);
        Zoom(1);
    }

    // The bag itself stays in the viewpoint, so one test can draw several primitives in turn.
    void Clear() {
        for (NoxRep* const child : model->GetChildren()) {
            child->Destroy();
        }
    }

    // The focus is half the height of the view in model units: 100 at one pixel for each unit,
    // 1000 at a tenth of a pixel.
    void Zoom(double pixelsPerUnit) { space->SetFocus(kCenter / pixelsPerUnit); }

    // Wraps the primitive in a representation under the bag and returns it for later changes. The
    // handle passed in ends with the call, so the reference must not be used after Clear().
    template <class Primitive>
    Primitive& Add(NoxHandle<Primitive> primitive, NoxRGBA color = {255, 255, 255}) {
        NoxGraphicAttributeSet attributes;
        attributes.SetColorRGBA(color);
        Primitive& added = *primitive;
        model->AddNewChild<Nox3DNoZCustomRep>(primitive, attributes);
        return added;
    }

    Ink Draw() {
        createSupport(*support, image)->Draw();
        Ink ink;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Ink is told by its alpha and not its colour, so a dark primitive counts as well
                // as a white one.
                if (image.GetPixel(x, y).alpha != 0) {
                    ink = {std::min(ink.left, x), std::min(ink.bottom, y), std::max(ink.right, x),
                           std::max(ink.top, y)};
                }
            }
        }
        return ink;
    }

    /// What is drawn at two zooms, ten times apart.
    std::array<Ink, 2> DrawAtTwoZooms() {
        Zoom(1);
        const Ink near = Draw();
        // The zoom stays at this value afterwards, and image holds the second drawing, which a
        // test may still read pixel by pixel.
        Zoom(0.1);
        return {near, Draw()};
    }

    NoxOwnedRep<Nox3DBagRep> model = NoxMakeRep<Nox3DBagRep>();
    NoxHandle<NoxSupport> support = NoxNew<NoxSupport>(kSide, kSide);
    NoxHandle<Nox3DViewpoint> space = NoxNew<Nox3DViewpoint>();
    NoxPixelImage image{kSide, kSide};
};

TEST(FixedTessellation, CurvesGetTheirPointsFromTheAccuracyOnce) {
    struct Case {
        float radius;
        float sweep;
        int arcPoints;
        int sectorVertices;
    };
    const std::vector<Case> cases{
        {9, kPI, 43, 43},
        {0.001F, kPI, 7, 7},                                  // not longer than the accuracy
        {1e6F, 2 * kPI, 116, 116},                            // no finer than 4 thousandths of a turn
        {std::numeric_limits<float>::quiet_NaN(), kPI, 7, 7}, // nonsense is drawn small
        {9, 1e30F, 1000, 1000},                               // and many turns are not drawn without end
    };
    // Arcs and sectors are built from the same numbers and must agree in how finely they are
    // divided. The radius is printed to tell which case failed.
    for (const Case& c : cases) {
        EXPECT_EQ(Nox3DFixedArcGP(kOrigin, kK, c.radius, kI, kOrigin, 0.0F, c.sweep).GetPointCount(), c.arcPoints)
            << c.radius;
        EXPECT_EQ(Nox3DFixedSectorGP({}, kK, c.radius, kI, kOrigin, 0.0F, c.sweep).GetVertexCount(), c.sectorVertices)
            << c.radius;
    }
    // A coarser accuracy takes effect on primitives built after it: the half circle that needed 43
    // points now needs 9.
    NoxSet3DFixedAccuracy(1);
    EXPECT_EQ(Nox3DFixedArcGP(kOrigin, kK, 9, kI, kOrigin, 0.0F, kPI).GetPointCount(), 9);
    // A negative accuracy is refused and the former value stays.
    NoxSet3DFixedAccuracy(-1);
    EXPECT_EQ(NoxGet3DFixedAccuracy(), 1);
}

TEST(FixedTessellation, AnglesRunUpwardsFromWithinTheFirstTurn) {
    constexpr double kQuarter = kPI / 2;
    struct Case {
        double start;
        double end;
        double normalStart;
        double normalEnd;
    };
    // The start is brought into the first turn and the end is raised until it lies above the
    // start. In the first case -45 and 135 degrees both gain a turn, to 315 and 495; in the
    // second, 270 to 90 becomes 270 to 450; the third is already in order.
    for (const Case& c : std::vector<Case>{{-kQuarter / 2, 3 * kQuarter / 2, 7 * kQuarter / 2, 11 * kQuarter / 2},
                                           {3 * kQuarter, kQuarter, 3 * kQuarter, 5 * kQuarter},
                                           {0, kQuarter, 0, kQuarter}}) {
        const auto start = static_cast<float>(c.start);
        const auto end = static_cast<float>(c.end);
        const Nox3DFixedArcGP arc(kOrigin, kK, 9, kI, kOrigin, start, end);
        // The angles are rounded to float on their way in, so they are compared with a tolerance.
        EXPECT_NEAR(arc.GetStartAngle(), c.normalStart, 1e-6);
        EXPECT_NEAR(arc.GetEndAngle(), c.normalEnd, 1e-6);
        const Nox3DFixedSectorGP sector({}, kK, 9, kI, kOrigin, start, end);
        EXPECT_NEAR(sector.GetStartAngle(), c.normalStart, 1e-6);
        EXPECT_NEAR(sector.GetEndAngle(), c.normalEnd, 1e-6);
    }
}

TEST(FixedTessellation, ASectorEndsOnItsEndAngle) {
    // The anchor is away from the origin on purpose: (5, 5, 5) appears in none of the expected
    // values, because the offsets are relative to it.
    const Nox3DFixedSectorGP sector(NoxMathVectorf(0, 0, 1), kK, 10, kJ, NoxMathPointf(5, 5, 5), 0, kPI / 2);
    const auto offsets = sector.GetOffsets();
    EXPECT_EQ(offsets.front(), NoxMathVectorf(0, 0, 1));
    EXPECT_NEAR((offsets[1] - NoxMathVectorf(0, 10, 1)).Norm(), 0, 1e-5) << "along the reference";
    // A quarter turn about Z takes the reference +Y to -X, so ten along it ends at (-10, 0, 1)
    // with the height of the centre kept.
    EXPECT_NEAR((offsets.back() - NoxMathVectorf(-10, 0, 1)).Norm(), 0, 1e-5) << "towards normal x reference";
}

TEST(FixedScratch, BuffersGrowToTheLongestPrimitiveAndNeverShrink) {
    // The buffers are the process's: the tests before may have grown them already.
    const auto points = [](int count) { return std::vector<NoxMathPointf>(static_cast<std::size_t>(count)); };
    // The present capacities are the starting point, and the primitives below are made longer than
    // them, so the test does not depend on the order in which tests run.
    const int lines = Nox3DFixedLineGP::GetBufferCapacity();
    const int markers = Nox3DFixedMarkerGP::GetBufferCapacity();
    EXPECT_GE(lines, 10);
    EXPECT_GE(markers, 3);
    EXPECT_GE(Nox3DFixedSectorGP::GetBufferCapacity(), 20);

    const Nox3DFixedLineGP longest(points(lines + 2), kOrigin, 0);
    // The buffer grows to exactly the length asked for, and the shorter line after it leaves that
    // capacity as it was.
    EXPECT_EQ(Nox3DFixedLineGP::GetBufferCapacity(), lines + 2);
    const Nox3DFixedLineGP shorter(points(lines + 1), kOrigin, 0);
    EXPECT_EQ(Nox3DFixedLineGP::GetBufferCapacity(), lines + 2);

    const Nox3DFixedMarkerGP marked(points(markers + 2), kOrigin, 8);
    EXPECT_EQ(Nox3DFixedMarkerGP::GetBufferCapacity(), markers + 2);
    const Nox3DFixedSectorGP sector({}, kK, 9, kI, kOrigin, 0.0F, kPI);
    // A lower bound is enough, since a sector built earlier in the process may have needed more.
    EXPECT_GE(Nox3DFixedSectorGP::GetBufferCapacity(), 43);
    EXPECT_EQ(Nox3DFixedLineGP::GetBufferCapacity(), lines + 2) << "each kind has its own";
}

TEST_F(FixedPrimitives, EveryPrimitiveKeepsItsSizeOnTheScreenWhateverTheZoom) {
    const std::array<NoxMathPointf, 2> stem{NoxMathPointf(0, 0, 0), NoxMathPointf(0, 10, 0)};
    Add(NoxNew<Nox3DFixedLineGP>(stem, kOrigin, 0));
    const auto [near, far] = DrawAtTwoZooms();
    // The anchor is at the origin, which stays at the centre of the image, so the whole boxes must
    // match and not just their sizes.
    EXPECT_EQ(near, far);
    EXPECT_NEAR(near.Height(), 10 * kPixelsPerMM, 2);
    EXPECT_NEAR(near.bottom, kCenter, 1);

    Clear();
    Add(NoxNew<Nox3DFixedArcGP>(kOrigin, kK, 5, kI, kOrigin, 0.0F, 2 * kPI));
    const auto [nearArc, farArc] = DrawAtTwoZooms();
    EXPECT_EQ(nearArc, farArc);
    EXPECT_NEAR(nearArc.Width(), 10 * kPixelsPerMM, 2);
    EXPECT_NEAR(nearArc.Height(), 10 * kPixelsPerMM, 2);

    Clear();
    // The quarter disc reaches 5 to the right of the anchor and the triangle 5 to the left, so
    // together they are 10 millimetres wide, or 40 pixels.
    Add(NoxNew<Nox3DFixedSectorGP>(NoxMathVectorf(), kK, 5, kI, kOrigin, 0.0F, kPI / 2));
    const std::array<NoxMathPointf, 3> corner{NoxMathPointf(-5, -5, 0), NoxMathPointf(0, -5, 0),
                                              NoxMathPointf(-5, 0, 0)};
    Add(NoxNew<Nox3DFixedTriangleGP>(corner, kK, kOrigin));
    const auto [nearFaces, farFaces] = DrawAtTwoZooms();
    EXPECT_EQ(nearFaces, farFaces);
    EXPECT_NEAR(nearFaces.Width(), 10 * kPixelsPerMM, 2);
}

TEST_F(FixedPrimitives, ASquareAndAnArrowSpanTheirDirectionsAtTheirSizeFromTheAnchor) {
    const NoxMathPointf anchor(-20, 0, 0);
    Add(NoxNew<Nox3DFixedPlanGP>(anchor, kJ, -kI, 10));
    const auto [nearSquare, farSquare] = DrawAtTwoZooms();
    // Just the widths are compared, because this anchor moves with the zoom: it shows at column 80
    // at first and at 98 afterwards.
    EXPECT_EQ(nearSquare.Width(), farSquare.Width());
    EXPECT_NEAR(nearSquare.Width(), 10 * kPixelsPerMM, 2);
    EXPECT_NEAR(nearSquare.Height(), 10 * kPixelsPerMM, 2);
    EXPECT_NEAR(nearSquare.right, kCenter - 20, 1) << "the second side runs along -X from the anchor";
    EXPECT_NEAR(nearSquare.bottom, kCenter, 1);

    Clear();
    Add(NoxNew<Nox3DFixedArrowGP>(anchor, kJ, 10));
    const auto [nearArrow, farArrow] = DrawAtTwoZooms();
    EXPECT_EQ(nearArrow.Height(), farArrow.Height());
    EXPECT_NEAR(nearArrow.Height(), 10 * kPixelsPerMM, 2);
    EXPECT_NEAR(nearArrow.bottom, kCenter, 1);
    EXPECT_NEAR(nearArrow.CenterX(), kCenter - 20, 1);
    EXPECT_NEAR(nearArrow.Width(), 2.5 * kPixelsPerMM, 2) << "a head as wide as a quarter of the length";
}

TEST_F(FixedPrimitives, MarkersTextsAndImagesStandAtAFixedDistanceFromTheAnchor) {
    const NoxMathPointf anchor(20, 0, 0);
    // The point is given in the coordinates of the model, but its difference from the anchor
    // counts as millimetres: 10 above it is 40 pixels up at either zoom.
    const std::array<NoxMathPointf, 1> point{NoxMathPointf(20, 10, 0)};
    Add(NoxNew<Nox3DFixedMarkerGP>(point, anchor, static_cast<int>(NoxSymbolType::Block)));
    const auto [nearMarker, farMarker] = DrawAtTwoZooms();
    EXPECT_NEAR(nearMarker.CenterY(), kCenter + 10 * kPixelsPerMM, 1);
    EXPECT_NEAR(nearMarker.CenterX(), kCenter + 20, 1);
    EXPECT_EQ(nearMarker.Width(), farMarker.Width());
    EXPECT_NEAR(farMarker.CenterX(), kCenter + 2, 1) << "the anchor follows the zoom";
    EXPECT_NEAR(farMarker.CenterY(), kCenter + 10 * kPixelsPerMM, 1);

    Clear();
    Add(NoxNew<Nox3DFixedAnnotationTextGP>(NoxMathPointf(20, -10, 0), "x", anchor,
                                           static_cast<int>(NoxAnchorPoint::TopLeft), 0, 0));
    const auto [nearText, farText] = DrawAtTwoZooms();
    EXPECT_EQ(nearText.Width(), farText.Width());
    // Anchored by its top left corner, the text hangs down from 10 millimetres below the anchor,
    // so nothing of it may rise above row 60.
    EXPECT_LE(nearText.top, kCenter - 10 * kPixelsPerMM);
    EXPECT_GT(nearText.Height(), 5);

    Clear();
    const auto picture = NoxNew<NoxPixelImage>(3, 2);
    for (int i = 0; i < 6; ++i) {
        picture->SetPixel(i % 3, i / 3, {255, 0, 0});
    }
    Add(NoxNew<Nox3DFixedImageGP>(NoxMathPointf(25, 0, 0), picture.get(), anchor));
    const auto [nearImage, farImage] = DrawAtTwoZooms();
    // The picture is drawn pixel for pixel with its bottom left corner at the given position: 20
    // for the anchor and 5 millimetres more give columns 140 to 142 and rows 100 to 101.
    EXPECT_EQ(nearImage, (Ink{kCenter + 20 + 5 * kPixelsPerMM, kCenter, kCenter + 22 + 5 * kPixelsPerMM, kCenter + 1}));
    EXPECT_EQ(farImage.left, kCenter + 2 + 5 * kPixelsPerMM);
    EXPECT_EQ(image.GetPixel(farImage.left, farImage.bottom), (NoxRGBA{255, 0, 0}));
}

TEST_F(FixedPrimitives, TheScaleGrowsTheDrawingAboutItsAnchor) {
    const NoxMathPointf anchor(-20, 0, 0);
    // The hook starts at its anchor and goes up and right, so the anchor is the bottom left corner
    // of the box and must stay still while the other two sides move away.
    const std::array<NoxMathPointf, 3> hook{NoxMathPointf(-20, 0, 0), NoxMathPointf(-20, 5, 0),
                                            NoxMathPointf(-15, 5, 0)};
    auto& line = Add(NoxNew<Nox3DFixedLineGP>(hook, anchor, 0));
    const Ink plain = Draw();
    // The scale is changed on a primitive that is already in the model, and the next drawing must
    // show it.
    line.SetScale(2);
    const Ink doubled = Draw();
    EXPECT_EQ(doubled.left, plain.left);
    EXPECT_EQ(doubled.bottom, plain.bottom);
    EXPECT_NEAR(doubled.Width(), 2 * plain.Width(), 2);
    EXPECT_NEAR(doubled.Height(), 2 * plain.Height(), 2);
    EXPECT_NEAR(plain.Width(), 5 * kPixelsPerMM, 2);
}

TEST_F(FixedPrimitives, ALineIsDrawnInItsOwnLineTypeOrElseInThatOfItsAttributes) {
    const std::array<NoxMathPointf, 2> across{NoxMathPointf(-20, 0, 0), NoxMathPointf(20, 0, 0)};
    // How many columns a line drawn so inks.
    const auto inked = [&](int ownType, int attributesType) {
        Clear();
        NoxGraphicAttributeSet attributes;
        attributes.SetLineType(attributesType);
        // The child is added directly, not through Add(), because the line type of its attributes
        // has to be chosen here.
        model->AddNewChild<Nox3DNoZCustomRep>(NoxNew<Nox3DFixedLineGP>(across, kOrigin, ownType), attributes);
        Draw();
        int count = 0;
        for (int x = 0; x < kSide; ++x) {
            // The line lies on the boundary between two rows and may ink either, so a column
            // counts when one of the two is inked.
            count += image.GetPixel(x, kCenter - 1).alpha != 0 || image.GetPixel(x, kCenter).alpha != 0 ? 1 : 0;
        }
        return count;
    };
    const int solid = inked(0, 0);
    EXPECT_NEAR(solid, 40 * kPixelsPerMM, 2);
    const int dotted = inked(2, 0);
    EXPECT_LT(dotted, solid * 3 / 4);
    // An own type of 0 leaves the choice to the attributes, while any of the other types tried
    // here wins over them: 1 stays solid although the attributes say 2.
    EXPECT_EQ(inked(0, 2), dotted) << "that of its attributes";
    EXPECT_EQ(inked(1, 2), solid) << "its own";
}

TEST_F(FixedPrimitives, FacesTakeTheColourOfTheSideThatIsSeen) {
    constexpr NoxRGBA kFront{0, 200, 0};
    constexpr NoxRGBA kBack{200, 0, 0};
    auto& sector = Add(NoxNew<Nox3DFixedSectorGP>(NoxMathVectorf(), kK, 5, kI, kOrigin, 0.0F, kPI));
    sector.SetFrontColor(NoxPackRGBA(kFront.red, kFront.green, kFront.blue));
    sector.SetBackColor(NoxPackRGBA(kBack.red, kBack.green, kBack.blue));
    // Without edges, the pixel that is read shows a face and not its outline.
    support->SetShowsEdges(false);
    // Faces are lit, so the colour is told by its strongest channel.
    const auto hue = [&](int y) {
        Draw();
        const NoxRGBA seen = image.GetPixel(kCenter, y);
        return seen.alpha == 0 ? ' ' : seen.green > seen.red ? 'f' : 'b';
    };
    EXPECT_EQ(hue(kCenter + 10), 'f');
    // Seen from behind with the same up direction, the half disc still fills the upper half. Left
    // and right change places, but the pixel read is in the middle column.
    space->Set({0, 0, -1000}, NoxMathK, NoxMathJ);
    EXPECT_EQ(hue(kCenter + 10), 'b');
    // Half a turn about X moves the half disc to the lower half and points its normal at the
    // viewer behind, so the upper pixel is empty and the lower one shows the front colour.
    model->SetMatrix(NoxMathTransformation(NoxPI, NoxMathLine(NoxMathO, NoxMathI)));
    EXPECT_EQ(hue(kCenter + 10), ' ');
    EXPECT_EQ(hue(kCenter - 10), 'f') << "the normal turns with its representation";
}

/// Tells what the depth test was at each line.
class DepthRender final : public NoxRender {
public:
    // The state word is fixed before anything is drawn, so each instance records the behaviour for
    // one word.
    explicit DepthRender(std::uint32_t stateWord) : NoxRender(kSide, kSide, false) { SetStateWord(stateWord); }

    std::vector<bool> depthTests;

private:
    // Nothing is drawn; one entry is noted for each call, so the length of the list also tells how
    // many times lines were sent.
    void DrawLines(NoxPoints, NoxLineMode) override { depthTests.push_back(GetAllElementInZMode()); }
};

TEST_F(FixedPrimitives, OnlyARepresentationThatKeepsTheDepthTestIsHiddenBehindOthers) {
    const std::array<NoxMathPointf, 2> across{NoxMathPointf(-30, 0, -10), NoxMathPointf(30, 0, -10)};
    auto& line =
        model->AddNewChild<Nox3DNoZCustomRep>(NoxNew<Nox3DFixedLineGP>(across, kOrigin, 0), NoxGraphicAttributeSet());
    auto& cover = *new NoxSurfacicRep(NoxSurfaceGeometry::GetUnitBox());
    // At one pixel for each unit the scaled box covers the pixel 5 from the centre but not the one
    // at 70, and the line lies 10 behind the centre of the box.
    cover.SetMatrix({NoxMath3x3Matrix::Diagonal({100, 100, 2}), NoxMathVector()});
    cover.SetColorRGBA(0, 0, 255);
    model->AddChild(cover);
    support->SetShowsEdges(false);

    // The line runs along the boundary of two rows.
    const auto lineSeen = [&](int x) {
        Draw();
        // The box has no red in its colour, so a strong red can come just from the line.
        return image.GetPixel(x, kCenter - 1).red > 200 || image.GetPixel(x, kCenter).red > 200;
    };
    EXPECT_TRUE(lineSeen(kCenter + 5)) << "over the box";
    // Until this call the line is drawn without the depth test and shows through the box; after it
    // the box hides it.
    line.KeepZMode(0);
    EXPECT_FALSE(lineSeen(kCenter + 5)) << "behind it";
    EXPECT_TRUE(lineSeen(kCenter + 70)) << "beside it";

    for (const std::uint32_t word : {0U, 1U}) {
        DepthRender render(word);
        // Drawing twice with the same renderer shows that the first pass leaves nothing behind
        // that changes the second.
        render.Draw(*space);
        render.Draw(*space);
        // Two draws of one line give two equal entries. With the word 0 the depth test is on at
        // the line, and with the word 1 it is off.
        EXPECT_EQ(render.depthTests, std::vector<bool>(2, word == 0));
        EXPECT_TRUE(render.GetAllElementInZMode()) << "given back";
    }
}

} // namespace
