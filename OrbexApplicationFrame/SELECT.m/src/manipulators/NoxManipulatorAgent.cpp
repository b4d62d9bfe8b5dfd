/*
 * Keeps a list of the manipulators that belong to one element, puts them into the editor's ISO and
 * takes them out again. A manipulator enters through AddManipulator and leaves through
 * DeleteManipulator, which Clean and the destructor run for those that remain. The editor is the
 * one that was current at construction; once Clean has dropped it, the ISO steps are skipped.
 */
#include "NoxManipulatorAgent.h"

#include "Nox2DVisuHandle.h"
#include "NoxFrmEditor.h"
#include "NoxIGraphicProperties.h"
#include "NoxISO.h"
#include "NoxRep.h"
#include "SelectModule.h"

namespace {

void Trace(const char* operation) {
    nox::select::manipulatorTrace.Print("In NoxManipulatorAgent::%s\n", operation);
}

NoxRep* GiveRep(const NoxHandle<NoxIVisu>& visu) {
    return visu ? visu->GiveRep() : nullptr;
}

/// An element that gives no answer hides its handles in 3D, and not in 2D.
void ShowLikeElement(NoxBaseUnknown& manipulator, int show) {
    constexpr int kLastShowValue = 3;
    // The 2D representation is tried only when there is no 3D one. In 3D, kShown alone passes
    // false; in 2D, each value from kShown to 3 does, and 4 passes true.
    if (NoxRep* const in3D = GiveRep(NoxQuery<NoxI3DGeoVisu>(&manipulator))) {
        in3D->SetShowMode(show != NoxIGraphicProperties::kShown);
    } else if (NoxRep* const in2D = GiveRep(NoxQuery<NoxI2DGeoVisu>(&manipulator))) {
        in2D->SetShowMode(show < NoxIGraphicProperties::kShown || show > kLastShowValue);
    }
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
    // The editor has to go last, because GetISO needs it to take the manipulators out of the set.
    DeleteManipulators();
    _editor = nullptr;
}

void NoxManipulatorAgent::AddManipulator(NoxBaseUnknown* manipulator, bool show) {
    Trace("AddManipulator");
    if (!manipulator) {
        return;
    }
    // Listed even when `show` is false, so that it is still updated and deleted with the others.
    _manipulators.Append(manipulator);
    if (!show) {
        return;
    }
    if (NoxISO* const iso = GetISO()) {
        iso->AddElement(manipulator);
    }
    // Only now, since the set may have been the first to ask for the representation.
    if (const NoxIGraphicProperties_var properties = NoxQuery<NoxIGraphicProperties>(_element)) {
        ShowLikeElement(*manipulator, properties->GetShow());
    }
}

void NoxManipulatorAgent::DeleteManipulator(NoxBaseUnknown* manipulator) {
    Trace("DeleteManipulator");
    // A pointer that is not in the list is left alone, so the agent disposes only of what it was
    // given.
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
        // The father is cleared first. The destruction is merely requested here, so the command
        // can outlive this call.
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
        // The list counts from 1, so the index Size() is its last entry. DeleteManipulator removes
        // that entry, which is what ends the loop.
        DeleteManipulator(_manipulators[_manipulators.Size()]);
    }
}
