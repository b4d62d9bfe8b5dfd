#pragma once

#include "NoxBaseUnknown.h"

class NoxNavigController;
class NoxPathElement;
class NoxSO;

// How model objects change the way in which they appear in the tree.

NOX_DECLARE_INTERFACE(NoxINavigateObjectFromViewer, "971F0C8E-AB7C-0000-0280-030EC7000000");

/// For other libraries; this one never asks for it.
class NOX_API NoxINavigateObjectFromViewer : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINavigateObjectFromViewer, NoxBaseUnknown);
};

NOX_DECLARE_INTERFACE(NoxINavigateObjectModify, "833D1579-EB68-0000-0280-030BF0000000");

/// An object that stands in the tree for another path than its own.
class NOX_API NoxINavigateObjectModify : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINavigateObjectModify, NoxBaseUnknown);

    /// What takes the object's place in a path, or null for nothing. NoxPoolPathElement holds what lies below it.
    /// Setting `goOn` to 0 keeps the caller from adding the object's ancestors.
    virtual NoxHandle<NoxPathElement> GetModifiedPath(int& goOn) = 0;
};

NOX_DECLARE_INTERFACE(NoxINavigateObjectToGraph, "971F0C8F-AB7C-0000-0280-030EC7000000");

/// An object of a selected path that knows which nodes show that path.
class NOX_API NoxINavigateObjectToGraph : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINavigateObjectToGraph, NoxBaseUnknown);

    /// One path to look for in place of the selected one.
    virtual HRESULT GetGraphObject(NoxNavigController* controller, NoxPathElement* selected,
                                   NoxBaseUnknown_var& object) = 0;
    /// Several; asked only when GetGraphObject fails.
    virtual HRESULT GetGraphPaths(NoxNavigController* controller, NoxPathElement* selected, NoxSO& paths) = 0;
};

/// A base for other libraries' components: it stops the walk and gives no path.
class NOX_API NoxNavigObjModify : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxNavigObjModify, NoxBaseUnknown);

    virtual NoxHandle<NoxPathElement> DecodeReceivedCommand(unsigned char& flag);
};
