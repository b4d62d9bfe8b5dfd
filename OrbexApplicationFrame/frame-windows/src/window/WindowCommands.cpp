// The window's entries in the View menu, what they do, and their marks.

#include "Nox2DViewer.h"
#include "Nox3DViewer.h"
#include "NoxCheckHeader.h"
#include "NoxDlgDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxFrmWindowCommand.h"
#include "NoxGliderAgent.h"
#include "NoxHSOViewerDialog.h"
#include "NoxI3DCompass.h"
#include "NoxI3DCompassVisibility.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxJournal.h"
#include "NoxMirrorDisplayCmd.h"
#include "NoxMultiViewWizard.h"
#include "NoxNavigation3DViewer.h"
#include "NoxNormalDisplayCmd.h"
#include "NoxOverview3DWindow.h"
#include "NoxStereoEditPanel.h"
#include "NoxSubTreeDlgManager.h"
#include "NoxTestVisuTimePanel.h"
#include "WindowSupport.h"

#include <utility>

using namespace nox::windows;

namespace {

constexpr const char* kGeometryDisplay = "GeometryDisplay";
constexpr const char* kTreeDisplay = "TreeDisplay";
constexpr const char* kSubTreeDisplay = "SubTreeDisplay";
constexpr const char* kCompassDisplay = "CompassDisplay";
constexpr const char* kCompassReset = "CompassReset";
constexpr const char* kTreeExpansion = "TreeExpansion";
constexpr const char* kTreeOverview = "Navig2DOverview";
constexpr const char* kOverview3D = "Overview3D";
constexpr const char* kStereoscopic = "Stereoscopic";
constexpr const char* kViewpointSnap = "ViewpointSnap";
constexpr const char* kMultiViewWizard = "MultiViewWizard";
constexpr const char* kMultiViewpoint = "MultiViewpoint";
constexpr const char* kCustomizeStdView = "CustomizeStdView";
constexpr const char* kNavigationMode = "Navigation_Mode";
constexpr const char* kReframe = "Reframe";
constexpr const char* kFullScreen = "FScreen";
constexpr const char* kHSOViewer = "HSOViewer";
constexpr const char* kDrawTimeTest = "TestVisuPerfoDraw";
constexpr const char* kNormalDisplay = "NormalDisplay";
constexpr const char* kMirrorDisplay = "MirrorDisplay";

constexpr NoxDlgStyle kStereoPanelStyle = 0x40000;

// One row of the table that DescribeMenu fills and InitWindowCmd turns into commands. The name is
// the key by which MakeCommand, IsNavigationMode and the marks find an entry, so two rows may
// share a label but not a name.
struct MenuEntry {
    const char* name;
    // A row that is not offered gets no command at all, rather than a greyed one; greying is left
    // to SetAvailable.
    bool offered;
    bool separated = false;
    const char* label = nullptr; ///< The name by default.
    // The parent menu. The rows of the expansion levels put the name of the submenu here instead.
    const char* menu = NoxFrmWindowCommand::kViewMenu;
    // Handed on by MakeCommand for ordinary entries only; the submenu form of the constructor
    // takes no group.
    const char* group = "";
};

// The rows stand in the order in which InitWindowCmd makes the commands and AddCommand adds them.
// The submenu row therefore has to stay ahead of the rows that name it as their menu.
std::vector<MenuEntry> DescribeMenu(bool combined, bool in3D) {
    const int uiClass = GetUIClass();
    const bool richLook = GetLookLevel() > kPlainLook;
    const bool immersive = uiClass == kImmersiveUI;
    // The plain UI never gets the full menu, whatever its look: with class 1, look level 2 and a
    // combined viewer, all three terms are false. Another class that is neither standard nor
    // immersive gets it with that same look and viewer.
    const bool full = immersive || uiClass == kStandardUI || (uiClass != kPlainUI && richLook && combined);
    // The immersive UI is left out here because OpenMultiViewWizard and SwitchMultiViewpoint both
    // do nothing in it.
    const bool multiView = full && in3D && !immersive;
    return {
        {.name = kGeometryDisplay, .offered = full || (richLook && combined), .separated = true},
        {.name = kTreeDisplay, .offered = true, .separated = !full},
        {.name = kSubTreeDisplay, .offered = true},
        {.name = kCompassDisplay, .offered = full || richLook, .label = "3D Compass Display"},
        {.name = kCompassReset, .offered = full || richLook, .label = "Reset Compass"},
        {.name = kTreeExpansion, .offered = full},
        {.name = "SpecificationsLevel2", .offered = full, .menu = kTreeExpansion},
        {.name = "SpecificationsLevel3", .offered = full, .menu = kTreeExpansion},
        {.name = "SpecificationsLevelAll", .offered = full, .menu = kTreeExpansion},
        {.name = "SpecificationsLevel1", .offered = full, .separated = true, .menu = kTreeExpansion},
        {.name = "SpecificationsLevelSelect", .offered = full, .separated = true, .menu = kTreeExpansion},
        {.name = kTreeOverview, .offered = full, .separated = true, .label = "Overview"},
        {.name = kOverview3D, .offered = true, .label = "Overview"},
        {.name = kStereoscopic, .offered = immersive && combined, .label = "Stereoscopic..."},
        {.name = kViewpointSnap, .offered = in3D, .separated = true, .group = kNavigationMode},
        {.name = kMultiViewWizard, .offered = multiView, .separated = true, .group = kNavigationMode},
        {.name = kMultiViewpoint, .offered = multiView, .separated = true, .group = kNavigationMode},
    };
}

// The expansion entry becomes the submenu that holds the level entries, and any other row becomes
// a plain command with its group.
std::unique_ptr<NoxFrmWindowCommand> MakeCommand(const MenuEntry& entry) {
    const char* const label = entry.label ? entry.label : entry.name;
    // The view makes this a comparison of characters; comparing the two pointers would depend on
    // where the literals are stored.
    if (std::string_view(entry.name) == kTreeExpansion) {
        return std::make_unique<NoxFrmWindowCommand>(entry.name, label, entry.menu,
                                                     NoxFrmWindowCommand::ItemType::Submenu, entry.separated);
    }
    return std::make_unique<NoxFrmWindowCommand>(entry.name, label, entry.menu, entry.group, entry.separated);
}

// These are the entries that AddCommand holds back until the base class has added its own. A new
// row of the navigation group has to be named here too, or it is added with the first batch.
bool IsNavigationMode(const NoxString& name) {
    return name == kViewpointSnap || name == kMultiViewWizard || name == kMultiViewpoint;
}

// UpdateCommand and its helpers call this with what the window really shows, so a mark is
// corrected even when the switch behind it did nothing.
void Mark(const char* headerId, bool marked) {
    NoxAfrCheckHeaderAccessor(headerId).SetCheck(marked, false);
}

// An id without a header is passed over. The update methods can thus name entries that
// DescribeMenu did not offer, such as the compass entries in a plain UI with a plain look.
void SetAvailable(const char* headerId, bool available) {
    if (NoxCommandHeader* const header = NoxCommandHeader::GetHeaderFromList(headerId)) {
        available ? header->BecomeAvailable() : header->BecomeUnavailable();
    }
}

} // namespace

