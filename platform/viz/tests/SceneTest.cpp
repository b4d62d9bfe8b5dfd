#include "Nox3DBoundingBoxRender.h"
#include "Nox3DWireReps.h"
#include "NoxCheck.h"
#include "NoxPick.h"
#include "NoxPickPath.h"
#include "NoxSupport.h"
#include "ViewerFixture.h"

#include <random>

using viewer_test::MakeCube;

namespace {

/// 400 by 400 pixels that look along -X, a unit to a pixel.
struct Scene : testing::Test {
    Scene() {
        space->SetOrigin({200, 0, 0});
        space->SetFocus(200);
        space->SetAngle(45);
        space->AddRep(*model);
        support->AddViewpoint(*NoxHandle(space).detach());
    }

    static NoxMathPoint2D At(double y, double z) { return {200 + y, 200 - z}; }

    NoxRep& AddCube(const NoxMathVector& center, double side) {
        NoxRep& cube = *MakeCube(center, side);
        model->AddChild(cube);
        return cube;
    }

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

} // namespace

TEST_F(Scene, ABagDestroysOnlyTheChildrenThatItLeavesWithoutAParent) {
    auto& bag = model->AddNewChild<Nox3DBagRep>();
    const NoxWeak<NoxRep> own = &bag.AddNewChild<Nox3DBagRep>();
    const NoxWeak<NoxRep> shared = &AddCube({}, 10);
    bag.AddChild(*shared.get());
    bag.AddChild(*shared.get());
    EXPECT_EQ(bag.GetChildCount(), 2);

    bag.AddChild(*model);
    EXPECT_EQ(NoxTakeCheckFailures().size(), 1U) << "a cycle is refused";

    bag.Destroy();
    EXPECT_FALSE(own);
    EXPECT_THAT(model->GetChildren(), testing::ElementsAre(shared.get()));
    shared->Destroy();
    EXPECT_EQ(model->GetChildCount(), 0);
}

TEST_F(Scene, AVeryDeepOneIsPickedAndDestroyedWithoutRecursion) {
    NoxRep* const cube = MakeCube({}, 10);
    NoxRep* top = cube;
    for (int level = 0; level < 50'000; ++level) {
        auto* const bag = new Nox3DBagRep;
        bag->AddChild(*top);
        top = bag;
    }
    model->AddChild(*top);
    EXPECT_EQ(Pick(0, 0), cube);
}

TEST_F(Scene, APickGivesThePointTheNormalAndTheFaceUnderAnyPlacement) {
    AddCube({0, 0, 50}, 20);
    model->SetMatrix(NoxMathTransformation(NoxPIBY2, NoxMathLine(NoxMathO, NoxMathJ)));
    const std::optional<NoxPickPath> pick = NoxPickNearest(*support, At(2, 3));
    ASSERT_TRUE(pick);
    EXPECT_LT(pick->GetGlobalIntersection().DistanceTo({60, 2, 3}), 1e-3);
    EXPECT_NEAR(pick->GetGlobalNormal().x, 1, 1e-5);
    EXPECT_EQ(pick->GetCurrentSubElement(), 5) << "the cube's own +Z";
}

TEST_F(Scene, APickIsExactOnFacesAndLenientOnLines) {
    auto& ball = model->AddNewChild<NoxSurfacicRep>(NoxSurfaceGeometry::GetUnitSphere());
    ball.SetMatrix({NoxMath3x3Matrix::Diagonal({100, 100, 100}), {}});
    NoxRep& line = model->AddNewChild<Nox3DLineRep>(NoxMathPointf(0, 100, -50), NoxMathPointf(0, 100, 50));
    EXPECT_EQ(Pick(30, 30), &ball);
    EXPECT_EQ(Pick(45, 45), nullptr);
    EXPECT_EQ(Pick(102, 0), &line);
    EXPECT_EQ(Pick(105, 0), nullptr);
}

TEST_F(Scene, EachSpaceShowsItsOwnAndNeitherWhatIsShowFree) {
    NoxRep& shown = AddCube({0, -50, 0}, 20);
    auto& hiddenBag = model->AddNewChild<Nox3DBagRep>();
    NoxRep& inside = *MakeCube({}, 20);
    hiddenBag.AddChild(inside);
    hiddenBag.SetShowMode(true);
    NoxRep& nowhere = AddCube({0, 50, 0}, 20);
    nowhere.SetShowMode(true);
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
            chosen->first->SetMatrix({NoxMath3x3Matrix::Diagonal({kSide, kSide, kSide}), center});
            chosen->second = center;
        } else {
            chosen->first->Destroy();
            cubes.erase(chosen);
        }
        const NoxMathVector aim = cubes[random() % cubes.size()].second;
        const auto depth = [&](const auto& cube) {
            const NoxMathVector off = cube.second - aim;
            return std::abs(off.y) < kSide / 2 && std::abs(off.z) < kSide / 2 ? cube.second.x : -1000;
        };
        ASSERT_EQ(Pick(aim.y, aim.z), std::ranges::max(cubes, {}, depth).first) << "step " << step;
    }
}

TEST_F(Scene, APickAndASmallTrapVisitOnlyWhatIsNear) {
    int visits = 0;
    for (int index = 0; index < 8000; ++index) {
        model->AddNewChild<CountedCube>(NoxMathVector(index / 400, index / 20 % 20, index % 20) * 5, visits);
    }
    EXPECT_NE(Pick(50, 50), nullptr);
    EXPECT_LT(std::exchange(visits, 0), 10);
    EXPECT_EQ(NoxPickArea(*support, NoxTrap::Rectangle(At(48, 48), At(52, 52))).size(), 20U);
    EXPECT_LT(visits, 100);
}

TEST_F(Scene, TheBoundingBoxIsThatOfTheGeometryInTheFrameGiven) {
    AddCube({100, 0, 0}, 20);
    const NoxMathTransformation frame(NoxPI / 4, NoxMathLine(NoxMathO, NoxMathK));
    model->SetMatrix(frame);
    Nox3DBoundingBoxRender render(*support, frame);
    model->Draw(render);
    EXPECT_LT(render.GetBoundingBox().GetLow().DistanceTo({90, -10, -10}), 1e-3);
    EXPECT_LT(render.GetBoundingBox().GetHigh().DistanceTo({110, 10, 10}), 1e-3);
}
