#pragma once

#include "NoxBaseUnknown.h"

#include <cstdint>

class NoxDialog;
class NoxPathElement;

/// Carries the selection out of a viewer. The Select command drives it.
class NOX_API NoxFrmDropSource : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxFrmDropSource, NoxBaseUnknown);

    /// By default, starts a drag from the current window's viewer, whose data is a NoxSO with what is selected.
    virtual void StartDrag();

    /// The drag has ended with a drop that had this effect (NoxDropEffect), or without one.
    virtual void EndDrop(std::uint32_t effect);
    virtual void CancelDrag();

    /// Whether the Select command goes on after a drop on an object; by default it ends.
    virtual bool KeepsCommandAfterDrop();
};

/// Takes drops into a viewer. The Select command drives it, with the contents of a NoxDlgDragNotification.
///
/// `effect` receives what the drop would do or did, one of the `allowedEffects`, or 0 to refuse. By default everything
/// is refused, and an object is treated like the viewer's background, with a null site.
class NOX_API NoxFrmDropTarget : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxFrmDropTarget, NoxBaseUnknown);

    /// By default the same as DragOver.
    virtual void DragEnter(NoxBaseUnknown* data, std::uint32_t modifiers, NoxDialog* site, std::uint32_t allowedEffects,
                           std::uint32_t& effect);
    virtual void DragOver(NoxBaseUnknown* data, std::uint32_t modifiers, NoxDialog* site, std::uint32_t allowedEffects,
                          std::uint32_t& effect);
    virtual void DragLeave(NoxBaseUnknown* data);
    virtual void Drop(NoxBaseUnknown* data, std::uint32_t modifiers, NoxDialog* site, std::uint32_t allowedEffects,
                      std::uint32_t& effect);

    virtual void DragOverElement(NoxBaseUnknown* data, std::uint32_t modifiers, NoxPathElement* path,
                                 std::uint32_t allowedEffects, std::uint32_t& effect);
    virtual void DropOnElement(NoxBaseUnknown* data, std::uint32_t modifiers, NoxPathElement* path,
                               std::uint32_t allowedEffects, std::uint32_t& effect);

    /// Whether the records that a drop on an object leaves pending are to be one undo step; by default not.
    virtual bool WantsLocalUndo();
};

NOX_DECLARE_INTERFACE(NoxIDropManager);

/// Bound to a workbench's name + "_init", it serves drag and drop while that workbench is current.
class NOX_API NoxIDropManager : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIDropManager, NoxBaseUnknown);

    /// Either may be null. Each Select command asks anew, and since a drop ends one, it is the next that tells the
    /// source: a source that remembers its drag must be the same object each time.
    virtual NoxHandle<NoxFrmDropSource> GetDropSource() = 0;
    virtual NoxHandle<NoxFrmDropTarget> GetDropTarget() = 0;
};
