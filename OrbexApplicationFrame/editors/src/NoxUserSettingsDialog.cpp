/*
 * Runs the settings dialog: a tree of solutions and workbenches beside the tab pages of the chosen
 * branch. The position shown is held in _solution, _workbench and _page; _slot numbers the page
 * over the whole registry, 0 meaning none. A branch event passes through BranchSelectedCB and
 * MoveToBranch, which set the position; the old tabs are then destroyed and ShowPageList creates
 * new ones and shows an editor. A tab click goes through SwapEditor and keeps the tabs. The
 * registry and the slot tables must be ready before the first ShowPageList. The destructor stores
 * the position and the zoom for the next opening.
 */
#include "NoxUserSettingsDialog.h"

#include "BusyCursor.h"
#include "NoxApplication.h"
#include "NoxApplicationFrame.h"
#include "NoxCheck.h"
#include "NoxCommandSelector.h"
#include "NoxDlgButtons.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxDlgEditor.h"
#include "NoxDocument.h"
#include "NoxEditorPage.h"
#include "NoxEditorTabPage.h"
#include "NoxEnvironment.h"
#include "NoxFrmEditor.h"
#include "NoxIScriptManager.h"
#include "NoxMsgCatalog.h"
#include "NoxNavigController.h"
#include "NoxNavigViewer.h"
#include "NoxNodeExtension.h"
#include "NoxRecord.h"
#include "NoxRscCatalog.h"
#include "NoxSettingRepository.h"
#include "NoxSettingsTree.h"
#include "NoxTabPageChangeNotification.h"
#include "NoxTrace.h"
#include "NoxUserSettingsManager.h"
#include "NoxWorkbenchServices.h"
#include "SettingsDialogRepository.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr std::string_view kDialogName = "NoxUserSettingsDialog";
constexpr NoxDlgStyle kDialogStyle = 0x1041e01;
constexpr NoxDlgStyle kFrameStyle = 0x80001;
constexpr NoxDlgStyle kViewerStyle = 0xc0000;

constexpr std::string_view kDefaultSolution = "General";
constexpr std::string_view kZoomRepository = "ToolsOptions";
constexpr std::string_view kDefaultRepository = "FrameGeneral";
constexpr std::string_view kGeneralCatalog = "General";
constexpr std::string_view kTabPagePrefix = "SettingsContainer";
/// The rectangle of a page inside its tab: position, position, height, width.
constexpr int kPageRectangle[] = {1, 1, 400, 400};

/// The screen on which the dialog has its base size, and that size.
constexpr int kBaseScreenWidth = 1280;
constexpr int kBaseScreenHeight = 1024;
constexpr int kPosition = 250;
constexpr int kHeight = 500;
constexpr int kWidth = 700;
constexpr int kWideHeight = 600;
constexpr int kWideWidth = 840;
constexpr int kTreeWidth = 180;
constexpr int kTreeHeight = 80;
constexpr int kTreeWidthMargin = 2;
/// How the tree's controller reaches the nodes' objects and their extensions.
constexpr int kTreeDereferenceMode = 1;
constexpr int kTreeExtensionMode = 4;

/// The application whose only work is the administrator's settings, which has no Dump.
constexpr std::string_view kAdministrationApplication = "SettingsAdministration";
/// Records older than this show the tree insensitive while they replay.
constexpr int kFirstToolsGraphRecordLevel = 3;

int UIClass() {
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    return application ? application->GetUIClass() : 0;
}

// No colour is returned without an interactive application, and BuildTree then leaves the viewer's
// background as it is.
std::optional<NoxBackgroundColor> TreeBackground() {
    if (!NoxInteractiveApplication::MainInteractiveApplication()) {
        return std::nullopt;
    }
    switch (UIClass()) {
    case 1:
        return NoxBackgroundColor{93 / 255.0F, 96 / 255.0F, 96 / 255.0F};
    case 3:
        return NoxBackgroundColor{62 / 255.0F, 62 / 255.0F, 111 / 255.0F};
    default:
        return NoxBackgroundColor{1.0F, 231 / 255.0F, 189 / 255.0F};
    }
}

// True for replay as well as capture, so a record meets the same keyboard frame and default button
// when it is played back as when it was made.
bool IsRecording() {
    return NoxCommand::IsCapture() || NoxCommand::IsReplay();
}

NoxString ReadText(std::string_view repository, std::string_view key, std::string_view fallback = {}) {
    return NoxSettingRepository::GetRepository(repository)->ReadSettingOr(key, NoxString(fallback));
}

/// Where a name ends in a suffix of the tree's nodes: the part before it.
std::optional<std::string_view> Stem(std::string_view name, std::string_view suffix) {
    // The cut is made at the first occurrence of the suffix, wherever it stands in the name. No
    // value means that the node is of another kind, and MoveToBranch then tries the next suffix.
    const std::size_t found = name.find(suffix);
    return found == std::string_view::npos ? std::nullopt : std::optional(name.substr(0, found));
}

struct Label {
    NoxUnicodeString title;
    NoxString icon;
};

constexpr std::string_view kSolutionIcon = "I_AllSolutions";
constexpr std::string_view kGeneralWorkbenchIcon = "I_GreenTest";

