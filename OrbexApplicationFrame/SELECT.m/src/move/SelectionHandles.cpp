/*
 * Follows the selection of one editor and gives each movable object an agent: the move agent is
 * asked first, and an object it does not take may bring its own manipulator agent. Activate
 * subscribes to the compass, undo and selection events and then builds the agents; Desactivate
 * undoes both. Three conditions hold agents back: a frozen state, a docked compass that moves by
 * itself, and a selection above the size limit. Manipulator agents are kept twice, in an owned
 * list and in an index by element, and the two must change together.
 */
#include "SelectionHandles.h"

#include "MoveSearch.h"
#include "NoxCSO.h"
#include "NoxDiaNoEngine.h"
#include "NoxEditTranslateHeader.h"
#include "NoxFrmEditor.h"
#include "NoxFrmSwitches.h"
#include "NoxIUIActiveControler.h"
#include "NoxManipulatorAgent.h"
#include "NoxSelectNotifications.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace nox::select {

namespace {

bool IsDocked(NoxI3DCompass& compass) {
    // Placed is the starting value, so a compass that reports no state is taken as not docked.
    NoxCompassState state = NoxCompassState::Placed;
    compass.GetState(&state);
    return state == NoxCompassState::Docked;
}

bool AllowsLateManipulation(NoxCommand* compass) {
    bool allowed = false;
    if (const NoxI3DCompassPilot_var pilot = NoxQuery<NoxI3DCompassPilot>(compass)) {
        pilot->GetLateManipulationState(&allowed);
    }
    return allowed;
}

} // namespace

NoxEditTranslateHeader* FindTranslationHeader(const NoxFrmEditor* editor) {
    return NoxCast<NoxEditTranslateHeader>(
        NoxCommandHeader::GetHeaderFromNoCurrentList(NoxEditTranslateHeader::kId, editor));
}

SelectionHandles::SelectionHandles(NoxFrmEditor& editor, Kind kind, std::function<void()> onMoveEnded)
    : _editor(&editor), _kind(kind), _onMoveEnded(std::move(onMoveEnded)) {}

SelectionHandles::~SelectionHandles() {
    Desactivate();
}

// When there are agents.

void SelectionHandles::Activate() {
    NoxFrmEditor& editor = *_editor.lock();
    if (!_selectMoveAgent) {
        _selectMoveAgent = NoxNew<NoxSelectMoveAgent>(editor);
        // This goes to _onAgents rather than _whileActive because the move agent outlives an
        // activation; it is subscribed once, when the agent is made.
        AddCallback(&_onAgents, _selectMoveAgent.get(), NoxEndDirectManipulation::ClassName(), _onMoveEnded);
    }
    _active = true;
    // Has to come before AddAll, which makes no agents while _compassMovesItself is set.
    FollowCompassState(editor);
    FollowUndo(editor);
    AddCallback(&_whileActive, editor.GetCSO(), NoxCSOChangeNotification::ClassName(), [this](const NoxEvent& event) {
        OnSelectionChanged(*NoxCast<NoxCSOChangeNotification>(event.notification));
    });
    AddAll();
}

void SelectionHandles::Desactivate() {
    RemoveSubscriberCallbacks(&_whileActive);
    _frozen = false;
    // The exchange makes a second call harmless, and it protects the destructor of an object that
    // was never activated: RemoveAll uses _selectMoveAgent, which is still null then.
    if (std::exchange(_active, false)) {
        RemoveAll();
    }
}

void SelectionHandles::FollowWorkbench() {
    // The interfaces are updated before _active is tested, so that an inactive command also finds
    // the right ones at its next activation.
    if (_selectMoveAgent && _selectMoveAgent->UpdateMoveInterfaces() && _active) {
        RemoveAll();
        AddAll();
    }
}

bool SelectionHandles::Thaw() {
    if (!std::exchange(_frozen, false)) {
        return false;
    }
    // Selection changes were ignored while frozen, so there is no list of differences to apply and
    // everything is rebuilt.
    RemoveAll();
    AddAll();
    return true;
}

