#include "NoxTaskController.h"

#include "NoxResult.h"

#include <utility>

namespace {

struct Conversation {
    int interruptions = 0;
    std::vector<NoxString> runTasks;
};

Conversation& TheConversation() {
    static Conversation conversation;
    return conversation;
}

/// The display of one task. The user's press is taken when the display is shown, so that it belongs to that task.
class ProgressDisplay final : public NoxImplementationAdapter, public virtual NoxIProgressTaskUI {
    NOX_CLASS(ProgressDisplay, NoxImplementationAdapter, NoxIProgressTaskUI);

    explicit ProgressDisplay(bool interruptible) : _interruptible(interruptible) {}

    // A headless display draws nothing: the range and the position only give the user a moment to interrupt.
    HRESULT SetRange(int /*low*/, int /*high*/) override { return S_OK; }

    HRESULT SetProgress(int /*position*/) override {
        TakePress();
        return S_OK;
    }

    HRESULT IsInterruptRequested(bool& interrupted) override {
        TakePress();
        interrupted = _interrupted;
        return S_OK;
    }

private:
    void TakePress() {
        Conversation& conversation = TheConversation();
        if (_interruptible && !_interrupted && conversation.interruptions > 0) {
            --conversation.interruptions;
            _interrupted = true;
        }
    }

    bool _interruptible;
    bool _interrupted = false;
};

} // namespace

HRESULT NoxTaskController::Schedule(NoxIProgressTask* task, int /*steps*/, void* data, int /*showProgress*/,
                                    int /*cancelable*/, double /*delay*/, InterruptMode mode) {
    if (!task) {
        return E_FAIL;
    }
    NoxString catalog;
    task->GetCatalogName(&catalog);
    TheConversation().runTasks.push_back(catalog);
    const NoxHandle<ProgressDisplay> display = NoxNew<ProgressDisplay>(mode == InterruptMode::Interruptible);
    return task->PerformTask(display.get(), data);
}

void NoxTaskController::QueueInterruption() {
    ++TheConversation().interruptions;
}

void NoxTaskController::ClearInterruptions() {
    TheConversation().interruptions = 0;
}

std::vector<NoxString> NoxTaskController::TakeRunTasks() {
    return std::exchange(TheConversation().runTasks, {});
}
