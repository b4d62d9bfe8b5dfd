#include "FrameTest.h"
#include "ModelObject.h"
#include "NoxCSO.h"
#include "NoxCmdWorkshop.h"
#include "NoxColorAndDashedAndWeightFrame.h"
#include "NoxDefaultColors.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgCombo.h"
#include "NoxDlgDialog.h"
#include "NoxDlgRangedValue.h"
#include "NoxEditorManager.h"
#include "NoxFrmEditor.h"
#include "NoxFrmWindow.h"
#include "NoxGPFrame.h"
#include "NoxGraphicPropertiesEditor.h"
#include "NoxIGraphicProperties.h"
#include "NoxIProperty.h"
#include "NoxIVisProperties.h"
#include "NoxPixelImage.h"
#include "NoxRecord.h"
#include "NoxRegistration.h"
#include "NoxSettingRepository.h"
#include "NoxVisDefaults.h"
#include "NoxXSO.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

namespace {

using testing::HasSubstr;
using testing::Not;

/// Three solids, and the Properties dialog on the Graphic tab of those that a test selects.
class GraphicTab : public FrameTest {
protected:
    // The three colours differ and only Yellow is unpickable, so selecting all of them gives a
    // mixed colour and a mixed pick check. The solids are 60 apart and 30 wide, which leaves each
    // one pixels of its own for the tests that read the picture.
    GraphicTab() {
        Open(R"(
            Part "Root"
              Box "Red" at=-60,0,0 size=30,30,30 color=255,0,0 Holes=1
              Box "Green" at=0,0,0 size=30,30,30 color=0,255,0 Holes=1
              Sphere "Yellow" at=60,0,0 size=30,30,30 color=255,255,0 unpickable Holes=1)");
    }

    /// Selected in the tree, since an object that cannot be picked cannot be clicked in the viewer. No object names
    /// the Graphic tab as its own page: "More" adds it.
    void OpenOn(std::initializer_list<const char*> paths) {
        // The first click has no modifier and starts the selection; the later ones hold Control,
        // so that they add to it instead of replacing it.
        bool first = true;
        for (const char* const path : paths) {
            ClickNode(path, first ? 0 : kControl);
            first = false;
        }
        OpenAgain();
    }
    // Opens the dialog on whatever is selected now, so a test can call it again after OK or Cancel
    // without clicking the objects anew. "More" is pressed only when the dialog does not come up
    // on the Graphic page by itself.
    void OpenAgain() {
        Start("OpenProperty");
        if (GetWidget("PropertiesEditor").GetValueText() != NoxUnicodeString("Graphic")) {
            PressWidget("More/More");
            SetWidget("PropertiesEditor", "Graphic");
        }
    }

    std::string Show(const char* path) { return Execute(std::string(".show ") + path); }
    int Sensitivity(std::string_view widget) { return static_cast<int>(GetWidget(widget).GetSensitivity()); }
    NoxDlgCombo& Combo(std::string_view widget) { return *NoxCast<NoxDlgCombo>(&GetWidget(widget)); }
    std::size_t UndoCount() { return GetEditor().GetNoEngine()->GetUndoCount(); }

    // Asks the leaf object itself, not the tab. The return codes are not looked at: if no style is
    // delivered, the answer is the zero-initialised one.
    NoxRenderingStyle RenderingStyle(const char* path) {
        NoxVisPropertiesValues values;
        NoxQuery<NoxIVisProperties>(GetPath(path)->GetLeaf())->GetPropertiesAtt(values, NoxVPRenderingStyle);
        NoxRenderingStyle style{};
        values.GetRenderingStyle(style);
        return style;
    }

    // Finds the open tab among the manager's editors, which are counted from 1, so the loop runs
    // up to and including their number. It throws when there is none, since a reference cannot be
    // null. The reference does not keep the editor alive; use it only while the dialog is open.
    static NoxGraphicPropertiesEditor& Editor() {
        NoxEditorManager* const manager = NoxEditorManager::GetEditorManager();
        for (int index = 1; index <= manager->GetEditorNbr(); ++index) {
            if (auto* const editor = NoxCast<NoxGraphicPropertiesEditor>(manager->GetEditor(index).get())) {
                return *editor;
            }
        }
        throw std::logic_error("no Graphic tab");
    }