// The UI class, the look level and the kind of graphic viewer are read once, here. If one of them
// changes, the entries stay as they were until this runs again.
void NoxFrmNavigGraphicWindow::InitWindowCmd() {
    // Without this, a second call would append every offered entry again.
    _commands.clear();
    for (const MenuEntry& entry : DescribeMenu(IsCombined(), NoxCast<Nox3DViewer>(GetGraphicViewer()) != nullptr)) {
        if (entry.offered) {
            _commands.push_back(MakeCommand(entry));
        }
    }
    InitViewCommand();
}

// The entries go in by three steps: the window's own, those of the base class, then the navigation
// modes.
void NoxFrmNavigGraphicWindow::AddCommand() {
    for (const auto& command : _commands) {
        if (!IsNavigationMode(command->GetName())) {
            command->AddToMenu();
        }
    }
    // This call has to stay between the two loops, since its place is what puts the navigation
    // modes after the entries of the base class.
    NoxFrmWindow::AddCommand();
    for (const auto& command : _commands) {
        if (IsNavigationMode(command->GetName())) {
            command->AddToMenu(command->GetName() == kMultiViewpoint ? "QuickView" : "");
        }
    }
}

// The commands leave the menu but stay in _commands, so AddCommand can put the same ones back
// without another InitWindowCmd.
void NoxFrmNavigGraphicWindow::RemoveCommand() {
    for (const auto& command : _commands) {
        command->RemoveFromMenu();
    }
    NoxFrmWindow::RemoveCommand();
}

