#include "FrameTest.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgCombo.h"
#include "NoxFrmEditor.h"
#include "NoxFrmSwitches.h"
#include "NoxGraphicPropertiesToolbarManager.h"
#include "NoxPathElement.h"
#include "NoxVisDefaults.h"

#include <gmock/gmock.h>

namespace {

using Header = NoxGraphicPropertiesHeader;
using testing::HasSubstr;

/// A model with the graphic-properties toolbar shown, as the host's workshop shows it.
class GraphicPropertiesToolbar : public FrameTest {
protected:
    GraphicPropertiesToolbar() {
        Open(R"(
            Part "Frame"
              Box "Red" at=0,0,0 color=255,0,0 opacity=120 layer=1
              Box "Blue" at=40,0,0 color=0,0,255 layer=2
              Box "Grey" at=80,0,0 layer=3
              Assembly "Kit" at=0,60,0 color=0,255,0 impose=color
                Box "Inner" color=12,34,56)");
    }

    NoxGraphicPropertiesToolbarManager& Manager() { return *NoxGraphicPropertiesToolbarManager::GetManager(); }

    std::string Show(const char* path) { return Execute(std::string(".show ") + path); }

    std::size_t UndoCount() { return GetEditor().GetNoEngine()->GetUndoCount(); }

    int Sensitivity(const char* combo) { return static_cast<int>(GetWidget(combo).GetSensitivity()); }

    void SelectRedAndBlue() {
        Click("Frame/Red");
        Click("Frame/Blue", kControl);
    }
};

TEST_F(GraphicPropertiesToolbar, OneChoiceChangesEverySelectedObjectAsOneStep) {
    SelectRedAndBlue();
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kMixed);
    const std::size_t before = UndoCount();
    Execute(".set ComboOpacity 75%");
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("opacity=190"));
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("opacity=190"));
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kSensitive);
    ASSERT_EQ(UndoCount(), before + 1);

    Execute(".undo");
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("opacity=120"));
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("opacity=255"));
    Execute(".redo");
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("opacity=190"));
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("opacity=190"));
}

TEST_F(GraphicPropertiesToolbar, WithoutTheTransparencyModeAnOpacityIsHalfOrNone) {
    Click("Frame/Blue");
    NoxSetTransparencyMode(0);
    Execute(".set ComboOpacity 75%");
    NoxSetTransparencyMode(1);
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("opacity=127"));
    EXPECT_EQ(NoxCast<NoxDlgCombo>(&GetWidget("ComboOpacity"))->GetField(), "50%");
}

TEST_F(GraphicPropertiesToolbar, WithNothingSelectedAChoiceIsADefaultAndNoStep) {
    EXPECT_EQ(Sensitivity("ComboRenderingStyle"), Header::kDisabled);
    const std::size_t before = UndoCount();
    Execute(".set ComboOpacity 25%");
    unsigned opacity = 0;
    unsigned set = 0;
    NoxGetDefaultCreationOpacity(opacity, set);
    EXPECT_EQ(opacity, 63U);
    EXPECT_EQ(set, 1U);
    EXPECT_EQ(UndoCount(), before);
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("opacity=255"));

    // An editor with defaults of its own leaves the global ones alone.
    ASSERT_EQ(Manager().ActivateLocalCreationDefaults(1, nullptr), S_OK);
    Execute(".set ComboOpacity 100%");
    NoxGetDefaultCreationOpacity(opacity, set);
    EXPECT_EQ(opacity, 63U);
    Manager().GetDefaultCreationOpacity(opacity, set);
    EXPECT_EQ(opacity, 255U);
}

TEST_F(GraphicPropertiesToolbar, ALayerIsSetWithoutAStep) {
    SelectRedAndBlue();
    const std::size_t before = UndoCount();
    Execute(".set widgetChangeLayer 5");
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("layer=5"));
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("layer=5"));
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(GraphicPropertiesToolbar, MoreObjectsThanTheLimitShowMixedUnread) {
    NoxSetMaxSelectionMove(1);
    SelectRedAndBlue();
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kMixed);
    Click("Frame/Grey");
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kSensitive);
}

TEST_F(GraphicPropertiesToolbar, ExtraPathsAreShownAndRemovedByEqualPaths) {
    Manager().AddElements({GetPath("Frame/Red").get(), GetPath("Frame/Blue").get()}, 1);
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kMixed);
    Manager().RemoveElement(GetPath("Frame/Red").get(), 1);
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kSensitive);
    unsigned layer = 0;
    int sensitivity = 0;
    Manager().GetLayer(layer, sensitivity, 1);
    EXPECT_EQ(layer, 2U);
}

TEST_F(GraphicPropertiesToolbar, ThePainterGivesTheSourcesPropertiesToTheTargets) {
    SelectRedAndBlue();
    Execute(".start NoxCmdVPPainter");
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kDisabled);
    Click("Frame/Grey");
    for (const char* target : {"Frame/Red", "Frame/Blue"}) {
        EXPECT_THAT(Show(target), HasSubstr("color=128,128,128")) << target;
        EXPECT_THAT(Show(target), HasSubstr("opacity=255")) << target;
    }
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kSensitive);

    // A second run paints only its own targets.
    Click("Frame/Kit/Inner");
    Execute(".start NoxCmdVPPainter");
    Click("Frame/Red");
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("color=128,128,128"));
}

} // namespace
