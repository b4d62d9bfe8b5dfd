#pragma once

#include "NoxDlgDialog.h"
#include "NoxViewer.h"
#include "NoxWeak.h"

#include <functional>
#include <optional>
#include <vector>

class NoxFrmWindow;
class NoxGraphViewer;
class NoxNavigParametersValue;
class NoxPathElement;
class NoxShowNotif;

/// The tree viewer and its display parameters belong to a library that this layer does not link to.
struct NoxSubTreeFactory {
    /// A tree viewer, with its controller, in a new viewer of the dialog.
    std::function<NoxGraphViewer*(NoxDialog& dialog)> makeTreeViewer;
    /// Applies all the parameters, changed or not.
    std::function<void(const NoxNavigParametersValue& parameters, NoxGraphViewer& graph)> applySettings;
};

/// Shows one branch of a window's tree. Closing it destroys it.
class NOX_API NoxSubTreeDlg : public NoxDlgDialog {
    NOX_CLASS(NoxSubTreeDlg, NoxDlgDialog);

    NoxSubTreeDlg(NoxFrmWindow& window, const NoxPathElement& path, const NoxSubTreeFactory& factory);

    /// Null once it is gone.
    NoxGraphViewer* GetGraph() const { return _graph.get(); }

private:
    NoxWeak<NoxGraphViewer> _graph;
};

/// The sub-tree dialogs of one window.
class NOX_API NoxSubTreeDlgManager : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxSubTreeDlgManager, NoxBaseUnknown);

    explicit NoxSubTreeDlgManager(NoxFrmWindow* window);
    NoxSubTreeDlgManager(const NoxSubTreeDlgManager&) = delete;
    NoxSubTreeDlgManager& operator=(const NoxSubTreeDlgManager&) = delete;
    ~NoxSubTreeDlgManager() override;

    /// For the application. Until it is called, no dialog opens.
    static void SetFactory(NoxSubTreeFactory factory);

    /// Null when the window has none.
    static NoxSubTreeDlgManager* GetManagerFromWindow(const NoxFrmWindow* window);

    /// The header "SubTreeDisplay" is available when there is a dialog, and marked when they are shown. Null is
    /// allowed.
    static void UpdateViewHeader(const NoxSubTreeDlgManager* manager);

    /// Opens one more dialog. Null parameters leave the tree viewer as it is made.
    void ShowDialog(const NoxPathElement* path, const NoxNavigParametersValue* parameters);
    void ShowAll();
    void HideAll();
    /// Destroys all the dialogs.
    void Close();

    /// The dialogs are hidden while their window is not the active one.
    void SetActive(bool active);

    int GetNumSubTree() const;
    /// From 0; null out of range.
    NoxGraphViewer* GetGraph(int index) const;

    void ApplySettings(const NoxNavigParametersValue* parameters);
    void SetBackgroundColor(const NoxBackgroundColor& color);
    /// Underlines the editor's active object.
    void ShowUIActif();
    /// Gives the nodes of the object their show look.
    void DispatchShowNotif(const NoxShowNotif& notification);

private:
    std::vector<NoxSubTreeDlg*> GetDialogs() const;
    std::vector<NoxGraphViewer*> GetGraphs() const;
    void UpdateVisibility();

    NoxWeak<NoxFrmWindow> _window;
    std::vector<NoxWeak<NoxSubTreeDlg>> _dialogs;
    std::optional<NoxBackgroundColor> _background;
    bool _shown = true;
    bool _active = true;
};
