#include "NoxLGRDocument.h"

#include "Nox3DBagRep.h"
#include "Nox3DViewpoint.h"
#include "NoxDocument.h"
#include "NoxEnvironment.h"
#include "NoxFile.h"
#include "NoxFrmLayout.h"
#include "NoxIReporter.h"
#include "NoxLGREditor.h"
#include "NoxLGRLayerFilter.h"
#include "NoxLGRPending.h"
#include "NoxLgr.h"
#include "NoxLgrStorage.h"
#include "NoxLgrStream.h"
#include "NoxLightweightPaths.h"
#include "NoxLightweightSaving.h"
#include "NoxModelNotifications.h"
#include "NoxSession.h"
#include "NoxVisManager.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kLgrSetting = 7;
/// How a document opens its file for the containers.
constexpr int kStorageFlags = 0;
constexpr int kStorageMode = 3;
constexpr int kContainerMode = 33;
constexpr int kStandaloneWithChildren = 1;
constexpr int kUnstreamWhole = 0;
constexpr const char* kMainContainer = "MAIN";
constexpr const char* kApplicativeContainers = "Applicative Containers";
constexpr int kLgrAccessMode = 32;
/// The second try of a write that answered nox::kWriteAgain.
constexpr int kLgrRewriteMode = 16;

nox::PendingList<NoxLGRDocument>& Pending() {
    static nox::PendingList<NoxLGRDocument> pending;
    return pending;
}

/// Whether "NoxSmartLoading" is set, as it was when first asked in the process.
bool IsSmartLoading() {
    static const bool smart = NoxGetEnv("NoxSmartLoading").has_value();
    return smart;
}

} // namespace

/// The read of every document that waits, in one call of the reader.
class NoxLGRBatch {
public:
    /// Attaches what it reads to its documents, and gives it.
    static std::vector<NoxRep*> ReadPending() {
        std::vector<NoxRep*> loaded;
        if (Pending().IsEmpty()) {
            return loaded;
        }
        std::vector<NoxLGRDocument*> unread;
        for (NoxLGRDocument* const document : Pending().Take()) {
            if (NoxRep* const rep = IsSmartLoading() ? CreateSmartRep(document->_path) : nullptr) {
                document->Attach(*rep);
                loaded.push_back(rep);
            } else {
                unread.push_back(document);
            }
        }
        if (unread.empty()) {
            return loaded;
        }
        std::vector<std::string> paths;
        paths.reserve(unread.size());
        for (const NoxLGRDocument* const document : unread) {
            paths.push_back(document->_path);
        }
        const std::vector<lgrFileStatus> records = NoxReadLgrWithStatus(paths, kLgrSetting);
        for (std::size_t index = 0; index < unread.size(); ++index) {
            const lgrFileStatus record = index < records.size() ? records[index] : lgrFileStatus{};
            if (record.status != kLgrGood) {
                nox::ReportReadError(NoxLgrStatusKey(record.status), {paths[index]});
            }
            if (record.rep) {
                unread[index]->Attach(*record.rep);
                loaded.push_back(record.rep);
            }
        }
        return loaded;
    }

    /// The one document's file, read again; it reports nothing.
    static NoxRep* ReadAlone(NoxLGRDocument& document) {
        NoxRep* rep = IsSmartLoading() ? CreateSmartRep(document._path) : nullptr;
        if (!rep) {
            rep = NoxReadLgr(document._path, kLgrSetting, kLgrAccessMode);
        }
        if (rep) {
            document.Attach(*rep);
        }
        return rep;
    }

    static void Leave(NoxLGRDocument& document) { Pending().Remove(&document); }
    static void Wait(NoxLGRDocument& document) { Pending().Add(&document); }
};

NoxLGRDocument::~NoxLGRDocument() {
    NoxLGRBatch::Leave(*this);
}

NoxDocument* NoxLGRDocument::Document() const {
    return NoxDocumentOf(*this);
}

void NoxLGRDocument::Load(std::string_view storageName) {
    if (std::optional<std::string> real = NoxGetRealPath(storageName)) {
        _path = std::move(*real);
        _loadedPath = _path;
    }
    if (!_root) {
        // No controller answers for the root: the document does.
        _root = new Nox3DBagRep;
        _root->SetControllerId(nullptr);
    }
    NoxLGRBatch::Wait(*this);
    if (NoxStorageManager::GetLoadMode() == NoxLoadMode::Immediate) {
        GetRep();
    }
    if (NoxDocument* const document = Document()) {
        document->SetSaveTime();
    }
    _modified = false;
}

