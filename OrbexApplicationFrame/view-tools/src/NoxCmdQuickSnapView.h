#pragma once

#include "NoxCommand.h"
#include "NoxMathAxis.h"
#include "NoxMathPoint.h"

#include <memory>
#include <optional>

class NoxMostSeenPlaneOper;

/// Turns the current 3D view, once, to look straight at the most-seen plane of an axis system, on the same side, at
/// the same focus distance, with the in-plane axis nearest the old up direction as up. It then goes by itself.
class NoxCmdQuickSnapView final : public NoxCommand {
    NOX_CLASS(NoxCmdQuickSnapView, NoxCommand);

    /// On the absolute axis system and the current target.
    NoxCmdQuickSnapView();
    /// Either may be null; both are copied.
    NoxCmdQuickSnapView(const NoxMathAxis* axis, const NoxMathPoint* centre);
    ~NoxCmdQuickSnapView() override;

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;

private:
    HRESULT Snap();

    std::optional<NoxMathAxis> _axis;
    std::optional<NoxMathPoint> _centre;
    /// Only while a snap computes.
    std::unique_ptr<NoxMostSeenPlaneOper> _operator;
};
