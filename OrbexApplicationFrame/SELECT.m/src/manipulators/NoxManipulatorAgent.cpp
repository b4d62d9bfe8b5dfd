#include "NoxManipulatorAgent.h"

#include "Nox2DVisuHandle.h"
#include "NoxFrmEditor.h"
#include "NoxISO.h"
#include "SelectModule.h"

namespace {

void Trace(const char* operation) {
    nox::select::manipulatorTrace.Print("In NoxManipulatorAgent::%s\n", operation);
}

} // namespace

NoxManipulatorAgent::NoxManipulatorAgent(NoxBaseUnknown* object)
    : NoxCommand(nullptr, "ManipulatorAgent"), _element(object ? object->GetImpl() : nullptr),
      _editor(NoxFrmEditor::GetCurrentEditor()) {
    Trace("NoxManipulatorAgent");
}

NoxManipulatorAgent::~NoxManipulatorAgent() {
    Trace("~NoxManipulatorAgent");
    DeleteManipulators();
}

void NoxManipulatorAgent::SetBehavior(std::uint64_t) {}

void NoxManipulatorAgent::SetUndoTitle(const NoxUnicodeString&) {}

void NoxManipulatorAgent::BeforeDeletion() {}

void NoxManipulatorAgent::ForgetManipulator(NoxBaseUnknown&) {}

void NoxManipulatorAgent::Clean() {
    DeleteManipulators();
    _editor = nullptr;
}

void NoxManipulatorAgent::AddManipulator(NoxBaseUnknown* manipulator, bool show) {
    Trace("AddManipulator");
    if (!manipulator) {
        return;
    }
    _manipulators.Append(manipulator);
    if (!show) {
        return;
    }
    if (NoxISO* const iso = GetISO()) {
        iso->AddElement(manipulator);
    }
}

void NoxManipulatorAgent::DeleteManipulator(NoxBaseUnknown* manipulator) {
    Trace("DeleteManipulator");
    if (!_manipulators.Contains(manipulator)) {
        return;
    }
    _manipulators.RemoveValue(manipulator);
    ForgetManipulator(*manipulator);
    if (NoxISO* const iso = GetISO()) {
        iso->RemoveElement(manipulator);
    }
    if (auto* const handle = NoxCast<Nox2DVisuHandle>(manipulator)) {
        handle->CleanRep();
    }
    if (auto* const command = NoxCast<NoxCommand>(manipulator)) {
        command->SetFather(nullptr);
        command->RequestDelayedDestruction();
    }
}

void NoxManipulatorAgent::UpdateManipulators() {
    Trace("UpdateManipulators");
    if (NoxISO* const iso = GetISO()) {
        for (NoxBaseUnknown* const manipulator : _manipulators) {
            iso->UpdateElement(manipulator);
        }
    }
}

NoxISO* NoxManipulatorAgent::GetISO() const {
    return _editor ? _editor->GetISO() : nullptr;
}

void NoxManipulatorAgent::DeleteManipulators() {
    while (!_manipulators.IsEmpty()) {
        DeleteManipulator(_manipulators[_manipulators.Size()]);
    }
}
