/*
 * Checks reading and writing of the LGR text format: which texts are accepted, the status each
 * fault gets, and that a tree written out reads back the same. Most tests write a text to a
 * temporary file, read it into a tree, write that to a second file and compare the two texts,
 * which works because the inputs are spelled as the writer spells them. Nodes are numbered from 0
 * in file order, a bag names earlier ones as children, and the last node is the root. Meshes are
 * binary words inside the text, built by two helpers. Readers give plain pointers, so the tests
 * wrap them in owners.
 */
#include "Nox3DBagRep.h"
#include "Nox3DFilterBagRep.h"
#include "Nox3DPrimitives.h"
#include "NoxFile.h"
#include "NoxILockBytes2.h"
#include "NoxLgr.h"
#include "NoxLgrStream.h"
#include "NoxResources.h"
#include "NoxSurfacicRep.h"
#include "NoxVizVertexBufferRep.h"

#include <gmock/gmock.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The normal, then three corners. It follows a surface, which it becomes a face of.
constexpr std::string_view kTriangle = "face 0 0 1 0 0 0 1 0 0 0 1 0\n";

/// A `mesh` record of these counts and these 32-bit words of data.
std::string MeshRecord(std::string_view counts, const std::vector<std::uint32_t>& words) {
    // The words go out least significant byte first: 1.0F, or 0x3F800000, becomes 00 00 80 3F. A
    // line break follows the data, though the counts do not include it.
    std::string record = "mesh " + std::string(counts) + "\n";
    for (const std::uint32_t word : words) {
        for (int byte = 0; byte < 4; ++byte) {
            record += static_cast<char>(word >> (8 * byte) & 0xFF);
        }
    }
    return record + "\n";
}

/// The words of a mesh of three vertices, one normal for all and one triangle.
std::vector<std::uint32_t> TriangleMeshWords(float x = 1, std::uint32_t lastCorner = 2) {
    // Nine coordinates, three numbers of the normal and three corners: 15 words, 60 bytes, to go
    // with the counts "3 1 1". `x` moves the second vertex and `lastCorner` changes the triangle,
    // so that a test can spoil either.
    std::vector<std::uint32_t> words;
    for (const float value : {0.0F, 0.0F, 0.0F, x, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 1.0F}) {
        words.push_back(std::bit_cast<std::uint32_t>(value));
    }
    words.insert(words.end(), {0, 1, lastCorner});
    return words;
}

struct LgrTest : testing::Test {
    /// What the text reads as; null for a refused file.
    Nox3DRep* Read(const std::string& text) {
        // Each call overwrites the same file. The caller owns the tree that comes back.
        EXPECT_FALSE(NoxReplaceFile(path, text));
        return NoxReadLgr(path, 7, 0x20);
    }

    NoxTemporaryDirectory directory;
    std::string path = directory.PathOf("model.lgr");
};

TEST_F(LgrTest, ANodeThatTwoBagsNameIsSharedAndNodesThatTheRootMissesGo) {
    // Node 0 is the first surface, 1 the bag around it, 2 a surface that no bag names, and 3 the
    // root, whose children are 0 and 1.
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
    // The very same object as the root's first child, not an equal copy.
    EXPECT_THAT(bag->GetContainer()->GetChildren(), testing::ElementsAre(surface));
    EXPECT_FALSE(root->HasParent());
}

