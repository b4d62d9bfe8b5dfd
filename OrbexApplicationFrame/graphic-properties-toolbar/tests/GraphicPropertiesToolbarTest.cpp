/*
 * Drives the whole toolbar as a user would: clicks select objects, the .set command chooses a line
 * in a combo, and .show prints an object's properties for comparison. Each test then checks three
 * things as needed: the objects, what the combos display, and the number of undo steps. With a
 * selection, a choice changes the objects; with none, it changes the defaults for new ones. The
 * painter tests go through ShapesPainter, which is bound at the end and normally leaves the
 * painting to the command.
 */
#include "FrameTest.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgCombo.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmSwitches.h"
#include "NoxFrmWindow.h"
#include "NoxGraphicPropertiesToolbarManager.h"
#include "NoxIModelEvents.h"
#include "NoxIVPToolbarPainter.h"
#include "NoxIVisProperties.h"
#include "NoxInteraction.h"
#include "NoxLayerNumber.h"
#include "NoxModelNotifications.h"
#include "NoxPathElement.h"
#include "NoxRegistration.h"
#include "NoxSettingRepository.h"
#include "NoxVisDefaults.h"
#include "Replacements.h"

#include <gmock/gmock.h>

namespace {

using Header = NoxGraphicPropertiesHeader;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// A model with the graphic-properties toolbar shown, as the host's workshop shows it.
class GraphicPropertiesToolbar : public FrameTest {
protected:
    GraphicPropertiesToolbar() {
        // What is left out matters too: Blue has no opacity and is shown with 255, Grey has no
        // colour, and Painted has no opacity to pass on. Kit imposes its colour on Inner, whose
        // own colour is therefore hidden at first.
        Open(R"(
            Part "Frame"
              Box "Red" at=0,0,0 color=255,0,0 opacity=120 layer=1
              Box "Blue" at=40,0,0 color=0,0,255 layer=2
              Box "Grey" at=80,0,0 layer=3
              Box "Painted" at=120,0,0 color=255,0,0 weight=3 dashed=2
              Assembly "Kit" at=0,60,0 color=0,255,0 impose=color
                Box "Inner" color=12,34,56)");
    }

    NoxGraphicPropertiesToolbarManager& Manager() { return *NoxGraphicPropertiesToolbarManager::GetManager(); }

    std::string Show(const char* path) { return Execute(std::string(".show ") + path); }

    std::size_t UndoCount() { return GetEditor().GetNoEngine()->GetUndoCount(); }

    int Sensitivity(const char* combo) { return static_cast<int>(GetWidget(combo).GetSensitivity()); }

    void SelectRedAndBlue() {
        Click("Frame/Red");
        // The control key adds Blue to the selection; a plain click would replace Red.
        Click("Frame/Blue", kControl);
    }
};

TEST_F(GraphicPropertiesToolbar, OneChoiceChangesEverySelectedObjectAsOneStep) {
    SelectRedAndBlue();
    // The opacities are 120 and 255, hence mixed.
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kMixed);
    const std::size_t before = UndoCount();
    Execute(".set ComboOpacity 75%");
    // The 75% line is stored as 190.
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("opacity=190"));
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("opacity=190"));
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kSensitive);
    // Stops the test here on failure, because the single .undo below makes sense only if the
    // choice was exactly one step.
    ASSERT_EQ(UndoCount(), before + 1);

    Execute(".undo");
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("opacity=120"));
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("opacity=255"));
    Execute(".redo");
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("opacity=190"));
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("opacity=190"));
}

TEST_F(GraphicPropertiesToolbar, AColourIsShownMixedAndOneUndoGivesEachItsOwn) {
    Click("Frame/Red");
    EXPECT_EQ(Sensitivity("ChangeColor/NoxVisComboColor"), Header::kSensitive);
    Click("Frame/Blue", kControl);
    EXPECT_EQ(Sensitivity("ChangeColor/NoxVisComboColor"), Header::kMixed);
    // With a mixed selection the field shows the colour of Blue, the object clicked last.
    EXPECT_EQ(NoxCast<NoxDlgCombo>(&GetWidget("ChangeColor/NoxVisComboColor"))->GetField(), "Blue");

    Execute(".set ChangeColor/NoxVisComboColor Green");
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("color=0,255,0"));
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("color=0,255,0"));
    // One step covers both objects, yet each gets back its own earlier colour.
    Execute(".undo");
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("color=255,0,0"));
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("color=0,0,255"));
    Execute(".redo");
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("color=0,255,0"));
}

