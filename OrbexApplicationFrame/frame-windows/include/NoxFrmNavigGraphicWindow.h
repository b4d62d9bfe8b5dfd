#pragma once

#include "NoxFrmWindow.h"
#include "NoxHandle.h"
#include "NoxIWindowWithGraph.h"
#include "NoxWeak.h"

#include <memory>
#include <string_view>
#include <vector>

class Nox2DViewpoint;
class Nox3DViewpoint;
class NoxDefinedViewpoint;
class NoxDlgSplitter;
class NoxGliderAgent;
class NoxFrmLayout;
class NoxFrmWindowCommand;
class NoxNavigParametersValue;
class NoxNavigViewer;
class NoxOverview3DWindow;
class NoxPathElement;
class NoxSubTreeDlgManager;
class NoxViewpoint;

/// The argument with which the application's class "NoxL3HorizonCmd" is created.
struct NoxL3HorizonArgument {
    NoxFrmWindow* window;
    NoxBaseUnknown* root; ///< Null takes the horizon away.
};

/// A document window with the specification tree of an object. The derived windows add the viewer of its geometry.
///
/// In split mode the tree has a viewer of its own, and a change of state moves the two viewers into and out of a
/// splitter. In single-viewer mode the tree is drawn over the geometry, and a change of state adds and removes
/// viewpoints. The state is stored for each class of documents.
class NOX_API NoxFrmNavigGraphicWindow : public NoxFrmWindow, public NoxIWindowWithGraph {
    NOX_CLASS(NoxFrmNavigGraphicWindow, NoxFrmWindow, NoxIWindowWithGraph);

    enum class ItemStateEnum { GeometryOnly = 0, TreeOnly = 1, Both = 2, Neither = 3 };

    /// Makes the tree only at user-interface class 1 and look level 1; otherwise the derived window makes it, inside
    /// its viewer. `depth` is the number of levels that a root opens, -1 for all. With `duplicate`, an object has a
    /// node for each of its uses.
    NoxFrmNavigGraphicWindow(const NoxString& name, NoxFrmEditor* editor, NoxBaseUnknown_var root, const char* classId,
                             int depth, bool duplicate);
    /// Always makes the tree, in a viewer of its own.
    NoxFrmNavigGraphicWindow(const NoxString& name, NoxBaseUnknown_var root, NoxFrmEditor* editor, const char* classId,
                             int width, int height, int depth, bool duplicate);
    ~NoxFrmNavigGraphicWindow() override;

    /// Published on the layout, with the window as publisher, before GetWindowState changes.
    static const char* TREE_DISPLAY_ON();
    static const char* TREE_DISPLAY_OFF();

    void DeleteWindow() override;
    void AddCommand() override;
    void RemoveCommand() override;
    void ExecuteCommand(std::string_view command) override;
    void ReadSettings() override;
    void WriteSettings() override;
    void SetBackgroundColor(float red, float green, float blue) override;

    /// Makes the window's entries of the View menu anew.
    virtual void InitWindowCmd();

    virtual ItemStateEnum GetWindowState() const { return _state; }
    virtual void SetWindowState(ItemStateEnum state);

    /// The parent of both viewers.
    virtual NoxDlgSplitter* GetGraphicViewerBox() const { return _splitter; }
    /// Names the widget that split mode takes out of the splitter to hide the geometry.
    virtual void SetGraphicFrame(NoxDialog* frame) { _graphicFrame = frame; }
    /// The viewer of the geometry; the base has none.
    virtual NoxViewer* GetGraphicViewer() const { return nullptr; }
    /// That of the geometry, also while the tree's is the viewer's main one.
    NoxViewpoint* GetGeometryViewpoint() const;

    NoxNavigBox* GetNavigBox() override;
    /// The same box.
    virtual NoxNavigBox* GetGraphViewer() { return GetNavigBox(); }
    /// The viewer in which the tree is drawn; null when the root cannot be navigated.
    virtual NoxViewer* GetNavigViewer() const;

    /// Lays the tree out as the user's settings say. In a 2D viewer it is always the classic tree.
    virtual void ReadTreeSettings();

    /// Makes the tree in `viewer`, or without one in a viewer of its own of that size. A second call only changes the
    /// parameters that sub-trees get, and gives the first box.
    virtual NoxNavigBox* CreateNavigBox(NoxViewer* viewer, NoxBaseUnknown_var root, const char* classId, bool duplicate,
                                        int depth, int width, int height, bool extensionMode);

    /// Shows the root and the editor's sets in the window's viewer. May be repeated.
    virtual void AttachVisuManager();

    /// Shows the tree below the leaf of the path in a dialog of its own.
    void AddSubTree(NoxPathElement* path);

    /// The optional items of the tree's contextual menu. The first two are on at first.
    void ActivateShowOnContext(bool on) { _contextItems.hideShow = on; }
    void ActivatePropertiesOnContext(bool on) { _contextItems.properties = on; }
    void ActivateSubTreeOnContext(bool on) { _contextItems.newSubTree = on; }

    /// The normal and mirror displays while they are on, else null.
    NoxCommand* GetNormalDisplay() const { return _normalDisplay.get(); }
    NoxCommand* GetMirrorDisplay() const { return _mirrorDisplay.get(); }

