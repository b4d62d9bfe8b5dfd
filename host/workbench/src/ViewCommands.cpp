#include "ViewCommands.h"

#include "Nox3DViewpoint.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxViewer.h"

namespace orbex {
namespace {

Nox3DViewpoint* FindCurrentViewpoint() {
    const NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    const NoxFrmWindow* const window = layout ? layout->GetCurrentWindow() : nullptr;
    const NoxViewer* const viewer = window ? window->GetViewer() : nullptr;
    return viewer ? viewer->GetMain3DViewpoint() : nullptr;
}

} // namespace

ProjectionCommand::ProjectionCommand(const NoxString* projection) : NoxCommand(nullptr, "Projection") {
    if (Nox3DViewpoint* const viewpoint = FindCurrentViewpoint()) {
        const bool perspective = projection && *projection == "Perspective";
        viewpoint->SetProjectionType(perspective ? NoxProjectionType::Perspective : NoxProjectionType::Parallel);
    }
    RequestDelayedDestruction();
}

HRESULT ReverseViewCommand::Activate(NoxCommand*, NoxNotification*) {
    if (Nox3DViewpoint* const viewpoint = FindCurrentViewpoint()) {
        const NoxMathVector sight = viewpoint->GetSightDirection();
        viewpoint->Set(viewpoint->GetTarget() + viewpoint->GetFocusDistance() * sight, -sight,
                       viewpoint->GetUpDirection());
    }
    RequestDelayedDestruction();
    return S_OK;
}

} // namespace orbex
