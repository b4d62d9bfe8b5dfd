/*
 * Runs a one-state pick of an axis system and announces the outcome with one of two events.
 * CheckAxis guards the accepting transition: it takes only a picked element that yields a
 * right-handed axis system, and records success in _selected. AcceptAxis then stores the axis
 * system, carried into viewpoint coordinates where a main viewpoint exists, and its name. Cancel
 * reads _selected to choose the event.
 */
#include "NoxCmdSelectAxis.h"

#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxFrmCurrent.h"
#include "NoxGeoAxis.h"
#include "NoxGestureNotifications.h"
#include "NoxIAlias.h"
#include "NoxMathTransformation.h"
#include "NoxPathElementAgent.h"
#include "NoxRepPath.h"
#include "NoxViewer.h"
#include "NoxVisManager.h"

#include <cmath>

namespace {

constexpr NoxBehaviorBits kAxisAgentBehavior = 0x800804;
/// How far the third direction may stray from first x second, as a dot product.
constexpr double kHandednessTolerance = 0.001;

/// From the coordinates of the representation at the end of a path to those of its viewpoint: the matrices of the
/// bags above it, each applied after those below it.
NoxMathTransformation BagsAbove(const NoxRepPath& path) {
    // Walks from the end of the path to its start, multiplying on the left. With placements A then
    // B along the path, the result is A x B, so a point goes through B first. Entries that are
    // null, not 3D, without a container or without a placement contribute nothing; if none
    // contributes, the result is the default transformation.
    NoxMathTransformation toViewpoint;
    for (int index = path.GetSize() - 1; index >= 0; --index) {
        NoxRep* const rep = path.GetRep(index);
        const NoxMathTransformationf* const placement = rep ? rep->GetPlacement() : nullptr;
        if (NoxCast<Nox3DRep>(rep) && rep->GetContainer() && placement) {
            toViewpoint = NoxMathTransformation(*placement) * toViewpoint;
        }
    }
    return toViewpoint;
}

} // namespace

const char* NoxCmdSelectAxis::AXIS_SELECTED() {
    return "NoxCmdSelectAxisAXIS_SELECTEDEvt";
}

const char* NoxCmdSelectAxis::AXIS_NOT_SELECTED() {
    return "NoxCmdSelectAxisAXIS_NOT_SELECTEDEvt";
}

NoxCmdSelectAxis::NoxCmdSelectAxis() : NoxStateCommand("NoxCmdSelectAxis", NoxBehavior::kNone) {}

NoxCmdSelectAxis::~NoxCmdSelectAxis() {
    // The member is already null while its agent is being deleted; CheckAxis and AcceptAxis test
    // for that null.
    NoxCommandDeletion(std::exchange(_axisAgent, nullptr));
    NoxCommandDeletion(std::exchange(_nothingAgent, nullptr));
}

NoxString NoxCmdSelectAxis::GetResourceFilename(int level) const {
    // Level 0 is this class; a higher level goes to the base less one, so the base counts from its
    // own level 0.
    return level == 0 ? "OrbexApplicationFrameCmd" : NoxStateCommand::GetResourceFilename(level - 1);
}

NoxString NoxCmdSelectAxis::GetResourceClass(int level) const {
    return level == 0 ? "NoxCmdSelectAxis" : NoxStateCommand::GetResourceClass(level - 1);
}

bool NoxCmdSelectAxis::IsOtherResourceFile(int level) const {
    return level == 0 || NoxStateCommand::IsOtherResourceFile(level - 1);
}

void NoxCmdSelectAxis::BuildGraph() {
    _axisAgent = new NoxPathElementAgent("AxisAgent", NoxGeoAxis::ClassName(), kAxisAgentBehavior);
    _nothingAgent = new NoxDialogAgent("AcqNothingAgent", NoxBehavior::kNone, NoxCommandMode::Unstacked);
    _nothingAgent->AcceptOnNotify(nullptr, NoxActivate::ClassName());
    NoxDialogState* const select = GetInitialState("SelectAxis");
    select->AddDialogAgent(_axisAgent);
    select->AddDialogAgent(_nothingAgent);
    // This condition has side effects: CheckAxis sets _selected on success and rearms the agent
    // when it refuses an element.
    AddTransition(select, nullptr,
                  AndCondition(IsOutputSetCondition(_axisAgent), Condition(&NoxCmdSelectAxis::CheckAxis)),
                  Action(&NoxCmdSelectAxis::AcceptAxis));
    // Whatever else comes, an activation elsewhere or a refused axis system, ends the command.
    AddTransition(select, nullptr, nullptr, Action(&NoxCmdSelectAxis::CheckAxis));
}

void NoxCmdSelectAxis::Rearm() {
    _axisAgent->InitializeAcquisition();
}

bool NoxCmdSelectAxis::CheckAxis() {
    if (!_axisAgent || !_axisAgent->GetValue()) {
        return false;
    }
    const NoxHandle<NoxGeoAxis> geometry = NoxQuery<NoxGeoAxis>(_axisAgent->GetElementValue());
    NoxMathAxis axis;
    if (!geometry || geometry->GetAxisSystem(axis) != S_OK) {
        Rearm();
        return false;
    }
    // Handedness is tested in the element's own coordinates, before AcceptAxis applies the
    // placements.
    if (!IsRightHanded(axis)) {
        Rearm();
        return false;
    }
    _selected = true;
    return true;
}

bool NoxCmdSelectAxis::IsRightHanded(const NoxMathAxis& axis) {
    // A zero cross product spans no plane: such an axis system is refused, whatever its third direction.
    const NoxMathVector normal = axis.GetFirstDirection().Cross(axis.GetSecondDirection());
    const double square = normal.SquareNorm();
    // Dividing by the length makes the result independent of how long the first two directions
    // are. For X and Y the normal is (0, 0, 1): a third direction (0, 0, 1) gives 0 and passes,
    // (0, 0, -1) gives 2 and is refused.
    return square != 0 &&
           std::abs(1 - (normal / std::sqrt(square)).Dot(axis.GetThirdDirection())) < kHandednessTolerance;
}

bool NoxCmdSelectAxis::AcceptAxis() {
    const NoxPathElement* const path = _axisAgent ? _axisAgent->GetValue() : nullptr;
    NoxBaseUnknown* const leaf = path ? _axisAgent->GetElementValue() : nullptr;
    if (!leaf) {
        return false;
    }
    if (const NoxHandle<NoxGeoAxis> geometry = NoxQuery<NoxGeoAxis>(leaf)) {
        geometry->GetAxisSystem(_axis);
    }
    const NoxViewer* const viewer = NoxFrmGetCurrentViewer();
    // Without a current viewer or main viewpoint, _axis stays in the element's own coordinates.
    if (const Nox3DViewpoint* const viewpoint = viewer ? viewer->GetMain3DViewpoint() : nullptr) {
        const NoxRepPath reps = NoxVisManager::GetVisManager()->GenerateRepPathFromPathElement(*path, *viewpoint);
        _axis = BagsAbove(reps) * _axis;
    }
    // An element without an alias leaves _axisName as it was.
    if (const NoxHandle<NoxIAlias> alias = NoxQuery<NoxIAlias>(leaf)) {
        _axisName = alias->GetAlias();
    }
    return true;
}

HRESULT NoxCmdSelectAxis::Cancel(NoxCommand* sender, NoxNotification* notification) {
    static_cast<void>(sender);
    static_cast<void>(notification);
    GetDefaultCallbackManager(*this).DispatchCallbacks(_selected ? AXIS_SELECTED() : AXIS_NOT_SELECTED(), this);
    return S_OK;
}