TEST_F(LgrTest, AFileOfAnotherFormatOrWithAnyFaultGivesNothing) {
    // A good surface with its face, so that in the texts built on it the fault lies in what goes
    // before or after.
    const std::string surface = "surface\n" + std::string(kTriangle);
    // The first texts lack or miswrite the first line, the nodes or the surface's faces. Then come
    // numbers out of range, such as 300 for a colour or 5e119, far beyond the 3.4e38 of a float,
    // and bags that name themselves or a negative child.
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
             "NOXLGR 1\n" + surface + "bag matrix 1 0 0 0 1 0 0 0 1 5e119 0 0 children 0\n",
             "NOXLGR 1\n" + surface + "cone\n",
             // Meshes: before any surface, with a word too many, counts that disagree with the data or that no file
             // could hold, normals neither none, one nor one a vertex, a coordinate that is not finite, and a
             // triangle that names a missing vertex.
             "NOXLGR 1\n" + MeshRecord("3 1 1", TriangleMeshWords()),
             "NOXLGR 1\nsurface\n" + MeshRecord("3 1 1 0", TriangleMeshWords()),
             "NOXLGR 1\nsurface\n" + MeshRecord("3 1 2", TriangleMeshWords()),
             "NOXLGR 1\nsurface\n" + MeshRecord("3 0 1", TriangleMeshWords()),
             "NOXLGR 1\nsurface\n" + MeshRecord("18446744073709551615 1 1", TriangleMeshWords()),
             "NOXLGR 1\nsurface\n" + MeshRecord("1 3 1", TriangleMeshWords()),
             "NOXLGR 1\nsurface\n" + MeshRecord("3 1 1", TriangleMeshWords(std::numeric_limits<float>::infinity())),
             "NOXLGR 1\nsurface\n" + MeshRecord("3 1 1", TriangleMeshWords(1, 3)),
             // Vertex buffers whose runs do not add up to their mesh, or that lack it; filters on other nodes.
             "NOXLGR 1\nbuffer runs 2\n" + MeshRecord("3 1 1", TriangleMeshWords()),
             "NOXLGR 1\nbuffer runs 1\n" + surface,
             "NOXLGR 1\nbuffer runs 1\n",
             "NOXLGR 1\nsurface filter 1\n" + std::string(kTriangle),
             "NOXLGR 1\n" + surface + "bag filter 1 children 0\n",
             "NOXLGR 1\n" + surface + "filterbag filter 0 children 0\n",
         }) {
        EXPECT_FALSE(Read(text)) << text;
    }
    EXPECT_FALSE(NoxReadLgr(directory.PathOf("missing.lgr"), 7, 0x20));
}

TEST_F(LgrTest, EachFaultHasItsStatusAndABatchReadsPastABadFile) {
    const std::string surface = "surface\n" + std::string(kTriangle);
    // A text that stops in the middle of a line, or is empty, is cut short; one with whole lines
    // but a wrong value, such as layer 1024 or a repeated word, is damaged.
    const struct {
        std::string text;
        int status;
    } cases[] = {
        {"NOXLGR 1\n" + surface, kLgrGood},
        {"NOXLGR 1\n# nothing\n", kLgrEmpty},
        {"NOXLGR 1\nsurface\nface 0 0 1 0 0", kLgrCutShort},
        {"", kLgrCutShort},
        {"NOXLGR 1\nsurface layer 1024\n" + std::string(kTriangle), kLgrDamaged},
        {"NOXLGR 1\nsurface hidden hidden\n" + std::string(kTriangle), kLgrDamaged},
        {"PNG\n", kLgrNotLgr},
        {"NOXLGR 3\n" + surface, kLgrNewerVersion},
    };
    std::vector<std::string> paths;
    for (const auto& [text, status] : cases) {
        // The count of paths so far makes the name, so each case has its own file: file0.lgr,
        // file1.lgr and so on.
        paths.push_back(directory.PathOf("file" + std::to_string(paths.size()) + ".lgr"));
        ASSERT_FALSE(NoxReplaceFile(paths.back(), text));
    }
    // Comes after the cases and has no entry among them, which is why the loop below stops at the
    // cases and the last record is checked by itself.
    paths.push_back(directory.PathOf("missing.lgr"));
    const std::vector<lgrFileStatus> records = NoxReadLgrWithStatus(paths, 7);
    ASSERT_EQ(records.size(), paths.size());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(records[index].status, cases[index].status) << cases[index].text;
        // A tree comes with the good status and with no other in this list.
        EXPECT_EQ(records[index].rep != nullptr, cases[index].status == kLgrGood) << cases[index].text;
        const NoxOwnedRep<Nox3DRep> owned(records[index].rep);
    }
    EXPECT_EQ(records.back().status, kLgrCannotOpen);
}

