/*
 * Takes a level and a set of tree objects and brings the nodes of those objects to that level of
 * expansion. The constructors gather the controller and the objects, then either apply a given
 * level at once or open a dialog whose OK button applies the chosen one. Both ways end in Apply,
 * which calls Expand and closes the command. The last level chosen in the dialog is kept
 * file-wide, so the next dialog starts from it.
 */
#include "NoxApfSpecificationsLevelCmd.h"

#include "NoxCSO.h"
#include "NoxDlgCombo.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDocument.h"
#include "NoxEnvironment.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxIWindowWithGraph.h"
#include "NoxMsgCatalog.h"
#include "NoxNavigBox.h"
#include "NoxNavigController.h"
#include "NoxNavigViewer.h"
#include "NoxSubTreeDlgManager.h"
#include "NoxTreeExpander.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kCatalog = "OrbexApplicationFrame";
constexpr NoxDlgStyle kDialogStyle = 0x1001C00;
constexpr NoxDlgStyle kFrameStyle = 0x80000;
constexpr NoxDlgStyle kComboStyle = 0x100000;
constexpr int kDeepestOfferedLevel = 5;
constexpr int kVisibleLines = 7;

/// Also the line that shows it: 0 is "All Levels".
int lastChosenLevel = 1;

// Level 0 and below become kAllLevels (-1), while 3 stays 3. Passed on unchanged, 0 would mean
// kCollapse.
int ToLevels(int level) {
    return level < 1 ? NoxTreeExpander::kAllLevels : level;
}

NoxNavigBox* FindCurrentBox() {
    const auto window = NoxQuery<NoxIWindowWithGraph>(NoxFrmGetCurrentWindow());
    return window ? window->GetNavigBox() : nullptr;
}

// A sub-tree dialog works on its own graph, and gives null rather than the window's tree when that
// graph is no NoxNavigViewer. Any other owner means the current window.
NoxNavigController* FindController(NoxDialog* owner) {
    if (const NoxSubTreeDlg* const subTree = NoxCast<NoxSubTreeDlg>(owner)) {
        const NoxNavigViewer* const tree = NoxCast<NoxNavigViewer>(subTree->GetGraph());
        return tree ? tree->GetController() : nullptr;
    }
    const NoxNavigBox* const box = FindCurrentBox();
    return box ? box->GetController() : nullptr;
}

NoxListValNoxBaseUnknown_var GetSelectedLeaves() {
    NoxListValNoxBaseUnknown_var leaves;
    if (const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
        for (const NoxHandle<NoxPathElement>& path : editor->GetCSO()->GetPaths()) {
            leaves.Append(path->GetLeaf());
        }
    }
    return leaves;
}

/// Records were made with the controller's own depth. Decided once a session.
std::optional<bool> usesRecord;
const NoxAtSessionEnd forgetRecord([] { usesRecord.reset(); });

// While a session is captured or replayed, Expand leaves the controller's depth as it is. The
// first answer holds until the session ends.
bool UsesRecord() {
    if (!usesRecord) {
        usesRecord = NoxCommand::IsReplay() || NoxCommand::IsCapture();
    }
    return *usesRecord;
}

void Expand(NoxNavigController& controller, const NoxListValNoxBaseUnknown_var& objects, int levels) {
    NoxGraphViewer* const graph = controller.GetGraphViewer();
    if (!graph) {
        return;
    }
    const int formerDepth = controller.GetDepth();
    const bool formerMode = controller.GetFixedDepthMode();
    controller.SetFixedDepthMode(true);
    if (!UsesRecord()) {
        controller.SetDepth(1);
    }
    {
        // The expander needs the lock for its whole batch. The block releases it before Refresh.
        const NoxGraphUpdateLock lock(*graph);
        NoxTreeExpander(controller, levels).Apply(std::span(objects.begin(), objects.end()));
    }
    graph->GetContainer().Refresh();
    controller.SetFixedDepthMode(formerMode);
    // Outside a record, the depth is left at 1 only when exactly one level was asked for and
    // NoxExpandOneLevel holds a non-empty text. Otherwise the former depth returns.
    if (levels != 1 || NoxGetEnv("NoxExpandOneLevel").value_or("").empty()) {
        controller.SetDepth(formerDepth);
    }
}

} // namespace

NoxApfSpecificationsLevelCmd::NoxApfSpecificationsLevelCmd()
    : NoxFrmDialog(NoxFrmLayout::applicationWindow, "SpecificationsLevel", kDialogStyle) {
    RequestActivation();
}

NoxApfSpecificationsLevelCmd::NoxApfSpecificationsLevelCmd(const unsigned* level) : NoxApfSpecificationsLevelCmd() {
    if (const NoxNavigBox* const box = FindCurrentBox()) {
        _controller = box->GetController();
        if (!level) {
            _objects = GetSelectedLeaves();
        }
        // The list is empty here when a level was given, as the selection is then not read, or
        // when nothing is selected.
        if (_objects.IsEmpty()) {
            _objects = box->GetAllRoots();
        }
    }
    if (!_controller || _objects.IsEmpty()) {
        Close();
    } else if (level) {
        Apply(ToLevels(static_cast<int>(*level)));
    } else {
        AskLevel();
    }
}

