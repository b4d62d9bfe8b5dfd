/*
 * Keeps the move agents of the selected objects in two groups, one for 3D and one for 2D, and
 * passes every move on to them and to the compass. UpdateMoveInterfaces picks the interfaces that
 * count as movable, PrepareMoveSearch fixes where a search stops, and AddElement and RemoveElement
 * then turn a path into an implementation and an agent. A move needs an originator first, then
 * Begin, Step and End with the total transformation. The shared _phase ties these together:
 * RemoveAllMoveAgents resets it, so a move whose agents are dropped midway goes no further and
 * announces no end.
 */
#include "NoxSelectMoveAgent.h"

#include "MoveGroup.h"
#include "MoveSearch.h"
#include "Nox3DViewer.h"
#include "NoxCmdWorkshop.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxGliderAgent.h"
#include "NoxIWorkshopCustomInterface.h"
#include "NoxObject.h"
#include "NoxSelectNotifications.h"

using nox::select::MoveAgent;
using nox::select::MoveGroup;
using nox::select::MoveStage;

namespace {

/// Asks for `interface`, and failing that for the one that the workshop names, which then replaces it.
NoxISelectMoveSelector* FindSelector(NoxBaseUnknown& activeObject, const NoxCmdWorkshop& workshop, IID& interface) {
    // For a workshop named "Sketch" the class looked up is "Sketch_Custom". The IID is reset to
    // the standard one before that class may change it, and since it is a reference,
    // UpdateMoveInterfaces sees the outcome in its own comparison.
    if (!activeObject.FindAdapter(interface)) {
        if (const auto custom = NoxQueryLateType<NoxIWorkshopCustomInterface>(workshop.GetName() + "_Custom")) {
            interface = IID_NoxISelectMoveSelector;
            custom->CustomizeInterface(&interface);
        }
    }
    return NoxCast<NoxISelectMoveSelector>(activeObject.FindAdapter(interface));
}

/// Lets an object set up its agent. False when it declines.
template <int N>
bool Introduce(nox::select::MoveAgent<N>& agent, typename nox::select::MoveAgent<N>::Movable& movable) {
    NoxBaseUnknown* pointer = &agent;
    // Any result but S_OK counts as a refusal, S_FALSE included. The agent has then joined no
    // group, so Clean is all that is left to do.
    if (movable.InitMoveAgent(&pointer) != S_OK) {
        agent.Clean();
        return false;
    }
    agent.SetSelectMove(&movable);
    return true;
}

} // namespace

// When nothing is found, implementation is null and only handled still has a meaning: AddElement
// returns it, and true keeps the caller from trying another kind of agent.
struct NoxSelectMoveAgent::Found {
    NoxBaseUnknown_var implementation;
    bool in3D = true;
    bool handled = false; ///< The move selector's word, for a path that moves nothing.
};

NoxSelectMoveAgent::NoxSelectMoveAgent(NoxFrmEditor& editor)
    : _in3D(std::make_unique<MoveGroup<3>>()), _in2D(std::make_unique<MoveGroup<2>>()) {
    LinkCompass(editor);
    UpdateMoveInterfaces();
}

NoxSelectMoveAgent::~NoxSelectMoveAgent() {
    // The agent of a later Select command may have taken the compass over.
    if (_compass && _compass->GetSelectMoveAgent() == this) {
        // Alive mode is given back only by the agent that still holds the compass; otherwise the
        // settings of its successor would be undone.
        _compass->SetSelectMoveAgent(nullptr);
        _compass->SetAliveMode(true);
    }
}

// The compass.

void NoxSelectMoveAgent::LinkCompass(NoxFrmEditor& editor) {
    _compass = NoxCast<NoxGliderAgent>(editor.GetCompass());
    if (!_compass) {
        return;
    }
    _compass->SetSelectMoveAgent(this);
    _compass->SetDeviceManipulationMode(0, nullptr);
    AddCallback(this, _compass.get(), NoxGliderEndDrag::ClassName(), &NoxSelectMoveAgent::OnEndDragPreview);
}

NoxFrmEditor* NoxSelectMoveAgent::GetCompassEditor() const {
    return _compass ? _compass->GetEditor() : nullptr;
}

void NoxSelectMoveAgent::SetBoxShiftState(bool down) {
    if (_compass) {
        _compass->SetBoxShiftState(down);
    }
}

void NoxSelectMoveAgent::SnapCompass(const NoxMathAxis& axis) {
    // Without auto snap the compass stays where the user put it. The state is set to Placed before
    // the position is given.
    if (_compass && _compass->IsAutoSnap()) {
        constexpr NoxCompassState kPlaced = NoxCompassState::Placed;
        _compass->SetState(&kPlaced);
        _compass->SetPosition(&axis);
    }
}

bool NoxSelectMoveAgent::CompassFollows() const {
    // A compass that started the move itself is the source of the transformation, so sending it
    // back would move the compass a second time.
    return _compass && !_in3D->IsOriginator(_compass.get());
}

