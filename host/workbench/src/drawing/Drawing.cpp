/*
 * Works out where a drawing's elements lie from an offset, a size and an angle in degrees.
 * BeginMove keeps the pose, and each Move starts again from that one, so BeginMove has to come
 * first. A move and its undo both end in SetPose, which notifies once the whole pose is set.
 */
#include "Drawing.h"

#include "NoxDiaNoEngine.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxModelNotifications.h"
#include "NoxUndoStep.h"

#include <cmath>
#include <memory>
#include <utility>

namespace orbex {
namespace {

constexpr double kFullTurn = 360;

NoxMath2x2Matrix Turn(double degrees) {
    return NoxMathTransformation2D(degrees * NoxDegreeToRadian, NoxMathO2D).GetMatrix();
}

} // namespace

bool Drawing::CanHold(const ModelObject& child) const {
    return NoxCast<DrawingElement>(&child) != nullptr;
}

NoxMathAxis2D DrawingElement::GetAxis() const {
    const NoxMath2x2Matrix turn = Turn(GetAngle());
    return {{GetOffset().x, GetOffset().y}, turn.GetColumn(0), turn.GetColumn(1)};
}

NoxMathTransformation2D DrawingElement::GetPlacement() const {
    return {Turn(GetAngle()) * NoxMath2x2Matrix::Diagonal({GetSize().x, GetSize().y}), {GetOffset().x, GetOffset().y}};
}

void DrawingElement::BeginMove() {
    _poseBeforeMove = GetPose();
    NoxFrmEditor* const editor = GetDocument() ? GetDocument()->GetCurrentEditor() : nullptr;
    if (NoxDiaNoEngine* const engine = editor ? editor->GetNoEngine() : nullptr) {
        // Undo and redo are the same exchange: it sets the stored pose and stores the present one
        // in its place. Both copies of the lambda share that one stored pose.
        const auto exchange = [self = NoxHandle(this), other = std::make_shared<Pose>(GetPose())] {
            self->SetPose(std::exchange(*other, self->GetPose()));
        };
        engine->AddPendingRecord(NoxNew<NoxCommandGlobalUndo>(exchange, exchange));
    }
}

void DrawingElement::Move(const NoxMathTransformation2D& total) {
    Pose pose = _poseBeforeMove;
    const NoxMathPoint2D center = total * NoxMathPoint2D(pose.offset.x, pose.offset.y);
    const NoxMath2x2Matrix sides = Turn(pose.angle);
    for (const int i : {0, 1}) {
        pose.offset[i] = center[i];
        // Only the change in length counts here: a total that doubles the first direction makes
        // the ratio 2.
        pose.size[i] *= (total * sides.GetColumn(i)).Norm() / sides.GetColumn(i).Norm();
    }
    // The remainder keeps the angle within half a turn either way: a sum of 200 becomes -160.
    pose.angle = std::remainder(pose.angle + sides.GetColumn(0).AngleTo(total * sides.GetColumn(0)), kFullTurn);
    SetPose(pose);
}

void DrawingElement::SetPose(const Pose& pose) {
    SetOffset(pose.offset);
    SetSize(pose.size);
    SetTurn({0, 0, pose.angle});
    Dispatch(*NoxNew<NoxModelEntityNotification>(this));
}

} // namespace orbex