    /// What the picture shows at a place, with nothing selected.
    NoxRGBA Drawn(NoxPixel place) {
        // A selected object may be drawn in the highlight colour, so the selection is emptied
        // before the snapshot. A test that still needs its selection must make it again
        // afterwards.
        GetEditor().GetCSO()->Empty();
        const NoxHandle<NoxPixelImage> picture = GetWindow().TakeSnapshot();
        // The row is flipped, because the picture and the pixel count their rows from opposite
        // ends: in a picture 600 high, y = 10 is read from row 589.
        return picture->GetPixel(place.x, picture->GetHeight() - 1 - place.y);
    }
    /// Whether that channel is well above the two others.
    static bool IsMostly(NoxRGBA color, std::uint8_t NoxRGBA::*channel) {
        constexpr int kMargin = 40;
        // The sums are computed as int, so adding the margin to an 8-bit channel cannot wrap
        // round. For blue, (0, 0, 200) passes, while (170, 0, 200) fails, as 170 + 40 is not below
        // 200. The margin leaves room for the shading of the solid.
        return std::ranges::all_of(std::array{&NoxRGBA::red, &NoxRGBA::green, &NoxRGBA::blue}, [&](auto other) {
            return other == channel || color.*other + kMargin < color.*channel;
        });
    }
};

TEST_F(GraphicTab, ThreeSolidsTakeOneColourAsOneStepAndUndoGivesEachItsOwn) {
    const NoxPixel red = GetPixel("Root/Red");
    const NoxPixel green = GetPixel("Root/Green");
    OpenOn({"Root/Red", "Root/Green", "Root/Yellow"});
    EXPECT_EQ(GetWidget("PropertiesEditor").GetValueText(), NoxUnicodeString("Graphic"));
    EXPECT_EQ(Sensitivity("CTFrame/NoxVisComboColor"), static_cast<int>(NoxDialog::Sensitivity::Mixed));
    EXPECT_EQ(Sensitivity("CSFrame"), static_cast<int>(NoxDialog::Sensitivity::Insensitive));
    EXPECT_EQ(Sensitivity("PickCheckButton"), static_cast<int>(NoxDialog::Sensitivity::Mixed));

    // Counted once the dialog is open, so that the difference below comes from the edits and OK
    // alone: two widgets changed on three objects must still make a single step.
    const std::size_t before = UndoCount();
    SetWidget("CTFrame/NoxVisComboColor", "Blue");
    SetWidget("PickCheckButton", "off");
    PressWidget("NoxPropertyDialog/OK");
    for (const char* const path : {"Root/Red", "Root/Green", "Root/Yellow"}) {
        EXPECT_THAT(Show(path), HasSubstr("color=0,0,255")) << path;
        EXPECT_THAT(Show(path), HasSubstr("pickable=0")) << path;
    }
    // This is not the tab's own combo but the one under ChangeColor, which must show the new
    // colour too once OK has returned.
    EXPECT_EQ(Combo("ChangeColor/NoxVisComboColor").GetField(), NoxUnicodeString("Blue"));
    EXPECT_TRUE(IsMostly(Drawn(red), &NoxRGBA::blue));
    // An assertion and not an expectation, because with another number of steps the Undo below
    // would take back something else and the checks after it would mean nothing.
    ASSERT_EQ(UndoCount(), before + 1);

    Undo();
    EXPECT_THAT(Show("Root/Red"), HasSubstr("color=255,0,0"));
    EXPECT_THAT(Show("Root/Green"), HasSubstr("color=0,255,0"));
    EXPECT_THAT(Show("Root/Yellow"), HasSubstr("color=255,255,0"));
    EXPECT_THAT(Show("Root/Red"), HasSubstr("pickable=1"));
    // Yellow was unpickable from the start, so undo gives it 0 where Red gets 1: each object gets
    // back its own value, not a common one.
    EXPECT_THAT(Show("Root/Yellow"), HasSubstr("pickable=0"));
    EXPECT_TRUE(IsMostly(Drawn(red), &NoxRGBA::red));
    EXPECT_TRUE(IsMostly(Drawn(green), &NoxRGBA::green));

    Redo();
    for (const char* const path : {"Root/Red", "Root/Green", "Root/Yellow"}) {
        EXPECT_THAT(Show(path), HasSubstr("color=0,0,255")) << path;
        EXPECT_THAT(Show(path), HasSubstr("pickable=0")) << path;
    }
    EXPECT_TRUE(IsMostly(Drawn(green), &NoxRGBA::blue));
}

// The values come as 1, 2, 1. The last equals the first, so a combination that only compared the
// newest value with the first would fall back to S_OK. The second round has the middle object
// report a mixed value by itself, which must stick in the same way.
TEST(GraphicTabCombined, ValuesThatDifferStayMixedWhenALaterObjectAgreesWithTheFirst) {
    for (const HRESULT second : {S_OK, kNoxVisMixed}) {
        NoxGraphicPropertiesEditor::Combined combined;
        combined.Combine(S_OK, 1);
        combined.Combine(second, 2);
        combined.Combine(S_OK, 1);
        EXPECT_EQ(combined.code, kNoxVisMixed) << second;
    }
}

TEST_F(GraphicTab, AnUntouchedOrEqualValueIsNotWritten) {
    OpenOn({"Root/Red"});
    EXPECT_EQ(Sensitivity("CTFrame/NoxVisComboColor"), static_cast<int>(NoxDialog::Sensitivity::Sensitive));
    // The box already is 255,0,0, so this choice equals what is shown. OK still adds a step to the
    // undo list, and undoing it leaves the colour as it was.
    SetWidget("CTFrame/NoxVisComboColor", "Red");
    const std::size_t before = UndoCount();
    PressWidget("NoxPropertyDialog/OK");
    EXPECT_THAT(Show("Root/Red"), HasSubstr("color=255,0,0"));
    EXPECT_EQ(UndoCount(), before + 1) << "the step is there, and undoes nothing";
    Undo();
    EXPECT_THAT(Show("Root/Red"), HasSubstr("color=255,0,0"));
}

TEST_F(GraphicTab, WithTheSaveCheckTheValuesShownBecomeTheDefaultsOfTheirGeometry) {
    // The check is offered only while a record is replayed, in a part design workbench.
    NoxCmdWorkshop* const workshop = NoxCmdWorkshop::GetCurrent();
    workshop->AddWorkbench(NoxNew<NoxCmdWorkbench>("PartDesign"));
    ASSERT_EQ(workshop->SetCurrentWorkbench("PartDesign"), S_OK);
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Replay);
    OpenOn({"Root/Red", "Root/Green"});
    // The replay mode is needed only while the tab is being built. It goes off before the edits,
    // and the check that was offered stays usable.
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Off);
    SetWidget("SaveButton", "on");
    SetWidget("CTFrame/NoxVisComboColor", "Blue");
    PressWidget("NoxPropertyDialog/OK");
    EXPECT_EQ(NoxGetGeometryDefaults(NoxVPMesh).color, 0x0000FFU);
    // The box is opaque, yet the default is 0 and not 255: this field takes the slider's
    // transparency as it stands, without turning it into an opacity.
    EXPECT_EQ(NoxGetGeometryDefaults(NoxVPMesh).opacity, 0U) << "the transparency shown, as the store has it";
    const NoxSettingRepository* const saved = NoxSettingRepository::GetRepository("DefaultColors");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->ReadSettingOr("Mesh.Color", 0U), 0x0000FFU);

    // White serves as a marker. It differs from the blue saved before and from the red chosen
    // next, so a default written without the check would be noticed.
    NoxSetColor(NoxVPMesh, 255, 255, 255);
    OpenAgain();
    SetWidget("CTFrame/NoxVisComboColor", "Red");
    PressWidget("NoxPropertyDialog/OK");
    EXPECT_EQ(NoxGetGeometryDefaults(NoxVPMesh).color, 0xFFFFFFU) << "without the check nothing becomes a default";
}

