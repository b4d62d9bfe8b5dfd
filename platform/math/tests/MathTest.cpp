/*
 * Checks the math types through their public operations, with expected values that can be worked
 * out by hand. The cases lean on the edges of the domain: zero, NaN and infinite input, lengths
 * whose squares overflow or underflow, angles near 0 and pi, and matrices without an inverse.
 * Exact comparison is used where the result must carry no rounding, and Near or a tolerance
 * elsewhere.
 */
#include "NoxMath.h"

#include "Nox4x4Matrix.h"
#include "NoxMathInputError.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The sizes leave room for three and twelve floats and nothing else, neither padding nor a virtual
// table pointer.
static_assert(sizeof(NoxMathPointf) == 12 && sizeof(NoxMathTransformationf) == 48);

// The type is deduced from `actual` alone, which lets callers write `expected` as a braced list. A
// NaN distance fails the comparison.
template <class Value>
testing::AssertionResult Near(const Value& actual, const std::type_identity_t<Value>& expected,
                              double tolerance = 1e-9) {
    const double distance = (actual - expected).Norm();
    return distance <= tolerance ? testing::AssertionSuccess() : testing::AssertionFailure() << "off by " << distance;
}

TEST(Direction, IsAUnitVectorWhateverItIsMadeFrom) {
    EXPECT_EQ(NoxMathDirection(0, 0, 0), NoxMathI);
    EXPECT_EQ(NoxMathDirection2D(0, 0), NoxMathI2D);
    EXPECT_EQ(NoxMathDirection(kNaN, 1, 0), NoxMathI);
    EXPECT_EQ(NoxMathDirection(0, kInfinity, 0), NoxMathI);
    // The square of 1e-300 underflows to 0, so this passes only because Normalized divides by the
    // largest coordinate first. The next case does the same for overflow.
    EXPECT_EQ(NoxMathDirection(0, 1e-300, 0), NoxMathJ);
    EXPECT_EQ(NoxMathDirection(0, 0, -1e300), -NoxMathK);
    // The unit vector has to be taken in double, since 1e300 does not fit a float.
    EXPECT_EQ(NoxMathDirectionf(NoxMathVector(0, 1e300, 0)), NoxMathJf);
    EXPECT_EQ(NoxMathDirection(3, 4, 0), NoxMathVector(0.6, 0.8, 0));
    // A float direction has length 1 only to float precision, so widening must normalize again to
    // reach 1e-15.
    EXPECT_NEAR(NoxMathDirection(NoxMathDirectionf(1, 2, 3)).Norm(), 1, 1e-15);
}

TEST(Angle, IsExactlyZeroForEqualDirectionsAndZeroVectors) {
    const NoxMathVector v(0.1, -0.7, 0.3);
    for (const double length : {1e-9, 0.3, 1.0, 7.0, 1e11}) {
        EXPECT_EQ(v.AngleTo(v * length), 0);
        // The angle must be exactly 0 here: a tiny positive remainder would turn into almost 2 pi
        // for one of the two axis senses.
        EXPECT_EQ(v.AngleTo(v * length, NoxMathK), 0);
        EXPECT_EQ(v.AngleTo(v * length, -NoxMathK), 0);
        EXPECT_EQ(v.AngleTo(v * -length), NoxPI);
    }
    EXPECT_EQ(NoxMathVector(-1, -1, -1).AngleTo({}), 0);
    EXPECT_EQ(NoxMathVector2Df().AngleTo({-1, -1}), 0);
}

TEST(Angle, IsSignedDegreesInThePlaneAndRadiansAboutAnAxis) {
    EXPECT_DOUBLE_EQ(NoxMathI2D.AngleTo({0, 2}), 90);
    EXPECT_DOUBLE_EQ(NoxMathI2D.AngleTo({-1, -1}), -135);
    EXPECT_DOUBLE_EQ(NoxMathI.AngleTo(NoxMathJ, NoxMathK), NoxPIBY2);
    // The cross product K points against the axis -K, so the result is 2 pi - pi / 2.
    EXPECT_DOUBLE_EQ(NoxMathI.AngleTo(NoxMathJ, -NoxMathK), 3 * NoxPIBY2);
    // The cosine of this angle rounds to 1; only the sine still carries it.
    EXPECT_DOUBLE_EQ(NoxMathI.AngleTo({1, 1e-12, 0}), 1e-12);
    EXPECT_TRUE(AreDirectionsColinears(NoxMathDirectionf(1, 2, 3), NoxMathDirectionf(-2, -4, -6), 1e-6));
    EXPECT_FALSE(NoxMathVector2D(1e-9, 0).IsParallel({1e-9, 1e-9}));
}

