/*
 * Drives light-weight documents through the application frame: the tests write small text files,
 * load or show them, then check the representation tree, the editor, the selection, the reports
 * and the saved files. Load leaves a file waiting and Show also puts it in a window, so tests
 * about a pending read begin with Load. Reports and save or load errors gather in the one session,
 * and tests that count them first empty them with StartAfresh or TakeSaveLoadErrors.
 */
#include "LightweightFixture.h"
#include "Nox3DFilterBagRep.h"
#include "Nox3DViewpoint.h"
#include "NoxCSO.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxILGRErrorReporter.h"
#include "NoxLGREditor.h"
#include "NoxLGRLayerFilter.h"
#include "NoxLgr.h"
#include "NoxLgrStorage.h"
#include "NoxLgrStream.h"
#include "NoxMetafile.h"
#include "NoxModelForRep.h"
#include "NoxNavigation3DViewer.h"
#include "NoxObject.h"
#include "NoxPathElement.h"
#include "NoxPixelImage.h"
#include "NoxRepPath.h"
#include "NoxSurfacicRep.h"
#include "NoxVizVertexBufferRep.h"
#include "NoxWeak.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using LGRDocumentTest = LightweightFixture;

/// The record of a container of a light-weight file.
std::string Container(std::string_view parent, std::string_view name, std::string_view data) {
    // Both sizes come before the bytes, so a name or data may itself hold spaces and line breaks.
    // Container("1", "Notes", ...) with the nine bytes of two lines starts with "container 1 5 9",
    // and the bytes follow on the next line.
    return "container " + std::string(parent) + " " + std::to_string(name.size()) + " " + std::to_string(data.size()) +
           "\n" + std::string(name) + std::string(data) + "\n";
}

/// A file of the first version's tree, with the containers of an application: "Notes" and "Parts", which holds "Bolt".
std::string WithContainers(std::string_view file) {
    // Drops the version line, since a version 2 line takes its place. A text without a line break
    // is kept whole, because npos + 1 wraps to 0.
    const std::string_view tree = file.substr(file.find('\n') + 1);
    // A parent is the index of an earlier record, counted from 0, and "-" stands for none: MAIN is
    // 0, Applicative Containers 1, Notes 2 and Parts 3, so Bolt, whose parent is 3, lies in Parts.
    // Inserting a record shifts every index after it.
    return "NOXLGR 2\nheader box -60 -20 0 60 20 0\n" + Container("-", "MAIN", "") +
           Container("0", "Applicative Containers", "") + Container("1", "Notes", "two\nlines") +
           Container("1", "Parts", "") + Container("3", "Bolt", "M8") + std::string(tree);
}

/// A stream of bytes held whole, which gives at most `piece` bytes a call.
class BytesStream final : public NoxILockBytes2 {
    NOX_CLASS(BytesStream, NoxBaseUnknown, NoxILockBytes2);

    explicit BytesStream(std::string bytes) : _bytes(std::move(bytes)) {}

    HRESULT ReadAt(std::uint64_t offset, void* data, std::uint32_t size, std::uint32_t& read) override {
        // An offset equal to the size passes and reads 0 bytes with S_OK. Refusing larger ones
        // also keeps the unsigned subtraction below from wrapping.
        if (offset > _bytes.size()) {
            return E_FAIL;
        }
        // Takes the least of the request, the piece and what is left: of 10 bytes, a request for
        // 100 gives 7 at offset 0 and 3 at offset 7. The result is at most 7, so the cast loses
        // nothing.
        read = static_cast<std::uint32_t>(std::min<std::uint64_t>({size, kPiece, _bytes.size() - offset}));
        std::copy_n(_bytes.data() + offset, read, static_cast<char*>(data));
        return S_OK;
    }

    HRESULT GetSize(std::uint64_t& size) override {
        size = _bytes.size();
        return S_OK;
    }

private:
    // Smaller than any file given here, so a reader has to go on after a short read. One that took
    // the first answer for the whole stream would see no more than "NOXLGR ".
    static constexpr std::uint64_t kPiece = 7;
    std::string _bytes;
};

// Uses EXPECT_EQ because the ASSERT macros return without a value and do not compile in a function
// that returns one. After a failure the caller still gets whatever the string holds.
std::string DataOf(NoxLGRContainer* container) {
    std::string data;
    EXPECT_EQ(container->GetData(data), S_OK);
    return data;
}

