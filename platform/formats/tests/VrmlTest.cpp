/*
 * Exercises the reading and writing of VRML 1.0 and 2.0 by way of representation trees. The
 * reading tests decode text, either constant or put together on the spot, and look at the tree
 * that results or at the fault that is reported. The writing tests build a tree from LGR text or
 * by hand, write it into a temporary directory and, for most trees, read the file back and compare
 * triangle counts gathered by recursion. The export version and the semantic level belong to no
 * single representation and outlast a call, so a test that changes one sets it back before it
 * ends.
 */
#include "Nox3DBagRep.h"
#include "Nox3DPrimitives.h"
#include "NoxEnvironment.h"
#include "NoxFile.h"
#include "NoxLgr.h"
#include "NoxRepContainer.h"
#include "NoxSurfacicRep.h"
#include "NoxVizVertexBufferRep.h"
#include "NoxVrml.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

constexpr std::string_view kHeader = "#VRML V2.0 utf8\n";

/// A shape of an engineering tool: a transformed quad and a triangle, each face with a colour of its own.
constexpr std::string_view kScene = R"(
PROTO Thing [ field SFFloat size 1 ] { Group { } }
WorldInfo { title "parts" info [ "a", "b" ] }
DEF Plate Transform {
  translation 10 0 0 rotation 0 0 1 1.5707963
  children [
    Shape {
      appearance Appearance { material Material { diffuseColor 1 0 0 } }
      geometry IndexedFaceSet {
        coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 2 0 0 ] }
        coordIndex [ 0 1 2 3 -1 1 4 2 ]
        color Color { color [ 0 1 0, 0 0 1 ] }
        colorPerVertex FALSE
      }
    }
  ]
}
Transform { children [ USE Plate Shape { geometry Cone { } } Inline { url "http://example.com/x.wrl" } ] }
DEF Timer TimeSensor { }
Script { url "javascript: function f() {}" eventIn SFTime go }
ROUTE Timer.time TO Plate.set_translation
Shape { geometry IndexedLineSet { coord Coordinate { point [ 0 0 0 1 1 1 2 2 2 ] } coordIndex [ 0 1 2 ] } }
)";

/// The same scene in VRML 1.0, where properties hold for the shapes that follow them.
constexpr std::string_view kScene1 = R"(#VRML V1.0 ascii
Separator {
  Info { string "parts" }
  DEF Plate Separator {
    Translation { translation 10 0 0 }
    Rotation { rotation 0 0 1 1.5707963 }
    Material { diffuseColor [ 0 1 0, 0 0 1 ] }
    MaterialBinding { value PER_FACE }
    Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 2 0 0 ] }
    ShapeHints { vertexOrdering CLOCKWISE }
    IndexedFaceSet { coordIndex [ 0, 1, 2, 3, -1, 1, 4, 2, -1 ] }
  }
  Separator { USE Plate Cone { } WWWInline { name "http://example.com/x.wrl" } }
  Coordinate3 { point [ 0 0 0, 1 1 1, 2 2 2 ] }
  IndexedLineSet { coordIndex [ 0, 1, 2 ] }
}
)";

// Walks the tree without remembering what it has met, so a representation that two parents share
// counts once for each path that leads to it. Matrices and hiding play no part. A leaf has to be a
// NoxSurfacicRep whose faces are Nox3DFaceGP, since the casts are used unchecked; a leaf with
// wires and no faces gives 0.
int TriangleCount(NoxRep& rep) {
    if (NoxRepContainer* const container = rep.GetContainer()) {
        int count = 0;
        for (NoxRep* const child : container->GetChildren()) {
            count += TriangleCount(*child);
        }
        return count;
    }
    int count = 0;
    const NoxSurfaceGeometry& geometry = NoxCast<NoxSurfacicRep>(&rep)->GetGeometry();
    for (int index = 0; index < geometry.GetCount(NoxSubElementGroup::Faces); ++index) {
        count += static_cast<int>(NoxCast<Nox3DFaceGP>(geometry.GetSubElement(index))->GetMesh().triangles.size());
    }
    return count;
}

/// The triangles that are drawn: those below no hidden representation.
int ShownTriangleCount(NoxRep& rep) {
    // Asked before the children are visited, so one hidden container takes its whole subtree out
    // of the count.
    if (rep.GetGraphicAttributeSet().IsHidden()) {
        return 0;
    }
    if (NoxRepContainer* const container = rep.GetContainer()) {
        int count = 0;
        for (NoxRep* const child : container->GetChildren()) {
            count += ShownTriangleCount(*child);
        }
        return count;
    }
    return TriangleCount(rep);
}

