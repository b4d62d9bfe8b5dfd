/*
 * Groups children under the matrix inherited from Nox3DPlacedRep: it draws nothing itself, takes
 * its bounds from the children and hands them out through GetContainer.
 */
#pragma once

#include "Nox3DPlacedRep.h"
#include "NoxApi.h"
#include "NoxRepContainer.h"

/// A group of representations under one matrix.
class NOX_API Nox3DBagRep : public Nox3DPlacedRep, public NoxRepContainer {
    NOX_CLASS(Nox3DBagRep, Nox3DPlacedRep);

public:
    Nox3DBagRep() : NoxRepContainer(static_cast<NoxRep&>(*this)) {}

    NoxRepContainer* GetContainer() override { return this; }
    void DrawShading(NoxRender&) override {}

protected:
    NoxExtent ComputeExtent() const override { return GetChildrenExtent(); }
};