// The slider runs against the stored opacity: it shows 255 minus the opacity, so an opaque box
// stands at 0.
TEST_F(GraphicTab, TheSliderShowsTransparencyAndWithoutTheModeOnlyHalf) {
    OpenOn({"Root/Red"});
    auto& slider = *NoxCast<NoxDlgSlider>(&GetWidget("TransparencySlider"));
    EXPECT_EQ(slider.GetValue(), 0.0F);
    PressWidget("NoxPropertyDialog/Cancel");

    NoxVisPropertiesValues opacity;
    opacity.SetOpacity(190);
    // Written straight to the object while no dialog is open, so the next opening has to read it:
    // 255 - 190 = 65.
    NoxQuery<NoxIVisProperties>(GetPath("Root/Red")->GetLeaf())->SetPropertiesAtt(opacity, NoxVPOpacity, NoxVPMesh);
    OpenAgain();
    // The slider is looked up again, because the reference taken above belongs to the dialog that
    // was cancelled.
    EXPECT_EQ(NoxCast<NoxDlgSlider>(&GetWidget("TransparencySlider"))->GetValue(), 65.0F);
    PressWidget("NoxPropertyDialog/Cancel");

    // The mode must be off before the tab opens, since a slider gets its number of steps when it
    // is created. The right end then counts as a transparency of 128, so the opacity written is
    // 255 - 128 = 127. The mode is global and is therefore switched on again for the tests that
    // follow.
    NoxSetTransparencyMode(0);
    OpenAgain();
    SetWidget("TransparencySlider", "255");
    PressWidget("NoxPropertyDialog/OK");
    NoxSetTransparencyMode(1);
    EXPECT_THAT(Show("Root/Red"), HasSubstr("opacity=127"));
}

