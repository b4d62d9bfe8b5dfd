#pragma once

#include "NoxMathBox.h"
#include "NoxProjection.h"
#include "Outline.h"

#include <cstddef>
#include <vector>

namespace nox {

/// Which object shows at each pixel of a window. Of two at the same depth the later one shows.
class CoverageMap {
public:
    static constexpr int kNobody = -1;

    /// `window` lies within the viewport.
    CoverageMap(const NoxMathBox2D& window, const NoxProjection& projection);

    /// What is drawn `onTop` covers everything, whatever its depth.
    void Paint(const NoxScreenShape& shape, int owner, bool onTop);

    /// For each owner below `ownerCount`, whether it shows inside the outline.
    std::vector<bool> FindShown(const Outline& outline, std::size_t ownerCount) const;

private:
    struct Cell {
        double depth;
        int owner;
    };

    void PaintSegment(const NoxScreenPoint& from, const NoxScreenPoint& to);
    void PaintTriangle(const NoxScreenPoint& a, const NoxScreenPoint& b, const NoxScreenPoint& c);
    void PaintPixel(const NoxMathPoint2D& pixel, double depth);

    NoxProjection _projection;
    NoxMathBox2D _window;
    std::size_t _width;
    std::vector<Cell> _cells;
    int _owner = kNobody;
    bool _onTop = false;
};

} // namespace nox
