/*
 * Grows one box by the points drawn, each taken through the matrix in force and then the inverse
 * of the given frame.
 */
#include "Nox3DBoundingBoxRender.h"

Nox3DBoundingBoxRender::Nox3DBoundingBoxRender(const NoxSupport& support, const NoxMathTransformation& frame)
    : NoxRender(support), _toFrame(frame.Inverse()) {}

void Nox3DBoundingBoxRender::Add(NoxPoints points) {
    const NoxMathTransformation toFrame = _toFrame * GetMatrix();
    for (const NoxMathPointf& point : points) {
        _box.AddInside(toFrame * NoxMathPoint(point));
    }
}
