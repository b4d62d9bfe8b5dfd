#pragma once

#include "NoxCommand.h"
#include "NoxINavigContainer.h"
#include "NoxList.h"
#include "NoxWeak.h"

class Nox2DViewpoint;
class NoxDialog;
class NoxFrmEditor;
class NoxNavigViewer;
class NoxViewer;

/// Any other value makes a box without a tree viewer.
enum class NoxGraphStyle : int { Indented = 0, Plain = 1 };

/// The specification tree of a window: a tree viewer, its roots, and their tie to the editor's highlighted and
/// preselected sets. It dies with its tree viewer, which dies with the viewer that it draws in.
class NOX_API NoxNavigBox : public NoxCommand {
    NOX_CLASS(NoxNavigBox, NoxCommand);

    /// Without a viewer it makes a 2D one of that size in `parent`. Either way it becomes the viewer's father.
    NoxNavigBox(NoxDialog* parent, const NoxString& name, NoxFrmEditor* editor, NoxGraphStyle style,
                const char* graphId, int width, int height, NoxViewer* viewer = nullptr,
                Nox2DViewpoint* viewpoint = nullptr);
    ~NoxNavigBox() override;

    void AddRoot(const NoxBaseUnknown_var& root);
    void RemoveRoot(const NoxBaseUnknown_var& root);
    /// The model events of the roots are still followed.
    void RemoveAllRoots();
    NoxListValNoxBaseUnknown_var GetAllRoots() const;

    /// Start and stop following an object's model events, which tell when something below it is hidden or shown.
    void AddRootCB(NoxBaseUnknown* object);
    void RemoveRootCB(NoxBaseUnknown* object);

    /// Each may be null.
    NoxNavigController* GetController() const;
    NoxINavigContainer_var GetContainer() const { return _container; }
    NoxNavigViewer* GetGraphViewer() const { return _treeViewer.get(); }
    NoxFrmEditor* GetEditor() const { return _editor.get(); }
    /// The viewer in which the tree is drawn.
    NoxViewer* GetBoxFrame() const;

    bool GetOverviewVisibility() const;
    void SetOverviewVisibility(bool visible);

private:
    NoxWeak<NoxFrmEditor> _editor;
    NoxWeak<NoxNavigViewer> _treeViewer;
    NoxINavigContainer_var _container;
};
