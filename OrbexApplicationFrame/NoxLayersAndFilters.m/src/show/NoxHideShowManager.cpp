/*
 * Reacts to layout events so that viewers, selection sets and spaces stay in step. An activated
 * viewer first gets its split viewpoints listed; if it differs from the last one, its editor's
 * sets are then tracked, its viewpoints aligned and the selection pruned. That order matters:
 * AlignSpaces walks the list that ListSplitViewpoints fills, and PruneSelection writes to the
 * highlight set that TrackSetsOf remembers. The deletion and closing events make the manager
 * forget what it remembers through weak pointers.
 */
#include "NoxHideShowManager.h"

#include "Nox2DViewpoint.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCSO.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxIHideShow.h"
#include "NoxShowSpace.h"
#include "NoxViewConfig.h"
#include "NoxViewer.h"
#include "NoxViewpoint.h"
#include "NoxXSO.h"

#include <algorithm>
#include <vector>

using namespace nox::show;

namespace {

// The static is weak, so it does not keep the manager alive; once the last handle is gone, lock()
// gives null and Acquire makes a new one.
NoxWeak<NoxHideShowManager>& TheManager() {
    static NoxWeak<NoxHideShowManager> manager;
    return manager;
}

/// The editor of the first window that shows the viewer; without a layout, the current editor.
NoxFrmEditor* FindEditorOf(const NoxViewer& viewer) {
    if (!NoxFrmLayout::GetCurrentLayout()) {
        return NoxFrmEditor::GetCurrentEditor();
    }
    const NoxFrmWindow* const window = NoxFrmFindWindowOf(viewer);
    return window ? window->GetEditor() : nullptr;
}

// A null entry in the path does not count as dead; only an element that answers IsNull() does.
bool HoldsDeadElement(const NoxPathElement& path) {
    return std::any_of(path.rbegin(), path.rend(),
                       [](const NoxBaseUnknown* element) { return element && element->IsNull(); });
}

constexpr bool kOnly3D = true;

// The whole viewpoint changes its space, but only its 3D representations are invalidated and
// marked again.
void EnterWith3DReps(NoxViewpoint& viewpoint, Space space) {
    Enter(viewpoint, space, ShowMarking::Show, kOnly3D);
}

} // namespace

NoxHandle<NoxHideShowManager> NoxHideShowManager::Acquire() {
    NoxHandle<NoxHideShowManager> manager = TheManager().lock();
    if (!manager) {
        manager = NoxNew<NoxHideShowManager>();
        TheManager() = manager;
    }
    return manager;
}

NoxHideShowManager::NoxHideShowManager() {
    NoxBaseUnknown* const events = NoxFrmGetLayoutCallbackManager();
    AddCallback(this, events, NoxFrmWindow::VIEWER_ACTIVATED(),
                [this](const NoxEvent& event) { OnViewerActivated(NoxCast<NoxViewer>(event.publisher)); });
    // The publisher is passed on without a cast because it is only compared by address.
    AddCallback(this, events, NoxFrmWindow::WINDOW_DELETED(),
                [this](const NoxEvent& event) { OnWindowDeleted(event.publisher); });
    AddCallback(this, events, NoxFrmEditor::EDITOR_CLOSE_ENDED(),
                [this](const NoxEvent& event) { OnEditorClosed(NoxCast<NoxFrmEditor>(event.publisher)); });
}

void NoxHideShowManager::OnViewerActivated(NoxViewer* viewer) {
    if (!viewer) {
        return;
    }
    // Runs before the test for the same viewer, so cells added to or removed from its split are
    // picked up at each activation.
    ListSplitViewpoints(*viewer);
    if (_lastViewer.get() == viewer) {
        return;
    }
    _lastViewer = viewer;
    NoxFrmEditor* const editor = FindEditorOf(*viewer);
    TrackSetsOf(editor);
    AlignSpaces(*viewer);
    if (editor) {
        PruneSelection(*editor);
    }
}

