/*
 * Runs a small counting task through the task controller, and checks the result it returns, when a
 * queued interruption takes effect, and which runs are recorded.
 */
#include "NoxResult.h"
#include "NoxTaskController.h"

#include <gtest/gtest.h>

namespace {

/// Counts to three, asking after each step whether to stop.
class Counting final : public NoxImplementationAdapter, public virtual NoxIProgressTask {
    NOX_CLASS(Counting, NoxImplementationAdapter, NoxIProgressTask);

    HRESULT PerformTask(NoxIProgressTaskUI* display, void* data) override {
        int& steps = *static_cast<int*>(data);
        display->SetRange(0, 3);
        for (int i = 1; i <= 3; ++i) {
            display->SetProgress(i);
            bool interrupted = false;
            // Asked before the step is counted, so an interruption waiting from the start leaves
            // the caller's count at 0.
            if (Failed(display->IsInterruptRequested(interrupted)) || interrupted) {
                return E_FAIL;
            }
            steps = i;
        }
        // A success code other than S_OK, by which the test sees that Schedule returns the task's
        // own result.
        return S_FALSE;
    }
    HRESULT GetCatalogName(NoxString* name) override {
        *name = "Counting";
        return S_OK;
    }
    HRESULT GetIcon(NoxString* /*name*/) override { return E_FAIL; }
};

TEST(TaskController, RunsATaskToItsEndAndTheUsersInterruptionStopsTheNextInterruptibleOne) {
    NoxTaskController controller;
    const NoxHandle<Counting> task = NoxNew<Counting>();
    int steps = 0;
    EXPECT_EQ(controller.Schedule(task.get(), 1, &steps, 1, 0, 0.0, NoxTaskController::InterruptMode::Interruptible),
              S_FALSE);
    EXPECT_EQ(steps, 3);

    // Queued while nothing runs. The uninterruptible run neither obeys it nor uses it up, so the
    // run after that stops at its first step.
    NoxTaskController::QueueInterruption();
    steps = 0;
    controller.Schedule(task.get(), 1, &steps, 1, 0, 0.0, NoxTaskController::InterruptMode::Uninterruptible);
    EXPECT_EQ(steps, 3) << "the press waits for a task that can be interrupted";
    steps = 0;
    EXPECT_EQ(controller.Schedule(task.get(), 1, &steps, 1, 0, 0.0, NoxTaskController::InterruptMode::Interruptible),
              E_FAIL);
    EXPECT_EQ(steps, 0);

    EXPECT_EQ(controller.Schedule(nullptr, 1, nullptr, 1, 0, 0.0, NoxTaskController::InterruptMode::Interruptible),
              E_FAIL);
    // The interrupted run is recorded as well; the null task fails without leaving a name.
    EXPECT_EQ(NoxTaskController::TakeRunTasks(), (std::vector<NoxString>{"Counting", "Counting", "Counting"}));
}

} // namespace