NoxApfSpecificationsLevelCmd::NoxApfSpecificationsLevelCmd(const NoxApfSpecificationsLevelOnNodeArg& onNode)
    : NoxApfSpecificationsLevelCmd() {
    _controller = FindController(onNode.GetOwner());
    _objects = GetSelectedLeaves();
    if (!_controller || _objects.IsEmpty()) {
        Close();
    } else if (onNode.GetLevel() == NoxApfSpecificationsLevelOnNodeArg::kAskLevel) {
        AskLevel();
    } else {
        Apply(GetLevelsBelowNode(onNode.GetLevel()));
    }
}

// Here the level counts the node itself, so 3 leaves 2 levels below it, and 0 becomes -1, which
// means all. Level 1 needs its own branch, since 1 - 1 = 0 would leave ToLevels as all levels
// instead of a collapse. One root among the objects is enough to give all of them one level.
int NoxApfSpecificationsLevelCmd::GetLevelsBelowNode(unsigned level) const {
    if (level == 1) {
        return HasRootNode() ? 1 : NoxTreeExpander::kCollapse;
    }
    return ToLevels(std::max(static_cast<int>(level), 0) - 1);
}

bool NoxApfSpecificationsLevelCmd::HasRootNode() const {
    const NoxINavigContainer_var container = _controller->GetContainer();
    return container && !container->GetAllRoots().Intersection(_objects).IsEmpty();
}

void NoxApfSpecificationsLevelCmd::AskLevel() {
    AddResourcePath(kCatalog, GetName());
    OfferButtons({Button::OK, Button::Cancel});

    auto* const frame = new NoxDlgFrame(this, "main_frame", kFrameStyle);
    Attach4Sides(frame);
    (new NoxDlgLabel(frame, "choose_label"))->SetGridConstraints(0, 0, 1, 1, NoxDlgLayout::kFillCell);
    _levelCombo = new NoxDlgCombo(frame, "level_combo", kComboStyle);
    _levelCombo->SetGridConstraints(0, 1, 1, 1, NoxDlgLayout::kFillCell);

    _levelCombo->AddLine(NoxMsgCatalog::BuildMessage(kCatalog, "AllLevel", {}, "All Levels"));
    for (int level = 1; level <= kDeepestOfferedLevel; ++level) {
        _levelCombo->AddLine(NoxUnicodeString::FromNumber(level));
    }
    _levelCombo->SelectLine(lastChosenLevel <= kDeepestOfferedLevel ? lastChosenLevel : 0);
    _levelCombo->SetVisibleTextHeight(kVisibleLines);

    AddAnalyseNotificationCB(this, GetOKNotification(), &NoxApfSpecificationsLevelCmd::ApplyChosenLevel);
    AddAnalyseNotificationCB(this, GetCancelNotification(), &NoxApfSpecificationsLevelCmd::Close);
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &NoxApfSpecificationsLevelCmd::Close);
    SetVisibility(Visibility::Shown);
}

void NoxApfSpecificationsLevelCmd::ApplyChosenLevel() {
    int level = 0;
    // Text that is not a number, as on the first line, gives 0, and so does a negative number.
    lastChosenLevel = _levelCombo->GetField().ConvertToNum(level) ? std::max(level, 0) : 0;
    Apply(ToLevels(lastChosenLevel));
}

void NoxApfSpecificationsLevelCmd::Apply(int levels) {
    // The window may have been closed while the dialog was open.
    if (const NoxHandle<NoxNavigController> controller = _controller.lock()) {
        Expand(*controller, _objects, levels);
    }
    Close();
}

// Destruction is delayed because this also runs inside the constructors and the dialog's own
// callbacks, where the object is still in use.
void NoxApfSpecificationsLevelCmd::Close() {
    SetVisibility(Visibility::Hidden);
    RequestDelayedDestruction();
}

HRESULT NoxApfSpecificationsLevelCmd::Desactivate(NoxCommand*, NoxNotification*) {
    Close();
    return S_OK;
}

HRESULT NoxApfSpecificationsLevelCmd::Cancel(NoxCommand*, NoxNotification*) {
    Close();
    return S_OK;
}

// The new command is not kept here: it ends itself through Close, at once or when its dialog is
// done. A null argument starts nothing.
NoxApfSpecificationsLevelOnNodeCmd::NoxApfSpecificationsLevelOnNodeCmd(
    const NoxApfSpecificationsLevelOnNodeArg* argument) {
    if (argument) {
        new NoxApfSpecificationsLevelCmd(*argument);
    }
    RequestDelayedDestruction();
}