NoxRep* NoxLGRDocument::GetRep() {
    std::vector<NoxRep*> loaded = NoxLGRBatch::ReadPending();
    if (!_rep && Document() && !Document()->IsNull()) {
        if (NoxRep* const rep = NoxLGRBatch::ReadAlone(*this)) {
            loaded.push_back(rep);
        }
    }
    if (!loaded.empty()) {
        ApplyLayerFilter(this, loaded);
    }
    return _rep;
}

NoxRep* NoxLGRDocument::GetIdentifiedRep() {
    return nox::GetIdentifiedRep(*this);
}

void NoxLGRDocument::Attach(NoxRep& rep) {
    nox::AttachShownRep(*this, _root, _rep, rep);
}

bool NoxLGRDocument::ReceiveModelEvent(const NoxNotification& notification) {
    if (NoxCast<NoxModifyLayerFilter>(&notification)) {
        NoxRep* const reps[] = {_rep};
        ApplyLayerFilter(this, reps);
    }
    return true;
}

void NoxLGRDocument::ReleaseRep() {
    nox::ReleaseShownRep(_rep);
}

void NoxLGRDocument::ReplaceRep(NoxRep* rep) {
    if (!rep) {
        return;
    }
    // A representation of its own is kept: destroying it first would store a dead one.
    if (rep != _rep) {
        if (_root) {
            DestroyRep();
        }
        _rep = rep;
        _root = new Nox3DBagRep;
        _root->AddChild(*rep);
    }
    // The file's content is no longer what the document shows, so the batch read must not bring it back.
    NoxLGRBatch::Leave(*this);
    _modified = true;
}

void NoxLGRDocument::DestroyRep() {
    nox::DestroyShownRep(Document(), _root, _rep, nox::ShownRepEnd::Everywhere);
}

HRESULT NoxLGRDocument::Remove(NoxRemoveMode mode) {
    NoxLGRBatch::Leave(*this);
    NoxDocument* const document = Document();
    if (mode == NoxRemoveMode::IfRemovable && document) {
        if (const HRESULT removable = document->IsRemovable(); removable != S_OK) {
            return removable;
        }
    }
    if (_root) {
        DestroyRep();
    }
    return document ? document->Remove(mode) : S_OK;
}

HRESULT NoxLGRDocument::MakePathElement(const NoxPickPath& pick, NoxPathElement& path) {
    return nox::MakeStandInPath(*this, Document(), pick, path, true);
}

HRESULT NoxLGRDocument::MakeRepPath(const NoxPathElement& path, NoxRepPath& repPath) {
    return nox::MakeStandInRepPath(_rep, path, repPath, false);
}

HRESULT NoxLGRDocument::MakeLightRepPath(const NoxPathElement& path, NoxRepPath& repPath) {
    return nox::MakeStandInRepPath(_rep, path, repPath, true);
}

NoxFrmEditor* NoxLGRDocument::GetEditor() {
    if (NoxFrmEditor* const editor = _editor.get()) {
        return editor;
    }
    NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    NoxDocument* const document = Document();
    if (!layout || !document) {
        return nullptr;
    }
    NoxFrmEditor* editor = NoxFindEditorOf(*document);
    if (!editor) {
        editor = new NoxLGREditor(document, NoxString(_path));
    }
    // Whether found or made, the editor is forgotten when it closes, so that a closed one is never answered.
    _editor = editor;
    AddCallback(
        this, layout, NoxFrmEditor::EDITOR_CLOSE_ENDED(),
        [this](const NoxEvent& event) {
            if (event.publisher == static_cast<NoxBaseUnknown*>(static_cast<NoxFrmEditor*>(event.data))) {
                RemoveCallbacksOn(this, NoxFrmLayout::GetCurrentLayout());
                _editor.reset();
            }
        },
        editor);
    return editor;
}

