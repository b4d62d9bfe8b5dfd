/*
 * Builds what the viewer shows of a drawing: a bag of its elements' representations, where an
 * element is itself a bag that places a unit shape by its matrix.
 */
#include "drawing/DrawingVisu.h"

#include "Drawing.h"
#include "Nox2DReps.h"

namespace orbex {

NoxRep* DrawingVisu::BuildRep() {
    auto* const bag = new Nox2DBagRep;
    for (const NoxHandle<ModelObject>& element : NoxCast<Drawing>(GetImpl())->GetChildObjects()) {
        bag->AddChild(*NoxQuery<NoxI2DGeoVisu>(element)->GetIdentifiedRep());
    }
    return bag;
}

NoxRep* DrawingElementVisu::BuildRep() {
    const DrawingElement& element = *NoxCast<DrawingElement>(GetImpl());
    auto* const bag = new Nox2DBagRep;
    bag->SetMatrix(element.GetPlacement());
    bag->AddChild(*element.BuildUnitShape());
    return bag;
}

bool DrawingElementVisu::ModifyRep(const NoxNotification&) {
    auto* const bag = NoxCast<Nox2DBagRep>(GiveRep());
    if (bag) {
        bag->SetMatrix(NoxCast<DrawingElement>(GetImpl())->GetPlacement());
    }
    // False when there was no bag, and so no matrix was set.
    return bag != nullptr;
}

} // namespace orbex
