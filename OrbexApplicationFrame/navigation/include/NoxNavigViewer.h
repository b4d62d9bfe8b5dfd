#pragma once

#include "NoxCallbackManager.h"
#include "NoxGraphViewer.h"

#include <functional>
#include <memory>

class NoxGraphContextNotification;
class NoxNavigInstance;
class NoxPathElement;
class NoxSubTreeDlgManager;
class NoxXSO;
class OrbexSettingController;

namespace nox::navigation {
class KeptOccurrences;
class SelectedAncestries;
} // namespace nox::navigation

/// The tree of a model. It follows the user's tree settings, marks the nodes of the selected and the preselected
/// objects, and turns picked nodes into paths.
class NOX_API NoxNavigViewer : public NoxGraphViewer {
    NOX_CLASS(NoxNavigViewer, NoxGraphViewer);

    /// In a new 2D viewer of `parent`, named `name` + "graph".
    NoxNavigViewer(NoxDialog* parent, const NoxString& name, const char* graphId, NoxDlgStyle viewerStyle, int width,
                   int height, Nox2DViewpoint* viewpoint = nullptr);
    NoxNavigViewer(NoxViewer* viewer, const NoxString& name, const char* graphId, Nox2DViewpoint* viewpoint = nullptr);
    ~NoxNavigViewer() override;

    NoxNavigController* GetController() const { return _controller.get(); }

    /// The command, a tree box as a rule, is deleted when it is replaced and when this viewer dies.
    void SetData(NoxCommand* command);
    /// Its dialogs are told when an object is hidden or shown.
    void AssociateSubTree(NoxSubTreeDlgManager* manager);

    /// For "NoxPathElement": the path of the one node that a gesture designates, or a NoxSO when there are several.
    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification* notification) override;

    void ActivateHighlight(bool on) override;
    /// Makes a change of the tree with the highlight off, then switches it on, which marks the whole sets anew. Inside
    /// an interaction it stays off until the interaction ends, so that many changes cost one marking.
    void ChangeUnmarked(const std::function<void()>& change);

    /// The callback of the roots' model events.
    void WakeMeOnModelModify(const NoxEvent& event);

    void LogicalDeath() override;

protected:
    /// The objects from the root down to an instance. `status` is 0 when one of them stopped the walk upwards.
    virtual NoxHandle<NoxPathElement> DecodeNavigInstance(NoxNavigInstance* instance, int& status);
    virtual void OnTreeSettingsUpdated();

    /// False when the catalog has no text for the key.
    bool GetResourceValueFromKey(const NoxString& key, NoxUnicodeString& text) const;

    /// A change of the set whose objects get that mark.
    void CSOElement(NoxNotification* change, NoxNodeMark mark);

private:
    enum class MenuChoice { Reframe, Print, PrintAll };

    void Init(const char* graphId);
    void FillMenu(NoxCommand* sender, NoxNotification* request);
    void AddMenuItem(NoxDlgContextualMenu& menu, const NoxString& name, MenuChoice choice);
    void RunMenuChoice(MenuChoice choice);
    void FollowSet(NoxCommand* sender, NoxNotification* offer);
    void UnhighlightAllNodes(NoxNodeMark mark);

    NoxHandle<NoxNavigController> _controller;
    NoxWeak<NoxCommand> _data;
    NoxHandle<NoxSubTreeDlgManager> _subTrees;
    NoxHandle<OrbexSettingController> _settings;
    std::unique_ptr<nox::navigation::SelectedAncestries> _selectedAncestries;
    std::unique_ptr<nox::navigation::KeptOccurrences> _keptOccurrences;
    /// Off until the interaction ends, by ChangeUnmarked.
    bool _highlightPaused = false;
};
