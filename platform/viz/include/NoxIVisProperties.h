#pragma once

#include "NoxBaseUnknown.h"
#include "NoxVisPropertiesValues.h"

class NoxIModelEvents;
class NoxPathElement;

// The further successes that an implementation may answer.
inline constexpr HRESULT kNoxVisInsensitive = 0x40201;        ///< A value that the user may not change.
inline constexpr HRESULT kNoxVisMixed = 0x40202;              ///< The parts of the object differ.
inline constexpr HRESULT kNoxVisUseOlderInterfaces = 0x40203; ///< The per-geometry interfaces answer instead.

/// Who asks whether properties can be edited.
enum class NoxVisPropertiesClient { Toolbar = 0, Tab = 1, Search = 2 };

NOX_DECLARE_INTERFACE(NoxIVisProperties);

/// The graphic properties of a model object. A read adds what was asked to the values and leaves the rest of them
/// alone. A write takes only what was asked, and answers S_FALSE when the values lack it. Both answer E_FAIL for a
/// property that the object does not have.
class NOX_API NoxIVisProperties : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIVisProperties, NoxBaseUnknown);

    /// By a path that holds the object: the geometry is the first of assembly, mesh, line, point and edge that has the
    /// property. An undoable change hands a pending record to the current undo engine, except for the layer.
    virtual HRESULT SetProperties(const NoxVisPropertiesValues& values, NoxVisPropertyType type,
                                  const NoxPathElement& path, bool undoable) = 0;
    virtual HRESULT ResetProperties(NoxVisPropertyType type, const NoxPathElement& path, bool undoable) = 0;
    virtual HRESULT GetProperties(NoxVisPropertiesValues& values, NoxVisPropertyType type,
                                  const NoxPathElement& path) = 0;

    /// By geometry, which a global property ignores. Undoing such a write is the caller's business.
    virtual HRESULT SetPropertiesAtt(const NoxVisPropertiesValues& values, NoxVisPropertyType type,
                                     NoxVisGeomType geometry = NoxVPGlobal) = 0;
    virtual HRESULT GetPropertiesAtt(NoxVisPropertiesValues& values, NoxVisPropertyType type,
                                     NoxVisGeomType geometry = NoxVPGlobal) = 0;

    /// Fails when the object has no properties of that geometry.
    virtual HRESULT HasGeometry(NoxVisGeomType geometry) = 0;

    /// Where to dispatch the notifications about the object on that path; may be null.
    virtual NoxHandle<NoxIModelEvents> GetModelEvents(const NoxPathElement& path) = 0;

    virtual HRESULT IsEditable(NoxVisPropertiesClient client) = 0;
};
