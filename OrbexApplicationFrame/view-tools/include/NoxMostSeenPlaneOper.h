#pragma once

#include "NoxApi.h"
#include "NoxMathFwd.h"
#include "NoxResult.h"

#include <cstdint>

/// Tells which plane of an axis system the current 3D view sees the most: the one whose normal is closest to the sight
/// direction of the current viewer's main 3D viewpoint. Axes are numbered 1 to 3.
class NOX_API NoxMostSeenPlaneOper {
public:
    NoxMostSeenPlaneOper();
    NoxMostSeenPlaneOper(const NoxMostSeenPlaneOper&) = delete;
    NoxMostSeenPlaneOper& operator=(const NoxMostSeenPlaneOper&) = delete;
    virtual ~NoxMostSeenPlaneOper();

    virtual HRESULT SetAxis(const NoxMathAxis& axis) = 0;
    /// E_FAIL without a current viewer or main 3D viewpoint. On a tie the higher-numbered normal wins.
    virtual HRESULT Compute() = 0;
    /// The two axes that span the plane, the smaller first; 0 and 0 before a Compute that succeeded.
    virtual HRESULT GetPlaneAxes(std::int16_t& first, std::int16_t& second) = 0;
};

/// The caller deletes it; null when memory runs out.
NOX_API NoxMostSeenPlaneOper* NoxCreateMostSeenPlaneOper();

/// Creates the command that turns the current 3D view to look straight at the most-seen plane of `axis` (the absolute
/// axis system when null), centred on `centre` (the current target when null). Both are copied. The platform activates
/// the command; E_FAIL only when it cannot be made.
NOX_API HRESULT CreateQuickSnapViewCmd(const NoxMathAxis* axis, const NoxMathPoint* centre);
