#include "NoxHSFDocument.h"

#include "Nox3DBagRep.h"
#include "NoxDocument.h"
#include "NoxEntryPoint.h"
#include "NoxFile.h"
#include "NoxLGRLayerFilter.h"
#include "NoxLGRPending.h"
#include "NoxLgr.h"
#include "NoxLightweightPaths.h"
#include "NoxLightweightSaving.h"
#include "NoxModelNotifications.h"
#include "NoxSession.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kReaderLibrary = "NoxReadHSF.dll";
constexpr const char* kReaderEntry = "NoxReadHSF";
/// A reader may also say why it gives nothing, by a status of the light-weight files.
constexpr const char* kStatusReaderEntry = "NoxReadHSFWithStatus";
constexpr int kReaderMode = 0;
/// Said of a file that a reader without statuses does not read.
constexpr int kUnreadable = 22;

using Reader = NoxRep* (*)(const char* path, int mode);
using StatusReader = NoxRep* (*)(const char* path, int mode, int* status);

/// Looked up once in the process.
Reader GetReader() {
    static const auto reader = reinterpret_cast<Reader>(NoxGetEntryPoint(kReaderLibrary, kReaderEntry));
    return reader;
}

StatusReader GetStatusReader() {
    static const auto reader = reinterpret_cast<StatusReader>(NoxGetEntryPoint(kReaderLibrary, kStatusReaderEntry));
    return reader;
}

/// The file's representation, or null with the reason.
NoxRep* ReadFile(const std::string& path, int& status) {
    if (const StatusReader reader = GetStatusReader()) {
        return reader(path.c_str(), kReaderMode, &status);
    }
    const Reader reader = GetReader();
    NoxRep* const rep = reader ? reader(path.c_str(), kReaderMode) : nullptr;
    status = rep || !reader ? kLgrGood : kUnreadable;
    return rep;
}

nox::PendingList<NoxHSFDocument>& Pending() {
    static nox::PendingList<NoxHSFDocument> pending;
    return pending;
}

} // namespace

/// The read of one file, filtered before it is attached. Only the first read of a file that waited reports why it
/// gives nothing: a document shown again reads it again.
class NoxHSFBatch {
public:
    static void Read(NoxHSFDocument& document, bool reports) {
        int status = kLgrGood;
        NoxRep* const rep = ReadFile(document._path, status);
        if (status != kLgrGood && reports) {
            nox::ReportReadError(NoxLgrStatusKey(status), {document._path});
        }
        if (rep) {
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
        NoxHSFBatch::Read(*document, true);
    }
    if (!_rep && Document() && !Document()->IsNull()) {
        NoxHSFBatch::Read(*this, false);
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
