#pragma once

#include "NoxCallbackManager.h"
#include "NoxDlgDialog.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <string_view>

class NoxDlgFrame;
class NoxFrmEditor;
class NoxPixelImage;
class NoxViewer;

/// A window on a document. Make it with `new`, add it to the layout, and close it through the frame.
///
/// Its events are published on the current layout.
class NOX_API NoxFrmWindow : public NoxDlgDialog {
    NOX_CLASS(NoxFrmWindow, NoxDlgDialog);

    /// The name is its first base name. The editor may be null.
    NoxFrmWindow(const NoxString& name, NoxFrmEditor* editor);

    /// The publisher is the window.
    static const char* WINDOW_ACTIVATED();
    static const char* WINDOW_DEACTIVATED();

    /// The publisher is the viewer that VIEWER_ACTIVATED last carried for the window, or null. The window has left the
    /// layout's list; it and the viewer still live.
    static const char* WINDOW_DELETED();

    /// The publisher is the viewer of a window that was activated, null if it has none, or the new viewer of the
    /// current window. After the layout, it is also published on the window that was current before.
    static const char* VIEWER_ACTIVATED();

    /// The publisher is the window's viewer, whose main viewpoint has become another one.
    static const char* VIEWPOINT_CHANGED();

    /// For whoever switches a viewer between the shown and the hidden objects to publish.
    static const char* VIEWER_SHOW();
    static const char* VIEWER_NO_SHOW();

    /// Null once it is gone.
    NoxFrmEditor* GetEditor() const;

    /// The name of the document as the title shows it.
    const NoxUnicodeString& GetBaseName() const { return _baseName; }
    void SetBaseName(const NoxUnicodeString& name);

    /// The parent of what the window shows.
    NoxDlgFrame* GetViewerFrame() const { return _viewerFrame; }

    /// The viewer that view commands act on; may be null. Setting one also makes it selectable.
    NoxViewer* GetViewer() const;
    void SetViewer(NoxViewer* viewer);

    /// Connect the picks of a viewer, the window's own or another, to the editor's commands, and cut them off.
    void SetViewerSelectable(NoxViewer* viewer);
    void UnsetViewerSelectable(NoxViewer* viewer);

    /// Gives the viewer the usual responses of a document window: it preselects what lies under the pointer.
    void InitViewCommand();

    /// Asks for the viewer's first picture, once the window is complete.
    void InitViewer();

    /// The viewers that the window shows, each in its place; dialogs are left out. It is as slow as any picture.
    NoxHandle<NoxPixelImage> TakeSnapshot() const;

    /// Whether dialogs may be drawn inside the viewer; they may at first.
    void SetImmersiveUIGranted(bool granted) { _immersiveUIGranted = granted; }

    /// A new window on the same editor, which the frame then lists; null for a window that cannot be copied.
    virtual NoxFrmWindow* DuplicateWindow();

    /// Called once when the window closes. The base only dooms it, so an override can still use it afterwards.
    virtual void DeleteWindow();

    /// Put the window's own entries into the menus when it becomes current, and take them out. The base has none.
    virtual void AddCommand() {}
    virtual void RemoveCommand() {}

    /// The base knows "Reframe" and "FScreen", and ignores what it does not know.
    virtual void ExecuteCommand(std::string_view command);

    /// A window reads its settings when it is built, and the frame has it write them before it closes. The base has
    /// none.
    virtual void ReadSettings() {}
    virtual void WriteSettings() {}

    /// Components run from 0 to 1.
    virtual void SetBackgroundColor(float red, float green, float blue);

protected:
    /// For DuplicateWindow: the base gives the copy this window's base name and rectangle.
    virtual void InitDuplicatedWindow(NoxFrmWindow* copy);

    void OnWindowClose() override;
    /// The viewer frame, and the child that is attached to its four sides, fill the window.
    void OnResize() override;

private:
    friend class NoxFrmLayout;

    void AnnounceViewer(NoxFrmWindow* formerWindow);

    NoxWeak<NoxFrmEditor> _editor;
    NoxDlgFrame* _viewerFrame;
    NoxWeak<NoxViewer> _viewer;
    NoxWeak<NoxViewer> _announcedViewer;
    NoxUnicodeString _baseName;
    NoxCallback _viewpointSubscription = 0;
    bool _immersiveUIGranted = true;
    bool _closed = false;
};