/// What both versions of the scene give: the plate, shared by the group that uses it again, whose quad makes two
/// triangles and whose triangle one, in the two colours of `faces`, and a line.
void ExpectTheScene(const std::vector<NoxRep*>& top, NoxRep& faces) {
    // An ASSERT here leaves this helper but not the test that called it. The size comes first
    // because the lines below index up to top[2].
    ASSERT_EQ(top.size(), 3U);
    // Compares pointers: a copy of the plate, however equal, would not pass for sharing.
    EXPECT_THAT(top[1]->GetContainer()->GetChildren(), testing::Contains(top[0]));
    const std::vector<NoxRep*> colours = faces.GetContainer()->GetChildren();
    ASSERT_EQ(colours.size(), 2U);
    EXPECT_EQ(TriangleCount(*top[0]), 3);
    // The first child is the blue one, although blue stands second in the file's colour list. The
    // extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(colours[0]->GetGraphicAttributeSet().GetColorRGBA(), (NoxRGBA{0, 0, 255, 255}));
    auto* const lines = NoxCast<NoxSurfacicRep>(top[2]);
    ASSERT_TRUE(lines);
    // The index list 0 1 2 has no closing -1, and still has to give one wire.
    EXPECT_EQ(lines->GetGeometry().GetCount(NoxSubElementGroup::Wires), 1);
}

// Moves each setting away from the value expected at the end, so the checks can pass only if the
// session's end functions really reset them.
TEST(VrmlTest, TheExportSettingsOfASessionEndWithIt) {
    NoxSetVrmlExportVersion(1);
    NoxSetVrmlSaveEdges(true);
    NoxSetLineicLgrMode(true);
    NoxRunSessionEndFunctions();
    EXPECT_EQ(NoxGetVrmlExportVersion(), 2);
    EXPECT_FALSE(NoxGetVrmlSaveEdges());
    EXPECT_FALSE(NoxGetLineicLgrMode());
}

TEST(VrmlTest, TheNodesOfEngineeringToolsReadAndTheRestIsPassedBy) {
    const NoxOwnedRep<Nox3DBagRep> root(NoxDecodeVrml(std::string(kHeader) + std::string(kScene)));
    ASSERT_TRUE(root);
    const std::vector<NoxRep*> top = root->GetChildren();
    auto* const plate = NoxCast<Nox3DBagRep>(top.at(0));
    // The Transform has to come back as a bag with a matrix; the coloured faces are looked for in
    // its first child.
    ASSERT_TRUE(plate && plate->GetMatrix());
    ExpectTheScene(top, *plate->GetChildren().at(0));
}

TEST(VrmlTest, VersionOneReadsWithItsPropertiesInForceAndSharesWhatIsUsedAgain) {
    const NoxOwnedRep<Nox3DBagRep> root(NoxDecodeVrml(kScene1));
    ASSERT_TRUE(root);
    // The outer Separator is the one child of the root, so the three parts of the scene lie a
    // level deeper than in the 2.0 text.
    ASSERT_EQ(root->GetChildren().size(), 1U);
    const std::vector<NoxRep*> top = root->GetChildren()[0]->GetContainer()->GetChildren();
    auto* const plate = NoxCast<Nox3DBagRep>(top.at(0));
    ASSERT_TRUE(plate);
    // The face set lies under the plate's translation and rotation.
    auto* const placed = NoxCast<Nox3DBagRep>(plate->GetChildren().at(0));
    ASSERT_TRUE(placed && placed->GetMatrix());
    // Element 12 is the x of the translation. It also proves the order of the two properties: with
    // the quarter turn applied after the shift, (10, 0, 0) would land on (0, 10, 0) and this value
    // would be 0.
    EXPECT_NEAR(placed->GetMatrix()->GetValues()[12], 10, 1e-6);
    ExpectTheScene(top, *placed->GetChildren().at(0));
}