/// The title and icon of a solution or a workbench that the catalog "General" describes.
Label GeneralLabel(std::string_view name, std::string_view icon) {
    const NoxString key(name);
    // For the name "General" the keys are "General.Title" and "General.Icon.Name"; without an icon
    // resource the caller's icon is used.
    return {NoxMsgCatalog::BuildMessage(kGeneralCatalog, key + ".Title", {}, name),
            NoxRscCatalog::BuildResource(kGeneralCatalog, key + ".Icon.Name").value_or(NoxUnicodeString(icon)).Str()};
}

/// The titles and icons of a solution's workbench entries: those of "General" and of the extra Infrastructure
/// workbenches come from the catalog "General", the others from the platform; a sub-category entry reads as itself.
std::pair<NoxListValNoxUnicodeString, NoxListValNoxString> EntryLabels(const NoxListValNoxString& entries,
                                                                       bool general) {
    const std::string_view marker = NoxWorkbenchSubcategory::SubcategoryMarker;
    std::pair<NoxListValNoxUnicodeString, NoxListValNoxString> labels;
    bool insideSubcategory = false;
    // Every entry yields exactly one title and one icon, the sub-category markers and end entries
    // included. The tree matches the three lists by position, so leaving an entry out would shift
    // the labels of all those after it.
    for (const NoxString& entry : entries) {
        const std::string_view text = entry;
        Label label{NoxUnicodeString(entry), NoxString(NoxSettingsTreeNode::kNoIcon)};
        // The order of these tests matters: the end entry must be recognised before the inside
        // test, which would otherwise take it for a workbench and never leave the sub-category.
        if (text == NoxUserSettingsManager::kSubcategoryEnd) {
            insideSubcategory = false;
        } else if (insideSubcategory) { // NOLINT(bugprone-branch-clone): there, any entry is a workbench's
            NoxWorkbenchServices::GetWorkbenchTitleAndIconName(text, label.title, label.icon);
        } else if (text.size() > marker.size() && text.starts_with(marker)) {
            const NoxWorkbenchSubcategory* const subcategory =
                NoxWorkbenchSubcategory::GetSubcategory(text.substr(marker.size()));
            // An unknown sub-category does not open a group, just as the tree's nodes put its
            // workbenches directly under the solution.
            insideSubcategory = subcategory != nullptr;
            if (subcategory) {
                label.icon = subcategory->GetIconName();
            }
        } else if (general) {
            label = GeneralLabel(text, kGeneralWorkbenchIcon);
        } else if (NoxUserSettingsManager::GetExtraInfrastructureWorkbenches().Contains(entry)) {
            label = GeneralLabel(text, NoxSettingsTreeNode::kNoIcon);
        } else {
            NoxWorkbenchServices::GetWorkbenchTitleAndIconName(text, label.title, label.icon);
        }
        labels.first.Append(std::move(label.title));
        labels.second.Append(std::move(label.icon));
    }
    return labels;
}

} // namespace

// The opening rectangle of the dialog. The factor is kept beside it because BuildTree scales the
// tree's width by the same ratio.
struct NoxUserSettingsDialog::Size {
    int position;
    int height;
    int width;
    double factor;
};

NoxUserSettingsDialog::NoxUserSettingsDialog(const NoxString& startPage)
    : NoxDlgDialog(NoxApplicationFrame::GetFrame() ? NoxApplicationFrame::GetFrame()->GetMainWindow() : nullptr,
                   kDialogName, kDialogStyle) {
    // The father set here is also the receiver of the help notifications that SetLongHelpId sends.
    if (NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
        SetFather(editor->GetCommandSelector());
    }
    Build(startPage);
}

// Opens from a document instead of the main window, without a father and without a start page, so
// the position stored last is used.
NoxUserSettingsDialog::NoxUserSettingsDialog(NoxDlgDocument* document)
    : NoxDlgDialog(document, kDialogName, kDialogStyle) {
    SetFather(nullptr);
    Build({});
}

// The order matters: the tree's callbacks go first, the position is stored while the registry
// still has its lists, and the dialog lets go of its editor before the registry releases the
// editors.
NoxUserSettingsDialog::~NoxUserSettingsDialog() {
    GraphDestruction();
    SaveSolutionWorkbenchEditorParameters();
    if (_repository) {
        _repository->SaveRepository();
    }
    _editor.reset();
    if (_registry) {
        _registry->ReleaseEditorsLists();
    }
}

// Puts the dialog's own resource file at level 0 and shifts the base class's files up by one, so
// level 1 here is level 0 there.
NoxString NoxUserSettingsDialog::GetResourceFilename(int level) const {
    return level <= 0 ? NoxString(kDialogName) : NoxDlgDialog::GetResourceFilename(level - 1);
}

void NoxUserSettingsDialog::Build(const NoxString& startPage) {
    // The registry comes first because both the tree and the tab pages are built from it.
    _registry = NoxUserSettingsManager::GetEditorManager(NoxIUserSettings::ClassName());
    OfferButtons({Button::OK, Button::Cancel});
    // OK answers the Enter key as default button only while a record is captured or replayed;
    // otherwise no button is the default.
    SetDefaultButton(IsRecording() ? std::optional(Button::OK) : std::nullopt);
    const Size size = ComputeSize();
    SetDefaultRectDimensions(size.position, size.position, size.height, size.width);
    _graphFrame = new NoxDlgFrame(this, "GraphFrame", kFrameStyle);
    BuildTree(size.factor);
    BuildButtons();
    auto* const tabs = new NoxDlgTabContainer(this, "container");
    _tabs = tabs;
    AddAnalyseNotificationCB(tabs, tabs->GetSelectNotification(), [this] { SwapEditor(); });
    // The keyboard frame has to exist before Layout, which looks it up by name and gives it a row
    // if it is there.
    if (IsRecording()) {
        BuildKeyboardFrame();
    }
    Layout();
    // Comes last because showing the first page needs the tab container, and an empty result greys
    // the Reset button.
    InitializationAndLastSetUp(startPage);
}

