/*
 * Keeps a registry of living manipulators and sends their gestures to their fathers. The
 * constructor enters each one and the destructor takes it out, so the registry's raw pointers stay
 * valid. BeginManipulate, Manipulate and EndManipulate wrap the viewer event in a gesture and pass
 * it to SendGesture.
 */
#include "NoxManipulator.h"

#include "NoxGestureNotifications.h"
#include "NoxImmortal.h"
#include "NoxRep.h"
#include "NoxViewer.h"
#include "NoxViewerEvent.h"
#include "NoxViewpoint.h"
#include "PointerPicker.h"

#include <cstdint>
#include <map>
#include <utility>

namespace {

/// No NoxManipulatorNotification, or those who subscribe to all of a manipulator's gestures would take it.
class NoxRAZActivate : public NoxNotification {
    NOX_CLASS(NoxRAZActivate, NoxNotification);
};

struct Registry {
    // Keyed by a serial that counts up and is not reused, so iteration runs from the oldest to the
    // newest.
    std::map<std::uint64_t, NoxManipulator*> byAge;
    std::uint64_t madeCount = 0;
};

} // namespace

std::vector<NoxManipulator*> nox::GetPickableManipulators() {
    std::vector<NoxManipulator*> pickable;
    for (const auto& [serial, manipulator] : NoxImmortal<Registry>().byAge) {
        // A manipulator still registered may already be doomed or have lost its rep; neither kind
        // is offered for picking.
        if (manipulator->GetGrabbableRep() && !manipulator->IsDoomed()) {
            pickable.push_back(manipulator);
        }
    }
    return pickable;
}

NoxManipulator::NoxManipulator(NoxCommand* father, NoxString name, NoxRep* rep)
    : NoxCommand(father, std::move(name)), _serial(NoxImmortal<Registry>().madeCount++), _rep(rep) {
    NoxImmortal<Registry>().byAge.emplace(_serial, this);
}

NoxManipulator::~NoxManipulator() {
    NoxImmortal<Registry>().byAge.erase(_serial);
}

NoxRep* NoxManipulator::GetGrabbableRep() const {
    return _rep && !_rep->IsDestroyed() ? _rep.get() : nullptr;
}

NoxNotification* NoxManipulator::GetRAZActivate() {
    return &NoxImmortal<NoxRAZActivate>();
}

NoxHandle<NoxBaseUnknown> NoxManipulator::SendCommandSpecificObject(const char* className,
                                                                    NoxNotification* notification) {
    return NoxViewerEvent::FindObject(className, notification);
}

void NoxManipulator::BeginManipulate(NoxViewerEvent& event) {
    SendGesture(*NoxNew<NoxBeginManipulate>(event));
}

bool NoxManipulator::Manipulate(NoxViewerEvent& event) {
    SendGesture(*NoxNew<NoxManipulate>(event));
    return true;
}

void NoxManipulator::EndManipulate(NoxViewerEvent& event) {
    SendGesture(*NoxNew<NoxEndManipulate>(event));
}

void NoxManipulator::SendGesture(NoxNotification& gesture) {
    // A doomed manipulator sends nothing more, though Manipulate still answers true.
    if (IsDoomed()) {
        return;
    }
    // Only a viewer without a gesture receiver makes the gesture local; a manipulator with no
    // viewer takes the other branch.
    if (_viewer && !_viewer->GetGestureReceiver()) {
        SendLocalNotification(GetFather(), &gesture);
    } else {
        SendNotification(GetFather(), &gesture);
    }
}

void NoxManipulator::SetViewer(NoxViewer* viewer, NoxViewpoint* viewpoint) {
    _viewer = viewer;
    _viewpoint = viewpoint;
}

NoxManipulator::ManipulationStyle NoxManipulator::ChooseStyle(const NoxViewerEvent& begin, ManipulationStyle first,
                                                              ManipulationStyle second) {
    const NoxMouseEvent* const mouse = NoxCast<NoxMouseEvent>(begin.GetDeviceEvent());
    // The second style needs Control down in the event that begins the drag. The manipulators
    // store the answer, so pressing the key later changes nothing.
    return second != ManipulationStyle::NoMotion && mouse && mouse->IsControlDown() ? second : first;
}
