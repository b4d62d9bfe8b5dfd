#include "FrameTest.h"
#include "NoxFrmEditor.h"
#include "NoxIHideShow.h"
#include "NoxNoShowBackground.h"
#include "NoxViewer.h"
#include "NoxViewpoint.h"

namespace {

class ShowSpaceTest : public FrameTest {
protected:
    void SetUp() override {
        Open(R"(
            Part "Root"
              Box "Plate")");
    }

    static int SpaceOf(NoxBaseUnknown& object) {
        const NoxIHideShow_var space = NoxQuery<NoxIHideShow>(&object);
        EXPECT_TRUE(space);
        return space ? space->IsShowSpace() : -1;
    }
};

TEST_F(ShowSpaceTest, TheEditorIsInTheSpaceOfTheCurrentWindowsViewer) {
    EXPECT_EQ(SpaceOf(GetEditor()), 1);
    EXPECT_EQ(SpaceOf(GetViewer()), 1);

    GetViewer().GetMainViewpoint()->SetShowSpace(false);
    EXPECT_EQ(SpaceOf(GetEditor()), 0);
    EXPECT_EQ(SpaceOf(GetViewer()), 0);

    NoxFrmEditor& first = GetEditor();
    Open(R"(Part "Other")");
    EXPECT_EQ(SpaceOf(first), 1);
}

TEST(NoShowBackgroundTest, IsThePlatformsChoice) {
    EXPECT_EQ(NoxGetNoShowBackgroundColor(), (NoxBackgroundColor{150 / 255.0F, 185 / 255.0F, 165 / 255.0F}));
}

} // namespace
