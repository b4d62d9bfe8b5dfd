/*
 * Runs a picker over the viewpoints of a support, or over the one named in the options, and joins
 * the results. The public pick functions turn their pixel, trap or box into a callback for Gather,
 * which calls it with each viewpoint and its rectangle in pixels. The callback skips a viewpoint
 * that cannot yield anything and otherwise builds a new picker for it.
 */
#include "NoxPick.h"

#include "AreaPicker.h"
#include "NoxSupport.h"
#include "RayPicker.h"

#include <algorithm>
#include <iterator>

namespace {

// Goes through the viewpoints backwards, the last counting as the one in front.
std::vector<NoxHandle<NoxViewpoint>> FromTheFront(const NoxSupport& support, const NoxPickOptions& options) {
    if (options.viewpoint) {
        return {options.viewpoint};
    }
    return {support.GetViewpoints().rbegin(), support.GetViewpoints().rend()};
}

/// Joins what `pick(viewpoint, pixelArea)` finds in each viewpoint, or stops at the first that has something.
template <class Pick>
std::vector<NoxPickPath> Gather(const NoxSupport& support, const NoxPickOptions& options, bool firstOnly,
                                const Pick& pick) {
    std::vector<NoxPickPath> all;
    for (const NoxHandle<NoxViewpoint>& viewpoint : FromTheFront(support, options)) {
        std::vector<NoxPickPath> found =
            pick(*viewpoint, viewpoint->GetPixelArea(support.GetWidth(), support.GetHeight()));
        if (all.empty()) {
            all = std::move(found);
        } else {
            std::move(found.begin(), found.end(), std::back_inserter(all));
        }
        // Viewpoints further back are not asked once one in front has something.
        if (firstOnly && !all.empty()) {
            break;
        }
    }
    return all;
}

std::vector<NoxPickPath> PickRay(const NoxSupport& support, const NoxMathPoint2D& pixel, const NoxPickOptions& options,
                                 bool nearestOnly) {
    return Gather(support, options, nearestOnly, [&](NoxViewpoint& viewpoint, const NoxMathBox2D& area) {
        return area.Contains(pixel) ? nox::RayPicker(support, pixel, options, nearestOnly).Pick(viewpoint)
                                    : std::vector<NoxPickPath>();
    });
}

} // namespace

std::vector<NoxPickPath> NoxPickAll(const NoxSupport& support, const NoxMathPoint2D& pixel,
                                    const NoxPickOptions& options) {
    return PickRay(support, pixel, options, false);
}

std::optional<NoxPickPath> NoxPickNearest(const NoxSupport& support, const NoxMathPoint2D& pixel,
                                          const NoxPickOptions& options) {
    std::vector<NoxPickPath> found = PickRay(support, pixel, options, true);
    // Gather stopped at the first viewpoint with a find, so the front entry comes from the
    // foremost of them.
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

NoxTrap NoxTrap::Rectangle(const NoxMathPoint2D& corner, const NoxMathPoint2D& opposite, NoxTrapRule rule) {
    // The corners go round: (1, 2) and (5, 6) give (1, 2), (5, 2), (5, 6), (1, 6).
    return {{corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}}, rule};
}

// A trap that misses a viewpoint's rectangle still has all of it outside.
std::vector<NoxPickPath> NoxPickArea(const NoxSupport& support, const NoxTrap& trap, const NoxPickOptions& options) {
    // Used just for its bounds, as a quick test; each AreaPicker builds its own outline from the
    // trap.
    const nox::Outline outline(trap.outline);
    const bool takesOutsiders = trap.rule == NoxTrapRule::Outside || trap.rule == NoxTrapRule::NotInside;
    return Gather(support, options, false, [&](NoxViewpoint& viewpoint, const NoxMathBox2D& area) {
        return takesOutsiders || area.Intersects(outline.GetBounds())
                   ? nox::AreaPicker(support, trap, options).Pick(viewpoint)
                   : std::vector<NoxPickPath>();
    });
}

std::vector<NoxPickPath> NoxPickBox(const NoxSupport& support, const NoxMathPoint2D& center,
                                    const NoxMathVector2D& halfSize, const NoxPickOptions& options) {
    const NoxMathBox2D box(center - halfSize, center + halfSize);
    return Gather(support, options, false, [&](NoxViewpoint& viewpoint, const NoxMathBox2D& area) {
        // Clipped for each viewpoint, so the traps differ: a box from 7 to 13 becomes 9 to 13
        // where the area starts at 9.
        const NoxMathBox2D shown = nox::Intersect(box, area);
        if (shown.IsEmpty()) {
            return std::vector<NoxPickPath>();
        }
        // Has to outlive the picker, which keeps references to the trap and the options.
        const NoxTrap trap = NoxTrap::Rectangle(shown.GetLow(), shown.GetHigh(), NoxTrapRule::Intersecting);
        return nox::AreaPicker(support, trap, options).Pick(viewpoint);
    });
}
