#include "NoxDocument.h"

#include "NoxCallbackManager.h"
#include "NoxCheck.h"
#include "NoxFile.h"
#include "NoxSession.h"

#include <system_error>
#include <utility>

NoxDocument::NoxDocument(std::string_view fileType) : _fileType(fileType) {
    SetLateType(fileType);
}

void NoxDocument::SetKind(std::string_view kind) {
    SetLateType(fct_FindMetaObject(_fileType)->GetVariant(*fct_FindMetaObject(kind)));
}

const char* NoxDocument::STORAGE_CHANGED() {
    return "NoxDocumentSTORAGE_CHANGEDEvt";
}

NoxUnicodeString NoxDocument::displayName() const {
    return NoxSplitPath(_storagePath).name;
}

void NoxDocument::UpdateDocumentLinks() {
    NoxPublish(*this, STORAGE_CHANGED());
}

void NoxDocument::SetSaveTime() {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(_storagePath, error);
    _saveTime = error ? std::nullopt : std::optional(time);
}

void NoxDocument::Unlock() {
    if (NOX_CHECK(_locks > 0)) {
        --_locks;
    }
}

HRESULT NoxDocument::Remove(NoxRemoveMode mode) {
    if (IsNull()) {
        return S_FALSE;
    }
    if (mode == NoxRemoveMode::IfRemovable && Failed(IsRemovable())) {
        return IsRemovable();
    }
    const NoxHandle<NoxDocument> self = this;
    ChangeComponentState(NoxComponentState::Removed);
    if (const NoxBaseUnknown_var root = std::move(_root)) {
        root->GetImpl()->ChangeComponentState(NoxComponentState::Removed);
    }
    if (NoxSession* const session = NoxSession::GetPtrSession()) {
        session->Forget(*this);
    }
    return S_OK;
}

NoxBaseUnknown* NoxDocument::FindRoot(const IID& interface) {
    return _root && _root->FindAdapter(interface) ? _root.get() : nullptr;
}
