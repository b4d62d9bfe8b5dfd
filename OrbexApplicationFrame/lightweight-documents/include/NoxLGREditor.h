#pragma once

#include "NoxFrmEditor.h"
#include "NoxFrmWindow.h"
#include "NoxString.h"

class Nox3DViewpoint;
class NoxNavigation3DViewer;

/// The editor of a light-weight document: one 3D window of its own, and the workshop "Rk0LGR".
class NOX_API NoxLGREditor : public NoxFrmEditor {
    NOX_CLASS(NoxLGREditor, NoxFrmEditor);

    /// The name is the document's display name, or `name` when that is empty.
    NoxLGREditor(NoxDocument* document, NoxString name);

    static constexpr const char* kWorkshopName = "Rk0LGR";

    const NoxString& GetName() const { return _name; }

    /// Also chooses the workshop "Rk0LGR".
    void ActivateEditor() override;
    NoxFrmWindow* MakeWindow() override;
    /// Removes the document, unless it refuses; answers S_OK in both cases.
    HRESULT CloseDocument() override;

    /// The document's picture, on white.
    NoxGlobalPicture MemoryDraw(unsigned short format, int width, int height) override;

protected:
    /// For the editors of other view-only documents, which keep the name given.
    struct KeepName {};
    NoxLGREditor(NoxDocument* document, NoxString name, KeepName);

    /// A window of the editor's kind, not yet in the layout.
    virtual NoxFrmWindow* NewWindow();

private:
    const Nox3DViewpoint* FindView() const;

    NoxString _name;
};

/// A window on a light-weight document: a 3D viewer "3DViewer" of 800 by 500 on a blue background, which shows the
/// document, the selection and the preselection. It may be built without a document, and then shows nothing.
class NOX_API NoxLGRWindow : public NoxFrmWindow {
    NOX_CLASS(NoxLGRWindow, NoxFrmWindow);

    NoxLGRWindow(const NoxString& name, NoxDocument* document, NoxFrmEditor* editor);

    static constexpr int kViewerWidth = 800;
    static constexpr int kViewerHeight = 500;

    /// The copy shows the same document from the same viewpoint, under the same base name.
    NoxFrmWindow* DuplicateWindow() override;
    void DeleteWindow() override;

protected:
    /// A window of the same class as this one.
    virtual NoxLGRWindow* MakeCopy();

    NoxDocument* GetDocument() const { return _document.get(); }

private:
    NoxWeak<NoxDocument> _document;
    NoxWeak<Nox3DViewpoint> _viewpoint;
    NoxHandle<NoxPathElement> _path;
};

/// The editor of a document that a window of the current layout shows; null without a layout or such a window.
NOX_API NoxFrmEditor* NoxFindEditorOf(const NoxDocument& document);