TEST(VrmlTest, ATruncatedCyclicOrLyingFileGivesNothing) {
    const std::string deep = std::string(1000, '[');
    std::string nested;
    for (int i = 0; i < 1000; ++i) {
        nested += "Group { children [ ";
    }
    // Each group uses the one before twice: a few bytes for two to the fortieth cubes.
    std::string doubling = "#VRML V1.0 ascii\nDEF G0 Group { Cube { } }\n";
    // Starts at 1 because G0 already holds the cube. G1 then stands for 2 cubes, G2 for 4, G3 for
    // 8. Every name is defined before it is used, so the refusal has to come from the size of the
    // result and not from a bad reference.
    for (int i = 1; i <= 40; ++i) {
        doubling += "DEF G" + std::to_string(i) + " Group { USE G" + std::to_string(i - 1) + " USE G" +
                    std::to_string(i - 1) + " }\n";
    }
    // A face set of a thousand triangles used again under ever new materials, each of which builds it again: fifty
    // kilobytes for two million triangles.
    std::string rebuilt = "#VRML V1.0 ascii\nCoordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\nDEF F IndexedFaceSet { "
                          "coordIndex [ ";
    for (int i = 0; i < 1000; ++i) {
        rebuilt += "0 1 2 -1 ";
    }
    rebuilt += "] }\n";
    // 2000 uses of 1000 triangles make the two million. The Material before each use changes the
    // properties in force, which keeps one built face set from serving them all.
    for (int i = 0; i < 2000; ++i) {
        rebuilt += "Material { } USE F\n";
    }
    // The inputs cover text that is empty or breaks off, names that are unknown or refer to
    // themselves, indices past the end of their list, incomplete points, deep nesting and numbers
    // out of range. The radius 3e38 still fits a float, whose limit is about 3.4e38, but twice
    // that radius does not.
    for (const std::string& text : std::vector<std::string>{
             "",
             "#VRML V1.0 ascii\nSeparator { Cube { }",
             "#VRML V1.0 ascii\nSeparator { USE Nothing }",
             "#VRML V1.0 ascii\nCoordinate3 { point [ 0 0 0 ] } IndexedFaceSet { coordIndex [ 0, 0, 7 ] }",
             "#VRML V1.0 ascii\nMatrixTransform { matrix 1 0 0 0 0 1 0 0 0 0 1 0 3e110 0 0 1 } Cube { }",
             doubling,
             rebuilt,
             std::string(kHeader) + "Transform { children [ Shape { } ",
             std::string(kHeader) + "DEF A Group { children [ USE A ] }",
             std::string(kHeader) + "Group { children [ USE Nothing ] }",
             std::string(kHeader) + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0 ] } "
                                    "coordIndex [ 0 0 7 ] } }",
             std::string(kHeader) + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 ] } } }",
             std::string(kHeader) + "Transform { translation 1 nan 0 }",
             std::string(kHeader) + "Transform { translation 3e110 0 0 }",
             std::string(kHeader) + "Shape { geometry Sphere { radius 3e38 } }",
             std::string(kHeader) + "Shape { geometry Box { size " + deep + " } }",
             std::string(kHeader) + nested,
             std::string(kHeader) + "Shape { \"unterminated }",
         }) {
        // The message is cut to 200 characters because the generated inputs run to many kilobytes.
        EXPECT_FALSE(NoxOwnedRep<Nox3DBagRep>(NoxDecodeVrml(text))) << text.substr(0, 200);
    }
    // The counterpart to the refusals: a header with nothing but a comment is a valid scene
    // without children, so null stands for failure and not for emptiness.
    const NoxOwnedRep<Nox3DBagRep> empty(NoxDecodeVrml(std::string(kHeader) + "# nothing\n"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->GetChildren().empty());
}

TEST(VrmlTest, AFileThatDoesNotReadSaysOnWhichLineAndWhatIsThere) {
    const struct {
        std::string text;
        std::size_t line;
        std::string_view what;
    } cases[] = {
        {"garbage\n", 1, "not a VRML file"},
        {std::string(kHeader) + "Shape {\n  geometry Box {", 3, "ends inside a node"},
        {std::string(kHeader) + "Shape {\n  geometry Box { }\n  { }\n}", 4, "\"{\" is not expected"},
        {std::string(kHeader) + "Group { children [ USE Nothing ] }", 2, "USE Nothing names no node"},
        {std::string(kHeader) + "\nShape {\n  geometry IndexedFaceSet {\n    coord Coordinate { point [ 0 0 0 ] }\n"
                                "    coordIndex [ 0 0 7 ] } }",
         4, "index 7 lies outside its list of 1"},
        {"#VRML V1.0 ascii\nCoordinate3 { point [ 0 0 0 ] }\nIndexedFaceSet { coordIndex [ 0, 0, 7 ] }", 3,
         "index 7 lies"},
        {std::string(kHeader) + "Transform { translation 1 3e40 0 }", 2, "\"3e40\" is no number"},
    };
    for (const auto& [text, line, what] : cases) {
        // Made anew for each case, so a fault left by the case before cannot satisfy the checks.
        NoxVrmlFault fault;
        EXPECT_FALSE(NoxOwnedRep<Nox3DBagRep>(NoxDecodeVrml(text, fault))) << text;
        EXPECT_EQ(fault.line, line) << text;
        EXPECT_THAT(fault.what, testing::HasSubstr(what)) << text;
    }
    NoxVrmlFault fault;
    EXPECT_FALSE(NoxOwnedRep<Nox3DBagRep>(NoxReadVrml("/nonexistent/a.wrl", fault)));
    // No line of text is at fault when the file cannot be opened, and 0 cannot be mistaken for a
    // real line.
    EXPECT_EQ(fault.line, 0U);
    EXPECT_THAT(fault.what, testing::HasSubstr("No such file"));
}

