/*
 * Draws the normals of what the editor's HSO holds, as line segments in the viewpoint. Each change
 * of the set runs Rebuild(), which drops the old reps, takes new source bags and has one
 * NoxNormalDisplayRender per source collect segments into a bag. The command owns both the source
 * bags and the segment bags.
 */
#include "NoxNormalDisplayCmd.h"

#include "Nox3DViewpoint.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxNormalDisplayRender.h"
#include "NoxViewer.h"
#include "NoxVisManager.h"
#include "NoxXSO.h"

#include <utility>

NoxNormalDisplayCmd::NoxNormalDisplayCmd(Nox3DViewpoint& viewpoint)
    : _window(NoxFrmGetCurrentWindow()), _editor(NoxFrmEditor::GetCurrentEditor()), _viewpoint(&viewpoint) {
    NoxFrmEditor* const editor = _editor.get();
    if (!_window || !editor) {
        RequestDelayedDestruction();
        return;
    }
    _set = editor->GetHSO();
    Rebuild();
    // Subscribed once the set is known and the first segments are drawn.
    _subscription = AddCallback(this, _set.get(), NoxXSO::GetConnexion(), &NoxNormalDisplayCmd::Rebuild);
}

NoxNormalDisplayCmd::~NoxNormalDisplayCmd() {
    RemoveCallback(this, _subscription);
    Clear();
}

std::vector<Nox3DBagRep*> NoxNormalDisplayCmd::GetNormalReps() const {
    std::vector<Nox3DBagRep*> reps;
    for (const NoxOwnedRep<Nox3DBagRep>& rep : _normalReps) {
        reps.push_back(rep.get());
    }
    return reps;
}

/// A window whose geometry is hidden has no viewer to measure with: the segments stay as they were.
void NoxNormalDisplayCmd::Rebuild() {
    const NoxFrmWindow* const window = _window.get();
    NoxViewer* const viewer = window ? window->GetViewer() : nullptr;
    Nox3DViewpoint* const viewpoint = _viewpoint.get();
    const NoxFrmEditor* const editor = _editor.get();
    if (!viewer || !viewpoint || !editor) {
        return;
    }
    _set = editor->GetHSO();
    // Comes after the tests above, so an early return keeps the old segments.
    Clear();
    if (NoxHSO* const set = _set.get()) {
        for (NoxHandle<Nox3DBagRep>& placed : NoxHSO3DRep(*set)) {
            // The handle gives up its count to the owning list, which releases it in Clear().
            _sourceReps.emplace_back(placed.detach());
        }
    }
    for (const NoxOwnedRep<Nox3DBagRep>& source : _sourceReps) {
        NoxNormalDisplayRender render(viewer->GetSupport());
        render.Collect(*source);
        auto& bag = _normalReps.emplace_back(new Nox3DBagRep);
        // The segments are collected in the source's own frame, so the bag needs the same matrix
        // to lay them over it.
        if (const std::optional<Nox4x4Matrix> matrix = source->GetMatrix()) {
            bag->SetMatrix(NoxMathTransformation(*matrix));
        }
        render.HandOverTo(*bag);
        viewpoint->AddRep(*bag);
    }
    viewer->Draw();
}

void NoxNormalDisplayCmd::Clear() {
    _sourceReps.clear();
    _normalReps.clear();
}