void NoxFrmNavigGraphicWindow::ExecuteCommand(std::string_view command) {
    // While the window's automation object lives, it may write the command to the journal.
    const NoxBaseUnknown_var automation =
        NoxIExecLogEnv::IsLogActive() ? FindAdapter("OrbexSpecsAndGeomWindow") : nullptr;
    // The window acts first and the base class second. A command that the window does not know
    // falls through here without effect and still reaches the base class.
    RunWindowCommand(command);
    PassCommandOn(command);
    // The marks come last because they are read from the resulting state. After "MultiViewpointOn"
    // with the geometry hidden, for instance, the viewer is not split, and the entry goes back to
    // unmarked.
    UpdateCommand();
}

// A switch arrives as its name with On or Off at the end: "TreeDisplayOn" has 13 characters, the
// last 2 are cut, and RunSwitch gets "TreeDisplay" with true. The other commands are compared
// whole.
void NoxFrmNavigGraphicWindow::RunWindowCommand(std::string_view command) {
    constexpr std::string_view kOn = "On";
    constexpr std::string_view kOff = "Off";
    // The endings are tested before any whole name, and with regard to case. A new plain command
    // whose name ends in "On" or "Off" would go to RunSwitch and never reach the branches below.
    if (command.ends_with(kOn)) {
        RunSwitch(command.substr(0, command.size() - kOn.size()), true);
    } else if (command.ends_with(kOff)) {
        RunSwitch(command.substr(0, command.size() - kOff.size()), false);
    } else if (command == kReframe) {
        Reframe();
    } else if (command == kCompassReset) {
        if (NoxGliderAgent* const compass = GetCompass()) {
            compass->ResetCompass();
        }
    } else if (command == kHSOViewer) {
        OpenHSOViewer();
    } else if (command == kMultiViewWizard || command == kCustomizeStdView) {
        // Both commands open the same wizard; the flag tells whether it starts on the page of the
        // standard views.
        OpenMultiViewWizard(command == kCustomizeStdView);
    } else if (auto* const viewer = NoxCast<Nox3DViewer>(GetViewer()); viewer && command == kStereoscopic) {
        // The viewer is declared in the condition of this branch, which keeps it in scope for the
        // next one. Both panels need a 3D viewer, so with another kind of viewer neither command
        // opens anything.
        new NoxStereoEditPanel(NoxFrmLayout::applicationWindow, *viewer, "StereoscopicPanel", kStereoPanelStyle);
    } else if (viewer && command == kDrawTimeTest) {
        constexpr NoxDlgStyle kPanelStyle = 0;
        auto* const panel =
            new NoxTestVisuTimePanel(NoxFrmLayout::applicationWindow, *viewer, "TestVisuPerfoDrawPanel", kPanelStyle);
        panel->SetVisibility(Visibility::Shown);
    }
}

/// A split whose cells move together fits them all; one whose cells move apart fits its main cell alone, as the frame
/// does after every command.
void NoxFrmNavigGraphicWindow::Reframe() {
    if (const NoxI3DMultiViewpointViewer_var split = NoxQuery<NoxI3DMultiViewpointViewer>(GetViewer())) {
        // Mode 0 needs nothing here, since ExecuteCommand hands the same command on through
        // PassCommandOn right after.
        if (split->GetMode() != 0) {
            split->Reframe(1);
        }
    } else {
        NoxFrmWindow::ExecuteCommand(kReframe);
    }
}

