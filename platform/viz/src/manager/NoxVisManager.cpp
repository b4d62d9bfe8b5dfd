/*
 * Connects model objects with the viewpoints that show them. Each viewpoint has a Stage with its
 * attached roots and highlighted sets, and the manager finds it to attach, detach, translate picks
 * into model paths and paths into representations. Model notifications come in through Commit, go
 * to the objects' visus and end in a redraw. While a graphic properties transaction runs, redraws
 * are only noted, and the end of the transaction releases them together.
 */
#include "NoxVisManager.h"

#include "NoxCallbackManager.h"
#include "NoxCheck.h"
#include "NoxGraphicElements.h"
#include "NoxGraphicPropertiesTransactionManager.h"
#include "NoxIModelEvents.h"
#include "NoxIVisProperties.h"
#include "NoxIVisuFilter.h"
#include "NoxLayerNumber.h"
#include "NoxPickPath.h"
#include "NoxRender.h"
#include "NoxViewpoint.h"
#include "manager/Stage.h"
#include "manager/VisuLookup.h"
#include "properties/RepLook.h"

#include <algorithm>
#include <utility>

using nox::Stage;

namespace {

const Stage::Root* FindRoot(const Stage* stage, const NoxRep* rep) {
    if (stage) {
        for (const Stage::Root& root : stage->GetRoots()) {
            if (root.rep.get() == rep) {
                return &root;
            }
        }
    }
    return nullptr;
}

/// The element of the path that the viewpoint shows as a root, or else the topmost that is drawn at all.
NoxHandle<NoxIVisu> FindTopVisu(const NoxPathElement& path, const NoxViewpoint& viewpoint) {
    NoxHandle<NoxIVisu> topmost;
    for (NoxBaseUnknown* const element : path) {
        auto visu = nox::FindVisu(element, viewpoint.Is3D());
        const NoxRep* const rep = visu ? visu->GiveRep() : nullptr;
        // For a path A, B, C in a viewpoint that has B as a root, B is returned even though A may
        // be drawn elsewhere. If none is a root there, the first drawn element, here A, is
        // returned.
        if (rep && viewpoint.HasRep(*rep)) {
            return visu;
        }
        if (rep && !topmost) {
            topmost = visu;
        }
    }
    return topmost;
}

} // namespace

NoxVisManager* NoxVisManager::GetVisManager() {
    // The manager is created on first use and never deleted, so objects that are destroyed at
    // program exit can still call it.
    static auto* const manager = new NoxVisManager;
    return manager;
}

NoxVisManager::NoxVisManager()
    : _layerFilter(std::make_unique<NoxRepFilter>([this](const NoxRep& rep) { return PassesLayerFilter(rep); })) {
    AddCallback(this, NoxGraphicPropertiesTransactionManager::GetPublisher(),
                NoxGraphicPropertiesTransactionManager::END_TRANSACTION, [this] {
                    // The flag is cleared before the redraws are requested, and a transaction in
                    // which nothing was committed requests none.
                    if (std::exchange(_redrawHeldBack, false)) {
                        RequestRedraws();
                    }
                });
}

NoxVisManager::~NoxVisManager() = default;

Stage* NoxVisManager::FindStage(const NoxViewpoint* viewpoint) const {
    const auto found =
        std::find_if(_stages.begin(), _stages.end(), [&](Stage* stage) { return &stage->GetViewpoint() == viewpoint; });
    return found == _stages.end() ? nullptr : *found;
}

HRESULT NoxVisManager::AttachTo(const NoxPathElement& root, NoxViewpoint& viewpoint, bool notPickable) {
    return viewpoint.GetExtension<Stage>().Attach(root, notPickable);
}

void NoxVisManager::DetachFrom(const NoxPathElement& root, NoxViewpoint& viewpoint, bool destroyRep) {
    if (Stage* const stage = FindStage(&viewpoint)) {
        stage->Detach(root, destroyRep);
    }
}

void NoxVisManager::DetachFrom(NoxViewpoint& viewpoint, bool destroyRep) {
    Stage* const stage = FindStage(&viewpoint);
    // The list is read anew on each pass because Detach changes it. The loop relies on Detach
    // removing the root that it is given.
    while (stage && !stage->GetRoots().empty()) {
        stage->Detach(stage->GetRoots().back().path, destroyRep);
    }
}

