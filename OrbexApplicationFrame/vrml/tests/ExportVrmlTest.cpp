/*
 * Exports models and light-weight files to VRML through the managers registered for each pair of
 * types, then reads the output back, counts its triangles and has another program parse it. The
 * export version, the saving of edges, the lineic mode and TMPDIR are settings of the whole
 * process, so the tests set them before an export and put most of them back by hand. The failure
 * cases check whether an empty file or no file at all is left behind.
 */
#include "LightweightFixture.h"
#include "Nox3DBagRep.h"
#include "Nox3DPrimitives.h"
#include "NoxIExportTypeManager.h"
#include "NoxLgr.h"
#include "NoxObject.h"
#include "NoxRepContainer.h"
#include "NoxSurfacicRep.h"
#include "NoxVrml.h"

#include <cstdlib>
#include <filesystem>

namespace {

class ExportVrmlTest : public LightweightFixture {
protected:
    // The name joins the source type and the target, as in "prt_wrl" or "lgr_wrl", and so decides
    // which registered manager a test gets.
    static NoxHandle<NoxIExportTypeManager> Manager(std::string_view lateType) {
        return NoxQueryLateType<NoxIExportTypeManager>(lateType);
    }

    /// What another program says on its standard error when it reads the file; its exit status says nothing.
    std::string CheckWithOtherProgram(const std::string& path) {
        // A missing program yields a text and not an empty string, so the comparison with "" fails
        // and prints what to install.
        if (std::system("command -v tovrmlx3d >/dev/null") != 0) {
            return "tovrmlx3d is missing: install view3dscene";
        }
        const std::string errors = GetScratchPath("tovrmlx3d.err");
        // The converted scene is thrown away and the error stream kept in a scratch file. The
        // single quotes hold a path with spaces together.
        const std::string command = "tovrmlx3d '" + path + "' >/dev/null 2>'" + errors + "'";
        static_cast<void>(std::system(command.c_str()));
        std::string text;
        // NoxReadFile answers with an error that is true on failure, so the text is returned when
        // that answer is false.
        return NoxReadFile(errors, text) ? "no standard error" : text;
    }

    /// The triangles of every face below the representation, each shared one as often as it is shown.
    static std::size_t CountTriangles(NoxRep& rep) {
        std::size_t count = 0;
        // A container adds up its children and has no triangles of its own. There is no record of
        // what was visited, which is why a child with two parents counts twice.
        if (NoxRepContainer* const container = rep.GetContainer()) {
            for (NoxRep* const child : container->GetChildren()) {
                count += CountTriangles(*child);
            }
        } else if (const auto* const surface = NoxCast<NoxSurfacicRep>(&rep)) {
            for (int index = 0; index < surface->GetGeometry().GetCount(); ++index) {
                // Elements that are not faces, such as edges, fail the cast and are skipped.
                if (const auto* const face = NoxCast<Nox3DFaceGP>(surface->GetGeometry().GetSubElement(index))) {
                    count += face->GetMesh().triangles.size();
                }
            }
        }
        return count;
    }

    /// The temporary directory of the process becomes one of the test's own, which nothing else uses.
    std::string UseTemporaryDirectory() {
        std::string directory = GetScratchPath("tmp");
        std::filesystem::create_directories(directory);
        // The last argument replaces a value that is already set. The variable stays in force
        // until the test calls unsetenv.
        setenv("TMPDIR", directory.c_str(), 1);
        return directory;
    }

    static std::size_t CountEntries(const std::string& directory) {
        // The iterator does not descend, so a directory counts as one entry whatever it holds.
        const std::filesystem::directory_iterator entries(directory);
        return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
    }