TEST_F(LGRDocumentTest, TheFirstWindowReadsEveryWaitingFileAndSelectsTheWorkshop) {
    NoxDocument& first = Load(WriteFile("a.lgr", kPlates));
    NoxDocument& second = Load(WriteFile("b.lgr", kPlates));
    // Loading alone gives neither document a representation; both files wait for the first window.
    EXPECT_FALSE(Shown(first) || Shown(second));

    NoxApplicationFrame::GetFrame()->ShowDocument(first);
    // Only the first document was shown, yet the second has its representation too: one batch
    // reads everything that waits.
    ASSERT_TRUE(Shown(first) && Shown(second));
    // The identificator leads from the representation back to the extension of the document it was
    // read for.
    EXPECT_EQ(Shown(first)->GetIdentificator().GetId(), &Extension(first));
    EXPECT_EQ(NoxApplicationFrame::GetFrame()->GetCurrentWorkshop(), NoxString("Rk0LGR"));

    auto* const viewer = NoxCast<NoxNavigation3DViewer>(&GetViewer());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->GetName(), NoxString("3DViewer"));
    EXPECT_EQ(viewer->GetBackgroundColor(), (NoxBackgroundColor{0.4F, 0.6F, 0.8F}));
    EXPECT_EQ(GetEditor().GetDocument(), &first);
    EXPECT_EQ(NoxCast<NoxLGREditor>(&GetEditor())->GetName(), NoxString("a.lgr"));

    // The second window finds its representation there, and reads nothing more.
    NoxRep* const read = Shown(second);
    NoxApplicationFrame::GetFrame()->ShowDocument(second);
    EXPECT_EQ(Shown(second), read);
}

// Five files that fail wait beside a good one, and opening the good one reads them all in one
// batch. The reports come in the order of loading, which lets one index join a report to its case
// and its path.
TEST_F(LGRDocumentTest, EachFileThatTheBatchCannotReadIsReportedOnceWithItsKeyAndPath) {
    const struct {
        std::string_view text;
        const char* key;
    } cases[] = {
        {"NOXLGR 1\n# nothing\n", "ERR_0010"},
        {"NOXLGR 1\nsurface\nface 0 0 1", "ERR_0011"},
        {"NOXLGR 1\nsurface\nface 0 0 1\n", "ERR_0011"},
        {"PNG\n", "ERR_0012"},
        {"NOXLGR 9\n", "ERR_0018"},
    };
    std::vector<std::string> paths;
    for (const auto& [text, key] : cases) {
        // The number in the name is the count of paths so far, bad0 to bad4, so paths[index]
        // belongs to cases[index].
        paths.push_back(WriteFile("bad" + std::to_string(paths.size()) + ".lgr", text));
        Load(paths.back());
    }
    NoxSession& session = NoxApplicationFrame::GetFrame()->GetSession();
    session.StartAfresh();
    const std::string printed = Execute(".open " + WriteFile("good.lgr", kPlates));
    EXPECT_TRUE(Shown(*GetEditor().GetDocument()));
    // The host prints each, in the catalog's words.
    EXPECT_THAT(printed, HasSubstr("report: " + *NoxGetRealPath(paths[0]) +
                                   ": the light-weight file holds nothing that can be shown\n"));

    const std::vector<NoxIReporterInfo_var> reports = session.GetReports();
    ASSERT_EQ(reports.size(), std::size(cases));
    for (std::size_t index = 0; index < reports.size(); ++index) {
        const NoxError& error = reports[index]->GetMessage();
        EXPECT_EQ(error.GetKey(), cases[index].key) << cases[index].text;
        EXPECT_EQ(error.GetCatalog(), "NoxReadWriteLGRErrors");
        EXPECT_EQ(error.GetInformationOnErrorType(), 3);
        // The report holds the real path, which differs from the path as written when a directory
        // on the way is a link, so the expected value is resolved as well.
        EXPECT_THAT(error.GetNLSParameters(), ElementsAre(*NoxGetRealPath(paths[index])));
    }

    // A file that failed is read again, alone and silently, at each request.
    session.StartAfresh();
    NoxDocument& damaged = *session.FindDocument(paths[0]);
    // A result that tests false means that the replacement went through. The path stays the same,
    // so the request below meets good content where the batch met bad.
    ASSERT_FALSE(NoxReplaceFile(paths[0], kPlates));
    EXPECT_TRUE(Extension(damaged).GetRep());
    EXPECT_TRUE(session.GetReports().empty());
}

TEST_F(LGRDocumentTest, TheCurrentFilterHidesLayersWithoutANewRead) {
    NoxDocument& document = Show(WriteFile("plates.lgr", kPlates));
    // Kept to compare at the end: the same root after two filters shows that they only set marks
    // on the tree in place.
    NoxRep* const root = Shown(document);
    const std::vector<NoxRep*> plates = Plates(document);

    // The plus is a union, so a plate on either layer stays. The first and last plates remain, and
    // the middle one, on neither layer, is hidden.
    Execute(R"(.filter Ends "layer=1 + layer=5")");
    EXPECT_FALSE(IsFilteredOut(*plates[0]));
    EXPECT_TRUE(IsFilteredOut(*plates[1]));
    EXPECT_FALSE(IsFilteredOut(*plates[2]));

    Execute(R"(.filter "All visible" "")");
    EXPECT_FALSE(IsFilteredOut(*plates[1]));
    EXPECT_EQ(Shown(document), root);
}

