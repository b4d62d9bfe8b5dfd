/*
 * Builds small scenes of cubes, lines and nested bags and checks what picking, area selection,
 * drawing and reframing make of them. The fixture's camera maps one model unit to one pixel, so
 * that a test can aim at a place by its y and z. Most tests change the tree of representations and
 * then pick again, because a pick must agree with the present placement, visibility and filters.
 * Two helper classes watch the walk itself: one counts visits to a cube, the other calls a test's
 * function for each face drawn. Representations are shared between parents and may be destroyed at
 * any time, so several tests are about who is left afterwards.
 */
#include "Nox2DReps.h"
#include "Nox2DViewpoint.h"
#include "Nox3DBoundingBoxRender.h"
#include "Nox3DFilterBagRep.h"
#include "Nox3DWireReps.h"
#include "NoxCallbackManager.h"
#include "NoxCheck.h"
#include "NoxLayerNumber.h"
#include "NoxPick.h"
#include "NoxPickPath.h"
#include "NoxSupport.h"
#include "NoxVizVertexBufferRep.h"
#include "ViewerFixture.h"

#include <functional>
#include <random>
#include <string>

using viewer_test::MakeCube;

namespace {

/// 400 by 400 pixels that look along -X, a unit to a pixel.
struct Scene : testing::Test {
    // The eye stands at x = 200. With focus 200 and 45 degrees to each side, the plane x = 0 shows
    // 200 units either way from the centre, which fills the 400 pixels.
    Scene() {
        space->SetOrigin({200, 0, 0});
        space->SetFocus(200);
        space->SetAngle(45);
        space->AddRep(*model);
        // The support is declared after the viewpoint and so goes first. The copied and detached
        // handle leaves a counted reference with the support, apart from the one that the fixture
        // keeps.
        support->AddViewpoint(*NoxHandle(space).detach());
    }

    // Pixels count from the top left, so z is turned round: At(50, 10) is pixel (250, 190).
    static NoxMathPoint2D At(double y, double z) { return {200 + y, 200 - z}; }

    // The model takes the new cube; the reference returned stays valid until the cube is
    // destroyed.
    NoxRep& AddCube(const NoxMathVector& center, double side) {
        NoxRep& cube = *MakeCube(center, side);
        model->AddChild(cube);
        return cube;
    }

    // Gives null where nothing is hit, so that tests can compare misses and hits alike.
    NoxRep* Pick(double y, double z) const {
        const std::optional<NoxPickPath> pick = NoxPickNearest(*support, At(y, z));
        return pick ? pick->GetLeafRep() : nullptr;
    }

    NoxHandle<Nox3DViewpoint> space = NoxNew<Nox3DViewpoint>();
    NoxHandle<NoxSupport> support = NoxNew<NoxSupport>(400, 400);
    NoxOwnedRep<Nox3DBagRep> model = NoxMakeRep<Nox3DBagRep>();
};

/// Counts the walks that reach it.
class CountedCube final : public NoxSurfacicRep {
public:
    // The counter is kept by reference and must outlive the cube, as later walks write to it.
    CountedCube(const NoxMathVector& center, int& visits)
        : NoxSurfacicRep(NoxSurfaceGeometry::GetUnitBox()), _visits(visits) {
        SetMatrix(NoxMathTransformation(center));
    }

    void DrawShading(NoxRender& render) override {
        ++_visits;
        NoxSurfacicRep::DrawShading(render);
    }

private:
    int& _visits;
};

/// A picture that only tells of each face.
class FaceRender final : public NoxRender {
public:
    FaceRender(const NoxSupport& support, std::function<void(NoxRender&)> onFace)
        : NoxRender(support), _onFace(std::move(onFace)) {}

private:
    bool MakesPicture() const override { return true; }
    // Ignores the mesh and passes the render itself, so that the function can read the colour, the
    // highlight and the stack of representations as they stand at that face. A cube calls it six
    // times.
    void DrawMesh(const NoxMesh&) override { _onFace(*this); }

    std::function<void(NoxRender&)> _onFace;
};

// Keeps the order of the picks, which the tests compare as well.
std::vector<NoxRep*> Leaves(const std::vector<NoxPickPath>& picks) {
    std::vector<NoxRep*> leaves;
    leaves.reserve(picks.size());
    for (const NoxPickPath& pick : picks) {
        leaves.push_back(pick.GetLeafRep());
    }
    return leaves;
}

} // namespace

