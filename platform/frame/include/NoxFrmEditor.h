#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathAxis.h"
#include "NoxMathTransformation.h"
#include "NoxMetafile.h"
#include "NoxPathElement.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <span>
#include <vector>

class NoxCallbackManager;
class NoxCmdContainer;
class NoxCommand;
class NoxCommandSelector;
class NoxCSO;
class NoxDiaNoEngine;
class NoxDocument;
class NoxFrmDropSource;
class NoxFrmDropTarget;
class NoxFrmWindow;
class NoxHSO;
class NoxISO;
class NoxPSO;

struct NoxLocalAxisSystemInfo {
    NoxUnicodeString name;
    /// If not, the axis system is in the coordinates of the UI-active object.
    bool inModelCoordinates = true;
};

/// The user's work on one document: its selection, its commands and undo stack, and the object being edited. All the
/// windows of the document share it.
///
/// Make an editor with `new`. The reference that it is born with is the frame's, which releases it when it has closed
/// the editor. Its events are published on the current layout, with the editor as publisher.
class NOX_API NoxFrmEditor : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxFrmEditor, NoxBaseUnknown);

    /// The UI-active object is the document's root at first, or the document itself when it has none.
    explicit NoxFrmEditor(NoxDocument* document);
    NoxFrmEditor(const NoxFrmEditor&) = delete;
    NoxFrmEditor& operator=(const NoxFrmEditor&) = delete;
    ~NoxFrmEditor() override;

    static const char* UIACTIVEOBJECT_CHANGED();
    static const char* CURRENTLOCALAXISSYSTEM_CHANGED();
    /// The publisher is null when no editor is current any more.
    static const char* CURRENT_EDITOR_CHANGED();
    /// The editor is off the list and its document closed. Its sets are empty, and can still be read.
    static const char* EDITOR_CLOSE_ENDED();

    /// Null when no document is open.
    static NoxFrmEditor* GetCurrentEditor();
    /// For ActivateEditor and DeactivateEditor. To switch documents, activate a window.
    static void SetCurrentEditor(NoxFrmEditor* editor);

    /// Deactivates the current editor and becomes current. An override also chooses its workshop.
    virtual void ActivateEditor();
    virtual void DeactivateEditor();

    /// Makes a window on the document and adds it to the layout. By default it is a NoxFrm3DWindow.
    virtual NoxFrmWindow* MakeWindow();

    /// Called while the editor closes. By default it removes the document, unless that is locked.
    virtual HRESULT CloseDocument();

    /// A picture of the document of that many pixels, for a window system's clipboard; null by default. The first
    /// argument is the caller's.
    virtual NoxGlobalPicture MemoryDraw(unsigned short format, int width, int height);

    NoxDocument* GetDocument() const { return _document.get(); }
    int GetWindowCount() const;
    NoxCallbackManager* GetCallbackManager();

    /// The editor's sets are never null. The highlighted set follows the selection, never the reverse.
    NoxCSO* GetCSO() const { return _cso.get(); }
    NoxHSO* GetHSO() const { return _hso.get(); }
    NoxPSO* GetPSO() const { return _pso.get(); }

    /// What commands show beside the model: pickable, drawn on top without being pickable, and behind it.
    NoxISO* GetISO() const { return _iso.get(); }
    NoxISO* GetFurtiveISO() const { return _furtiveIso.get(); }
    NoxISO* GetBackgrdISO() const { return _backgroundIso.get(); }

    /// Both are null once the editor is closed.
    NoxCommandSelector* GetCommandSelector() const { return _selector.get(); }
    NoxDiaNoEngine* GetNoEngine() const;

    /// The path of the object being edited, from the model's root or above it.
    NoxPathElement GetUIActiveObject() const { return _activePath; }
    const NoxPathElement& GetActivePath() const { return _activePath; }
    /// Tells the former leaf and the new one through NoxIUIActivate, then publishes UIACTIVEOBJECT_CHANGED.
    void SetUIActiveObject(const NoxPathElement& path);

    const NoxMathTransformation& GetModelMatrix() const { return _modelMatrix; }
    void SetModelMatrix(const NoxMathTransformation& matrix) { _modelMatrix = matrix; }

    const NoxMathAxis& GetCurrentLocalAxisSystem() const { return _localAxis; }
    const NoxLocalAxisSystemInfo& GetCurrentLocalAxisSystemInfo() const { return _localAxisInfo; }
    void SetCurrentLocalAxisSystem(const NoxMathAxis& axis, NoxLocalAxisSystemInfo info);

    /// The compass is an unstacked command, which the editor cancels when it closes. Null when there is none.
    NoxCommand* GetCompass() const;
    void SetCompass(NoxCommand* compass);

    /// The menu of a right click on objects that bring none. It is the editor's: add to it, or clone it to show it.
    virtual NoxCmdContainer* GetContextualMenu();

    /// What serves drag and drop when neither the workbench nor the UI-active object does. Borrowed.
    virtual NoxFrmDropSource* GetDropSource();
    virtual NoxFrmDropTarget* GetDropTarget();

    /// The Select command's marks: that it has taken charge of the selection, and that the selection is complete and
    /// not halfway through a change. The calls need not be paired, and change nothing in the selection.
    void InitSelect() { _selecting = true; }
    void ResetSelect() { _selecting = false; }
    void SetGroup() { _grouped = true; }
    void ResetGroup() { _grouped = false; }

private:
    friend class NoxApplicationFrame;

    NoxFrmWindow* Open();
    void Close();
    void CancelCommands();
    void CloseWindows();
    void EmptySets();
    void Withdraw();
    void FollowHiddenSpaceView();
    void TellActiveObject(bool active);

    NoxHandle<NoxDocument> _document;
    NoxHandle<NoxCSO> _cso;
    NoxHandle<NoxHSO> _hso;
    NoxHandle<NoxPSO> _pso;
    NoxHandle<NoxISO> _iso;
    NoxHandle<NoxISO> _furtiveIso;
    NoxHandle<NoxISO> _backgroundIso;
    NoxHandle<NoxCmdContainer> _contextualMenu;
    NoxHandle<NoxFrmDropSource> _dropSource;
    NoxHandle<NoxFrmDropTarget> _dropTarget;
    NoxHandle<NoxCommandSelector> _selector;
    NoxWeak<NoxCommand> _compass;
    NoxPathElement _activePath;
    NoxMathTransformation _modelMatrix;
    NoxMathAxis _localAxis;
    NoxLocalAxisSystemInfo _localAxisInfo;
    bool _selecting = false;
    bool _grouped = false;
    bool _opened = false;
    bool _closed = false;
};

class NOX_API NoxFrmContext {
public:
    /// The editors of all open documents, oldest first.
    static std::vector<NoxFrmEditor*> GetActiveEditorList();
    /// The same without a copy, for callers on every redraw. It lasts until an editor opens or closes.
    static std::span<NoxFrmEditor* const> GetActiveEditors();
};

/// Makes no editor: a document without one answers S_OK and null. E_INVALIDARG without a document.
NOX_API HRESULT NoxAfrGetEditorFromDocument(const NoxDocument* document, NoxFrmEditor*& editor);
