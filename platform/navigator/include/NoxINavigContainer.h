#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"

class NoxGraphViewer;
class NoxNavigController;
class NoxPathElement;

NOX_DECLARE_INTERFACE(NoxINavigContainer);

/// The roots of one graph viewer's tree. It is empty for good once that viewer has died.
class NOX_API NoxINavigContainer : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINavigContainer, NoxBaseUnknown);

    /// The root opens as many levels as the controller's depth before this returns. Null is ignored.
    virtual void AddRoot(const NoxBaseUnknown_var& root) = 0;
    /// The same for the leaf of a path, whose ancestors are not shown but stay in the paths of the nodes.
    virtual void AddSubTree(const NoxPathElement& path) = 0;

    /// Both release the objects of the nodes before they return.
    virtual void RemoveRoot(const NoxBaseUnknown_var& root) = 0;
    virtual void RemoveAllRoots() = 0;

    /// The objects, in the order added.
    virtual NoxListValNoxBaseUnknown_var GetAllRoots() const = 0;

    /// Reads the children and the texts of the existing nodes again, and keeps what was expanded.
    virtual void Refresh() = 0;

    /// May be null.
    virtual NoxNavigController* GetController() const = 0;
};

NOX_DECLARE_INTERFACE(NoxImplViewer);

/// Answered by a container.
class NOX_API NoxImplViewer : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxImplViewer, NoxBaseUnknown);

    /// Null once it has died.
    virtual NoxGraphViewer* GetGraphViewer() const = 0;
};
