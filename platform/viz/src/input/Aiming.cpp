#include "NoxViewerMouse.h"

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

/// Tries the middle of the area first, and then ever finer grids around it.
std::optional<NoxPixel> Scan(NoxPixel low, NoxPixel high, const Reaches& reaches) {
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
            }
        }
    }
    return std::nullopt;
}

std::optional<NoxPixel> Scan(const NoxSupport& support, const NoxViewpoint& viewpoint, const NoxExtent& extent,
                             const Reaches& reaches) {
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
    return Scan(NoxPixel::Containing(low), NoxPixel::Containing(high), reaches);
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
    for (const NoxViewpoint* const viewpoint : support.GetViewpoints()) {
        const NoxRepPath reps = NoxVisManager::GetVisManager()->GenerateRepPathFromPathElement(path, *viewpoint);
        if (reps.GetSize() == 0) {
            continue;
        }
        NoxExtent extent = reps.GetLeafRep()->GetExtent();
        for (int i = reps.GetSize() - 2; i >= 0; --i) {
            extent = PlacedBy(*reps.GetRep(i), extent);
        }
        if (const std::optional<NoxPixel> pixel = Scan(support, *viewpoint, extent, reaches)) {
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
                    viewpoint->HasRep(*rep) ? Scan(support, *viewpoint, extent, reaches) : std::nullopt) {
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