TEST_F(Scene, ABagDestroysOnlyTheChildrenThatItLeavesWithoutAParent) {
    auto& bag = model->AddNewChild<Nox3DBagRep>();
    const NoxWeak<NoxRep> own = &bag.AddNewChild<Nox3DBagRep>();
    // This cube has the model as a parent and gets the bag as a second one; the bag above it
    // belongs to the bag alone.
    const NoxWeak<NoxRep> shared = &AddCube({}, 10);
    bag.AddChild(*shared.get());
    // Adding the same child again changes nothing: the count stays at 2.
    bag.AddChild(*shared.get());
    EXPECT_EQ(bag.GetChildCount(), 2);

    // The model already contains the bag. Taking the recorded failure out also keeps it from
    // standing after this test.
    bag.AddChild(*model);
    EXPECT_EQ(NoxTakeCheckFailures().size(), 1U) << "a cycle is refused";

    bag.Destroy();
    EXPECT_FALSE(own);
    // The bag has left its parent too, so the shared cube alone remains.
    EXPECT_THAT(model->GetChildren(), testing::ElementsAre(shared.get()));
    shared->Destroy();
    EXPECT_EQ(model->GetChildCount(), 0);
}

TEST_F(Scene, AVeryDeepOneIsPickedAndDestroyedWithoutRecursion) {
    NoxRep* const cube = MakeCube({}, 10);
    NoxRep* top = cube;
    // Wraps the cube in 50,000 bags, one in another. The chain is destroyed with the fixture's
    // model, after the last line of the test.
    for (int level = 0; level < 50'000; ++level) {
        auto* const bag = new Nox3DBagRep;
        bag->AddChild(*top);
        top = bag;
    }
    model->AddChild(*top);
    EXPECT_EQ(Pick(0, 0), cube);
}

TEST_F(Scene, AFilterBagHidesTheChildrenOfHiddenLayersButNotTheirDescendants) {
    auto& filtered = model->AddNewChild<Nox3DFilterBagRep>();
    NoxRep& onThree = *MakeCube({0, -50, 0}, 20);
    onThree.SetLayerNumber(3);
    // On layer 5, with a cube on layer 3 inside. The filter judges the bag and not what lies below
    // it, so the inner cube shows when only layer 5 does.
    auto& onFive = filtered.AddNewChild<Nox3DBagRep>();
    onFive.SetLayerNumber(5);
    NoxRep& inside = *MakeCube({0, 50, 0}, 20);
    inside.SetLayerNumber(3);
    onFive.AddChild(inside);
    NoxRep& onNone = *MakeCube({}, 20);
    // Above the highest layer that a filter can name, as on none.
    NoxRep& aboveTheLast = *MakeCube({0, 0, 50}, 20);
    aboveTheLast.SetLayerNumber(static_cast<int>(NoxLayerNumber::GetMaxLayerNumber()) + 1);
    filtered.AddChild(onThree);
    filtered.AddChild(onNone);
    filtered.AddChild(aboveTheLast);

    Nox3DFilterBagRep::LayerTable table{};
    // Layer 5 is the one shown; the other entries stay 0. Clearing it after the update must have
    // no effect on the filter.
    table[5] = 1;
    filtered.UpdateLayerFilter(table.data());
    table[5] = 0;
    const auto picks = [this] { return std::vector{Pick(-50, 0), Pick(0, 0), Pick(50, 0), Pick(0, 50)}; };
    EXPECT_THAT(picks(), testing::ElementsAre(nullptr, &onNone, &inside, &aboveTheLast)) << "the table was copied";
    EXPECT_THAT(filtered.GetChildren(), testing::ElementsAre(&onFive, &onThree, &onNone, &aboveTheLast))
        << "all are still its own";
    // Null lifts the filter, and the cube on layer 3 comes back.
    filtered.UpdateLayerFilter(nullptr);
    EXPECT_THAT(picks(), testing::ElementsAre(&onThree, &onNone, &inside, &aboveTheLast));
}

TEST_F(Scene, TheSemanticLevelChoosesTheChildrenThatBagsAnswerAndWalksReach) {
    NoxRep& coarse = AddCube({0, -50, 0}, 20);
    coarse.SetOwnSemanticLevel(1);
    NoxRep& fine = AddCube({0, 50, 0}, 20);
    fine.SetOwnSemanticLevel(2);
    // Given no level of its own, this cube is reached at whichever level is set.
    NoxRep& always = AddCube({}, 20);
    const auto picks = [this] { return std::vector{Pick(-50, 0), Pick(0, 0), Pick(50, 0)}; };
    EXPECT_THAT(picks(), testing::ElementsAre(&coarse, &always, &fine));

    // The level is static and so holds for all representations, which is why it is set back below,
    // before other tests run.
    NoxRep::SetSemanticLevel(2);
    EXPECT_THAT(model->GetChildren(), testing::ElementsAre(&fine, &always));
    EXPECT_THAT(picks(), testing::ElementsAre(nullptr, &always, &fine));
    NoxRep::SetSemanticLevel(NoxRep::kEverySemanticLevel);
    EXPECT_EQ(model->GetChildCount(), 3);
}

