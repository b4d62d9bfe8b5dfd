#pragma once

#include "NoxBaseUnknown.h"

class NoxNavigBox;

NOX_DECLARE_INTERFACE(NoxIWindowWithGraph, "96FDD8CD-DF2D-43A8-B57C-5CC384A501BB");

/// The way from a window to its specification tree.
class NOX_API NoxIWindowWithGraph : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIWindowWithGraph, NoxBaseUnknown);

    /// May be null.
    virtual NoxNavigBox* GetNavigBox() = 0;
};
