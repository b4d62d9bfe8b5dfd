#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIQorView);

/// A view of a 2D layout. The elements below it are drawn in the view's own terms, so a tool that reads what an
/// element looks like reads that element itself rather than what carries its properties above the view.
class NOX_API NoxIQorView : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIQorView, NoxBaseUnknown);
};