TEST_F(LgrTest, AWrittenTreeReadsBackWithItsSharingLayersColoursAndMatrices) {
    // The box covers the placed tree, hidden surface included: its wire reaches 7 7 7, which the
    // bag doubles and moves by 5 0.3 -7 to 19 14.3 7. The least z is the bag's own -7, while the
    // least x and y come from surface 0 directly under the root.
    const std::string text = "NOXLGR 2\nheader box 0 0 -7 19 14.3 7\n"
                             "surface color 10 20 30 255 layer 3\nface 0 0 1 0 0 0 1.25 0 0 0 0.1 0\n"
                             "surface hidden\nface 0 0 -1 0 0 0 0 1 0 1 0 0 1 1 0\nedge 0 0 0 0 1 0\n"
                             "wire 5 5 5 6 6 6 7 7 7\n"
                             "bag layer 5 matrix 2 0 0 0 2 0 0 0 2 5 0.3 -7 children 0 1\n"
                             "bag children 2 0\n";
    const NoxOwnedRep<Nox3DRep> root(Read(text));
    ASSERT_TRUE(root);
    const std::string copy = directory.PathOf("copy.lgr");
    ASSERT_EQ(NoxWriteLgr(*root, copy, 7, nullptr, 0, 0x20), kLgrWritten);
    std::string written;
    ASSERT_FALSE(NoxReadFile(copy, written));
    EXPECT_EQ(written, text);

    // A layer filter's hiding is not the user's.
    NoxRep* const bag = root->GetContainer()->GetChildren()[0];
    // Hidden, but marked as a filter's doing, so the text must come out without the word `hidden`
    // on this bag.
    bag->SetShowFreeMode(true);
    bag->SetShowMode(true);
    ASSERT_EQ(NoxWriteLgr(*root, copy, 7, nullptr, 0, 0x20), kLgrWritten);
    ASSERT_FALSE(NoxReadFile(copy, written));
    EXPECT_EQ(written, text);

    // The directory does not exist, so this is a failure to write and not a fault of the tree.
    EXPECT_EQ(NoxWriteLgr(*root, directory.PathOf("missing/copy.lgr"), 7, nullptr, 0, 0x20), kLgrCannotWrite);
}

TEST_F(LgrTest, ALayerOutOfRangeIsWrittenAsNoLayerSoThatTheFileReadsBack) {
    // Reading refuses layer 1024, so a number like these written as it stands would make a file
    // that cannot be read again.
    for (const int layer : {-1, 1024, -7}) {
        const NoxOwnedRep<Nox3DRep> root(Read("NOXLGR 2\nheader\nsurface layer 3\n" + std::string(kTriangle)));
        ASSERT_TRUE(root);
        root->SetLayerNumber(layer);
        ASSERT_EQ(NoxWriteLgr(*root, path, 7, nullptr, 0, 0x20), kLgrWritten);
        const NoxOwnedRep<Nox3DRep> again(NoxReadLgr(path, 7, 0x20));
        ASSERT_TRUE(again) << layer;
        EXPECT_EQ(again->GetLayerNumber(), NoxRep::kNoLayer);
    }
}

