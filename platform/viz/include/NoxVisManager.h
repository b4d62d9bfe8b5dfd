#pragma once

#include "NoxBaseUnknown.h"
#include "NoxModelNotifications.h"
#include "NoxOrderedSet.h"

#include <memory>
#include <vector>

class Nox2DBagRep;
class Nox3DBagRep;

class NoxHSO;
class NoxXSO;
class NoxPSO;
class NoxPathElement;
class NoxPickPath;
class NoxRep;
class NoxRepFilter;
class NoxRepPath;
class NoxViewpoint;

namespace nox {
class Stage;
}

/// Joins the model to the scene: it shows roots in viewpoints, highlights sets there, and translates between picks and
/// paths. It holds what is attached to a viewpoint until that is detached or the viewpoint dies.
///
/// A 3D viewpoint shows objects through NoxI3DGeoVisu and a 2D one through NoxI2DGeoVisu.
class NOX_API NoxVisManager : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxVisManager, NoxBaseUnknown);

    /// Never null.
    static NoxVisManager* GetVisManager();

    NoxVisManager(const NoxVisManager&) = delete;
    NoxVisManager& operator=(const NoxVisManager&) = delete;

    /// Shows the leaf of the path, whose representation is asked for now and may be null. Picked paths begin with this
    /// path. Viewpoints share the representation, and attaching twice leaves one. Fails for a leaf that cannot be
    /// drawn.
    HRESULT AttachTo(const NoxPathElement& root, NoxViewpoint& viewpoint, bool notPickable = false);

    /// `destroyRep` destroys a representation only when it is left with no parent. Detaching nothing is harmless.
    void DetachFrom(const NoxPathElement& root, NoxViewpoint& viewpoint, bool destroyRep);
    void DetachFrom(NoxViewpoint& viewpoint, bool destroyRep);

    /// Destroys the representation that the viewpoint shows for the root, wherever it is shown, after telling the root.
    /// The root must be attached to the viewpoint with that representation: a check fails otherwise, and nothing goes.
    void DestroyRep(NoxRep& rep, const NoxPathElement& root, NoxViewpoint& viewpoint);

    /// A viewpoint has one set of each kind. Its members are looked at only when a picture is made.
    void AttachHSOTo(NoxHSO& set, NoxViewpoint& viewpoint);
    void AttachPSOTo(NoxPSO& set, NoxViewpoint& viewpoint);
    void DetachHSOFrom(NoxViewpoint& viewpoint);
    void DetachPSOFrom(NoxViewpoint& viewpoint);
    NoxHSO* GetHSO(const NoxViewpoint& viewpoint) const;
    NoxPSO* GetPSO(const NoxViewpoint& viewpoint) const;

    /// Attaches to the target the roots and the sets of the source.
    void DuplicateViewpoint(const NoxViewpoint& source, NoxViewpoint& target);

    /// The whole path of what was picked, marked as picked and with the hit; null when it belongs to no model.
    NoxHandle<NoxPathElement> GeneratePathElementFromPickPath(const NoxPickPath& pick) const;

    /// The representations that show a path, from the viewpoint's child down; empty when the leaf is not drawn. A path
    /// that starts below the attached root gives only those from its own top down.
    NoxRepPath GenerateRepPathFromPathElement(const NoxPathElement& path, const NoxViewpoint& viewpoint) const;

    /// Asks for a redraw of every viewpoint that has something attached. Inside a transaction of graphic properties the
    /// request waits for its end, so that a batch of changes asks once.
    void Commit();

    /// Carries out one of NoxModelNotifications.h. It publishes nothing: NoxIModelEvents::Dispatch does both.
    void Commit(const NoxNotification& notification);

    /// Dispatches each notification through its object's model events, or else those of the path of the same index.
    void SearchAndCommit(const NoxSOVisuEvents& batch, const NoxSetOfObject& paths);

    /// Tells the viewpoint that it is changing space. Nothing is cached by space, so it only asks for a new picture.
    void SwapToNoshowSpace(NoxViewpoint& viewpoint);

    /// Copies an object's graphic properties into the representations that it has, and asks for a redraw.
    void RefreshProperties(NoxBaseUnknown& object);

private:
    friend class nox::Stage;

    NoxVisManager();
    ~NoxVisManager() override;

    friend NOX_API std::vector<NoxHandle<Nox3DBagRep>> NoxHSO3DRep(const NoxHSO& set);
    friend NOX_API std::vector<NoxHandle<Nox2DBagRep>> NoxHSO2DRep(const NoxHSO& set);

    nox::Stage* FindStage(const NoxViewpoint* viewpoint) const;
    /// The first viewpoint of that dimension that highlights the set.
    NoxViewpoint* FindHighlighting(const NoxXSO& set, bool in3D) const;
    bool PassesLayerFilter(const NoxRep& rep);
    void CommitToObject(const NoxModelEntityNotification& notification);
    void CommitToRoots(const NoxNotification& notification);

    void RequestRedraws() const;

    std::vector<nox::Stage*> _stages;
    bool _redrawHeldBack = false;
    /// Keeps what lies on a layer that the filter hides out of every walk.
    std::unique_ptr<NoxRepFilter> _layerFilter;
};

/// Each object of the set in a new bag placed where the first viewpoint of that dimension that highlights the set shows
/// it. A bag shares the object's representation, so destroying it leaves that alone. The caller owns the bags; there is
/// none for an object that is not drawn, or without such a viewpoint.
NOX_API std::vector<NoxHandle<Nox3DBagRep>> NoxHSO3DRep(const NoxHSO& set);
NOX_API std::vector<NoxHandle<Nox2DBagRep>> NoxHSO2DRep(const NoxHSO& set);
