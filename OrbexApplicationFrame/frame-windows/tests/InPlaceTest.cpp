#include "FrameTest.h"
#include "NoxInPlaceTransformation.h"

namespace {

TEST_F(FrameTest, TheSitesOfAPathAreComposedFromTheTopDown) {
    Open(R"(
        Part "Root"
          Assembly "Outer" at=100,0,0 turn=0,0,90
            Assembly "Inner" at=10,0,0
              Box "Leaf" at=1,2,3)");
    const NoxMathPoint origin = ComputePathInPlaceTransformation(*GetPath("Root/Outer/Inner/Leaf")) * NoxMathPoint();
    EXPECT_NEAR((origin - NoxMathPoint(100, 10, 0)).Norm(), 0, 1e-6);
}

} // namespace
