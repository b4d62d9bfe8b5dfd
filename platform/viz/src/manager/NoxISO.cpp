/*
 * Keeps a set of model objects and shows their representations in two bags, one for 3D and one for
 * 2D. Objects are held weakly and keyed by the address of their implementation, so an entry can
 * still be removed when its object is dead. Adding, removing and moving an element end in Redraw,
 * which reaches the viewpoints that show the bags and the viewers that were registered.
 */
#include "NoxISO.h"

#include "Nox2DReps.h"
#include "Nox3DBagRep.h"
#include "Nox4x4Matrix.h"
#include "NoxModelNotifications.h"
#include "NoxViewer.h"
#include "NoxViewpoint.h"
#include "manager/VisuLookup.h"

#include <utility>

/// The representations of one dimension.
struct NoxISO::Shelf {
    /// Both are weak, since an element's extensions are gone by the time that its destructor leaves the set.
    struct Shown {
        NoxWeak<NoxIVisu> visu;
        NoxWeak<NoxRep> rep;
    };

    explicit Shelf(bool is3D) : in3D(is3D), keeper(MakeBag()), bag(MakeBag()) {
        keeper->GetContainer()->AddChild(*bag);
    }

    NoxRep* MakeBag() const { return in3D ? static_cast<NoxRep*>(new Nox3DBagRep) : new Nox2DBagRep; }

    NoxRep* FindRep(const NoxBaseUnknown* element) const {
        const auto found = shown.find(element);
        NoxRep* const rep = found == shown.end() ? nullptr : found->second.rep.get();
        // Both a representation that is gone and one that is destroyed but still referenced count
        // as not shown.
        return rep && !rep->IsDestroyed() ? rep : nullptr;
    }

    void Show(NoxBaseUnknown& element) {
        // An element that is already shown is left as it is. If its representation has died, the
        // new one overwrites the old entry, so calling this again is how a replacement gets into
        // the bag.
        const auto visu = FindRep(&element) ? nullptr : nox::FindVisu(&element, in3D);
        if (NoxRep* const rep = visu ? visu->GetIdentifiedRep() : nullptr) {
            shown[&element] = {visu, rep};
            bag->GetContainer()->AddChild(*rep);
        }
    }

    void Withdraw(const NoxBaseUnknown* element) {
        // The handle keeps the representation alive through ReleaseRep, which may let go of the
        // last other reference.
        const NoxHandle rep(FindRep(element));
        // The entry goes even when its representation is already dead, so that nothing stale
        // remains under an address that may be used again. A representation that was found proves
        // that the entry is there, so mapped can be read below.
        const auto entry = shown.extract(element);
        if (!rep) {
            return;
        }
        if (NoxIVisu* const visu = entry.mapped().visu.get()) {
            visu->ReleaseRep();
        }
        rep->Destroy();
    }

    // Must stay ahead of the bags, because MakeBag reads it while they are being initialised.
    bool in3D;
    /// A parent for the bag, so that detaching the set never destroys it.
    NoxOwnedRep<NoxRep> keeper;
    NoxOwnedRep<NoxRep> bag;
    std::unordered_map<const NoxBaseUnknown*, Shown> shown;
};

NoxISO::NoxISO() : _in3D(std::make_unique<Shelf>(true)), _in2D(std::make_unique<Shelf>(false)) {}

NoxISO::~NoxISO() {
    Empty();
}

void NoxISO::AddElement(NoxBaseUnknown* element) {
    if (!element) {
        return;
    }
    // Whichever interface the caller passes, the implementation gives one key for the object.
    NoxBaseUnknown* const object = element->GetImpl();
    if (!IsMember(object)) {
        RemoveElement(object); // What a dead object at the same address may have left.
        _members.emplace(object, object);
    }
    _in3D->Show(*object);
    _in2D->Show(*object);
    Redraw();
}

void NoxISO::RemoveElement(NoxBaseUnknown* element) {
    if (element) {
        Remove(element->GetImpl());
    }
}

/// The object may be dead.
void NoxISO::Remove(const NoxBaseUnknown* object) {
    // The pointer serves only as a key here and is not followed. Erasing first makes a repeated
    // call do nothing.
    if (_members.erase(object) > 0) {
        _in3D->Withdraw(object);
        _in2D->Withdraw(object);
        Redraw();
    }
}

void NoxISO::UpdateElement(NoxBaseUnknown* element) {
    if (!IsMember(element)) {
        return;
    }
    const NoxModelEntityNotification change(element);
    nox::ForEachVisu(element, [&](NoxIVisu& visu) { visu.ReceiveModelEvent(change); });
    // The event may have made the element leave the set, and adding it without this test would
    // bring it back.
    if (IsMember(element)) {
        AddElement(element); // It may have replaced its representation.
    }
}

void NoxISO::UpdateElement(NoxBaseUnknown* element, const Nox4x4Matrix& placement) {
    // Only a 3D representation that can be placed is moved; for a null element or one not shown in
    // 3D nothing happens.
    if (auto* const rep = NoxCast<Nox3DPlacedRep>(element ? _in3D->FindRep(element->GetImpl()) : nullptr)) {
        rep->SetMatrix(placement);
        Redraw();
    }
}

void NoxISO::Empty() {
    // The keys are copied because Remove erases from the map that would otherwise be iterated.
    std::vector<const NoxBaseUnknown*> objects;
    for (const auto& member : _members) {
        objects.push_back(member.first);
    }
    for (const NoxBaseUnknown* const object : objects) {
        Remove(object);
    }
}

bool NoxISO::IsMember(const NoxBaseUnknown* element) const {
    const auto found = element ? _members.find(element->GetImpl()) : _members.end();
    return found != _members.end() && found->second;
}

void NoxISO::AddViewer(NoxViewer* viewer) {
    RemoveViewer(viewer);
    _viewers.emplace_back(viewer);
}

void NoxISO::RemoveViewer(NoxViewer* viewer) {
    // Viewers that have died are cleared out on the same occasion. As AddViewer calls this first,
    // a viewer is held only once.
    std::erase_if(_viewers, [&](const NoxWeak<NoxViewer>& held) { return !held || held.get() == viewer; });
}

NoxRep& NoxISO::GetBag(bool in3D) const {
    return *(in3D ? _in3D : _in2D)->bag;
}

void NoxISO::Redraw() {
    // Viewpoints are asked for a redraw, whereas registered viewers draw at once.
    for (const bool in3D : {true, false}) {
        for (NoxViewpoint* const viewpoint : GetBag(in3D).GetViewpoints()) {
            viewpoint->RequestRedraw();
        }
    }
    for (const NoxWeak<NoxViewer>& viewer : _viewers) {
        if (viewer) {
            viewer->Draw();
        }
    }
}
