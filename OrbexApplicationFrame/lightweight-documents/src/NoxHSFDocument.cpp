#include "NoxHSFDocument.h"

#include "Nox3DBagRep.h"
#include "NoxDocument.h"
#include "NoxEntryPoint.h"
#include "NoxFile.h"
#include "NoxLGRLayerFilter.h"
#include "NoxLGRPending.h"
#include "NoxLightweightPaths.h"
#include "NoxLightweightSaving.h"
#include "NoxModelNotifications.h"
#include "NoxSession.h"

#include <vector>

namespace {

constexpr const char* kReaderLibrary = "NoxReadHSF.dll";
constexpr const char* kReaderEntry = "NoxReadHSF";
constexpr int kReaderMode = 0;

using Reader = NoxRep* (*)(const char* path, int mode);

/// Looked up once in the process.
Reader GetReader() {
    static const auto reader = reinterpret_cast<Reader>(NoxGetEntryPoint(kReaderLibrary, kReaderEntry));
    return reader;
}

nox::PendingList<NoxHSFDocument>& Pending() {
    static nox::PendingList<NoxHSFDocument> pending;
    return pending;
}

} // namespace

/// The read of one file, filtered before it is attached.
class NoxHSFBatch {
public:
    static void Read(NoxHSFDocument& document) {
        const Reader reader = GetReader();
        if (NoxRep* const rep = reader ? reader(document._path.c_str(), kReaderMode) : nullptr) {
            FilterHSFRepresentation(&document, rep);
            document.Attach(*rep);
        }
    }
};

NoxHSFDocument::~NoxHSFDocument() {
    Pending().Remove(this);
}

NoxDocument* NoxHSFDocument::Document() const {
    return NoxDocumentOf(*this);
}

void NoxHSFDocument::Load(std::string_view storageName) {
    if (std::optional<std::string> real = NoxGetRealPath(storageName)) {
        _path = std::move(*real);
    }
    if (!_root) {
        // No controller answers for the root: the document does.
        _root = new Nox3DBagRep;
        _root->SetControllerId(nullptr);
    }
    Pending().Add(this);
    if (NoxStorageManager::GetLoadMode() == NoxLoadMode::Immediate) {
        GetRep();
    }
}

NoxRep* NoxHSFDocument::GetRep() {
    for (NoxHSFDocument* const document : Pending().Take()) {
        NoxHSFBatch::Read(*document);
    }
    if (!_rep && Document() && !Document()->IsNull()) {
        NoxHSFBatch::Read(*this);
    }
    return _rep;
}

NoxRep* NoxHSFDocument::GetIdentifiedRep() {
    return nox::GetIdentifiedRep(*this);
}

void NoxHSFDocument::Attach(NoxRep& rep) {
    nox::AttachShownRep(*this, _root, _rep, rep);
}

bool NoxHSFDocument::ReceiveModelEvent(const NoxNotification& notification) {
    if (NoxCast<NoxModifyLayerFilter>(&notification)) {
        FilterHSFRepresentation(this, _rep);
    }
    return true;
}

void NoxHSFDocument::ReleaseRep() {
    nox::ReleaseShownRep(_rep);
}

HRESULT NoxHSFDocument::MakePathElement(const NoxPickPath& pick, NoxPathElement& path) {
    return nox::MakeStandInPath(*this, Document(), pick, path, false);
}

HRESULT NoxHSFDocument::MakeRepPath(const NoxPathElement& path, NoxRepPath& repPath) {
    return nox::MakeStandInRepPath(_rep, path, repPath, false);
}

NoxBaseUnknown* NoxHSFDocument::FindRoot(const IID& interface) {
    NoxDocument* const document = Document();
    return document ? document->FindRoot(interface) : nullptr;
}

HRESULT NoxHSFDocument::Remove(NoxRemoveMode mode) {
    Pending().Remove(this);
    NoxDocument* const document = Document();
    if (_root) {
        nox::DestroyShownRep(document, _root, _rep, nox::ShownRepEnd::WithLastWindow);
    }
    return document ? document->Remove(mode) : S_OK;
}