TEST_F(LgrTest, FilterBagsVertexBuffersAndSemanticLevelsReadAndWriteBack) {
    // The runs 0 1 share out the mesh's one triangle: none to the first sub-element and one to the
    // second. The counts must add up to the triangles of the mesh.
    const std::string text = "NOXLGR 1\nbuffer layer 4 runs 0 1\n" + MeshRecord("3 1 1", TriangleMeshWords()) +
                             "surface level 2\n" + std::string(kTriangle) +
                             "filterbag filter 1 children 0 1\nfilterbag level 1 children 2\n";
    const NoxOwnedRep<Nox3DRep> root(Read(text));
    ASSERT_TRUE(root);
    // The root is the last filter bag, and its one child is the bag with filter 1.
    auto* const filterBag = NoxCast<Nox3DFilterBagRep>(root->GetContainer()->GetChildren().at(0));
    ASSERT_TRUE(filterBag);
    EXPECT_EQ(filterBag->GetFilterNumber(NoxVisLayerFilter::GetFilterType()), 1);
    // A filter bag that names no filter has number 0.
    EXPECT_EQ(NoxCast<Nox3DFilterBagRep>(root.get())->GetFilterNumber(NoxVisLayerFilter::GetFilterType()), 0);
    const std::vector<NoxRep*> children = filterBag->GetChildren();
    ASSERT_EQ(children.size(), 2U);
    const auto* const buffer = NoxCast<NoxVizVertexBufferRep>(children[0]);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->GetLayerNumber(), 4);
    EXPECT_EQ(buffer->GetSubElementCount(), 2);
    EXPECT_EQ(buffer->GetSubElement(1).size(), 1U);
    EXPECT_EQ(children[1]->GetOwnSemanticLevel(), 2);

    // Neither the table nor the level in force reach the file.
    Nox3DFilterBagRep::LayerTable table{};
    filterBag->UpdateLayerFilter(table.data());
    // The level is shared by all representations. At level 3 a walk could pass over children of
    // other levels, so the comparison below shows that the writer reaches them all.
    NoxRep::SetSemanticLevel(3);
    const std::string copy = directory.PathOf("copy.lgr");
    ASSERT_EQ(NoxWriteLgr(*root, copy, 7, nullptr, 0, 0x20), kLgrWritten);
    // The writer may change the level while it works, but must put it back.
    EXPECT_EQ(NoxRep::GetSemanticLevel(), 3);
    // Put back by hand, or the tests that run afterwards in this process would start from level 3.
    NoxRep::SetSemanticLevel(NoxRep::kEverySemanticLevel);
    std::string written;
    ASSERT_FALSE(NoxReadFile(copy, written));
    // The first line differs, as the writer puts out version 2 with a header. The part compared
    // starts at the line break that ends it and so covers every record.
    EXPECT_THAT(written, testing::EndsWith(text.substr(text.find('\n'))));
}

TEST_F(LgrTest, AMeshIsOneSubElementThatReadsAndWritesBackBitForBit) {
    // A face that is no planar polygon: four corners, a normal for each and two triangles.
    const std::vector<NoxMathPointf> vertices = {{0, 0, 0}, {1, 0, 0.5F}, {1, 1, 0}, {0.1F, 1, 0.25F}};
    const std::vector<NoxMathVectorf> normals = {{0, 0, 1}, {0.6F, 0, 0.8F}, {0, 0, 1}, {0, -0.6F, 0.8F}};
    const std::vector<NoxTriangle> triangles = {{0, 1, 2}, {0, 2, 3}};
    NoxSurfaceGeometry::Groups groups;
    // One face of each kind: the general one must be written as a `mesh` record and the planar one
    // as a `face`.
    groups.faces = {NoxNew<Nox3DFaceGP>(vertices, normals, triangles),
                    NoxNew<Nox3DPlanarFaceGP>(std::vector<NoxMathPointf>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                                              NoxMathVectorf(0, 0, 1))};
    const NoxOwnedRep<NoxSurfacicRep> surface(new NoxSurfacicRep(NoxNew<NoxSurfaceGeometry>(std::move(groups))));
    ASSERT_EQ(NoxWriteLgr(*surface, path, 7, nullptr, 0, 0x20), kLgrWritten);
    std::string written;
    ASSERT_FALSE(NoxReadFile(path, written));
    // Four vertices, four normals and two triangles. The 0.5 in the box is the height of the
    // second vertex.
    EXPECT_THAT(written, testing::StartsWith("NOXLGR 2\nheader box 0 0 0 1 1 0.5\nsurface\nmesh 4 4 2\n"));
    EXPECT_THAT(written, testing::EndsWith("\nface 0 0 1 0 0 0 1 0 0 0 1 0\n"));

    const NoxOwnedRep<Nox3DRep> root(NoxReadLgr(path, 7, 0x20));
    const auto* const read = NoxCast<NoxSurfacicRep>(root.get());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetGeometry().GetCount(NoxSubElementGroup::Faces), 2);
    const auto* const mesh = NoxCast<Nox3DFaceGP>(read->GetGeometry().GetSubElement(0));
    ASSERT_TRUE(mesh);
    // Read back as a general face, though a planar one would have passed the cast above as well.
    EXPECT_FALSE(NoxCast<Nox3DPlanarFaceGP>(mesh));
    // Compared exactly: even 0.1F comes back unchanged, because the record holds the bits and not
    // decimal digits.
    EXPECT_THAT(mesh->GetMesh().vertices, testing::ElementsAreArray(vertices));
    EXPECT_THAT(mesh->GetMesh().normals, testing::ElementsAreArray(normals));
    EXPECT_THAT(mesh->GetMesh().triangles, testing::ElementsAreArray(triangles));

    const std::string copy = directory.PathOf("copy.lgr");
    ASSERT_EQ(NoxWriteLgr(*root, copy, 7, nullptr, 0, 0x20), kLgrWritten);
    std::string again;
    ASSERT_FALSE(NoxReadFile(copy, again));
    EXPECT_EQ(again, written);

    // A mesh of one normal for all, and one cut inside its data.
    const std::string oneNormal = "NOXLGR 1\nsurface\n" + MeshRecord("3 1 1", TriangleMeshWords());
    EXPECT_TRUE(NoxOwnedRep<Nox3DRep>(Read(oneNormal)));
    int status = kLgrGood;
    // Five bytes off the end are the final line break and the last word of the triangle. The line
    // break put back makes the text end on a whole line, so it counts as damaged rather than cut
    // short.
    EXPECT_FALSE(NoxDecodeLgr(oneNormal.substr(0, oneNormal.size() - 5) + "\n", status));
    EXPECT_EQ(status, kLgrDamaged);
}

