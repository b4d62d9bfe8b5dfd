/*
 * Links the handles that a user drags with the agents that move objects. FollowDragsOf subscribes
 * to a handle, whose steps are then added up and handed to the agent and the selection as one
 * total since the drag began. In the other direction, BeginMoveHandle, MoveHandle and
 * EndMoveHandle pass a total on to the 3D box. The 2D manager makes its handle on demand, while
 * the 3D one has its box from construction until Cancel.
 */
#include "HandleManagers.h"

#include "Nox2DVisuHandle.h"
#include "Nox3DBoxHandle.h"
#include "NoxGestureNotifications.h"
#include "NoxMouseEvent.h"
#include "NoxRep.h"
#include "NoxSelectMoveAgent.h"
#include "NoxViewerEvent.h"

#include <utility>

namespace nox::select {

template <int N>
void HandleManager<N>::FollowDragsOf(NoxCommand& handle) {
    AddAnalyseNotificationCB(&handle, NoxBeginManipulate::ClassName(), &HandleManager::HandleBeginManipulate);
    AddAnalyseNotificationCB(&handle, NoxManipulate::ClassName(), &HandleManager::HandleManipulate);
    AddAnalyseNotificationCB(&handle, NoxEndManipulate::ClassName(), &HandleManager::HandleEndManipulate);
}

template <int N>
void HandleManager<N>::HandleBeginManipulate(NoxCommand* sender, NoxNotification* notification) {
    ReportShift(*sender, notification);
    // Nothing is spread yet, since a press may turn out to be a plain click. The first real step
    // announces the beginning instead.
    _firstMovePending = true;
    _total = {};
}

template <int N>
void HandleManager<N>::HandleManipulate(NoxCommand* sender, NoxNotification* notification) {
    ReportShift(*sender, notification);
    if (const auto step = sender->SendObject<typename MoveSpace<N>::StepNotification>(notification)) {
        // The newest step goes on the left, so it applies after the earlier ones. Shifts of 5 and
        // then 3 along x spread Begin with 5 and Step with 8, and the release spreads End with 8.
        _total = step->GetTransformation() * _total;
        Spread(std::exchange(_firstMovePending, false) ? MoveStage::Begin : MoveStage::Step);
    }
}

template <int N>
void HandleManager<N>::HandleEndManipulate(NoxCommand* sender, NoxNotification* notification) {
    // A press and release without a step has sent no Begin, so it must not send an End either.
    if (!_firstMovePending) {
        ReportShift(*sender, notification);
        Spread(MoveStage::End);
    }
}

/// Objects ask the compass for Shift, whether it is dragged itself or a box is. A move in the plane has no compass.
template <int N>
void HandleManager<N>::ReportShift(NoxCommand& sender, NoxNotification* notification) {
    NoxSelectMoveAgent* const selection = _agent ? _agent->GetSelectMoveAgent() : nullptr;
    if (N != 3 || !selection) {
        return;
    }
    // Done before the move is spread, so that the objects find the current state of the key when
    // they follow.
    if (const auto mouse = sender.SendObject<NoxMouseEvent>(notification)) {
        selection->SetBoxShiftState(mouse->IsShiftDown());
    }
}

template <int N>
void HandleManager<N>::Spread(MoveStage stage) {
    // The lock keeps the agent alive through both calls, and the copy gives both the same total.
    // After this point no member is read, so it does not matter what Follow does to this manager's
    // state.
    if (const NoxHandle<MoveAgent<N>> agent = _agent.lock()) {
        const NoxBasicTransformation<double, N> total = _total;
        agent->Follow(stage, total);
        agent->TellSelection(stage, total);
    }
}

} // namespace nox::select

void Nox2DHandleManager::UpdateStandardHandle(bool shown) {
    if (!shown) {
        // The member is emptied before the handle is deleted, so it does not point to a handle on
        // its way out.
        NoxCommandDeletion(std::exchange(_objectHandle, {}).get());
    } else if (!_objectHandle) {
        CreateObjectHandle();
    }
}

void Nox2DHandleManager::CreateObjectHandle() {
    const NoxI2DGeoVisu_var visu = NoxQuery<NoxI2DGeoVisu>(_element.get());
    Nox2DRep* const rep = visu ? NoxCast<Nox2DRep>(visu->GiveRep()) : nullptr;
    // Without a 2D representation the member stays empty, and the next UpdateStandardHandle(true)
    // tries again.
    if (!rep) {
        return;
    }
    auto* const handle = new Nox2DVisuHandle(this, "ObjectRepHandle", NoxManipulator::ManipulationStyle::InPlane, rep);
    _objectHandle = handle;

    // The first click stops here. Later ones go on to the active command, as picks.
    AddAnalyseNotificationCB(handle, NoxActivate::ClassName(),
                             [this, handle] { RemoveAnalyseNotificationCB(handle, NoxActivate::ClassName()); });
    FollowDragsOf(*handle);
}

Nox3DHandleManager::Nox3DHandleManager(NoxBaseUnknown& object, Nox3DMoveAgent& agent)
    : HandleManager(agent), _box(new Nox3DBoxHandle(this, Nox3DBoxHandle::Orientation::OfCompass)) {
    FollowDragsOf(*_box.get());
    for (const char* const ignored : {NoxActivate::ClassName(), NoxContext::ClassName(), NoxEndContext::ClassName()}) {
        // An empty callback is enough to stop these notifications here, so clicks and context
        // requests on the box do not travel on as picks.
        AddAnalyseNotificationCB(_box.get(), ignored, [] {});
    }
    _box->AttachElement(object, &agent);
}

HRESULT Nox3DHandleManager::Cancel(NoxCommand* sender, NoxNotification* notification) {
    // The order matters. Taking the box out of the member first makes TellBox do nothing from here
    // on, and removing the callbacks keeps whatever the box sends while cancelling from reaching
    // the agent as a drag. A second Cancel finds no box and only forgets the agent.
    if (Nox3DBoxHandle* const box = std::exchange(_box, {}).get()) {
        RemoveAnalyseNotificationCBs(box);
        box->Cancel(sender, notification);
        NoxCommandDeletion(box);
    }
    ForgetAgent();
    return S_OK;
}

HRESULT Nox3DHandleManager::BeginMoveHandle(const NoxMathTransformation& total) {
    return TellBox(&Nox3DBoxHandle::BeginMoveBox, total);
}

HRESULT Nox3DHandleManager::MoveHandle(const NoxMathTransformation& total) {
    return TellBox(&Nox3DBoxHandle::MoveBox, total);
}

HRESULT Nox3DHandleManager::EndMoveHandle(const NoxMathTransformation& total) {
    return TellBox(&Nox3DBoxHandle::EndMoveBox, total);
}

HRESULT Nox3DHandleManager::TellBox(void (Nox3DBoxHandle::*move)(const NoxMathTransformation&),
                                    const NoxMathTransformation& total) {
    // After Cancel there is no box, and a move still reports success.
    if (Nox3DBoxHandle* const box = _box.get()) {
        (box->*move)(total);
    }
    return S_OK;
}
