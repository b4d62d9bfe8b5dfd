#pragma once

#include "LifeCycleObject.h"
#include "NoxIPersistent.h"
#include "NoxIUuid.h"
#include "NoxIVisu.h"
#include "NoxInit.h"

#include <string>
#include <string_view>

class Nox3DBagRep;
class NoxDocument;

/// What makes "hsf" a type of document: a view-only file that the reader library "NoxReadHSF.dll" turns into
/// representations. Like a light-weight file it is read in a batch with every HSF file that waits, when the first is
/// shown, and filtered by layer; a file that cannot be read is tried again at each request, silently. Without the
/// reader every HSF document stays empty. It has no editor of its own and is never saved.
class NOX_API NoxHSFDocument final : public NoxI3DGeoVisu,
                                     public NoxIPersistent,
                                     public LifeCycleObject,
                                     public NoxIUuid,
                                     public NoxInit {
    NOX_CLASS(NoxHSFDocument, NoxBaseUnknown, NoxI3DGeoVisu, NoxIPersistent, LifeCycleObject, NoxIUuid, NoxInit);

    ~NoxHSFDocument() override;

    NoxRep* BuildRep() override { return GetRep(); }
    NoxRep* GetRep() override;
    NoxRep* GiveRep() override { return _rep; }
    bool ReceiveModelEvent(const NoxNotification& notification) override;
    void ReleaseRep() override;
    HRESULT MakeRepPath(const NoxPathElement& path, NoxRepPath& repPath) override;
    HRESULT MakeLightRepPath(const NoxPathElement& path, NoxRepPath& repPath) override {
        return MakeRepPath(path, repPath);
    }
    HRESULT MakePathElement(const NoxPickPath& pick, NoxPathElement& path) override;
    NoxRep* GetIdentifiedRep() override;

    bool IsModified() override { return false; }
    void Save() override {}
    void SaveAs(std::string_view) override {}
    void Load(std::string_view storageName) override;

    HRESULT Remove(NoxRemoveMode mode) override;

    // NoxIUuid: an HSF document has no identifier of its own.
    HRESULT ResetUuid() override { return S_OK; }
    HRESULT GetUuid(IID&) override { return E_FAIL; }
    HRESULT SetUuid(const IID&) override { return E_FAIL; }

    // NoxInit: the contents are the file's, and the root is the document's.
    void InitializeContents() override {}
    NoxBaseUnknown* FindRoot(const IID& interface) override;

private:
    friend class NoxHSFBatch;

    NoxDocument* Document() const;
    void Attach(NoxRep& rep);

    NoxRep* _rep = nullptr;
    Nox3DBagRep* _root = nullptr;
    std::string _path;
};