// One choice in the combo must reach both selected solids, not just the first.
TEST_F(GraphicTab, ALayerChosenIsWrittenToEveryObject) {
    OpenOn({"Root/Red", "Root/Green"});
    SetWidget("LayerComboEditProperties", "5");
    PressWidget("NoxPropertyDialog/OK");
    EXPECT_THAT(Show("Root/Red"), HasSubstr("layer=5"));
    EXPECT_THAT(Show("Root/Green"), HasSubstr("layer=5"));
}

// Undo is checked on the first object and redo on the second, so the two together show that a step
// covers the whole selection. The solids start with the style None, which is what undo has to
// bring back.
TEST_F(GraphicTab, ARenderingStyleWrittenIsUndoneAndRedone) {
    OpenOn({"Root/Red", "Root/Green"});
    SetWidget("RenderingStyleComboEditProperties/ComboRenderingStyle", "Edges");
    PressWidget("NoxPropertyDialog/OK");
    EXPECT_EQ(RenderingStyle("Root/Red"), NoxRenderingStyle::Edge);
    Undo();
    EXPECT_EQ(RenderingStyle("Root/Red"), NoxRenderingStyle::None);
    Redo();
    EXPECT_EQ(RenderingStyle("Root/Green"), NoxRenderingStyle::Edge);
}

TEST_F(GraphicTab, AfterACancelTheDiscardedChangeIsNotWrittenAndANewOneIsUndoable) {
    OpenOn({"Root/Red", "Root/Green"});
    SetWidget("CTFrame/NoxVisComboColor", "Blue");
    // As the dialog does when the user answers No to its warning, and goes on.
    NoxListValNoxBaseUnknown_var paths;
    // Called on the editor directly, with an empty list, while the dialog stays open. The Apply
    // that follows must find nothing left to write, although Blue had been chosen.
    Editor().CancelModification(paths);
    PressWidget("NoxPropertyDialog/Apply");
    EXPECT_THAT(Show("Root/Red"), HasSubstr("color=255,0,0"));
    EXPECT_THAT(Show("Root/Green"), HasSubstr("color=0,255,0"));

    // The same colour as the discarded one must count as a fresh change. The undo after it also
    // shows that the values from before were recorded for this change: each box returns to its own
    // colour.
    SetWidget("CTFrame/NoxVisComboColor", "Blue");
    PressWidget("NoxPropertyDialog/OK");
    EXPECT_THAT(Show("Root/Green"), HasSubstr("color=0,0,255"));
    Undo();
    EXPECT_THAT(Show("Root/Red"), HasSubstr("color=255,0,0"));
    EXPECT_THAT(Show("Root/Green"), HasSubstr("color=0,255,0"));
}

} // namespace

namespace {

/// Boxes of an older kind, known through the older mesh interface alone, and one of today's.
class OlderTab : public GraphicTab {
protected:
    // The base constructor has already opened its solids under a part that is also called "Root".
    // That document is closed first, so that the paths lead to the boxes made here.
    OlderTab() {
        Execute(".close");
        Open(R"(
            Part "Root"
              OlderBox "First" at=-60,0,0 size=30,30,30 color=255,0,0 Holes=1
              OlderBox "Second" at=0,0,0 size=30,30,30 color=0,255,0 opacity=128 Holes=1)");
    }
};

TEST_F(OlderTab, TheFirstObjectDecidesWhatIsShownAndOneChangeWritesAllValuesOfItsKind) {
    const NoxPixel second = GetPixel("Root/Second");
    OpenOn({"Root/First", "Root/Second"});
    EXPECT_EQ(Combo("CTFrame/NoxVisComboColor").GetField(), NoxUnicodeString("Red"));
    // The two colours differ, yet the combo is Sensitive and not Mixed as it is for newer solids:
    // with the older interface the first object's values stand for all.
    EXPECT_EQ(Sensitivity("CTFrame/NoxVisComboColor"), static_cast<int>(NoxDialog::Sensitivity::Sensitive));
    EXPECT_EQ(Sensitivity("CDWEdgeFrame"), static_cast<int>(NoxDialog::Sensitivity::Insensitive));

    // The page shows First's opaque state while Second has 128. An Apply without an edit must
    // leave that alone; only after the colour changes is the whole set of shown values written,
    // which takes Second from 128 to 255.
    PressWidget("NoxPropertyDialog/Apply");
    EXPECT_THAT(Show("Root/Second"), HasSubstr("opacity=128")) << "nothing differs from what is shown";
    SetWidget("CTFrame/NoxVisComboColor", "Blue");
    SetWidget("LayerComboEditProperties", "5");
    PressWidget("NoxPropertyDialog/OK");
    EXPECT_THAT(Show("Root/First"), HasSubstr("color=0,0,255"));
    EXPECT_THAT(Show("Root/Second"), HasSubstr("color=0,0,255"));
    EXPECT_THAT(Show("Root/Second"), HasSubstr("layer=5")) << "a layer is set on the path, whatever the object";
    EXPECT_THAT(Show("Root/Second"), HasSubstr("opacity=255")) << "the transparency shown, the first one's";
    EXPECT_EQ(Combo("ChangeColor/NoxVisComboColor").GetField(), NoxUnicodeString("Blue"));
    EXPECT_TRUE(IsMostly(Drawn(second), &NoxRGBA::blue));

    Undo();
    EXPECT_THAT(Show("Root/Second"), HasSubstr("color=0,0,255")) << "the older interfaces keep no undo";
}

/// A plate of a kind older still: it has no NoxIVisProperties at all, and its faces and its edges each have an older
/// interface of their own, so each has its own colour.
class OlderPlate final : public NoxIProperty {
    NOX_CLASS(OlderPlate, NoxBaseUnknown, NoxIProperty);

