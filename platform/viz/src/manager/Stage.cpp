/*
 * Shows the representations of attached paths in one viewpoint and feeds it the rep paths to
 * highlight. Attach records a root for a path and adds its representation, bare or in a bag, to
 * the viewpoint; Detach works from that record. Highlighting is pulled: the viewpoint gets a
 * function that turns the current set into rep paths, so a change in the set only requests a
 * redraw. The manager lists a stage from its construction to its destruction.
 */
#include "manager/Stage.h"

#include "Nox2DReps.h"
#include "Nox3DBagRep.h"
#include "NoxRepPath.h"
#include "NoxVisManager.h"
#include "manager/VisuLookup.h"

#include <algorithm>
#include <utility>

namespace nox {

Stage::Stage() : _viewpoint(*NoxCast<NoxViewpoint>(GetImpl())) {
    NoxVisManager::GetVisManager()->_stages.push_back(this);
}

Stage::~Stage() {
    std::erase(NoxVisManager::GetVisManager()->_stages, this);
    // Left inside, a representation would be destroyed with the bag, and its root would not be told.
    for (const Root& root : _roots) {
        if (root.shield && root.rep) {
            root.shield->GetContainer()->RemoveChild(*root.rep.get());
        }
    }
}

HRESULT Stage::Attach(const NoxPathElement& path, bool notPickable) {
    const auto visu = FindVisu(path.GetLeaf(), _viewpoint.Is3D());
    if (!visu) {
        return E_FAIL;
    }
    NoxRep* const rep = visu->GetIdentifiedRep();
    // Attaching a path again replaces its root, so a path has one at most. False, since the old
    // representation may be the very one just fetched.
    Detach(path, false);
    Root& root = _roots.emplace_back(Root{path, visu, rep, {}, notPickable});
    if (rep) {
        Show(root, *rep);
    }
    return S_OK;
}

void Stage::Show(Root& root, NoxRep& rep) {
    if (root.notPickable) {
        root.shield = NoxOwnedRep<NoxRep>(_viewpoint.Is3D() ? static_cast<NoxRep*>(new Nox3DBagRep) : new Nox2DBagRep);
        root.shield->SetPickMode(true);
        root.shield->GetContainer()->AddChild(rep);
    }
    _viewpoint.AddRep(root.shield ? *root.shield : rep);
    _viewpoint.RequestRedraw();
}

const Stage::Root* Stage::FindRoot(const NoxPathElement& path) const {
    const auto found = std::find_if(_roots.begin(), _roots.end(), [&](const Root& root) { return root.path == path; });
    return found == _roots.end() ? nullptr : &*found;
}

void Stage::Detach(const NoxPathElement& path, bool destroyRep) {
    const auto found = std::find_if(_roots.begin(), _roots.end(), [&](const Root& root) { return root.path == path; });
    if (found == _roots.end()) {
        return;
    }
    // Moving the record out keeps its bag alive until the end of the call, after the list has let
    // go of the path.
    const Root root = std::move(*found);
    _roots.erase(found);
    const NoxHandle<NoxRep> rep = root.rep.lock();
    if (!rep || rep->IsDestroyed()) {
        return;
    }
    if (root.shield) {
        root.shield->GetContainer()->RemoveChild(*rep);
    }
    _viewpoint.RemoveRep(*rep);
    _viewpoint.RequestRedraw();
    // Tested after the bag has let go of it; a representation that still has a parent is left
    // alive.
    if (destroyRep && !rep->HasParent()) {
        root.visu->ReleaseRep();
        rep->Destroy();
    }
}

void Stage::Highlight(NoxHighlight kind, NoxXSO* set) {
    const NoxHandle<NoxXSO> former = std::exchange(SetOf(kind), set);
    if (former) {
        RemoveCallbacksOn(this, former.get());
    }
    AddCallback(this, set, NoxXSO::GetConnexion(), [this] { _viewpoint.RequestRedraw(); });
    if (set) {
        // The function holds the set by bare pointer. The handle stored above keeps it alive until
        // another call replaces both.
        _viewpoint.SetHighlightSource(kind, [this, set] { return FindRepPaths(*set); });
    } else {
        _viewpoint.SetHighlightSource(kind, {});
    }
    _viewpoint.RequestRedraw();
}

std::vector<NoxRepPath> Stage::FindRepPaths(const NoxXSO& set) const {
    std::vector<NoxRepPath> repPaths;
    for (NoxBaseUnknown* const element : set) {
        const auto* const path = NoxCast<NoxPathElement>(element);
        // An element that is not a path is treated as a path of one element.
        NoxRepPath repPath = NoxVisManager::GetVisManager()->GenerateRepPathFromPathElement(
            path ? *path : NoxPathElement(element), _viewpoint);
        if (repPath.GetSize() > 0) {
            repPaths.push_back(std::move(repPath));
        }
    }
    return repPaths;
}

} // namespace nox