TEST_F(LGRDocumentTest, AWalkWithTheCallersTableHidesABagOfAHiddenLayerWhole) {
    const NoxOwnedRep<Nox3DBagRep> root = NoxMakeRep<Nox3DBagRep>();
    auto& hiddenBag = root->AddNewChild<Nox3DBagRep>();
    hiddenBag.SetLayerNumber(3);
    // Its own layer, 2, is hidden as well, so if this bag stays unmarked the walk cannot have
    // reached it.
    auto& inside = hiddenBag.AddNewChild<Nox3DBagRep>();
    inside.SetLayerNumber(2);
    auto& shown = root->AddNewChild<Nox3DBagRep>();
    shown.SetLayerNumber(1);
    auto& hidden = root->AddNewChild<Nox3DBagRep>();
    hidden.SetLayerNumber(2);

    // The braces set every entry to 0, which hides the layer, so after the next line layer 1 alone
    // is visible.
    Nox3DFilterBagRep::LayerTable layers{};
    layers[1] = 1;
    FilterLGRRepresentation(nullptr, root.get(), layers.data());
    EXPECT_TRUE(IsFilteredOut(hiddenBag));
    EXPECT_FALSE(IsFilteredOut(inside)) << "below a hidden bag nothing is visited";
    EXPECT_FALSE(IsFilteredOut(shown));
    EXPECT_TRUE(IsFilteredOut(hidden));

    // The second walk goes over marks that the first one left, so a walk has to clear them as well
    // as set them.
    layers.fill(1);
    FilterLGRRepresentation(nullptr, root.get(), layers.data());
    EXPECT_FALSE(IsFilteredOut(hiddenBag));
    EXPECT_FALSE(IsFilteredOut(hidden));
}

TEST_F(LGRDocumentTest, AFilterBagFiltersItsOwnChildrenAndEveryLevelIsFiltered) {
    // A filter bag of plates on the layers 1 and 3, and a plate of level 2 on layer 3.
    NoxDocument& document =
        Show(WriteFile("filtered.lgr", "NOXLGR 1\n"
                                       "surface layer 1\nface 0 0 1 -60 -20 0 -30 -20 0 -30 20 0\n"
                                       "surface layer 3\nface 0 0 1 -15 -20 0 15 -20 0 15 20 0\n"
                                       "filterbag filter 1 children 0 1\n"
                                       "surface layer 3 level 2\nface 0 0 1 30 -20 0 60 -20 0 60 20 0\n"
                                       "bag children 2 3\n"));
    // Children are named by the index of earlier records: the two surfaces are 0 and 1, the filter
    // bag 2 and the last surface 3. The final bag lists 2 and 3, so children[0] is the filter bag
    // and children[1] the plate of level 2.
    const std::vector<NoxRep*> children = Plates(document);
    auto& filterBag = *NoxCast<Nox3DFilterBagRep>(children[0]);
    // With the current level at 1, the plate of level 2 must still be filtered, and the command
    // must leave the level as it found it.
    NoxRep::SetSemanticLevel(1);
    Execute(R"(.filter Ends "layer=1 + layer=5")");
    EXPECT_EQ(NoxRep::GetSemanticLevel(), 1);
    // The level is static state, shared by all representations and by the tests that follow, so it
    // is opened to every level again.
    NoxRep::SetSemanticLevel(NoxRep::kEverySemanticLevel);
    EXPECT_TRUE(IsFilteredOut(*children[1]));
    ASSERT_TRUE(filterBag.GetLayerFilter());
    // The bag gets the filter as a table by layer: layer 1 is in the expression and holds 1, layer
    // 3 is not and holds 0.
    EXPECT_EQ((*filterBag.GetLayerFilter())[1], 1);
    EXPECT_EQ((*filterBag.GetLayerFilter())[3], 0);
    for (NoxRep* const plate : filterBag.GetChildren()) {
        EXPECT_FALSE(IsFilteredOut(*plate)) << "the bag filters them itself";
    }
    Click(NoxPixel{400, 250});
    EXPECT_EQ(GetEditor().GetCSO()->GetSize(), 0) << "the bag's plate of layer 3 is not picked";

    Execute(R"(.filter "All visible" "")");
    EXPECT_EQ((*filterBag.GetLayerFilter())[3], 1);
    EXPECT_FALSE(IsFilteredOut(*children[1]));
}