TEST(Plane, HasARightHandedFrameAndMeetsLinesThatAreNotParallel) {
    // The first normal is too close to X, so the plane derives its first direction from J; the
    // other two start from I.
    for (const NoxMathVector& normal : {NoxMathVector(-5, 0, 0), NoxMathVector(0, 2, 0), NoxMathVector(1, 2, 3)}) {
        const NoxMathPlane plane({1, 1, 1}, normal);
        EXPECT_TRUE(Near(plane.GetFirstDirection().Cross(plane.GetSecondDirection()), normal.Normalized()));
        EXPECT_NEAR(plane.Distance(plane.GetOrigin() - normal), normal.Norm(), 1e-12);
        EXPECT_FALSE(NoxInterPlnLn(plane, NoxMathLine(NoxMathO, plane.GetSecondDirection())));
    }
    const NoxMathPlane raised({0, 0, 2}, {2, 0, 0}, {1, 1, 0});
    // The line starts 2 above the plane and its unit direction climbs by 1 / sqrt(2), so the
    // parameter is -2 * sqrt(2) and the point (0, 0, 4) - (2, 0, 2).
    EXPECT_TRUE(Near(NoxInterPlnLn(raised, NoxMathLine({0, 0, 4}, {1, 0, 1})).value(), {-2, 0, 2}));
    EXPECT_EQ(raised.Project({3, 4, -5}), NoxMathPoint(3, 4, 2));
}

TEST(InputError, ComesOnlyFromConstructionsWithoutAResult) {
    // The third direction lies in the plane of the first two, so this system spans no volume and
    // cannot be inverted.
    const NoxMathAxis flat(NoxMathO, NoxMathI, NoxMathJ, {1, 1, 0});
    EXPECT_THROW(NoxMathLine(NoxMathO, NoxMathVector()), NoxMathInputError);
    EXPECT_THROW(NoxMathPlane(NoxMathO, NoxMathVector(kNaN, 0, 0)), NoxMathInputError);
    EXPECT_THROW(NoxMathPlane(NoxMathO, NoxMathI, -NoxMathI), NoxMathInputError);
    EXPECT_THROW(NoxMathTransformation(flat, NoxMathOIJK), NoxMathInputError);
    EXPECT_THROW(NoxMathTransformation(NoxMathOIJK, flat), NoxMathInputError);
    EXPECT_THROW(NoxMathTransformation{flat}, NoxMathInputError);
    EXPECT_THROW(NoxMathTransformation2D(NoxMathAxis2D(NoxMathO2D, {1, 1}, {-2, -2})), NoxMathInputError);
    EXPECT_EQ(NoxMathTransformation::GetDirections(flat).GetColumn(2), NoxMathVector(flat.GetThirdDirection()));
    EXPECT_THROW(Nox4x4Matrix(flat).Inverse(), NoxMathInputError);
    // An outer product has rank one, though rounding may leave its determinant slightly off 0. The
    // diagonal matrix below is invertible, yet its determinant, 1e-60, underflows to 0 in float.
    EXPECT_FALSE(NoxMath2x2Matrix::OuterProduct({0.1, 0.3}, {0.7, 0.9}).TryInverse());
    EXPECT_TRUE(NoxMath3x3Matrixf::Diagonal({1e-20, 1e-20, 1e-20}).TryInverse());
}

TEST(Box, StartsEmptyAndStaysFlat) {
    NoxMathBox box;
    box.AddInside(NoxMathBox());
    box.AddInside(NoxMathPoint(kNaN, 0, 0));
    EXPECT_TRUE((NoxMathTransformation(NoxMathI) * box).IsEmpty());
    EXPECT_FALSE(box.Contains(NoxMathO));
    // The corners come in mixed order, and the box sorts them per coordinate. It has no thickness
    // in Z, which does not make it empty.
    box.AddInside(NoxMathBox({3, 1, 5}, {1, 2, 5}));
    EXPECT_EQ(box.GetLow(), NoxMathPoint(1, 1, 5));
    EXPECT_EQ(box.GetSize(), NoxMathVector(2, 1, 0));
    // The boxes share only the corner (3, 2, 5), and touching counts.
    EXPECT_TRUE(box.Intersects(NoxMathBox({3, 2, 5}, {9, 9, 9})));
    EXPECT_FALSE(box.Intersects(NoxMathBox()));
}