/// With late manipulation a docked compass has no use for agents, unless they show boxes.
void SelectionHandles::FollowCompassState(NoxFrmEditor& editor) {
    // Cleared first because the early return below must leave agents allowed, whatever an earlier
    // activation had found.
    _compassMovesItself = false;
    const NoxI3DCompass_var compass = NoxQuery<NoxI3DCompass>(editor.GetCompass());
    if (!compass || !AllowsLateManipulation(editor.GetCompass()) || NoxGetBoundingBoxSelectionMode()) {
        return;
    }
    NoxBaseUnknown* publisher = nullptr;
    compass->GetEventPublisher(&publisher);
    AddCallback(&_whileActive, publisher, NoxGliderStateChanged::ClassName(),
                [this, compass] { OnCompassStateChanged(*compass); });
    _compassMovesItself = IsDocked(*compass);
}

void SelectionHandles::OnCompassStateChanged(NoxI3DCompass& compass) {
    const bool docked = IsDocked(compass);
    // Acts on a change only. Going from placed to docked removes the agents once, and a second
    // docked event does nothing. The flag is already updated when AddAll reads it.
    if (docked != std::exchange(_compassMovesItself, docked)) {
        docked ? RemoveAll() : AddAll();
    }
}

/// Handles keep no history: they are made anew wherever a step leaves their objects.
void SelectionHandles::FollowUndo(NoxFrmEditor& editor) {
    for (const char* const before : {NoxBeforeUndoNotif::ClassName(), NoxBeforeRedoNotif::ClassName()}) {
        AddCallback(&_whileActive, editor.GetNoEngine(), before, [this] {
            // A running translation command works on the agents that are about to go, so it is
            // stopped before they are removed.
            if (NoxEditTranslateHeader* const header = FindTranslationHeader(_editor.get())) {
                header->StopCommand();
            }
            RemoveAll();
        });
    }
    for (const char* const after : {NoxAfterUndoNotif::ClassName(), NoxAfterRedoNotif::ClassName()}) {
        AddCallback(&_whileActive, editor.GetNoEngine(), after, [this] { AddAll(); });
    }
}

// A selection that shrinks back within the limit gets no agents for what remains, until they are all made anew.
void SelectionHandles::OnSelectionChanged(const NoxCSOChangeNotification& change) {
    if (_frozen || _compassMovesItself || !_editor) {
        return;
    }
    _selectMoveAgent->PrepareMoveSearch();
    // Above the limit nothing is kept: with a limit of 10, selecting an eleventh object removes
    // the agents of the other ten too.
    if (const NoxCSO& selection = *_editor->GetCSO();
        selection.IsEmpty() || selection.GetSize() > NoxGetMaxSelectionMove()) {
        RemoveAll();
        return;
    }
    std::vector<NoxManipulatorAgent*> leaving;
    for (const NoxBaseUnknown_var& removed : change.GetRemoved()) {
        const auto* const path = NoxCast<NoxPathElement>(removed.get());
        if (const auto object = path && !_selectMoveAgent->RemoveElement(*path) ? FindEditMove(*path) : nullptr) {
            // The index is a multimap and extract takes out one entry at a time, so the loop runs
            // until the returned node is empty.
            while (const auto entry = _manipulatorAgentsByElement.extract(object->GetImpl())) {
                leaving.push_back(entry.mapped());
            }
        }
    }
    // Removals are finished before additions. An object in both lists would otherwise find its old
    // agent, be skipped by Add, and then lose that agent.
    DeleteManipulatorAgents(leaving);
    for (const NoxBaseUnknown_var& added : change.GetAdded()) {
        if (const auto* const path = NoxCast<NoxPathElement>(added.get())) {
            Add(*path);
        }
    }
}

// The agents.

void SelectionHandles::AddAll() {
    const NoxCSO* const selection = _editor ? _editor->GetCSO() : nullptr;
    if (_compassMovesItself || !selection || selection->GetSize() > NoxGetMaxSelectionMove()) {
        return;
    }
    _selectMoveAgent->PrepareMoveSearch();
    for (const NoxHandle<NoxPathElement>& path : selection->GetPaths()) {
        Add(*path);
    }
}

void SelectionHandles::RemoveAll() {
    _selectMoveAgent->RemoveAllMoveAgents();
    // A separate copy is needed because DeleteManipulatorAgents shortens _manipulatorAgents
    // itself.
    std::vector<NoxManipulatorAgent*> all;
    for (NoxBaseUnknown* const agent : _manipulatorAgents) {
        all.push_back(NoxCast<NoxManipulatorAgent>(agent));
    }
    _manipulatorAgentsByElement.clear();
    DeleteManipulatorAgents(all);
}

