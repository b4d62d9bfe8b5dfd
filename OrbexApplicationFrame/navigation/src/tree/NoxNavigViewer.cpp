/*
 * Ties a graph view to its navigation controller, the tree settings, the model's show events and
 * the sets of selected and preselected objects. A change in a set arrives through the callbacks
 * that FollowSet places and ends in CSOElement, which adds marks to nodes or removes them. The
 * opposite way, from designated nodes to paths, runs through SendCommandSpecificObject.
 * ActivateHighlight and ChangeUnmarked suspend the marks while the tree changes and then rebuild
 * them from the sets. Most steps depend on the controller, which Init creates and LogicalDeath
 * gives up.
 */
#include "NoxNavigViewer.h"

#include "Highlight.h"
#include "NodePaths.h"
#include "NoxApplication.h"
#include "NoxApplicationFrame.h"
#include "NoxFrmLayout.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxGraphNotifications.h"
#include "NoxIApfTreeVizManipSettingAtt.h"
#include "NoxIPrintMethods.h"
#include "NoxInteraction.h"
#include "NoxModelNotifications.h"
#include "NoxMsgCatalog.h"
#include "NoxNavigBox.h"
#include "NoxNavigController.h"
#include "NoxNavigation2DViewer.h"
#include "NoxNodeExtension.h"
#include "NoxObject.h"
#include "NoxScopeGuard.h"
#include "NoxSubTreeDlgManager.h"
#include "NoxSysSettingController.h"
#include "OrbexSettingController.h"

#include <cstddef>
#include <span>
#include <utility>

namespace {

constexpr const char* kCatalog = "NoxNavigViewer";
constexpr const char* kDefaultContainer = "ObjNavDefault";

constexpr int kStandardUIClass = 2;
constexpr int kPlainLookLevel = 1;

// No application counts as classic here but not as plain in HasPlainLook, so a condition that
// needs both fails without one.
bool HasClassicUI() {
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    return !application || application->GetUIClass() < kStandardUIClass;
}

bool HasPlainLook() {
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    return application && application->L1LookLevel() == kPlainLookLevel;
}

// A multiple selection yields all its nodes and a gesture at most one; a gesture that hits no
// element yields an empty list.
std::vector<NoxHandle<NoxGraphNode>> GetDesignatedElements(const NoxNotification& notification) {
    if (const auto* const several = NoxCast<NoxGraphMultiSel>(&notification)) {
        return {several->GetSelectedNodes().begin(), several->GetSelectedNodes().end()};
    }
    const auto* const gesture = NoxCast<NoxVueNotification>(&notification);
    const auto* const event = gesture ? NoxCast<NoxGraphViewerEvent>(gesture->GetDataNotification()) : nullptr;
    if (event && event->GetGraphElement()) {
        return {event->GetGraphElement()};
    }
    return {};
}

void Print(NoxViewer& viewer, NoxBaseUnknown& printed) {
    NoxDialog* dialog = nullptr;
    if (const auto printing = NoxQuery<NoxIPrintMethods>(NoxApplicationFrame::GetFrame())) {
        printing->Print(&viewer, "PrintDialog", &printed, dialog);
    }
    // Stays null when the frame offers no print interface, and then nothing is opened.
    if (dialog) {
        dialog->SetVisibility(NoxDialog::Visibility::Shown);
    }
}

} // namespace

// For callers without a viewer of their own. It makes one and delegates, so Init runs exactly once
// by either way.
NoxNavigViewer::NoxNavigViewer(NoxDialog* parent, const NoxString& name, const char* graphId, NoxDlgStyle viewerStyle,
                               int width, int height, Nox2DViewpoint* viewpoint)
    : NoxNavigViewer(new NoxNavigation2DViewer(parent, name + "graph", viewerStyle, width, height), name, graphId,
                     viewpoint) {}

NoxNavigViewer::NoxNavigViewer(NoxViewer* viewer, const NoxString& name, const char* graphId, Nox2DViewpoint* viewpoint)
    : NoxGraphViewer(viewer, name, viewpoint),
      _selectedAncestries(std::make_unique<nox::navigation::SelectedAncestries>()),
      _keptOccurrences(std::make_unique<nox::navigation::KeptOccurrences>()) {
    Init(graphId);
}

NoxNavigViewer::~NoxNavigViewer() = default;