    static std::string ReadText(const std::string& path) {
        std::string text;
        EXPECT_FALSE(NoxReadFile(path, text)) << path;
        return text;
    }
};

TEST_F(ExportVrmlTest, AModelGoesThroughALightWeightFileOfItsOwnThatIsGoneAfterwards) {
    NoxFrmEditor& editor = Open(R"(
        Part "Frame"
          Box "Plate" size=100,60,5 color=255,0,0
          Sphere "Ball" at=80,0,0 size=20,20,20)");
    const std::string output = GetScratchPath("frame.wrl");
    // The light-weight file's name can be foreseen: in the shared directory, a file of that name is someone else's.
    const std::string temporary = UseTemporaryDirectory();
    // Built by the exporter's own rule, the source's name with ".lgr", but directly in the shared
    // directory and not in a private one.
    const std::string foreseen =
        NoxMakePath(temporary, NoxSplitPath(editor.GetDocument()->GetStoragePath()).name + ".lgr");
    ASSERT_FALSE(NoxReplaceFile(foreseen, "someone's"));
    ASSERT_EQ(Manager("prt_wrl")->ExportDocument(editor.GetDocument(), output), S_OK);
    // The one entry left is the file planted above: the private directory is gone, and the next
    // check shows that the planted file was not overwritten.
    EXPECT_EQ(CountEntries(temporary), 1U);
    EXPECT_EQ(ReadText(foreseen), "someone's");
    unsetenv("TMPDIR");

    const NoxOwnedRep<Nox3DBagRep> back(NoxReadVrml(output));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetChildren().size(), 1U);
    NoxRep* const shown = NoxQuery<NoxI3DGeoVisu>(editor.GetDocument()->GetRoot())->GetRep();
    EXPECT_EQ(CountTriangles(*back), CountTriangles(*shown));
    // A box takes 12 triangles, two for each of its 6 sides, so a greater count proves that the
    // sphere was written too.
    EXPECT_GT(CountTriangles(*back), 12U);
    EXPECT_EQ(CheckWithOtherProgram(output), "");
}

TEST_F(ExportVrmlTest, AnUnreadableFileLeavesAnEmptyVrmlFileAndFails) {
    const std::string output = GetScratchPath("a.wrl");
    // The header is right and the second line is not, so the reading fails after the file was
    // found, and the exporter then writes an empty scene.
    EXPECT_EQ(Manager("lgr_wrl")->ExportFile(WriteFile("a.lgr", "NOXLGR 1\nbroken\n"), output), E_FAIL);
    const NoxOwnedRep<Nox3DBagRep> empty(NoxReadVrml(output));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->GetChildren().empty());

    // Without a manager to light-weight files, nothing is written.
    EXPECT_EQ(Manager("lgr_wrl")->ExportFile(WriteFile("b.xyz", "anything"), GetScratchPath("b.wrl")), E_FAIL);
    // NoxFileAccess answers with an error that is true when the file cannot be reached, so this
    // expects that there is no file.
    EXPECT_TRUE(NoxFileAccess(GetScratchPath("b.wrl")));
    // A null document is refused before its type is asked for.
    EXPECT_EQ(Manager("lgr_wrl")->ExportDocument(nullptr, GetScratchPath("c.wrl")), E_FAIL);

    // Without a temporary directory, where nobody can make one, nothing is written and that is a failure.
    NoxFrmEditor& editor = Open(R"(
        Part "Frame"
          Box "Plate")");
    // The exporter turns the exception from making the directory into E_FAIL before it touches the
    // output, so d.wrl must not exist.
    setenv("TMPDIR", "/proc", 1);
    EXPECT_EQ(Manager("prt_wrl")->ExportDocument(editor.GetDocument(), GetScratchPath("d.wrl")), E_FAIL);
    unsetenv("TMPDIR");
    EXPECT_TRUE(NoxFileAccess(GetScratchPath("d.wrl")));
}

TEST_F(ExportVrmlTest, EdgesAreWrittenWhenTheVersionOrTheSettingAsksAndTheModeIsLeftAsItWas) {
    // One surface with a face and an edge: the face is there in every case, and the edge is what
    // may or may not become a line set.
    const std::string input =
        WriteFile("edge.lgr", "NOXLGR 1\nsurface\nface 0 0 1 0 0 0 4 0 0 4 4 0\nedge 0 0 0 4 0 0\nbag children 0\n");
    // Version 1 writes edges by itself, and version 2 when the setting saves them. In the last row
    // neither asks, but the lineic mode was already on, so lines are written and the mode must
    // stay on. The third row is the one without lines.
    const struct {
        int version;
        bool saveEdges;
        bool lineicBefore;
        bool lines;
    } cases[] = {{1, false, false, true}, {2, true, false, true}, {2, false, false, false}, {2, false, true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "version " << each.version << ", edges " << each.saveEdges << ", lineic "
                                        << each.lineicBefore);
        NoxSetVrmlExportVersion(each.version);
        NoxSetVrmlSaveEdges(each.saveEdges);
        NoxSetLineicLgrMode(each.lineicBefore);
        const std::string output = GetScratchPath("edge.wrl");
        ASSERT_EQ(Manager("lgr_wrl")->ExportFile(input, output), S_OK);
        EXPECT_EQ(ReadText(output).find("IndexedLineSet") != std::string::npos, each.lines);
        // The exporter switches the mode back only if it switched it on, so both starting values
        // must survive.
        EXPECT_EQ(NoxGetLineicLgrMode(), each.lineicBefore);
    }
}