// Null when there is no editor, or when its compass is of another class; the caller has to test.
// The visibility of the compass is handled through interfaces instead, so it does not depend on
// this class.
NoxGliderAgent* NoxFrmNavigGraphicWindow::GetCompass() const {
    const NoxFrmEditor* const editor = GetEditor();
    return editor ? NoxCast<NoxGliderAgent>(editor->GetCompass()) : nullptr;
}

/// The dialog goes by itself when nothing is highlighted.
void NoxFrmNavigGraphicWindow::OpenHSOViewer() const {
    // The kind of viewer picks the dialog class, and a viewer that is neither 3D nor 2D opens
    // none.
    if (NoxCast<Nox3DViewer>(GetViewer())) {
        new NoxHSO3DViewerDialog(kHSOViewer);
    } else if (NoxCast<Nox2DViewer>(GetViewer())) {
        new NoxHSO2DViewerDialog(kHSOViewer);
    }
}

// Gets the name without its ending. A switch whose target is absent, such as the sub-trees without
// their manager, fails its condition and runs through the chain to the end without effect.
void NoxFrmNavigGraphicWindow::RunSwitch(std::string_view name, bool on) {
    if (name == kTreeDisplay) {
        // The half that is not being switched is taken from the present state. In state Both,
        // "TreeDisplayOff" asks for StateShowing(false, true), so the geometry stays while the
        // tree goes.
        SetWindowState(StateShowing(on, ShowsGeometry(_state)));
    } else if (name == kGeometryDisplay) {
        SetWindowState(StateShowing(ShowsTree(_state), on));
    } else if (name == kSubTreeDisplay && _subTrees) {
        on ? _subTrees->ShowAll() : _subTrees->HideAll();
    } else if (name == kCompassDisplay) {
        const NoxFrmEditor* const editor = GetEditor();
        // The compass is asked for an interface rather than a class, and a missing editor or a
        // missing interface leaves the command without effect.
        if (const auto compass = NoxQuery<NoxI3DCompassVisibility>(editor ? editor->GetCompass() : nullptr)) {
            on ? compass->Show() : compass->Hide();
        }
    } else if (name == kTreeOverview && _navigViewer) {
        _navigViewer->SetOverviewVisibility(on);
    } else if (name == kOverview3D) {
        on ? OpenOverview() : CloseOverview();
    } else if (name == kViewpointSnap) {
        // Only the choice is stored. The view does not move until the next manipulation ends, when
        // WindowCB reads this flag and calls SnapViewpoint.
        _viewpointSnap = on;
    } else if (name == kMultiViewpoint) {
        SwitchMultiViewpoint(on);
    } else if (name == kNormalDisplay) {
        SwitchNormalDisplay(on);
    } else if (name == kMirrorDisplay) {
        SwitchMirrorDisplay(on);
    }
}

namespace {

/// On makes a display on the viewer's main viewpoint in place of the former one; off ends it and redraws.
template <class Display>
void SwitchDisplay(NoxWeak<NoxCommand>& display, NoxViewer* viewer, bool on) {
    auto* const viewer3D = NoxCast<Nox3DViewer>(viewer);
    Nox3DViewpoint* const viewpoint = viewer3D ? viewer3D->GetMain3DViewpoint() : nullptr;
    // Without a 3D main viewpoint nothing changes, not even a display made earlier. Off with no
    // display present also stops here, which spares a needless redraw.
    if (!viewpoint || (!on && !display)) {
        return;
    }
    // The member is emptied before the former display is asked to go, so it does not refer to a
    // command that is about to be destroyed. On while a display exists also passes here and
    // replaces it.
    if (NoxCommand* const former = std::exchange(display, {}).get()) {
        former->RequestDelayedDestruction();
    }
    if (on) {
        display = new Display(*viewpoint);
    } else {
        viewer3D->Draw();
    }
}

} // namespace

