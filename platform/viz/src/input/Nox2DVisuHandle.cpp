/*
 * Shows the grabbable rep inside a bag whose matrix is the handle's position, so that a move
 * changes only the matrix and leaves the rep as it is.
 */
#include "Nox2DVisuHandle.h"

#include "Nox2DReps.h"

#include <utility>

Nox2DVisuHandle::Nox2DVisuHandle(NoxCommand* father, NoxString name, ManipulationStyle style, Nox2DRep* rep,
                                 ManipulationStyle secondStyle)
    : Nox2DManipulator(father, std::move(name), rep, style, secondStyle) {}

Nox2DVisuHandle::~Nox2DVisuHandle() {
    EmptyBag();
}

void Nox2DVisuHandle::CleanRep() {
    if (NoxRep* const rep = GetGrabbableRep()) {
        rep->Destroy();
    }
}

NoxRep* Nox2DVisuHandle::BuildRep() {
    if (!GetGrabbableRep()) {
        return nullptr;
    }
    auto* const bag = new Nox2DBagRep;
    bag->AddChild(*GetGrabbableRep());
    bag->SetMatrix(NoxMathTransformation2D(GetPosition()));
    return bag;
}

// Ignores what the notification says, and answers false when there is no bag to move.
bool Nox2DVisuHandle::ModifyRep(const NoxNotification&) {
    Nox2DBagRep* const bag = NoxCast<Nox2DBagRep>(GiveRep());
    if (bag) {
        bag->SetMatrix(NoxMathTransformation2D(GetPosition()));
    }
    return bag != nullptr;
}

void Nox2DVisuHandle::UnreferenceRep() {
    // Comes first, since EmptyBag finds the bag through GiveRep and the base class is about to
    // give it up.
    EmptyBag();
    NoxExtIVisu::UnreferenceRep();
}

void Nox2DVisuHandle::EmptyBag() {
    Nox2DBagRep* const bag = NoxCast<Nox2DBagRep>(GiveRep());
    if (bag && GetGrabbableRep()) {
        bag->RemoveChild(*GetGrabbableRep());
    }
}
