#pragma once

#include "NoxAutomation.h"

NOX_DECLARE_INTERFACE(OrbexVisPropertySet);

/// The graphic properties of the selected objects, as scripts see them. A journal names it by its type alone.
class NOX_API OrbexVisPropertySet : public virtual OrbexBase {
    NOX_INTERFACE(OrbexVisPropertySet, OrbexBase);
};

NOX_DECLARE_INTERFACE(OrbexSelection);

/// The objects that are selected in a document, as scripts see them. A journal names it by its type alone.
class NOX_API OrbexSelection : public virtual OrbexBase {
    NOX_INTERFACE(OrbexSelection, OrbexBase);

    /// Their graphic properties, whose parent the selection is.
    virtual HRESULT get_VisProperties(OrbexVisPropertySet_var& properties) = 0;
};

NOX_DECLARE_INTERFACE(OrbexDocument);

/// A document as scripts see it. Every document answers it.
class NOX_API OrbexDocument : public virtual OrbexBase {
    NOX_INTERFACE(OrbexDocument, OrbexBase);

    /// The document's selection, whose parent the document is.
    virtual HRESULT get_Selection(OrbexSelection_var& selection) = 0;
};
