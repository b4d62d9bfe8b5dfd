/*
 * Checks that the placement of a path is composed from the sites above its leaf, and that a plane
 * offered through an interface can be found by name or identifier and placed by such a path.
 */
#include "FrameTest.h"
#include "NoxIPlaneForNormalView.h"
#include "NoxInPlaceTransformation.h"
#include "NoxMathPlane.h"

namespace {

TEST_F(FrameTest, TheSitesOfAPathAreComposedFromTheTopDown) {
    Open(R"(
        Part "Root"
          Assembly "Outer" at=100,0,0 turn=0,0,90
            Assembly "Inner" at=10,0,0
              Box "Leaf" at=1,2,3)");
    // The leaf's own place (1, 2, 3) does not count. The zero point goes to (10, 0, 0) in Inner,
    // the quarter turn of Outer makes that (0, 10, 0), and its shift gives (100, 10, 0).
    const NoxMathPoint origin = ComputePathInPlaceTransformation(*GetPath("Root/Outer/Inner/Leaf")) * NoxMathPoint();
    EXPECT_NEAR((origin - NoxMathPoint(100, 10, 0)).Norm(), 0, 1e-6);
}

/// A plane of another library, at 5 above the XY plane of its object.
class Face final : public NoxIPlaneForNormalView {
    NOX_CLASS(Face, NoxBaseUnknown, NoxIPlaneForNormalView);

    HRESULT GetPointAndNormal(NoxMathPoint& point, NoxMathVector& normal) override {
        point = {0, 0, 5};
        normal = {0, 0, 1};
        return S_OK;
    }
    HRESULT GetPlane(NoxMathPlane& plane) override {
        plane = NoxMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
        return S_OK;
    }
};

TEST_F(FrameTest, AnOfferedPlaneIsKnownByItsPublishedIdentifierAndFollowsItsPath) {
    const NoxMetaClass* const type = NoxMetaClass::Find("NoxIPlaneForNormalView");
    ASSERT_TRUE(type);
    // Name and identifier must lead to the same meta class object.
    EXPECT_EQ(type, NoxMetaClass::Find(IID::Parse("8C04EE1B-5165-0000-0280-020F32000000")));
    Open(R"(
        Part "Root"
          Assembly "Site" at=100,0,0
            Box "Leaf")");
    const NoxHandle<Face> face = NoxNew<Face>();
    const NoxIPlaneForNormalView_var offered = NoxQuery<NoxIPlaneForNormalView>(face.get());
    ASSERT_TRUE(offered);
    NoxMathPlane plane;
    offered->GetPlane(plane);
    // The face gives its plane in the object's own coordinates, so (0, 0, 5) moves with the site
    // to (100, 0, 5).
    const NoxMathPoint origin = ComputePathInPlaceTransformation(*GetPath("Root/Site/Leaf")) * plane.GetOrigin();
    EXPECT_NEAR((origin - NoxMathPoint(100, 0, 5)).Norm(), 0, 1e-6);
}

} // namespace
