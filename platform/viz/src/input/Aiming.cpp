#include "NoxViewerMouse.h"

#include "NoxPick.h"
#include "NoxProjection.h"
#include "NoxSupport.h"
#include "NoxViewer.h"
#include "NoxViewerPane.h"
#include "NoxVisManager.h"
#include "PointerPicker.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace {

using Reaches = std::function<bool(NoxPixel)>;
/// Whether a pick in the area between two pixels could reach the target at all; empty when that is not known. A
/// manipulator's handle is no object of its own to an area pick, so this is known only of the model.
using MayReach = std::function<bool(NoxPixel low, NoxPixel high)>;

/// Bounds the time spent on something that is covered.
constexpr int kMostPicksPerArea = 40'000;

bool IsUnderPane(const NoxViewer& viewer, NoxPixel pixel) {
    return viewer.GetPane() && viewer.GetPane()->HasItemAt(pixel);
}

/// The extent, which is in a bag's own coordinates, in those of the bag's parents.
NoxExtent PlacedBy(const NoxRep& bag, NoxExtent extent) {
    if (bag.GetPlacement() && !extent.box.IsEmpty()) {
        extent.box = *bag.GetPlacement() * extent.box;
    }
    return extent;
}

/// Tries the middle of the area first, and then ever finer grids around it. Where the middle is missed, the area is
/// given up at once if nothing in it may reach the target.
std::optional<NoxPixel> Scan(NoxPixel low, NoxPixel high, const Reaches& reaches, const MayReach& mayReach) {
    const NoxPixel middle{(low.x + high.x) / 2, (low.y + high.y) / 2};
    const auto longerSide = static_cast<unsigned>(std::max(high.x - low.x, high.y - low.y) + 1);
    const int coarsest = static_cast<int>(std::bit_ceil(longerSide));
    int pickCount = 0;
    for (int step = coarsest; step >= 1; step /= 2) {
        for (int row = (low.y - middle.y) / step; row <= (high.y - middle.y) / step; ++row) {
            for (int column = (low.x - middle.x) / step; column <= (high.x - middle.x) / step; ++column) {
                const bool wasTried = step != coarsest && row % 2 == 0 && column % 2 == 0;
                if (wasTried) {
                    continue;
                }
                if (++pickCount > kMostPicksPerArea) {
                    return std::nullopt;
                }
                if (const NoxPixel pixel{middle.x + column * step, middle.y + row * step}; reaches(pixel)) {
                    return pixel;
                }
                if (pickCount == 1 && mayReach && !mayReach(low, high)) {
                    return std::nullopt;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<NoxPixel> Scan(const NoxSupport& support, const NoxViewpoint& viewpoint, const NoxExtent& extent,
                             const Reaches& reaches, const MayReach& mayReach) {
    const double width = support.GetWidth();
    const double height = support.GetHeight();
    const NoxMathBox2D area = viewpoint.GetProjection(width, height).GetPixelBounds(extent);
    if (area.IsEmpty()) {
        return std::nullopt;
    }
    const NoxMathPoint2D low(std::max(area.GetLow().x, 0.0), std::max(area.GetLow().y, 0.0));
    const NoxMathPoint2D high(std::min(area.GetHigh().x, width - 1), std::min(area.GetHigh().y, height - 1));
    if (!(low.x <= high.x && low.y <= high.y)) {
        return std::nullopt;
    }
    return Scan(NoxPixel::Containing(low), NoxPixel::Containing(high), reaches, mayReach);
}

/// Whether anything of the object at `path` is drawn between the two pixels, or within a pick's reach of them, covered
/// or not. It goes through what cannot be picked, as a pick does, and finds whole bodies: a face counts as drawn where
/// its body is.
bool IsDrawnBetween(const NoxSupport& support, NoxViewpoint& viewpoint, const NoxPathElement& path, NoxPixel low,
                    NoxPixel high) {
    NoxPickOptions options;
    options.viewpoint = &viewpoint;
    options.accept = [&](const NoxPickPath& pick) {
        const NoxHandle<NoxPathElement> model = nox::ToModelPath(pick);
        return model && (model->StartsWith(path) || path.StartsWith(*model));
    };
    const NoxMathPoint2D lowCorner(low.x - options.tolerance, low.y - options.tolerance);
    const NoxMathPoint2D highCorner(high.x + 1 + options.tolerance, high.y + 1 + options.tolerance);
    const NoxMathVector2D halfSize = (highCorner - lowCorner) / 2;
    return !NoxPickBox(support, lowCorner + halfSize, halfSize, options).empty();
}

} // namespace

std::optional<NoxPixel> NoxViewerMouse::Aim(const NoxPathElement& path) const {
    if (!_viewer) {
        return std::nullopt;
    }
    const NoxSupport& support = _viewer->GetSupport();
    const nox::PointerPicker picker(support);
    const Reaches reaches = [&](NoxPixel pixel) {
        if (IsUnderPane(*_viewer.get(), pixel)) {
            return false;
        }
        // Where the model does not show the object no handle can pass the press on to it, so only then is one
        // looked for: a handle that borrows the object's representation passes the press on.
        nox::ModelHit model = nox::PickModel(support, pixel);
        if (!model.path || !model.path->StartsWith(path)) {
            return false;
        }
        const nox::PointerTarget target = picker.Pick(pixel, std::move(model));
        const NoxHandle<NoxPathElement> pressed =
            target.manipulator ? nox::ToModelPath(target.grip) : target.model.path;
        return pressed && pressed->StartsWith(path);
    };
    for (NoxViewpoint* const viewpoint : support.GetViewpoints()) {
        const NoxRepPath reps = NoxVisManager::GetVisManager()->GenerateRepPathFromPathElement(path, *viewpoint);
        if (reps.GetSize() == 0) {
            continue;
        }
        NoxExtent extent = reps.GetLeafRep()->GetExtent();
        for (int i = reps.GetSize() - 2; i >= 0; --i) {
            extent = PlacedBy(*reps.GetRep(i), extent);
        }
        // A hidden object has its representations and its extent, and no pick can reach it.
        const MayReach drawn = [&](NoxPixel low, NoxPixel high) {
            return IsDrawnBetween(support, *viewpoint, path, low, high);
        };
        if (const std::optional<NoxPixel> pixel = Scan(support, *viewpoint, extent, reaches, drawn)) {
            return pixel;
        }
    }
    return std::nullopt;
}

std::optional<NoxPixel> NoxViewerMouse::Aim(const NoxManipulator& manipulator) const {
    const NoxRep* const grabbable = manipulator.GetGrabbableRep();
    if (!_viewer || !grabbable) {
        return std::nullopt;
    }
    const NoxSupport& support = _viewer->GetSupport();
    const nox::PointerPicker picker(support);
    const Reaches reaches = [&](NoxPixel pixel) {
        return !IsUnderPane(*_viewer.get(), pixel) && picker.Grabs(pixel, manipulator);
    };

    std::vector<std::pair<const NoxRep*, NoxExtent>> pending{{grabbable, grabbable->GetExtent()}};
    while (!pending.empty()) {
        const auto [rep, extent] = pending.back();
        pending.pop_back();
        for (const NoxViewpoint* const viewpoint : support.GetViewpoints()) {
            if (const auto pixel =
                    viewpoint->HasRep(*rep) ? Scan(support, *viewpoint, extent, reaches, {}) : std::nullopt) {
                return pixel;
            }
        }
        for (const NoxRep* const parent : rep->GetParents()) {
            pending.emplace_back(parent, PlacedBy(*parent, extent));
        }
    }
    return std::nullopt;
}

std::optional<NoxPixel> NoxViewerMouse::AimAtManipulator(std::string_view name) const {
    for (const NoxManipulator* const manipulator : nox::GetPickableManipulators()) {
        if (const auto pixel = manipulator->GetName() == name ? Aim(*manipulator) : std::nullopt) {
            return pixel;
        }
    }
    return std::nullopt;
}

std::vector<NoxString> NoxViewerMouse::GetManipulatorNames() {
    std::vector<NoxString> names;
    for (const NoxManipulator* const manipulator : nox::GetPickableManipulators()) {
        if (std::ranges::find(names, manipulator->GetName()) == names.end()) {
            names.push_back(manipulator->GetName());
        }
    }
    return names;
}
