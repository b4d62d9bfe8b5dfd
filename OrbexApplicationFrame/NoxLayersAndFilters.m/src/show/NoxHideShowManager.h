#pragma once

#include "NoxBaseUnknown.h"
#include "NoxHandle.h"
#include "NoxWeak.h"

class NoxFrmEditor;
class NoxHSO;
class NoxPSO;
class NoxViewer;

/// Keeps every viewer in the space of its main viewpoint when it is activated, moves the tracking of preselection and
/// highlight to the editor of the activated viewer, and takes dead paths out of that editor's selection.
///
/// One object serves every editor: each editor's hide/show extension holds it, so it lives from the first editor to
/// the last. It holds nothing that it watches.
class NoxHideShowManager final : public NoxBaseUnknown {
    NOX_CLASS(NoxHideShowManager, NoxBaseUnknown);

    /// The one manager, made when none lives.
    static NoxHandle<NoxHideShowManager> Acquire();

    NoxHideShowManager();
    NoxHideShowManager(const NoxHideShowManager&) = delete;
    NoxHideShowManager& operator=(const NoxHideShowManager&) = delete;

private:
    void OnViewerActivated(NoxViewer* viewer);
    void OnWindowDeleted(const NoxBaseUnknown* viewer);
    void OnEditorClosed(const NoxFrmEditor* editor);

    /// The viewer's listed viewpoints become the cells of its split.
    static void ListSplitViewpoints(NoxViewer& viewer);
    void TrackSetsOf(NoxFrmEditor* editor);
    static void AlignSpaces(NoxViewer& viewer);
    void PruneSelection(NoxFrmEditor& editor);

    NoxWeak<NoxPSO> _preselection;
    NoxWeak<NoxHSO> _highlight;
    NoxWeak<NoxViewer> _lastViewer;
};
