#pragma once

#include "LifeCycleObject.h"
#include "NoxError.h"
#include "NoxIEditor.h"
#include "NoxILGRDocument.h"
#include "NoxILockBytes2.h"
#include "NoxIPersistent.h"
#include "NoxIUuid.h"
#include "NoxIVisu.h"
#include "NoxInit.h"
#include "NoxWeak.h"

#include <memory>
#include <string>
#include <string_view>

class Nox3DBagRep;
class NoxDocument;
class NoxFrmEditor;
class NoxRep;
class NoxVizUVRStreamOptions;
struct NoxLgrHeader;

NOX_DECLARE_INTERFACE(NoxILGRDocumentEditRep, "8BFB1561-7DB8-0000-0280-020F32000000");

/// How others change what a light-weight document shows.
class NOX_API NoxILGRDocumentEditRep : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxILGRDocumentEditRep, NoxBaseUnknown);

    /// The document takes the representation over and is modified; null changes nothing.
    virtual void ReplaceRep(NoxRep* rep) = 0;

    /// While it is not 0 the document is modified, saved or not.
    virtual void SetEdited(int edited) = 0;
};

NOX_DECLARE_INTERFACE(NoxIUVRUnstream, "A047ED71-E620-4A52-853D-5B2C4B24B613");

/// How a document is given its representation from a stream in place of its file.
class NOX_API NoxIUVRUnstream : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIUVRUnstream, NoxBaseUnknown);

    /// Holds the source, which may be null, in place of the one held before. Answers S_OK.
    virtual HRESULT SetStreamSource(NoxILockBytes2* source) = 0;

    /// Reads the source held into the document's representation, in place of the one it had, and lets the source go;
    /// a failure without one.
    virtual HRESULT Unstream(NoxVizUVRStreamOptions& options) = 0;
};

/// What makes "lgr" a type of document: a view-only light-weight graphic file.
///
/// Loading only notes the file. The first request of any light-weight document's representation reads every file
/// noted so far in one batch, reports the files that fail under the catalog "NoxReadWriteLGRErrors", and filters what
/// it read by layer. A document whose file failed reads it again, alone and silently, at each request.
///
/// The representation is the child of a root bag that the document keeps, so that the windows that show it never
/// destroy it; removal does. A representation given by ReplaceRep or Unstream takes the place of the file's, which is
/// then never read over it.
///
/// The header and the applicative containers are those of the file that was loaded, read afresh at each request.
class NOX_API NoxLGRDocument final : public NoxI3DGeoVisu,
                                     public NoxIPersistent,
                                     public NoxIEditor,
                                     public LifeCycleObject,
                                     public NoxILGRDocumentEditRep,
                                     public NoxILGRDocument,
                                     public NoxIUVRUnstream,
                                     public NoxIUuid,
                                     public NoxInit {
    NOX_CLASS(NoxLGRDocument, NoxBaseUnknown, NoxI3DGeoVisu, NoxIPersistent, NoxIEditor, LifeCycleObject,
              NoxILGRDocumentEditRep, NoxILGRDocument, NoxIUVRUnstream, NoxIUuid, NoxInit);

    ~NoxLGRDocument() override;

    /// The path from which the representation is read; empty until loaded.
    const std::string& GetPath() const { return _path; }

    // NoxI3DGeoVisu
    NoxRep* BuildRep() override { return GetRep(); }
    NoxRep* GetRep() override;
    NoxRep* GiveRep() override { return _rep; }
    /// Filters the representation again when the current filter or layer changes.
    bool ReceiveModelEvent(const NoxNotification& notification) override;
    void ReleaseRep() override;
    HRESULT MakeRepPath(const NoxPathElement& path, NoxRepPath& repPath) override;
    HRESULT MakeLightRepPath(const NoxPathElement& path, NoxRepPath& repPath) override;
    HRESULT MakePathElement(const NoxPickPath& pick, NoxPathElement& path) override;
    NoxRep* GetIdentifiedRep() override;

    // NoxIPersistent
    bool IsModified() override { return _edited != 0 || _modified; }
    void Save() override;
    void SaveAs(std::string_view path) override;
    void Load(std::string_view storageName) override;

    // NoxIEditor
    NoxFrmEditor* GetEditor() override;

    // LifeCycleObject
    HRESULT Remove(NoxRemoveMode mode) override;

    // NoxILGRDocumentEditRep
    void ReplaceRep(NoxRep* rep) override;
    void SetEdited(int edited) override { _edited = edited; }

    // NoxILGRDocument: the containers of the file that was loaded.
    NoxLGRContainer* GetApplicativeContainer(const NoxLGRContainerPath& path) override;
    NoxLGRContainer* GetApplicativeContainerByName(std::string_view name, int flag) override;

    // NoxIUVRUnstream
    HRESULT SetStreamSource(NoxILockBytes2* source) override;
    HRESULT Unstream(NoxVizUVRStreamOptions& options) override;

    // NoxIUuid: a light-weight document has no identifier of its own.
    HRESULT ResetUuid() override { return S_OK; }
    HRESULT GetUuid(IID&) override { return E_FAIL; }
    HRESULT SetUuid(const IID&) override { return E_FAIL; }

    // NoxInit: the contents are the file's, and the root is the document's.
    void InitializeContents() override {}
    NoxBaseUnknown* FindRoot(const IID& interface) override;

    /// The header of the file that was loaded; null when it cannot be read, or once the document is removed.
    std::unique_ptr<NoxLgrHeader> ReadHeader() const;
    static std::string_view GetTypeName() { return "lgr"; }

    /// Names the document in a save error, and hands it to the session, which takes it over.
    void PublishSaveLoadError(NoxSaveLoadError error);

private:
    friend class NoxLGRBatch;

    NoxDocument* Document() const;
    /// The representation becomes the document's, stamped with it, under the root bag.
    void Attach(NoxRep& rep);
    void ForgetRep();
    void DestroyRep();
    bool Write(NoxRep& rep, std::string_view path);

    NoxRep* _rep = nullptr;
    Nox3DBagRep* _root = nullptr;
    /// Where the representation is read from: the file loaded, or the one last saved as.
    std::string _path;
    /// The file loaded, whose header and containers stay the document's after a save as, since a write is given only
    /// the tree.
    std::string _loadedPath;
    NoxILockBytes2_var _streamSource;
    bool _modified = false;
    int _edited = 0;
    NoxWeak<NoxFrmEditor> _editor;
};