TEST_F(LGRDocumentTest, AClickOnARunOfAVertexBufferSelectsItByLightModels) {
    // The middle plate, as a buffer of two runs: its lower half, then its upper half.
    const std::vector<NoxMathPointf> corners{{-15, -20, 0}, {15, -20, 0}, {15, 0, 0},
                                             {-15, 0, 0},   {15, 20, 0},  {-15, 20, 0}};
    // Each run takes two triangles in order. The first two use corners 0 to 3, with y from -20 to
    // 0, and the last two use corners 2 to 5, with y from 0 to 20.
    const std::uint32_t runs[] = {2, 2};
    const NoxOwnedRep<Nox3DBagRep> bag = NoxMakeRep<Nox3DBagRep>();
    bag->AddNewChild<NoxVizVertexBufferRep>(corners, std::vector<NoxMathVectorf>{{0, 0, 1}},
                                            std::vector<NoxTriangle>{{0, 1, 2}, {0, 2, 3}, {3, 2, 4}, {3, 4, 5}}, runs);
    const std::string file = GetScratchPath("buffer.lgr");
    // The bag is built in memory and written first, so the document reads the buffer as it reads
    // any file. The writer answers 0 on success.
    ASSERT_EQ(NoxWriteLgr(*bag, file, 7, nullptr, 0, 32), 0);
    NoxDocument& document = Show(file);
    NoxRep* const buffer = Plates(document).at(0);

    Click(NoxPixel{440, 225});
    // Has to be an ASSERT, since the next line dereferences begin(), which an empty set does not
    // allow.
    ASSERT_EQ(GetEditor().GetCSO()->GetSize(), 1);
    const auto* const picked = NoxCast<NoxPathElement>(*GetEditor().GetCSO()->begin());
    ASSERT_TRUE(picked);
    const NoxPathElement& path = *picked;
    // The three elements are the document, the light model of the buffer and the light model of
    // the run.
    ASSERT_EQ(path.GetSize(), 3);
    EXPECT_EQ(path[0], &document);
    EXPECT_TRUE(NoxCast<NoxLightModelForRep3D>(path[1]));
    const auto* const run = NoxCast<NoxLightModelForSubElement>(path.GetLeaf());
    ASSERT_TRUE(run);
    // Runs count from 0, so 1 is the upper half.
    EXPECT_EQ(run->GetIndex(), 1);
    EXPECT_EQ(run->GiveRep(), buffer);
    EXPECT_FALSE(run->GetGraphicalObject());
    EXPECT_EQ(run->GetHit().normal, NoxMathVector(0, 0, 1)) << "it holds the hit";
    EXPECT_TRUE(path.GetSubElementFlag());

    NoxRepPath light;
    // The light path follows the light models down to the buffer and puts the run's index in the
    // sub-element list. MakeRepPath, given the same path, stops at the document's own
    // representation.
    ASSERT_EQ(Extension(document).MakeLightRepPath(path, light), S_OK);
    EXPECT_EQ(light.GetLeafRep(), buffer);
    EXPECT_THAT(light.GetSubElementList(), ElementsAre(1));
    NoxRepPath plain;
    ASSERT_EQ(Extension(document).MakeRepPath(path, plain), S_OK);
    EXPECT_EQ(plain.GetSize(), 1) << "the document's own, and not the light model's";
}

TEST_F(LGRDocumentTest, AClickOnAFaceSelectsTheDocumentDownToThatFaceAlone) {
    NoxDocument& document = Show(WriteFile("plates.lgr", kPlates));
    // The upper half of the middle plate, its second face.
    Click(NoxPixel{440, 225});
    ASSERT_EQ(GetEditor().GetCSO()->GetSize(), 1);
    const auto* const path = NoxCast<NoxPathElement>(*GetEditor().GetCSO()->begin());
    ASSERT_TRUE(path);
    EXPECT_EQ((*path)[0], &document);
    // The click is on the same pixel as for the vertex buffer, but a face of a surface is selected
    // by a NoxModelForSubElement, not by a light model.
    const auto* const face = NoxCast<NoxModelForSubElement>(path->GetLeaf());
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetIndex(), 1);
    EXPECT_EQ(face->GiveRep(), Plates(document)[1]);
    EXPECT_TRUE(path->GetSubElementFlag());

    NoxRepPath reps;
    ASSERT_EQ(Extension(document).MakeLightRepPath(*path, reps), S_OK);
    EXPECT_EQ(reps.GetLeafRep(), Plates(document)[1]);
    EXPECT_THAT(reps.GetSubElementList(), ElementsAre(1));
}

TEST_F(LGRDocumentTest, ADuplicateShowsTheSameViewAndClosingTheEditorDestroysTheRepresentationOnce) {
    NoxDocument& document = Show(WriteFile("plates.lgr", kPlates));
    NoxFrmWindow& first = GetWindow();
    // The view is moved before the copy is made, so that equal directions and origins come from
    // copying and not from two windows with the same default view.
    Navigate(NoxPixel{400, 250}, NoxPixel{450, 280});
    NoxFrmWindow* const copy = NoxApplicationFrame::GetFrame()->DuplicateWindow(first);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetBaseName(), first.GetBaseName());
    const Nox3DViewpoint& view = *first.GetViewer()->GetMain3DViewpoint();
    const Nox3DViewpoint& copied = *copy->GetViewer()->GetMain3DViewpoint();
    EXPECT_EQ(copied.GetSightDirection(), view.GetSightDirection());
    EXPECT_EQ(copied.GetOrigin(), view.GetOrigin());

    NoxApplicationFrame::GetFrame()->CloseWindow(*copy);
    // A weak pointer does not keep the representation alive, so the test can see its end. A handle
    // would prolong its life.
    const NoxWeak<NoxRep> rep = Shown(document);
    // Closing the copy detaches its viewpoint, and the first window's is the one left.
    EXPECT_EQ(rep.get()->GetViewpoints().size(), 1U);

    NoxApplicationFrame::GetFrame()->CloseDocument(document);
    // The object may be gone, or be marked destroyed while something still refers to it. The empty
    // pointer is tested first, because get() then has nothing to give.
    EXPECT_TRUE(!rep || rep.get()->IsDestroyed());
    EXPECT_TRUE(NoxApplicationFrame::GetFrame()->GetSession().GetDocuments().empty());
}

