/*
 * Builds a line, testing the raw vector because the stored unit direction hides a missing one.
 */
#include "NoxMathLine.h"

#include "NoxMathInputError.h"

NoxMathLine::NoxMathLine(const NoxMathPoint& origin, const NoxMathVector& direction)
    : _origin(origin), _direction(direction) {
    if (direction.IsZero() || !direction.IsFinite()) {
        throw NoxMathInputError("LineWithoutDirection");
    }
}