// Scales only when the screen exceeds the base in both directions, by the smaller ratio so that
// the dialog fits. For 1920 by 1080 the ratios are 1.5 and about 1.055; the second turns position
// 250 into 263, height 500 into 527 and width 700 into 738, fractions being cut off. A screen of
// 1366 by 768 keeps the base size, as its height is below 1024.
NoxUserSettingsDialog::Size NoxUserSettingsDialog::ComputeSize() const {
    const NoxDlgScreen& screen = NoxDlgScreen::Get();
    Size size{kPosition, screen.isWindows7 ? kWideHeight : kHeight, screen.isWindows7 ? kWideWidth : kWidth, 1.0};
    if (screen.width > kBaseScreenWidth && screen.height > kBaseScreenHeight) {
        size.factor = std::min(static_cast<double>(screen.width) / kBaseScreenWidth,
                               static_cast<double>(screen.height) / kBaseScreenHeight);
        size.position = static_cast<int>(size.position * size.factor);
        size.height = static_cast<int>(size.height * size.factor);
        size.width = static_cast<int>(size.width * size.factor);
    }
    return size;
}

// Creates the viewer, sets up its controller, and only then fills it through ShowGraph, so that
// the root is added under the final modes. The viewpoint is anchored and the zoom applied once the
// graph is there.
void NoxUserSettingsDialog::BuildTree(double widthFactor) {
    auto* const viewer = new NoxNavigViewer(_graphFrame.get(), "SettingsTree", "SettingsTree", kViewerStyle,
                                            static_cast<int>(kTreeWidth * widthFactor), kTreeHeight);
    _viewer = viewer;
    viewer->SetFather(this);
    viewer->setBoundedViewpoint(false);
    viewer->setHorizontalIndented();
    viewer->SetMakeVisibleMode(3);
    viewer->SetAscensorMode(1);
    viewer->SetAscensorStyle(1);
    if (const std::optional<NoxBackgroundColor> color = TreeBackground()) {
        viewer->SetBackgroundColor(*color);
    }
    if (UIClass() == 3) {
        viewer->SetAscencorPosition(0);
        viewer->SetL3Clipping(100, 0, true);
    }
    viewer->setWidthMargin(kTreeWidthMargin);
    // The level stays 0 if the record does not supply one, which counts as an old record. The
    // environment variable keeps the tree usable in replay whatever the level.
    int level = 0;
    NoxRecord::GetMain()->GetSoftwareRecordLevel(NoxRecord::kViewerLevelName, level);
    if (NoxCommand::IsReplay() && !NoxGetEnv("NoxEnableToolsGraph") && level < kFirstToolsGraphRecordLevel) {
        viewer->getAssociatedViewer()->SetSensitive(false);
    }
    // ShowGraph adds the root through this container, so it must be bound before that call.
    _container = NoxGraphBindInterface<NoxINavigContainer>(*viewer, "SettingsTree");
    NoxNavigController& controller = *viewer->GetController();
    controller.SetNoDuplicate();
    controller.SetDereferenceMode(kTreeDereferenceMode);
    controller.SetExtensionMode(kTreeExtensionMode);
    controller.SetDepth(NoxNavigController::kAllLevels);
    ShowGraph();
    viewer->setAnchoredViewpoint(true);
    const float zoom = NoxSettingRepository::GetRepository(kZoomRepository)->ReadSettingOr("Zoom", 0.0F);
    // A zoom of 0 means that none is stored, as it is the fallback of the read above, and gives
    // the normal scale of 1.
    viewer->SetZoom(zoom == 0.0F ? 1.0 : zoom);
}

// Reset is always made; Dump needs a main application. Without one _dump stays null, and Layout
// then uses a single column.
void NoxUserSettingsDialog::BuildButtons() {
    auto* const reset = new NoxDlgPushButton(_graphFrame.get(), "Reset");
    reset->SetFather(this);
    _reset = reset;
    AddAnalyseNotificationCB(reset, reset->GetActivateNotification(), [this] { ResetCB(); });
    const NoxApplication* const application = NoxApplication::MainApplication();
    if (!application) {
        return;
    }
    auto* const dump = new NoxDlgPushButton(_graphFrame.get(), "DumpButton");
    _dump = dump;
    dump->SetFather(this);
    AddAnalyseNotificationCB(dump, dump->GetActivateNotification(), [this] { DumpCB(); });
    if (NoxScriptUtilities::IsMacroRecorderOn()) {
        dump->SetSensitive(false);
    }
    // The button is hidden, not left out: _dump is set all the same, so Layout still reserves its
    // column.
    if (application->GetName() == kAdministrationApplication) {
        dump->SetVisibility(Visibility::Hidden);
    }
}