// The normal and the mirror display have a member each, so switching one leaves the other as it
// is.
void NoxFrmNavigGraphicWindow::SwitchNormalDisplay(bool on) {
    SwitchDisplay<NoxNormalDisplayCmd>(_normalDisplay, GetViewer(), on);
}

void NoxFrmNavigGraphicWindow::SwitchMirrorDisplay(bool on) {
    SwitchDisplay<NoxMirrorDisplayCmd>(_mirrorDisplay, GetViewer(), on);
}

/// The wizard splits only a navigation viewer; the standard views are its last page.
void NoxFrmNavigGraphicWindow::OpenMultiViewWizard(bool standardViews) {
    // The condition as a whole guards the call: the wizard is fetched only outside the immersive
    // UI and for a navigation viewer. The test below also covers the case that no wizard is
    // returned.
    NoxMultiViewWizard* const wizard = GetUIClass() != kImmersiveUI && NoxCast<NoxNavigation3DViewer>(GetViewer())
                                           ? NoxMultiViewWizard::GetMultiViewWizard()
                                           : nullptr;
    if (!wizard) {
        return;
    }
    wizard->Build();
    wizard->SetVisibility(Visibility::Shown);
    if (standardViews) {
        wizard->SetCurrentTabPage(NoxMultiViewWizard::kStdPage);
        wizard->SetTabPageAvailability(NoxMultiViewWizard::kAutoPage, 0);
        wizard->SetTabPageAvailability(NoxMultiViewWizard::kManualPage, 0);
    } else {
        // The availability is set on each opening, because the branch for the standard views sets
        // the automatic and the manual page to 0.
        wizard->SetTabPageAvailability(-1, 1);
    }
}

/// On splits the viewer as stored, off leaves it whole; each only from the other state, and while the geometry shows.
void NoxFrmNavigGraphicWindow::SwitchMultiViewpoint(bool on) {
    // Three things end the switch early: the immersive UI, a hidden geometry, and a viewer without
    // the interface for splits.
    const NoxI3DMultiViewpointViewer_var split = GetUIClass() != kImmersiveUI && ShowsGeometry(_state)
                                                     ? NoxQuery<NoxI3DMultiViewpointViewer>(GetViewer())
                                                     : nullptr;
    if (!split) {
        return;
    }
    const bool splitNow = split->GetViewpointCount() > 0;
    // The wizard is fetched only for a real change. With 4 viewpoints and on, splitNow is true and
    // equals on, so nothing is applied a second time; with 0 viewpoints and off it is the same.
    NoxMultiViewWizard* const wizard = splitNow != on ? NoxMultiViewWizard::GetMultiViewWizard() : nullptr;
    if (!wizard) {
        return;
    }
    on ? wizard->ApplyToViewer() : wizard->Reset();
}

// The plain UI sends full screen and reframe straight to the viewer; every other case goes to the
// base class, including commands that RunWindowCommand has already carried out.
void NoxFrmNavigGraphicWindow::PassCommandOn(std::string_view command) {
    if (GetUIClass() != kPlainUI || (command != kFullScreen && command != kReframe)) {
        NoxFrmWindow::ExecuteCommand(command);
    } else if (NoxViewer* const viewer = _state == State::TreeOnly ? GetNavigViewer() : GetViewer()) {
        // Only two commands can get this far, so one that is not the reframe is the full screen.
        // In TreeOnly the viewer of the tree takes it.
        command == kReframe ? viewer->Reframe() : viewer->SetFullScreen(true);
    }
}

void NoxFrmNavigGraphicWindow::OpenOverview() {
    if (auto* const viewer = NoxCast<Nox3DViewer>(GetViewer())) {
        // An overview from before is closed first, so the window holds at most one, with one
        // subscription.
        CloseOverview();
        _overview = new NoxOverview3DWindow(viewer->GetParent(), viewer, kOverview3D);
        // The deletion is announced on the layout. WindowCB answers it with CloseOverview, so a
        // window that the user closes does not leave its pointer behind in _overview.
        _overviewSubscription = AddCallback(this, _frameLayout.get(), NoxOverview3DWindow::OVERVIEW3DWINDOW_DELETED(),
                                            &NoxFrmNavigGraphicWindow::WindowCB);
    }
}

