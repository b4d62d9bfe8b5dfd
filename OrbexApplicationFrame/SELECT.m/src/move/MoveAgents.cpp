/*
 * Passes each stage of a move on to the selected object, to the custom handles on it and to the
 * agent of the whole selection. The stage picks one of three member functions, and the same total
 * transformation goes with it. Whoever drives the selection is named there as originator before
 * the begin. Clean drops the handles, the movable and the link to the selection, so later stages
 * reach none of them. The 2D agent makes its standard handle manager at once, the 3D agent only on
 * request; either is also listed as a custom handle.
 */
#include "MoveAgents.h"

#include "HandleManagers.h"
#include "NoxApplication.h"
#include "NoxFrmSwitches.h"
#include "NoxSelectMoveAgent.h"
#include "SelectModule.h"

#include <utility>

// Keeps the pointer that GetImpl gives, by which MoveGroup also files and looks up its agents.
NoxMoveAgent::NoxMoveAgent(NoxBaseUnknown& object) : _element(object.GetImpl()) {
    nox::select::moveAgentTrace.Print("In NoxMoveAgent::NoxMoveAgent\n");
}

NoxMoveAgent::~NoxMoveAgent() {
    nox::select::moveAgentTrace.Print("In NoxMoveAgent::~NoxMoveAgent\n");
}

void NoxMoveAgent::SetSelectMoveAgent(NoxSelectMoveAgent* agent) {
    _selectMoveAgent = agent;
}

namespace nox::select {

namespace {

/// The one of three operations that goes with a stage.
template <class Operation>
Operation Choose(MoveStage stage, Operation begin, Operation step, Operation end) {
    if (stage == MoveStage::Step) {
        return step;
    }
    return stage == MoveStage::Begin ? begin : end;
}

using Selection = NoxSelectMoveAgent;

void Drive(Selection& selection, NoxMoveAgent& driver, MoveStage stage, const NoxMathTransformation2D& total) {
    // The driver is named before the begin goes out. Steps and the end leave the originator as it
    // is.
    if (stage == MoveStage::Begin) {
        selection.Set2DMoveOriginator(&driver);
    }
    (selection.*Choose(stage, &Selection::BeginMove2D, &Selection::Move2D, &Selection::EndMove2D))(total);
}

void Drive(Selection& selection, NoxMoveAgent& driver, MoveStage stage, const NoxMathTransformation& total) {
    if (stage == MoveStage::Begin) {
        selection.Set3DMoveOriginator(&driver);
    }
    (selection.*Choose(stage, &Selection::BeginMove3D, &Selection::Move3D, &Selection::EndMove3D))(total);
}

} // namespace

template <int N>
void MoveAgent<N>::Clean() {
    _customHandles.clear();
    // The member is emptied before the call, so a Clean that is repeated, or that comes back
    // through CleanMove, does not clean the same movable twice.
    if (const NoxHandle<Movable> movable = std::move(_movable)) {
        movable->CleanMove();
    }
    _activeHandle.reset();

    // A drag that is still under way must not go on to move what is selected now.
    SetSelectMoveAgent(nullptr);
}

template <int N>
HRESULT MoveAgent<N>::SetAxis(const NoxBasicAxis<N>& axis) {
    _axis = axis;
    return S_OK;
}

template <int N>
bool MoveAgent<N>::AddHandle(NoxBaseUnknown* handle) {
    const NoxHandle<CustomHandle> customHandle = NoxQuery<CustomHandle>(handle);
    if (customHandle) {
        // The list is weak and does not keep a handle alive. It is not searched first, so a handle
        // added twice is told twice.
        _customHandles.emplace_back(customHandle);
    }
    return customHandle != nullptr;
}

template <int N>
HRESULT MoveAgent<N>::RemoveCustomHandle(NoxBaseUnknown* handle) {
    // Its place stays, since the handles may be being told of a move.
    for (NoxWeak<CustomHandle>& listed : _customHandles) {
        if (NoxSameObject(listed.get(), handle)) {
            listed.reset();
        }
    }
    return S_OK;
}

template <int N>
HRESULT MoveAgent<N>::SetActiveHandle(NoxBaseUnknown* handle) {
    _activeHandle = handle;
    return S_OK;
}

template <int N>
void MoveAgent<N>::TellObject(MoveStage stage, const Transformation& total) {
    if (const NoxHandle<Movable> movable = _movable) {
        (*movable.*Choose(stage, &Movable::BeginMove, &Movable::Move, &Movable::EndMove))(total);
    }
}

template <int N>
HRESULT MoveAgent<N>::TellHandles(MoveStage stage, const Transformation& total) {
    // A handle's reaction may release the last outside reference to this agent, which must outlive
    // the loop.
    const NoxHandle<NoxMoveAgent> alive(this);
    const auto tell =
        Choose(stage, &CustomHandle::BeginMoveHandle, &CustomHandle::MoveHandle, &CustomHandle::EndMoveHandle);
    // Index and size are read afresh on each turn, because a handle may add others, which can
    // reallocate the vector, or cause a Clean, which empties it. Handles added meanwhile are told
    // too.
    for (std::size_t i = 0; i < _customHandles.size(); ++i) {
        const NoxHandle<CustomHandle> handle = _customHandles[i].lock();
        // The active handle is passed over, since the move comes from it. The lock keeps the
        // others alive during their call.
        if (handle && !NoxSameObject(handle.get(), _activeHandle.get())) {
            (*handle.*tell)(total);
        }
    }
    return S_OK;
}

template <int N>
HRESULT MoveAgent<N>::TellSelection(MoveStage stage, const Transformation& total) {
    if (const NoxHandle<NoxSelectMoveAgent> selection = GetSelectMoveAgent()) {
        Drive(*selection, *this, stage, total);
    }
    return S_OK;
}

template <int N>
void MoveAgent<N>::Follow(MoveStage stage, const Transformation& total) {
    if (stage == MoveStage::Begin) {
        // An active handle left from an earlier drag would otherwise be passed over in this move.
        SetActiveHandle(nullptr);
    }
    TellObject(stage, total);
    TellHandles(stage, total);
}

// The member templates are defined in this file only, so both dimensions are instantiated here to
// match the extern declarations in the header.
template class MoveAgent<2>;
template class MoveAgent<3>;

} // namespace nox::select

