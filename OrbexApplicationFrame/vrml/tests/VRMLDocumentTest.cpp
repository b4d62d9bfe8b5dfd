/*
 * Opens, saves, removes and edits VRML documents through the interfaces bound to the "wrl" type,
 * with one small box scene as the good file and unfinished nodes as the broken ones. Load gives a
 * document without a window, while Show and the ".open" command display it, which decides whether
 * an editor can be found. Save errors and reports gather in the session, so the tests take or
 * count them there.
 */
#include "LightweightFixture.h"
#include "Nox3DBagRep.h"
#include "NoxIReporter.h"
#include "NoxLGREditor.h"
#include "NoxVRMLDocument.h"
#include "NoxVisSwitches.h"
#include "NoxVrml.h"

namespace {

class VRMLDocumentTest : public LightweightFixture {
protected:
    static constexpr std::string_view kScene = "#VRML V2.0 utf8\n"
                                               "Shape { geometry Box { size 10 10 10 } }\n";
};

TEST_F(VRMLDocumentTest, AFileOpensInAWindowOfItsOwnUntouchedByTheLayerFilter) {
    Execute(".open " + WriteFile("box.wrl", kScene));
    NoxDocument& document = *GetEditor().GetDocument();
    EXPECT_TRUE(NoxCast<NoxVRMLEditor>(&GetEditor()));
    EXPECT_EQ(NoxApplicationFrame::GetFrame()->GetCurrentWorkshop(), NoxString("Rk0LGR"));
    NoxRep* const rep = NoxQuery<NoxI3DGeoVisu>(&document)->GiveRep();
    ASSERT_TRUE(rep);
    // The only shape goes to layer 3 and the filter asks for layer 1, so a filter that applied
    // here would hide it.
    rep->GetContainer()->GetChildren()[0]->SetLayerNumber(3);
    Execute(R"(.filter Other "layer=1")");
    EXPECT_FALSE(rep->GetContainer()->GetChildren()[0]->GetGraphicAttributeSet().IsHidden());
}

TEST_F(VRMLDocumentTest, SavingAsWritesVrmlThatReadsBackAndRenamesTheDocument) {
    NoxDocument& document = Load(WriteFile("box.wrl", kScene));
    const auto persistent = NoxQuery<NoxIPersistent>(&document);
    const std::string copy = GetScratchPath("copy.wrl");
    persistent->SaveAs(copy);
    EXPECT_EQ(document.GetStoragePath(), copy);
    EXPECT_TRUE(NoxOwnedRep<Nox3DBagRep>(NoxReadVrml(copy)));
    // The copy is deleted so that the file found after Save can only be one that Save wrote, at
    // the path that SaveAs gave the document.
    ASSERT_FALSE(NoxDeleteFile(copy));
    persistent->Save();
    EXPECT_TRUE(NoxOwnedRep<Nox3DBagRep>(NoxReadVrml(copy)));
    EXPECT_EQ(document.GetStoragePath(), copy);

    NoxSession& session = NoxApplicationFrame::GetFrame()->GetSession();
    // Earlier errors are taken away first, so the count below belongs to the next save alone.
    session.TakeSaveLoadErrors();
    // The directory does not exist, so the write fails: one error names the path asked for, and
    // the document keeps its old one.
    persistent->SaveAs(GetScratchPath("missing/copy.wrl"));
    const std::vector<NoxSaveLoadError> errors = session.TakeSaveLoadErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].GetId(), "1");
    EXPECT_EQ(errors[0].GetKey(), "ERR_0001");
    EXPECT_THAT(errors[0].GetNLSParameters(), testing::ElementsAre(GetScratchPath("missing/copy.wrl")));
    EXPECT_EQ(document.GetStoragePath(), copy);

    // One that could not be read writes nothing: saving it as another says so, saving it in place stays silent.
    NoxDocument& broken = Load(WriteFile("broken.wrl", "#VRML V2.0 utf8\nShape {"));
    NoxQuery<NoxIPersistent>(&broken)->SaveAs(GetScratchPath("broken-copy.wrl"));
    EXPECT_EQ(session.TakeSaveLoadErrors().size(), 1U);
    // A true answer means that the file cannot be reached: the refused save left nothing behind.
    EXPECT_TRUE(NoxFileAccess(GetScratchPath("broken-copy.wrl")));
    NoxQuery<NoxIPersistent>(&broken)->Save();
    EXPECT_TRUE(session.TakeSaveLoadErrors().empty());
}