// May be called with no overview open, as UpdateOverviewCommands does whenever the geometry is
// hidden.
void NoxFrmNavigGraphicWindow::CloseOverview() {
    // The member is emptied before the deletion. Should the deletion event come in during this
    // call, the nested CloseOverview finds nothing left to delete.
    NoxCommandDeletion(std::exchange(_overview, {}).get());
    RemoveCallback(this, _overviewSubscription);
}

void NoxFrmNavigGraphicWindow::HideTreeOverview() {
    if (_navigViewer) {
        _navigViewer->SetOverviewVisibility(false);
    }
}

// Brings the menu in line with the window after each command and after the events that concern it.
// It does more than read: UpdateOverviewCommands also closes an overview whose tree or geometry is
// no longer shown.
void NoxFrmNavigGraphicWindow::UpdateCommand() {
    Mark(kTreeDisplay, ShowsTree(_state));
    NoxSubTreeDlgManager::UpdateViewHeader(_subTrees.get());
    // This comes to the same cases as those in which DescribeMenu offers the geometry entry, so
    // the two conditions have to change together.
    if (GetUIClass() == kImmersiveUI || GetUIClass() == kStandardUI || (GetLookLevel() > kPlainLook && IsCombined())) {
        Mark(kGeometryDisplay, ShowsGeometry(_state));
    }
    UpdateCompassCommands();
    // All windows share the header, so it has to show this one's choice.
    Mark(kViewpointSnap, _viewpointSnap);
    UpdateOverviewCommands();
    if (const NoxI3DMultiViewpointViewer_var split = NoxQuery<NoxI3DMultiViewpointViewer>(GetViewer())) {
        // Availability follows the geometry and the mark follows the number of viewpoints, so each
        // is set on its own. A viewer without the interface leaves the entry untouched.
        SetAvailable(kMultiViewpoint, ShowsGeometry(_state));
        Mark(kMultiViewpoint, split->GetViewpointCount() > 0);
    }
}

/// The compass does not show the hidden objects.
void NoxFrmNavigGraphicWindow::UpdateCompassCommands() {
    const bool noShowSpace = ShowsNoShowSpace(GetEditor());
    // A reset needs a 3D viewer as well as the show space, while the display entry below is
    // refused outright for a 2D viewer.
    SetAvailable(kCompassReset, NoxCast<Nox3DViewer>(GetViewer()) && !noShowSpace);
    if (NoxCast<Nox2DViewer>(GetViewer())) {
        SetAvailable(kCompassDisplay, false);
        // The mark is left as it was, since an unavailable entry has no state to report.
        return;
    }
    SetAvailable(kCompassDisplay, !noShowSpace);
    const NoxFrmEditor* const editor = GetEditor();
    // The mark is changed only if the compass answers; when the query or the call fails, the
    // former mark stays rather than turning to off.
    bool visible = false;
    if (const NoxHandle<NoxI3DCompass> compass = NoxQuery<NoxI3DCompass>(editor ? editor->GetCompass() : nullptr);
        compass && Succeeded(compass->GetVisibility(&visible))) {
        Mark(kCompassDisplay, visible);
    }
}

void NoxFrmNavigGraphicWindow::UpdateOverviewCommands() {
    // The overview is hidden before its visibility is read for the mark below, so one that goes
    // with the tree is unmarked in the same pass.
    if (!ShowsTree(_state)) {
        HideTreeOverview();
    }
    SetAvailable(kTreeOverview, ShowsTree(_state));
    Mark(kTreeOverview, _navigViewer && _navigViewer->GetOverviewVisibility());

    // Here too the closing comes first: it empties _overview, and the mark below then turns off.
    if (!ShowsGeometry(_state)) {
        CloseOverview();
    }
    SetAvailable(kOverview3D, NoxCast<Nox3DViewer>(GetViewer()) && ShowsGeometry(_state));
    Mark(kOverview3D, _overview && _overview->IsShown());
}