void NoxHideShowManager::ListSplitViewpoints(NoxViewer& viewer) {
    const auto space = NoxQuery<NoxIHideShow>(&viewer);
    if (!space) {
        return;
    }
    // A null viewpoint clears the whole list in NoxHideShowViewer, so a viewer that is no longer
    // split ends up with none. The failure returned for an empty list does not matter here.
    space->RemoveViewpoint(nullptr);
    if (const auto split = NoxQuery<NoxI3DMultiViewpointViewer>(&viewer)) {
        for (const NoxDefinedViewpoint* const cell : split->GetViewpointCells()) {
            if (NoxViewpoint* const viewpoint = cell ? cell->GetViewpoint() : nullptr) {
                space->AddViewpoint(viewpoint);
            }
        }
    }
}

// Sets left behind by another editor are emptied, so its preselection and highlight do not linger.
// Without an editor both remembered sets are emptied but stay remembered; when the editor is the
// same, nothing is emptied.
void NoxHideShowManager::TrackSetsOf(NoxFrmEditor* editor) {
    NoxPSO* const preselection = editor ? editor->GetPSO() : nullptr;
    NoxHSO* const highlight = editor ? editor->GetHSO() : nullptr;
    if (NoxPSO* const remembered = _preselection.get(); remembered && remembered != preselection) {
        remembered->Empty();
    }
    if (NoxHSO* const remembered = _highlight.get(); remembered && remembered != highlight) {
        remembered->Empty();
    }
    if (editor) {
        _preselection = preselection;
        _highlight = highlight;
    }
}

void NoxHideShowManager::AlignSpaces(NoxViewer& viewer) {
    NoxViewpoint* const main = NoxCast<Nox3DViewer>(&viewer) ? static_cast<NoxViewpoint*>(viewer.GetMain3DViewpoint())
                                                             : static_cast<NoxViewpoint*>(viewer.GetMain2DViewpoint());
    // Without a main viewpoint the listed ones enter the no-show space.
    const Space space = main && main->IsShowSpace() ? Space::Show : Space::NoShow;
    if (const auto hideShow = NoxQuery<NoxIHideShow>(&viewer)) {
        if (const std::vector<NoxViewpoint*>* const listed = hideShow->GetViewpointList()) {
            // Walks a copy, because NoxHideShowViewer lends a vector that its next
            // GetViewpointList call refills.
            for (NoxViewpoint* const viewpoint : std::vector(*listed)) {
                EnterWith3DReps(*viewpoint, space);
            }
        }
    }
    if (main) {
        EnterWith3DReps(*main, space);
    }
    viewer.Draw();
}

// Every path that stays is highlighted again, and the dead ones leave in one change of the selection.
void NoxHideShowManager::PruneSelection(NoxFrmEditor& editor) {
    NoxCSO* const selection = editor.GetCSO();
    NoxHSO* const highlight = _highlight.get();
    if (!selection || !highlight) {
        return;
    }
    // The selection holds its paths while they are sorted out.
    const auto dead = NoxNew<NoxSO>();
    std::vector<NoxBaseUnknown*> alive;
    alive.reserve(selection->GetSize());
    for (NoxBaseUnknown* const element : *selection) {
        const auto* const path = NoxCast<NoxPathElement>(element);
        // Elements that are not paths go into neither group: they stay selected and are not
        // highlighted here.
        if (path && HoldsDeadElement(*path)) {
            dead->AddElement(element);
        } else if (path) {
            alive.push_back(element);
        }
    }
    highlight->AddElements(alive);
    highlight->CloseAdditions();
    if (!dead->IsEmpty()) {
        // Toggle takes out elements that are already selected, and the dead ones all come from
        // this selection. It happens after the loop, so the selection does not change while it is
        // walked.
        selection->AddSO(*dead, NoxCSO::AddMode::Toggle);
    }
}

void NoxHideShowManager::OnWindowDeleted(const NoxBaseUnknown* viewer) {
    if (viewer && _lastViewer.get() == viewer) {
        // Once forgotten, the same viewer gets the full treatment at its next activation instead
        // of stopping after the listing.
        _lastViewer.reset();
    }
}

void NoxHideShowManager::OnEditorClosed(const NoxFrmEditor* editor) {
    if (!editor) {
        return;
    }
    // Only sets that belong to the closing editor are emptied and forgotten; those of another
    // editor stay tracked.
    if (NoxPSO* const remembered = _preselection.get(); remembered && remembered == editor->GetPSO()) {
        remembered->Empty();
        _preselection.reset();
    }
    if (NoxHSO* const remembered = _highlight.get(); remembered && remembered == editor->GetHSO()) {
        remembered->Empty();
        _highlight.reset();
    }
}
