#pragma once

#include "NoxMathFwd.h"
#include "NoxWeak.h"

#include <span>

class NoxFrmEditor;

namespace nox::select {

/// The box around some objects, in the coordinates that `frame` carries into the model's. It is empty unless something
/// is selected within the UI-active object or beside it. Its cost does not grow with the selection.
NoxMathBox MeasureSelected(const NoxFrmEditor& editor, std::span<const NoxWeak<NoxBaseUnknown>> elements,
                           const NoxMathTransformation& frame);

} // namespace nox::select