TEST_F(Scene, AVertexBufferIsPickedByTheRunOfTrianglesThatWasHit) {
    // Two squares facing +X, at y < 0 and y > 0, of two triangles each; a third run names a missing vertex.
    std::vector<NoxMathPointf> vertices;
    // Four columns of two vertices: 0 to 3 make the square from y = -40 to -10, and 4 to 7 the one
    // from 10 to 40. The gap between them is picked at the end and gives nothing.
    for (const float y : {-40.F, -10.F, 10.F, 40.F}) {
        vertices.emplace_back(0, y, -15);
        vertices.emplace_back(0, y, 15);
    }
    std::vector<NoxTriangle> triangles{{0, 2, 1}, {1, 2, 3}, {0, 1, 99}, {4, 6, 5}, {5, 6, 7}};
    // Two counts for five triangles: run 0 has the first two, run 1 the one that names vertex 99,
    // and the two left over form run 2.
    const std::uint32_t runs[] = {2, 1};
    auto& buffer =
        model->AddNewChild<NoxVizVertexBufferRep>(vertices, std::vector<NoxMathVectorf>{{1, 0, 0}}, triangles, runs);
    ASSERT_EQ(buffer.GetSubElementCount(), 3);
    EXPECT_TRUE(buffer.GetSubElement(1).empty()) << "its triangle was dropped, and the run kept its number";
    for (const auto& [y, number] : {std::pair{-25., 0}, {25., 2}}) {
        const std::optional<NoxPickPath> pick = NoxPickNearest(*support, At(y, 0));
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->GetLeafRep(), &buffer);
        EXPECT_EQ(pick->GetCurrentSubElement(), number) << y;
    }
    EXPECT_FALSE(NoxPickNearest(*support, At(0, 0)));
}

TEST_F(Scene, APickGivesThePointTheNormalAndTheFaceUnderAnyPlacement) {
    AddCube({0, 0, 50}, 20);
    // A quarter turn about Y takes +Z to +X. The cube's top face at z = 60 now faces the eye at x
    // = 60, so the pick at y = 2 and z = 3 meets it at (60, 2, 3).
    model->SetMatrix(NoxMathTransformation(NoxPIBY2, NoxMathLine(NoxMathO, NoxMathJ)));
    const std::optional<NoxPickPath> pick = NoxPickNearest(*support, At(2, 3));
    ASSERT_TRUE(pick);
    EXPECT_LT(pick->GetGlobalIntersection().DistanceTo({60, 2, 3}), 1e-3);
    EXPECT_NEAR(pick->GetGlobalNormal().x, 1, 1e-5);
    EXPECT_EQ(pick->GetCurrentSubElement(), 5) << "the cube's own +Z";
}

TEST_F(Scene, APickIsExactOnFacesAndLenientOnLines) {
    auto& ball = model->AddNewChild<NoxSurfacicRep>(NoxSurfaceGeometry::GetUnitSphere());
    // Scaled to a radius of 50. The point (30, 30) is 42.4 from the centre and hits; (45, 45) is
    // 63.6 away and misses, though it lies within the bounding box.
    ball.SetMatrix({NoxMath3x3Matrix::Diagonal({100, 100, 100}), {}});
    NoxRep& line = model->AddNewChild<Nox3DLineRep>(NoxMathPointf(0, 100, -50), NoxMathPointf(0, 100, 50));
    EXPECT_EQ(Pick(30, 30), &ball);
    EXPECT_EQ(Pick(45, 45), nullptr);
    // Two pixels beside the line still count as a hit, five do not.
    EXPECT_EQ(Pick(102, 0), &line);
    EXPECT_EQ(Pick(105, 0), nullptr);
}

