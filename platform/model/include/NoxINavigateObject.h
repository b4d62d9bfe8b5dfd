#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

#include <vector>

NOX_DECLARE_INTERFACE(NoxINavigateObject);

/// An object's place in the structure that the tree shows and that a search walks.
class NOX_API NoxINavigateObject : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINavigateObject, NoxBaseUnknown);

    /// In the order of the tree.
    virtual std::vector<NoxBaseUnknown_var> GetChildren() = 0;

    /// The children where the object keeps them, so that a walk through a whole model reaches each without a list of
    /// its own: how many there are, or -1 when the object keeps none that it can lend and GetChildren makes its list.
    /// An object that answers gives through GetChildInPlace what GetChildren gives, so a kind that gives other
    /// children than its base overrides these four.
    virtual int CountChildrenInPlace() { return -1; }

    /// The child at `index`, from 0, which its father holds; null out of range.
    virtual NoxBaseUnknown* GetChildInPlace(int /*index*/) { return nullptr; }

    /// The texts that identify the object. The first is its name; there may be none.
    virtual std::vector<NoxUnicodeString> GetIdentifiers() = 0;
    /// Starts bringing the child at `index` into the cache, for a walk that reaches its children in place and will
    /// come to that one a few children on. A hint alone: it reads nothing of the child, and by default does nothing.
    virtual void PrefetchChildInPlace(int /*index*/) {}

    /// What a query of the child at `index` for this interface would give now, without a reference: it lives as long
    /// as the child. Null where the father cannot tell, and out of range; the child is then asked. A walk that reaches
    /// children in place so spares a query of each.
    virtual NoxINavigateObject* GetChildNavigationInPlace(int /*index*/) { return nullptr; }
};