void NoxSelectMoveAgent::ShowCompassLook() {
    if (_compass) {
        // Only 3D agents count here: with two 2D agents and no 3D agent the compass still looks
        // idle.
        const NoxCompassLook look = _in3D->GetSize() > 0 ? NoxCompassLook::Active : NoxCompassLook::Idle;
        _compass->SetLook(&look);
    }
}

/// While it was docked, the compass ignored the looks that it was given.
void NoxSelectMoveAgent::OnEndDragPreview() {
    NoxCompassState state = NoxCompassState::Docked;
    // Only a linked compass has this callback, which is why _compass is used without a test.
    _compass->GetState(&state);
    if (state == NoxCompassState::Placed && _in3D->GetSize() > 0) {
        ShowCompassLook();
    }
}

// What a path moves.

bool NoxSelectMoveAgent::UpdateMoveInterfaces() {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    const NoxCmdWorkshop* const workshop = NoxCmdWorkshop::GetCurrent();
    const NoxCmdWorkbench* const workbench = workshop ? workshop->GetCurrentWorkbench() : nullptr;
    if (!editor || !workbench) {
        // Without an editor or workbench the former selector and interfaces stay in force, and the
        // caller is told that nothing changed.
        return false;
    }
    IID selectorInterface = workbench->GetCustomIID(IID_NoxISelectMoveSelector);
    NoxBaseUnknown* const activeObject = editor->GetActivePath().GetLeaf();
    _selector = activeObject ? FindSelector(*activeObject, *workshop, selectorInterface) : nullptr;

    // Both exchanges must run before the comparison, so that a change of the 3D interface does not
    // leave the 2D one out of date. A selector interface other than the standard one is reported
    // as a change on every call, even when both move interfaces stay the same.
    const IID former3D = std::exchange(_interface3D, workbench->GetCustomIID(IID_NoxISelectMove3D));
    const IID former2D = std::exchange(_interface2D, workbench->GetCustomIID(IID_NoxISelectMove2D));
    return former3D != _interface3D || former2D != _interface2D || selectorInterface != IID_NoxISelectMoveSelector;
}

// Must run before a batch of AddElement or RemoveElement calls, because FindImplementation relies
// on the stop object and dimension stored here. Having no viewer counts as 3D.
void NoxSelectMoveAgent::PrepareMoveSearch() {
    if (const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
        _stopObject = editor->GetActivePath().GetLeaf();
        NoxViewer* const viewer = NoxFrmGetCurrentViewer();
        _searchesIn3D = !viewer || NoxCast<Nox3DViewer>(viewer);
    }
}

NoxSelectMoveAgent::Found NoxSelectMoveAgent::FindImplementation(const NoxPathElement& path) const {
    // A selector has the last word: when it names no object, the path is not searched in the
    // ordinary way.
    if (_selector) {
        return AskSelector(path);
    }
    const IID& interface = _searchesIn3D ? _interface3D : _interface2D;
    return {nox::select::FindMoveImplementation(path, interface, _stopObject.get()), _searchesIn3D};
}

NoxSelectMoveAgent::Found NoxSelectMoveAgent::AskSelector(const NoxPathElement& path) const {
    Found found;
    NoxBaseUnknown* object = nullptr;
    _selector->GetObjectToMove(path, object, found.handled);
    // Unlike the ordinary search, this takes the dimension from the viewer that is current at the
    // call, and without a viewer it finds nothing.
    if (NoxViewer* const viewer = NoxFrmGetCurrentViewer(); object && viewer) {
        found.in3D = NoxCast<Nox3DViewer>(viewer) != nullptr;
        found.implementation = object->FindAdapter(found.in3D ? _interface3D : _interface2D);
    }
    return found;
}

// The agents.

bool NoxSelectMoveAgent::HasAgent(const NoxBaseUnknown& object) const {
    return _in3D->Has(object) || _in2D->Has(object);
}

bool NoxSelectMoveAgent::AddElement(const NoxPathElement& path) {
    const auto [implementation, in3D, handled] = FindImplementation(path);
    if (!implementation) {
        return handled;
    }
    // Several paths can lead to one implementation, for instance two elements of the same part.
    // They share a single agent, so the object is not moved twice by one transformation.
    if (HasAgent(*implementation)) {
        return true;
    }
    // An object that offers only the 2D interface gets a 2D agent even if the search was in 3D.
    // The result is true even when the object declines its agent, so the caller does not fall back
    // on a manipulator agent.
    if (auto* const inSpace = NoxCast<NoxISelectMove3D>(implementation.get()); inSpace && in3D) {
        Add3DAgent(*inSpace);
    } else if (auto* const inPlane = NoxCast<NoxISelectMove2D>(implementation.get())) {
        Add2DAgent(*inPlane);
    }
    return true;
}

void NoxSelectMoveAgent::Add3DAgent(NoxISelectMove3D& movable) {
    const NoxHandle<Nox3DMoveAgent> agent = Create3DMoveAgent(&movable);
    // The link and the handle manager are in place before Introduce, so the object can already
    // count on them while it sets up the agent.
    agent->SetSelectMoveAgent(this);
    agent->CreateStandardHandleManager();
    if (Introduce<3>(*agent, movable)) {
        _in3D->Add(agent);
        SnapCompass(agent->GetAxis());
        ShowCompassLook();
    }
}