TEST_F(LGRDocumentTest, ARemovedDocumentLetsItsRepresentationGoAndItLeavesEveryWindowThatShowsIt) {
    NoxDocument& document = Show(WriteFile("plates.lgr", kPlates));
    // A handle, not a weak pointer: the representation has to outlast the removal so that its
    // state can be examined afterwards.
    const NoxHandle<NoxRep> rep(Shown(document));
    ASSERT_TRUE(rep);
    EXPECT_EQ(NoxQuery<LifeCycleObject>(&document)->Remove(NoxRemoveMode::Forced), S_OK);
    ExpectLetGoAndDestroyed(*rep);
    EXPECT_FALSE(Shown(document));
    EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
}

TEST_F(LGRDocumentTest, ClosingTheCurrentDocumentLeavesTheEditorOfTheWindowThatRemainsCurrent) {
    NoxDocument& first = Show(WriteFile("a.lgr", kPlates));
    Show(WriteFile("b.lgr", kPlates));
    // Acts on the current document, which is the second one, since it was shown last.
    Execute(".close");
    ASSERT_TRUE(NoxFrmEditor::GetCurrentEditor());
    EXPECT_EQ(NoxFrmEditor::GetCurrentEditor()->GetDocument(), &first);
}

TEST_F(LGRDocumentTest, AnEditorThatClosedIsNeverAnsweredAgain) {
    NoxDocument& document = Load(WriteFile("a.lgr", kPlates));
    const auto editors = NoxQuery<NoxIEditor>(&document);
    NoxFrmEditor* const made = editors->GetEditor();
    EXPECT_EQ(editors->GetEditor(), made);
    NoxApplicationFrame::GetFrame()->ShowDocument(document);
    // Weak, so that the closing of the editor can be seen below.
    const NoxWeak<NoxFrmEditor> shown = &GetEditor();
    EXPECT_EQ(shown.get(), made);

    // A locked document outlives its editor, and asks for a new one.
    document.Lock();
    // The lock is what keeps document and editors usable after this call.
    NoxApplicationFrame::GetFrame()->CloseDocument(document);
    EXPECT_FALSE(shown);
    // The new editor is not compared with the old address, because memory that was freed may be
    // used again.
    NoxFrmEditor* const again = editors->GetEditor();
    ASSERT_TRUE(again);
    NoxApplicationFrame::GetFrame()->ShowDocument(document);
    EXPECT_EQ(&GetEditor(), again);
    // Gives back the lock taken above. The document may end here, so nothing uses it afterwards.
    document.Unlock();
}

TEST_F(LGRDocumentTest, AReplacementIsSavedAsANewFileThatANewReadShows) {
    NoxDocument& document = Show(WriteFile("a.lgr", kPlates));
    NoxLGRDocument& extension = Extension(document);
    // Layer 7 marks this triangle, so the layer number alone tells later whether the replacement
    // was saved and read again.
    auto* const replacement =
        NoxReadLgr(WriteFile("one.lgr", "NOXLGR 1\nsurface layer 7\nface 0 0 1 0 0 0 1 0 0 0 1 0\n"), 7, 32);
    // Ownership passes to the document: the test never destroys this pointer, while the
    // representation that it reads for itself below goes into a NoxOwnedRep.
    extension.ReplaceRep(replacement);
    EXPECT_TRUE(extension.IsModified());

    const std::string saved = GetScratchPath("c.lgr");
    extension.SaveAs(saved);
    EXPECT_FALSE(extension.IsModified());
    EXPECT_EQ(document.GetStoragePath(), saved);
    const NoxOwnedRep<Nox3DRep> reread(NoxReadLgr(saved, 7, 32));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->GetLayerNumber(), 7);

    // After the representation is let go, the next request reads the new file.
    extension.ReleaseRep();
    ASSERT_TRUE(extension.GetRep());
    EXPECT_EQ(extension.GiveRep()->GetLayerNumber(), 7);

    // Replacing it with itself keeps it.
    NoxRep* const own = extension.GiveRep();
    extension.ReplaceRep(own);
    EXPECT_EQ(extension.GiveRep(), own);
    EXPECT_FALSE(own->IsDestroyed());
}