    /// Fill the contextual menu of an object of the geometry, and that of a node of the tree.
    void ContextCB(const NoxEvent& event);
    void GraphContextCB(NoxCommand* sender, NoxNotification* notification);

    /// Has the application put its horizon into the window, or take it out.
    void SetL3Components(bool withRoot);

protected:
    NoxBaseUnknown* GetRoot() const { return _root.get(); }

    /// Makes a derived window's new viewer the window's own, and puts the tree into it unless there is one beside it.
    void AdoptGraphicViewer(NoxViewer& viewer, const char* classId, bool duplicate, int depth, bool extensionMode);
    /// Shows the document in that viewer, in the stored state.
    void ConnectGraphicViewer(NoxViewer& viewer);
    void DisconnectGraphicViewer(NoxViewer* viewer);

    /// On when the window is built, off when it closes.
    void SetLookSpecificParameters(bool on);
    void ActivateL3Graph();

private:
    struct ContextItems {
        bool hideShow = true;
        bool properties = true;
        bool newSubTree = false;
    };

    NoxFrmNavigGraphicWindow(const NoxString& name, NoxFrmEditor* editor, NoxBaseUnknown_var root);

    /// Null without a box.
    NoxNavigViewer* GetTree() const;
    void CreateTreeFrame(const char* classId, bool duplicate, int depth, int width, int height);
    void TakeViewpoints(NoxViewer* viewer);
    void PlantRoot(const NoxBaseUnknown_var& root, bool duplicate, int depth, bool extensionMode);

    bool IsCombined() const;
    bool IsSingleViewer() const;
    void SwitchFrames(ItemStateEnum state);
    bool ShowsCells() const;
    void SwitchViewpoints(ItemStateEnum state, NoxViewer& viewer);
    void AnnounceTree(ItemStateEnum state);
    void ShowFrame(NoxDialog* frame);
    void HideFrame(NoxDialog* frame);
    void AddGeomViewPoint();
    void RemoveGeomViewPoint();
    static Nox3DViewpoint* FindMainCell(const std::vector<NoxDefinedViewpoint*>& cells);
    void AddGraphViewPoint();
    void RemoveGraphViewPoint();

    void RunWindowCommand(std::string_view command);
    void RunSwitch(std::string_view name, bool on);
    void Reframe();
    void OpenMultiViewWizard(bool standardViews);
    void SwitchMultiViewpoint(bool on);
    void PassCommandOn(std::string_view command);
    void OpenOverview();
    void CloseOverview();
    void OpenHSOViewer() const;
    /// Each display replaces the window's former one; off redraws.
    void SwitchNormalDisplay(bool on);
    void SwitchMirrorDisplay(bool on);
    void HideTreeOverview();
    void UpdateCommand();
    void UpdateCompassCommands();
    /// The editor's, if it has one.
    NoxGliderAgent* GetCompass() const;
    void UpdateOverviewCommands();

    void AddCB();
    void FollowManipulation();
    void RemoveCB();
    void WindowCB(const NoxEvent& event);
    void FollowLayout(bool viewerActivated);
    void FollowViewpointConfiguration();
    void FollowMainViewpoint();
    void AttachPassiveSets(NoxViewpoint& viewpoint);
    /// False, and nothing done, when the viewer is not split.
    bool AttachCells();
    void DropCells();
    static void SnapViewpoint(NoxViewer* viewer);

    NoxBaseUnknown_var _root;
    NoxWeak<NoxFrmLayout> _frameLayout;
    ItemStateEnum _state = ItemStateEnum::Both;

    NoxDlgSplitter* _splitter;
    double _sashPosition = 0.5;
    NoxWeak<NoxDialog> _graphicFrame; ///< Either frame is the window's to destroy while it has no parent.
    NoxWeak<NoxDialog> _treeFrame;

    NoxWeak<NoxNavigBox> _navigBox;
    NoxWeak<NoxViewer> _navigViewer;
    std::unique_ptr<NoxNavigParametersValue> _parameters;
    NoxHandle<NoxSubTreeDlgManager> _subTrees;
    ContextItems _contextItems;

    NoxWeak<NoxViewpoint> _mainViewpoint;
    NoxWeak<Nox2DViewpoint> _graphViewpoint;
    NoxHandle<Nox2DViewpoint> _ownGraphViewpoint; ///< A 2D viewer has none to spare for the tree.
    bool _attached = false;

    std::vector<std::unique_ptr<NoxFrmWindowCommand>> _commands;
    NoxWeak<NoxOverview3DWindow> _overview;
    NoxWeak<NoxCommand> _normalDisplay; ///< Both are the window's, and end by their delayed destruction.
    NoxWeak<NoxCommand> _mirrorDisplay;
    NoxCallback _overviewSubscription = 0;
    bool _viewpointSnap = false;
};

/// What a state of the window shows, and the state that shows what is asked.
namespace nox::windows {

using State = NoxFrmNavigGraphicWindow::ItemStateEnum;

constexpr bool ShowsTree(State state) {
    return state == State::TreeOnly || state == State::Both;
}

constexpr bool ShowsGeometry(State state) {
    return state == State::GeometryOnly || state == State::Both;
}

constexpr State StateShowing(bool tree, bool geometry) {
    if (tree) {
        return geometry ? State::Both : State::TreeOnly;
    }
    return geometry ? State::GeometryOnly : State::Neither;
}

} // namespace nox::windows