TEST_F(Scene, EachSpaceShowsItsOwnAndNeitherWhatIsShowFree) {
    NoxRep& shown = AddCube({0, -50, 0}, 20);
    auto& hiddenBag = model->AddNewChild<Nox3DBagRep>();
    NoxRep& inside = *MakeCube({}, 20);
    hiddenBag.AddChild(inside);
    // Set on the bag, the mode also decides for the cube inside, which carries none itself.
    hiddenBag.SetShowMode(true);
    NoxRep& nowhere = AddCube({0, 50, 0}, 20);
    nowhere.SetShowMode(true);
    // Takes the cube out of both spaces, whatever its show mode says.
    nowhere.SetShowFreeMode(true);

    const auto picks = [this] { return std::vector{Pick(-50, 0), Pick(0, 0), Pick(50, 0)}; };
    EXPECT_THAT(picks(), testing::ElementsAre(&shown, nullptr, nullptr));
    space->SetShowSpace(false);
    EXPECT_THAT(picks(), testing::ElementsAre(nullptr, &inside, nullptr));
}

// A large bag picks through a tree of bounds, which every change must keep true.
TEST_F(Scene, PicksInALargeBagStayRightWhileItsChildrenMoveComeAndGo) {
    constexpr double kSide = 16;
    std::mt19937 random(5);
    const auto coordinate = [&] { return std::uniform_real_distribution(-150.0, 150.0)(random); };
    std::vector<std::pair<NoxSurfacicRep*, NoxMathVector>> cubes;
    for (int step = 0; step < 1500; ++step) {
        const NoxMathVector center(coordinate(), coordinate(), coordinate());
        if (cubes.size() < 200) {
            cubes.emplace_back(NoxCast<NoxSurfacicRep>(&AddCube(center, kSide)), center);
        } else if (const auto chosen = cubes.begin() + random() % cubes.size(); step % 2 == 0) {
            // A new matrix replaces the scale along with the position, so the side has to be given
            // again.
            chosen->first->SetMatrix({NoxMath3x3Matrix::Diagonal({kSide, kSide, kSide}), center});
            chosen->second = center;
        } else {
            chosen->first->Destroy();
            // The cube is gone after Destroy, so its entry must leave the list before an aim is
            // drawn from it.
            cubes.erase(chosen);
        }
        const NoxMathVector aim = cubes[random() % cubes.size()].second;
        // Finds the answer by trying each cube: one covers the aim if its y and z are less than
        // half a side, 8, away from it. Of these the greatest x is nearest to the eye. The value
        // -1000 ranks the others below any centre, as these start at -150.
        const auto depth = [&](const auto& cube) {
            const NoxMathVector off = cube.second - aim;
            return std::abs(off.y) < kSide / 2 && std::abs(off.z) < kSide / 2 ? cube.second.x : -1000;
        };
        ASSERT_EQ(Pick(aim.y, aim.z), std::ranges::max(cubes, {}, depth).first) << "step " << step;
    }
}

// A bag of few children has no tree, and keeps the union of their extents between changes.
TEST_F(Scene, ASmallBagIsPickedWhereverItOrOneOfItsChildrenMoves) {
    auto& bag = model->AddNewChild<Nox3DBagRep>();
    NoxSurfacicRep& first = *MakeCube({0, -50, 0}, 10);
    NoxSurfacicRep& second = *MakeCube({0, 50, 0}, 10);
    bag.AddChild(first);
    bag.AddChild(second);
    EXPECT_EQ(Pick(-50, 0), &first);

    // Moves the bag and not the cubes, so extents kept from the pick before must be placed anew.
    bag.SetMatrix(NoxMathTransformation(NoxMathVector(0, 0, 60)));
    EXPECT_EQ(Pick(-50, 0), nullptr);
    EXPECT_EQ(Pick(-50, 60), &first);

    // The centre is in the bag's frame: 100 there and 60 from the bag make z = 160.
    second.SetMatrix({NoxMath3x3Matrix::Diagonal({10, 10, 10}), NoxMathVector(0, 0, 100)});
    EXPECT_EQ(Pick(0, 160), &second) << "a child moved beyond what the bag held before";

    bag.SetMatrix(NoxMathTransformation());
    EXPECT_EQ(Pick(0, 100), &second);
    // Lies outside what the bag has held so far, so both its coming and its going have to change
    // the extents.
    NoxRep& third = *MakeCube({0, -120, 0}, 10);
    bag.AddChild(third);
    EXPECT_EQ(Pick(-120, 0), &third);
    third.Destroy();
    EXPECT_EQ(Pick(-120, 0), nullptr);
    EXPECT_EQ(Pick(-50, 0), &first);
}

