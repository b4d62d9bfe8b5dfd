#pragma once

#include "LifeCycleObject.h"
#include "NoxError.h"
#include "NoxIEditor.h"
#include "NoxIPersistent.h"
#include "NoxIVisu.h"
#include "NoxWeak.h"

#include <string>
#include <string_view>

class Nox3DBagRep;
class NoxDocument;
class NoxFrmEditor;
class NoxRep;

NOX_DECLARE_INTERFACE(NoxILGRDocumentEditRep, "8BFB1561-7DB8-0000-0280-020F32000000");

/// How others change what a light-weight document shows.
class NOX_API NoxILGRDocumentEditRep : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxILGRDocumentEditRep, NoxBaseUnknown);

    /// The document takes the representation over and is modified; null changes nothing.
    virtual void ReplaceRep(NoxRep* rep) = 0;

    /// While it is not 0 the document is modified, saved or not.
    virtual void SetEdited(int edited) = 0;
};

/// What makes "lgr" a type of document: a view-only light-weight graphic file.
///
/// Loading only notes the file. The first request of any light-weight document's representation reads every file
/// noted so far in one batch, reports the files that fail under the catalog "NoxReadWriteLGRErrors", and filters what
/// it read by layer. A document whose file failed reads it again, alone and silently, at each request.
///
/// The representation is the child of a root bag that the document keeps, so that the windows that show it never
/// destroy it; removal does.
class NOX_API NoxLGRDocument final : public NoxI3DGeoVisu,
                                     public NoxIPersistent,
                                     public NoxIEditor,
                                     public LifeCycleObject,
                                     public NoxILGRDocumentEditRep {
    NOX_CLASS(NoxLGRDocument, NoxBaseUnknown, NoxI3DGeoVisu, NoxIPersistent, NoxIEditor, LifeCycleObject,
              NoxILGRDocumentEditRep);

    ~NoxLGRDocument() override;

    static constexpr const char* kCatalog = "NoxReadWriteLGRErrors";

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
    std::string _path;
    bool _modified = false;
    int _edited = 0;
    NoxWeak<NoxFrmEditor> _editor;
};
