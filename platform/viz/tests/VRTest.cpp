/*
 * Checks the path of device values from a posted event to its follower, and the calibration that
 * turns such values into a transformation.
 */
#include "NoxApplication.h"
#include "NoxInteraction.h"
#include "NoxVR.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The axes come first, four values apiece, and the shift last, so x, y and z sit at indices 12 to
// 14.
NoxVRValues Translation(float x, float y, float z) {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

TEST(VRTest, TheNewestValuesOfAnEventReachItsFollowerOnceAtTheNextIdle) {
    auto application = NoxNew<NoxApplication>("VRTest");
    NoxVRManager::InstallDriver({"SpaceDaemon", {"INCREMENT_EVENT", "POSITION_EVENT"}});
    EXPECT_EQ(NoxNew<NoxVRManager>()->GetDriverList().size(), 1U);
    std::vector<float> heard;
    auto* const dispatcher = new NoxVRDispatcherOnIdle;
    dispatcher->Follow("INCREMENT_EVENT", [&](const NoxVRValues& values) { heard.push_back(values[12]); });
    {
        const NoxInteraction interaction;
        // Posts within one interaction are not added up: the follower hears 2, not 3. Nobody
        // follows the second kind of event, so its 9 is not heard.
        NoxVRManager::Post("INCREMENT_EVENT", Translation(1, 0, 0));
        NoxVRManager::Post("INCREMENT_EVENT", Translation(2, 0, 0));
        NoxVRManager::Post("POSITION_EVENT", Translation(9, 0, 0));
    }
    { const NoxInteraction interaction; }
    // The empty interaction above gives the dispatcher one more chance to deliver, and the value
    // must not come twice.
    EXPECT_EQ(heard, std::vector<float>{2});
    dispatcher->RequestDelayedDestruction();
    NoxVRManager::RemoveDrivers();
}

TEST(VRTest, AnIncrementIsScaledAlongTheFrameAndTurnsAboutItsOrigin) {
    NoxIncrementCalibration calibration;
    calibration.SetModelFrame(NoxMathTransformation(NoxMathVector(10, 0, 0)));
    calibration.SetScaleFactors(2, 3, 4);
    const NoxMathTransformation shift = calibration.Calibrate(Translation(1, 1, 1));
    EXPECT_EQ(shift * NoxMathO, NoxMathPoint(2, 3, 4));
    // A quarter turn about Z keeps the frame's origin where it is.
    const NoxVRValues turn{0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const NoxMathTransformation turned = calibration.Calibrate(turn);
    EXPECT_LT(NoxMathVector(turned * NoxMathPoint(10, 0, 0) - NoxMathPoint(10, 0, 0)).Norm(), 1e-9);
    // One unit from the frame's origin along X becomes one unit along Y: the scale factors leave a
    // turn alone.
    EXPECT_LT(NoxMathVector(turned * NoxMathPoint(11, 0, 0) - NoxMathPoint(10, 1, 0)).Norm(), 1e-9);
}

} // namespace