TEST_F(LgrTest, AFileReadInPiecesReadsAsItsTextDoes) {
    // A mesh and a polygon each larger than a piece of the reading, and small records across the pieces' ends.
    constexpr std::uint32_t kCorners = 200'000;
    constexpr std::uint32_t kCornersPerRow = 1000;
    std::vector<NoxMathPointf> ring;
    // 200 rows of 1000 points, each row one unit above the last.
    for (std::uint32_t i = 0; i < kCorners; ++i) {
        const std::uint32_t row = i / kCornersPerRow;
        ring.emplace_back(static_cast<float>(i % kCornersPerRow) * 0.001F, static_cast<float>(row), 0.0F);
    }
    std::vector<NoxTriangle> fan;
    // A fan around corner 0, which gives 199,998 triangles, two fewer than the corners.
    for (std::uint32_t i = 1; i + 1 < kCorners; ++i) {
        fan.push_back({0, i, i + 1});
    }
    NoxSurfaceGeometry::Groups groups;
    groups.faces = {NoxNew<Nox3DFaceGP>(ring, std::vector<NoxMathVectorf>{{0, 0, 1}}, fan)};
    // Many short records after the large one, so that the ends of pieces fall at many different
    // places within them.
    for (std::uint32_t i = 0; i < 50'000; ++i) {
        groups.wires.push_back(NoxNew<Nox3DLineGP>(std::vector<NoxMathPointf>{ring[i], ring[i + 1]}));
    }
    const NoxOwnedRep<NoxSurfacicRep> surface(new NoxSurfacicRep(NoxNew<NoxSurfaceGeometry>(std::move(groups))));
    ASSERT_EQ(NoxWriteLgr(*surface, path, 7, nullptr, 0, 0x20), kLgrWritten);
    std::string text;
    ASSERT_FALSE(NoxReadFile(path, text));
    // 4,194,304 bytes. The mesh alone takes 12 for each vertex and each triangle, about 4.8
    // million, so this guards the premise that the file needs several pieces.
    ASSERT_GT(text.size(), std::size_t{4} << 20);

    int status = kLgrGood;
    const NoxOwnedRep<Nox3DRep> fromText(NoxDecodeLgr(text, status));
    const NoxOwnedRep<Nox3DRep> fromFile(NoxReadLgr(path, 7, 0x20));
    ASSERT_TRUE(fromText);
    ASSERT_TRUE(fromFile);
    const std::string copy = directory.PathOf("copy.lgr");
    // The tree read in pieces is the one written out again, so any byte lost or doubled at a join
    // would show in the comparison.
    ASSERT_EQ(NoxWriteLgr(*fromFile, copy, 7, nullptr, 0, 0x20), kLgrWritten);
    std::string again;
    ASSERT_FALSE(NoxReadFile(copy, again));
    // Compared outside EXPECT_EQ, which would print megabytes of text on a failure.
    EXPECT_TRUE(again == text);

    // Cut inside the mesh's data, the file is seen to be.
    ASSERT_FALSE(NoxReplaceFile(path, text.substr(0, text.size() / 2) + "\n"));
    // The line break added to the half file leaves it ending on a whole line, hence damaged and
    // not cut short.
    EXPECT_FALSE(NoxOwnedRep<Nox3DRep>(NoxReadLgrWithStatus(path, 7, 0x20, status)));
    EXPECT_EQ(status, kLgrDamaged);
}

