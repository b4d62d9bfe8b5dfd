#include "AreaSelectCommands.h"

#include "Nox2DViewer.h"
#include "Nox3DViewer.h"
#include "NoxCallbackManager.h"
#include "NoxFrmCurrent.h"
#include "NoxGestureNotifications.h"

namespace {

NoxIndicator* MakeIndicator(NoxCommand* father, NoxViewer* viewer) {
    constexpr const char* kName = "OverlayTrap";
    if (NoxCast<Nox3DViewer>(viewer)) {
        return new Nox3DIndicator(father, kName, viewer->GetMain3DViewpoint());
    }
    if (NoxCast<Nox2DViewer>(viewer)) {
        return new Nox2DIndicator(father, kName, viewer->GetMain2DViewpoint());
    }
    return nullptr;
}

} // namespace

NoxAreaSelect::NoxAreaSelect(const char* name, NoxTrapRule rule, NoxTrapStyle style)
    : NoxCommand(name, NoxCommandMode::Unstacked), _viewer(NoxFrmGetCurrentViewer()) {
    NoxIndicator* const indicator = MakeIndicator(this, _viewer.get());
    if (!indicator) {
        return;
    }
    _indicator = indicator;
    indicator->SetMultiSelBehavior(rule);
    indicator->SetTrapStyle(style);
    AddAnalyseNotificationCB(indicator, NoxMultiSel::ClassName(), &NoxAreaSelect::PassOn);
    AddAnalyseNotificationCB(indicator, NoxEndManipulate::ClassName(), &NoxCommand::RequestDelayedDestruction);

    // A trap that has lost its viewer, or its place in it, could never be drawn to its end.
    AddCallback(this, _viewer.get(), NoxCommand::Delete(), &NoxCommand::RequestDelayedDestruction);
    if (const NoxIndicator* const former = _viewer->SetIndicator(indicator)) {
        NoxCommandDeletion(NoxCast<NoxAreaSelect>(former->GetFather()));
    }
}

HRESULT NoxAreaSelect::Cancel(NoxCommand*, NoxNotification*) {
    RequestDelayedDestruction();
    return S_OK;
}

void NoxAreaSelect::LogicalDeath() {
    if (_indicator) {
        // A later command may have put its own indicator in the viewer since.
        if (_viewer && _viewer->GetIndicator() == _indicator.get()) {
            _viewer->SetIndicator(nullptr);
        }
        _indicator->Destroy();
    }
    _indicator.reset();
    _viewer.reset();
    NoxCommand::LogicalDeath();
}

// The indicator stays the sender, since it is the one that the receiver must ask for the paths.
void NoxAreaSelect::PassOn(NoxCommand* indicator, NoxNotification* trapped) {
    indicator->SendNotification(GetFather(), trapped);
}
