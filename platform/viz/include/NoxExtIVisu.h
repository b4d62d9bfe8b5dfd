#pragma once

#include "NoxIVisu.h"
#include "NoxWeak.h"

/// The usual visualization. Derive an object, or an extension of it, from this class and from NoxI3DGeoVisu or
/// NoxI2DGeoVisu, and write BuildRep.
///
/// BuildRep makes a representation with `new`. One that has children makes a bag and adds the GetIdentifiedRep of each,
/// so an object that is used twice has one representation with two parents. The result is stamped, given the object's
/// graphic properties and held weakly. It is destroyed with the object, so whoever else keeps it uses NoxOwnedRep or
/// NoxWeak.
class NOX_API NoxExtIVisu : public virtual NoxIVisu {
    NOX_CLASS(NoxExtIVisu, NoxBaseUnknown, NoxIVisu);

    NoxExtIVisu() = default;
    NoxExtIVisu(const NoxExtIVisu&) = delete;
    NoxExtIVisu& operator=(const NoxExtIVisu&) = delete;
    ~NoxExtIVisu() override;

    NoxRep* GetRep() override;
    NoxRep* GiveRep() override;
    NoxRep* GetIdentifiedRep() override;

    /// Fails when the leaf is not drawn. An element above it that is not drawn is passed over.
    HRESULT MakeRepPath(const NoxPathElement& path, NoxRepPath& repPath) override;

    bool ReceiveModelEvent(const NoxNotification& notification) override { return ModifyRep(notification); }
    void ReleaseRep() override { UnreferenceRep(); }
    HRESULT MakePathElement(const NoxPickPath& pick, NoxPathElement& path) override {
        return DecodeGraphic(pick, path);
    }

    /// Where an object that has moved or changed shape updates its representation. Graphic properties need no override.
    virtual bool ModifyRep(const NoxNotification&) { return false; }

    virtual void UnreferenceRep() { SetRep(nullptr); }

    /// Appends this object, those of the stamped representations of the pick, and the last one's sub-element.
    virtual HRESULT DecodeGraphic(const NoxPickPath& pick, NoxPathElement& path);

protected:
    /// Makes it the kept representation. The former one loses its stamp and is not destroyed.
    void SetRep(NoxRep* rep);

    /// What stands for the face, edge or vertex of this object that a pick found. By default nothing does, and the path
    /// ends at the object. `NoxNew<NoxModelForSubElement>(pick)` serves an object that has no cells of its own.
    virtual NoxBaseUnknown_var GetSubElement(const NoxPickPath&) { return nullptr; }

    /// The way back, for highlighting: negative when the element is no sub-element of this object.
    virtual int GetSubElementIndex(NoxBaseUnknown& element);
    /// The representation below this object's own that holds that sub-element; null when it is the object's own. By
    /// default that of a pick's stand-in.
    virtual NoxRep* GetSubElementRep(NoxBaseUnknown& element);

private:
    bool OwnsRep() const;

    NoxWeak<NoxRep> _rep;
};
