#pragma once

#include "LifeCycleObject.h"
#include "NoxIEditor.h"
#include "NoxIPersistent.h"
#include "NoxIVisu.h"
#include "NoxInit.h"
#include "NoxLGREditor.h"

#include <string>
#include <string_view>

class Nox3DBagRep;
class NoxDocument;

/// What makes "wrl" a type of document: a view-only VRML file, read when it is loaded and never filtered by layer.
/// A file that cannot be read leaves the document empty, silently.
class NOX_API NoxVRMLDocument final : public NoxI3DGeoVisu,
                                      public NoxIPersistent,
                                      public NoxIEditor,
                                      public LifeCycleObject,
                                      public NoxInit {
    NOX_CLASS(NoxVRMLDocument, NoxBaseUnknown, NoxI3DGeoVisu, NoxIPersistent, NoxIEditor, LifeCycleObject, NoxInit);

    ~NoxVRMLDocument() override;

    // NoxI3DGeoVisu: nothing is read or stamped here.
    NoxRep* BuildRep() override { return _rep; }
    NoxRep* GetRep() override { return _rep; }
    NoxRep* GiveRep() override { return _rep; }
    bool ReceiveModelEvent(const NoxNotification&) override { return true; }
    void ReleaseRep() override;
    HRESULT MakeRepPath(const NoxPathElement& path, NoxRepPath& repPath) override;
    HRESULT MakeLightRepPath(const NoxPathElement& path, NoxRepPath& repPath) override {
        return MakeRepPath(path, repPath);
    }
    HRESULT MakePathElement(const NoxPickPath& pick, NoxPathElement& path) override;
    NoxRep* GetIdentifiedRep() override { return _rep; }

    // NoxIPersistent
    bool IsModified() override { return false; }
    /// Silent for a document whose file could not be read.
    void Save() override;
    void SaveAs(std::string_view path) override;
    /// Reads at once, with the levels of detail in use.
    void Load(std::string_view storageName) override;

    /// A new editor at each call, until a window shows one.
    NoxFrmEditor* GetEditor() override;

    HRESULT Remove(NoxRemoveMode mode) override;

    // NoxInit: the contents are the file's, and the root is the document's.
    void InitializeContents() override {}
    NoxBaseUnknown* FindRoot(const IID& interface) override;

    static constexpr const char* GetTypeName() { return "wrl"; }

private:
    NoxDocument* Document() const;

    NoxRep* _rep = nullptr;
    Nox3DBagRep* _root = nullptr;
    std::string _path;
};

/// The editor of a VRML document, named after its path.
class NOX_API NoxVRMLEditor final : public NoxLGREditor {
    NOX_CLASS(NoxVRMLEditor, NoxLGREditor);

    NoxVRMLEditor(NoxDocument* document, NoxString name) : NoxLGREditor(document, std::move(name), KeepName{}) {}

    /// The frame's, not the light-weight editor's.
    NoxGlobalPicture MemoryDraw(unsigned short format, int width, int height) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the light-weight editor's is passed over on purpose
        return NoxFrmEditor::MemoryDraw(format, width, height);
    }

protected:
    NoxFrmWindow* NewWindow() override;
};

class NOX_API NoxVRMLWindow final : public NoxLGRWindow {
    NOX_CLASS(NoxVRMLWindow, NoxLGRWindow);

    using NoxLGRWindow::NoxLGRWindow;

protected:
    NoxLGRWindow* MakeCopy() override;
};
