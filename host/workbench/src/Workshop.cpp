/*
 * Declares the commands of the sample workshop and builds its two workbenches and its toolbar. The
 * tables of headers drive MakeCommands, which creates one header for each row, while MakeWorkshop
 * puts the workbenches together and names the graphic-properties headers again as the toolbar's
 * starters. ModelWorkshopFactory creates the workshop object and returns it under the interface
 * asked for. WorkbenchCommand, which two of the headers name, then switches between the
 * workbenches by name.
 */
#include "Workshop.h"

#include "NoxCheckHeader.h"
#include "NoxCmdWorkshop.h"
#include "NoxCommandHeader.h"
#include "NoxFilterCheckHeader.h"
#include "NoxFrmNamedViewsRadioHeader.h"
#include "NoxIProduct.h"
#include "NoxSelectArrowHeader.h"

namespace orbex {
namespace {

/// Also the catalog of the headers' texts.
constexpr const char* kHeaderType = "ShapesHeader";

/// It has no filter of its own, so a click selects a face, and the workshop's type filter applies.
constexpr const char* kSecondWorkbenchName = "Assemblies";

// These class names are shared by several rows below, which differ in their id and, for the window
// command, in their argument.
constexpr const char* kWindowCommand = "NoxFrmStWinCmd";
constexpr const char* kLevelCommand = "NoxApfSpecificationsLevelCmd";
constexpr const char* kLevelOnNodeCommand = "NoxApfSpecificationsLevelOnNodeCmd";

// A row of the table: the header's id, the class of the command it starts, and the text handed to
// that command. A row without a third field passes an empty string.
struct Header {
    const char* id;
    const char* commandClass;
    const char* argument = "";
};

// An id occurs once across all the tables, while a command class may recur with another argument.
// The argument must be spelled as the command compares it: ProjectionCommand tests only for
// "Perspective", so "Parallel" gives the parallel projection just as other text would.
// ReframeOnCommand tests for "OnPSO", so the row ReframeOnHSO, which has no argument, reframes on
// the highlighted objects.
constexpr Header kHeaders[] = {
    {"FrmActivate", "ActivateCommand"},
    {"Echo", "EchoCommand"},
    {"TrapSelect", "NoxTrapSelect"},
    {"TrapSelectIntersect", "NoxTrapSelectIntersect"},
    {"TrapSelectOutside", "NoxTrapSelectOutside"},
    {"TrapSelectNoInside", "NoxTrapSelectNoInside"},
    {"PolygonSelect", "NoxPolygonSelect"},
    {"LassoSelect", "NoxLassoSelect"},
    {"LassoNotOccludedSelect", "NoxLassoNotOccludedSelect"},
    {"ShapesWorkbench", "WorkbenchCommand", kWorkbenchName},
    {"AssembliesWorkbench", "WorkbenchCommand", kSecondWorkbenchName},
    {"ConicView", "ProjectionCommand", "Perspective"},
    {"CylindricView", "ProjectionCommand", "Parallel"},
    {"ReverseView", "ReverseViewCommand"},
    {"NewWindow", "NewWindowCommand"},
    {"NormalView", "NoxNormalViewCmd"},
    {"HideShow", "NoxCmdShow"},
    {"NoxCmdShow", "NoxCmdShow", "contextual"},
    // The contextual menus' swap: of the selection, which Select has just set to the object under the menu, or else of
    // that object alone.
    {"SwapHideShow", "NoxCmdShow"},
    {"ImmediatSwapHideShow", "NoxCmdShow", "contextual"},
    {"SwapShowSpace", "NoxCmdSwapShowSpace"},
    {"PlaneAcquisition", "NoxPlaneAcquisitionCmd"},
    {"QuickSnapView", "NoxCmdQuickSnapView"},
    {"ViewSelector", "NoxApfCmdViewSelector"},
    {"ViewAngle", "NoxVqCmdViewAngleManip"},
    {"OpenNewSubTree", "OpenSubTreeCommand"},
    {"Reframe", kWindowCommand, "Reframe"},
    {"FScreen", kWindowCommand, "FScreen"},
    {"BKGColor", kWindowCommand, "BKGColor"},
    {"MultiViewWizard", kWindowCommand, "MultiViewWizard"},
    {"CustomizeStdView", kWindowCommand, "CustomizeStdView"},
    {"MultiViewpointOn", kWindowCommand, "MultiViewpointOn"},
    {"MultiViewpointOff", kWindowCommand, "MultiViewpointOff"},
    {"NormalDisplayOn", kWindowCommand, "NormalDisplayOn"},
    {"NormalDisplayOff", kWindowCommand, "NormalDisplayOff"},
    {"MirrorDisplayOn", kWindowCommand, "MirrorDisplayOn"},
    {"MirrorDisplayOff", kWindowCommand, "MirrorDisplayOff"},
    {"RotateAroundAxis", "NoxRotateAroundAxisCmd"},
    {"VRRestart", "NoxVRRestart"},
    {"VRMonitor", "NoxVRMonitor"},
    {"VRViewTracking", "NoxVRViewTracking"},
    {"ReframeOnHSO", "ReframeOnCommand"},
    {"NoxAfrReframeOnPSOHdr", "ReframeOnCommand", "OnPSO"},
    {"OtherSelections", "NoxOtherSelections"},
    {"VPPainter", "NoxCmdVPPainter"},
    {"MigrateGraphicProperties", "NoxCmdMigrateGraphicProperties"},
    {"ToolsOptions", "OpenSettings2"},
    {"OpenProperty", "OpenProperty"},
    {"CenterGraph", "NoxCenterGraphCmd", "OnCSO"},
    {"NoxApfCenterGraphOnPSOHdr", "NoxCenterGraphCmd", "OnPSO"},
    {"ReorderChildren", "NoxReorderChildrenGraphCmd"},
    {"ReorderElement", "NoxReorderElementGraphCmd"},
    {"SpecificationsLevelSelect", kLevelCommand},
    {"SpecificationsLevelOnNode1", kLevelOnNodeCommand},
    {"SpecificationsLevelOnNode2", kLevelOnNodeCommand},
    {"SpecificationsLevelOnNode3", kLevelOnNodeCommand},
    {"SpecificationsLevelOnNodeAll", kLevelOnNodeCommand},
    {"SpecificationsLevelOnNodeSelect", kLevelOnNodeCommand},
};

/// The graphic-properties toolbar: one header per property, which the library's extension of this late type shows.
constexpr const char* kGraphicPropertiesType = "NoxHeaderGraphicProperties";
// Read twice, to create the headers and to fill the toolbar, so the ids on both sides agree. A
// property added here gets both its header and its button, and the order here is the toolbar's
// order.
constexpr const char* kGraphicPropertiesHeaders[] = {
    "NoxChangeColorHdr",  "NoxChangeOpacityHdr", "NoxChangeWeightHdr",         "NoxChangeDashedHdr",
    "NoxChangeSymbolHdr", "ChangeLayer",         "NoxChangeRenderingStyleHdr",
};

/// The entries of the View menu that expand the whole tree. Their argument is a number, and 0 means every level.
struct LevelHeader {
    const char* id;
    // Kept as a number in the table, not as text, because SetArgument is given its address.
    unsigned level;
};

constexpr LevelHeader kLevelHeaders[] = {
    {"SpecificationsLevel1", 1},
    {"SpecificationsLevel2", 2},
    {"SpecificationsLevel3", 3},
    {"SpecificationsLevelAll", 0},
};

/// The tools of sample documents: one workshop with two workbenches.
class ModelWorkshop final : public NoxIWorkshop {
    NOX_CLASS(ModelWorkshop, NoxBaseUnknown, NoxIWorkshop);

