#pragma once

#include "Nox4x4Matrix.h"
#include "NoxApi.h"
#include "NoxMathTransformation.h"
#include "NoxRep.h"

#include <optional>

/// A representation with a matrix of its own, which may scale, reflect or flatten.
class NOX_API Nox3DPlacedRep : public Nox3DRep {
    NOX_CLASS(Nox3DPlacedRep, Nox3DRep);

public:
    void SetMatrix(const NoxMathTransformation& placement);
    /// Nothing until one is set.
    std::optional<Nox4x4Matrix> GetMatrix() const;

    const NoxMathTransformationf* GetPlacement() const override { return _placement ? &*_placement : nullptr; }

private:
    std::optional<NoxMathTransformationf> _placement;
};