void NoxVisManager::DestroyRep(NoxRep& rep, const NoxPathElement& root, NoxViewpoint& viewpoint) {
    // ReleaseRep may drop the last other reference, and the representation is still needed for
    // Destroy after it.
    const NoxHandle keepAlive(&rep);
    const Stage* const stage = FindStage(&viewpoint);
    const Stage::Root* const attached = stage ? stage->FindRoot(root) : nullptr;
    // Only the root that shows it there may be told that it goes.
    if (!NOX_CHECK(attached && attached->rep.get() == &rep)) {
        return;
    }
    attached->visu->ReleaseRep();
    rep.Destroy();
    Commit();
}

void NoxVisManager::AttachHSOTo(NoxHSO& set, NoxViewpoint& viewpoint) {
    viewpoint.GetExtension<Stage>().Highlight(NoxHighlight::Selected, &set);
}

void NoxVisManager::AttachPSOTo(NoxPSO& set, NoxViewpoint& viewpoint) {
    viewpoint.GetExtension<Stage>().Highlight(NoxHighlight::Preselected, &set);
}

void NoxVisManager::DetachHSOFrom(NoxViewpoint& viewpoint) {
    if (Stage* const stage = FindStage(&viewpoint)) {
        stage->Highlight(NoxHighlight::Selected, nullptr);
    }
}

void NoxVisManager::DetachPSOFrom(NoxViewpoint& viewpoint) {
    if (Stage* const stage = FindStage(&viewpoint)) {
        stage->Highlight(NoxHighlight::Preselected, nullptr);
    }
}

NoxHSO* NoxVisManager::GetHSO(const NoxViewpoint& viewpoint) const {
    Stage* const stage = FindStage(&viewpoint);
    return stage ? NoxCast<NoxHSO>(stage->GetSet(NoxHighlight::Selected)) : nullptr;
}

NoxPSO* NoxVisManager::GetPSO(const NoxViewpoint& viewpoint) const {
    Stage* const stage = FindStage(&viewpoint);
    return stage ? NoxCast<NoxPSO>(stage->GetSet(NoxHighlight::Preselected)) : nullptr;
}

void NoxVisManager::DuplicateViewpoint(const NoxViewpoint& source, NoxViewpoint& target) {
    Stage* const from = FindStage(&source);
    // Copying a viewpoint onto itself would attach to the very list of roots that is being
    // iterated.
    if (!from || &source == &target) {
        return;
    }
    Stage& to = target.GetExtension<Stage>();
    for (const Stage::Root& root : from->GetRoots()) {
        to.Attach(root.path, root.notPickable);
    }
    for (const NoxHighlight kind : {NoxHighlight::Selected, NoxHighlight::Preselected}) {
        // Where the source has no set, the target keeps its own.
        if (NoxXSO* const set = from->GetSet(kind)) {
            to.Highlight(kind, set);
        }
    }
}

NoxHandle<NoxPathElement> NoxVisManager::GeneratePathElementFromPickPath(const NoxPickPath& pick) const {
    NoxRep* const top = pick.GetRep(0);
    if (!top || pick.GetLeafRep()->IsDestroyed()) {
        return nullptr;
    }
    const Stage::Root* const root = FindRoot(FindStage(pick.GetViewpoint()), top);
    // A top representation that is no root of the viewpoint is traced to its object by its stamp
    // instead.
    const auto visu = root ? root->visu : nox::FindVisu(top->GetIdentificator().GetId(), !NoxCast<Nox2DRep>(top));
    auto path = root ? root->path.Clone() : NoxNew<NoxPathElement>();
    // The root's own element is taken off because the visu adds itself when it decodes the pick. A
    // root path of Document, Part shrinks to Document and grows to Document, Part, Face; otherwise
    // Part would appear twice.
    path->RemoveChildElement();
    const int sizeAboveRoot = path->GetSize();
    // A visu may refuse, as those of interactive sets do, or succeed without adding an element.
    // Both mean that the pick is no part of a model.
    if (!visu || Failed(visu->MakePathElement(pick, *path)) || path->GetSize() == sizeAboveRoot) {
        return nullptr;
    }
    path->SetPickMark(NoxPickMark::Picked);
    // An area pick has no single point of intersection to record.
    if (pick.GetHit().kind != NoxPickHit::Kind::Area) {
        path->SetHit({pick.GetGlobalIntersection(), pick.GetGlobalNormal()});
    }
    return path;
}

NoxRepPath NoxVisManager::GenerateRepPathFromPathElement(const NoxPathElement& path,
                                                         const NoxViewpoint& viewpoint) const {
    NoxRepPath repPath;
    const auto visu = FindTopVisu(path, viewpoint);
    if (visu && Succeeded(visu->MakeLightRepPath(path, repPath))) {
        return repPath;
    }
    // A failed attempt may have filled repPath in part, so an empty path is returned instead.
    return {};
}