// Gives a recorded session a way to choose a branch by typing its name. The OK button here belongs
// to this frame and calls KeyboardCB; it is not the dialog's own OK.
void NoxUserSettingsDialog::BuildKeyboardFrame() {
    auto* const frame = new NoxDlgFrame(_graphFrame.get(), "FrameKeyboard", kFrameStyle);
    auto* const keyboard = new NoxDlgEditor(frame, "Keyboard");
    keyboard->SetGridConstraints(0, 0, 1, 1, 0);
    auto* const ok = new NoxDlgPushButton(frame, "OK");
    ok->SetGridConstraints(0, 1, 1, 1, 0);
    frame->MakeColumnResizable(0);
    _keyboard = keyboard;
    AddAnalyseNotificationCB(ok, ok->GetActivateNotification(), [this] { KeyboardCB(); });
}

// Column 0 holds the tree's frame and column 1 the tabs, which take the extra width. Inside the
// frame the tree is in row 0; the buttons are in row 1, or in row 2 when the keyboard frame takes
// row 1. The tree and the keyboard span both button columns if there is a Dump button.
void NoxUserSettingsDialog::Layout() {
    MakeColumnResizable(1);
    MakeRowResizable(0);
    _graphFrame->SetGridConstraints(0, 0, 1, 1, 0);
    _tabs->SetGridConstraints(0, 1, 1, 1, 0);
    NoxDialog& frame = *_graphFrame.get();
    frame.MakeRowResizable(0);
    frame.MakeColumnResizable(0);
    const int span = _dump ? 2 : 1;
    if (_dump) {
        frame.MakeColumnResizable(1);
    }
    int row = 0;
    _viewer->getAssociatedViewer()->SetGridConstraints(row++, 0, span, 1, 0);
    if (NoxDialog* const keyboard = frame.FindDescendant("FrameKeyboard")) {
        keyboard->SetGridConstraints(row++, 0, span, 1, 0);
    }
    _reset->SetGridConstraints(row, 0, 1, 1, 0);
    if (_dump) {
        _dump->SetGridConstraints(row, 1, 1, 1, 0);
    }
}

void NoxUserSettingsDialog::InitializationAndLastSetUp(const NoxString& startPage) {
    // Slots count from 1 over all pages of the registry, hence one element more than there are
    // pages. With 12 pages the tables run from 0 to 12, and element 0 is not used. ShowPageList
    // indexes both tables by slot, so they must be sized before it runs.
    _tabPages.assign(static_cast<std::size_t>(_registry->GetNbOfEditors()) + 1, nullptr);
    _built.assign(_tabPages.size(), false);
    // A start page given by name takes precedence over the position stored by the last dialog.
    if (!startPage.IsEmpty()) {
        _registry->GetEditorParametersFromName(startPage, _solution, _workbench, _page);
    } else {
        SetSolutionWorkbenchAndEditor(
            ReadText(nox::editors::kSettingsDialogRepository, "SolutionName", kDefaultSolution),
            ReadText(nox::editors::kSettingsDialogRepository, "WorkbenchName"),
            ReadText(nox::editors::kSettingsDialogRepository, "EditorName"));
    }
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    const NoxDocument* const document = editor ? editor->GetDocument() : nullptr;
    // Editors read and write the repository named after the current document's type, or the
    // general one when there is no document. It must be set before ShowPageList, because
    // ShowEditor passes it to the editor.
    _repository = NoxSettingRepository::GetRepository(document ? document->GetImpl()->IsA() : kDefaultRepository);
    ShowPageList();
    // ShowPageList puts _solution back to 0 when it found no page to show, so there is nothing to
    // reset or cancel.
    if (_solution == 0) {
        _reset->SetSensitive(false);
        GetButton(Button::Cancel).SetSensitive(false);
    }
}

// Turns stored names into positions, all or nothing. The position is first set to page 1 of
// solution 1 itself, and is replaced only when every name given is found. A page that no longer
// exists thus leads to that default even if its solution is still there. An empty workbench name
// is valid and stands for the solution's own pages, workbench 0.
void NoxUserSettingsDialog::SetSolutionWorkbenchAndEditor(std::string_view solution, std::string_view workbench,
                                                          std::string_view page) {
    _solution = 1;
    _workbench = 0;
    _page = 1;
    const int s = _registry->GetSolutionsList().Locate(NoxString(solution));
    if (solution.empty() || page.empty() || s == NoxListValNoxString::kAbsent) {
        return;
    }
    const int w = workbench.empty() ? 0 : _registry->GetWorkbenchesList(s).Locate(NoxString(workbench));
    if (!workbench.empty() && w == NoxListValNoxString::kAbsent) {
        return;
    }
    const int p = _registry->GetEditorsList(s, w).Locate(NoxString(page));
    if (p != NoxListValNoxString::kAbsent) {
        _solution = s;
        _workbench = w;
        _page = p;
    }
}

