#pragma once

#include "NoxNotification.h"
#include "NoxPathElement.h"
#include "NoxVisPropertiesValues.h"

#include <vector>

/// A change of one model object. Committing it calls Apply, copies the object's graphic properties into its
/// representations, and hands the notification to the object's visualization.
class NOX_API NoxModelEntityNotification : public NoxNotification {
    NOX_CLASS(NoxModelEntityNotification, NoxNotification);

    explicit NoxModelEntityNotification(NoxBaseUnknown* object) : _object(object ? object->GetImpl() : nullptr) {}

    /// May be null.
    NoxBaseUnknown* GetObject() const { return _object.get(); }

    /// Makes the change, for a notification that carries one and does not only announce it.
    virtual void Apply() const {}

private:
    NoxBaseUnknown_var _object;
};

/// Only has the graphic properties read again.
NOX_NOTIFICATION(NoxModifyReloadVisProperties, NoxModelEntityNotification);

/// Stores its values on the deepest element of its path that has properties, or else on its object. The path and the
/// values may be empty. The values of an assembly known through the older interface alone go through that interface.
class NOX_API NoxModifyVisProperties : public NoxModelEntityNotification {
    NOX_CLASS(NoxModifyVisProperties, NoxModelEntityNotification);

    NoxModifyVisProperties(NoxBaseUnknown* object, const NoxPathElement& path, NoxVisGeomType geometry,
                           NoxVisPropertyType type, const NoxVisPropertiesValues& values);

    const NoxPathElement& GetPath() const { return _path; }
    NoxVisGeomType GetGeometry() const { return _geometry; }
    NoxVisPropertyType GetType() const { return _type; }
    const NoxVisPropertiesValues& GetValues() const { return _values; }

    /// For the subscribers only: the values are stored either way.
    bool IsUndo() const { return _undo; }
    void SetUndo(bool undo) { _undo = undo; }

    void Apply() const override;

private:
    NoxPathElement _path;
    NoxVisPropertiesValues _values;
    NoxVisGeomType _geometry;
    NoxVisPropertyType _type;
    bool _undo = false;
};

/// Announces a write through one of an object's older graphic-properties interfaces, which the sender has made.
class NOX_API NoxModifyAttribut : public NoxModelEntityNotification {
    NOX_CLASS(NoxModifyAttribut, NoxModelEntityNotification);

    /// What was written.
    enum class Kind { GraphicValues = 0, Pick = 1, Show = 4 };

    NoxModifyAttribut(NoxBaseUnknown* object, NoxBaseUnknown* attribute, const IID& interfaceId, Kind kind,
                      const NoxPathElement& path)
        : NoxModelEntityNotification(object), _attribute(attribute), _interfaceId(interfaceId), _kind(kind),
          _path(path) {}

    /// The interface through which it was written, and its identifier.
    NoxBaseUnknown* GetAttribute() const { return _attribute.get(); }
    const IID& GetInterfaceId() const { return _interfaceId; }
    Kind GetKind() const { return _kind; }
    const NoxPathElement& GetPath() const { return _path; }

private:
    NoxBaseUnknown_var _attribute;
    IID _interfaceId;
    Kind _kind;
    NoxPathElement _path;
};

class NOX_API NoxModifyShowAttribut : public NoxModelEntityNotification {
    NOX_CLASS(NoxModifyShowAttribut, NoxModelEntityNotification);

    /// Without `store` it announces a write that the sender has made.
    NoxModifyShowAttribut(NoxBaseUnknown* object, NoxShowAttribut show, bool store = false)
        : NoxModelEntityNotification(object), _show(show), _store(store) {}

    NoxShowAttribut GetShowAttribut() const { return _show; }

    void Apply() const override;

private:
    NoxShowAttribut _show;
    bool _store;
};

/// Reaches the root's dispatcher after every change of show, by whichever route.
class NOX_API NoxShowNotif : public NoxNotification {
    NOX_CLASS(NoxShowNotif, NoxNotification);

    NoxShowNotif(NoxBaseUnknown* object, NoxShowAttribut show)
        : _object(object ? object->GetImpl() : nullptr),
          _show(NoxIsHidden(show) ? NoxShowAttribut::Hidden : NoxShowAttribut::Shown) {}

    NoxBaseUnknown* GetObject() const { return _object.get(); }

    /// Shown or Hidden.
    NoxShowAttribut GetShowAttribut() const { return _show; }

private:
    NoxBaseUnknown_var _object;
    NoxShowAttribut _show;
};

/// The current layer or layer filter has changed. Committing it tells every attached root and redraws.
NOX_NOTIFICATION(NoxModifyLayerFilter, NoxNotification);

/// Committing these opens and closes a transaction of NoxGraphicPropertiesTransactionManager.
NOX_NOTIFICATION(NoxBeginTransaction, NoxNotification);
NOX_NOTIFICATION(NoxEndTransaction, NoxNotification);

/// A batch for NoxVisManager::SearchAndCommit.
using NoxSOVisuEvents = std::vector<NoxHandle<NoxModelEntityNotification>>;
