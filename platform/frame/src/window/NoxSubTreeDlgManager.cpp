/*
 * Opens dialogs that each show a tree viewer on one path, and keeps those of one frame window
 * together in one manager. Managers enter a shared registry on construction, which also holds the
 * one factory they all use to make viewers and apply settings. Dialogs are held weakly, so one may
 * close by itself; whatever acts on them first goes through GetDialogs, which drops the dead ones.
 * Two flags, shown and active, together decide visibility, and the active manager carries the
 * result to the view header.
 */
#include "NoxSubTreeDlgManager.h"

#include "NoxCheckHeader.h"
#include "NoxFrmEditor.h"
#include "NoxFrmWindow.h"
#include "NoxGraphViewer.h"
#include "NoxImmortal.h"
#include "NoxNavigController.h"
#include "NoxPathElement.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kViewHeader = "SubTreeDisplay";

// The manager pointers are not owned: the constructor and destructor of each manager keep the list
// in step with the managers that exist.
struct Registry {
    NoxSubTreeFactory factory;
    std::vector<NoxSubTreeDlgManager*> managers;
};

Registry& GetRegistry() {
    return NoxImmortal<Registry>();
}

} // namespace

NoxSubTreeDlg::NoxSubTreeDlg(NoxFrmWindow& window, const NoxPathElement& path, const NoxSubTreeFactory& factory)
    : NoxDlgDialog(&window, "SubTreeDlg"), _graph(factory.makeTreeViewer(*this)) {
    OfferButtons({});
    Attach4Sides(_graph->getAssociatedViewer());
    // Sharing the editor's HSO and PSO with the graph needs both a controller and an editor;
    // without either, the dialog still opens.
    NoxNavigController* const controller = _graph->GetContainer().GetController();
    if (NoxFrmEditor* const editor = window.GetEditor(); editor && controller) {
        controller->AttachToHSO(editor->GetHSO());
        controller->AttachToPSO(editor->GetPSO());
    }
    // The path has to be added before the title is read, because the title is the first line of
    // the first root node.
    _graph->GetContainer().AddSubTree(path);
    SetTitle(_graph->GetRootNodes().front()->firstLine());
    // The close notification comes from the dialog itself, so its destruction is delayed rather
    // than done inside its own callback.
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), [this] { RequestDelayedDestruction(); });
}

NoxSubTreeDlgManager::NoxSubTreeDlgManager(NoxFrmWindow* window) : _window(window) {
    GetRegistry().managers.push_back(this);
}

NoxSubTreeDlgManager::~NoxSubTreeDlgManager() {
    std::erase(GetRegistry().managers, this);
    Close();
}

void NoxSubTreeDlgManager::SetFactory(NoxSubTreeFactory factory) {
    GetRegistry().factory = std::move(factory);
}

NoxSubTreeDlgManager* NoxSubTreeDlgManager::GetManagerFromWindow(const NoxFrmWindow* window) {
    const std::vector<NoxSubTreeDlgManager*>& managers = GetRegistry().managers;
    // A manager whose window has died holds null and would match a null argument, hence the test
    // of window before the result is used.
    const auto found = std::ranges::find(managers, window, [](const auto* manager) { return manager->_window.get(); });
    return window && found != managers.end() ? *found : nullptr;
}

// A null manager, or one without live dialogs, leaves the header unavailable and unchecked. With
// dialogs that are hidden it is available but unchecked.
void NoxSubTreeDlgManager::UpdateViewHeader(const NoxSubTreeDlgManager* manager) {
    auto* const header = NoxCast<NoxCheckHeader>(NoxCommandHeader::GetHeaderFromList(kViewHeader));
    if (!header) {
        return;
    }
    const bool hasDialogs = manager && manager->GetNumSubTree() > 0;
    hasDialogs ? header->BecomeAvailable() : header->BecomeUnavailable();
    header->SetCheck(hasDialogs && manager->_shown, false);
}