TEST_F(LGRDocumentTest, AFailedSaveNamesTheFileThatItWroteAndTheOldStorageStays) {
    NoxSession& session = NoxApplicationFrame::GetFrame()->GetSession();
    NoxDocument& document = Show(WriteFile("a.lgr", kPlates));
    const std::string storage = document.GetStoragePath();
    // The directory "missing" does not exist in the scratch path, so the file cannot be created.
    // The error must name this target and not the file that the document came from.
    Extension(document).SaveAs(GetScratchPath("missing/c.lgr"));
    const std::vector<NoxSaveLoadError> errors = session.TakeSaveLoadErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].GetId(), "1");
    EXPECT_EQ(errors[0].GetKey(), "ERR_0001");
    EXPECT_THAT(errors[0].GetNLSParameters(), ElementsAre(GetScratchPath("missing/c.lgr")));
    EXPECT_EQ(document.GetStoragePath(), storage);

    // A file that could not be read is not written, and that is said.
    NoxDocument& empty = Load(WriteFile("empty.lgr", "NOXLGR 1\n"));
    session.TakeSaveLoadErrors();
    Extension(empty).SaveAs(GetScratchPath("d.lgr"));
    EXPECT_EQ(session.TakeSaveLoadErrors().size(), 1U);
    // A true answer means that the file cannot be accessed: the refused save left no empty file
    // behind.
    EXPECT_TRUE(NoxFileAccess(GetScratchPath("d.lgr")));
    // Unlike a save under a new name, a save in place adds no error for a document without a
    // representation.
    Extension(empty).Save();
    EXPECT_TRUE(session.TakeSaveLoadErrors().empty());
}

TEST_F(LGRDocumentTest, ARepresentationGivenWhileTheFileWaitsIsNotReplacedByTheFile) {
    NoxDocument& document = Load(WriteFile("a.lgr", kPlates));
    auto* const replacement =
        NoxReadLgr(WriteFile("one.lgr", "NOXLGR 1\nsurface layer 7\nface 0 0 1 0 0 0 1 0 0 0 1 0\n"), 7, 32);
    // The file has not been read yet. The request below must find the replacement and not start
    // the read that was waiting.
    Extension(document).ReplaceRep(replacement);
    EXPECT_EQ(Extension(document).GetRep(), replacement);
}

TEST_F(LGRDocumentTest, TheEditorDrawsTheDocumentIntoAMetafileOfItsSizeOnTheScreen) {
    Show(WriteFile("plates.lgr", kPlates));
    const NoxGlobalPicture tiny = GetEditor().MemoryDraw(0, 3, 2);
    ASSERT_TRUE(tiny && tiny->metafile);
    EXPECT_EQ(tiny->mapMode, 8);
    // Both extents are 25 times the side in pixels: 3 x 25 = 75, and 2 x 25 = 50.
    EXPECT_EQ(tiny->xExtent, 75);
    EXPECT_EQ(tiny->yExtent, 50);
    EXPECT_EQ(tiny->metafile->GetMapMode(), 8);
    ASSERT_EQ(tiny->metafile->GetBitmaps().size(), 1U);
    const NoxMetafile::Bitmap& bitmap = tiny->metafile->GetBitmaps()[0];
    EXPECT_EQ(bitmap.header.bitCount, 24);
    // A pixel takes 3 bytes, so a row of three takes 9 and is padded to 12, a multiple of four.
    // Two rows make 24.
    ASSERT_EQ(bitmap.bits.size(), 24U);
    // A row: three pixels, then three bytes of padding, which are zero.
    EXPECT_THAT(std::vector(bitmap.bits.begin() + 9, bitmap.bits.begin() + 12), ElementsAre(0, 0, 0));

    // A picture of a usable size shows the plates on white.
    const NoxGlobalPicture picture = GetEditor().MemoryDraw(0, 160, 100);
    const std::vector<std::uint8_t>& bits = picture->metafile->GetBitmaps()[0].bits;
    EXPECT_THAT(std::vector(bits.begin(), bits.begin() + 3), ElementsAre(255, 255, 255));
    EXPECT_TRUE(std::ranges::any_of(bits, [](std::uint8_t byte) { return byte != 255; }));

    // A side that no image can have becomes one that it can, so that the header tells the size of the bits.
    const NoxGlobalPicture wide = GetEditor().MemoryDraw(0, 20000, 1);
    const NoxMetafile::Bitmap& row = wide->metafile->GetBitmaps()[0];
    EXPECT_EQ(row.header.width, NoxPixelImage::kMaxSide);
    // There is no term for padding here, so the equality relies on kMaxSide being a multiple of
    // four.
    EXPECT_EQ(row.bits.size(), 3U * NoxPixelImage::kMaxSide);
    // A negative side becomes 0, and the metafile is still made.
    EXPECT_EQ(GetEditor().MemoryDraw(0, -3, 2)->metafile->GetBitmaps()[0].header.width, 0);
}