    // The late type is the name under which the extensions are bound further down. It must match
    // the string given there, or the plate has neither faces nor edges.
    OlderPlate() { SetLateType("OlderPlate"); }
    bool HasProperty(std::string_view /*name*/) override { return false; }
    CORBAAny GetPropertyValue(std::string_view /*name*/) override { return {}; }
    void RemoveProperty(std::string_view /*name*/) override {}
};

// Holds the colour and the plain answers that both adapters share. Its methods are not virtual and
// it does not derive from the interfaces, so it cannot implement their methods as a sibling base;
// that is why each adapter overrides them and forwards here.
class PlateGeometry : public NoxExtensionAdapter {
public:
    int GetShow() { return NoxIGraphicProperties::kShown; }
    void SetShow(int /*show*/) {}
    void SetPick(int /*pick*/) {}
    void GetColor(int& red, int& green, int& blue) { std::tie(red, green, blue) = color; }
    void SetColor(int red, int green, int blue) { color = {red, green, blue}; }

    // One per adapter, so writing the faces cannot change the edges of the same plate.
    std::tuple<int, int, int> color;
};

// The faces of the plate, red at first and always opaque: a written opacity is dropped, so only
// the colour tells whether the tab has written here.
class PlateFaces final : public PlateGeometry, public NoxIMeshGraphicProperties {
    NOX_CLASS(PlateFaces, NoxExtensionAdapter, NoxIMeshGraphicProperties);

    PlateFaces() { color = {255, 0, 0}; }
    int GetShow() override { return PlateGeometry::GetShow(); }
    void SetShow(int show) override { PlateGeometry::SetShow(show); }
    void SetPick(int pick) override { PlateGeometry::SetPick(pick); }
    void GetColor(int& red, int& green, int& blue) override { PlateGeometry::GetColor(red, green, blue); }
    void SetColor(int red, int green, int blue) override { PlateGeometry::SetColor(red, green, blue); }
    unsigned GetOpacity() override { return NoxVisPropertiesValues::kOpaque; }
    void SetOpacity(unsigned /*opacity*/) override {}
};

// The edges of the plate, green at first to tell them from the faces. The line type is kept when
// written, while the width stays 1.
class PlateEdges final : public PlateGeometry, public NoxIEdgeGraphicProperties {
    NOX_CLASS(PlateEdges, NoxExtensionAdapter, NoxIEdgeGraphicProperties);

    PlateEdges() { color = {0, 255, 0}; }
    int GetShow() override { return PlateGeometry::GetShow(); }
    void SetShow(int show) override { PlateGeometry::SetShow(show); }
    void SetPick(int pick) override { PlateGeometry::SetPick(pick); }
    void GetColor(int& red, int& green, int& blue) override { PlateGeometry::GetColor(red, green, blue); }
    void SetColor(int red, int green, int blue) override { PlateGeometry::SetColor(red, green, blue); }
    unsigned GetLineType() override { return lineType; }
    unsigned GetWidth() override { return 1; }
    void SetLineType(unsigned value) override { lineType = value; }
    void SetWidth(unsigned /*width*/) override {}

    unsigned lineType = 1;
};

} // namespace