TEST_F(Scene, APickAndASmallTrapVisitOnlyWhatIsNear) {
    int visits = 0;
    for (int index = 0; index < 8000; ++index) {
        // A grid of 20 by 20 by 20 unit cubes, 5 apart. Index 4210 gives 10, 10, 10 and so the
        // cube at (50, 50, 50).
        model->AddNewChild<CountedCube>(NoxMathVector(index / 400, index / 20 % 20, index % 20) * 5, visits);
    }
    EXPECT_NE(Pick(50, 50), nullptr);
    // Twenty cubes lie one behind another under this pixel, and fewer than ten visits are allowed.
    // The exchange also resets the count for the area below.
    EXPECT_LT(std::exchange(visits, 0), 10);
    // Within 48 to 52 lies one cube in y and one in z, and 20 of them in depth.
    EXPECT_EQ(NoxPickArea(*support, NoxTrap::Rectangle(At(48, 48), At(52, 52))).size(), 20U);
    EXPECT_LT(visits, 100);
}

TEST_F(Scene, TheBoundingBoxIsThatOfTheGeometryInTheFrameGiven) {
    AddCube({100, 0, 0}, 20);
    const NoxMathTransformation frame(NoxPI / 4, NoxMathLine(NoxMathO, NoxMathK));
    model->SetMatrix(frame);
    // Measured in the same frame that turns the model, the cube keeps its plain extents, 90 to 110
    // in x. Along the scene's own axes, the turn by 45 degrees would widen them.
    Nox3DBoundingBoxRender render(*support, frame);
    model->Draw(render);
    EXPECT_LT(render.GetBoundingBox().GetLow().DistanceTo({90, -10, -10}), 1e-3);
    EXPECT_LT(render.GetBoundingBox().GetHigh().DistanceTo({110, 10, 10}), 1e-3);
}

TEST_F(Scene, ARayGivesEveryHitInTheOrderOfCoveringInBothProjections) {
    NoxRep& far = AddCube({-50, 0, 0}, 40);
    NoxRep& near = AddCube({50, 0, 0}, 40);
    NoxRep& twin = AddCube({50, 0, 0}, 40);
    // Runs along +Y exactly on the front face of near and twin, at x = 50 + 20 = 70. At equal
    // depth the line comes before the faces, and the two cubes follow in the order of adding.
    NoxRep& onFace = model->AddNewChild<Nox3DLineRep>(NoxMathPointf(70, -9, 2), NoxMathPointf(70, 9, 2));
    auto& flat = model->AddNewChild<NoxSurfacicRep>(NoxSurfaceGeometry::GetUnitBox());
    // A depth of 0 lets the front and back faces coincide; the box must still give a single hit.
    flat.SetMatrix({NoxMath3x3Matrix::Diagonal({0, 40, 40}), {}});
    NoxRep& behindTheEye = AddCube({300, 0, 0}, 40);
    // A pick mode of true takes this cube out of picking, though it is nearer than the others in
    // front of the eye.
    AddCube({100, 0, 0}, 40).SetPickMode(true);

    EXPECT_THAT(Leaves(NoxPickAll(*support, At(1, 2))),
                testing::ElementsAre(&behindTheEye, &onFace, &near, &twin, &flat, &far));
    // In perspective the cube at x = 300 lies behind the eye at 200 and is no longer hit.
    space->SetProjectionType(NoxProjectionType::Perspective);
    const std::vector<NoxPickPath> picks = NoxPickAll(*support, At(1, 2));
    ASSERT_THAT(Leaves(picks), testing::ElementsAre(&onFace, &near, &twin, &flat, &far));
    EXPECT_LT(space->ComputePixelFromModel(picks[1].GetGlobalIntersection(), 400, 400).DistanceTo(At(1, 2)), 1e-6);
    // The ray from (200, 0, 0) through (0, 1, 2) has covered 130 / 200 = 0.65 of its way at x =
    // 70, so y is 0.65 there. The z of 2 is the line's own, as the point reported lies on the
    // line.
    EXPECT_NEAR(picks[0].GetGlobalIntersection().DistanceTo({70, 0.65, 2}), 0, 1e-6);
    // For a line, this is its direction.
    EXPECT_EQ(picks[0].GetGlobalNormal(), NoxMathJ);
}

