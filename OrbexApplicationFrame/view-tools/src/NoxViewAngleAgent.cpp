/*
 * Fronts a view-angle manipulator and its circular slider, passing each request on to them. The
 * agent creates the manipulator and asks for its destruction, yet looks it up afresh in every
 * method, and the slider may be missing too. Without them setters do nothing and getters answer 0
 * or null.
 */
#include "NoxViewAngleAgent.h"

#include "NoxViewAngleManipulator.h"
#include "NoxVq2DCircleSlider.h"

NoxViewAngleAgent::NoxViewAngleAgent(NoxString name, std::uint64_t /*unused*/)
    : NoxCommand(nullptr, std::move(name)), _implementation(new NoxViewAngleManipulator(this)) {}

NoxViewAngleAgent::~NoxViewAngleAgent() {
    if (NoxViewAngleManipulator* const implementation = _implementation.get()) {
        // Cleaned up at once, while the agent still exists, because the destruction requested next
        // comes later.
        implementation->CleanUp();
        implementation->RequestDelayedDestruction();
    }
}

void NoxViewAngleAgent::SetViewAngle(float angle, int notify) {
    NoxViewAngleManipulator* const implementation = _implementation.get();
    NoxVq2DCircleSlider* const slider = implementation ? implementation->GetSlider() : nullptr;
    if (!slider) {
        return;
    }
    slider->SetValue(angle);
    // Any non-zero value also sends the end notification, as if the change were complete; with 0
    // the agent leaves it out.
    if (notify != 0) {
        implementation->SendEnd();
    }
}

float NoxViewAngleAgent::GetViewAngle() const {
    const NoxViewAngleManipulator* const implementation = _implementation.get();
    const NoxVq2DCircleSlider* const slider = implementation ? implementation->GetSlider() : nullptr;
    // An answer of 0 can also mean that there is no slider to read.
    return slider ? slider->GetValue() : 0;
}

void NoxViewAngleAgent::SetProjectionType(NoxProjectionType projection) {
    if (NoxViewAngleManipulator* const implementation = _implementation.get()) {
        implementation->SetProjectionType(projection);
    }
}

void NoxViewAngleAgent::DisplayFocal(unsigned char focal) {
    NoxViewAngleManipulator* const implementation = _implementation.get();
    if (NoxVq2DCircleSlider* const slider = implementation ? implementation->GetSlider() : nullptr) {
        slider->SetFocalDisplay(focal != 0);
    }
}

NoxNotification* NoxViewAngleAgent::GetEndAngleModifyNotification() const {
    const NoxViewAngleManipulator* const implementation = _implementation.get();
    // Null once the manipulator is gone, so test the result before subscribing to it.
    return implementation ? implementation->GetEndNotification() : nullptr;
}

void NoxViewAngleAgent::ViewAngleReturnToInitialState() {
    if (const NoxViewAngleManipulator* const implementation = _implementation.get()) {
        implementation->ReturnToInitialState();
    }
}
