/*
 * Drags a real handle with the mouse and checks that Nox3DManipulatorWithStep sends on only whole
 * steps of translation or rotation. MakeHandle builds a new handle under a new father command,
 * whose callback gathers the transformations sent into one total. The tests set steps, scale or
 * axis on the handle, drag it, and compare that total with the expected one.
 */
#include "MoveFixture.h"
#include "Nox3DManipulatorWithStep.h"
#include "NoxGestureNotifications.h"
#include "NoxRep.h"
#include "NoxViewerEvent.h"

#include <cmath>
#include <limits>

namespace {

using Style = NoxManipulator::ManipulationStyle;

/// The top of B, at z = 5, is the handle.
class ManipulatorWithStepTest : public MoveTest {
protected:
    Nox3DManipulatorWithStep& MakeHandle(Style style) {
        const NoxInteraction interaction;
        // The father of the previous case goes first, so that only one handle lies on the top of B
        // and only one callback writes to sent.
        NoxCommandDeletion(_father.get());
        _father = new NoxCommand(GetEditor().GetCommandSelector());
        sent = {};
        _father->AddAnalyseNotificationCB(
            nullptr, NoxManipulatorNotification::ClassName(), [this](NoxCommand* sender, NoxNotification* gesture) {
                if (const auto step = sender->SendObject<NoxTransformationNotification>(gesture)) {
                    // A new step is applied after those already gathered, so it is multiplied from
                    // the left.
                    sent = step->GetTransformation() * sent;
                }
            });
        auto* const rep = NoxCast<Nox3DRep>(GetObject(kB).GiveRep());
        auto& handle = *new Nox3DManipulatorWithStep(_father.get(), "Stepper", rep, style);
        handle.SetStepMode(true);
        return handle;
    }

    NoxMathTransformation sent;

private:
    NoxWeak<NoxCommand> _father;
};

} // namespace

TEST_F(ManipulatorWithStepTest, ATranslationGoesByWholeSteps) {
    constexpr double kPixel = 0.7;
    // Whole steps are cut towards zero whatever the sign of the step: -25 by -10 gives -20, not
    // -30. The scale comes before the steps, so 12 at scale 2 is 24 and then 20. A step of 0
    // leaves its direction free.
    const struct {
        const char* name;
        Style style;
        NoxMathVector steps;
        double scale;
        NoxMathVector drag;
        NoxMathVector expected;
    } cases[] = {
        {"short of a step", Style::AlongLine, {10, 0, 0}, 1, {9, 0, 0}, {0, 0, 0}},
        {"remainders add up", Style::AlongLine, {10, 0, 0}, 1, {35, 0, 0}, {30, 0, 0}},
        {"negative", Style::AlongLine, {-10, 0, 0}, 1, {-25, 0, 0}, {-20, 0, 0}},
        {"another direction's step", Style::AlongLine, {0, 10, 0}, 1, {25, 0, 0}, {25, 0, 0}},
        {"scaled", Style::AlongLine, {10, 0, 0}, 2, {12, 0, 0}, {20, 0, 0}},
        {"only scaled", Style::AlongLine, {0, 0, 0}, 2, {12, 0, 0}, {24, 0, 0}},
        {"two steps", Style::InPlane, {5, 5, 0}, 1, {7, -12, 0}, {5, -10, 0}},
        {"one free direction", Style::InPlane, {5, 0, 0}, 1, {7, 3, 0}, {5, 3, 0}},
    };
    for (const auto& [name, style, steps, scale, drag, expected] : cases) {
        Nox3DManipulatorWithStep& handle = MakeHandle(style);
        // The indices -1 and 3 lie outside the three directions and must have no effect.
        for (int index = -1; index <= 3; ++index) {
            handle.SetTranslationStep(index, index >= 0 && index < 3 ? steps[index] : 1);
        }
        handle.SetScale(scale);
        Drag({At(0, 0, 5), At(drag.x, drag.y, 5)});
        // Free directions follow the mouse, which is only as exact as a pixel times the scale.
        EXPECT_LT((sent.GetVector() - expected).Norm(), kPixel * scale) << name;
        EXPECT_LT((handle.GetPosition().GetOrigin().AsVector() * scale - sent.GetVector()).Norm(), 1e-9) << name;
    }
}

TEST_F(ManipulatorWithStepTest, StepsAreMeasuredInTheStepAxis) {
    Nox3DManipulatorWithStep& handle = MakeHandle(Style::AlongLine);
    // The second direction of this axis is the world's -x, so the drag of 25 goes by its step of
    // 10 and gives 20. The step of 3 would give 24.
    handle.SetAxis({NoxMathO, NoxMathJ, -NoxMathI, NoxMathK});
    handle.SetTranslationStep(0, 3);
    handle.SetTranslationStep(1, 10);
    Drag({At(0, 0, 5), At(25, 0, 5)});
    EXPECT_NEAR(sent.GetVector().x, 20, 1e-9);
}

TEST_F(ManipulatorWithStepTest, ARotationGoesByWholeStepsReducedBy360) {
    // The drag is in radians and the step is first reduced by 360, so 360.5 counts as 0.5 and 1.2
    // becomes 1. A step of 720 reduces to 0 and holds the handle still, while an infinite one
    // leaves the turn free.
    const struct {
        double step;
        double drag;
        double expected;
    } cases[] = {
        {0.5, 1.2, 1},          {-0.5, -1.2, -1}, {360.5, 1.2, 1},
        {3.6e12 + 0.5, 1.2, 1}, {720, -1.2, 0},   {std::numeric_limits<double>::infinity(), 1.2, 1.2},
    };
    for (const auto& [step, drag, expected] : cases) {
        Nox3DManipulatorWithStep& handle = MakeHandle(Style::AboutLine);
        handle.SetRotationLine({{-30, 0, 0}, NoxMathK});
        handle.SetRotationStep(step);
        // The start lies 30 from the rotation line, so the end is the point on that circle at the
        // angle drag.
        Drag({At(0, 0, 5), At(30 * std::cos(drag) - 30, 30 * std::sin(drag), 5)});
        const NoxMathVector turned = sent * NoxMathI;
        // One pixel of about 0.7 at a radius of 30 is about 0.023 radians, just within the
        // tolerance.
        EXPECT_NEAR(std::atan2(turned.y, turned.x), expected, 0.03) << step;
    }
}
