#pragma once

#include "FrameTest.h"
#include "Nox3DViewpoint.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxMultiViewWizard.h"
#include "NoxSettingRepository.h"
#include "NoxViewConfig.h"
#include "NoxViewer.h"

#include <cmath>

inline constexpr double kVectorTolerance = 1e-9;

MATCHER_P3(IsVector, x, y, z, "") {
    return std::abs(arg[0] - x) < kVectorTolerance && std::abs(arg[1] - y) < kVectorTolerance &&
           std::abs(arg[2] - z) < kVectorTolerance;
}

/// A window on a small box, its camera looking along -X at the origin from 100 away, and its split viewer.
class MultiViewFixture : public FrameTest {
protected:
    void SetUp() override {
        Open(R"(
            Part "Frame"
              Box "Plate" size=30,20,10)");
        Nox3DViewpoint& camera = *GetViewer().GetMain3DViewpoint();
        camera.Set({100, 0, 0}, {-1, 0, 0}, {0, 0, 1});
        camera.SetFocus(100);
    }

    NoxI3DMultiViewpointViewer& GetSplit() { return *NoxQuery<NoxI3DMultiViewpointViewer>(&GetViewer()); }
    static NoxSettingRepository& Settings() {
        return *NoxSettingRepository::GetRepository(NoxMultiViewWizard::kRepository);
    }

    /// The middle pixel of a cell, from the top left.
    NoxPixel MiddleOf(const NoxDefinedViewpoint& cell) {
        const NoxViewportRect& area = cell.GetViewpoint()->GetViewport();
        return {area.x + area.width / 2, GetViewer().GetGraphicSize().height - area.y - area.height / 2};
    }
};
