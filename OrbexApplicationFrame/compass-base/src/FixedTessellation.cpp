#include "FixedTessellation.h"

#include "NoxRender.h"

#include <algorithm>
#include <cmath>

namespace nox::compass {
namespace {

/// Angles of the tessellation are counted in thousandths of a turn.
constexpr double kThousandthOfTurn = 2 * NoxPI / 1000;
/// No step is finer than four of them, give or take this much.
constexpr double kFinestStep = 4 * kThousandthOfTurn;
constexpr double kFinestStepMargin = 0.001;
constexpr float kHalfThousand = 500;
/// Every curve gets a few points more than its sweep needs.
constexpr double kExtraPoints = 5;
/// For a curve too small to be seen, or with a sweep that is no number.
constexpr int kSmallCurvePoints = 7;
constexpr int kLeastArcPoints = 2;
constexpr int kLeastSectorVertices = 3;
/// A sweep of many turns is drawn no finer than this.
constexpr int kMostPoints = 1000;

/// 0 when the circumference does not exceed the accuracy.
int CountFromAccuracy(double radius, double sweep) {
    const double accuracy = NoxGet3DFixedAccuracy();
    const double circumference = 2 * NoxPI * radius;
    if (!(circumference > accuracy) || !std::isfinite(circumference) || !std::isfinite(sweep)) {
        return 0;
    }
    double step = 2 * std::acos(1 - accuracy / circumference);
    if (kFinestStep - step > -kFinestStepMargin) {
        step = kFinestStep;
    }
    const float perTurn = kHalfThousand / static_cast<float>(step / kThousandthOfTurn + 0.5);
    const double count = sweep * perTurn / (2 * NoxPI) + kExtraPoints;
    return static_cast<int>(std::clamp(count, 0.0, static_cast<double>(kMostPoints)));
}

} // namespace

int CountArcPoints(double radius, double sweep) {
    const int count = CountFromAccuracy(radius, sweep);
    return count < kLeastArcPoints ? kSmallCurvePoints : count;
}

int CountSectorVertices(double radius, double sweep) {
    const int count = CountFromAccuracy(radius, sweep);
    return count < kLeastSectorVertices ? kSmallCurvePoints : count;
}

} // namespace nox::compass