namespace {

bool LookAllowsBoxes() {
    constexpr int kRichLook = 2;
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    // Either value is enough: UI class 1 with look level 2 allows boxes, 1 with 1 does not.
    // Without an application they are allowed.
    return !application || application->GetUIClass() >= kRichLook || application->L1LookLevel() >= kRichLook;
}

} // namespace

Nox2DMoveAgent::Nox2DMoveAgent(NoxBaseUnknown& object)
    : MoveAgent(object), _standardManager(new Nox2DHandleManager(object, *this)) {
    AddHandle(_standardManager.get());
}

void Nox2DMoveAgent::Clean() {
    // The member is empty from here on, so ShowStandardHandle answers E_FAIL after a Clean.
    NoxCommandDeletion(std::exchange(_standardManager, {}).get());
    MoveAgent::Clean();
}

HRESULT Nox2DMoveAgent::ShowStandardHandle(bool show) {
    if (!_standardManager) {
        return E_FAIL;
    }
    _standardManager->UpdateStandardHandle(show);
    return S_OK;
}

void Nox3DMoveAgent::CreateStandardHandleManager() {
    if (NoxGetBoundingBoxSelectionMode() && LookAllowsBoxes()) {
        _standardManager = new Nox3DHandleManager(*GetElement(), *this);
        AddHandle(_standardManager.get());
    }
}

void Nox3DMoveAgent::Clean() {
    if (Nox3DHandleManager* const manager = std::exchange(_standardManager, {}).get()) {
        manager->Cancel(nullptr, nullptr);
        NoxCommandDeletion(manager);
    }
    MoveAgent::Clean();
}

HRESULT Nox3DMoveAgent::AddCustomHandle(NoxBaseUnknown* handle) {
    // Unlike the 2D agent, this answers S_OK even when the object is no custom handle and nothing
    // was listed.
    AddHandle(handle);
    return S_OK;
}

HRESULT Nox3DMoveAgent::GetEditor(NoxFrmEditor** editor) {
    // On failure the caller's pointer is left untouched, so it should start as null, as it does in
    // FindEditor.
    if (!GetSelectMoveAgent() || !editor) {
        return E_FAIL;
    }
    *editor = GetSelectMoveAgent()->GetCompassEditor();
    return S_OK;
}

NoxHandle<Nox2DMoveAgent> Create2DMoveAgent(NoxBaseUnknown* object) {
    return object ? NoxNew<Nox2DMoveAgent>(*object) : nullptr;
}

NoxHandle<Nox3DMoveAgent> Create3DMoveAgent(NoxBaseUnknown* object) {
    return object ? NoxNew<Nox3DMoveAgent>(*object) : nullptr;
}
