#pragma once

// All the geometric value types. Space is right-handed, lengths are millimetres and angles are radians, except for the
// result of the 2D `AngleTo`. A header that only names the types includes NoxMathFwd.h.

#include "NoxMathAxis.h"
#include "NoxMathBox.h"
#include "NoxMathConstants.h"
#include "NoxMathLine.h"
#include "NoxMathMatrix.h"
#include "NoxMathPlane.h"
#include "NoxMathPoint.h"
#include "NoxMathTransformation.h"
#include "NoxMathVector.h"
