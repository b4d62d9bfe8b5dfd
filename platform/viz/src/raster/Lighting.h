#pragma once

#include "NoxGraphicAttributeSet.h"
#include "NoxMathFwd.h"

namespace nox {

/// The colour of a matt surface with a slight sheen, under lights that travel with the camera.
/// `normal` has any length, with x to the right of the screen, y up and z towards the eye.
NoxRGBA Illuminate(NoxRGBA color, const NoxMathVector& normal);

} // namespace nox