TEST_F(LGRDocumentTest, TheReportersOfTheReadersPublishToTheSession) {
    const auto reporter = NoxInstantiateComponent<NoxILGRErrorReporter>("LGRErrorReporter");
    ASSERT_TRUE(reporter);
    NoxSession& session = NoxApplicationFrame::GetFrame()->GetSession();
    // The two kinds of report go to different places, save or load errors to one list and internal
    // errors to the session's reports, so both are emptied first.
    session.TakeSaveLoadErrors();
    session.StartAfresh();
    EXPECT_EQ(reporter->ReportSaveLoadError("ERR_0018", "NoxReadWriteLGRErrors", "/a/b.lgr"), S_OK);
    EXPECT_EQ(reporter->ReportInternalError("ERR_0014", "NoxReadWriteLGRErrors"), S_OK);
    const std::vector<NoxSaveLoadError> errors = session.TakeSaveLoadErrors();
    ASSERT_EQ(errors.size(), 1U);
    // The id is 2 here and for a failed read of the containers, while a failed write gives 1.
    EXPECT_EQ(errors[0].GetId(), "2");
    EXPECT_EQ(errors[0].GetInformationOnErrorType(), 3);
    EXPECT_THAT(errors[0].GetNLSParameters(), ElementsAre("/a/b.lgr"));
    ASSERT_EQ(session.GetReports().size(), 1U);
    EXPECT_EQ(session.GetReports()[0]->GetMessage().GetKey(), "ERR_0014");
}

TEST_F(LGRDocumentTest, TheFilesContainersAndHeaderAreAnsweredWithoutTheFile) {
    const std::string path = WriteFile("a.lgr", WithContainers(kPlates));
    NoxDocument& document = Load(path);
    const auto containers = NoxQuery<NoxILGRDocument>(&document);
    ASSERT_TRUE(containers);
    const NoxHandle<NoxLGRContainer> notes = NoxAdopt(containers->GetApplicativeContainerByName("Notes", 0));
    ASSERT_TRUE(notes);
    EXPECT_EQ(DataOf(notes.get()), "two\nlines");
    // The names lead down from the applicative containers, one level each. When the last is not
    // found, as with "Nut", the answer is empty.
    const NoxHandle<NoxLGRContainer> bolt = NoxAdopt(containers->GetApplicativeContainer({"Parts", "Bolt"}));
    ASSERT_TRUE(bolt);
    EXPECT_FALSE(NoxAdopt(containers->GetApplicativeContainer({"Parts", "Nut"})));

    const std::unique_ptr<NoxLgrHeader> header = Extension(document).ReadHeader();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->version, 2);
    EXPECT_EQ(header->box, NoxMathBoxf({-60, -20, 0}, {60, 20, 0}));
    EXPECT_EQ(NoxLGRDocument::GetTypeName(), "lgr");

    // The rest of what the type answers.
    ExpectNoIdentifier(document);
    EXPECT_EQ(NoxQuery<NoxInit>(&document)->FindRoot(IID_NoxBaseUnknown), document.FindRoot(IID_NoxBaseUnknown));

    // What was answered needs neither the file nor the document; a save as does not move the containers.
    Extension(document).SaveAs(GetScratchPath("b.lgr"));
    EXPECT_TRUE(NoxAdopt(containers->GetApplicativeContainerByName("Notes", 0)));
    NoxApplicationFrame::GetFrame()->CloseDocument(document);
    // std::remove answers 0 on success. With the document closed and the file gone, the data of
    // the container still held can come from memory alone.
    ASSERT_FALSE(std::remove(path.c_str()));
    EXPECT_EQ(DataOf(bolt.get()), "M8");
}

TEST_F(LGRDocumentTest, TheReadersOwnFailuresArePublishedThroughTheLgrErrorReporter) {
    // The last record promises a name of 9 bytes, but the file ends there. The damage shows when
    // the containers are asked for.
    const std::string path =
        WriteFile("a.lgr", "NOXLGR 2\nheader\n" + Container("-", "MAIN", "") + "container 0 9 0\n");
    NoxDocument& document = Load(path);
    NoxSession& session = NoxApplicationFrame::GetFrame()->GetSession();
    session.TakeSaveLoadErrors();
    // The errors were emptied after loading, so the single error checked next comes from this
    // request.
    EXPECT_FALSE(NoxAdopt(NoxQuery<NoxILGRDocument>(&document)->GetApplicativeContainerByName("Notes", 0)));
    const std::vector<NoxSaveLoadError> errors = session.TakeSaveLoadErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].GetId(), "2");
    EXPECT_EQ(errors[0].GetKey(), "ERR_0011");
    EXPECT_THAT(errors[0].GetNLSParameters(), ElementsAre(*NoxGetRealPath(path)));

    // A write over it cannot keep its containers, and says so; the tree is written all the same.
    NoxDocument& other = Show(WriteFile("b.lgr", kPlates));
    session.TakeSaveLoadErrors();
    // The target is the damaged file, whose containers a save tries to carry over. Losing them
    // gives one error, yet the document moves to the path and the tree can be read back.
    Extension(other).SaveAs(path);
    const std::vector<NoxSaveLoadError> lost = session.TakeSaveLoadErrors();
    ASSERT_EQ(lost.size(), 1U);
    EXPECT_EQ(lost[0].GetKey(), "ERR_0011");
    EXPECT_EQ(other.GetStoragePath(), path);
    EXPECT_TRUE(NoxOwnedRep<Nox3DRep>(NoxReadLgr(path, 7, 32)));
}

