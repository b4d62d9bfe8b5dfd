/*
 * Runs the editor manager's full scan as a progress task and names the task's catalog and icon.
 */
#include "NoxLoadTabPagesCmd.h"

#include "NoxEditorManager.h"
#include "NoxResult.h"

namespace {

HRESULT Give(NoxString* output, std::string_view value) {
    if (!output) {
        return E_FAIL;
    }
    *output = value;
    return S_OK;
}

} // namespace

HRESULT NoxLoadTabPagesCmd::PerformTask(NoxIProgressTaskUI* display, void* manager) {
    // The cast is unchecked, so the task's data must be the manager itself, as RunFullScan passes
    // it.
    return manager ? static_cast<NoxEditorManager*>(manager)->ScanDictionary(display) : S_OK;
}

HRESULT NoxLoadTabPagesCmd::GetCatalogName(NoxString* name) {
    return Give(name, "NoxLoadTabPagesCmd");
}

HRESULT NoxLoadTabPagesCmd::GetIcon(NoxString* name) {
    return Give(name, "I_Properties");
}
