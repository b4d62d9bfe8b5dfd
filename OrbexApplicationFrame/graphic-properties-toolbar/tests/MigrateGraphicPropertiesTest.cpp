/*
 * Migrating packed graphic attributes into visual properties is tested here end to end through a
 * real model. A test packs values into the integers that the old attributes hold, writes them into
 * the model text that Open reads, and runs the migration command. It then reads the result back
 * through the printed properties, the show attribute and the presence of the old attribute. An
 * attribute that was taken over is gone afterwards, while one that could not be read or applied is
 * still there and the element keeps its look.
 */
#include "FrameTest.h"
#include "NoxGraphicAttribut.h"
#include "NoxIProperty.h"
#include "NoxIVisProperties.h"
#include "NoxPathElement.h"
#include "NoxVisDefaults.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using testing::HasSubstr;

constexpr unsigned kRed[] = {255, 0, 0};
constexpr unsigned kShownMode = 1;
constexpr unsigned kHiddenMode = 0;
constexpr unsigned kNeitherMode = 2;

// Splits a 64-bit value over two attributes: the low 32 bits go under the name itself and the high
// 32 bits under the name with a 1 appended. A value of 0x0000000500000007 under X gives "X=7
// X1=5".
std::string Halves(const char* name, std::uint64_t packed) {
    return std::string(name) + "=" + std::to_string(packed & 0xFFFFFFFF) + " " + name +
           "1=" + std::to_string(packed >> 32);
}

// The values differ from each other so that a mix-up shows: line type 3 and weight 2 come back as
// dashed=3 and weight=2.
std::string Lineic(unsigned showMode) {
    return std::to_string(NoxGraphicAttribut::PackLineic(kRed, 3, 2, true, showMode));
}

class MigrateGraphicProperties : public FrameTest {
protected:
    // Each attribute string lands at the end of its element's own line, so it has to be written as
    // name=value pairs. The axis starts out blue, which makes the red of a migrated attribute
    // visible. The plate is given no colour.
    void OpenWith(const std::string& axisAttributes, const std::string& plateAttributes = {}) {
        Open(R"(
            Part "Frame"
              Line "Axis" at=0,0,0 size=100,0,0 color=0,0,255 )" +
             axisAttributes + R"(
              Box "Plate" at=0,40,0 size=60,20,5 )" +
             plateAttributes);
    }

    // The path must lead to an element of the open model, since the leaf and its interface are
    // used without a check.
    bool HasOld(const char* path, const char* name) {
        return NoxQuery<NoxIProperty>(GetPath(path)->GetLeaf())->HasProperty(name);
    }

    // Starting from AlwaysHidden keeps a read that delivers nothing apart from the Shown and
    // Hidden that tests compare with.
    NoxShowAttribut ReadShow(const char* path) {
        NoxVisPropertiesValues values;
        NoxShowAttribut show = NoxShowAttribut::AlwaysHidden;
        NoxQuery<NoxIVisProperties>(GetPath(path)->GetLeaf())->GetPropertiesAtt(values, NoxVPShow);
        values.GetShowAttr(show);
        return show;
    }

    void Migrate() { Execute(".start NoxCmdMigrateGraphicProperties"); }
};

TEST_F(MigrateGraphicProperties, AnOldLineAttributeBecomesTheLinesPropertiesOnce) {
    OpenWith("LineicVisuAttr=" + Lineic(kShownMode));
    Migrate();
    const std::string shown = Execute(".show Frame/Axis");
    EXPECT_THAT(shown, HasSubstr("color=255,0,0"));
    EXPECT_THAT(shown, HasSubstr("dashed=3"));
    EXPECT_THAT(shown, HasSubstr("weight=2"));
    EXPECT_EQ(ReadShow("Frame/Axis"), ConvertFromShowMode(1));
    EXPECT_FALSE(HasOld("Frame/Axis", "LineicVisuAttr"));

    // Blue is set after the first run has removed the attribute. If a second run still applied the
    // old values, the axis would be red again.
    NoxVisPropertiesValues blue;
    blue.SetColor(0, 0, 255);
    NoxQuery<NoxIVisProperties>(GetPath("Frame/Axis")->GetLeaf())->SetPropertiesAtt(blue, NoxVPColor, NoxVPLine);
    Migrate();
    EXPECT_THAT(Execute(".show Frame/Axis"), HasSubstr("color=0,0,255")) << "a second run writes nothing";
}