TEST_F(LGRDocumentTest, AStreamGivesTheRepresentationInPlaceOfTheWaitingFile) {
    NoxDocument& document = Load(WriteFile("a.lgr", kPlates));
    const auto unstream = NoxQuery<NoxIUVRUnstream>(&document);
    ASSERT_TRUE(unstream);
    NoxVizUVRStreamOptions options;
    // A value other than 0, so that the 0 found after a successful call shows that Unstream wrote
    // it.
    options.SetUnStreamMode(5);
    // Fails because no source has been set yet.
    EXPECT_EQ(unstream->Unstream(options), E_FAIL);

    const auto stream = NoxNew<BytesStream>("NOXLGR 1\nsurface layer 7\nface 0 0 1 0 0 0 1 0 0 0 1 0\n");
    EXPECT_EQ(unstream->SetStreamSource(stream.get()), S_OK);
    EXPECT_EQ(unstream->Unstream(options), S_OK);
    EXPECT_EQ(options.GetUnStreamMode(), 0);
    NoxRep* const streamed = Shown(document);
    ASSERT_TRUE(streamed);
    EXPECT_EQ(streamed->GetLayerNumber(), 7);
    EXPECT_EQ(streamed->GetIdentificator().GetId(), &Extension(document));
    // The source is let go, and the file that waited is not read over what the stream gave.
    EXPECT_EQ(unstream->Unstream(options), E_FAIL);
    EXPECT_EQ(Extension(document).GetRep(), streamed);

    // The handle is a temporary that ends with this statement, so the document has to hold the
    // stream itself until Unstream reads it. The surface has no face, so the read fails and the
    // earlier representation stays.
    unstream->SetStreamSource(NoxNew<BytesStream>("NOXLGR 1\nsurface\n").get());
    EXPECT_TRUE(Failed(unstream->Unstream(options)));
    EXPECT_EQ(Shown(document), streamed);

    // A stream onto a shown document takes the place of what the window drew, which goes.
    NoxApplicationFrame::GetFrame()->ShowDocument(document);
    // Keeps the old representation alive after the stream replaces it, so that its destroyed mark
    // and its empty list of viewpoints can be checked.
    const NoxHandle<NoxRep> drawn(streamed);
    ASSERT_FALSE(drawn->GetViewpoints().empty());
    unstream->SetStreamSource(NoxNew<BytesStream>(std::string(kPlates)).get());
    EXPECT_EQ(unstream->Unstream(options), S_OK);
    EXPECT_TRUE(drawn->IsDestroyed());
    EXPECT_TRUE(drawn->GetViewpoints().empty());
    EXPECT_EQ(Plates(document).size(), 3U);
}

TEST_F(LGRDocumentTest, TheHostForcesWhatTheWriterAnswersAndASecondTryIsMadeOnce) {
    NoxSession& session = NoxApplicationFrame::GetFrame()->GetSession();
    NoxDocument& document = Show(WriteFile("a.lgr", kPlates));
    // Each text lists the writer's answers in turn. After 20 a second try is made, which succeeds
    // in the first case and fails with 5 in the second, as ERR_0002. A 7 fails at once, as
    // ERR_0001.
    const struct {
        const char* forced;
        const char* key;
    } cases[] = {{"20", nullptr}, {"20 5", "ERR_0002"}, {"7", "ERR_0001"}};
    for (const auto& [forced, key] : cases) {
        Extension(document).SetEdited(0);
        // Replacing the representation with itself marks the document modified again without
        // changing what it shows, so that each round has something to save.
        Extension(document).ReplaceRep(Extension(document).GiveRep());
        document.SetSaveFlag(false);
        session.TakeSaveLoadErrors();
        Execute(std::string(".lgr-force write ") + forced);
        Extension(document).Save();
        const std::vector<NoxSaveLoadError> errors = session.TakeSaveLoadErrors();
        // Success sets the save flag and clears the modified state. Failure leaves both as they
        // were, so the changes still count as unsaved.
        EXPECT_EQ(document.GetSaveFlag(), key == nullptr) << forced;
        EXPECT_EQ(Extension(document).IsModified(), key != nullptr) << forced;
        if (key) {
            ASSERT_EQ(errors.size(), 1U) << forced;
            EXPECT_EQ(errors[0].GetKey(), key);
            EXPECT_THAT(errors[0].GetNLSParameters(), ElementsAre(document.GetStoragePath()));
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST_F(LGRDocumentTest, ABatchRecordWithAStatusAndARepresentationIsReportedAndShown) {
    NoxSession& session = NoxApplicationFrame::GetFrame()->GetSession();
    NoxDocument& document = Load(WriteFile("a.lgr", kPlates));
    session.StartAfresh();
    // The read is made to answer a status although the file is good, so the record has both a
    // status and a representation. The status is reported, and the representation is shown all the
    // same.
    Execute(".lgr-force read 15");
    NoxApplicationFrame::GetFrame()->ShowDocument(document);
    EXPECT_TRUE(Shown(document));
    ASSERT_EQ(session.GetReports().size(), 1U);
    EXPECT_EQ(session.GetReports()[0]->GetMessage().GetKey(), "ERR_0011");
}

} // namespace