TEST_F(Scene, AnEdgeIsPickedFromItsFaceWhileEdgesAreShown) {
    AddCube({}, 100);
    // The cube's side ends at y = 50, so the pick falls on the face, two pixels from its edge.
    EXPECT_EQ(NoxPickNearest(*support, At(48, 0))->GetHit().kind, NoxPickHit::Kind::Line);
    EXPECT_NEAR(NoxPickNearest(*support, At(48, 0))->GetGlobalIntersection().x, 50, 1e-6) << "the front one";
    support->SetShowsEdges(false);
    EXPECT_EQ(NoxPickNearest(*support, At(48, 0))->GetHit().kind, NoxPickHit::Kind::Face);
}

TEST_F(Scene, ThePlaneIsPickedBeforeTheSpaceAndItsLaterChildrenFirst) {
    NoxRep& cube = AddCube({}, 200);
    // Without an offset, the plane's origin is the middle of its viewport, so plane coordinates
    // agree with the y and z given to Pick.
    auto* const plane = new Nox2DViewpoint({}, Nox2DViewpoint::kPixelZoom);
    support->AddViewpoint(*plane, true);
    const auto bag = NoxMakeRep<Nox2DBagRep>();
    plane->AddRep(*bag);
    // The outline dips to y = 10 at x = 30, so (30, 30) is in the notch and falls through to the
    // cube.
    const std::vector<NoxMathPoint2Df> notched{{60, 60}, {30, 10}, {0, 60}, {0, 0}, {60, 0}};
    NoxRep& polygon = bag->AddNewChild<Nox2DPolygonRep>(notched, true);
    // Overlaps the polygon between x = 50 and 60. Added later, the text is in front there.
    NoxRep& text = bag->AddNewChild<Nox2DAnnotationTextRep>(NoxMathPoint2Df(50, 10), "élan");

    EXPECT_EQ(Pick(5, 30), &polygon);
    EXPECT_EQ(Pick(30, 30), &cube) << "in the notch";
    EXPECT_EQ(Pick(55, 10), &text);
    // Four characters of 7 pixels reach from x = 50 to 78, so 77 hits and 80 does not. Counted by
    // bytes, the text would reach 85.
    EXPECT_EQ(Pick(77, 10), &text);
    EXPECT_EQ(Pick(80, 10), &cube) << "four characters, though five bytes";
    plane->SetViewport({0, 0, 400, 100});
    EXPECT_EQ(Pick(5, 30), &cube);
    // The middle of the viewport is now 50 pixels above the bottom. The aim is 80 above it, so it
    // meets the plane at y = 30, the same point of the polygon as before.
    EXPECT_EQ(Pick(5, -120), &polygon) << "a viewport counts from the bottom";
}

TEST_F(Scene, ATrapJudgesByTheGeometryAndNotByItsBounds) {
    NoxRep& inside = AddCube({0, -50, -50}, 20);
    NoxRep& crossing = AddCube({0, -100, 0}, 20);
    NoxRep& inTheNotch = AddCube({0, 50, 50}, 20);
    NoxRep& offScreen = AddCube({0, 900, 0}, 20);
    // Reaches 150 to each side and so surrounds the whole trap: no corner of it lies inside, yet
    // it counts as intersecting.
    NoxRep& around = AddCube({-500, 0, 0}, 300);
    // Both ends lie in the L, but y + z = 10 along the line, so it passes through the notch, at
    // (5, 5) for one. The next line has y + z = -10 and stays inside throughout.
    NoxRep& cutsTheCorner = model->AddNewChild<Nox3DLineRep>(NoxMathPointf(0, -20, 30), NoxMathPointf(0, 30, -20));
    NoxRep& missesTheCorner = model->AddNewChild<Nox3DLineRep>(NoxMathPointf(0, -30, 20), NoxMathPointf(0, 20, -30));
    const auto trap = [this](NoxTrapRule rule) {
        // The square from -100 to 100 without its quarter of positive y and z. A cube in that
        // quarter is within the bounds of the L and still outside it.
        const std::vector shapeOfAnL{At(-100, -100), At(100, -100), At(100, 0), At(0, 0), At(0, 100), At(-100, 100)};
        return Leaves(NoxPickArea(*support, {shapeOfAnL, rule}));
    };
    using testing::ElementsAre;
    EXPECT_THAT(trap(NoxTrapRule::Inside), ElementsAre(&inside, &missesTheCorner));
    EXPECT_THAT(trap(NoxTrapRule::Intersecting),
                ElementsAre(&inside, &crossing, &around, &cutsTheCorner, &missesTheCorner));
    EXPECT_THAT(trap(NoxTrapRule::Outside), ElementsAre(&inTheNotch, &offScreen));
    EXPECT_THAT(trap(NoxTrapRule::NotInside), ElementsAre(&crossing, &inTheNotch, &offScreen, &around, &cutsTheCorner));
    EXPECT_THAT(Leaves(NoxPickBox(*support, At(52, 51), {1, 1})), ElementsAre(&inTheNotch, &around));
}