// Collects the labels of all solutions and workbenches, makes the tree from them and hangs its top
// node in the viewer. It needs the registry and the container, and connects the branch event
// before the root becomes visible.
void NoxUserSettingsDialog::ShowGraph() {
    const NoxListValNoxString& solutions = _registry->GetSolutionsList();
    const NoxListValNoxString markets = NoxWorkbenchServices::GetMarketList();
    const NoxListValNoxUnicodeString marketTitles = NoxWorkbenchServices::GetMarketTitleList();
    const NoxListValNoxString marketIcons = NoxWorkbenchServices::GetMarketIconList();
    NoxListValNoxUnicodeString titles;
    NoxListValNoxString icons;
    // These vectors start with one empty element so that the lists of solution s stand at index s,
    // as the tree's constructor reads them.
    std::vector<NoxListValNoxString> workbenchNames(1);
    std::vector<NoxListValNoxUnicodeString> workbenchTitles(1);
    std::vector<NoxListValNoxString> workbenchIcons(1);
    for (int s = 1; s <= solutions.Size(); ++s) {
        const int market = markets.Locate(solutions[s]);
        // A solution that is not among the platform's markets is labelled like "General", from the
        // catalog. This test also protects the market lists, which are read at this position only
        // if the name was found.
        const bool general = solutions[s] == kDefaultSolution || market == NoxListValNoxString::kAbsent;
        Label label =
            general ? GeneralLabel(solutions[s], kSolutionIcon) : Label{marketTitles[market], marketIcons[market]};
        titles.Append(std::move(label.title));
        icons.Append(std::move(label.icon));
        const NoxListValNoxString& entries = _registry->GetWorkbenchesList(s);
        auto [entryTitles, entryIcons] = EntryLabels(entries, general);
        workbenchNames.push_back(entries);
        workbenchTitles.push_back(std::move(entryTitles));
        workbenchIcons.push_back(std::move(entryIcons));
    }
    _tree = NoxNew<NoxSettingsTree>(solutions, titles, icons, workbenchNames, workbenchTitles, workbenchIcons);
    AddCallback(this, _tree.get(), NoxSettingsTree::BranchSelected(), &NoxUserSettingsDialog::BranchSelectedCB);
    _container->AddRoot(NoxBaseUnknown_var(_tree->GetTopNode()));
    if (NoxDevelopmentStage() && !NoxCommand::IsReplay()) {
        PrintMarkets();
    }
}

void NoxUserSettingsDialog::PrintMarkets() const {
    const NoxListValNoxString markets = NoxWorkbenchServices::GetMarketList();
    const std::vector<NoxListValNoxString> workbenches = NoxWorkbenchServices::GetMarketAndWorkbenches();
    std::cout << "Markets and their workbenches, which a page names in \"TabPage.SolutionName\" and "
                 "\"TabPage.WorkbenchName\" of its resource catalog:\n";
    for (int m = 1; m <= markets.Size(); ++m) {
        std::cout << "  " << markets[m] << '\n';
        // Here the workbenches of market m stand at index m - 1, unlike the vectors in ShowGraph,
        // which leave element 0 empty.
        if (static_cast<std::size_t>(m) <= workbenches.size()) {
            for (const NoxString& workbench : workbenches[static_cast<std::size_t>(m - 1)]) {
                std::cout << "    " << workbench << '\n';
            }
        }
        if (markets[m] == "Infrastructure") {
            for (const NoxString& workbench : NoxUserSettingsManager::GetExtraInfrastructureWorkbenches()) {
                std::cout << "    " << workbench << '\n';
            }
        }
    }
}

// Handles a selection from the tree, from KeyboardCB and from RetourAuDebut alike. It can run
// nested: MoveToBranch may select another node, whose event passes through here before the outer
// call goes on.
void NoxUserSettingsDialog::BranchSelectedCB(const NoxEvent& event) {
    nox::editors::ShowBusyCursor();
    const auto* const notification = NoxCast<NoxSettingsTreeNotification>(event.notification);
    if (!notification || !_viewer) {
        return;
    }
    // A newly chosen branch opens at its first page. This is set before MoveToBranch because a
    // nested event may show the pages from there.
    _page = 1;
    // False means that the pages are already shown by a nested event, or that there is no branch
    // to show; going on would tear down what the nested call has just built.
    if (!MoveToBranch(notification->GetNodeName())) {
        return;
    }
    // The editor closes its window while its tab page still exists. DestroyTabPages then sets
    // _slot to 0, which makes ShowPageList choose the slot from _page.
    if (_editor) {
        _editor->CloseWindowFromEditor();
    }
    DestroyTabPages();
    ShowPageList();
}

// Sets the position from a node's name and returns whether the caller still has to show the pages.
// A name that fits no suffix, such as the top node's, leaves the position as it is and returns
// true, so the current branch is shown again from its first page.
bool NoxUserSettingsDialog::MoveToBranch(std::string_view nodeName) {
    if (const std::optional<std::string_view> workbench = Stem(nodeName, NoxSettingsTreeNode::kWorkbenchSuffix)) {
        // A workbench that no solution lists falls back to the own pages of solution 1. If several
        // solutions list it, the first one is taken.
        _solution = 1;
        _workbench = 0;
        for (int s = 1; s <= _registry->GetNbOfSolutions(); ++s) {
            const int w = _registry->GetWorkbenchesList(s).Locate(NoxString(*workbench));
            if (w != NoxListValNoxString::kAbsent) {
                _solution = s;
                _workbench = w;
                break;
            }
        }
        return true;
    }
    if (const std::optional<std::string_view> solution = Stem(nodeName, NoxSettingsTreeNode::kSolutionSuffix)) {
        const int s = _registry->GetSolutionsList().Locate(NoxString(*solution));
        // An unknown solution keeps the present position, and its pages are shown again.
        return s == NoxListValNoxString::kAbsent || MoveToSolution(s);
    }
    // In a replay started by RetourAuDebut a sub-category is not resolved to its first workbench;
    // the position stays as it was.
    if (const std::optional<std::string_view> entry = Stem(nodeName, NoxSettingsTreeNode::kSubcategorySuffix);
        entry && !_replaying) {
        return MoveToSubcategory(*entry);
    }
    return true;
}

