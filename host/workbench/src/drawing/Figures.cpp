/*
 * Gives the rectangle, the segment and the ellipse their shapes and the means to be moved. The
 * shapes are built at unit size about the origin, and the placement of the element stretches and
 * turns them. Rectangle and segment make a manipulator agent with handles of their own, while the
 * ellipse sets up the agent it is given. In either case the move ends in DrawingElement.
 */
#include "drawing/Figures.h"

#include "Nox2DManipulatorAgent.h"
#include "Nox2DReps.h"
#include "Nox2DVisuHandle.h"
#include "NoxIMoveConfiguration.h"

#include <array>
#include <cmath>
#include <string>

namespace orbex {
namespace {

using Style = NoxManipulator::ManipulationStyle;

constexpr float kHalf = 0.5F;
// One corner every 7.5 degrees. The polygon lies inside the true ellipse and touches it at the
// corners.
constexpr std::size_t kEllipseCorners = 48;

/// In the unit shape: inside an area and on a segment alike, and clear of the other handles.
constexpr NoxMathPoint2D kRotationPlace(0.3, 0);

struct HandleKind {
    const char* name;
    Style style;
    NoxSymbolType symbol;
};

constexpr HandleKind kMoveHandle{".Move", Style::InPlane, NoxSymbolType::DoubleRing};
constexpr HandleKind kRotateHandle{".Rotate", Style::AboutPoint2D, NoxSymbolType::Ball};
constexpr HandleKind kScaleHandle{".Scale", Style::InPlane, NoxSymbolType::Block};

/// Borrows the representation of its element.
class BodyHandle final : public Nox2DVisuHandle {
    NOX_CLASS(BodyHandle, Nox2DVisuHandle);
    using Nox2DVisuHandle::Nox2DVisuHandle;