TEST_F(Scene, ATrapBesideTheViewpointsRectangleHasAllOfItOutside) {
    // Leaves the left half of the support, pixels x 0 to 200. The trap below covers x 250 to 350,
    // where the viewpoint shows nothing, so the cube counts as outside.
    space->SetViewport({0, 0, 200, 400});
    NoxRep& cube = AddCube({}, 20);
    const auto trap = [this](NoxTrapRule rule) {
        return Leaves(NoxPickArea(*support, NoxTrap::Rectangle(At(50, 50), At(150, -50), rule)));
    };
    EXPECT_THAT(trap(NoxTrapRule::Outside), testing::ElementsAre(&cube));
    EXPECT_THAT(trap(NoxTrapRule::NotInside), testing::ElementsAre(&cube));
    EXPECT_THAT(trap(NoxTrapRule::Intersecting), testing::IsEmpty());
}

TEST_F(Scene, ATrapTakesAnObjectOfSeveralPartsOnceAndOnlyWhole) {
    model->SetNewId(NoxModelIdentificator(support.get()));
    auto& object = model->AddNewChild<Nox3DBagRep>();
    // The identifier makes the bag one object, so its two cubes are taken together. The first trap
    // holds one of them whole and must still give nothing; the second holds both and gives a
    // single pick.
    object.SetNewId(NoxModelIdentificator(space.get()));
    object.AddChild(*MakeCube({0, -50, 0}, 20));
    object.AddChild(*MakeCube({0, 50, 0}, 20));
    EXPECT_THAT(NoxPickArea(*support, NoxTrap::Rectangle(At(-90, -90), At(0, 90))), testing::IsEmpty());
    EXPECT_EQ(NoxPickArea(*support, NoxTrap::Rectangle(At(-90, -90), At(90, 90))).size(), 1U);
}

TEST_F(Scene, ATrapCanLeaveOutWhatIsCoveredEvenByWhatCannotBePicked) {
    // It cannot be picked but still covers: y and z from -30 to 30, up to x = 80. The small cube
    // straight behind it is hidden completely.
    AddCube({50, 0, 0}, 60).SetPickMode(true);
    AddCube({-50, 0, 0}, 20);
    // Spans y 15 to 35, so the strip from 30 to 35 looks out beside the large cube.
    NoxRep& peeping = AddCube({-50, 25, 0}, 20);
    // Lies on the covering face itself, at x = 50 + 30, which must not count as being covered.
    NoxRep& onFace = model->AddNewChild<Nox3DLineRep>(NoxMathPointf(80, -9, 0), NoxMathPointf(80, 9, 0));
    NoxTrap trap = NoxTrap::Rectangle(At(-90, -90), At(90, 90));
    EXPECT_EQ(NoxPickArea(*support, trap).size(), 3U);
    trap.withoutCovered = true;
    EXPECT_THAT(Leaves(NoxPickArea(*support, trap)), testing::ElementsAre(&peeping, &onFace));
}

TEST_F(Scene, ASharedRepresentationTakesItsHighlightColourAndFilterFromEachPath) {
    auto& left = model->AddNewChild<Nox3DBagRep>();
    auto& right = model->AddNewChild<Nox3DBagRep>();
    NoxRep& shared = *MakeCube({}, 20);
    left.AddChild(shared);
    right.AddChild(shared);
    shared.SetColorRGBA(1, 0, 0);
    // Colour inheritance is set here and on the right bag but not on the left one, so the cube
    // draws with its own 1 under the left and with 2 under the right.
    shared.SetInheritanceMode(NoxInheritance::kColor);
    right.SetColorRGBA(2, 0, 0);
    right.SetInheritanceMode(NoxInheritance::kColor);
    space->SetHighlightSource(NoxHighlight::Selected, [&] {
        NoxRepPath face(std::vector<NoxRep*>{model.get(), &right, &shared});
        // Marks one face on the path through the right bag. The left path draws its six faces
        // first, so the mark falls at position 6 + 4 = 10 and nowhere on the left.
        face.GetSubElementList() = {4};
        return std::vector{face};
    });

    std::string reds;
    std::string marks;
    FaceRender render(*support, [&](NoxRender& at) {
        reds += std::to_string(at.GetCurrentAttribute().GetDisplayColor().red);
        marks += at.GetHighlight() == NoxHighlight::Selected ? '#' : '.';
    });
    support->Draw(render);
    EXPECT_EQ(reds, "111111222222");
    EXPECT_EQ(marks, "..........#.");

    // The filter refuses whatever it is asked about, yet the right path is still drawn: only the
    // left bag, which now has an identifier, drops out.
    left.SetNewId(NoxModelIdentificator(space.get()));
    reds.clear();
    {
        // Works for as long as it lives, so the drawing has to happen inside these braces.
        const NoxRepFilter refuseAll([](const NoxRep&) { return false; });
        support->Draw(render);
    }
    EXPECT_EQ(reds, "222222");
}

