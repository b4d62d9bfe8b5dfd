/*
 * Builds manipulators that are given no rep of their own, only the viewpoint they indicate; the 2D
 * and 3D kinds differ in the type of viewpoint they accept.
 */
#include "NoxIndicator.h"

#include "Nox2DViewpoint.h"
#include "Nox3DViewpoint.h"

#include <utility>

NoxIndicator::NoxIndicator(NoxCommand* father, NoxString name, NoxViewpoint* viewpoint)
    : NoxManipulator(father, std::move(name), nullptr), _indicatedViewpoint(viewpoint) {}

Nox3DIndicator::Nox3DIndicator(NoxCommand* father, NoxString name, Nox3DViewpoint* viewpoint)
    : NoxIndicator(father, std::move(name), viewpoint) {}

Nox2DIndicator::Nox2DIndicator(NoxCommand* father, NoxString name, Nox2DViewpoint* viewpoint)
    : NoxIndicator(father, std::move(name), viewpoint) {}
