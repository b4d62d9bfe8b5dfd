#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"

NOX_DECLARE_INTERFACE(NoxIProdWorkMode);

/// A product that loads more or less of its contents. Only in edit mode can all of them be reached.
class NOX_API NoxIProdWorkMode : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIProdWorkMode, NoxBaseUnknown);

    static constexpr const char* kVisuMode = "VisuMode";
    static constexpr const char* kProdMode = "ProdMode";
    static constexpr const char* kEditMode = "EditMode";

    virtual NoxString GetWorkMode() = 0;
    virtual void SetWorkMode(const NoxString& mode) = 0;
};