TEST_F(Scene, AWalkOutlivesTheDestructionOfWhatItIsDrawing) {
    for (const bool wholeBag : {false, true}) {
        auto& bag = model->AddNewChild<Nox3DBagRep>();
        for (int index = 0; index < 100; ++index) {
            bag.AddChild(*MakeCube({0, index, 0}, 1));
        }
        int faces = 0;
        FaceRender render(*support, [&](NoxRender& at) {
            // Destroys the cube on top of the stack, or the whole bag, in the middle of drawing
            // it. The call comes again for the faces that follow, so the walk must keep what it is
            // drawing until it leaves it.
            ++faces;
            (wholeBag ? &bag : at.GetRepStack().back())->Destroy();
        });
        support->Draw(render);
        // A cube that has been started gives its six faces in either case. Destroying cubes one by
        // one leaves the others to come, 100 * 6 = 600; destroying the bag ends the walk after the
        // first cube.
        EXPECT_EQ(faces, wholeBag ? 6 : 600);
    }
}

TEST_F(Scene, ReframingFitsWhatIsShownAndNotWhatEscapesCulling) {
    AddCube({0, 1000, 0}, 20);
    // Belongs to the space that is not shown, so it must not pull the frame towards y = -5000. The
    // next cube is left out for escaping culling.
    AddCube({0, -5000, 0}, 20).SetShowMode(true);
    AddCube({0, 5000, 0}, 20).SetBoundingElement({.center = {}, .escapesCulling = true});
    int modifications = 0;
    AddCallback(model.get(), space.get(), NoxViewpoint::VIEWPOINT_MODIFIED, [&] { ++modifications; });
    space->SetProjectionType(NoxProjectionType::Perspective);
    space->Reframe(100, 400);
    // One for the change of projection and one for the reframing.
    EXPECT_EQ(modifications, 2);
    EXPECT_LT(space->GetTarget().DistanceTo({0, 1000, 0}), 1e-6);
    // In a window 100 wide and 400 high, the width sets the limit. The cube's right edge must come
    // beyond 75, so that the cube fills the view, and stay below 100, so that it fits.
    EXPECT_THAT(space->ComputePixelFromModel({10, 1010, 0}, 100, 400).x,
                testing::AllOf(testing::Gt(75), testing::Lt(100)));

    Nox2DViewpoint plane;
    const auto line = NoxMakeRep<Nox2DLineRep>(NoxMathPoint2Df(0, 0), NoxMathPoint2Df(250, 250));
    plane.AddRep(*line);
    plane.Reframe(250, 250);
    // Pixels count from the top, so the model's origin at the bottom left is pixel row 250.
    EXPECT_EQ(plane.ComputePixelFromModel({0, 0}, 250, 250), NoxMathPoint2D(0, 250));
    EXPECT_EQ(plane.ComputeModelFromPixel({250, 0}, 250, 250), NoxMathPoint2D(250, 250));
}

TEST_F(Scene, ADyingViewpointSaysSoLeavesItsSupportAndFreesNoRepresentation) {
    auto other = NoxNew<Nox3DViewpoint>();
    other->AddRep(*model);
    // Added without a detached copy, so the support holds no reference, and the reset below lets
    // the viewpoint die.
    support->AddViewpoint(*other);
    int deaths = 0;
    AddCallback(model.get(), other.get(), Nox3DViewpoint::VIEWPOINT3D_DESTROYED, [&] { ++deaths; });
    other.reset();
    EXPECT_EQ(deaths, 1);
    // The support and the model both forget the dead viewpoint, while the model itself lives on in
    // the other one.
    EXPECT_THAT(support->GetViewpoints(), testing::ElementsAre(space.get()));
    EXPECT_THAT(model->GetViewpoints(), testing::ElementsAre(space.get()));
}
