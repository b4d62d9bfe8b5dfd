// How a drag of the compass's handles becomes a move of the selection and of the compass.

#include "NoxCallbackManager.h"
#include "NoxCmdWorkshop.h"
#include "NoxEnvironment.h"
#include "NoxGliderAgent.h"
#include "NoxGliderHandle.h"
#include "NoxGraphicElements.h"
#include "NoxObject.h"
#include "NoxPathElement.h"
#include "NoxPreSnapper.h"
#include "NoxSelectMoveAgent.h"
#include "NoxViewerEvent.h"

#include <string_view>

namespace {

constexpr std::string_view kOldOrderVariable = "NoxGliderAgentOldOrder";
constexpr std::string_view kNewOrderVariable = "NoxGliderAgentNewOrder";

/// Whether the end of a move is published before the compass ends its own move (the default), or after.
bool UsesOldOrder() {
    // Read once and kept for the life of the process. The old-order variable wins when both are
    // set; the new order needs its own variable set and the old one absent.
    static const bool old = NoxGetEnv(kOldOrderVariable).has_value() || !NoxGetEnv(kNewOrderVariable).has_value();
    return old;
}

} // namespace

// Looks the sniffer up afresh under the current workbench's name plus _Move, and hands the same
// one to the handle. With no current workbench the former sniffer stays in place.
void NoxGliderAgent::UpdateCompassSniffer() {
    if (!IsLive()) {
        return;
    }
    const NoxCmdWorkbench* const workbench = NoxCmdWorkbench::GetCurrent();
    if (!workbench) {
        return;
    }
    _sniffer = NoxQueryLateType<NoxI3DCompassSniff>(workbench->GetName() + "_Move");
    _handle->SetCompassSniffer(_sniffer.get());
}

void NoxGliderAgent::GliderBeginManipulate(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    if (!_alive) {
        return;
    }
    // Stays true until the first step, so a press and release without a step opens no move and
    // GliderEndManipulate closes none.
    _firstStepPending = true;
    _currentTransformation = NoxMathTransformation();
    UpdateCompassSniffer();
    if (_sniffer) {
        _sniffer->BeginManipulate(&_snifferHandled);
    }
}

void NoxGliderAgent::GliderManipulate(NoxCommand* sender, NoxNotification* notification) {
    if (!_alive || !sender || !notification || !_handle) {
        return;
    }
    const auto step = sender->SendObject<NoxTransformationNotification>(notification);
    if (!step) {
        return;
    }
    // Each step is multiplied on the left of what came before, so this is the total since the
    // press. The move calls take that total, not the single step.
    _currentTransformation = step->GetTransformation() * _currentTransformation;
    if (_sniffer) {
        SniffStep(sender, notification);
    }
    if (!_snifferHandled) {
        if (_firstStepPending) {
            OpenMove();
        } else {
            StepMove();
        }
    } else if (_firstStepPending) {
        // The workbench moves things itself: the move is opened where it stands.
        const NoxMathTransformation accumulated = std::exchange(_currentTransformation, NoxMathTransformation());
        // The move opens with an identity, so the opening itself shifts nothing. The total is put
        // back afterwards because CloseMove hands it over at the end.
        OpenMove();
        _currentTransformation = accumulated;
    }
    _firstStepPending = false;
}

void NoxGliderAgent::SniffStep(NoxCommand* sender, NoxNotification* notification) {
    const auto hit = sender->SendObject<NoxGraphicElementIntersection>(notification);
    const auto normal = sender->SendObject<NoxGraphicElementNormale>(notification);
    const auto path = sender->SendObject<NoxPathElement>(notification);
    // A step without a hit, a normal or a path is not sniffed, and leaves the total and
    // _snifferHandled as they were.
    if (!hit || !normal || !path) {
        return;
    }
    NoxMathAxis snapAxis(hit->GetPoint());
    int snapKind = 0;
    NoxNew<NoxPreSnapper>()->Snap(path.get(), hit->GetPoint(), NoxMathDirection(normal->GetNormal()), snapAxis,
                                  snapKind, NoxMathAxis());
    // The handle saves its start only in BeginMove, which comes after the first sniff; until then
    // its current position serves as the start.
    const NoxMathAxis offered = _firstStepPending ? _handle->GetPosition() : _handle->GetStartAxis();
    NoxMathAxis returned = offered;
    bool replace = false;
    _sniffer->Manipulate(*path, *_handle->GetPickDirection(), snapAxis,
                         static_cast<NoxCompassTransformationType>(_handle->GetTransformationType()), returned,
                         &replace, &_snifferHandled);
    if (replace) {
        // The whole total is replaced by the map from the offered axis to the returned one, and
        // later steps build on it.
        _currentTransformation = NoxMathTransformation(offered, returned);
    }
}

void NoxGliderAgent::OpenMove() {
    if (_selectMoveAgent) {
        _selectMoveAgent->Set3DMoveOriginator(this);
        _selectMoveAgent->BeginMove3D(_currentTransformation);
    } else {
        NoxPublish(*this, NoxGliderAgentBEGIN_MOVEEvt::ClassName());
    }
    // BeginMove also applies the total, so the first step needs no StepMove.
    _handle->BeginMove(_currentTransformation);
}

void NoxGliderAgent::StepMove() {
    if (_selectMoveAgent) {
        _selectMoveAgent->Move3D(_currentTransformation);
    } else {
        NoxPublish(*this, NoxGliderAgentMOVEEvt::ClassName());
    }
    _handle->Move(_currentTransformation);
}

void NoxGliderAgent::CloseMove(bool endsBeforeCompass) {
    // The compass ends its move once, on one side or the other of the notice to the selection, and
    // both get the same total.
    if (!endsBeforeCompass) {
        _handle->EndMove(_currentTransformation);
    }
    if (_selectMoveAgent) {
        _selectMoveAgent->EndMove3D(_currentTransformation);
    } else {
        NoxPublish(*this, NoxGliderAgentEND_MOVEEvt::ClassName());
    }
    if (endsBeforeCompass) {
        _handle->EndMove(_currentTransformation);
    }
}

void NoxGliderAgent::GliderEndManipulate(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    if (!_alive) {
        return;
    }
    if (_sniffer) {
        _sniffer->EndManipulate();
    }
    if (!_firstStepPending && _handle) {
        CloseMove(UsesOldOrder());
    }
    // Cleared here because GliderBeginManipulate does not reset it; a flag left up would carry
    // over into the next drag.
    _snifferHandled = false;
}
