#pragma once

#include "NoxBaseUnknown.h"
#include "NoxExtIVisu.h"
#include "NoxIVisu.h"
#include "NoxMathAxis.h"
#include "NoxWeak.h"

class NoxISO;
class NoxPathElement;

/// Where a compass dragged over the model would land: the axis that it snaps onto, and a symbol that shows it there.
/// The symbol lives in the furtive set of the editor that was current at construction; without one nothing is shown,
/// but the axis is still computed. Its destruction takes the symbol away.
class NOX_API NoxPreSnapper final : public NoxBaseUnknown {
    NOX_CLASS(NoxPreSnapper, NoxBaseUnknown);

public:
    /// What the axis was snapped onto.
    enum class Kind {
        Home = -2,    ///< no geometry, and the pointer near the home corner: the reference directions
        Surface = -1, ///< geometry of no kind below: a frame on the normal at the hit
        Unchanged = 0,
        Point = 1,
        Line = 2,
        Plane = 3,
        Circle = 4,
    };

    NoxPreSnapper();
    ~NoxPreSnapper() override;

    /// Fills `axis` and `kind` from what lies under the pointer: `path` (null over empty space), the hit point and the
    /// normal there. `reference` gives only the directions of the home corner. Over empty space it needs the viewer
    /// that the user works in, and otherwise leaves both untouched.
    void Snap(const NoxPathElement* path, const NoxMathPoint& point, const NoxMathDirection& normal, NoxMathAxis& axis,
              int& kind, const NoxMathAxis& reference);

    /// Puts the symbol on the axis.
    void MoveFeedback(const NoxMathAxis& axis);
    void RemoveFeedback();

    /// A right-handed frame (u, v, normal) with u in the XY plane.
    static void MakeFrame(const NoxMathVector& normal, NoxMathDirection& u, NoxMathDirection& v);

private:
    static void SnapOnPath(const NoxPathElement& path, const NoxMathPoint& point, const NoxMathDirection& normal,
                           NoxMathAxis& axis, int& kind);
    /// Each answers false when the leaf of the sub-path does not give that geometry.
    static bool SnapOnPoint(const NoxPathElement& path, NoxMathAxis& axis, int& kind);
    static bool SnapOnLine(const NoxPathElement& path, const NoxMathPoint& point, NoxMathAxis& axis, int& kind);
    static bool SnapOnCircle(const NoxPathElement& path, NoxMathAxis& axis, int& kind);
    static bool SnapOnPlane(const NoxPathElement& path, const NoxMathPoint& point, NoxMathAxis& axis, int& kind);
    /// False when there is no 3D viewer to work in.
    static bool SnapInSpace(NoxMathAxis& axis, int& kind, const NoxMathAxis& reference);
    void ShowFeedback();

    bool _shown = false;
    NoxWeak<NoxISO> _furtiveSet;
};

/// The pre-snapper's symbol: a square in the snap plane, a marker at the origin and an arrow along the third axis.
class NOX_API NoxPreSnapperVisu final : public NoxExtIVisu, public NoxI3DGeoVisu {
    NOX_CLASS(NoxPreSnapperVisu, NoxExtIVisu, NoxI3DGeoVisu);

    NoxRep* BuildRep() override;
};
