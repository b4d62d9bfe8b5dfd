#pragma once

#include "NoxApi.h"
#include "NoxMathPoint.h"
#include "NoxPickPath.h"

#include <functional>
#include <optional>
#include <vector>

class NoxSupport;

// Picks find what a picture of the support would show and is pickable, exactly on the geometry. Positions are pixels
// from the top left of the whole support; the middle of pixel (i, j) is (i + 0.5, j + 0.5).

struct NoxPickOptions {
    /// Only this viewpoint, added to the support or not. Otherwise all those added, from the front.
    NoxViewpoint* viewpoint = nullptr;
    /// How many pixels a ray may pass from a line or a marker.
    double tolerance = 3;
    /// Whether the edges of bodies, where they are shown, are reported in place of the face beside them.
    bool edges = true;
    /// When given, a representation that it refuses is skipped with all that is below it. This saves work.
    std::function<bool(const NoxRep&)> enter = {};
    /// When given, a result that it refuses is passed over, and the ray goes on.
    std::function<bool(const NoxPickPath&)> accept = {};
};

/// What the ray through a pixel meets, one result for each path, in the order in which they cover each other: by
/// viewpoint, what is drawn without depth test first, then nearest first. A line wins over the face that it lies on and
/// a marker over both. Of two at the same depth the first added wins in 3D, and the last in 2D.
NOX_API std::vector<NoxPickPath> NoxPickAll(const NoxSupport& support, const NoxMathPoint2D& pixel,
                                            const NoxPickOptions& options = {});

/// The first result of `NoxPickAll`, found without visiting what lies behind it.
NOX_API std::optional<NoxPickPath> NoxPickNearest(const NoxSupport& support, const NoxMathPoint2D& pixel,
                                                  const NoxPickOptions& options = {});

/// Which objects a trap takes. `Outside` and `NotInside` also take those that are off the screen.
enum class NoxTrapRule { Inside = 1, Intersecting = 2, Outside = 3, NotInside = 4 };

struct NOX_API NoxTrap {
    /// A closed polygon. Where it crosses itself, inside is what it surrounds an odd number of times.
    std::vector<NoxMathPoint2D> outline;
    NoxTrapRule rule = NoxTrapRule::Inside;
    /// Leaves out the objects of which no pixel shows inside the outline.
    bool withoutCovered = false;

    static NoxTrap Rectangle(const NoxMathPoint2D& corner, const NoxMathPoint2D& opposite,
                             NoxTrapRule rule = NoxTrapRule::Inside);
};

/// The objects that a trap takes, each once, in drawing order within each viewpoint.
///
/// An object is a stamped representation with its unstamped descendants, and its path leads to the first of them that
/// draws something. Below the topmost stamp of a path, which is a whole document's, each leaf is an object of its own.
NOX_API std::vector<NoxPickPath> NoxPickArea(const NoxSupport& support, const NoxTrap& trap,
                                             const NoxPickOptions& options = {});

/// The objects drawn in a box of pixels, covered or not.
NOX_API std::vector<NoxPickPath> NoxPickBox(const NoxSupport& support, const NoxMathPoint2D& center,
                                            const NoxMathVector2D& halfSize, const NoxPickOptions& options = {});
