/*
 * Reads a VRML file into a representation, gives it to the viewers, writes it back and destroys it
 * on removal. Load hangs what it read under a root bag held by the document; after a failed first
 * read _rep stays null, which Save passes over and SaveAs reports as an error. The editor and
 * window at the end keep their own classes when new windows or copies are made.
 */
#include "NoxVRMLDocument.h"

#include "Nox3DBagRep.h"
#include "NoxDocument.h"
#include "NoxFile.h"
#include "NoxFrmLayout.h"
#include "NoxLightweightPaths.h"
#include "NoxLightweightSaving.h"
#include "NoxVisSwitches.h"
#include "NoxVrml.h"

#include <string>

namespace {

constexpr int kWriteMode = 1;
/// VRML scenes may carry levels of detail, which the viewers are to use.
constexpr int kLODInUse = 1;
constexpr const char* kFaultKey = "ERR_0030";
constexpr const char* kFaultOnLineKey = "ERR_0031";

/// The document opens empty all the same, view-only as ever; the user learns why.
void ReportFault(const std::string& path, const NoxVrmlFault& fault) {
    if (fault.line == 0) {
        nox::ReportReadError(kFaultKey, {path, fault.what});
    } else {
        nox::ReportReadError(kFaultOnLineKey, {path, std::to_string(fault.line), fault.what});
    }
}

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
    // The root exists before the reading starts, so a failed read leaves a root without a
    // representation, and code that needs contents must test _rep.
    if (!_root) {
        _root = new Nox3DBagRep;
    }
    // This setting belongs to the controller and not to the document, and it is made before the
    // reading, so it holds even when the file fails.
    NoxVisuController::SetLODUsageMode(kLODInUse);
    NoxVrmlFault fault;
    Nox3DBagRep* const rep = NoxReadVrml(_path, fault);
    if (!rep) {
        ReportFault(_path, fault);
        return;
    }
    _rep = rep;
    // The identificator leads from the representation back to this document; ReleaseRep replaces
    // it with an empty one.
    rep->SetNewId(NoxModelIdentificator(this));
    _root->AddChild(*rep);
}

// Cuts the link in both directions without destroying anything: the identificator is cleared
// first, while _rep can still be reached.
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
        nox::PublishSaveError(path, nox::kWriteFailed);
        return;
    }
    NoxRep* const reps[] = {_rep};
    // No viewer is passed, unlike in the export, so a saved document does not depend on the
    // current view.
    const int result = NoxWriteVrml(reps, nullptr, path, kWriteMode);
    if (result == 0) {
        // The document takes the new path and the saved state after a successful write, so a
        // failed one leaves it under its old path.
        if (document) {
            document->Rename(path);
            document->SetSaveFlag(true);
        }
        return;
    }
    nox::PublishSaveError(path, result == nox::kWriteAgain ? nox::kRewriteFailed : nox::kWriteFailed);
}

// Without a current layout or a document there is no editor. An editor that is found is returned
// as it is; a new one that no window takes up is the caller's to release.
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
    // The question comes before anything is destroyed, so a document that refuses keeps its
    // contents. Other modes do not ask.
    if (mode == NoxRemoveMode::IfRemovable && document) {
        if (const HRESULT removable = document->IsRemovable(); removable != S_OK) {
            return removable;
        }
    }
    // The representation is taken out of every place that shows it while the document is still
    // there to be passed along; the document's own removal comes last.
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