void NoxNavigViewer::Init(const char* graphId) {
    _settings = NoxInstantiateComponent<OrbexSettingController>(NoxIApfTreeVizManipSettingAtt::kComponent);
    AddCallback(this, _settings.get(), NoxSysSettingController::SettingCtrl_Updated(),
                &NoxNavigViewer::OnTreeSettingsUpdated);
    if (HasClassicUI()) {
        setAnchoredViewpoint(true);
        setBoundedViewpoint(true);
    }
    _controller = NoxNew<NoxNavigController>(*NoxGraphBindInterface<NoxINavigContainer>(*this, graphId ? graphId : ""));
    AddAnalyseNotificationCB(this, NoxGraphContextNotification::ClassName(), &NoxNavigViewer::FillMenu);
    AddAnalyseNotificationCB(nullptr, NoxNavigSONotification::ClassName(), &NoxNavigViewer::FollowSet);

    // NoxNavigBox asks for this mode when a root is added or removed, to decide whether to listen
    // to the model, so it has to be set before the first root arrives.
    if (const auto settings = NoxQuery<NoxIApfTreeVizManipSettingAtt>(_settings)) {
        unsigned char showMode = 1;
        settings->GetShowNoShow(&showMode);
        SetShowMode(showMode == 1);
    }
}

void NoxNavigViewer::LogicalDeath() {
    // Comes first, so that no set, setting or model event wakes this object while its members are
    // being released.
    RemoveSubscriberCallbacks(this);
    _settings.reset();
    _subTrees.reset();
    _keptOccurrences->Forget();
    SetData(nullptr);
    // The local handle keeps the controller alive until both sets have been taken from it, then
    // gives it up at the end of the block.
    if (const NoxHandle<NoxNavigController> controller = std::move(_controller)) {
        controller->SetPSO(nullptr);
        controller->SetHSO(nullptr);
    }
    NoxGraphViewer::LogicalDeath();
}

void NoxNavigViewer::SetData(NoxCommand* command) {
    // The member is changed before the former command is deleted, so code that runs during the
    // deletion already finds the new one. Setting the same command again deletes nothing.
    if (NoxCommand* const former = std::exchange(_data, command).get(); former != command) {
        NoxCommandDeletion(former);
    }
}

void NoxNavigViewer::AssociateSubTree(NoxSubTreeDlgManager* manager) {
    _subTrees = manager;
}

// The viewer applies nothing itself: it looks in the current layout for the window whose box is
// its own command and lets that window read the settings.
void NoxNavigViewer::OnTreeSettingsUpdated() {
    const NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    if (!_data || !layout) {
        return;
    }
    for (NoxFrmWindow* const candidate : layout->GetWindowList()) {
        auto* const window = NoxCast<NoxFrmNavigGraphicWindow>(candidate);
        if (window && window->GetNavigBox() == _data.get()) {
            window->ReadTreeSettings();
            return;
        }
    }
}

// Reached through the callback that NoxNavigBox::AddRootCB places on a root's dispatcher. Events
// other than a show change, or without an object, are ignored; the sub trees get the same change
// after this tree.
void NoxNavigViewer::WakeMeOnModelModify(const NoxEvent& event) {
    const auto* const change = NoxCast<NoxShowNotif>(event.notification);
    if (!_controller || !change || !change->GetObject()) {
        return;
    }
    _controller->UpdateShowLook(*change);
    if (_subTrees) {
        _subTrees->DispatchShowNotif(*change);
    }
}

// From nodes to paths.

NoxHandle<NoxPathElement> NoxNavigViewer::DecodeNavigInstance(NoxNavigInstance* instance, int& status) {
    // Set before the test, so a null instance also leaves a defined status: a caller's preset 1
    // becomes 0.
    status = 0;
    return instance ? nox::navigation::DecodeInstance(*instance, status) : nullptr;
}

// Answers a command that asks what a gesture designates. Mouse events are left to the base class,
// paths are built from the designated nodes, and for another class, or without a notification, the
// answer is null.
NoxHandle<NoxBaseUnknown> NoxNavigViewer::SendCommandSpecificObject(const char* className,
                                                                    NoxNotification* notification) {
    // A string_view must not be built from a null pointer.
    const std::string_view wanted = className ? className : "";
    if (wanted == NoxMouseEvent::ClassName()) {
        return NoxGraphViewer::SendCommandSpecificObject(className, notification);
    }
    if (wanted != NoxPathElement::ClassName() || !notification) {
        return nullptr;
    }
    const std::vector<NoxHandle<NoxGraphNode>> elements = GetDesignatedElements(*notification);
    const NoxHandle<NoxSO> paths = NoxNew<NoxSO>();
    for (const NoxHandle<NoxGraphNode>& element : elements) {
        // An element without this interface, or whose path comes out null or empty, is skipped
        // without stopping the others.
        if (const auto node = NoxGraphBindInterface<NoxINavigElement>(*element, kDefaultContainer)) {
            int status = 1;
            const NoxHandle<NoxPathElement> path = DecodeNavigInstance(node->GetAssociatedInstance(), status);
            if (path && !path->IsEmpty()) {
                paths->AddElement(path.get());
            }
        }
    }
    // The number of designated elements decides, not the number of paths found: two elements of
    // which one has a path still give a set, holding that single path.
    return elements.size() > 1 ? paths.get() : (*paths)[0];
}

