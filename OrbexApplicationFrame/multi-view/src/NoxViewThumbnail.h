#pragma once

#include "NoxHandle.h"
#include "NoxMathVector.h"

class NoxPixelImage;

/// The installation's sample model, seen along `sight` with `up`, in a new picture of that many pixels (each side
/// truncated toward zero). Null when the catalog "NoxMultiViewWizard" names no model file that the path of
/// "NoxGraphicPath" holds and that can be read.
///
/// Slow, and meant to be: each call makes a hidden viewer and reads the file again, so that the previews never show
/// anything of the user's documents. The viewer and its dialog go when the interaction ends.
NoxHandle<NoxPixelImage> CreateViewThumbnail(float width, float height, const NoxMathVector& sight,
                                             const NoxMathVector& up);
