#pragma once

#include "ModelObject.h"

namespace orbex {

/// What lies in space, as opposed to a drawing.
class SpatialObject : public ModelObject {
    NOX_CLASS(SpatialObject, ModelObject);

protected:
    using ModelObject::ModelObject;
};

} // namespace orbex