TEST_F(ExportVrmlTest, AShownDocumentWritesWhatItShowsWithEdgesWhenTheVersionAsks) {
    NoxDocument& document = Show(WriteFile("plates.lgr", kPlates));
    // What is shown wins over the file.
    ASSERT_FALSE(NoxReplaceFile(document.GetStoragePath(), "NOXLGR 1\n"));
    // Version 1 wants edges whatever the setting says, so the lineic mode is switched on during
    // the export and must be off again afterwards.
    NoxSetVrmlExportVersion(1);
    const std::string output = GetScratchPath("plates.wrl");
    ASSERT_EQ(Manager("lgr_wrl")->ExportDocument(&document, output), S_OK);
    NoxSetVrmlExportVersion(2);
    EXPECT_FALSE(NoxGetLineicLgrMode());

    const NoxOwnedRep<Nox3DBagRep> back(NoxReadVrml(output));
    ASSERT_TRUE(back);
    std::string text;
    ASSERT_FALSE(NoxReadFile(output, text));
    EXPECT_THAT(text, testing::StartsWith("#VRML V1.0"));
    // The camera comes from the current viewer, which the exporter passes to the writer.
    EXPECT_NE(text.find("PerspectiveCamera"), std::string::npos);
    EXPECT_EQ(CheckWithOtherProgram(output), "");
}

TEST_F(ExportVrmlTest, SharedBagsLinesAndAnEmptyFileAreAcceptedByAnotherProgram) {
    // The entries count from 0: two surfaces, then bags 2, 3 and 4, whose children are given by
    // number. Surface 0 is shown three times: in bag 2 below bag 4, in bag 2 below bag 3, and
    // directly in bag 3. The matrices add a quarter turn with doubled size and a half turn about
    // z, each with a shift.
    const std::string input = WriteFile("shared.lgr", "NOXLGR 1\nsurface color 10 20 30 128 layer 2\n"
                                                      "face 0 0 1 0 0 0 4 0 0 4 4 0 0 4 0\nedge 0 0 0 4 0 0\n"
                                                      "surface\nwire 0 0 0 1 1 1 2 0 0\n"
                                                      "bag matrix 0 -2 0 2 0 0 0 0 2 5 0 0 children 0 1\n"
                                                      "bag matrix -1 0 0 0 -1 0 0 0 1 0 0 9 children 2 0\n"
                                                      "bag children 2 3\n");
    for (const int version : {1, 2}) {
        NoxSetVrmlExportVersion(version);
        // With the mode on beforehand, edges are written under both versions, so the line set is
        // expected each time without the saving setting.
        NoxSetLineicLgrMode(true);
        const std::string output = GetScratchPath("shared" + std::to_string(version) + ".wrl");
        EXPECT_EQ(Manager("lgr_wrl")->ExportFile(input, output), S_OK);
        NoxSetLineicLgrMode(false);
        EXPECT_EQ(CheckWithOtherProgram(output), "") << version;
        std::string text;
        ASSERT_FALSE(NoxReadFile(output, text));
        EXPECT_NE(text.find("IndexedLineSet"), std::string::npos);
        const NoxOwnedRep<Nox3DBagRep> back(NoxReadVrml(output));
        ASSERT_TRUE(back) << version;
        // The source is read with the same setting and mode as in the exporter, so both counts
        // rest on the same mesh, and shared faces must come back as often as they were shown.
        const NoxOwnedRep<Nox3DRep> source(NoxReadLgr(input, 0, 32));
        EXPECT_EQ(CountTriangles(*back), CountTriangles(*source)) << version;

        const std::string empty = GetScratchPath("empty" + std::to_string(version) + ".wrl");
        // No representation and no viewer is what the exporter writes after a failed read, so that
        // output has to be valid for another program too.
        ASSERT_EQ(NoxWriteVrml({}, nullptr, empty, 1), 0);
        EXPECT_EQ(CheckWithOtherProgram(empty), "") << version;
    }
    NoxSetVrmlExportVersion(2);
}

} // namespace
