#include "Nox3DBagRep.h"
#include "NoxFile.h"
#include "NoxLgr.h"
#include "NoxResources.h"
#include "NoxSurfacicRep.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

constexpr std::string_view kTriangle = "face 0 0 1 0 0 0 1 0 0 0 1 0\n";

struct LgrTest : testing::Test {
    /// What the text reads as; null for a refused file.
    Nox3DRep* Read(const std::string& text) {
        EXPECT_FALSE(NoxReplaceFile(path, text));
        return NoxReadLgr(path, 7, 0x20);
    }

    NoxTemporaryDirectory directory;
    std::string path = directory.PathOf("model.lgr");
};

TEST_F(LgrTest, ANodeThatTwoBagsNameIsSharedAndNodesThatTheRootMissesGo) {
    const NoxOwnedRep<Nox3DRep> root(Read("NOXLGR 1\n# a comment\nsurface color 10 20 30 255\n" +
                                          std::string(kTriangle) +
                                          "bag matrix 2 0 0 0 2 0 0 0 2 5 0 0 children 0\n"
                                          "surface\n" +
                                          std::string(kTriangle) + "bag children 0 1\n"));
    ASSERT_TRUE(root);
    const std::vector<NoxRep*> children = root->GetContainer()->GetChildren();
    ASSERT_EQ(children.size(), 2U);
    auto* const surface = NoxCast<NoxSurfacicRep>(children[0]);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->GetGeometry().GetCount(NoxSubElementGroup::Faces), 1);
    EXPECT_EQ(surface->GetGraphicAttributeSet().GetColorRGBA(), (NoxRGBA{10, 20, 30, 255}));
    auto* const bag = NoxCast<Nox3DBagRep>(children[1]);
    ASSERT_TRUE(bag && bag->GetPlacement());
    EXPECT_THAT(bag->GetContainer()->GetChildren(), testing::ElementsAre(surface));
    EXPECT_FALSE(root->HasParent());
}

TEST_F(LgrTest, AFileOfAnotherFormatOrWithAnyFaultGivesNothing) {
    const std::string surface = "surface\n" + std::string(kTriangle);
    for (const std::string& text : std::vector<std::string>{
             std::string(),
             "NOXLGR 2\n" + surface,
             "LGR 1\n" + surface,
             "NOXLGR 1\n",
             "NOXLGR 1\n" + std::string(kTriangle),
             "NOXLGR 1\nsurface\n",
             "NOXLGR 1\nsurface\nface 0 0 1 0 0 0 1 0 0\n",
             "NOXLGR 1\nsurface\nface 0 0 1 0 0 0 1 0 0 0 nan 0\n",
             "NOXLGR 1\nsurface color 0 0 300 255\n" + std::string(kTriangle),
             "NOXLGR 1\n" + surface + "bag children 1\n",
             "NOXLGR 1\n" + surface + "bag children 0 -1\n",
             "NOXLGR 1\n" + surface + "bag matrix 1 0 0 children 0\n",
             "NOXLGR 1\n" + surface + "cone\n",
         }) {
        EXPECT_FALSE(Read(text)) << text;
    }
    EXPECT_FALSE(NoxReadLgr(directory.PathOf("missing.lgr"), 7, 0x20));
}

TEST(LgrSample, TheInstallationsSampleModelReads) {
    const std::optional<std::string> path = NoxFindResource("graphic", "MultiViewSample.lgr");
    ASSERT_TRUE(path);
    const NoxOwnedRep<Nox3DRep> root(NoxReadLgr(*path, 7, 0x20));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetContainer()->GetChildren().size(), 3U);
}

} // namespace
