#pragma once

#include "NoxBaseUnknown.h"

class NoxFrmDropSource;
class NoxFrmDropTarget;
class NoxFrmEditor;

NOX_DECLARE_INTERFACE(NoxIUIActivate);

/// An object that the user can enter to edit its contents. It is a boundary: unless it is the active one, the default
/// scope of a search stays out of it, and a move takes it as a whole. Derive from NoxExtIUIActivate to implement it.
class NOX_API NoxIUIActivate : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIUIActivate, NoxBaseUnknown);

    /// The object has become, or has ceased to be, the UI-active object of an editor.
    virtual void UIActivated(NoxFrmEditor& editor) = 0;
    virtual void UIDeactivated(NoxFrmEditor& editor) = 0;

    /// What serves drag and drop while the object lies on the active path. Both are borrowed and may be null.
    virtual NoxFrmDropSource* GetDropSource() = 0;
    virtual NoxFrmDropTarget* GetDropTarget() = 0;
};