TEST_F(GraphicPropertiesToolbar, UndoAndRedoHaveEachChangedObjectReadAgain) {
    SelectRedAndBlue();
    Execute(".set ChangeColor/NoxVisComboColor Green");
    std::vector<NoxBaseUnknown*> reloaded;
    const NoxHandle<NoxEventSubscriber> subscriber = NoxNew<NoxEventSubscriber>();
    // Subscribed after the colour was set, so the list holds only the reloads caused by undo and
    // redo.
    AddCallback(subscriber.get(), &NoxQuery<NoxIModelEvents>(GetPath("Frame")->GetLeaf())->GetDispatcher(),
                NoxIModelEvents::GetConnexion(), [&](const NoxEvent& event) {
                    if (const auto* const reload = NoxCast<NoxModifyReloadVisProperties>(event.notification)) {
                        reloaded.push_back(reload->GetObject());
                    }
                });
    NoxBaseUnknown* const red = GetPath("Frame/Red")->GetLeaf()->GetImpl();
    NoxBaseUnknown* const blue = GetPath("Frame/Blue")->GetLeaf()->GetImpl();
    Execute(".undo");
    // Undo reports the objects in the order of their selection, not in reverse.
    EXPECT_THAT(reloaded, ElementsAre(red, blue));
    Execute(".redo");
    // The list is not cleared in between: the first two entries are from the undo, the last two
    // from the redo.
    EXPECT_THAT(reloaded, ElementsAre(red, blue, red, blue));
}

TEST_F(GraphicPropertiesToolbar, TheNoneLineOfAnAssemblyLetsItsChildrenShowTheirOwnColours) {
    const auto imposes = [this] {
        NoxVisPropertiesValues flags;
        NoxQuery<NoxIVisProperties>(GetPath("Frame/Kit")->GetLeaf())
            ->GetPropertiesAtt(flags, NoxVPInheritance, NoxVPAssembly);
        // A flag that is unknown counts as not imposing.
        return flags.GetInheritance(NoxVPColor).value_or(false);
    };
    Click("Frame/Kit/Inner");
    // Inner is selected, but the combo shows the green of Kit, because Kit imposes it.
    EXPECT_EQ(NoxCast<NoxDlgCombo>(&GetWidget("ChangeColor/NoxVisComboColor"))->GetField(), "Green");
    ASSERT_TRUE(imposes());
    // The choice acts on Kit, the carrier of the colour, and only turns its flag off. Kit keeps
    // its green, and Inner shows the 12,34,56 it had all along.
    Execute(".set ChangeColor/NoxVisComboColor None");
    EXPECT_FALSE(imposes());
    EXPECT_THAT(Show("Frame/Kit"), HasSubstr("color=0,255,0"));
    EXPECT_THAT(Show("Frame/Kit/Inner"), HasSubstr("color=12,34,56"));
}

TEST_F(GraphicPropertiesToolbar, WithoutTheTransparencyModeAnOpacityIsHalfOrNone) {
    Click("Frame/Blue");
    // The mode is off only while the choice is made. The 75% is then stored as 127, and it is
    // still shown as 50% after the mode is back on.
    NoxSetTransparencyMode(0);
    Execute(".set ComboOpacity 75%");
    NoxSetTransparencyMode(1);
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("opacity=127"));
    EXPECT_EQ(NoxCast<NoxDlgCombo>(&GetWidget("ComboOpacity"))->GetField(), "50%");
}

TEST_F(GraphicPropertiesToolbar, WithNothingSelectedAChoiceIsADefaultAndNoStep) {
    EXPECT_EQ(Sensitivity("ComboRenderingStyle"), Header::kDisabled);
    const std::size_t before = UndoCount();
    Execute(".set ComboOpacity 25%");
    unsigned opacity = 0;
    unsigned set = 0;
    NoxGetDefaultCreationOpacity(opacity, set);
    // The 25% line gives 63, which goes to the default for new objects; Blue stays at 255.
    EXPECT_EQ(opacity, 63U);
    EXPECT_EQ(set, 1U);
    EXPECT_EQ(UndoCount(), before);
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("opacity=255"));
    Execute(".set ChangeWeight/NoxVisComboWeight \"0.5 mm\"");
    unsigned width = 0;
    NoxGetDefaultCreationWidth(width, set);
    // The line of 0.5 mm stands for width 4.
    EXPECT_EQ(width, 4U);
    EXPECT_EQ(set, 1U);
    EXPECT_EQ(UndoCount(), before);
    Execute(".set widgetChangeLayer 4");
    EXPECT_EQ(NoxGetLayer(), 4U);
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("layer=2"));

    // An editor with defaults of its own leaves the global ones alone.
    ASSERT_EQ(Manager().ActivateLocalCreationDefaults(1, nullptr), S_OK);
    Execute(".set ComboOpacity 100%");
    NoxGetDefaultCreationOpacity(opacity, set);
    // Still the 63 from the first choice, while the manager's local default has become 255.
    EXPECT_EQ(opacity, 63U);
    Manager().GetDefaultCreationOpacity(opacity, set);
    EXPECT_EQ(opacity, 255U);
}

