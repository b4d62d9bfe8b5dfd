/*
 * Lets the user pick a line or an edge and hands it to the current navigation viewer as its
 * rotation axis. BuildGraph sets up one picking state with three agents; when one of them is
 * valued, TakeAxis runs, asks FindAxis for the axis, stores it and starts a rotation on the
 * viewer. The stored axis stays readable through GetAxis, and a pick that gives none leaves the
 * earlier one in place.
 */
#include "NoxRotateAroundAxisCmd.h"

#include "NoxFrmCurrent.h"
#include "NoxGestureNotifications.h"
#include "NoxGraphicElements.h"
#include "NoxInPlaceTransformation.h"
#include "NoxLine.h"
#include "NoxMathTransformation.h"
#include "NoxNavigation3DViewer.h"
#include "NoxPathElementAgent.h"
#include "NoxViewpointEditor.h"

namespace {

using namespace NoxBehavior;

constexpr NoxBehaviorBits kAgentBehavior = kFollowsPointer | kMarksCandidate;
constexpr const char* kCommandName = "AxisAcq";

} // namespace

NoxRotateAroundAxisCmd::NoxRotateAroundAxisCmd() : NoxStateCommand(kCommandName, kNone, NoxCommandMode::Shared) {}

NoxRotateAroundAxisCmd::~NoxRotateAroundAxisCmd() {
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it. The three pointers stay null until BuildGraph has run.
    for (NoxDialogAgent* const agent :
         {static_cast<NoxDialogAgent*>(_line), static_cast<NoxDialogAgent*>(_edge), _nothing}) {
        NoxCommandDeletion(agent);
    }
}

NoxString NoxRotateAroundAxisCmd::GetResourceFilename(int level) const {
    return level == 0 ? "NoxRotateAroundAxisCmd" : NoxStateCommand::GetResourceFilename(level - 1);
}

void NoxRotateAroundAxisCmd::BuildGraph() {
    _line = new NoxPathElementAgent("LineAgent", NoxLine::ClassName(), kAgentBehavior);
    _edge = new NoxPathElementAgent("EdgeAgent", {}, kAgentBehavior);
    _nothing = new NoxDialogAgent("AxisAcqNothingAgent", kNone, NoxCommandMode::Unstacked);
    // A null sender puts no particular object behind the notification, so an activation that
    // neither pick agent takes can end the command.
    _nothing->AcceptOnNotify(nullptr, NoxActivate::ClassName());
    NoxDialogState* const picking = GetInitialState("SelAxis");
    for (NoxDialogAgent* const agent :
         {static_cast<NoxDialogAgent*>(_line), static_cast<NoxDialogAgent*>(_edge), _nothing}) {
        picking->AddDialogAgent(agent);
    }
    AddTransition(picking, nullptr, nullptr, Action(&NoxRotateAroundAxisCmd::TakeAxis));
}

/// Without a navigation viewer that has a camera editor, the axis is only kept.
bool NoxRotateAroundAxisCmd::TakeAxis() {
    const std::optional<NoxMathLine> axis = FindAxis();
    if (!axis) {
        return false;
    }
    _axis = *axis;
    if (NoxNavigation3DViewer* const viewer = NoxFrmGetCurrentViewer<NoxNavigation3DViewer>()) {
        // The manipulation has to start first, because the editor asked for next is that of the
        // viewpoint being manipulated.
        viewer->StartViewpointManipulation(NoxViewpointManipulation::Rotate);
        if (Nox3DViewpointEditor* const editor = viewer->GetManipulatedViewpointEditor()) {
            editor->SetRotateAxis(_axis);
        }
    }
    return false;
}

/// A line of the model, brought into the viewer's coordinates, wins over the edge under the cursor.
std::optional<NoxMathLine> NoxRotateAroundAxisCmd::FindAxis() const {
    // Once the line agent is valued its answer is final: a leaf that is no line gives no axis, and
    // the edge is not tried.
    if (_line->IsOutputSet()) {
        const NoxPathElement& path = *_line->GetValue();
        const auto line = NoxQuery<NoxLine>(path.GetLeaf());
        if (!line) {
            return std::nullopt;
        }
        const NoxMathTransformation placement = ComputePathInPlaceTransformation(path);
        // Origin and direction are transformed differently. A placement that shifts by (10,0,0)
        // moves the origin (1,0,0) to (11,0,0) but leaves the direction (0,0,1) alone.
        return NoxMathLine(placement * line->GetOrigin(),
                           NoxMathDirection(placement * NoxMathVector(line->GetDirection())));
    }
    if (_edge->IsOutputSet()) {
        const NoxPathElement& path = *_edge->GetValue();
        const auto point = path.FindHitData<NoxGraphicElementIntersection>();
        const auto direction = path.FindHitData<NoxGraphicElementNormale>();
        // The axis needs both the hit point and the hit's direction; with one of them missing the
        // result is empty.
        if (point && direction) {
            return NoxMathLine(point->GetPoint(), NoxMathDirection(direction->GetNormal()));
        }
    }
    return std::nullopt;
}