// The menu of the background.

bool NoxNavigViewer::GetResourceValueFromKey(const NoxString& key, NoxUnicodeString& text) const {
    // The text is overwritten even when the result is false, so a caller may use it only after
    // true.
    text = NoxMsgCatalog::BuildMessage(kCatalog, key.View());
    return !text.IsEmpty();
}

void NoxNavigViewer::FillMenu(NoxCommand*, NoxNotification* request) {
    // The cast is not checked because Init registers this method for that notification class
    // alone.
    const auto& context = *NoxCast<NoxGraphContextNotification>(request);
    NoxDlgContextualMenu* const menu = context.GetContextualMenu();
    if (context.GetContext() != NoxGraphContextNotification::Context::Background || !IsViewpointShown() || !menu) {
        return;
    }
    AddMenuItem(*menu, "NavigReframe", MenuChoice::Reframe);
    // Printing just the view is offered in the classic UI with the plain look; elsewhere the menu
    // goes straight from reframing to printing all.
    if (HasClassicUI() && HasPlainLook()) {
        AddMenuItem(*menu, "NavigPrint", MenuChoice::Print);
    }
    AddMenuItem(*menu, "NavigPrintAll", MenuChoice::PrintAll);
}

void NoxNavigViewer::AddMenuItem(NoxDlgContextualMenu& menu, const NoxString& name, MenuChoice choice) {
    auto* const item = new NoxDlgPushItem(&menu, name);
    // The title is looked up under the item's name, such as NavigPrint.Title. With no message
    // there, the item keeps the title it was created with.
    if (NoxUnicodeString title; GetResourceValueFromKey(name + ".Title", title)) {
        item->SetTitle(std::move(title));
    }
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification(), [this, item, choice] {
        // Removed at the first activation, so one item runs its choice once.
        RemoveAnalyseNotificationCBs(item);
        RunMenuChoice(choice);
    });
}

void NoxNavigViewer::RunMenuChoice(MenuChoice choice) {
    if (NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame()) {
        frame->SetBusyCursor();
    }
    NoxViewer* const viewer = getAssociatedViewer();
    if (viewer && choice == MenuChoice::Reframe) {
        ReframeGraph();
    } else if (viewer) {
        // Print passes the viewer itself as the thing to print, PrintAll the drawing of the graph.
        Print(*viewer, choice == MenuChoice::Print ? *viewer : GetDrawing());
    }
}

// The marks.

void NoxNavigViewer::FollowSet(NoxCommand*, NoxNotification* offer) {
    NoxXSO* const set = NoxCast<NoxNavigSONotification>(offer)->GetXSO();
    if (!_controller) {
        return;
    }
    if (NoxPSO* const preselected = NoxCast<NoxPSO>(set)) {
        // The controller must still hold the former set here. After SetPSO this line would remove
        // the callback just added and leave the old one in place.
        RemoveCallbacksOn(this, _controller->GetPSO());
        AddCallback(this, set, NoxXSO::GetConnexion(),
                    [this](const NoxEvent& event) { CSOElement(event.notification, NoxNodeMark::Preselected); });
        _controller->SetPSO(preselected);
    } else if (NoxHSO* const highlighted = NoxCast<NoxHSO>(set)) {
        RemoveCallbacksOn(this, _controller->GetHSO());
        // The ancestries recorded so far describe the former set and would keep marks alive for
        // objects that the new one may not hold.
        _selectedAncestries->Forget();
        AddCallback(this, set, NoxXSO::GetConnexion(), [this, set](const NoxEvent& event) {
            // With nothing selected there is no ancestry left to keep, so the record is dropped
            // whole instead of being followed element by element.
            if (set->IsEmpty()) {
                _selectedAncestries->Forget();
            } else if (const auto* const change = NoxCast<NoxCsoNotification>(event.notification)) {
                _selectedAncestries->Follow(*change);
            }
            // Comes after the ancestries are brought up to date, since the marker that CSOElement
            // builds reads them.
            CSOElement(event.notification, NoxNodeMark::Selected);
        });
        _controller->SetHSO(highlighted);
    }
}