void SelectionHandles::Add(const NoxPathElement& path) {
    // A manipulator agent shows its handles through whichever editor is current.
    if (_selectMoveAgent->AddElement(path) || _editor.get() != NoxFrmEditor::GetCurrentEditor()) {
        return;
    }
    const NoxIEditMove2D_var object = FindEditMove(path);
    if (object && !_manipulatorAgentsByElement.contains(object->GetImpl())) {
        AddManipulatorAgent(*object);
    }
}

NoxIEditMove2D_var SelectionHandles::FindEditMove(const NoxPathElement& path) const {
    if (!_editor) {
        return nullptr;
    }
    NoxBaseUnknown* stop = _editor->GetActivePath().GetLeaf();
    // When the active object is a controller, the search stops at the object it controls instead.
    if (const NoxIUIActiveControler_var controler = NoxQuery<NoxIUIActiveControler>(stop)) {
        stop = controler->GetActiveObject();
    }
    return NoxCast<NoxIEditMove2D>(FindMoveImplementation(path, IID_NoxIEditMove2D, stop));
}

void SelectionHandles::AddManipulatorAgent(NoxIEditMove2D& object) {
    NoxCommand* const given = _kind == Kind::Rotation ? object.GetRotationAgent() : object.GetTranslationAgent();
    auto* const agent = NoxCast<NoxManipulatorAgent>(given);
    if (!agent) {
        // The command handed out by the object belongs to this class from here on, so one of the
        // wrong type is deleted rather than dropped.
        NoxCommandDeletion(given);
        return;
    }
    agent->SetAgentList(&_manipulatorAgents);
    AddCallback(&_onAgents, agent, NoxEndDirectManipulation::ClassName(), _onMoveEnded);

    // Its workbench may end it too.
    AddCallback(&_onAgents, agent, NoxCommand::Delete(), [this, agent] {
        std::erase_if(_manipulatorAgentsByElement, [agent](const auto& entry) { return entry.second == agent; });
        _manipulatorAgents.RemoveValue(agent);
    });
    _manipulatorAgents.Append(agent);
    // Lookups use GetImpl() of the edited object, so GetElement() must give that same pointer for
    // the agent to be found again.
    _manipulatorAgentsByElement.emplace(agent->GetElement(), agent);
}

/// They have left the index already.
void SelectionHandles::DeleteManipulatorAgents(const std::vector<NoxManipulatorAgent*>& agents) {
    if (agents.empty()) {
        return;
    }
    for (NoxManipulatorAgent* const agent : agents) {
        // Without this, the deletion below would call back into the handler that edits the list
        // and the index.
        RemoveCallbacksOn(&_onAgents, agent);
        agent->BeforeDeletion();
        agent->SetAgentList(nullptr);
        NoxCommandDeletion(agent);
    }
    const std::unordered_set<NoxBaseUnknown*> gone(agents.begin(), agents.end());
    // One pass with a hash set replaces a search of the list for each agent.
    _manipulatorAgents.RemoveIf([&gone](NoxBaseUnknown* agent) { return gone.contains(agent); });
}

bool SelectionHandles::OfferTranslationPanel(const NoxPathElement& path) const {
    const NoxIEditMove2D_var object = FindEditMove(path);
    // An object that also has the 3D move interface is left to its move agent and gets no entry.
    if (!object || NoxQuery<NoxISelectMove3D>(object)) {
        return false;
    }
    NoxEditTranslateHeader* const header = FindTranslationHeader(_editor.get());
    if (!header) {
        return true;
    }
    // The header starts out unavailable and is enabled again only if the object has no say about
    // its panel or agrees to it. The entry stays in the menu either way, hence the true below.
    header->BecomeUnavailable();
    if (const auto panel = NoxQuery<NoxIEditMovePanel>(object); !panel || panel->IsPanelAvailable()) {
        const auto listed = _manipulatorAgentsByElement.find(object->GetImpl());
        header->BecomeAvailable();
        // An object without a listed agent gets index 1; otherwise the index is the place of its
        // agent in the list that GetManipulatorAgents gives out.
        header->SetSelectedIndex(
            listed == _manipulatorAgentsByElement.end() ? 1 : _manipulatorAgents.Locate(listed->second));
    }
    return true;
}

} // namespace nox::select
