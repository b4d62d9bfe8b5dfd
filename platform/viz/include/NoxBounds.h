#pragma once

#include "NoxMathBox.h"
#include "NoxMathPoint.h"

#include <algorithm>
#include <limits>

/// Bounds as callers state and read them. In 2D the centre has z = 0.
struct Nox3DBoundingSphere {
    NoxMathPoint center;
    /// In model units.
    double radius = 0;
    /// What is drawn beyond `radius` at a fixed size, in screen millimetres.
    double screenRadius = 0;
    /// Never culled, and left out of reframing and of the viewpoint's bounds.
    bool escapesCulling = false;
};

/// Bounds as the walk uses them: a box, and how far beyond it the drawing reaches on the screen.
struct NoxExtent {
    /// The least screen radius. Whatever has one is picked with a tolerance; faces have none.
    static constexpr float kLineRadius = 0.5F;

    NoxMathBoxf box;
    /// In screen millimetres.
    float screenRadius = 0;

    /// The extent of something that may draw anywhere.
    static NoxExtent Unbounded() { return {{}, std::numeric_limits<float>::infinity()}; }

    bool IsUnbounded() const { return screenRadius == std::numeric_limits<float>::infinity(); }
    bool IsEmpty() const { return box.IsEmpty() && !IsUnbounded(); }

    void Add(const NoxExtent& other) {
        box.AddInside(other.box);
        screenRadius = std::max(screenRadius, other.screenRadius);
    }
};
