#pragma once

#include "NoxAutomation.h"

#include <string_view>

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

    /// Whether the windows of the document show its hidden objects. The document publishes the wish on itself, as
    /// one of these events, and the frame turns the viewers of the document's editor.
    static constexpr std::string_view HIDDEN_SPACE_VIEW_ON = "OrbexDocumentHIDDEN_SPACE_VIEW_ONEvt";
    static constexpr std::string_view HIDDEN_SPACE_VIEW_OFF = "OrbexDocumentHIDDEN_SPACE_VIEW_OFFEvt";
    virtual HRESULT put_HiddenSpaceView(VARIANT_BOOL hidden) = 0;
};