TEST_F(GraphicPropertiesToolbar, ALayerIsSetWithoutAStep) {
    SelectRedAndBlue();
    const std::size_t before = UndoCount();
    Execute(".set widgetChangeLayer 5");
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("layer=5"));
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("layer=5"));
    // Unlike a colour or an opacity, a layer leaves nothing on the undo stack, so an undo would
    // not bring back the layers 1 and 2.
    EXPECT_EQ(UndoCount(), before);
}

// The combo adds the typed layer and the toolbar then makes it current: a process killed between two writes would
// keep the layer in the list but not current.
TEST_F(GraphicPropertiesToolbar, ATypedLayerIsAddedAndMadeCurrentInOneReplacement) {
    const Replacements replacements(GetScratchPath("settings"));
    // Uses up the replacements made during the setup, so that the count taken after the choice
    // belongs to the choice alone.
    replacements.Take("VisuFilters.settings");
    Execute(".set widgetChangeLayer 6");
    EXPECT_EQ(replacements.Take("VisuFilters.settings"), 1);
    const NoxSettingRepository* const stored = NoxSettingRepository::GetRepository("VisuFilters");
    // Both values come from that one replacement: the list has gained one layer, and 6 is the
    // current one.
    EXPECT_EQ(stored->ReadSettingOr("NumberOfLayers", 0), 1);
    EXPECT_EQ(stored->ReadSettingOr("CurrentLayer", 0), 6);
}

TEST_F(GraphicPropertiesToolbar, MoreObjectsThanTheLimitShowMixedUnread) {
    NoxSetMaxSelectionMove(1);
    SelectRedAndBlue();
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kMixed);
    // A single object is within the limit of 1, so it is read and shown as usual.
    Click("Frame/Grey");
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kSensitive);
}

TEST_F(GraphicPropertiesToolbar, ExtraPathsAreShownAndRemovedByEqualPaths) {
    Manager().AddElements({GetPath("Frame/Red").get(), GetPath("Frame/Blue").get()}, 1);
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kMixed);
    // Once Red is gone, only Blue is left among the extra paths. A single opacity cannot be mixed,
    // and the layer read below is Blue's 2.
    Manager().RemoveElement(GetPath("Frame/Red").get(), 1);
    EXPECT_EQ(Sensitivity("ComboOpacity"), Header::kSensitive);
    unsigned layer = 0;
    int sensitivity = 0;
    Manager().GetLayer(layer, sensitivity, 1);
    EXPECT_EQ(layer, 2U);
}

TEST_F(GraphicPropertiesToolbar, AnotherDocumentsWindowBringsItsOwnSelection) {
    // Kept now, because GetWindow is asked before the second document brings a window of its own.
    NoxFrmWindow& first = GetWindow();
    Click("Frame/Red");
    Open(R"(
        Part "Other"
          Box "Green" color=0,255,0)");
    // Nothing is selected in the new document yet, and the red of the first one must not remain in
    // the field.
    EXPECT_EQ(NoxCast<NoxDlgCombo>(&GetWidget("ChangeColor/NoxVisComboColor"))->GetField(), "Automatic");
    Click("Other/Green");
    EXPECT_EQ(NoxCast<NoxDlgCombo>(&GetWidget("ChangeColor/NoxVisComboColor"))->GetField(), "Green");
    {
        // The block ends the interaction before the combo is read.
        const NoxInteraction interaction;
        NoxFrmLayout::GetCurrentLayout()->SetCurrentWindow(&first);
    }
    EXPECT_EQ(NoxCast<NoxDlgCombo>(&GetWidget("ChangeColor/NoxVisComboColor"))->GetField(), "Red");
}

TEST_F(GraphicPropertiesToolbar, ThePainterGivesTheSourcesPropertiesToTheTargets) {
    SelectRedAndBlue();
    Execute(".start NoxCmdVPPainter");
    // Red and Blue are still the selection, but while the painter waits for a source the combos
    // are disabled.
    for (const char* combo : {"ComboOpacity", "ChangeColor/NoxVisComboColor", "ChangeWeight/NoxVisComboWeight"}) {
        EXPECT_EQ(Sensitivity(combo), Header::kDisabled) << combo;
    }
    Click("Frame/Painted");
    for (const char* target : {"Frame/Red", "Frame/Blue"}) {
        const std::string shown = Show(target);
        EXPECT_THAT(shown, HasSubstr("color=255,0,0")) << target;
        EXPECT_THAT(shown, HasSubstr("weight=3")) << target;
        EXPECT_THAT(shown, HasSubstr("dashed=2")) << target;
        // A property the source does not set is passed on as well: Red loses its 120 for the 255
        // of Painted.
        EXPECT_THAT(shown, HasSubstr("opacity=255")) << target;
    }
    for (const char* combo :
         {"ChangeColor/NoxVisComboColor", "ChangeWeight/NoxVisComboWeight", "ChangeDashed/NoxVisComboDashed"}) {
        // Red and Blue now agree in these values, so the combos are sensitive and not mixed.
        EXPECT_EQ(Sensitivity(combo), Header::kSensitive) << combo;
    }

    // A second run paints only its own targets.
    Click("Frame/Grey");
    Execute(".start NoxCmdVPPainter");
    Click("Frame/Kit/Inner");
    // The source is Inner, but the colour passed on is the green that Kit imposes, not Inner's own
    // 12,34,56.
    EXPECT_THAT(Show("Frame/Grey"), HasSubstr("color=0,255,0"));
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("color=255,0,0"));
}