// The plate carries two attributes that disagree, a mesh in mode 1 and an edge in mode 0, and the
// outcome is the show for mode 2, not that of whichever was read last. The axis has a single
// hidden attribute and simply follows it.
TEST_F(MigrateGraphicProperties, TheNotesOfSeveralAttributesDecideTheShow) {
    const std::uint64_t mesh = NoxGraphicAttribut::PackMesh(kRed, 100, 0, 0, true, kShownMode);
    const std::string edge = std::to_string(NoxGraphicAttribut::PackLineic(kRed, 2, 1, true, kHiddenMode));
    OpenWith("LineicVisuAttr=" + Lineic(kHiddenMode), Halves("MeshVisuAttr", mesh) + " EdgeVisuAttr=" + edge);
    Migrate();
    EXPECT_FALSE(HasOld("Frame/Plate", "EdgeVisuAttr"));
    EXPECT_EQ(ReadShow("Frame/Plate"), ConvertFromShowMode(2));
    EXPECT_EQ(ReadShow("Frame/Axis"), ConvertFromShowMode(0));
}

TEST_F(MigrateGraphicProperties, AnAttributeThatCannotBeReadWholeStaysAsItIs) {
    const std::uint64_t mesh = NoxGraphicAttribut::PackMesh(kRed, 100, 0, 0, true, kShownMode);
    // Both attributes are broken in different ways: one is text where a number belongs, the other
    // is a mesh value without its upper half.
    OpenWith("LineicVisuAttr=\"red\"", "MeshVisuAttr=" + std::to_string(mesh & 0xFFFFFFFF));
    Migrate();
    EXPECT_TRUE(HasOld("Frame/Axis", "LineicVisuAttr"));
    EXPECT_TRUE(HasOld("Frame/Plate", "MeshVisuAttr"));
    // The grey shows that not even the red of the half that is present was applied.
    EXPECT_THAT(Execute(".show Frame/Plate"), HasSubstr("color=128,128,128"));
    EXPECT_EQ(ReadShow("Frame/Axis"), NoxShowAttribut::Shown);
}

TEST_F(MigrateGraphicProperties, AnAttributeWhoseWritesAreRefusedStaysAndChangesNothing) {
    // A line has no point geometry to take a point attribute, which would make it unpickable.
    const std::string point = std::to_string(NoxGraphicAttribut::PackLineic(kRed, 2, 0, false, kHiddenMode));
    // The packed value asks for hidden and not pickable, so a partial application would show in
    // one of the two checks below.
    OpenWith("PointVisuAttr=" + point);
    Migrate();
    EXPECT_TRUE(HasOld("Frame/Axis", "PointVisuAttr"));
    EXPECT_EQ(ReadShow("Frame/Axis"), NoxShowAttribut::Shown);
    EXPECT_THAT(Execute(".show Frame/Axis"), HasSubstr("pickable=1"));
}

// No model is opened before the command runs. It has to get through without a failed check.
TEST_F(MigrateGraphicProperties, WithoutADocumentThereIsNothingToMigrate) {
    Migrate();
    EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
}