void NoxSubTreeDlgManager::ShowDialog(const NoxPathElement* path, const NoxNavigParametersValue* parameters) {
    const NoxSubTreeFactory& factory = GetRegistry().factory;
    if (!_window || !path || path->IsEmpty() || !factory.makeTreeViewer) {
        return;
    }
    auto* const dialog = new NoxSubTreeDlg(*_window.get(), *path, factory);
    // Entries of dialogs that are gone are dropped here, so the list doesn't grow with each dialog
    // ever opened.
    std::erase_if(_dialogs, [](const NoxWeak<NoxSubTreeDlg>& former) { return !former; });
    _dialogs.emplace_back(dialog);
    // When the user closes a dialog, this refreshes the header, which becomes unavailable once the
    // last one has gone.
    AddCallback(this, dialog, NoxCommand::Delete(), [this] { UpdateVisibility(); });
    if (parameters && factory.applySettings) {
        factory.applySettings(*parameters, *dialog->GetGraph());
    }
    if (_background) {
        dialog->GetGraph()->SetBackgroundColor(*_background);
    }
    ShowUIActif();
    // Opening one dialog also brings back the others that HideAll had hidden, since the flag is
    // common to them all.
    ShowAll();
}

void NoxSubTreeDlgManager::ShowAll() {
    _shown = true;
    UpdateVisibility();
}

void NoxSubTreeDlgManager::HideAll() {
    _shown = false;
    UpdateVisibility();
}

void NoxSubTreeDlgManager::SetActive(bool active) {
    _active = active;
    UpdateVisibility();
}

// Dialogs show only while both flags hold: ShowAll on an inactive manager just records the wish,
// and SetActive(true) later fulfils it. An inactive manager leaves the header alone, as it would
// otherwise overwrite the state set by the active one.
void NoxSubTreeDlgManager::UpdateVisibility() {
    for (NoxSubTreeDlg* const dialog : GetDialogs()) {
        dialog->SetVisibility(_shown && _active ? NoxDialog::Visibility::Shown : NoxDialog::Visibility::Hidden);
    }
    if (_active) {
        UpdateViewHeader(this);
    }
}

void NoxSubTreeDlgManager::Close() {
    // Callbacks go first: the dialogs die later, perhaps after this manager, and their deletion
    // must not call UpdateVisibility on it.
    RemoveSubscriberCallbacks(this);
    for (NoxSubTreeDlg* const dialog : GetDialogs()) {
        dialog->RequestDelayedDestruction();
    }
}

// Returns a fresh list, so callers may loop over it while dialogs close. A dialog already doomed
// but not yet destroyed no longer counts.
std::vector<NoxSubTreeDlg*> NoxSubTreeDlgManager::GetDialogs() const {
    std::vector<NoxSubTreeDlg*> dialogs;
    for (const NoxWeak<NoxSubTreeDlg>& dialog : _dialogs) {
        if (dialog && !dialog->IsDoomed() && dialog->GetGraph()) {
            dialogs.push_back(dialog.get());
        }
    }
    return dialogs;
}

std::vector<NoxGraphViewer*> NoxSubTreeDlgManager::GetGraphs() const {
    std::vector<NoxGraphViewer*> graphs;
    for (const NoxSubTreeDlg* const dialog : GetDialogs()) {
        graphs.push_back(dialog->GetGraph());
    }
    return graphs;
}

int NoxSubTreeDlgManager::GetNumSubTree() const {
    return static_cast<int>(GetDialogs().size());
}

// The index counts from zero among live dialogs only, so it shifts: once the first of three
// closes, the graph at 1 is found at 0.
NoxGraphViewer* NoxSubTreeDlgManager::GetGraph(int index) const {
    return index >= 0 && index < GetNumSubTree() ? GetGraphs()[static_cast<std::size_t>(index)] : nullptr;
}

void NoxSubTreeDlgManager::ApplySettings(const NoxNavigParametersValue* parameters) {
    if (const auto& apply = GetRegistry().factory.applySettings; parameters && apply) {
        for (NoxGraphViewer* const graph : GetGraphs()) {
            apply(*parameters, *graph);
        }
    }
}

void NoxSubTreeDlgManager::SetBackgroundColor(const NoxBackgroundColor& color) {
    // The colour is kept for dialogs opened later, whereas ApplySettings reaches only those
    // already open.
    _background = color;
    for (NoxGraphViewer* const graph : GetGraphs()) {
        graph->SetBackgroundColor(color);
    }
}

void NoxSubTreeDlgManager::ShowUIActif() {
    if (NoxFrmEditor* const editor = _window ? _window->GetEditor() : nullptr) {
        for (NoxGraphViewer* const graph : GetGraphs()) {
            graph->SetActiveObject(editor->GetUIActiveObject().GetLeaf());
        }
    }
}

void NoxSubTreeDlgManager::DispatchShowNotif(const NoxShowNotif& notification) {
    for (const NoxGraphViewer* const graph : GetGraphs()) {
        if (NoxNavigController* const controller = graph->GetContainer().GetController()) {
            controller->UpdateShowLook(notification);
        }
    }
}