TEST(VrmlTest, WhatIsWrittenReadsBackWithTheSameTrianglesAndSharing) {
    const NoxTemporaryDirectory directory;
    const std::string lgr = directory.PathOf("plates.lgr");
    // Counting from 0, the surface is 0 and the bags are 1, 2 and 3. Bag 1 lies in bags 2 and 3,
    // and the surface in bags 1 and 3, so two things are shared, each by two parents. The file
    // functions return something false on success, hence ASSERT_FALSE.
    ASSERT_FALSE(NoxReplaceFile(lgr, "NOXLGR 1\nsurface color 10 20 30 255\n"
                                     "face 0 0 1 0 0 0 4 0 0 4 4 0 2 6 0 0 4 0\n"
                                     "bag matrix 0 -2 0 2 0 0 0 0 2 5 0 0 children 0\n"
                                     "bag matrix 1 0 0 0 1 0 0 0 1 0 0 9 children 1\n"
                                     "bag children 1 2 0\n"));
    const NoxOwnedRep<Nox3DRep> source(NoxReadLgr(lgr, 0, 32));
    ASSERT_TRUE(source);
    const std::string wrl = directory.PathOf("plates.wrl");
    // A vertex buffer is written as the face set of all its runs.
    const std::uint32_t runs[] = {1, 1};
    const NoxOwnedRep<NoxVizVertexBufferRep> buffer(
        new NoxVizVertexBufferRep({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {}, {{0, 1, 2}, {0, 2, 3}}, runs));
    NoxRep* const reps[] = {source.get(), buffer.get()};
    for (const int version : {1, 2}) {
        NoxSetVrmlExportVersion(version);
        ASSERT_EQ(NoxWriteVrml(reps, nullptr, wrl, 1), 0);
        const NoxOwnedRep<Nox3DBagRep> back(NoxReadVrml(wrl));
        ASSERT_TRUE(back) << version;
        // The surface is reached three times, through bag 1, through bag 2 and directly, so a lost
        // path would lower the count. The 2 added are the triangles of the vertex buffer, one from
        // each run.
        EXPECT_EQ(TriangleCount(*back), TriangleCount(*source) + 2) << version;
        std::string text;
        ASSERT_FALSE(NoxReadFile(wrl, text));
        std::size_t uses = 0;
        // Searching on from at + 1 steps past the match just found; from at itself the loop would
        // never end.
        for (std::size_t at = text.find("USE "); at != std::string::npos; at = text.find("USE ", at + 1)) {
            ++uses;
        }
        EXPECT_EQ(uses, 2U) << "one USE for the bag, one for the surface";
    }
    NoxSetVrmlExportVersion(2);

    const std::string empty = directory.PathOf("empty.wrl");
    // Writing no representations is a success and leaves a file that reads back, whereas the
    // directory that does not exist, further down, has to give a nonzero result.
    ASSERT_EQ(NoxWriteVrml({}, nullptr, empty, 1), 0);
    EXPECT_TRUE(NoxOwnedRep<Nox3DBagRep>(NoxReadVrml(empty)));
    EXPECT_NE(NoxWriteVrml({}, nullptr, directory.PathOf("missing/x.wrl"), 1), 0);
}

TEST(VrmlTest, WhatTheUserHidStaysInTheFileOutOfSightAndReadsBackHidden) {
    const NoxTemporaryDirectory directory;
    const std::string lgr = directory.PathOf("plates.lgr");
    // A hidden quad, a shown one and a triangle that a layer filter hides, whose hiding is the viewer's alone.
    ASSERT_FALSE(NoxReplaceFile(lgr, "NOXLGR 1\nsurface hidden\nface 0 0 1 0 0 0 4 0 0 4 4 0 0 4 0\n"
                                     "surface\nface 0 0 1 0 0 1 4 0 1 4 4 1 0 4 1\n"
                                     "surface\nface 0 0 1 0 0 2 4 0 2 4 4 2\nbag children 0 1 2\n"));
    const NoxOwnedRep<Nox3DRep> source(NoxReadLgr(lgr, 0, 32));
    ASSERT_TRUE(source);
    NoxRep* const filtered = source->GetContainer()->GetChildren()[2];
    filtered->SetShowFreeMode(true);
    filtered->SetShowMode(true);
    const std::string wrl = directory.PathOf("plates.wrl");
    NoxRep* const reps[] = {source.get()};
    // The two versions name the field differently, but in both -1 selects none of the children,
    // which is how hidden geometry stays in the file undrawn.
    for (const auto& [version, opening] :
         {std::pair{1, "Switch { whichChild -1\n"}, std::pair{2, "Switch { whichChoice -1 choice [\n"}}) {
        NoxSetVrmlExportVersion(version);
        ASSERT_EQ(NoxWriteVrml(reps, nullptr, wrl, 1), 0);
        std::string text;
        ASSERT_FALSE(NoxReadFile(wrl, text));
        EXPECT_THAT(text, testing::HasSubstr(opening)) << version;
        // The first and the last occurrence coincide, so there is exactly one Switch: the quad
        // hidden in the LGR text gets it and the filtered triangle does not.
        EXPECT_EQ(text.find("Switch"), text.rfind("Switch")) << version;
        const NoxOwnedRep<Nox3DBagRep> back(NoxReadVrml(wrl));
        ASSERT_TRUE(back) << version;
        // Two quads of 2 triangles and the single triangle make 5, hidden or not. Without the
        // hidden quad 3 remain, which includes the filtered triangle, since its hiding is not
        // saved.
        EXPECT_EQ(TriangleCount(*back), 5) << version;
        EXPECT_EQ(ShownTriangleCount(*back), 3) << version;
    }
    NoxSetVrmlExportVersion(2);
}

TEST(VrmlTest, ATreeDeeperThanTheCallStackAndTheChildrenOfEveryLevelAreWritten) {
    const NoxTemporaryDirectory directory;
    const std::string wrl = directory.PathOf("deep.wrl");
    const std::uint32_t runs[] = {1};
    const auto triangle = [&] {
        return new NoxVizVertexBufferRep({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {}, {{0, 1, 2}}, runs);
    };
    NoxRep* deep = triangle();
    // Each pass wraps the tree so far in a new bag, so `deep` ends as the outermost of 50,000. A
    // writer that called itself once per level would risk running out of stack here.
    for (int level = 0; level < 50'000; ++level) {
        auto* const bag = new Nox3DBagRep;
        bag->AddChild(*deep);
        deep = bag;
    }
    const NoxOwnedRep<NoxRep> chain(deep);
    // Just the result of the write is checked; the second write below replaces this file.
    EXPECT_EQ(NoxWriteVrml(std::span(&deep, 1), nullptr, wrl, 1), 0);

    const NoxOwnedRep<Nox3DBagRep> levels(new Nox3DBagRep);
    levels->AddChild(*triangle());
    levels->AddChild(*triangle());
    // Puts the second triangle on a level other than the one set before writing. Both have to
    // reach the file all the same.
    levels->GetChildren()[1]->SetOwnSemanticLevel(2);
    NoxRep* const reps[] = {levels.get()};
    NoxRep::SetSemanticLevel(1);
    // The result is kept and asserted further down, because an ASSERT that failed here would leave
    // the test before the semantic level is set back.
    const int written = NoxWriteVrml(reps, nullptr, wrl, 1);
    // The writer may not leave the caller's level changed, whatever it does to reach the children
    // of other levels.
    EXPECT_EQ(NoxRep::GetSemanticLevel(), 1);
    NoxRep::SetSemanticLevel(NoxRep::kEverySemanticLevel);
    ASSERT_EQ(written, 0);
    const NoxOwnedRep<Nox3DBagRep> back(NoxReadVrml(wrl));
    ASSERT_TRUE(back);
    // One triangle from each child; a count of 1 would mean that the child on level 2 was left
    // out.
    EXPECT_EQ(TriangleCount(*back), 2);
}

} // namespace
