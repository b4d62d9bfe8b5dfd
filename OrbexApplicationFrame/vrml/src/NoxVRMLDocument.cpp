#include "NoxVRMLDocument.h"

#include "Nox3DBagRep.h"
#include "NoxDocument.h"
#include "NoxFile.h"
#include "NoxFrmLayout.h"
#include "NoxLightweightPaths.h"
#include "NoxLightweightSaving.h"
#include "NoxVisSwitches.h"
#include "NoxVrml.h"

namespace {

constexpr int kWriteMode = 1;
/// VRML scenes may carry levels of detail, which the viewers are to use.
constexpr int kLODInUse = 1;

} // namespace

NoxDocument* NoxVRMLDocument::Document() const {
    return NoxDocumentOf(*this);
}

NoxVRMLDocument::~NoxVRMLDocument() {
    if (_root) {
        _root->Destroy();
    }
}

void NoxVRMLDocument::Load(std::string_view storageName) {
    if (std::optional<std::string> real = NoxGetRealPath(storageName)) {
        _path = std::move(*real);
    }
    if (!_root) {
        _root = new Nox3DBagRep;
    }
    NoxVisuController::SetLODUsageMode(kLODInUse);
    if (Nox3DBagRep* const rep = NoxReadVrml(_path)) {
        _rep = rep;
        rep->SetNewId(NoxModelIdentificator(this));
        _root->AddChild(*rep);
    }
}

void NoxVRMLDocument::ReleaseRep() {
    if (_rep) {
        _rep->SetNewId(NoxModelIdentificator());
    }
    _rep = nullptr;
}

HRESULT NoxVRMLDocument::MakePathElement(const NoxPickPath& pick, NoxPathElement& path) {
    return nox::MakeStandInPath(*this, Document(), pick, path, false);
}

HRESULT NoxVRMLDocument::MakeRepPath(const NoxPathElement& path, NoxRepPath& repPath) {
    return nox::MakeStandInRepPath(_rep, path, repPath, false);
}

void NoxVRMLDocument::Save() {
    if (NoxDocument* const document = Document(); _rep && document && !document->GetStoragePath().empty()) {
        SaveAs(document->GetStoragePath());
    }
}

void NoxVRMLDocument::SaveAs(std::string_view path) {
    NoxDocument* const document = Document();
    if (!_rep) {
        // Nothing could be read, so nothing is written; saying nothing would look like success.
        nox::PublishSaveError(document, nox::kWriteFailed);
        return;
    }
    NoxRep* const reps[] = {_rep};
    const int result = NoxWriteVrml(reps, nullptr, path, kWriteMode);
    if (result == 0) {
        if (document) {
            document->Rename(path);
            document->SetSaveFlag(true);
        }
        return;
    }
    nox::PublishSaveError(document, result == nox::kWriteAgain ? nox::kRewriteFailed : nox::kWriteFailed);
}

NoxFrmEditor* NoxVRMLDocument::GetEditor() {
    NoxDocument* const document = Document();
    if (!NoxFrmLayout::GetCurrentLayout() || !document) {
        return nullptr;
    }
    NoxFrmEditor* const editor = NoxFindEditorOf(*document);
    return editor ? editor : new NoxVRMLEditor(document, NoxString(_path));
}

NoxBaseUnknown* NoxVRMLDocument::FindRoot(const IID& interface) {
    NoxDocument* const document = Document();
    return document ? document->FindRoot(interface) : nullptr;
}

HRESULT NoxVRMLDocument::Remove(NoxRemoveMode mode) {
    NoxDocument* const document = Document();
    if (mode == NoxRemoveMode::IfRemovable && document) {
        if (const HRESULT removable = document->IsRemovable(); removable != S_OK) {
            return removable;
        }
    }
    if (_root) {
        nox::DestroyShownRep(document, _root, _rep, nox::ShownRepEnd::Everywhere);
    }
    return document ? document->Remove(mode) : S_OK;
}

NoxFrmWindow* NoxVRMLEditor::NewWindow() {
    return new NoxVRMLWindow(GetName(), GetDocument(), this);
}

NoxLGRWindow* NoxVRMLWindow::MakeCopy() {
    return new NoxVRMLWindow(GetBaseName().Str(), GetDocument(), GetEditor());
}