// These bindings let a lookup by interface on the plate reach a different adapter for each kind:
// the mesh interface leads to the faces, the edge interface to the edges.
NOX_BIND_DATA_EXTENSION(NoxIMeshGraphicProperties, PlateFaces, "OlderPlate");
NOX_BIND_DATA_EXTENSION(NoxIEdgeGraphicProperties, PlateEdges, "OlderPlate");

namespace {

TEST_F(GraphicTab, AnObjectWithoutNewerPropertiesIsReadAndWrittenKindByKindThroughItsOlderInterfaces) {
    const auto plate = NoxNew<OlderPlate>();
    // The plate is never inserted into the part, so there is no tree node to click. The path is
    // put together by hand and added to the selection, and the dialog is opened on that.
    GetEditor().GetCSO()->AddElement(
        NoxNew<NoxPathElement>(std::initializer_list<NoxBaseUnknown*>{GetPath("Root")->GetLeaf(), plate.get()}).get());
    OpenAgain();
    EXPECT_EQ(Combo("CTFrame/NoxVisComboColor").GetField(), NoxUnicodeString("Red"));
    EXPECT_EQ(Combo("CDWEdgeFrame/NoxVisComboColor").GetField(), NoxUnicodeString("Green"));

    SetWidget("CTFrame/NoxVisComboColor", "Blue");
    PressWidget("NoxPropertyDialog/OK");
    // These are the adapters that belong to this plate, so their colours are what the tab has
    // written through the interfaces.
    auto& faces = plate->GetExtension<PlateFaces>();
    auto& edges = plate->GetExtension<PlateEdges>();
    EXPECT_EQ(faces.color, std::tuple(0, 0, 255));
    EXPECT_EQ(edges.color, std::tuple(0, 255, 0)) << "the edges keep their own colour";
    // Root is the upper element of the selected path. The change must go to the leaf and not to
    // the part that leads to it.
    EXPECT_THAT(Show("Root"), Not(HasSubstr("color=0,0,255"))) << "nor is the part above written";
}

} // namespace

namespace {

/// An assembly that imposes its colour on the box inside it.namespace {

/// An assembly that imposes its colour on the box inside it.
class AssemblyTab : public GraphicTab {
protected:
    // Closes the base fixture's document first, as its part is called "Root" too. Kit imposes its
    // colour alone, and Inner has a different one of its own.
    AssemblyTab() {
        Execute(".close");
        Open(R"(
            Part "Root"
              Box "Solid" at=-60,0,0 size=30,30,30 color=255,0,0 Holes=1
              Assembly "Kit" at=40,0,0 color=0,255,0 impose=color
                Box "Inner" size=30,30,30 color=12,34,56 Holes=1)");
    }

    // Gives one digit each for colour, opacity, line type and width, in that order: "1000" means
    // that only the colour is imposed. A 9 would show that the flag was never filled in, which
    // neither 0 nor 1 could tell.
    std::string Inheritance(const char* path) {
        NoxVisPropertiesValues values;
        NoxQuery<NoxIVisProperties>(GetPath(path)->GetLeaf())
            ->GetPropertiesAtt(values, NoxVPInheritance, NoxVPAssembly);
        std::string flags;
        for (const NoxVisPropertyType type : {NoxVPColor, NoxVPOpacity, NoxVPLineType, NoxVPWidth}) {
            unsigned flag = 9;
            values.GetInheritance(type, flag);
            flags += std::to_string(flag);
        }
        return flags;
    }
};

TEST_F(AssemblyTab, TheFirstAssemblyTakesThePageAndItsNoneLineDropsTheInheritance) {
    // The solid is selected first on purpose: the assembly must take the page all the same, and
    // the solid is then left out of the edit.
    OpenOn({"Root/Solid", "Root/Kit"});
    EXPECT_TRUE(GetWidget("NoxGraphicPropertiesAsmFrame").IsShown());
    EXPECT_FALSE(GetWidget("NoxGraphicPropertiesFrame").IsShown());
    EXPECT_EQ(Combo("CDWFrame/NoxVisComboColor").GetField(), NoxUnicodeString("Green"));
    EXPECT_EQ(Inheritance("Root/Kit"), "1000");

    // None takes away the imposing and not the colour: Kit keeps 0,255,0 while its flags go from
    // "1000" to "0000".
    SetWidget("CDWFrame/NoxVisComboColor", "None");
    PressWidget("NoxPropertyDialog/OK");
    EXPECT_THAT(Show("Root/Kit"), HasSubstr("color=0,255,0"));
    EXPECT_THAT(Show("Root/Solid"), HasSubstr("color=255,0,0")) << "dropped by the assembly";
    EXPECT_EQ(Inheritance("Root/Kit"), "0000");

    Undo();
    EXPECT_EQ(Inheritance("Root/Kit"), "1000");
    Redo();
    EXPECT_EQ(Inheritance("Root/Kit"), "0000");
}

/// An assembly of an older kind, whose values are reached through the older assembly interface alone. It imposes its
/// colour as that interface writes it, 0, and counts the writes of its values. Its store of newer properties sends
/// every reader to that interface.
class OlderAssembly final : public orbex::ModelObject, public NoxIAsmGraphicProperties {
    NOX_CLASS(OlderAssembly, orbex::ModelObject, NoxIAsmGraphicProperties);