TEST_F(MigrateGraphicProperties, AnAssemblyImposesWhatItsAttributeAnswersAndNeitherModeLeavesItsShow) {
    // Mode 2 leaves the show alone, so the kit, opened as hidden, must still be hidden at the end.
    const std::uint64_t kit = NoxGraphicAttribut::PackMesh(kRed, 200, 0, 0, true, kNeitherMode);
    Open(R"(
        Part "Frame"
          Assembly "Kit" hidden )" +
         Halves("AsmVisuAttr", kit) + R"(
            Box "Plate" size=60,20,5 color=0,0,255)");
    Migrate();
    EXPECT_FALSE(HasOld("Frame/Kit", "AsmVisuAttr"));
    NoxVisPropertiesValues values;
    // The values are read for the assembly geometry, where its imposed colour and opacity are
    // found along with their inheritance flags.
    NoxQuery<NoxIVisProperties>(GetPath("Frame/Kit")->GetLeaf())->GetPropertiesAtt(values, NoxVPAll, NoxVPAssembly);
    unsigned red = 0, green = 0, blue = 0, opacity = 0;
    ASSERT_EQ(values.GetColor(red, green, blue), S_OK);
    EXPECT_EQ(red, 255U);
    ASSERT_EQ(values.GetOpacity(opacity), S_OK);
    EXPECT_EQ(opacity, 200U);
    std::string flags;
    for (const NoxVisPropertyType type : {NoxVPColor, NoxVPOpacity, NoxVPLineType, NoxVPWidth}) {
        // Starting at 9 makes a flag that was never filled in visible in the string, which
        // otherwise consists of 0 and 1. The digits follow the order of the loop: colour, opacity,
        // line type, width.
        unsigned flag = 9;
        values.GetInheritance(type, flag);
        flags += std::to_string(flag);
    }
    EXPECT_EQ(flags, "1100") << "a line type and a width that the attribute does not answer are not imposed";
    EXPECT_EQ(ReadShow("Frame/Kit"), NoxShowAttribut::Hidden);
}

TEST_F(MigrateGraphicProperties, AValueThatTheAttributeDoesNotAnswerIsNotWritten) {
    // A null colour and an opacity of 0 make an attribute that has neither to give. It still
    // counts as migrated and is removed, but the green of the kit and the blue of the plate have
    // to survive.
    const std::uint64_t colourless = NoxGraphicAttribut::PackMesh(nullptr, 0, 0, 0, true, kShownMode);
    Open(R"(
        Part "Frame"
          Assembly "Kit" color=0,255,0 )" +
         Halves("AsmVisuAttr", colourless) + R"(
            Box "Plate" size=60,20,5 color=0,0,255 )" +
         Halves("MeshVisuAttr", colourless));
    Migrate();
    EXPECT_FALSE(HasOld("Frame/Kit", "AsmVisuAttr"));
    EXPECT_FALSE(HasOld("Frame/Kit/Plate", "MeshVisuAttr"));
    const std::string plate = Execute(".show Frame/Kit/Plate");
    EXPECT_THAT(plate, HasSubstr("color=0,0,255"));
    EXPECT_THAT(plate, HasSubstr("opacity=255")) << "no opacity is no transparency";
    EXPECT_THAT(Execute(".show Frame/Kit"), HasSubstr("color=0,255,0"));
}

TEST_F(MigrateGraphicProperties, AMeshTakesItsTwoHalves) {
    const std::uint64_t mesh = NoxGraphicAttribut::PackMesh(kRed, 100, 0, 0, true, kShownMode);
    OpenWith({}, Halves("MeshVisuAttr", mesh));
    Migrate();
    const std::string shown = Execute(".show Frame/Plate");
    EXPECT_THAT(shown, HasSubstr("color=255,0,0"));
    EXPECT_THAT(shown, HasSubstr("opacity=100"));
    // The second half has to go as well, or a stray upper word would stay behind on the element.
    EXPECT_FALSE(HasOld("Frame/Plate", "MeshVisuAttr1"));
}

// The argument alone decides: with On the switch reads 1, and the same command without an argument
// puts it back to 0.
TEST_F(MigrateGraphicProperties, TheDefaultPropertiesSwitchIsOnWithAnArgument) {
    OpenWith({});
    Execute(".start NoxCmdDefaultVPActivation On");
    EXPECT_EQ(NoxGetDefaultVPActivation(), 1);
    Execute(".start NoxCmdDefaultVPActivation");
    EXPECT_EQ(NoxGetDefaultVPActivation(), 0);
}

} // namespace