// Tries three things in turn: the solution's own pages, its first child node, and the branch shown
// before. The old position is saved first because the new one is written before it is known to
// have pages.
bool NoxUserSettingsDialog::MoveToSolution(int solution) {
    const int previousSolution = _solution;
    const int previousWorkbench = _workbench;
    _solution = solution;
    _workbench = 0;
    if (!_registry->GetEditorsList(solution, 0).IsEmpty()) {
        return true;
    }
    const NoxSettingsTreeNode* const solutionNode = SolutionNode(solution);
    if (solutionNode && !solutionNode->GetChildList().empty()) {
        // The child's own event shows its pages.
        _workbench = 1;
        // The result is inverted because a successful selection has already run BranchSelectedCB
        // for the child. If the child could not be selected, the caller shows the pages of
        // workbench 1 itself.
        return !SelectNode(solutionNode->GetChildList().front().get());
    }
    if (_replaying) {
        return true;
    }
    // Nothing to show here: back to the branch shown before, found by name under its solution, if there was one.
    _solution = previousSolution;
    _workbench = previousWorkbench;
    // No page was shown before, so there is no branch to go back to, and the caller stops.
    if (_solution == 0) {
        return false;
    }
    NoxSettingsTreeNode* const previousNode = SolutionNode(_solution);
    // Workbench 0 is the solution node itself; for another one the node name is rebuilt from the
    // registry's entry and the suffix. Selecting it also moves the tree's mark back to that
    // branch.
    SelectNode(_workbench == 0 || !previousNode
                   ? previousNode
                   : FindNode(*previousNode, _registry->GetWorkbenchesList(_solution)[_workbench] +
                                                 NoxSettingsTreeNode::kWorkbenchSuffix));
    return true;
}

// The entry still carries the sub-category marker and is looked up in that form in the workbench
// lists. The position is moved to the first entry from there on that has pages, which serves if no
// child node can be selected; otherwise the first child's own event decides.
bool NoxUserSettingsDialog::MoveToSubcategory(std::string_view entry) {
    for (int s = 1; s <= _registry->GetNbOfSolutions(); ++s) {
        const NoxListValNoxString& entries = _registry->GetWorkbenchesList(s);
        const int k = entries.Locate(NoxString(entry));
        if (k == NoxListValNoxString::kAbsent) {
            continue;
        }
        for (int w = k; w <= entries.Size(); ++w) {
            if (!_registry->GetEditorsList(s, w).IsEmpty()) {
                _solution = s;
                _workbench = w;
                break;
            }
        }
        // Only the first solution that lists the entry is searched, whether or not a page was
        // found in it.
        break;
    }
    NoxSettingsTreeNode* const solutionNode = SolutionNode(_solution);
    const NoxSettingsTreeNode* const group =
        solutionNode ? FindNode(*solutionNode, NoxString(entry) + NoxSettingsTreeNode::kSubcategorySuffix) : nullptr;
    if (group && !group->GetChildList().empty()) {
        // As in MoveToSolution, a selected child has shown its own pages, so the caller must not
        // do it again.
        return !SelectNode(group->GetChildList().front().get());
    }
    return true;
}

// Converts the 1-based solution position into the tree's 0-based child list. Solution 0, meaning
// nothing shown, and positions past the end give null, which the callers accept.
NoxSettingsTreeNode* NoxUserSettingsDialog::SolutionNode(int solution) const {
    if (!NOX_CHECK(_tree)) {
        return nullptr;
    }
    const NoxSettingsTreeNode::Children& solutions = _tree->GetSolutionNodes();
    return solution >= 1 && static_cast<std::size_t>(solution) <= solutions.size()
               ? solutions[static_cast<std::size_t>(solution - 1)].get()
               : nullptr;
}

// Searches depth first, starting with the root itself, and returns the first match. Since names
// include the suffix of their kind, a solution and a workbench of the same name are told apart.
NoxSettingsTreeNode* NoxUserSettingsDialog::FindNode(NoxSettingsTreeNode& root, std::string_view nodeName) {
    if (root.GetNodeName() == nodeName) {
        return &root;
    }
    for (const NoxHandle<NoxSettingsTreeNode>& child : root.GetChildList()) {
        if (NoxSettingsTreeNode* const found = FindNode(*child, nodeName)) {
            return found;
        }
    }
    return nullptr;
}

// Acts on the viewer's element for the node as a click would, so the branch event follows before
// this returns. The result is false, and no event is sent, when the node is null or the viewer has
// no element for it.
bool NoxUserSettingsDialog::SelectNode(NoxSettingsTreeNode* node) {
    NoxNavigController* const controller = _viewer ? _viewer->GetController() : nullptr;
    if (!node || !controller) {
        return false;
    }
    const NoxListValNoxBaseUnknown_var elements = controller->GetAssociatedElements(node);
    const NoxHandle<NoxINavigElement> element =
        elements.IsEmpty() ? nullptr : NoxQuery<NoxINavigElement>(elements[1].get());
    if (!element) {
        return false;
    }
    element->ProcessAfterSelect();
    return true;
}

