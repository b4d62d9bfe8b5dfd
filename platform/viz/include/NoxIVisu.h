#pragma once

#include "NoxBaseUnknown.h"

class NoxNotification;
class NoxPathElement;
class NoxPickPath;
class NoxRep;
class NoxRepPath;

NOX_DECLARE_INTERFACE(NoxIVisu);
NOX_DECLARE_INTERFACE(NoxI3DGeoVisu);
NOX_DECLARE_INTERFACE(NoxI2DGeoVisu);

/// How a model object is drawn. Objects answer one of the two interfaces below; NoxExtIVisu implements most of it.
/// Every representation given here is borrowed, and may be null.
class NOX_API NoxIVisu : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIVisu, NoxBaseUnknown);

    virtual NoxRep* BuildRep() = 0;

    /// The object's one representation, built if need be.
    virtual NoxRep* GetRep() = 0;

    /// The same, without ever building it.
    virtual NoxRep* GiveRep() = 0;

    /// Answers whether the representation was brought up to date.
    virtual bool ReceiveModelEvent(const NoxNotification& notification) = 0;

    /// The representation is about to be destroyed, and must be forgotten.
    virtual void ReleaseRep() = 0;

    /// Appends the representations that show a path which holds this object, starting with the object's own.
    virtual HRESULT MakeRepPath(const NoxPathElement& path, NoxRepPath& repPath) = 0;

    /// The same for paths that may hold light stand-ins. This is the one that the manager calls.
    virtual HRESULT MakeLightRepPath(const NoxPathElement& path, NoxRepPath& repPath) {
        return MakeRepPath(path, repPath);
    }

    /// Appends the objects, starting with this one, that a pick below its representation found. Appending nothing
    /// means that there is nothing to select.
    virtual HRESULT MakePathElement(const NoxPickPath& pick, NoxPathElement& path) = 0;

    /// GetRep, with the representation stamped with the object.
    virtual NoxRep* GetIdentifiedRep() = 0;
};

class NOX_API NoxI3DGeoVisu : public virtual NoxIVisu {
    NOX_INTERFACE(NoxI3DGeoVisu, NoxIVisu);
};

class NOX_API NoxI2DGeoVisu : public virtual NoxIVisu {
    NOX_INTERFACE(NoxI2DGeoVisu, NoxIVisu);
};