TEST_F(VRMLDocumentTest, AFileThatDoesNotReadOpensEmptyAndSaysWhereAndWhy) {
    const std::string path = WriteFile("broken.wrl", "#VRML V2.0 utf8\nShape {\n  geometry Box {");
    NoxDocument& broken = Load(path);
    EXPECT_FALSE(NoxQuery<NoxI3DGeoVisu>(&broken)->GetRep());
    const std::vector<NoxIReporterInfo_var> reports = NoxApplicationFrame::GetFrame()->GetSession().GetReports();
    ASSERT_EQ(reports.size(), 1U);
    // The text ends on its third line inside the open Box node, so the fault has a line number and
    // the message with three parts is used. It names the real path that Load resolved.
    EXPECT_EQ(reports[0]->GetText(), *NoxGetRealPath(path) + ", line 3: the file ends inside a node");
}

TEST_F(VRMLDocumentTest, LoadingPutsTheLevelsOfDetailInUseWhetherOrNotTheFileReads) {
    // The mode starts at 0, so the 1 found afterwards must come from Load, although the read
    // fails.
    NoxVisuController::SetLODUsageMode(0);
    NoxDocument& broken = Load(WriteFile("broken.wrl", "#VRML V2.0 utf8\nShape {"));
    EXPECT_EQ(NoxVisuController::GetLODUsageMode(), 1);
    // Read once: mending the file changes nothing.
    WriteFile("broken.wrl", kScene);
    EXPECT_FALSE(NoxQuery<NoxI3DGeoVisu>(&broken)->GetRep());
    // The file's contents are all it has, and its root is the document's.
    EXPECT_TRUE(NoxCast<NoxVRMLDocument>(NoxQuery<NoxInit>(&broken).get()));
}

TEST_F(VRMLDocumentTest, ALockedDocumentStaysWholeAndARemovedOneIsDestroyedWhereverItIsShown) {
    NoxDocument& document = Show(WriteFile("box.wrl", kScene));
    const auto visu = NoxQuery<NoxI3DGeoVisu>(&document);
    const auto life = NoxQuery<LifeCycleObject>(&document);
    // A locked document does not answer S_OK when asked whether it is removable, so Remove returns
    // before it destroys the representation.
    document.Lock();
    EXPECT_NE(life->Remove(NoxRemoveMode::IfRemovable), S_OK);
    EXPECT_TRUE(visu->GiveRep());
    document.Unlock();
    // The handle keeps a hold on the representation, so it can still be examined after the
    // document has let go of it.
    const NoxHandle<NoxRep> shown(visu->GiveRep());
    ASSERT_TRUE(shown);
    EXPECT_EQ(life->Remove(NoxRemoveMode::IfRemovable), S_OK);
    EXPECT_FALSE(visu->GiveRep());
    ExpectLetGoAndDestroyed(*shown);
    EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
}

TEST_F(VRMLDocumentTest, EachRequestMakesAnEditorUntilAWindowShowsOne) {
    NoxDocument& document = Load(WriteFile("box.wrl", kScene));
    const auto editors = NoxQuery<NoxIEditor>(&document);
    NoxFrmEditor* const first = editors->GetEditor();
    NoxFrmEditor* const second = editors->GetEditor();
    EXPECT_NE(first, second);
    // No window took up these two editors, so the test releases them itself.
    first->Release();
    second->Release();
    NoxApplicationFrame::GetFrame()->ShowDocument(document);
    // The document is shown now, so the search for its editor succeeds and the window's own is
    // returned in place of a third new one.
    EXPECT_EQ(editors->GetEditor(), &GetEditor());
}

} // namespace
