#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"

#include <vector>

NOX_DECLARE_INTERFACE(NoxIProgressTaskUI);

/// What a running task shows the user: a range, a position in it, and an Interrupt button that the task asks about.
class NOX_API NoxIProgressTaskUI : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIProgressTaskUI, NoxBaseUnknown);

    virtual HRESULT SetRange(int low, int high) = 0;
    virtual HRESULT SetProgress(int position) = 0;
    /// S_OK and whether the user has pressed Interrupt since the task started.
    virtual HRESULT IsInterruptRequested(bool& interrupted) = 0;
};

NOX_DECLARE_INTERFACE(NoxIProgressTask);

/// A long job that the task controller runs while its display is up.
class NOX_API NoxIProgressTask : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIProgressTask, NoxBaseUnknown);

    /// Does the whole job; `data` is what Schedule was given.
    virtual HRESULT PerformTask(NoxIProgressTaskUI* display, void* data) = 0;
    /// The message catalog whose texts the display shows; E_FAIL without an output.
    virtual HRESULT GetCatalogName(NoxString* name) = 0;
    virtual HRESULT GetIcon(NoxString* name) = 0;
};

/// Runs progress tasks, one at a time, on the caller's thread.
class NOX_API NoxTaskController {
public:
    /// How the display offers to stop the task.
    enum class InterruptMode : int { Interruptible = 0, Uninterruptible = 1 };

    NoxTaskController() = default;
    NoxTaskController(const NoxTaskController&) = delete;
    NoxTaskController& operator=(const NoxTaskController&) = delete;

    /// Shows a display, runs the task to its end and returns the task's result; E_FAIL without a task. `steps`,
    /// `showProgress`, `cancelable` and `delay` are the display's, which this toolkit shows at once and whole.
    HRESULT Schedule(NoxIProgressTask* task, int steps, void* data, int showProgress, int cancelable, double delay,
                     InterruptMode mode);

    /// The user presses Interrupt in the next task that runs, as soon as it shows its progress. An uninterruptible
    /// task leaves the press for the next one.
    static void QueueInterruption();
    static void ClearInterruptions();

    /// The catalog names of the tasks run since the last call, oldest first: what the user saw go by.
    static std::vector<NoxString> TakeRunTasks();
};