bool NoxLGRDocument::Write(NoxRep& rep, std::string_view path) {
    const std::string target(path);
    int result = NoxWriteLgr(rep, target, kLgrSetting, nullptr, 0, kLgrAccessMode);
    if (result == nox::kWriteAgain) {
        result = NoxWriteLgr(rep, target, kLgrSetting, nullptr, 0, kLgrRewriteMode);
        if (result != kLgrWritten) {
            nox::PublishSaveError(target, nox::kRewriteFailed);
            return false;
        }
    }
    if (result != kLgrWritten) {
        nox::PublishSaveError(target, nox::kWriteFailed);
        return false;
    }
    _modified = false;
    return true;
}

void NoxLGRDocument::Save() {
    NoxDocument* const document = Document();
    if (_rep && document && Write(*_rep, document->GetStoragePath())) {
        document->SetSaveFlag(true);
    }
}

void NoxLGRDocument::SaveAs(std::string_view path) {
    NoxRep* const rep = GetRep();
    if (!rep) {
        // Nothing could be read, so nothing is written; saying nothing would look like success.
        nox::PublishSaveError(path, nox::kWriteFailed);
        return;
    }
    if (!Write(*rep, path)) {
        return;
    }
    if (NoxDocument* const document = Document()) {
        document->Rename(path);
        document->UpdateDocumentLinks();
        document->SetSaveFlag(true);
    }
    // A later read, after the representation was let go, must read what was written.
    if (std::optional<std::string> real = NoxGetRealPath(path)) {
        _path = std::move(*real);
    }
}

NoxBaseUnknown* NoxLGRDocument::FindRoot(const IID& interface) {
    NoxDocument* const document = Document();
    return document ? document->FindRoot(interface) : nullptr;
}

std::unique_ptr<NoxLgrHeader> NoxLGRDocument::ReadHeader() const {
    if (GetImpl()->IsNull()) {
        return nullptr;
    }
    return NoxReadLgrHeader(_loadedPath, kLgrSetting, kLgrAccessMode);
}

NoxLGRContainer* NoxLGRDocument::GetApplicativeContainer(const NoxLGRContainerPath& path) {
    NoxStorage* opened = nullptr;
    if (Failed(NoxStorage::OpenRootStg(_loadedPath, kStorageFlags, opened, kStorageMode)) || !opened) {
        return nullptr;
    }
    // The storage and "MAIN" go on every way out; the container answered holds what it needs.
    const NoxHandle<NoxStorage> storage = NoxAdopt(opened);
    const NoxHandle<NoxLGRContainer> main = NoxNew<NoxLGRContainer>(kMainContainer, storage.get(), kContainerMode);
    NoxHandle<NoxLGRContainer> container = main;
    // The path names what lies inside "Applicative Containers".
    std::vector<std::string_view> names{kApplicativeContainers};
    names.insert(names.end(), path.GetNames().begin(), path.GetNames().end());
    for (const std::string_view name : names) {
        NoxLGRContainer* child = nullptr;
        if (Failed(container->GetChildContainer(name, child)) || !child) {
            return nullptr;
        }
        container = NoxAdopt(child);
    }
    if (Failed(container->MakeStandalone(kStandaloneWithChildren)) || Failed(container->Detach())) {
        return nullptr;
    }
    return container.detach();
}

NoxLGRContainer* NoxLGRDocument::GetApplicativeContainerByName(std::string_view name, int flag) {
    static_cast<void>(flag);
    return GetApplicativeContainer(NoxLGRContainerPath{std::string(name)});
}

HRESULT NoxLGRDocument::SetStreamSource(NoxILockBytes2* source) {
    _streamSource = source;
    return S_OK;
}

HRESULT NoxLGRDocument::Unstream(NoxVizUVRStreamOptions& options) {
    if (!_streamSource) {
        return E_FAIL;
    }
    options.SetUnStreamMode(kUnstreamWhole);
    NoxRep* rep = nullptr;
    const HRESULT result = NoxReadUVR(_streamSource.get(), options, rep);
    if (Succeeded(result) && rep) {
        // What the document had goes, as on a replacement, so that no window keeps drawing what it no longer holds.
        if (_rep) {
            DestroyRep();
        }
        Attach(*rep);
        // The file's content is not what the document shows, so the batch read must not bring it back.
        NoxLGRBatch::Leave(*this);
    }
    _streamSource.reset();
    return result;
}

void NoxLGRDocument::PublishSaveLoadError(NoxSaveLoadError error) {
    nox::PublishSaveError(Document(), error);
}
