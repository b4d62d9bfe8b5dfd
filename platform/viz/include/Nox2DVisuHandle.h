#pragma once

#include "Nox2DManipulator.h"
#include "NoxExtIVisu.h"

/// A 2D manipulator that can be put into an interactive set, which then draws its representation at its position.
/// A drag does not move it: its owner, who knows what became of the step, places it and updates it in the set.
///
/// Only CleanRep destroys the representation, so a handle may also borrow that of an object and stay out of any set.
class NOX_API Nox2DVisuHandle : public Nox2DManipulator, public NoxExtIVisu, public NoxI2DGeoVisu {
    NOX_CLASS(Nox2DVisuHandle, Nox2DManipulator, NoxI2DGeoVisu);

    Nox2DVisuHandle(NoxCommand* father, NoxString name, ManipulationStyle style, Nox2DRep* rep,
                    ManipulationStyle secondStyle = ManipulationStyle::NoMotion);
    ~Nox2DVisuHandle() override;

    virtual void CleanRep();

    NoxRep* BuildRep() override;
    bool ModifyRep(const NoxNotification& notification) override;
    void UnreferenceRep() override;

protected:
    bool FollowsPointer() const override { return false; }

private:
    /// Takes the representation out of the bag that places it, which would destroy it.
    void EmptyBag();
};