/// The bytes of a text, behind a size that may claim more.
class ClaimingStream final : public NoxILockBytes2 {
    NOX_CLASS(ClaimingStream, NoxBaseUnknown, NoxILockBytes2);

    ClaimingStream(std::string bytes, std::uint64_t claimed) : _bytes(std::move(bytes)), _claimed(claimed) {}

    HRESULT ReadAt(std::uint64_t offset, void* data, std::uint32_t size, std::uint32_t& read) override {
        // Gives what is there and no more: past the end it reads 0 bytes and still succeeds, so a
        // reader has to go by `read`.
        read = offset < _bytes.size()
                   ? static_cast<std::uint32_t>(std::min<std::uint64_t>(size, _bytes.size() - offset))
                   : 0;
        // The offset is capped as well, so that the pointer stays within the string even when
        // nothing is to be copied.
        std::copy_n(_bytes.data() + std::min<std::uint64_t>(offset, _bytes.size()), read, static_cast<char*>(data));
        return S_OK;
    }

    HRESULT GetSize(std::uint64_t& size) override {
        // The claimed size, which may be far above what ReadAt can deliver.
        size = _claimed;
        return S_OK;
    }

private:
    std::string _bytes;
    std::uint64_t _claimed;
};

TEST_F(LgrTest, AStreamReadsAsItsTextAndOneThatClaimsMoreThanItHoldsGivesNothingWithoutAllocatingIt) {
    const std::string text = "NOXLGR 1\nsurface layer 7\nface 0 0 1 0 0 0 1 0 0 0 1 0\n";
    NoxRep* rep = nullptr;
    NoxVizUVRStreamOptions options;
    // The honest case, where the claimed size is the real one.
    ASSERT_EQ(NoxReadUVR(NoxNew<ClaimingStream>(text, text.size()).get(), options, rep), S_OK);
    // The owner is a temporary, so the tree is freed at the end of this line while `rep` keeps its
    // old address.
    EXPECT_EQ(NoxOwnedRep<NoxRep>(rep)->GetLayerNumber(), 7);

    // A mesh of a hundred billion vertices fits in what the stream claims, four terabytes, but not in what it holds.
    const std::string lying = "NOXLGR 1\nsurface\nmesh 100000000000 0 1\n" + std::string(64, '\0');
    // The vertices alone would take 12 * 10^11 bytes, 1.2 terabytes, which is below the 2^42
    // claimed. A check against the claimed size would therefore pass, and the real bytes have to
    // settle it.
    EXPECT_EQ(NoxReadUVR(NoxNew<ClaimingStream>(lying, std::uint64_t{1} << 42).get(), options, rep), E_FAIL);
    // The failed read must clear the pointer, which still held the address from the first one.
    EXPECT_FALSE(rep);
}

// Reads a file that is installed with the resources, not one made by the test, and so depends on
// that model being found and keeping three children under its root.
TEST(LgrSample, TheInstallationsSampleModelReads) {
    const std::optional<std::string> path = NoxFindResource("graphic", "MultiViewSample.lgr");
    ASSERT_TRUE(path);
    const NoxOwnedRep<Nox3DRep> root(NoxReadLgr(*path, 7, 0x20));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetContainer()->GetChildren().size(), 3U);
}

} // namespace
