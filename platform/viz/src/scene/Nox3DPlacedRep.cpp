/*
 * Keeps an optional single-precision placement and marks the extent stale when it changes.
 */
#include "Nox3DPlacedRep.h"

void Nox3DPlacedRep::SetMatrix(const NoxMathTransformation& placement) {
    _placement = NoxMathTransformationf(placement);
    InvalidateExtent();
}

std::optional<Nox4x4Matrix> Nox3DPlacedRep::GetMatrix() const {
    return _placement ? std::optional<Nox4x4Matrix>(*_placement) : std::nullopt;
}