    // Does nothing, because the representation belongs to the element's visualization and has to
    // outlast the handle.
    void CleanRep() override {}
};

std::string NameAfter(const NoxManipulatorAgent& agent, const std::string& suffix) {
    return NoxCast<ModelObject>(agent.GetElement())->GetAlias().Str() + suffix;
}

Nox2DVisuHandle* MakeHandle(NoxManipulatorAgent& agent, const HandleKind& kind, const std::string& number = {}) {
    auto* const marker = new Nox2DPointRep({}, kind.symbol);
    marker->SetColor(NoxColorIndex::Handle);
    return new Nox2DVisuHandle(&agent, NameAfter(agent, kind.name + number), kind.style, marker);
}

Nox2DVisuHandle* MakeHandleAt(Nox2DManipulatorAgent& agent, const HandleKind& kind, const NoxMathPoint2D& place) {
    Nox2DVisuHandle* const handle = MakeHandle(agent, kind);
    handle->SetPosition(NoxMathAxis2D(place));
    // The turn is about the agent's origin, which is the element's centre, wherever the handle
    // itself sits.
    handle->SetRotationPoint(agent.GetOrigin());
    return handle;
}

template <std::size_t N>
std::array<Nox2DVisuHandle*, N> MakeHandles(NoxManipulatorAgent& agent, const HandleKind& kind) {
    std::array<Nox2DVisuHandle*, N> handles{};
    for (std::size_t i = 0; i < N; ++i) {
        // Numbers start at 1, as in ".Scale1".
        handles[i] = MakeHandle(agent, kind, std::to_string(i + 1));
    }
    return handles;
}

} // namespace

Nox2DManipulatorAgent& HandledElement::MakeAgent() {
    auto& agent = *new Nox2DManipulatorAgent(this);
    const NoxMathAxis2D axis = GetAxis();
    // Leads from the centre to the end of a segment or to a corner of an area, turned with the
    // element. At angle 0, a size of 40 by 20 gives (20, 10) for an area and (20, 0) for a
    // segment. It is a vector and not a point, so that the offset comes in only once, with the
    // origin.
    const NoxMathVector2D toEnd = GetPlacement() * NoxMathVector2D(kHalf, _hasArea ? kHalf : 0);
    if (_hasArea) {
        agent.Set2DAxis(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection());
        agent.Set2DBounds(axis.GetOrigin() - toEnd, axis.GetOrigin() + toEnd);
    } else {
        agent.Set1DAxis(axis.GetOrigin(), axis.GetFirstDirection());
        agent.Set1DBounds(axis.GetOrigin() - toEnd, axis.GetOrigin() + toEnd);
    }
    return agent;
}

NoxCommand* HandledElement::GetTranslationAgent() {
    Nox2DManipulatorAgent& agent = MakeAgent();
    // The body handle has no marker of its own but takes the element's present representation, so
    // that the element itself can be dragged.
    auto* const body = NoxCast<Nox2DRep>(NoxQuery<NoxI2DGeoVisu>(this)->GiveRep());
    agent.AddTranslationHandle(new BodyHandle(&agent, NameAfter(agent, ".Body"), Style::InPlane, body));
    agent.AddTranslationManipulator(MakeHandleAt(agent, kMoveHandle, agent.GetOrigin()));
    // The place is given in the unit shape: on an element 40 long the handle sits 12 from the
    // centre, along the first side.
    agent.AddRotationManipulator(MakeHandleAt(agent, kRotateHandle, GetPlacement() * kRotationPlace));
    if (_hasArea) {
        agent.Add2DScaleHandle(MakeHandles<4>(agent, kScaleHandle));
    } else {
        agent.Add1DScaleHandle(MakeHandles<2>(agent, kScaleHandle));
    }
    return &agent;
}

NoxCommand* HandledElement::GetRotationAgent() {
    Nox2DManipulatorAgent& agent = MakeAgent();
    if (_hasArea) {
        agent.Add2DRotationHandle(MakeHandles<4>(agent, kRotateHandle));
    } else {
        agent.Add1DRotationHandle(MakeHandles<2>(agent, kRotateHandle));
    }
    return &agent;
}

HRESULT HandledElement::BeginMove(const NoxMathTransformation2D&) {
    // Named with its class, because the overload here hides the one without parameters.
    DrawingElement::BeginMove();
    return S_OK;
}

HRESULT HandledElement::Move(const NoxMathTransformation2D& total) {
    DrawingElement::Move(total);
    return S_OK;
}

Nox2DRep* DrawingRectangle::BuildUnitShape() const {
    constexpr NoxMathPoint2Df kCorners[] = {{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}};
    return new Nox2DPolygonRep(kCorners, /*filled=*/true);
}

Nox2DRep* DrawingSegment::BuildUnitShape() const {
    return new Nox2DLineRep(NoxMathPoint2Df(-kHalf, 0), NoxMathPoint2Df(kHalf, 0));
}

Nox2DRep* DrawingEllipse::BuildUnitShape() const {
    std::array<NoxMathPoint2Df, kEllipseCorners> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const double angle = 2 * NoxPI * static_cast<double>(i) / kEllipseCorners;
        corners[i] = {kHalf * std::cos(angle), kHalf * std::sin(angle)};
    }
    return new Nox2DPolygonRep(corners, /*filled=*/true);
}

HRESULT DrawingEllipse::InitMoveAgent(NoxBaseUnknown** agent) {
    const auto configuration = NoxQuery<NoxI2DMoveConfiguration>(*agent);
    // Without this interface there is nowhere to put the axis, so the move fails before it starts.
    if (!configuration) {
        return E_FAIL;
    }
    configuration->SetAxis(GetAxis());
    return configuration->ShowStandardHandle(true);
}

HRESULT DrawingEllipse::BeginMove(const NoxMathTransformation2D&) {
    DrawingElement::BeginMove();
    return S_OK;
}

HRESULT DrawingEllipse::Move(const NoxMathTransformation2D& total) {
    DrawingElement::Move(total);
    return S_OK;
}

} // namespace orbex