    // The alias is the name by which the assembly is found once it is inserted, as in
    // "Root/Older".
    OlderAssembly() : ModelObject({NoxVPAssembly}) { SetAlias("Older"); }

    // This answer is what sends a reader of the newer properties on to the older assembly
    // interface.
    HRESULT HasGeometry(NoxVisGeomType /*geometry*/) override { return kNoxVisUseOlderInterfaces; }
    int GetShow() override { return kShown; }
    void SetShow(int /*show*/) override {}
    void SetPick(int /*pick*/) override {}
    void GetColor(int& red, int& green, int& blue) override { std::tie(red, green, blue) = color; }
    // The form without an inheritance passes on the present one, so it cannot drop an imposed
    // colour by accident. It is counted once, by the form it calls.
    void SetColor(int red, int green, int blue) override { SetColor(red, green, blue, colorInheritance); }
    void SetColor(int red, int green, int blue, int inheritance) override {
        color = {red, green, blue};
        colorInheritance = inheritance;
        ++writes;
    }
    int GetColorInheritance() override { return colorInheritance; }
    // The comma makes two steps of one return: the inheritance is set to kNotImposed, then 1 is
    // returned as the line type.
    unsigned GetLineType(int& inheritance) override { return inheritance = kNotImposed, 1; }
    void SetLineType(unsigned /*lineType*/, int /*inheritance*/) override { ++writes; }
    unsigned GetWidth(int& inheritance) override { return inheritance = kNotImposed, 1; }
    void SetWidth(unsigned /*width*/, int /*inheritance*/) override { ++writes; }
    unsigned GetOpacity() override { return NoxVisPropertiesValues::kOpaque; }
    void SetOpacity(unsigned /*opacity*/) override { ++writes; }