void NoxNavigViewer::ActivateHighlight(bool on) {
    // Cleared even when the state does not change: an explicit call thereby cancels the resumption
    // that ChangeUnmarked has planned for the end of the interaction.
    _highlightPaused = false;
    if (on == IsHighlightActive() || !_controller) {
        return;
    }
    const NoxHandle<NoxXSO> highlighted = _controller->GetHSO();
    const NoxHandle<NoxXSO> preselected = _controller->GetPSO();
    const auto isFilled = [](const NoxHandle<NoxXSO>& set) { return set && !set->IsEmpty(); };
    const auto markAll = [&](const NoxHandle<NoxXSO>& set, NoxNodeMark mark) {
        if (isFilled(set)) {
            // Presents the whole content of a set as if it had just been added, so rebuilding the
            // marks takes the same path as a normal change.
            NoxAddElements all(std::vector<NoxBaseUnknown_var>(set->begin(), set->end()));
            CSOElement(&all, mark);
        }
    };
    // Has to precede the marking, because CSOElement returns at once while highlighting is
    // inactive.
    NoxGraphViewer::ActivateHighlight(on);
    if (on) {
        markAll(highlighted, NoxNodeMark::Selected);
        markAll(preselected, NoxNodeMark::Preselected);
    } else if (isFilled(highlighted) || isFilled(preselected)) {
        // Called directly, since CSOElement would already ignore the request. Two empty sets have
        // left no marks to remove.
        UnhighlightAllNodes(NoxNodeMark::Selected);
        UnhighlightAllNodes(NoxNodeMark::Preselected);
    }
}

// Runs a change of the tree with the marks off. Outside an interaction they come back as soon as
// the change is done; inside one they come back at its end, so several changes cost one
// rebuilding.
void NoxNavigViewer::ChangeUnmarked(const std::function<void()>& change) {
    if (!NoxInteraction::IsOpen()) {
        ActivateHighlight(false);
        // The guard turns the marks on again even if the change throws.
        const NoxScopeGuard resume([this] { ActivateHighlight(true); });
        change();
        return;
    }
    if (!_highlightPaused) {
        ActivateHighlight(false);
        // Must follow ActivateHighlight(false), which clears the flag. Later changes in the same
        // interaction see it set and neither pause nor plan a second resumption.
        _highlightPaused = true;
        NoxInteraction::AtEnd(NoxInteraction::Phase::Changes, *this, [this] {
            // If the flag is down, ActivateHighlight was called in the meantime and its choice
            // stands.
            if (_highlightPaused) {
                ActivateHighlight(true);
            }
        });
    }
    change();
}

void NoxNavigViewer::CSOElement(NoxNotification* change, NoxNodeMark mark) {
    if (!_controller || !IsHighlightActive()) {
        return;
    }
    const NoxGraphUpdateLock lock(*this);
    nox::navigation::Marker marker(*_controller, mark, *_selectedAncestries, *_keptOccurrences);
    if (const auto* const added = NoxCast<NoxAddElements>(change)) {
        const std::span<const NoxBaseUnknown_var> elements = added->GetElements();
        for (std::size_t index = 0; index < elements.size(); ++index) {
            NoxPathElement::PrefetchLeaves(elements, index);
            marker.Mark(*elements[index]);
        }
    } else if (const auto* const removed = NoxCast<NoxRemoveElements>(change)) {
        // Null for the preselection on purpose: the shortcut below is for the selection, and
        // preselected elements are unmarked one by one.
        const NoxSO* const set = mark == NoxNodeMark::Selected ? _controller->GetHSO() : nullptr;
        if (set && set->IsEmpty()) {
            // No mark can stay, so there is no need to look for the nodes of each element.
            marker.UnmarkNodes(GetMarkedNodes(mark));
        } else {
            // The set still holds something, so each element is handed to the marker separately; a
            // collapsed ancestor may have to keep its mark for another selected object.
            for (const NoxBaseUnknown_var& element : removed->GetElements()) {
                marker.Unmark(*element);
            }
        }
    } else if (NoxCast<NoxEmptyElements>(change)) {
        // This notification names no elements, so all marks of the kind go.
        UnhighlightAllNodes(mark);
    }
}

// Removes one kind of mark: a node that is both selected and preselected keeps the other.
void NoxNavigViewer::UnhighlightAllNodes(NoxNodeMark mark) {
    for (const NoxIGraphNode_var& node : GetMarkedNodes(mark)) {
        nox::navigation::RemoveMark(*node, mark);
    }
}
