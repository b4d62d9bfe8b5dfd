/*
 * Checks how HSF documents are read, filtered and let go, on scratch files that the tests write
 * themselves. Loading only puts a document in waiting; asking for its representation or showing it
 * sets off the read. The tests therefore watch the state before and after that moment, and then
 * change the filter, the file or the windows to see that the representation follows.
 */
#include "LightweightFixture.h"
#include "NoxApplyFilter.h"
#include "NoxFile.h"
#include "NoxHSFDocument.h"
#include "NoxIReporter.h"
#include "NoxRepContainer.h"

namespace {

class HSFDocumentTest : public LightweightFixture {
protected:
    std::string WriteHsf(std::string_view name) {
        // Swaps the first line of the shared plates for the HSF one: the text after the first line
        // break is kept, so "HEAD\nbody" would become "NOXHSF 1\nbody".
        return WriteFile(name, "NOXHSF 1\n" + std::string(kPlates.substr(kPlates.find('\n') + 1)));
    }

    // Uses GiveRep rather than GetRep, so that looking does not itself start the read.
    static NoxRep* ShownBy(NoxDocument& document) { return NoxQuery<NoxI3DGeoVisu>(&document)->GiveRep(); }
};

TEST_F(HSFDocumentTest, TheReaderLibraryReadsEveryWaitingFileAndTheFilterReachesTheirLayers) {
    NoxDocument& first = Load(WriteHsf("a.hsf"));
    NoxDocument& second = Load(WriteHsf("b.hsf"));
    // Set while both files still wait, so the checks below prove that reading applies the filter.
    // It names only the second document, yet the first must obey it too.
    ASSERT_EQ(NoxApplyFilter("Ends", "layer=1 + layer=5", &second, 0), S_OK);
    EXPECT_FALSE(ShownBy(first) || ShownBy(second));
    // Only the second is shown, but the first must be read along with it, as waiting files are
    // read in one batch.
    NoxApplicationFrame::GetFrame()->ShowDocument(second);
    ASSERT_TRUE(ShownBy(first) && ShownBy(second));

    // Each is filtered as it is read, and again as the filter changes.
    for (NoxDocument* const document : {&first, &second}) {
        const std::vector<NoxRep*> plates = ShownBy(*document)->GetContainer()->GetChildren();
        EXPECT_TRUE(IsFilteredOut(*plates[1]));
        EXPECT_FALSE(IsFilteredOut(*plates[0]) || IsFilteredOut(*ShownBy(*document)));
    }
    // The same pointers are checked after each command, so the filter has to act on the
    // representations already read.
    const std::vector<NoxRep*> plates = ShownBy(second)->GetContainer()->GetChildren();
    Execute(R"(.filter "All visible" "")");
    EXPECT_FALSE(IsFilteredOut(*plates[1]));
    Execute(R"(.filter Ends "layer=1 + layer=5")");
    EXPECT_TRUE(IsFilteredOut(*plates[1]));
    // Filtering changes what is seen, not the document, and must not mark it as modified.
    EXPECT_FALSE(NoxQuery<NoxIPersistent>(&second)->IsModified());
    // The file's contents are all it has, its root is the document's, and it has no identifier of its own.
    EXPECT_TRUE(NoxCast<NoxHSFDocument>(NoxQuery<NoxInit>(&second).get()));
    ExpectNoIdentifier(second);
}

TEST_F(HSFDocumentTest, AFileThatTheReaderRefusesLeavesTheDocumentEmptySayingWhyOnceUntilItReads) {
    NoxDocument& document = Load(WriteFile("bad.hsf", "NOXLGR 1\n"));
    const auto visu = NoxQuery<NoxI3DGeoVisu>(&document);
    // The second request fails as well but must add no report, which is why one is expected below.
    EXPECT_FALSE(visu->GetRep());
    EXPECT_FALSE(visu->GetRep());
    const std::vector<NoxIReporterInfo_var> reports = NoxApplicationFrame::GetFrame()->GetSession().GetReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0]->GetText(), *NoxGetRealPath(GetScratchPath("bad.hsf")) + ": this is not a light-weight file");
    // The file is replaced under the same name and the document is not loaded again, so GetRep
    // must retry after a failure.
    WriteHsf("bad.hsf");
    EXPECT_TRUE(visu->GetRep());
    NoxApplicationFrame::GetFrame()->GetSession().CloseDocument(document, NoxRemoveMode::Forced);
}

// What windows show stays until the last of them lets it go; a representation that none shows goes at once.
TEST_F(HSFDocumentTest, ARemovedDocumentLetsItsRepresentationGoAndTheLastWindowThatShowsItDestroysIt) {
    for (const bool shownInAWindow : {false, true}) {
        SCOPED_TRACE(shownInAWindow ? "shown in a window" : "shown in none");
        NoxDocument& document = Load(WriteHsf(shownInAWindow ? "shown.hsf" : "read.hsf"));
        const auto visu = NoxQuery<NoxI3DGeoVisu>(&document);
        if (shownInAWindow) {
            NoxApplicationFrame::GetFrame()->ShowDocument(document);
        }
        // The handle keeps the object reachable, so that it can still be asked whether it was
        // destroyed after the document has let it go.
        const NoxHandle<NoxRep> rep(visu->GetRep());
        ASSERT_TRUE(rep);
        EXPECT_EQ(NoxQuery<LifeCycleObject>(&document)->Remove(NoxRemoveMode::Forced), S_OK);
        EXPECT_FALSE(visu->GiveRep());
        if (shownInAWindow) {
            // The document has gone but the window still shows the representation, so closing the
            // window is what must destroy it.
            EXPECT_FALSE(rep->IsDestroyed());
            NoxApplicationFrame::GetFrame()->CloseWindow(GetWindow());
            EXPECT_TRUE(rep->IsDestroyed());
            EXPECT_TRUE(rep->GetViewpoints().empty());
        } else {
            ExpectLetGoAndDestroyed(*rep);
        }
        EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
    }
}

} // namespace
