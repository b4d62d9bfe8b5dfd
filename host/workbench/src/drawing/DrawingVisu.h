#pragma once

#include "NoxExtIVisu.h"

namespace orbex {

class DrawingVisu final : public NoxExtIVisu, public NoxI2DGeoVisu {
    NOX_CLASS(DrawingVisu, NoxExtIVisu, NoxI2DGeoVisu);

    NoxRep* BuildRep() override;
};

/// A move changes only the matrix of the representation, so a handle may borrow that.
class DrawingElementVisu final : public NoxExtIVisu, public NoxI2DGeoVisu {
    NOX_CLASS(DrawingElementVisu, NoxExtIVisu, NoxI2DGeoVisu);

    NoxRep* BuildRep() override;
    bool ModifyRep(const NoxNotification& notification) override;
};

} // namespace orbex