TEST_F(GraphicPropertiesToolbar, EachPaintedPropertyIsUndoneOnItsOwn) {
    SelectRedAndBlue();
    Execute(".start NoxCmdVPPainter");
    Click("Frame/Painted");
    // A lower bound, since the painter may record steps for further properties.
    EXPECT_GE(UndoCount(), 4U) << "colour, opacity, weight and line type at least";
    // The colour, painted first, is undone last.
    Execute(".undo");
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("color=255,0,0"));
    // Stops with one step left, the colour, so that the next check can show everything else undone
    // while the colour is still painted.
    while (UndoCount() > 1) {
        Execute(".undo");
    }
    EXPECT_THAT(Show("Frame/Blue"), AllOf(HasSubstr("color=255,0,0"), HasSubstr("weight=1"), HasSubstr("dashed=1")));
    Execute(".undo");
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("color=0,0,255"));
    // The opacity of Red was already restored by one of the steps in the loop; here the stack is
    // used up and both objects are as they began.
    EXPECT_THAT(Show("Frame/Red"), HasSubstr("opacity=120"));
}

TEST_F(GraphicPropertiesToolbar, CancellingThePainterForgetsItsTargetsAndShowsTheSelectionAgain) {
    SelectRedAndBlue();
    Execute(".start NoxCmdVPPainter");
    ASSERT_EQ(Sensitivity("ChangeWeight/NoxVisComboWeight"), Header::kDisabled);
    Execute(".key escape");
    // Red and Blue have the same weight but different colours, so after the cancel one combo is
    // sensitive and the other mixed.
    EXPECT_EQ(Sensitivity("ChangeWeight/NoxVisComboWeight"), Header::kSensitive);
    EXPECT_EQ(Sensitivity("ChangeColor/NoxVisComboColor"), Header::kMixed);

    Click("Frame/Grey");
    Execute(".start NoxCmdVPPainter");
    Click("Frame/Painted");
    // Had the cancelled run kept its targets, this second run would have painted Blue along with
    // Grey.
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("color=0,0,255"));
    EXPECT_THAT(Show("Frame/Grey"), HasSubstr("color=255,0,0"));
}

/// The sample workbench's painter, which paints the targets itself while asked to.
class ShapesPainter : public NoxExtIVPToolbarPainter {
    NOX_CLASS(ShapesPainter, NoxExtIVPToolbarPainter);

    // Static, so that a test can set it without holding the painter object that the framework
    // uses.
    static inline bool paintsItself = false;

    HRESULT ApplicatePainter(const std::vector<NoxPathElement*>& /*targets*/, NoxPathElement* /*source*/,
                             int& apply) override {
        // An apply of 0 says that the targets have been dealt with, and 1 asks the command to
        // paint them. S_OK is returned in both cases, so the choice lies in this value alone.
        apply = paintsItself ? 0 : 1;
        return S_OK;
    }
};

TEST_F(GraphicPropertiesToolbar, AWorkbenchThatPaintsItselfLeavesTheTargetsToIt) {
    ShapesPainter::paintsItself = true;
    Click("Frame/Blue");
    Execute(".start NoxCmdVPPainter");
    Click("Frame/Painted");
    // Set back before the checks, because the other painter tests depend on the command doing the
    // painting.
    ShapesPainter::paintsItself = false;
    // ShapesPainter changes nothing itself, so an unchanged Blue proves that the command kept away
    // from the targets.
    EXPECT_THAT(Show("Frame/Blue"), HasSubstr("color=0,0,255"));
    // Once the painter has ended, the toolbar shows the selection again.
    EXPECT_EQ(NoxCast<NoxDlgCombo>(&GetWidget("ChangeColor/NoxVisComboColor"))->GetField(), "Blue");
}

} // namespace

// The binding holds for the whole test program and not just for the one test that uses the flag,
// which is why paintsItself starts as false.
NOX_BIND_CODE_EXTENSION(NoxIVPToolbarPainter, ShapesPainter, "Shapes");
