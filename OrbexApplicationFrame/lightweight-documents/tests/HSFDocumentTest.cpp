#include "LightweightFixture.h"
#include "NoxApplyFilter.h"
#include "NoxHSFDocument.h"
#include "NoxRepContainer.h"

namespace {

class HSFDocumentTest : public LightweightFixture {
protected:
    std::string WriteHsf(std::string_view name) {
        return WriteFile(name, "NOXHSF 1\n" + std::string(kPlates.substr(kPlates.find('\n') + 1)));
    }

    static NoxRep* ShownBy(NoxDocument& document) { return NoxQuery<NoxI3DGeoVisu>(&document)->GiveRep(); }
};

TEST_F(HSFDocumentTest, TheReaderLibraryReadsEveryWaitingFileAndTheFilterReachesTheirLayers) {
    NoxDocument& first = Load(WriteHsf("a.hsf"));
    NoxDocument& second = Load(WriteHsf("b.hsf"));
    ASSERT_EQ(NoxApplyFilter("Ends", "layer=1 + layer=5", &second, 0), S_OK);
    EXPECT_FALSE(ShownBy(first) || ShownBy(second));
    NoxApplicationFrame::GetFrame()->ShowDocument(second);
    ASSERT_TRUE(ShownBy(first) && ShownBy(second));

    // Each is filtered as it is read, and again as the filter changes.
    for (NoxDocument* const document : {&first, &second}) {
        const std::vector<NoxRep*> plates = ShownBy(*document)->GetContainer()->GetChildren();
        EXPECT_TRUE(IsFilteredOut(*plates[1]));
        EXPECT_FALSE(IsFilteredOut(*plates[0]) || IsFilteredOut(*ShownBy(*document)));
    }
    const std::vector<NoxRep*> plates = ShownBy(second)->GetContainer()->GetChildren();
    Execute(R"(.filter "All visible" "")");
    EXPECT_FALSE(IsFilteredOut(*plates[1]));
    Execute(R"(.filter Ends "layer=1 + layer=5")");
    EXPECT_TRUE(IsFilteredOut(*plates[1]));
    EXPECT_FALSE(NoxQuery<NoxIPersistent>(&second)->IsModified());
    // The file's contents are all it has, its root is the document's, and it has no identifier of its own.
    EXPECT_TRUE(NoxCast<NoxHSFDocument>(NoxQuery<NoxInit>(&second).get()));
    ExpectNoIdentifier(second);
}

TEST_F(HSFDocumentTest, AFileThatTheReaderRefusesLeavesTheDocumentEmptySilentlyUntilItReads) {
    NoxDocument& document = Load(WriteFile("bad.hsf", "NOXLGR 1\n"));
    const auto visu = NoxQuery<NoxI3DGeoVisu>(&document);
    EXPECT_FALSE(visu->GetRep());
    EXPECT_TRUE(NoxApplicationFrame::GetFrame()->GetSession().GetReports().empty());
    WriteHsf("bad.hsf");
    EXPECT_TRUE(visu->GetRep());
    NoxApplicationFrame::GetFrame()->GetSession().CloseDocument(document, NoxRemoveMode::Forced);
}

} // namespace
