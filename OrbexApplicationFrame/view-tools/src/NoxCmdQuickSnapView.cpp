/*
 * Turns the current 3D view to look squarely at whichever coordinate plane of an axis system
 * already faces the viewer most. The operator compares the sight direction with the three axes and
 * hands back the numbers of the two lying in that plane. Snap crosses those two to get the new
 * sight, picks one of them as up, and writes the camera back. The operator has to be called in the
 * order SetAxis, Compute, GetPlaneAxes, since its axis numbers stay 0 until a Compute succeeds.
 */
#include "NoxCmdQuickSnapView.h"

#include "Nox3DViewpoint.h"
#include "NoxFrmCurrent.h"
#include "NoxMathConstants.h"
#include "NoxMostSeenPlaneOper.h"

#include <array>
#include <cmath>
#include <new>

namespace {

constexpr const char* kName = "NoxCmdQuickSnapView";

Nox3DViewpoint* GetCurrentViewpoint() {
    const NoxViewer* const viewer = NoxFrmGetCurrentViewer();
    return viewer ? viewer->GetMain3DViewpoint() : nullptr;
}

/// An axis number from 1 to 3; anything else stands for the first direction of the absolute system.
NoxMathVector GetAxisDirection(const NoxMathAxis& axis, int number) {
    return number >= 1 && number <= 3 ? NoxMathVector(axis.GetDirection(number - 1)) : NoxMathVector(NoxMathI);
}

/// The in-plane axis nearest the up direction, turned so that the view does not turn upside down; the second on a tie.
NoxMathDirection ChooseUp(const NoxMathVector& first, const NoxMathVector& second, const NoxMathVector& up) {
    const double onFirst = first.Dot(up);
    const double onSecond = second.Dot(up);
    if (std::abs(onFirst) <= std::abs(onSecond)) {
        // Negating an axis that points away from the old up keeps the picture upright: a dot
        // product of -0.9 becomes 0.9.
        return NoxMathDirection(onSecond < 0 ? -second : second);
    }
    return NoxMathDirection(onFirst < 0 ? -first : first);
}

class NoxMostSeenPlaneOperImpl final : public NoxMostSeenPlaneOper {
public:
    HRESULT SetAxis(const NoxMathAxis& axis) override {
        _axis = axis;
        return S_OK;
    }

    HRESULT Compute() override {
        const Nox3DViewpoint* const viewpoint = GetCurrentViewpoint();
        // Failing here leaves the axis numbers as they were, so Snap makes sure of a viewpoint
        // before it calls.
        if (!viewpoint) {
            return E_FAIL;
        }
        const NoxMathVectorf sight(viewpoint->GetSightDirection());
        std::array<float, 3> seen{};
        for (int i = 0; i < 3; ++i) {
            // The absolute value makes a plane seen from behind count as much as one seen from the
            // front.
            seen[static_cast<std::size_t>(i)] = std::abs(sight.Dot(NoxMathVectorf(_axis.GetDirection(i))));
        }
        const auto [a1, a2, a3] = seen;
        // Strict comparisons: a tie goes to the higher-numbered normal.
        if (a1 > a2 && a1 > a3) {
            _first = 2, _second = 3;
        } else if (a1 <= a2 && a2 > a3) {
            _first = 1, _second = 3;
        } else {
            // The third axis is the normal here. A sight of (0.6, 0, -0.8) on the absolute axes
            // gives 0.6, 0 and 0.8, so the plane of axes 1 and 2 wins.
            _first = 1, _second = 2;
        }
        return S_OK;
    }

    HRESULT GetPlaneAxes(std::int16_t& first, std::int16_t& second) override {
        first = _first;
        second = _second;
        return S_OK;
    }

private:
    NoxMathAxis _axis;
    std::int16_t _first = 0;
    std::int16_t _second = 0;
};

} // namespace

NoxMostSeenPlaneOper::NoxMostSeenPlaneOper() = default;
NoxMostSeenPlaneOper::~NoxMostSeenPlaneOper() = default;

NoxMostSeenPlaneOper* NoxCreateMostSeenPlaneOper() {
    // Gives null instead of throwing when memory runs out; the caller owns the result.
    return new (std::nothrow) NoxMostSeenPlaneOperImpl;
}

HRESULT CreateQuickSnapViewCmd(const NoxMathAxis* axis, const NoxMathPoint* centre) {
    try {
        // The pointer is not kept, because the command asks for its own destruction once it has
        // been activated.
        new NoxCmdQuickSnapView(axis, centre);
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_FAIL;
    }
}

NoxCmdQuickSnapView::NoxCmdQuickSnapView() : NoxCmdQuickSnapView(nullptr, nullptr) {}

NoxCmdQuickSnapView::NoxCmdQuickSnapView(const NoxMathAxis* axis, const NoxMathPoint* centre)
    : NoxCommand(kName, NoxCommandMode::Shared) {
    if (axis) {
        _axis = *axis;
    }
    if (centre) {
        _centre = *centre;
    }
}

NoxCmdQuickSnapView::~NoxCmdQuickSnapView() = default;

HRESULT NoxCmdQuickSnapView::Activate(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    Snap();
    // Requested whether or not the snap succeeded, so the command lasts for one activation only.
    RequestDelayedDestruction();
    return S_OK;
}

HRESULT NoxCmdQuickSnapView::Snap() {
    Nox3DViewpoint* const viewpoint = GetCurrentViewpoint();
    if (!viewpoint) {
        return E_FAIL;
    }
    const NoxMathAxis axis = _axis.value_or(NoxMathOIJK);
    std::int16_t firstAxis = 0;
    std::int16_t secondAxis = 0;
    _operator.reset(NoxCreateMostSeenPlaneOper());
    if (!_operator) {
        return E_OUTOFMEMORY;
    }
    _operator->SetAxis(axis);
    _operator->Compute();
    _operator->GetPlaneAxes(firstAxis, secondAxis);
    _operator.reset();

    const NoxMathVector first = GetAxisDirection(axis, firstAxis);
    const NoxMathVector second = GetAxisDirection(axis, secondAxis);
    NoxMathDirectionf sight(NoxMathVectorf(first.Cross(second)));
    // The cross product may point either way along the normal. Flipping it when it opposes the old
    // sight keeps the viewer on the same side: (0, 0, 1) against (0.6, 0, -0.8) gives -0.8, so the
    // sight becomes (0, 0, -1).
    if (NoxMathVectorf(sight).Dot(NoxMathVectorf(viewpoint->GetSightDirection())) < 0) {
        sight = NoxMathDirectionf(-NoxMathVectorf(sight));
    }
    const NoxMathVector newSight(sight);
    const NoxMathDirection up = ChooseUp(first, second, viewpoint->GetUpDirection());
    const NoxMathPoint centre = _centre.value_or(viewpoint->GetTarget());
    const double focus = viewpoint->GetFocusDistance();
    viewpoint->BeginModification();
    // The eye is placed back from the centre along the new sight: with a focus of 100, a sight of
    // (0, 0, -1) and the centre at the origin, it stands at (0, 0, 100).
    viewpoint->Set(centre - focus * newSight, newSight, up);
    viewpoint->SetTarget(centre);
    viewpoint->EndModification();
    return S_OK;
}