void NoxUserSettingsDialog::RetourAuDebut(std::string_view page) {
    if (!NOX_CHECK(_tree)) {
        return;
    }
    // Must be set before the event is sent. It makes DestroyTabPages release tabs at once, leaves
    // sub-categories unresolved in MoveToBranch, and keeps MoveToSolution from going back when a
    // solution is empty.
    _replaying = true;
    int solution = 0;
    int workbench = 0;
    int position = 0;
    // The three positions are filled by the registry; a negative result ends the call without an
    // event.
    if (!NOX_CHECK(_registry->GetEditorParametersFromName(page, solution, workbench, position) >= 0)) {
        return;
    }
    const NoxString target = solution == 1 && workbench == 0 ? "Display_Workbench" : "General_Solution";
    const NoxHandle<NoxSettingsTreeNotification> notification = NoxNew<NoxSettingsTreeNotification>(target);
    // The event is dispatched on the tree directly, without selecting an element in the viewer,
    // and reaches BranchSelectedCB like a click.
    _tree->DispatchCallbacks(NoxSettingsTree::BranchSelected(), _tree.get(), notification.get());
}

void NoxUserSettingsDialog::KeyboardCB() {
    if (!_keyboard || !_tree) {
        return;
    }
    const NoxString text = _keyboard->GetText().Str();
    // A name found among the solutions is taken as a solution, even if a workbench has the same
    // name. Any other text is sent as a workbench, and MoveToBranch falls back to solution 1 if
    // there is none.
    const bool solution = !NOX_CHECK(_registry) || _registry->GetSolutionsList().Contains(text);
    const NoxHandle<NoxSettingsTreeNotification> notification = NoxNew<NoxSettingsTreeNotification>(
        text + (solution ? NoxSettingsTreeNode::kSolutionSuffix : NoxSettingsTreeNode::kWorkbenchSuffix));
    _tree->DispatchCallbacks(NoxSettingsTree::BranchSelected(), _tree.get(), notification.get());
}

// Empties the slot tables along with the tabs. Clearing _built matters as much as dropping the
// tabs: a page created later for the same slot is empty, and ShowEditor builds the editor into it
// only if the flag is false.
void NoxUserSettingsDialog::DestroyTabPages() {
    _slot = 0;
    for (std::size_t slot = 0; slot < _tabPages.size(); ++slot) {
        if (NoxEditorTabPage* const tab = _tabPages[slot].get()) {
            // During replay the tab goes immediately, so the next recorded step does not meet it;
            // otherwise its destruction is only requested and happens later.
            if (_replaying) {
                tab->Release();
            } else {
                tab->RequestDelayedDestruction();
            }
        }
        _tabPages[slot].reset();
        _built[slot] = false;
    }
}

// Counts the pages of all branches in front of the given one, with a solution's own pages,
// workbench 0, before its workbenches. If solution 1 has 3 own pages and workbenches with 2 and 4,
// the result is 5 for its workbench 2 and 9 for solution 2; page 2 of that workbench has slot 7. A
// branch that is not found gives the total of all pages.
int NoxUserSettingsDialog::SlotsBefore(int solution, int workbench) const {
    int before = 0;
    for (int s = 1; s <= _registry->GetNbOfSolutions(); ++s) {
        for (int w = 0; w <= _registry->GetNbOfWorkbenches(s); ++w) {
            if (s == solution && w == workbench) {
                return before;
            }
            before += _registry->GetEditorsList(s, w).Size();
        }
    }
    return before;
}

// Creates the missing tabs of the current branch, settles which slot is current and shows its
// editor. Tabs that still exist are kept, so a repeated call makes no duplicates.
void NoxUserSettingsDialog::ShowPageList() {
    nox::editors::ShowBusyCursor();
    if (!_tabs) {
        _solution = 0;
        return;
    }
    const NoxListValNoxString& classes = _registry->GetEditorsList(_solution, _workbench);
    const NoxListValNoxUnicodeString& titles = _registry->GetEditorsTitlesList(_solution, _workbench);
    const int before = SlotsBefore(_solution, _workbench);
    const int count = _solution > 0 ? classes.Size() : 0;
    // With _slot at 0 the page decides the slot, and a page out of range becomes 1. With 9 slots
    // before the branch and 3 pages in it, page 2 gives slot 11, while page 5 gives slot 10.
    if (_slot == 0 && count > 0) {
        _page = _page > count ? 1 : std::max(_page, 1);
        _slot = before + _page;
    }
    for (int p = 1; p <= count; ++p) {
        NoxWeak<NoxEditorTabPage>& tab = _tabPages[before + p];
        if (!tab) {
            auto* const page = new NoxEditorTabPage(_tabs.get(), kTabPagePrefix + classes[p]);
            page->SetTitle(titles[p]);
            page->SetPageRectangle(kPageRectangle[0], kPageRectangle[1], kPageRectangle[2], kPageRectangle[3]);
            tab = page;
        }
    }
    // A slot outside this branch or without a tab falls back to the branch's first page. A branch
    // without pages gives slot 0.
    if (_slot <= before || _slot > before + count || !_tabPages[static_cast<std::size_t>(_slot)]) {
        _slot = count > 0 ? before + 1 : 0;
        _page = 1;
    }
    if (_slot == 0) {
        // Solution 0 tells SwapEditor that there is nothing to swap, and makes the saving code
        // write empty names.
        _solution = 0;
        return;
    }
    ShowEditor(_slot);
}

