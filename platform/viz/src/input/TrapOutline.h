#pragma once

#include "Nox2DReps.h"
#include "NoxIndicator.h"
#include "NoxPick.h"
#include "NoxPixel.h"

#include <optional>
#include <vector>

class NoxViewer;

namespace nox {

/// A trap while the user draws it. It shows in the viewer's overlay for as long as it lives.
class TrapOutline {
public:
    TrapOutline(NoxViewer& viewer, NoxTrapStyle style, NoxPixel start);
    TrapOutline(const TrapOutline&) = delete;
    TrapOutline& operator=(const TrapOutline&) = delete;
    ~TrapOutline();

    bool IsPolygon() const { return _style == NoxTrapStyle::Polygon; }

    void Follow(NoxPixel pointer);
    /// Makes a corner where the pointer is.
    void Pin();

    /// Nothing when the outline is too small to be meant as a trap.
    std::optional<NoxTrap> Close(NoxTrapRule rule) const;

private:
    std::vector<NoxPixel> GetCorners() const;
    void Show();

    NoxViewer& _viewer;
    NoxTrapStyle _style;
    std::vector<NoxPixel> _pinned;
    NoxPixel _pointer;
    NoxOwnedRep<Nox2DLineRep> _feedback;
};

} // namespace nox