    std::tuple<int, int, int> color{0, 255, 0};
    // The two interfaces write this flag in opposite senses: imposed is 0 here, but 1 among the
    // newer flags that Inheritance reads. Code that passes a value from one to the other has to
    // turn it round.
    int colorInheritance = kImposed;
    // Counts the writes of colour, line type, width and opacity; SetShow and SetPick are not
    // counted.
    int writes = 0;
};

TEST_F(AssemblyTab, AnOlderAssemblyKeepsItsImposedColourOnAnUntouchedPageAndUndoRestoresIt) {
    const auto older = NoxNew<OlderAssembly>();
    // Unlike the plate, the assembly becomes a real child of the part, so that GetPath can find
    // it. Without that the lines below have no path to select.
    ASSERT_TRUE(NoxCast<orbex::ModelObject>(GetPath("Root")->GetLeaf())->InsertChild(older));
    GetEditor().GetCSO()->AddElement(GetPath("Root/Older").get());
    OpenAgain();
    EXPECT_TRUE(GetWidget("NoxGraphicPropertiesAsmFrame").IsShown());
    EXPECT_EQ(Combo("CDWFrame/NoxVisComboColor").GetField(), NoxUnicodeString("Green")) << "imposed, so shown";
    PressWidget("NoxPropertyDialog/OK");
    // An OK on an untouched page must not even write equal values back, which the colour alone
    // could not show; hence the counter.
    EXPECT_EQ(older->writes, 0);
    EXPECT_EQ(older->colorInheritance, OlderAssembly::kImposed);

    OpenAgain();
    SetWidget("CDWFrame/NoxVisComboColor", "Blue");
    PressWidget("NoxPropertyDialog/OK");
    EXPECT_EQ(older->color, std::tuple(0, 0, 255));
    EXPECT_EQ(older->colorInheritance, OlderAssembly::kImposed);
    // Here undo does work through an older interface, unlike for the older boxes above, and redo
    // has to bring back the inheritance together with the colour.
    Undo();
    EXPECT_EQ(older->color, std::tuple(0, 255, 0));
    Redo();
    EXPECT_EQ(older->color, std::tuple(0, 0, 255));
    EXPECT_EQ(older->colorInheritance, OlderAssembly::kImposed);
}

TEST_F(GraphicTab, AHighlightedFaceIsHighlightedAsItsSolidButIsItselfWhatTheTabExamines) {
    Open(R"(
        Part "Top"
          Box "Cube" size=30,30,30 color=0,0,255 topology)");
    const NoxHandle<NoxPathElement> face = GetPath("Top/Cube/Face.1");
    NoxHSO& highlighted = *GetEditor().GetHSO();
    highlighted.AddElement(face.get());
    // The editor is made without a dialog, since only its treatment of a selection is tested.
    const auto editor = NoxNew<NoxGraphicPropertiesEditor>();
    NoxListValNoxBaseUnknown_var selected{NoxBaseUnknown_var(face.get())};
    NoxListValNoxBaseUnknown_var accepted;
    editor->ExtractFromSelection(accepted, &selected);

    // The list holds the very path that the test holds, so the call is seen to shorten the
    // caller's path in place, from the face to its solid.
    EXPECT_EQ(*face, *GetPath("Top/Cube")) << "the path is cut where the properties are";
    EXPECT_TRUE(highlighted.IsMember(GetPath("Top/Cube").get()));
    // The size shows that the solid has replaced the face in the highlight and was not added
    // beside it.
    EXPECT_EQ(highlighted.GetSize(), 1);
    EXPECT_TRUE(accepted.IsEmpty()) << "a face has no graphic properties of its own";
}

TEST(GraphicTabHelpers, ACodeGivesASensitivityAndAnUnknownOneLeavesItAlone) {
    const auto label = NoxNew<NoxDlgLabel>(nullptr, "Label");
    // All rows go to the same label, so their order matters: each starts from the state the last
    // one left. E_NOTIMPL stands for the unknown code and comes twice, once after Mixed and once
    // after Sensitive, and must keep either.
    const std::pair<HRESULT, NoxDialog::Sensitivity> codes[] = {
        {kNoxVisMixed, NoxDialog::Sensitivity::Mixed},
        {E_NOTIMPL, NoxDialog::Sensitivity::Mixed},
        {S_OK, NoxDialog::Sensitivity::Sensitive},
        {E_NOTIMPL, NoxDialog::Sensitivity::Sensitive},
        {E_FAIL, NoxDialog::Sensitivity::Insensitive},
        {kNoxVisUseOlderInterfaces, NoxDialog::Sensitivity::Sensitive},
        {kNoxVisInsensitive, NoxDialog::Sensitivity::Insensitive},
    };
    for (const auto& [code, sensitivity] : codes) {
        PutSensitivity(label.get(), code);
        EXPECT_EQ(label->GetSensitivity(), sensitivity) << code;
    }
    // A null dialog must be accepted; the test passes here simply by getting past the call.
    PutSensitivity(nullptr, S_OK);
}

// Support takes the name of the editor and minds its case, while Create takes the name of an
// interface and gives an empty result for one it does not know.
TEST(GraphicTabHelpers, TheFactoryMakesTheGraphicTabOnly) {
    const auto handle = NoxNew<NoxGraphicPropertiesEditorFactory>();
    const NoxEditorFactory* const factory = handle.get();
    EXPECT_TRUE(factory->Support(NoxUnicodeString("NoxGraphicPropertiesEditor")));
    EXPECT_FALSE(factory->Support(NoxUnicodeString("noxgraphicpropertieseditor")));
    EXPECT_TRUE(factory->Create(NoxUnicodeString("NoxIEditProperties")));
    EXPECT_FALSE(factory->Create(NoxUnicodeString("NoxIUserSettingsNotThere")));
}

TEST_F(GraphicTab, InADraftingWorkbenchLineTypeZeroIsTheBreakLine) {
    NoxCmdWorkshop* const workshop = NoxCmdWorkshop::GetCurrent();
    EXPECT_EQ(IsDraftingWB(), 0);
    workshop->AddWorkbench(NoxNew<NoxCmdWorkbench>("Drafting"));
    ASSERT_EQ(workshop->SetCurrentWorkbench("Drafting"), S_OK);
    EXPECT_EQ(IsDraftingWB(), 1);
    const auto window = NoxNew<NoxDlgDialog>(nullptr, "Window");
    auto* const frame = new NoxColorAndDashedAndWeightFrame(window.get(), "Lines", 0);
    // In this workbench 0 is a real line type and not a missing one: it selects the "Break line"
    // entry and must be read back as 0.
    frame->SetDashed(0, S_OK);
    EXPECT_EQ(Combo("Lines/NoxVisComboDashed").GetField(), NoxUnicodeString("Break line"));
    EXPECT_EQ(frame->GetDashed(), 0U);
}

} // namespace