void NoxSelectMoveAgent::Add2DAgent(NoxISelectMove2D& movable) {
    const NoxHandle<Nox2DMoveAgent> agent = Create2DMoveAgent(&movable);
    if (Introduce<2>(*agent, movable)) {
        _in2D->Add(agent);
        agent->SetSelectMoveAgent(this);
    }
}

bool NoxSelectMoveAgent::RemoveElement(const NoxPathElement& path) {
    const NoxBaseUnknown_var implementation = FindImplementation(path).implementation;
    if (!implementation) {
        return false;
    }
    _in3D->Remove(*implementation);
    // The look depends on the 3D group alone, so it can be refreshed before the 2D group is dealt
    // with.
    ShowCompassLook();
    _in2D->Remove(*implementation);
    return true;
}

void NoxSelectMoveAgent::RemoveAllMoveAgents() {
    _phase = Phase::NoMove;
    _in3D->RemoveAll();
    _in2D->RemoveAll();
    ShowCompassLook();
}

int NoxSelectMoveAgent::GetManipulatedElementCount() const {
    NoxViewer* const viewer = NoxFrmGetCurrentViewer();
    if (!viewer) {
        return 0;
    }
    // With three 3D agents and one 2D agent, a 3D viewer gives 3, another viewer 1, and no viewer
    // 0.
    return NoxCast<Nox3DViewer>(viewer) ? _in3D->GetSize() : _in2D->GetSize();
}

// A move.

void NoxSelectMoveAgent::Set3DMoveOriginator(NoxBaseUnknown* originator) {
    _in3D->SetOriginator(originator);
}

void NoxSelectMoveAgent::Set2DMoveOriginator(NoxBaseUnknown* originator) {
    _in2D->SetOriginator(originator);
}

template <int N>
bool NoxSelectMoveAgent::Begin(MoveGroup<N>& group, Phase phase, const NoxBasicTransformation<double, N>& total) {
    // Without an originator the phase is left alone, so the later steps of such a move are ignored
    // as well.
    if (!group.HasOriginator()) {
        return false;
    }
    _phase = phase;
    return group.ForEachFollower([&](MoveAgent<N>& agent) {
        agent.Follow(MoveStage::Begin, total);
        // Following can run code that removes all agents, which resets the phase. The test after
        // each agent notices this, and the result then keeps BeginMove3D from starting the
        // compass.
        return _phase != Phase::NoMove;
    });
}

template <int N>
bool NoxSelectMoveAgent::Step(MoveGroup<N>& group, const NoxBasicTransformation<double, N>& total) {
    if (_phase == Phase::NoMove || !group.HasOriginator()) {
        return false;
    }
    group.ForEachFollower([&](MoveAgent<N>& agent) {
        agent.Follow(MoveStage::Step, total);
        return true;
    });
    return _phase != Phase::NoMove;
}

void NoxSelectMoveAgent::BeginMove3D(const NoxMathTransformation& total) {
    if (Begin(*_in3D, Phase::Move3D, total) && CompassFollows()) {
        _compass->BeginMoveHandle(total);
    }
}

void NoxSelectMoveAgent::Move3D(const NoxMathTransformation& total) {
    if (Step(*_in3D, total) && CompassFollows()) {
        _compass->MoveHandle(total);
    }
}

void NoxSelectMoveAgent::EndMove3D(const NoxMathTransformation& total) {
    if (_phase == Phase::NoMove || !_in3D->HasOriginator()) {
        return;
    }
    // Handles find every object in its final place.
    const auto followers = _in3D->GetFollowers();
    for (const auto& agent : followers) {
        agent->TellObject(MoveStage::End, total);
    }
    for (const auto& agent : followers) {
        agent->TellHandles(MoveStage::End, total);
    }
    if (CompassFollows()) {
        _compass->EndMoveHandle(total);
    }
    AnnounceEnd();
}

void NoxSelectMoveAgent::BeginMove2D(const NoxMathTransformation2D& total) {
    Begin(*_in2D, Phase::Move2D, total);
}

void NoxSelectMoveAgent::Move2D(const NoxMathTransformation2D& total) {
    Step(*_in2D, total);
}

void NoxSelectMoveAgent::EndMove2D(const NoxMathTransformation2D& total) {
    if (_phase == Phase::NoMove || !_in2D->HasOriginator()) {
        return;
    }
    _in2D->ForEachFollower([&](MoveAgent<2>& agent) {
        agent.Follow(MoveStage::End, total);
        return true;
    });
    AnnounceEnd();
}

void NoxSelectMoveAgent::AnnounceEnd() {
    NoxEndDirectManipulation end;
    // The phase is reset only after the notification, so receivers are called while the move still
    // counts as under way.
    NoxPublish(*this, end);
    _phase = Phase::NoMove;
}