TEST(Transformation, AppliesTheRightFactorFirstAndTurnsByTheRightHand) {
    const NoxMathTransformation turn(NoxPIBY2, NoxMathLine({1, 0, 0}, NoxMathK));
    const NoxMathTransformation shift(NoxMathVector(2, 0, 0));
    // The shift takes the origin to (2, 0, 0), and the quarter turn about x = 1 then takes that to
    // (1, 1, 0).
    EXPECT_TRUE(Near(turn * shift * NoxMathO, {1, 1, 0}));
    EXPECT_TRUE(Near(turn * shift * NoxMathI, NoxMathJ));
    EXPECT_TRUE(Near(NoxMathTransformation2D(NoxPIBY2, NoxMathPoint2D(1, 0)) * NoxMathPoint2D(2, 0), {1, 1}));
    // Mirroring in the plane z = 1 sends height 4 to 2 * 1 - 4 = -2.
    EXPECT_TRUE(Near(NoxMathTransformation(NoxMathPlane({0, 0, 1}, NoxMathK)) * NoxMathPoint(1, 2, 4), {1, 2, -2}));
}

TEST(Transformation, CarriesOneAxisSystemOntoAnother) {
    const NoxMathAxis from({1, 2, 3}, NoxMathJ, {1, 1, 0}, NoxMathK);
    const NoxMathAxis to({-4, 0, 9}, NoxMathK, NoxMathI, NoxMathJ);
    const NoxMathAxis moved = NoxMathTransformation(from, to) * from;
    EXPECT_TRUE(Near(moved.GetOrigin(), to.GetOrigin()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near(moved.GetDirection(i), to.GetDirection(i)));
    }
    const std::array<double, 12> columnsThenTranslation{0, 0, 1, 1, 0, 0, 0, 1, 0, -4, 0, 9};
    EXPECT_EQ(NoxMathTransformation(NoxMathOIJK, to).GetCoefficients(), columnsThenTranslation);
}

TEST(Transformation, KeepsNormalsOutsideUnderAMirroringStretch) {
    const NoxMathTransformation stretch(NoxMath3x3Matrix::Diagonal({-2, 1, 1}), {});
    // Normals follow the inverse transpose: (1, 1, 0) becomes (-0.5, 1, 0), parallel to (-1, 2,
    // 0). Multiplying by the matrix itself would give (-2, 1, 0).
    EXPECT_TRUE(Near(stretch.TransformNormal({1, 1, 0}), NoxMathDirection(-1, 2, 0)));
}

TEST(Rotation, IsRecoveredFromTinyAnglesToAHalfTurn) {
    const NoxMathLine line({10, -20, 30}, {1, 2, -3});
    for (const double angle : {1e-6, 0.5, -0.5, 2.0, NoxPI - 1e-9, -(NoxPI - 1e-9), NoxPI}) {
        SCOPED_TRACE(angle);
        const NoxMathRotation found = NoxMathTransformation(angle, line).IsRotation().value();
        // A turn of -0.5 is found as 0.5 about the reversed axis, so only the product of angle and
        // axis can be compared.
        EXPECT_TRUE(Near(found.angle * found.line.GetDirection(), angle * line.GetDirection(), 1e-12));
        // The tolerance is wider because finding the centre divides by the tangent of half the
        // angle, which magnifies rounding at 1e-6.
        EXPECT_LT(line.Distance(found.line.GetOrigin()), 1e-6);
    }
}

TEST(Rotation, IsToldFromOtherMotionsAfterALongDrag) {
    const NoxMathLine line({100, 0, 50}, {1, 1, 1});
    NoxMathTransformation total;
    for (int step = 0; step < 10000; ++step) {
        total = NoxMathTransformation(1e-4, line) * total;
    }
    EXPECT_NEAR(total.IsRotation().value().angle, 1, 1e-9);
    // What remains is the identity but for rounding, and its angle is too small to count as a
    // turn.
    EXPECT_FALSE((total.Inverse() * total).IsRotation());
    EXPECT_FALSE((NoxMathTransformation(0.01 * line.GetDirection()) * total).IsRotation());
    EXPECT_FALSE(NoxMathTransformation(NoxMathI).IsRotation());
    EXPECT_FALSE(NoxMathTransformation(NoxMathPlane()).IsRotation());
}

TEST(Matrix4x4, ReadsColumnsAndIsCopiedWithoutItsCount) {
    const std::array<float, 16> values{0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 5, 6, 7, 1};
    auto* counted = new Nox4x4Matrix(values);
    counted->AddRef();
    auto* copy = new Nox4x4Matrix(*counted);
    *copy = *counted;
    EXPECT_EQ(copy->GetValues(), values);
    // The columns are Y, X and 2 * Z with translation (5, 6, 7), so (1, 2, 3) maps to (2 + 5, 1 +
    // 6, 6 + 7).
    EXPECT_EQ(copy->multiply(NoxMathPointf(1, 2, 3)), NoxMathPointf(7, 7, 13));
    EXPECT_TRUE((counted->Inverse() * *copy).IsIdentity());
    // The source holds two references by now, so reaching 0 after one release shows that neither
    // copying nor assigning took over its count.
    EXPECT_EQ(copy->Release(), 0U);
    counted->Release();
    counted->Release();
}

} // namespace
