/*
 * Releases both last scopes once an editor has closed and no active one remains, through a single
 * manager that listens to the current layout.
 */
#include "NoxApfSearchStaticManager.h"

#include "NoxCallbackManager.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxSearchState.h"

namespace {

NoxHandle<NoxApfSearchStaticManager> instance;

} // namespace

NoxApfSearchStaticManager::NoxApfSearchStaticManager() : _layout(NoxFrmLayout::GetCurrentLayout()) {
    AddCallback(this, _layout.get(), NoxFrmEditor::EDITOR_CLOSE_ENDED(), [] { OnEditorClosedSMCB(); });
}

NoxApfSearchStaticManager& NoxApfSearchStaticManager::GetInstance() {
    // The callback is tied to the layout found at construction, so another layout needs a new
    // manager.
    if (!instance || instance->_layout.get() != NoxFrmLayout::GetCurrentLayout()) {
        instance = NoxNew<NoxApfSearchStaticManager>();
    }
    return *instance;
}

void NoxApfSearchStaticManager::OnEditorClosedSMCB() {
    if (NoxFrmContext::GetActiveEditorList().empty()) {
        __ApfSearchLastScopeSO = nullptr;
        __ApfSearchLastScopeTopoSO = nullptr;
        // The next GetInstance then subscribes afresh.
        instance = nullptr;
    }
}