// Expects _solution, _workbench, _page and _slot to be set already. The editor is built into its
// tab only the first time, but receives the repository's values each time it is shown.
void NoxUserSettingsDialog::ShowEditor(int slot) {
    _editor = NoxQuery<NoxIUserSettings>(_registry->GetEditor(_solution, _workbench, _page));
    // Pages count from 1 and tab positions from 0. Should this selection be notified, SwapEditor
    // computes the slot that is already current and returns.
    _tabs->SelectPosition(std::max(_page - 1, 0));
    if (!_editor) {
        return;
    }
    NoxEditorTabPage* const tab = _tabPages[static_cast<std::size_t>(slot)].get();
    if (tab && !_built[static_cast<std::size_t>(slot)]) {
        // The flag is set before the call, so a nested display of the same slot does not build the
        // page twice.
        _built[static_cast<std::size_t>(slot)] = true;
        _editor->BuildEditor(tab->GetPage());
    }
    _editor->SetUserSettingsValue(_repository);
    SetLongHelpId();
}

void NoxUserSettingsDialog::SwapEditor() {
    nox::editors::ShowBusyCursor();
    if (!_tabs || _solution == 0) {
        return;
    }
    // The new page is read from the container, and its slot is compared with the current one, so a
    // repeated selection neither closes nor reloads the editor.
    _page = _tabs->GetSelectedPosition() + 1;
    const int slot = SlotsBefore(_solution, _workbench) + _page;
    if (slot == _slot) {
        return;
    }
    if (_editor) {
        // The old editor is closed before ShowEditor replaces _editor, the only reference this
        // class uses to reach it.
        _editor->CloseWindowFromEditor();
    }
    _slot = slot;
    ShowEditor(slot);
}

// Reads the help id from the resource catalog named after the page and sends it to the dialog's
// father. A page without an id sends nothing.
void NoxUserSettingsDialog::SetLongHelpId() {
    if (_solution <= 0 || _page <= 0) {
        return;
    }
    const NoxString page = _registry->GetEditorName(_solution, _workbench, _page);
    const NoxString help = NoxRscCatalog::BuildResource(page, "TabPage.LongHelpId").value_or("").Str();
    if (!help.IsEmpty()) {
        const NoxHandle<NoxTabPageChangeNotification> notification = NoxNew<NoxTabPageChangeNotification>(help);
        SendNotification(GetFather(), notification.get());
    }
}

void NoxUserSettingsDialog::CommitModifications() {
    EndModifications(&NoxIUserSettings::CommitModification);
}

void NoxUserSettingsDialog::CancelModifications() {
    // The repository is committed all the same: it then holds the values that the editors put back.
    EndModifications(&NoxIUserSettings::CancelModification);
}

// Commit and cancel differ only in the member function passed in. It is called on the registry's
// built editors, not just the one shown, since pages visited earlier may hold changes too; objects
// that do not offer NoxIUserSettings are passed over.
void NoxUserSettingsDialog::EndModifications(void (NoxIUserSettings::*end)(NoxSettingRepository*)) {
    nox::editors::ShowBusyCursor();
    for (const NoxBaseUnknown_var& editor : _registry->GetListOfBuiltEditors(0, 0)) {
        if (const NoxIUserSettings_var settings = NoxQuery<NoxIUserSettings>(editor.get())) {
            (settings.get()->*end)(_repository);
        }
    }
    // The shown editor closes its window before the repository is committed, so the commit is the
    // last step.
    CloseCB();
    if (_repository) {
        _repository->Commit();
    }
}

void NoxUserSettingsDialog::CloseCB() {
    if (_slot > 0 && _editor) {
        _editor->CloseWindowFromEditor();
    }
}

// Stores the position by name, not by number, so that it can be found again if solutions or pages
// are added or reordered.
void NoxUserSettingsDialog::SaveSolutionWorkbenchEditorParameters() const {
    NoxString solution;
    NoxString workbench;
    NoxString page;
    // If the position is not valid, three empty names are written. SetSolutionWorkbenchAndEditor
    // answers an empty solution name with page 1 of solution 1.
    if (_registry && _solution > 0 && _solution <= _registry->GetNbOfSolutions() && _page >= 1) {
        const NoxListValNoxString& entries = _registry->GetWorkbenchesList(_solution);
        if (_workbench == 0 || _workbench <= entries.Size()) {
            solution = _registry->GetSolutionsList()[_solution];
            workbench = _workbench == 0 ? NoxString() : entries[_workbench];
            page = _registry->GetEditorName(_solution, _workbench, _page);
        }
    }
    NoxSettingRepository& repository = *NoxSettingRepository::GetRepository(nox::editors::kSettingsDialogRepository);
    repository.WriteSetting("SolutionName", solution);
    repository.WriteSetting("WorkbenchName", workbench);
    repository.WriteSetting("EditorName", page);
    repository.SaveRepository();
}

// Takes the tree apart in an order that matters: callbacks are removed first so that no late event
// reaches the dialog, the zoom is read while the viewer is there, and the roots leave the viewer
// before the tree is released.
void NoxUserSettingsDialog::GraphDestruction() {
    if (_tree) {
        RemoveCallbacksOn(this, _tree.get());
    }
    if (_viewer) {
        NoxSettingRepository& zoom = *NoxSettingRepository::GetRepository(kZoomRepository);
        zoom.WriteSetting("Zoom", static_cast<float>(_viewer->GetZoom()));
        zoom.SaveRepository();
    }
    if (_container) {
        _container->RemoveAllRoots();
    }
    _tree.reset();
}