void NoxVisManager::Commit() {
    if (NoxGraphicPropertiesTransactionManager::IsInTransaction()) {
        // However many commits fall into a transaction, they lead to one round of redraws at its
        // end.
        _redrawHeldBack = true;
    } else {
        RequestRedraws();
    }
}

void NoxVisManager::RequestRedraws() const {
    for (const Stage* const stage : _stages) {
        stage->GetViewpoint().RequestRedraw();
    }
}

void NoxVisManager::Commit(const NoxNotification& notification) {
    if (const auto* const change = NoxCast<NoxModelEntityNotification>(&notification)) {
        CommitToObject(*change);
    } else if (NoxCast<NoxModifyLayerFilter>(&notification)) {
        CommitToRoots(notification);
    } else if (NoxCast<NoxBeginTransaction>(&notification)) {
        NoxGraphicPropertiesTransactionManager::DispatchBeginTransaction();
    } else if (NoxCast<NoxEndTransaction>(&notification)) {
        NoxGraphicPropertiesTransactionManager::DispatchEndTransaction();
    }
}

void NoxVisManager::CommitToObject(const NoxModelEntityNotification& notification) {
    notification.Apply();
    if (NoxBaseUnknown* const object = notification.GetObject()) {
        nox::ForEachVisu(object, [&](NoxIVisu& visu) { visu.ReceiveModelEvent(notification); });
        // The properties follow the event because a visu may have replaced its representation in
        // response, and the new one needs them too.
        RefreshProperties(*object);
    }
    Commit();
}

void NoxVisManager::CommitToRoots(const NoxNotification& notification) {
    // The visus are gathered first so that one attached to several viewpoints hears of the change
    // once. The handles also keep them alive if an event changes the roots.
    std::vector<NoxHandle<NoxIVisu>> roots;
    for (const Stage* const stage : _stages) {
        for (const Stage::Root& root : stage->GetRoots()) {
            if (std::find(roots.begin(), roots.end(), root.visu) == roots.end()) {
                roots.push_back(root.visu);
            }
        }
    }
    for (const NoxHandle<NoxIVisu>& root : roots) {
        root->ReceiveModelEvent(notification);
    }
    Commit();
}

void NoxVisManager::SearchAndCommit(const NoxSOVisuEvents& batch, const NoxSetOfObject& paths) {
    // The transaction spans the whole batch, so the commits inside it do not each cause a redraw.
    const NoxGraphicPropertiesTransaction transaction;
    for (int index = 0; index < std::ssize(batch); ++index) {
        NoxModelEntityNotification& notification = *batch[index];
        auto events = NoxQuery<NoxIModelEvents>(notification.GetObject());
        // The path at the same index is the fallback for an object that has no events of its own,
        // so paths needs an entry for every notification in the batch.
        if (const auto* const path = NoxCast<NoxPathElement>(paths[index]); path && !events) {
            events = path->FindElement<NoxIModelEvents>();
        }
        if (events) {
            events->Dispatch(notification);
        } else {
            // With no one to dispatch it, the notification goes straight to the object's visus.
            Commit(notification);
        }
    }
}

void NoxVisManager::SwapToNoshowSpace(NoxViewpoint& viewpoint) {
    viewpoint.RequestRedraw();
}

void NoxVisManager::RefreshProperties(NoxBaseUnknown& object) {
    const auto properties = NoxQuery<NoxIVisProperties>(&object);
    if (!properties) {
        return;
    }
    nox::ForEachVisu(&object, [&](NoxIVisu& visu) {
        // GiveRep is used rather than GetRep, so that a change of properties does not build a
        // representation that nothing has asked for.
        if (NoxRep* const rep = visu.GiveRep()) {
            nox::CopyProperties(*properties, *rep);
            Commit();
        }
    });
}

bool NoxVisManager::PassesLayerFilter(const NoxRep& rep) {
    NoxBaseUnknown* const object = rep.GetIdentificator().GetId();
    const auto filter = NoxQuery<NoxIVisuFilter>(this);
    // Without a filter everything passes, and so does a representation without an object, such as
    // an unstamped bag.
    if (!filter || !object) {
        return true;
    }
    // The layer that the object itself reports comes before the one noted on its representation.
    if (const auto layer = NoxQuery<NoxILayer>(object)) {
        return Succeeded(filter->IsVisible(object, static_cast<int>(layer->GetLayer())));
    }
    // An object that has neither a layer nor graphic properties is not subject to the filter.
    return !object->FindAdapter(IID_NoxIVisProperties) || Succeeded(filter->IsVisible(object, rep.GetLayerNumber()));
}
