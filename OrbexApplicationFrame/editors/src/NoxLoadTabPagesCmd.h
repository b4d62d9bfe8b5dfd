#pragma once

#include "NoxCommand.h"
#include "NoxTaskController.h"

/// The full scan of the property editors as a progress task: the task's data is the NoxEditorManager.
class NoxLoadTabPagesCmd final : public NoxCommand, public virtual NoxIProgressTask {
    NOX_CLASS(NoxLoadTabPagesCmd, NoxCommand, NoxIProgressTask);

    NoxLoadTabPagesCmd() = default;

    /// S_OK and nothing done without a manager.
    HRESULT PerformTask(NoxIProgressTaskUI* display, void* manager) override;
    HRESULT GetCatalogName(NoxString* name) override;
    HRESULT GetIcon(NoxString* name) override;
};