    // The headers are created for what their constructors do, and no pointer to them is kept here.
    // The few that need a different class or a further call are written out, and the rest come
    // from the tables.
    void MakeCommands() override {
        (new NoxSelectArrowHeader("SelectHeader"))->SetVisibility(false);
        // Tied by name to the first workbench alone; the second is given no filter.
        new NoxTypeFilterCheckHeader("ProductFilter", IID_NoxIProduct, kWorkbenchName);
        new NoxFrmNamedViewsRadioHeader("QuickView");
        new NoxCheckHeader("BoundingBoxes", "BoundingBoxCommand", "", kHeaderType);
        new NoxCheckHeader("NoxDefaultVPActivationHdr", "NoxCmdDefaultVPActivation", "", kHeaderType);
        (new NoxCommandHeader("Locked", "EchoCommand", "", kHeaderType))->BecomeUnavailable();
        for (const Header& header : kHeaders) {
            new NoxCommandHeader(header.id, header.commandClass, header.argument, kHeaderType);
        }
        for (const char* const header : kGraphicPropertiesHeaders) {
            new NoxCommandHeader(header, {}, {}, kGraphicPropertiesType);
        }
        // The loop variable must stay a reference: the address passed on is then that of the
        // table's own field, which lasts as long as the program. With a copy, the pointer would
        // refer to a local that is gone after each turn of the loop.
        for (const LevelHeader& header : kLevelHeaders) {
            (new NoxCommandHeader(header.id, kLevelCommand, {}, kHeaderType))->SetArgument(&header.level);
        }
    }

    NoxHandle<NoxCmdWorkshop> MakeWorkshop() override {
        auto workshop = NoxNew<NoxCmdWorkshop>(kWorkshopName);
        workshop->AddWorkbench(NoxNew<NoxCmdWorkbench>(kWorkbenchName));
        workshop->AddWorkbench(NoxNew<NoxCmdWorkbench>(kSecondWorkbenchName));
        // Comes after both workbenches are added, so the name refers to one that the workshop
        // already has.
        workshop->SetCurrentWorkbench(kWorkbenchName);
        auto toolbar = NoxNew<NoxCmdToolbar>("GraphicProperties");
        for (const char* const header : kGraphicPropertiesHeaders) {
            toolbar->AppendStarter(header);
        }
        // The toolbar goes to the workshop itself and not to either workbench. It is filled
        // beforehand, as the handle is given away here.
        workshop->Append(std::move(toolbar));
        return workshop;
    }

    NoxString GetConfigurationInterfaceName() override { return {}; }
    NoxString GetAddinInterfaceName() override { return {}; }
};

} // namespace

// Makes a new workshop at each call and returns its adapter for the named interface, not the
// object as such.
NoxBaseUnknown_var ModelWorkshopFactory::CreateWorkshop(const NoxUnicodeString& interfaceName) {
    return NoxNew<ModelWorkshop>()->FindAdapter(interfaceName);
}

WorkbenchCommand::WorkbenchCommand(const NoxString* workbench) : NoxCommand(nullptr, "Workbench") {
    // The name should be one of the two that MakeWorkshop adds; the rows ShapesWorkbench and
    // AssembliesWorkbench use the same constants. Without a current workshop or an argument, the
    // workbench stays as it is and the command still goes away.
    if (NoxCmdWorkshop* const workshop = NoxCmdWorkshop::GetCurrent(); workshop && workbench) {
        workshop->SetCurrentWorkbench(*workbench);
    }
    RequestDelayedDestruction();
}

} // namespace orbex
